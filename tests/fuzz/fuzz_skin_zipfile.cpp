// Reads fuzzer input as a ZIP archive, then writes what it kept and reads
// that back: the members must survive unchanged.
#include "foundation/zipfile.h"
#include "fuzzquiet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzQuiet();
    ZipFile zip;
    zip.loadFromData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const ZipFileEntry *entry : zip.members) {
        if (!ZipFile::isSafeName(entry->name) || zip.findFile(entry->name) < 0)
            abort();
    }

    ZipFile again;
    again.loadFromData(zip.toByteArray());
    if (!again.errorString().isEmpty() || again.members.size() != zip.members.size())
        abort();
    for (int i = 0; i < zip.members.size(); ++i) {
        if (again.members.at(i)->name != zip.members.at(i)->name
            || again.members.at(i)->data != zip.members.at(i)->data)
            abort();
    }
    return 0;
}
