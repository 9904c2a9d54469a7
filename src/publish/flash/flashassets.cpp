/*
 * Keeps a list of named assets (pictures, sounds, binary blocks and picture aliases) and puts them
 * into an ActionScript 3 movie, or writes the ones marked external as separate files. generateCode
 * adds a class per asset to the movie's bytecode block. It rewrites three lookup methods so that
 * each returns a new instance for a matching name, and it inserts define and symbol-class tags
 * spread over frames. Define bodies are made by defineBody only when the movie is written, from
 * the asset's image or data or from a spool file that openSpool and spool fill beforehand. The
 * pool owns the assets in its list and deletes them when it ends.
 */
#include "publish/flash/flashassets.h"

#include "foundation/bwsafefile.h"
#include "foundation/bwwriteguard.h"
#include "image/io/bwpicturehelpers.h"
#include "publish/flash/bwsoundfile.h"
#include "publish/flash/flashabcfile.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace {

// When given, ok tells a file that cannot be opened from an empty one. Both return empty bytes.
QByteArray readFile(const QString &path, bool *ok = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? file.readAll() : QByteArray();
}

// Aliases and every picture kind share the image prefix.
QByteArray classPrefix(int kind)
{
    switch (kind) {
    case FlashAsset::Mp3: return "BWRPsnd";
    case FlashAsset::ByteArray: return "BWRPbin";
    default: return "BWRPimg";
    }
}

// Opcodes of the lookup code.
constexpr char GetLocal0 = char(0xD0);
constexpr char GetLocal1 = char(0xD1);
constexpr char PushScope = 0x30;
constexpr char PushString = 0x2C;
constexpr char IfNe = 0x14;
constexpr char FindPropStrict = 0x5D;
constexpr char PushByte = 0x24;
constexpr char Dup = 0x2A;
constexpr char ConstructProp = 0x4A;
constexpr char ReturnValue = 0x48;

// Emits code that finds the class by its name index, constructs it with zero or two arguments and
// returns it. With two, a pushed zero is duplicated so both arguments are 0, and the stack peaks
// at 3: the class, the zero and its copy.
QByteArray construct(int multiName, int arguments)
{
    QByteArray code;
    code += FindPropStrict;
    code += baU30(quint32(multiName));
    if (arguments == 2) {
        code += PushByte;
        code += char(0);
        code += Dup;
    }
    code += ConstructProp;
    code += baU30(quint32(multiName));
    code += baU30(quint32(arguments));
    code += ReturnValue;
    return code;
}

// The same code with the pushed byte set to 16, so the fallback builds its class with 16 and 16.
// The search starts after the opcode at index 0.
QByteArray fallback(int multiName, int arguments)
{
    QByteArray code = construct(multiName, arguments);
    if (arguments == 2)
        code[code.indexOf(PushByte, 1) + 1] = char(16);
    return code;
}

// Returns 0 for aliases and unknown kinds.
int defineCode(int kind)
{
    switch (kind) {
    case FlashAsset::Jpeg: return FlashFile::DefineBitsJPEG2;
    case FlashAsset::JpegAlpha: return FlashFile::DefineBitsJPEG3;
    case FlashAsset::Bmp32: return FlashFile::DefineBitsLossless2;
    case FlashAsset::Mp3: return FlashFile::DefineSound;
    case FlashAsset::ByteArray: return FlashFile::DefineBinaryData;
    default: return 0;
    }
}

} // namespace

FlashAssets::~FlashAssets()
{
    qDeleteAll(assets);
}

// For JpegAlpha the body is the JPEG's length as 32 bits, the JPEG, then the alpha bytes from
// FlashFile::getImageAlpha. Unknown kinds give an empty body.
QByteArray FlashAssets::pictureBody(int kind, const QImage &image, int quality)
{
    switch (kind) {
    case FlashAsset::Jpeg:
        return getImageJpeg(image, quality);
    case FlashAsset::JpegAlpha: {
        const QByteArray jpeg = getImageJpeg(image, quality);
        return fmUInt32(quint32(jpeg.size())) + jpeg + FlashFile::getImageAlpha(image);
    }
    case FlashAsset::Bmp32:
        return FlashFile::getImageBmp(image, false);
    default:
        return QByteArray();
    }
}

QByteArray FlashAssets::defineBody(const FlashAsset *asset) const
{
    QByteArray define = fmUInt16(asset->characterId);
    // A spooled body wins over image and data. A failed seek or a short read returns empty rather
    // than a tag with a cut body.
    if (asset->spoolAt >= 0) {
        if (!spoolFile || !spoolFile->seek(asset->spoolAt))
            return QByteArray();
        const QByteArray body = spoolFile->read(asset->spoolSize);
        return body.size() == asset->spoolSize ? define + body : QByteArray();
    }
    switch (asset->kind) {
    case FlashAsset::Jpeg:
    case FlashAsset::Bmp32:
        // Raw bytes given when the asset was added are used as they are; otherwise the image is
        // encoded now. JpegAlpha always encodes, since it has no raw form here.
        define += asset->data.isEmpty() ? pictureBody(asset->kind, asset->image, asset->quality) : asset->data;
        break;
    case FlashAsset::JpegAlpha:
        define += pictureBody(asset->kind, asset->image, asset->quality);
        break;
    case FlashAsset::Mp3: {
        BwSoundFile scan;
        scan.readMp3Data(asset->data);
        // The format byte comes from the scanned rate, plus 1 unless channelMode is 3. Example:
        // 22050 with channelMode 0 gives 0x2A + 1 = 0x2B. Any rate other than 11025 or 22050 takes
        // 0x2E. The sample count, a 16-bit zero and the MP3 bytes follow.
        int format = scan.sampleRate == 11025 ? 0x26 : scan.sampleRate == 22050 ? 0x2A : 0x2E;
        if (scan.channelMode != 3)
            format += 1;
        define += char(format);
        define += fmUInt32(quint32(scan.sampleCount));
        define += fmUInt16(0);
        define += asset->data;
        break;
    }
    case FlashAsset::ByteArray:
        // Four zero bytes come before the data.
        define += fmUInt32(0) + asset->data;
        break;
    default:
        break;
    }
    return define;
}

bool FlashAssets::openSpool(const QString &folder)
{
    // A second call keeps the file already open.
    if (spoolFile)
        return true;
    BwWriteGuard::makeFolder(folder);
    // QTemporaryFile replaces the XXXXXX part with a unique suffix.
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".spool-XXXXXX.tmp")));
    if (!file->open()) {
        m_spoolError = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), file->errorString());
        return false;
    }
    spoolFile = std::move(file);
    return true;
}

bool FlashAssets::spool(FlashAsset *asset, const QByteArray &body)
{
    if (!spoolFile)
        return false;
    // Bodies are appended back to back, and the size before writing becomes spoolAt.
    const qint64 at = spoolFile->size();
    // Each body reaches the disk before the next: a write or flush the disk
    // takes only in part is tried again, so that the one that takes nothing
    // gives the system's reason.
    bool written = spoolFile->seek(at);
    // A write that returns 0 or less stops the loop with written false.
    for (qint64 done = 0; written && done < body.size();) {
        const qint64 n = spoolFile->write(body.constData() + done, body.size() - done);
        written = n > 0;
        done += n;
    }
    if (!written || !(spoolFile->flush() || spoolFile->flush())) {
        m_spoolError = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(spoolFile->fileName()), spoolFile->errorString());
        return false;
    }
    // Offset and size are set only after a full write and flush, so a failed spool leaves the
    // asset's earlier values.
    asset->spoolAt = at;
    asset->spoolSize = body.size();
    return true;
}

QString FlashAssets::spoolName() const
{
    return spoolFile ? spoolFile->fileName() : QString();
}

FlashAsset *FlashAssets::make(int kind, const QString &name, int frame)
{
    auto *asset = new FlashAsset;
    asset->kind = kind;
    asset->name = name;
    asset->frame = frame;
    // Copies the pool's external flag as it is now, so set external before adding the assets it
    // should apply to.
    asset->external = external;
    return asset;
}

FlashAsset *FlashAssets::addJpeg(const QImage &image, const QString &name, int quality, int frame)
{
    FlashAsset *asset = make(FlashAsset::Jpeg, name, frame);
    asset->image = image;
    asset->quality = quality;
    return addAsset(asset);
}

FlashAsset *FlashAssets::addRawJpeg(const QByteArray &jpeg, const QString &name, int frame)
{
    FlashAsset *asset = make(FlashAsset::Jpeg, name, frame);
    asset->data = jpeg;
    return addAsset(asset);
}

FlashAsset *FlashAssets::addBmp32(const QImage &image, const QString &name, int frame)
{
    FlashAsset *asset = make(FlashAsset::Bmp32, name, frame);
    asset->image = image;
    return addAsset(asset);
}

FlashAsset *FlashAssets::addRawBmp32(const QByteArray &body, const QString &name, int frame)
{
    FlashAsset *asset = make(FlashAsset::Bmp32, name, frame);
    asset->data = body;
    return addAsset(asset);
}

FlashAsset *FlashAssets::addJpegAlpha(const QImage &image, const QString &name, int quality, int frame)
{
    FlashAsset *asset = make(FlashAsset::JpegAlpha, name, frame);
    asset->image = image;
    asset->quality = quality;
    return addAsset(asset);
}

FlashAsset *FlashAssets::addMp3Data(const QByteArray &mp3, const QString &name, int frame)
{
    FlashAsset *asset = make(FlashAsset::Mp3, name, frame);
    asset->data = mp3;
    return addAsset(asset);
}

FlashAsset *FlashAssets::addMp3(const QString &path, const QString &name, int frame)
{
    bool ok = false;
    const QByteArray bytes = readFile(path, &ok);
    // A file that cannot be opened adds nothing and returns null.
    return ok ? addMp3Data(bytes, name, frame) : nullptr;
}

FlashAsset *FlashAssets::addByteArrayData(const QByteArray &bytes, const QString &name, int frame)
{
    FlashAsset *asset = make(FlashAsset::ByteArray, name, frame);
    asset->data = bytes;
    return addAsset(asset);
}

FlashAsset *FlashAssets::addByteArrayFile(const QString &path, const QString &name, int frame)
{
    // Unlike addMp3, an unreadable file still adds an asset, with empty data.
    return addByteArrayData(readFile(path), name, frame);
}

FlashAsset *FlashAssets::addImageAlias(const QString &name, const QByteArray &target)
{
    // Built without make, so an alias is never external. Its frame is aliasFrame, so sorting by
    // frame puts it after assets with lower frames.
    auto *asset = new FlashAsset;
    asset->kind = FlashAsset::Alias;
    asset->name = name;
    asset->aliasOf = target;
    asset->frame = aliasFrame;
    return addAsset(asset);
}

FlashAsset *FlashAssets::addSpooled(int kind, const QString &name, int frame)
{
    return addAsset(make(kind, name, frame));
}

FlashAsset *FlashAssets::find(const QString &name) const
{
    for (FlashAsset *asset : assets) {
        if (asset->name == name)
            return asset;
    }
    return nullptr;
}

FlashAsset *FlashAssets::addAsset(FlashAsset *asset)
{
    // The name check is a linear scan of the list. A refused asset is deleted here, so the
    // caller's pointer to it is no longer valid.
    if (find(asset->name)) {
        qDebug() << "Duplicate asset: " << asset->name;
        delete asset;
        return nullptr;
    }
    assets.append(asset);
    return asset;
}

bool FlashAssets::imagePoolFrameSort(const FlashAsset *a, const FlashAsset *b)
{
    return a->frame < b->frame;
}

void FlashAssets::sortByFrame()
{
    // The sort is stable, so assets with equal frames keep the order in which they were added.
    std::stable_sort(assets.begin(), assets.end(), imagePoolFrameSort);
}

void FlashAssets::binImages(int n)
{
    // Aliases count too, with their frame of aliasFrame.
    const auto framed = [](const FlashAsset *asset) { return !asset->external && asset->frame > 0; };
    const qint64 m = std::count_if(assets.cbegin(), assets.cend(), framed);
    // Renumbers only when there are more framed assets than n, computing in 64 bits. Example: n 2
    // and 5 framed assets give g 0..4 and frames 2*g/5+1 = 1,1,1,2,2. Assets with frame 0 and
    // external assets keep their frames.
    if (n >= m)
        return;
    sortByFrame();
    qint64 g = 0;
    for (FlashAsset *asset : assets) {
        if (framed(asset))
            asset->frame = int(n * g++ / m + 1);
    }
}

bool FlashAssets::generateCode(FlashFile *movie, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Nothing in movie changes until the rewritten block is stored below, so each early failure
    // leaves the movie as it was.
    const int abcIndex = movie->findAbcFile();
    if (abcIndex < 0)
        return fail(QStringLiteral("The player movie holds no ActionScript 3 block."));
    FlashAbcFile abc;
    abc.read(movie->tags[abcIndex].data);
    if (!abc.ok())
        return fail(QStringLiteral("The player movie's ActionScript 3 block is damaged."));

    const int bitmapData = abc.findQName("BitmapData");
    const int sound = abc.findQName("Sound");
    const int byteArray = abc.findQName("ByteArray");
    if (bitmapData < 0 || sound < 0 || byteArray < 0 || abc.findMethodBody("ImageRepository", "getImage") < 0
        || abc.findMethodBody("ImageRepository", "getSound") < 0
        || abc.findMethodBody("ImageRepository", "getByteArray") < 0)
        return fail(QStringLiteral("The player movie lacks the image repository."));

    // Each lookup method begins by pushing its first local as scope. The per-asset tests follow,
    // and a fallback construct ends the method.
    QByteArray imageCode = QByteArray() + GetLocal0 + PushScope;
    QByteArray soundCode = imageCode;
    QByteArray binaryCode = imageCode;
    for (FlashAsset *asset : assets) {
        if (asset->external)
            continue;
        // The player reads the pool's strings as UTF-8, as it reads its sound and picture names.
        const QByteArray ownName = asset->kind == FlashAsset::Alias ? asset->aliasOf : asset->name.toUtf8();
        asset->className = classPrefix(asset->kind) + ownName + "Class";
        bool added = true;
        if (asset->kind >= FlashAsset::Jpeg && asset->kind <= FlashAsset::JpegAlpha)
            added = abc.addBitmapClass(asset->className);
        else if (asset->kind == FlashAsset::Mp3)
            added = abc.addSoundClass(asset->className);
        else if (asset->kind == FlashAsset::ByteArray)
            added = abc.addByteArrayClass(asset->className);
        if (!added)
            return fail(QStringLiteral("The player movie lacks a base class of its assets."));
        // For an alias this finds the target's class only if that picture was handled earlier in
        // this loop.
        const int multiName = abc.findQName(asset->className);
        if (multiName < 0) {
            // An alias of a picture that is not pooled gives no lookup entry.
            qDebug() << "Alias without picture: " << asset->name;
            continue;
        }
        // Aliases count as pictures, so they join getImage with two arguments.
        const bool picture = asset->kind != FlashAsset::Mp3 && asset->kind != FlashAsset::ByteArray;
        const QByteArray body = construct(multiName, picture ? 2 : 0);
        // Compares the second local with the asset's name. IfNe jumps over the body when they
        // differ, its 24-bit offset being the body's length taken as the low three bytes of
        // fmUInt32. When they are equal, the body constructs the asset and returns it.
        QByteArray test;
        test += GetLocal1;
        test += PushString;
        test += baU30(quint32(abc.findAddString(asset->name.toUtf8())));
        test += IfNe;
        test += fmUInt32(quint32(body.size())).left(3);
        test += body;
        if (picture)
            imageCode += test;
        else if (asset->kind == FlashAsset::Mp3)
            soundCode += test;
        else
            binaryCode += test;
    }
    imageCode += fallback(bitmapData, 2);
    soundCode += fallback(sound, 0);
    binaryCode += fallback(byteArray, 0);
    abc.replaceMethodCode("ImageRepository", "getImage", imageCode);
    abc.replaceMethodCode("ImageRepository", "getSound", soundCode);
    abc.replaceMethodCode("ImageRepository", "getByteArray", binaryCode);
    movie->tags[abcIndex].data = abc.write();

    // Define tags and frames, in frame order.
    sortByFrame();
    // Tags go right after the bytecode block until the first framed asset. Character ids count up
    // from 100 in frame order.
    int p = abcIndex + 1;
    int nextId = 100;
    int opened = 0;
    int current = 0;
    QByteArray allClasses;
    int classCount = 0;
    for (FlashAsset *asset : assets) {
        if (asset->external || asset->kind == FlashAsset::Alias)
            continue;
        asset->characterId = nextId++;
        // The first framed asset moves insertion behind the movie's first ShowFrame, and a
        // ShowFrame is added at the end when the movie has none.
        if (opened == 0 && asset->frame > 0) {
            int firstFrame = -1;
            for (int i = 0; i < movie->tags.size() && firstFrame < 0; ++i) {
                if (movie->tags[i].code == FlashFile::ShowFrame)
                    firstFrame = i;
            }
            if (firstFrame < 0) {
                movie->addFrame(int(movie->tags.size()));
                firstFrame = int(movie->tags.size()) - 1;
            }
            p = firstFrame + 1;
            current = asset->frame;
            opened = 1;
        } else if (opened > 0 && (asset->frame != current || asset->frame > 999)) {
            movie->addFrame(p++);
            ++opened;
            current = asset->frame;
        }
        qDebug() << "Class " << asset->className << " frame " << opened;

        const QByteArray entry = fmUInt16(asset->characterId) + asset->className + '\0';
        // Pictures are encoded only as the movie is written, one at a time.
        FTag define(defineCode(asset->kind));
        define.make = [this, asset] { return defineBody(asset); };
        movie->tags.insert(p++, define);
        // Each define tag is followed by a symbol-class tag that names only that asset.
        movie->tags.insert(p++, FTag{FlashFile::SymbolClass, fmUInt16(1) + entry});
        allClasses += entry;
        ++classCount;
    }
    // Closes the last opened frame.
    if (opened > 0)
        movie->addFrame(p);
    // One more symbol-class tag lists every asset again and is placed before the movie's last
    // ShowFrame.
    if (classCount > 0) {
        int last = 0;
        for (int i = 0; i < movie->tags.size(); ++i) {
            if (movie->tags[i].code == FlashFile::ShowFrame)
                last = i;
        }
        movie->tags.insert(last, FTag{FlashFile::SymbolClass, fmUInt16(classCount) + allClasses});
    }
    return true;
}

bool FlashAssets::writeExternalImages(const QDir &folder, QStringList *written) const
{
    bool ok = true;
    for (const FlashAsset *asset : assets) {
        if (!asset->external)
            continue;
        // The asset name is taken as a path relative to folder.
        const QString path = QDir::cleanPath(folder.filePath(asset->name));
        QByteArray bytes;
        switch (asset->kind) {
        case FlashAsset::Jpeg:
        case FlashAsset::JpegAlpha:
            // JpegAlpha is written as a plain JPEG without its alpha and Bmp32 as PNG. Sounds and
            // aliases give empty bytes and so no file.
            bytes = asset->data.isEmpty() ? getImageJpeg(asset->image, asset->quality) : asset->data;
            break;
        case FlashAsset::Bmp32:
            bytes = getImagePNG(asset->image);
            break;
        case FlashAsset::ByteArray:
            bytes = asset->data;
            break;
        default:
            break;
        }
        // Made before the file is opened: an element without a picture has no file.
        if (bytes.isEmpty())
            continue;
        // A failure clears ok, but the later assets are still written.
        BwWriteGuard::makeFolder(QFileInfo(path).absolutePath());
        if (!BwSafeFile::writeFile(path, bytes))
            ok = false;
        else if (written)
            written->append(path);
    }
    return ok;
}
