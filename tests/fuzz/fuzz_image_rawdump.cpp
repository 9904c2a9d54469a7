// Decodes fuzzer input with the rawdump reader.
#include "imagereaderfuzz.h"

#include "image/io/bwimagereaderwriterraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzImageReader<BwImageReaderWriterRaw>(data, size);
}
