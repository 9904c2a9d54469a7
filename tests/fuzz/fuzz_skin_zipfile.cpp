// Reads fuzzer input as a ZIP archive, then writes what it kept and reads
// that back: the members must survive unchanged, unless a name holds what
// the writer refuses to store (control characters, broken UTF-16), which it
// must then say.
#include "foundation/zipfile.h"
#include "fuzzquiet.h"

#include <cstdlib>

namespace {

bool storable(const QString &name)
{
    for (QChar c : name) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            return false;
    }
    return QString::fromUtf8(name.toUtf8()) == name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzQuiet();
    ZipFile zip;
    zip.loadFromData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    bool allStorable = true;
    for (const ZipFileEntry *entry : zip.members) {
        if (!ZipFile::isSafeName(entry->name) || zip.findFile(entry->name) < 0)
            abort();
        allStorable = allStorable && storable(entry->name);
    }

    const QByteArray archive = zip.toByteArray();
    if (!allStorable) {
        if (!archive.isEmpty() || zip.errorString().isEmpty())
            abort();
        return 0;
    }
    ZipFile again;
    again.loadFromData(archive);
    if (!again.errorString().isEmpty() || again.members.size() != zip.members.size())
        abort();
    for (int i = 0; i < zip.members.size(); ++i) {
        if (again.members.at(i)->name != zip.members.at(i)->name
            || again.members.at(i)->data != zip.members.at(i)->data)
            abort();
    }
    return 0;
}
