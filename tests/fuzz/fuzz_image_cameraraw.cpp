// Decodes fuzzer input with the cameraraw reader.
#include "imagereaderfuzz.h"

#include "image/io/bwimagereaderwritermacosraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzImageReader<BwImageReaderWriterMacosRaw>(data, size);
}
