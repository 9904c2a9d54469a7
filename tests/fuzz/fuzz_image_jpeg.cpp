// Decodes fuzzer input with the jpeg reader: whole, or at 1/8 of the size
// (second bit of the first byte), strictly or not (third bit).
#include "imagereaderfuzz.h"

#include "image/io/bwimagereaderwriterjpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto configure = [](BwImageReaderWriterJpeg *reader, BwImage &picture, uint8_t flags) {
        if (flags & 2)
            reader->setReduction(8);
        picture.options["strict"] = bool(flags & 4);
    };
    return fuzzImageReaderWith<BwImageReaderWriterJpeg>(data, size, configure, 90, true);
}
