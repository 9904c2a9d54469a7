/*
 * Validates a candidate player movie for the Flash writers and collects each problem found as a
 * readable line, rather than stopping at the first one. Both checks open the movie with FlashFile
 * and share checkCharacterIds, which flags defining tags and exported classes whose character id
 * is not below a limit. The ActionScript 3 check first inspects the bytecode block structurally.
 * Only when that finds nothing does it generate a trial asset pool into the parsed movie and
 * verify each method body that generation changed or added. The ActionScript 2 check looks only at
 * the file version, tag order and the id range.
 */
#include "publish/flash/flashtemplatecheck.h"

#include "publish/flash/flashabcfile.h"
#include "publish/flash/flashabcverifier.h"
#include "publish/flash/flashassets.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"

#include <QImage>

namespace {

// Tags whose body starts with the id of the character they define.
bool definesCharacter(int code)
{
    switch (code) {
    case 2: case 6: case 7: case 10: case 11: case 14: case 20: case 21: case 22: case 32: case 33: case 34:
    case 35: case 36: case 37: case 39: case 46: case 48: case 60: case 75: case 83: case 84: case 87:
        return true;
    default:
        return false;
    }
}

// The id is read with ba2UInt16 from the start of each defining tag's body. A limit of 100 accepts
// ids 0 to 99 and reports 100 or more. Symbol classes are checked by the character id they map to.
void checkCharacterIds(const FlashFile &swf, int below, QStringList &problems)
{
    for (const FTag &tag : swf.tags) {
        if (definesCharacter(tag.code) && int(ba2UInt16(tag.data)) >= below)
            problems << QStringLiteral("character id %1 is not below %2").arg(ba2UInt16(tag.data)).arg(below);
    }
    for (auto it = swf.symbolClasses.cbegin(); it != swf.symbolClasses.cend(); ++it) {
        if (it.value() >= below)
            problems << QStringLiteral("class %1 has character id %2").arg(QString::fromLatin1(it.key())).arg(it.value());
    }
}

} // namespace

QStringList checkFlash9Template(const QByteArray &movie)
{
    QStringList problems;
    FlashFile swf;
    swf.openData(movie);
    // An unreadable movie returns at once with only that error, since none of the later checks can
    // run on it.
    if (!swf.error().isEmpty())
        return {QStringLiteral("movie: ") + swf.error()};
    bool attributes = false;
    // The loop does not stop at a match: the result only says whether any tag carries the
    // FileAttributes code.
    for (const FTag &tag : swf.tags)
        attributes = attributes || tag.code == FlashFile::FileAttributes;
    if (!attributes)
        problems << QStringLiteral("no FileAttributes tag");
    checkCharacterIds(swf, 100, problems);
    const int index = swf.findAbcFile();
    // Without a bytecode block the remaining checks have nothing to read, so the problems gathered
    // so far are returned with this one.
    if (index < 0)
        return problems << QStringLiteral("no DoABC tag");

    FlashAbcFile abc;
    abc.read(swf.tags[index].data);
    if (!abc.ok())
        return problems << QStringLiteral("the bytecode block is damaged");
    // Writing a copy back must reproduce the tag's bytes exactly. The copy is written, so abc
    // itself stays as read for the lookups and the body comparison below.
    FlashAbcFile copy = abc;
    if (copy.write() != swf.tags[index].data)
        problems << QStringLiteral("the bytecode block does not write back unchanged");
    for (const char *text : {"<vrobject></vrobject>", "<skin></skin>", "<sounds></sounds>"}) {
        if (abc.findString(text) < 0)
            problems << QStringLiteral("no string %1").arg(QLatin1String(text));
    }
    for (const char *name : {"Object", "BitmapData", "Number", "EventDispatcher", "Sound", "ByteArray", "ByteArrayAsset"}) {
        if (abc.findQName(name) < 0)
            problems << QStringLiteral("no QName %1").arg(QLatin1String(name));
    }
    if (abc.findNameSpace(0x16, QByteArray()) < 0)
        problems << QStringLiteral("no package namespace with the empty name");
    for (const char *method : {"getImage", "getSound", "getByteArray"}) {
        if (abc.findMethodBody("ImageRepository", method) < 0)
            problems << QStringLiteral("no method ImageRepository.%1").arg(QLatin1String(method));
    }
    // The trial generation runs only on a template that passed every static check, so its failures
    // never mix with structural ones.
    if (!problems.isEmpty())
        return problems;

    // A trial pool with one asset of each kind, generated into the movie.
    FlashAssets assets;
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    assets.addBmp32(picture, QStringLiteral("bitmap"), 0);
    assets.addJpeg(picture, QStringLiteral("jpeg"), 90, 1000);
    assets.addJpegAlpha(picture, QStringLiteral("alpha"), 90, 1001);
    assets.addMp3Data(QByteArray(8, '\0'), QStringLiteral("sound"), 1);
    assets.addByteArrayData("data", QStringLiteral("data"), 0);
    assets.addImageAlias(QStringLiteral("alias"), "bitmap");
    QString error;
    // generateCode patches swf, the movie parsed above, and not the caller's bytes; a failure ends
    // the check with the generator's message.
    if (!assets.generateCode(&swf, &error))
        return problems << error;
    FlashAbcFile patched;
    // The bytecode is read anew from swf after generation, so patched holds the generated code.
    patched.read(swf.tags[swf.findAbcFile()].data);
    for (int i = 0; i < patched.methodBodies.size(); ++i) {
        // A body whose code equals the original at the same index is skipped; changed bodies and
        // any beyond the original count are verified. With 10 original bodies and 12 patched ones,
        // bodies 10 and 11 are always verified.
        if (i < abc.methodBodies.size() && patched.methodBodies[i].code == abc.methodBodies[i].code)
            continue;
        const QString fault = verifyAbcMethodBody(patched, patched.methodBodies[i]);
        if (!fault.isEmpty())
            problems << QStringLiteral("generated method body %1: %2").arg(i).arg(fault);
    }
    return problems;
}

QStringList checkFlash8Template(const QByteArray &movie)
{
    QStringList problems;
    FlashFile swf;
    swf.openData(movie);
    if (!swf.error().isEmpty())
        return {QStringLiteral("movie: ") + swf.error()};
    if (swf.version < 6)
        problems << QStringLiteral("version %1 is below 6").arg(swf.version);
    const int pre = swf.findAssetTag("pre_dummy.png");
    const int dummy = swf.findAssetTag("dummy.png");
    // findAssetTag gives the tag index of the export. Index 1 or later means at least one tag
    // comes before it. dummy.png must not have a lower index than pre_dummy.png.
    if (pre < 1)
        problems << QStringLiteral("no export pre_dummy.png after a picture");
    if (dummy < 1 || dummy < pre)
        problems << QStringLiteral("no export dummy.png after pre_dummy.png");
    bool actions = false;
    // Only tags before pre_dummy.png's index count. If pre is below 1, the loop runs over no tag
    // and this problem is reported as well.
    for (int i = 0; i < pre; ++i)
        actions = actions || swf.tags[i].code == FlashFile::DoAction;
    if (!actions)
        problems << QStringLiteral("no frame-1 actions before pre_dummy.png");
    // The limit here is 98, so ids of 98 and above are reported.
    checkCharacterIds(swf, 98, problems);
    return problems;
}
