// Reads fuzzer input as an ActionScript 3 bytecode block; a block read
// without damage must write back to bytes that read and write the same,
// and the method-body checker must handle every body.
#include "publish/flash/flashabcfile.h"
#include "publish/flash/flashabcverifier.h"

#include "fuzzquiet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzQuiet();
    FlashAbcFile abc;
    abc.read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!abc.ok())
        return 0;
    for (const FlashMethodBody &body : abc.methodBodies)
        verifyAbcMethodBody(abc, body);
    abc.addBitmapClass("BWRPimgfuzzClass");
    const QByteArray first = abc.write();
    FlashAbcFile again;
    again.read(first);
    if (!again.ok() || again.write() != first)
        abort();
    return 0;
}
