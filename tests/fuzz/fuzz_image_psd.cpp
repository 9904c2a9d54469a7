// Decodes fuzzer input with the psd reader.
#include "imagereaderfuzz.h"

#include "image/io/bwimagereaderwriterpsb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzImageReader<BwImageReaderWriterPsb>(data, size, 1);
}
