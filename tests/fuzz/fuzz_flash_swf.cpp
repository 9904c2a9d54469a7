// Reads fuzzer input as a SWF movie and its bytecode block, then writes the
// movie and reads it back: the tags must survive unchanged.
#include "publish/flash/flashabcfile.h"
#include "publish/flash/flashfile.h"

#include "fuzzquiet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzQuiet();
    FlashFile swf;
    swf.openData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    swf.fileAttributes();
    swf.findAssetTag("dummy.png");
    swf.replaceString9("<skin></skin>", "<skin />");
    swf.setMetaData(QStringLiteral("x"));

    FlashFile again;
    again.openData(swf.toData(size % 2 == 0));
    if (!again.error().isEmpty() || again.tags.size() != swf.tags.size())
        abort();
    for (int i = 0; i < swf.tags.size(); ++i) {
        if (again.tags[i].code != swf.tags[i].code || again.tags[i].data != swf.tags[i].data)
            abort();
    }
    return 0;
}
