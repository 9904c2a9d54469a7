// Decodes fuzzer input with the tiff reader.
#include "imagereaderfuzz.h"

#include "image/io/bwimagereaderwritertiff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzImageReader<BwImageReaderWriterTiff>(data, size);
}
