// Decodes fuzzer input with the jpeg reader.
#include "imagereaderfuzz.h"

#include "image/io/bwimagereaderwriterjpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzImageReader<BwImageReaderWriterJpeg>(data, size, 90, true);
}
