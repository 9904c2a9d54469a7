// Decodes fuzzer input with the png reader.
#include "imagereaderfuzz.h"

#include "image/io/bwimagereaderwriterpng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzImageReader<BwImageReaderWriterPng>(data, size);
}
