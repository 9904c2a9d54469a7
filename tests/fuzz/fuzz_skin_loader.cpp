// Loads fuzzer input as a skin file (a ZIP archive with skin.xml) or, when
// it holds none, as a skin.xml text, then saves the skin again.
#include "foundation/zipfile.h"
#include "fuzzquiet.h"
#include "skin/skin.h"
#include "skin/skinconfigmaps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzQuiet();
    static const bool tables = (initConfigMaps(), true);
    Q_UNUSED(tables);

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ZipFile zip;
    zip.loadFromData(bytes);
    QByteArray xml = zip.getFileData(QStringLiteral("skin.xml"));
    if (xml.isEmpty())
        xml = bytes;

    Skin skin;
    if (skin.loadXml(xml, &zip) == 0) {
        ZipFile out;
        skin.xmlString(&out);
    }
    return 0;
}
