/*
 * Reads a SWF movie into header values and a list of raw tags, edits that list, and writes it back
 * out. openFile and openData hand the bytes to decodeFile. decodeFile inflates a compressed body,
 * rewrites the signature as uncompressed, reads the stage size, rate and frame count, then calls
 * readTag until the tag area ends. readTag advances the shared position and fills symbolClasses.
 * The editing methods only find, replace or insert entries in tags. toData and saveFile stream the
 * tags through FlashWriter, which writes the file header, the body header and the tags in order,
 * then patches the file length at offset 4 in finish().
 */
#include "publish/flash/flashfile.h"

#include "foundation/bwsafefile.h"
#include "publish/flash/flashabcfile.h"
#include "publish/flash/flashbytes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <zlib.h>

namespace {

// The name is used only in the debug listing; codes without a case give an empty string.
const char *tagName(int code)
{
    switch (code) {
    case 1: return "ShowFrame";
    case 2: return "DefineShape";
    case 4: return "PlaceObject";
    case 5: return "RemoveObject";
    case 9: return "SetBGColor";
    case 12: return "DoAction";
    case 14: return "DefineSound";
    case 15: return "StartSound";
    case 21: return "DefineBitsJPEG2";
    case 26: return "PlaceObject2";
    case 28: return "RemoveObject2";
    case 36: return "BitmapData2";
    case 37: return "DefineEditText";
    case 39: return "DefineSprite";
    case 45: return "SoundStreamHead2";
    case 56: return "ExportAssets";
    case 59: return "DoInitAction";
    case 64: return "Enable Debugger2";
    case 69: return "FileAttributes";
    case 70: return "PlaceObject3";
    case 73: return "DefineFontAlignZones";
    case 74: return "CSMTextSettings";
    case 75: return "DefineFont3";
    case 76: return "SymbolClass";
    case 77: return "MetaData";
    case 82: return "DoABC";
    case 86: return "DefineSceneAndFrameLabelData";
    default: return "";
    }
}

} // namespace

QByteArray FTag::header(int code, qsizetype size)
{
    // The 16-bit word holds the code in its top ten bits and the length in its low six, where 63
    // means a 32-bit length follows. Code 9 with a 3-byte body gives 9*64+3 = 579; a 100-byte body
    // gives 9*64+63 followed by 100 as four bytes.
    if (size <= 62 && code != FlashFile::DefineBitsJPEG2 && code != FlashFile::DefineBitsLossless2)
        return fmUInt16(code * 64 + int(size));
    return fmUInt16(code * 64 + 63) + fmUInt32(quint32(size));
}

bool FlashFile::openFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "File not found!\n" << path;
        m_error = QStringLiteral("cannot open");
        return false;
    }
    // The size is checked before reading, so an oversized file is never loaded; the movie stays
    // empty and error() tells why.
    if (file.size() > maximumSize) {
        m_error = QStringLiteral("file too large");
        return true;
    }
    openData(file.readAll());
    return true;
}

void FlashFile::openData(const QByteArray &bytes)
{
    fileData = bytes;
    decodeFile();
}

unsigned int FlashFile::readUInt16(int pos) const
{
    // mid() stops at the end of the data, so a read that runs past it gives the bytes that remain
    // and zeros for the rest.
    return pos < 0 ? 0 : ba2UInt16(fileData.mid(pos, 2));
}

unsigned int FlashFile::readUInt32(int pos) const
{
    return pos < 0 ? 0 : ba2UInt32(fileData.mid(pos, 4));
}

QByteArray FlashFile::readBits(int bitPos, int count) const
{
    // Bits start as '0', so bits past the end of the data read as zero. Bit 0 is the top bit of
    // byte 0, the order in which SWF bit fields run.
    QByteArray bits(count, '0');
    for (int i = 0; i < count; ++i) {
        const qint64 bit = qint64(bitPos) + i;
        const qint64 byte = bit / 8;
        if (byte < fileData.size() && (quint8(fileData[byte]) >> (7 - bit % 8)) & 1)
            bits[i] = '1';
    }
    return bits;
}

void FlashFile::decodeFile()
{
    m_error.clear();
    // The version byte and the declared length are taken even from a short file, which then stops
    // with an error and no tags.
    version = fileData.size() >= 4 ? quint8(fileData[3]) : 0;
    fileLength = readUInt32(4);
    if (fileData.size() < 8) {
        m_error = QStringLiteral("no SWF header");
        return;
    }
    if (fileData[0] == 'C') {
        bool ok = false;
        // fileLength counts the 8-byte header, so the inflated body should hold fileLength - 8
        // bytes. The cap stops a false length from inflating more than maximumSize, and a length
        // under 8 gives 0.
        const qint64 expected = qMin<qint64>(qint64(fileLength) - 8, maximumSize);
        const QByteArray body = zlibInflate(fileData.mid(8), qMax<qint64>(expected, 0), &ok);
        if (!ok)
            m_error = QStringLiteral("damaged compressed body");
        // From here on fileData is the uncompressed movie, so every later read and offset works
        // the same for both signatures.
        fileData = fileData.left(8) + body;
        fileData[0] = 'F';
    } else if (fileData[0] != 'F') {
        m_error = QStringLiteral("no SWF signature");
    }
    // Byte 8 starts the stage RECT. Its top five bits give the field size k, and the four k-bit
    // fields start at bit 64+5 = 69.
    const int k = fileData.size() > 8 ? quint8(fileData[8]) >> 3 : 0;
    // The second field and the fourth field are taken as width and height, converted from twips to
    // pixels; with k = 15, width reads bits 84 to 98.
    width = int(bintoint(readBits(69 + k, k)) / 20);
    height = int(bintoint(readBits(69 + 3 * k, k)) / 20);
    // The RECT takes 5 + 4k bits rounded up to whole bytes. For k = 15 that is 65 bits, and (60 +
    // 12) / 8 = 9 bytes, so the rate sits at offset 17.
    position = 8 + (4 * k + 12) / 8;
    // The rate keeps its stored 8.8 fixed-point value: bytes 00 0C read as 0x0C00, which is 12
    // frames per second.
    frameRate = int(readUInt16(position));
    frameCount = int(readUInt16(position + 2));
    position += 4;
    // Tags end at the header's length or at the end of the data, whichever comes first.
    const qint64 end = qMin<qint64>(qint64(fileLength), fileData.size());
    if (qint64(fileLength) > fileData.size() && m_error.isEmpty())
        m_error = QStringLiteral("truncated");
    // Each readTag() moves position past the declared length, so the loop ends even when a tag's
    // body runs out of data.
    while (position < end) {
        tags.append(readTag());
        qDebug().nospace() << "Tag " << tags.size() << ":" << " Type: " << tags.last().code << ","
                           << '"' << tagName(tags.last().code) << '"' << " len: " << tags.last().data.size();
    }
}

FTag FlashFile::readTag()
{
    FTag tag;
    const unsigned int word = readUInt16(position);
    // This is the reverse of FTag::header: a word of 579 gives code 9 and length 3.
    tag.code = int(word / 64);
    qint64 length = word % 64;
    int header = 2;
    if (length == 63) {
        length = readUInt32(position + 2);
        header = 6;
    }
    const qint64 bodyStart = qint64(position) + header;
    // A body cut off by the end of the data keeps what is there. available is 0 when the header
    // itself reaches past the data.
    const qint64 available = qMax<qint64>(0, fileData.size() - bodyStart);
    tag.data = fileData.mid(bodyStart, qMin(length, available));
    // A SymbolClass body is a 16-bit count, then for each symbol a 16-bit id and a zero-ended
    // class name. A name seen again takes the later id, and a name without its zero runs to the
    // end of the body.
    if (tag.code == SymbolClass) {
        int pos = 2;
        const int count = int(ba2UInt16(tag.data));
        for (int i = 0; i < count && pos < tag.data.size(); ++i) {
            const int id = int(ba2UInt16(tag.data.mid(pos, 2)));
            pos += 2;
            int zero = tag.data.indexOf('\0', pos);
            if (zero < 0)
                zero = int(tag.data.size());
            symbolClasses.insert(tag.data.mid(pos, zero - pos), id);
            pos = zero + 1;
        }
    }
    // Position moves by the declared length, not by the bytes read, and is clamped to int so it
    // cannot wrap.
    position = int(qMin<qint64>(bodyStart + length, qint64(INT_MAX)));
    return tag;
}

unsigned int FlashFile::fileAttributes() const
{
    unsigned int value = 0;
    // The last FileAttributes tag wins; the result is 0 when there is none.
    for (const FTag &tag : tags) {
        if (tag.code == FileAttributes)
            value = ba2UInt32(tag.data);
    }
    return value;
}

void FlashFile::setFileAttributes(unsigned int value)
{
    // Every FileAttributes tag gets the value; if there is none, nothing changes.
    for (FTag &tag : tags) {
        if (tag.code == FileAttributes)
            tag.data = fmUInt32(value);
    }
}

void FlashFile::setUseNetwork(bool on)
{
    const unsigned int value = fileAttributes();
    // Only bit 0x01 is switched; all other flags are kept.
    setFileAttributes(on ? (value | 0x01u) : (value & ~0x01u));
}

void FlashFile::setFrameRate(int framesPerSecond)
{
    // The rate is stored as 8.8 fixed point, so 30 gives 7680.
    if (framesPerSecond > 0)
        frameRate = framesPerSecond * 256;
}

void FlashFile::setMetaData(const QString &text)
{
    // Flag 0x10 is set only when a FileAttributes tag exists, since setFileAttributes adds none.
    setFileAttributes(fileAttributes() | 0x10u);
    // The body is the UTF-8 text ended by a zero byte.
    const QByteArray body = text.toUtf8() + '\0';
    bool found = false;
    for (FTag &tag : tags) {
        if (tag.code == Metadata) {
            tag.data = body;
            found = true;
        }
    }
    // Without a Metadata tag, one goes in at index 1, just after the first tag, or at 0 in an
    // empty list.
    if (!found)
        tags.insert(qMin(1, int(tags.size())), FTag{Metadata, body});
}

void FlashFile::addFrame(int index)
{
    // A ShowFrame has no body. frameCount is raised to match, because bodyHeader writes it.
    tags.insert(index, FTag{ShowFrame, QByteArray()});
    ++frameCount;
}

int FlashFile::findAbcFile() const
{
    int best = -1;
    qint64 bestSize = -1;
    // The largest DoABC body is taken, and among equal sizes the first wins. body() runs make for
    // tags that build their body.
    for (int i = 0; i < tags.size(); ++i) {
        if (tags[i].code != DoABC)
            continue;
        const qint64 size = tags[i].body().size();
        if (size > bestSize) {
            best = i;
            bestSize = size;
        }
    }
    return best;
}

bool FlashFile::replaceString9(const QByteArray &from, const QByteArray &to)
{
    const int index = findAbcFile();
    if (index < 0)
        return false;
    FlashAbcFile abc;
    abc.read(tags[index].data);
    if (!abc.ok() || !abc.replaceString(from, to))
        return false;
    // Only a successful replacement changes the tag; every failure leaves the movie as it was.
    tags[index].data = abc.write();
    return true;
}

int FlashFile::findAssetTag(const QByteArray &name) const
{
    int found = -1;
    for (int i = 0; i < tags.size(); ++i) {
        if (tags[i].code != ExportAssets || tags[i].data.size() < 5)
            continue;
        // An ExportAssets body is a 16-bit count, then an id and a zero-ended name for each entry.
        // Only the first entry's name is compared: the bytes from offset 4 without the final byte,
        // cut at the first zero. Of several matching tags the last index is returned; -1 means
        // none matched.
        QByteArray first = tags[i].data.mid(4, tags[i].data.size() - 5);
        const int zero = first.indexOf('\0');
        if (zero >= 0)
            first.truncate(zero);
        if (first == name)
            found = i;
    }
    return found;
}

FTag FlashFile::exportTag(int characterId, const QByteArray &name)
{
    // The body holds one entry: count 1, the id, and the name ended by zero, the layout
    // findAssetTag reads.
    return FTag{ExportAssets, fmUInt16(1) + fmUInt16(characterId) + name + '\0'};
}

FTag FlashFile::bmpTag(int characterId, const QImage &image, bool straight)
{
    return FTag{DefineBitsLossless2, fmUInt16(characterId) + getImageBmp(image, straight)};
}

FTag FlashFile::jpegTag(int characterId, const QByteArray &jpeg)
{
    return FTag{DefineBitsJPEG2, fmUInt16(characterId) + jpeg};
}

void FlashFile::insertExport(int index, int characterId, const QByteArray &name)
{
    tags.insert(index, exportTag(characterId, name));
}

void FlashFile::addBmp(int index, int characterId, const QImage &image, const QByteArray &name, bool straight)
{
    tags.insert(index, bmpTag(characterId, image, straight));
    // The export follows its picture, so the name refers to an id that is already defined; all
    // later tags move by two.
    insertExport(index + 1, characterId, name);
}

void FlashFile::addJpeg(int index, int characterId, const QByteArray &jpeg, const QByteArray &name)
{
    tags.insert(index, jpegTag(characterId, jpeg));
    insertExport(index + 1, characterId, name);
}

QByteArray FlashFile::getImageBmp(const QImage &image, bool straight)
{
    // Converting to ARGB32 lets each pixel be read as one QRgb, whatever the source format.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    QByteArray pixels(qsizetype(w) * h * 4, Qt::Uninitialized);
    uchar *out = reinterpret_cast<uchar *>(pixels.data());
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x, out += 4) {
            const int a = qAlpha(line[x]);
            int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            // Unless straight is set, colour is premultiplied by alpha: red 200 at alpha 128
            // becomes 200*128/255 = 100. Opaque pixels are left unchanged.
            if (!straight && a != 255) {
                r = r * a / 255;
                g = g * a / 255;
                b = b * a / 255;
            }
            out[0] = uchar(a);
            out[1] = uchar(r);
            out[2] = uchar(g);
            out[3] = uchar(b);
        }
    }
    // The result is a format byte, the width and height, then the zlib-compressed pixels, four
    // bytes each in alpha, red, green, blue order.
    return QByteArray(1, char(5)) + fmUInt16(w) + fmUInt16(h) + zlibCompress(pixels);
}

QByteArray FlashFile::getImageAlpha(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // One alpha byte per pixel, with rows in order.
    QByteArray alpha(qsizetype(argb.width()) * argb.height(), Qt::Uninitialized);
    uchar *out = reinterpret_cast<uchar *>(alpha.data());
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            *out++ = uchar(qAlpha(line[x]));
    }
    return zlibCompress(alpha);
}

QByteArray FlashFile::bodyHeader() const
{
    // 20-bit fields hold stages up to 26214 pixels; larger ones get wider fields, up to 31 bits, whose largest
    // stage larger ones keep.
    const int largest = ((1 << 30) - 1) / 20;
    const int w = qBound(0, width, largest);
    const int h = qBound(0, height, largest);
    int bits = 20;
    // A signed field of b bits holds up to 2^(b-1) - 1 twips. A 30000-pixel stage is 600000 twips,
    // which is past 524287, so the field grows to 21 bits, where 1048575 fits.
    while (bits < 31 && (qint64(qMax(w, h)) * 20 >= (qint64(1) << (bits - 1))))
        ++bits;
    // The rate is an 8.8 fixed-point field: faster rates play at the fastest it holds instead of wrapping.
    return fmRECT(0, 0, w * 20, h * 20, bits) + fmUInt16(quint16(qBound(0, frameRate, 0xFFFF)))
           + fmUInt16(frameCount);
}

QByteArray FlashFile::toData(bool compress) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FlashWriter writer(&buffer, *this, compress);
    for (const FTag &tag : tags)
        writer.write(tag);
    // The result is empty when any write failed, so a half-built movie is never returned.
    return writer.finish() ? buffer.data() : QByteArray();
}

bool FlashFile::saveFile(const QString &path, bool compress, QString *error) const
{
    BwSafeFile file(path);
    // Reports the file's own error when it has one, else a general message. It always returns
    // false, so it can end each failing path.
    const auto fail = [&] {
        if (error)
            *error = file.errorString().isEmpty()
                         ? QCoreApplication::translate("FlashFile", "A part of the movie cannot be made.")
                         : file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    FlashWriter writer(&file, *this, compress);
    for (const FTag &tag : tags) {
        if (!writer.write(tag)) {
            // On any failure the file is cancelled instead of committed.
            file.cancelWriting();
            return fail();
        }
    }
    if (!writer.finish()) {
        file.cancelWriting();
        return fail();
    }
    // If commit() fails, fail() records why and gives false.
    return file.commit() || fail();
}

FlashWriter::FlashWriter(QIODevice *device, const FlashFile &movie, bool compress)
    : device(device)
    , version(movie.version)
    , compress(compress)
{
    // An uncompressed body goes out as it comes; a compressed one is kept
    // until it is large enough to be worth its stream.
    if (!compress)
        ok = writeHeader('F');
    // The body header goes through put(), so it counts toward length and, when compressing, is
    // kept together with the first tags.
    put(movie.bodyHeader());
}

FlashWriter::~FlashWriter()
{
    // Releases zlib's state whenever a stream was started, whether or not finish() ran.
    if (stream)
        deflateEnd(stream.get());
}

bool FlashWriter::writeHeader(char signature)
{
    // The length field is written as 0 here; finish() patches it.
    const QByteArray header = QByteArray(1, signature) + "WS" + char(version) + fmUInt32(0);
    return device->write(header) == header.size();
}

bool FlashWriter::write(const FTag &tag)
{
    const QByteArray body = tag.body();
    // A tag whose make returns a null body stops the whole write.
    if (tag.make && body.isNull())
        return ok = false;
    // Pictures and sounds are compressed data already: searching them for
    // repeats finds next to nothing, so they go into the stream stored.
    const bool packed = tag.code == FlashFile::DefineBitsJPEG2 || tag.code == FlashFile::DefineBitsJPEG3
                        || tag.code == FlashFile::DefineBitsLossless2 || tag.code == FlashFile::DefineSound;
    // The body goes on without a copy joined to its header: it may be large.
    return put(FTag::header(tag.code, body.size()), packed) && put(body, packed);
}

bool FlashWriter::put(const QByteArray &bytes, bool packed)
{
    // length counts every body byte uncompressed plus the 8-byte file header, which is the value
    // the length field holds. Past 32 bits the length cannot be stored, so the writer fails. Once
    // ok is false, every later put fails too.
    length += quint64(bytes.size());
    if (!ok || finished || length > 0xFFFFFFFFu)
        return ok = false;
    if (!compress)
        return ok = device->write(bytes) == bytes.size();
    // A running stream switches its level for each tag before taking the tag's bytes.
    if (stream)
        return ok = setLevel(packed ? Z_NO_COMPRESSION : Z_BEST_SPEED)
                    && deflateOut(bytes.constData(), bytes.size(), false);
    // Until the kept bytes reach keptBody (1 MiB), nothing goes to the device. At that point the
    // header is written and all kept bytes enter the stream at once.
    kept += bytes;
    if (kept.size() < keptBody)
        return true;
    ok = startDeflate() && deflateOut(kept.constData(), kept.size(), false);
    kept.clear();
    kept.squeeze();
    return ok;
}

bool FlashWriter::startDeflate()
{
    stream = std::make_unique<z_stream>();
    // A streamed body's code and text at the fastest level, its pictures and
    // sounds stored (see write()); only the small bodies kept whole get level 9.
    if (deflateInit(stream.get(), Z_BEST_SPEED) != Z_OK) {
        stream.reset();
        return false;
    }
    level = Z_BEST_SPEED;
    // The 'C' header goes out only once the stream exists, before any compressed byte.
    return writeHeader('C');
}

bool FlashWriter::setLevel(int wanted)
{
    // deflateParams is called only when the level really changes, so blocks are not ended for
    // nothing.
    if (wanted == level)
        return true;
    // Changing the level ends the current block, which needs room for its output.
    char out[1 << 16];
    z_stream *z = stream.get();
    int result = Z_OK;
    qint64 produced = 0;
    // deflateParams returns Z_BUF_ERROR when the pending output did not fit. The loop writes that
    // output and tries again until the call succeeds or no more output comes.
    do {
        z->next_out = reinterpret_cast<Bytef *>(out);
        z->avail_out = sizeof out;
        result = deflateParams(z, wanted, Z_DEFAULT_STRATEGY);
        produced = qint64(sizeof out - z->avail_out);
        if (produced > 0 && device->write(out, produced) != produced)
            return false;
    } while (result == Z_BUF_ERROR && produced > 0);
    if (result != Z_OK)
        return false;
    level = wanted;
    return true;
}

bool FlashWriter::deflateOut(const char *bytes, qint64 size, bool last)
{
    char out[1 << 16];
    z_stream *z = stream.get();
    z->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes));
    z->avail_in = uInt(size);
    int result = Z_OK;
    do {
        z->next_out = reinterpret_cast<Bytef *>(out);
        z->avail_out = sizeof out;
        // The loop repeats while the output buffer filled up, because more output may be pending;
        // on the last call it also repeats until zlib reports the end of the stream.
        result = deflate(z, last ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR)
            return false;
        const qint64 produced = qint64(sizeof out - z->avail_out);
        if (produced > 0 && device->write(out, produced) != produced)
            return false;
    } while (z->avail_out == 0 || (last && result != Z_STREAM_END));
    // The result is true only when all input was taken.
    return z->avail_in == 0;
}

bool FlashWriter::finish()
{
    // A second call fails, because the length was already patched.
    if (finished)
        return false;
    if (ok && compress && !stream) {
        // A small body as a whole: compressed only when that makes it smaller.
        const QByteArray packed = zlibCompress(kept);
        // Small bodies are compressed whole at level 9. The 'C' form is used when that output
        // exceeds 100 bytes; otherwise the body is written uncompressed under 'F'.
        if (packed.size() > 100)
            ok = writeHeader('C') && device->write(packed) == packed.size();
        else
            ok = writeHeader('F') && device->write(kept) == kept.size();
        kept.clear();
    } else if (ok && stream) {
        // Writes the stream's remaining output and its end.
        ok = deflateOut(nullptr, 0, true);
    }
    finished = true;
    const qint64 end = device->pos();
    // The uncompressed length goes into bytes 4 to 7 in both forms; the device then returns to the
    // end.
    ok = ok && device->seek(4) && device->write(fmUInt32(quint32(length))) == 4 && device->seek(end);
    return ok;
}
