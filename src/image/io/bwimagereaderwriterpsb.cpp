/*
 * Reads the merged picture of a Photoshop document (PSD or PSB) into a BwImage and writes RGB
 * pictures as uncompressed documents. openFileRead calls readSections, which walks the header, the
 * colour mode data, the image resources and the layer section in file order. It then reads the
 * compression code and, for PackBits, builds a byte count and a file offset for every channel row.
 * Only then are the three row buffers allocated. Each picture row goes from readRow through
 * readChannelRow for every used channel into planeBuffer, then through convertRow and applyAlpha
 * into rowBuffer, and then into the picture. load either reads every row at once or hands the
 * reader to a tiled picture, which calls readTileRow band by band; the buffers then stay allocated
 * until closeFile.
 */
#include "image/io/bwimagereaderwriterpsb.h"

#include "foundation/bwprogress.h"
#include "image/bwiccprofilecheck.h"
#include "image/bwimage.h"
#include "image/io/bwbandaccess.h"
#include "image/bwtiledimage.h"
#include "image/io/bwimagesizecheck.h"

#include <QIODevice>
#include <QMap>
#include <QtDebug>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Decoded RGBA bytes per byte of channel data: raw data is at least a
// quarter of the picture, PackBits expands at most 64 times.
const quint64 psbMaxExpansion = 256;
// readSections refuses a header that claims more channels than this, before any per-channel memory
// is sized from the count.
const int maxChannels = 56;
// Resource ids: decodeResources keeps blocks with the first two ids and logs the third;
// encodeResources writes the ICC profile under the first.
const int iccResourceId = 1039;
const int exifResourceId = 1058;
const int captionResourceId = 1008;

// Assembles four bytes, most significant first; for example the bytes 00 00 01 02 give 258.
quint32 fromBigEndian32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

} // namespace

// The version is clamped to 1..2, so 0 becomes 1 and 5 becomes 2. save uses it for the header and
// for the width of the layer section length; readSections replaces it with the version found in
// the file.
BwImageReaderWriterPsb::BwImageReaderWriterPsb(BwImage *image, int version)
    : BwImageReaderWriter(image), version(qBound(1, version, 2))
{
}

BwImageReaderWriterPsb::~BwImageReaderWriterPsb()
{
    // Frees only the buffers; the device is neither closed nor released here.
    closeFile();
}

QString BwImageReaderWriterPsb::formatName()
{
    return QStringLiteral("Photoshop PSD/PSB");
}

bool BwImageReaderWriterPsb::keep()
{
    // True only after openFileRead has succeeded and load has left the reader with a tiled picture
    // for lazy loading; load clears it when it reads everything itself.
    return keepOpen;
}

void BwImageReaderWriterPsb::closeFile()
{
    // free accepts null, and resetting the pointers lets fail and the destructor both call
    // closeFile without freeing a buffer twice.
    free(decompressionBuffer);
    free(rowBuffer);
    free(planeBuffer);
    decompressionBuffer = nullptr;
    rowBuffer = nullptr;
    planeBuffer = nullptr;
}

quint8 BwImageReaderWriterPsb::readByte()
{
    char c = 0;
    // At the end of the data or on a read error this gives 0, so readInt16 and its wider forms
    // return zeros instead of failing; the signature, sectionFits and checkDataEnd are what catch
    // a short file.
    return device->getChar(&c) ? quint8(c) : 0;
}

quint16 BwImageReaderWriterPsb::readInt16()
{
    // Big-endian: the first byte read is the high byte, and readInt32 and readInt64 build on this
    // in the same order.
    const quint16 high = readByte();
    return quint16(high << 8 | readByte());
}

quint32 BwImageReaderWriterPsb::readInt32()
{
    const quint32 high = readInt16();
    return high << 16 | readInt16();
}

quint64 BwImageReaderWriterPsb::readInt64()
{
    const quint64 high = readInt32();
    return high << 32 | readInt32();
}

QByteArray BwImageReaderWriterPsb::baInt16(quint16 value)
{
    // Big-endian two bytes; 0x1234 becomes 0x12 then 0x34. baInt32 and baInt64 join halves in the
    // same order.
    QByteArray bytes(2, 0);
    bytes[0] = char(value >> 8);
    bytes[1] = char(value);
    return bytes;
}

QByteArray BwImageReaderWriterPsb::baInt32(quint32 value)
{
    return baInt16(quint16(value >> 16)) + baInt16(quint16(value));
}

QByteArray BwImageReaderWriterPsb::baInt64(quint64 value)
{
    return baInt32(quint32(value >> 32)) + baInt32(quint32(value));
}

bool BwImageReaderWriterPsb::writeBytes(const QByteArray &bytes)
{
    // True only when the device took every byte.
    return device->write(bytes) == bytes.size();
}

bool BwImageReaderWriterPsb::writeInt16(quint16 value)
{
    return writeBytes(baInt16(value));
}

bool BwImageReaderWriterPsb::writeInt32(quint32 value)
{
    return writeBytes(baInt32(value));
}

bool BwImageReaderWriterPsb::writeInt64(quint64 value)
{
    return writeBytes(baInt64(value));
}

// PackBits: a header byte 0..127 copies the next header+1 bytes, a header of -1..-127 repeats the
// next byte 1-header times, and -128 is skipped. For example 02 41 42 43 FE 44 decodes to 41 42 43
// 44 44 44 and returns 6. Output stops at capacity and a literal run is cut at the end of the
// input.
int BwImageReaderWriterPsb::unpack(const unsigned char *data, unsigned char *out, int length, int capacity)
{
    int written = 0;
    int i = 0;
    while (i < length && written < capacity) {
        const int header = static_cast<signed char>(data[i++]);
        if (header >= 0) {
            const int count = qMin(qMin(header + 1, length - i), capacity - written);
            memcpy(out + written, data + i, size_t(count));
            written += count;
            // The input index moves past the whole declared literal run even when fewer bytes were
            // copied, so a run cut short ends the loop.
            i += header + 1;
        } else if (header != -128) {
            // A repeat header that is the last input byte has no value to repeat, and decoding
            // ends there.
            if (i >= length)
                break;
            const int count = qMin(1 - header, capacity - written);
            memset(out + written, data[i++], size_t(count));
            written += count;
        }
    }
    // A result below capacity means the row decoded short; readChannelRow treats that as a failed
    // row.
    return written;
}

void BwImageReaderWriterPsb::fail(BwProgress *progress, const QString &message)
{
    // Logs the message, passes it to the progress if there is one, and frees the row buffers;
    // every caller returns false right after.
    qDebug() << "PSD:" << message;
    if (progress)
        progress->reportError(message);
    closeFile();
}

void BwImageReaderWriterPsb::decodeResources(const QByteArray &resources)
{
    // Walks blocks that each hold "8BIM", a 2-byte id, a name, a 4-byte length and data. It stops
    // at the first block that lacks the signature or whose fixed fields run past the end.
    const auto *p = reinterpret_cast<const uchar *>(resources.constData());
    const qint64 size = resources.size();
    qint64 pos = 0;
    while (pos + 4 <= size && memcmp(p + pos, "8BIM", 4) == 0) {
        pos += 4;
        // Three bytes are needed here: the 2-byte id and the name's length byte.
        if (pos + 3 > size)
            break;
        const int id = p[pos] << 8 | p[pos + 1];
        pos += 2;
        const int nameLength = p[pos];
        // The length byte and the name are padded to an even total: a name of length 0 takes 2
        // bytes, and one of length 3 takes (1+3+1)&~1 = 4.
        pos += (1 + nameLength + 1) & ~1;
        if (pos + 4 > size)
            break;
        const qint64 dataSize = fromBigEndian32(p + pos);
        pos += 4;
        // A length that runs past the section is cut to the bytes left, and mid is given a start
        // no later than the end.
        const QByteArray data = resources.mid(int(qMin(pos, size)), int(qMin(dataSize, size - pos)));
        qDebug() << id << " - " << dataSize;
        if (id == iccResourceId)
            iccResource = data;
        else if (id == exifResourceId)
            exifResource = data;
        else if (id == captionResourceId && !data.isEmpty())
            qDebug() << "Caption: " << data.mid(1);
        // Block data is padded to an even length, so a length of 5 advances by 6.
        pos += (dataSize + 1) & ~qint64(1);
    }
}

// The colour mode data: an indexed document's table of 256 red, 256 green
// and 256 blue values; skipped for every other mode.
bool BwImageReaderWriterPsb::readPalette(quint32 size, BwProgress *progress)
{
    // The section's start is noted so that the seek at the end lands after the declared length,
    // however much of it was used.
    const qint64 start = device->pos();
    if (!sectionFits(size, progress))
        return false;
    // Cleared on every read, so a non-indexed document never keeps the table of one read before.
    palette.clear();
    if (colorMode == 2) {
        const QByteArray table = device->read(768);
        // An indexed document needs the full 768-byte table, both by its declared length and by
        // what the file actually gave.
        if (size < 768 || table.size() < 768) {
            fail(progress, tr("Damaged Photoshop document"));
            return false;
        }
        const auto *p = reinterpret_cast<const uchar *>(table.constData());
        palette.resize(256);
        for (int i = 0; i < 256; ++i)
            palette[i] = bwPaletteEntry(p[i], p[256 + i], p[512 + i]);
    }
    device->seek(start + size);
    return true;
}

// A file cut short lacks the data of its last rows: refused before any is
// read.
bool BwImageReaderWriterPsb::checkDataEnd(BwProgress *progress)
{
    // Rows are counted over used channels only, because channels beyond them are never read. For
    // raw data, 3 channels of 100 rows at 400 bytes end 120000 bytes after imageDataStart.
    const qint64 rows = qint64(usedChannels) * image->height;
    quint64 end = imageDataStart + quint64(rows) * quint64(rowBytes);
    if (compression == 1)
        end = rows > 0 ? rowOffsets.at(int(rows - 1)) + quint64(rowByteCounts.at(int(rows - 1))) : imageDataStart;
    if (end <= quint64(device->size()))
        return true;
    failCutShort(progress, end);
    return false;
}

void BwImageReaderWriterPsb::failCutShort(BwProgress *progress, quint64 expectedSize)
{
    // The message gives the file's real size and the size the header requires.
    fail(progress, tr("Cannot read Photoshop document: the file ends after %1 of its %2 bytes")
                       .arg(device->size())
                       .arg(expectedSize));
}

// A section of `size` bytes from the current position ends within the file;
// a length that runs past it has been damaged (or the file cut inside it).
bool BwImageReaderWriterPsb::sectionFits(quint64 size, BwProgress *progress)
{
    // The bytes left after the current position are taken as zero when the position is already
    // past the end.
    if (size <= quint64(qMax<qint64>(0, device->size() - device->pos())))
        return true;
    fail(progress, tr("Damaged Photoshop document: the length of a section runs past the end of the file"));
    return false;
}

// Header, colour mode data, image resources and layer section, up to the
// compression code of the image data.
bool BwImageReaderWriterPsb::readSections(BwProgress *progress)
{
    const QByteArray signature = device->read(4);
    qDebug() << "File sig" << signature;
    // The 4-byte signature and the 2-byte version come first; any version other than 1 or 2 is
    // refused together with a wrong signature.
    const int fileVersion = readInt16();
    if (signature != "8BPS" || (fileVersion != 1 && fileVersion != 2)) {
        fail(progress, tr("Not a Photoshop document"));
        return false;
    }
    // From here the file's own version decides whether lengths in the layer section and in the row
    // count table take 4 or 8 bytes.
    version = fileVersion;
    // Skips six bytes that the reader does not use. Channels, height, width, depth and mode then
    // follow in that order.
    device->seek(device->pos() + 6);
    channels = readInt16();
    const quint32 height = readInt32();
    const quint32 width = readInt32();
    depth = readInt16();
    colorMode = readInt16();
    qDebug() << "Size: " << width << "x" << height << "," << depth << " m:" << colorMode;

    const quint32 colorModeSize = readInt32();
    qDebug() << "Color mode size: " << colorModeSize;
    if (!readPalette(colorModeSize, progress))
        return false;

    const quint32 resourceSize = readInt32();
    qDebug() << "Img resource size: " << resourceSize;
    const qint64 resourceStart = device->pos();
    // Cleared before decoding so a file without these blocks does not keep those of a file read
    // earlier.
    iccResource.clear();
    exifResource.clear();
    if (!sectionFits(resourceSize, progress))
        return false;
    decodeResources(device->read(resourceSize));
    // Seeks to the section's declared end whatever decodeResources stopped at.
    device->seek(resourceStart + resourceSize);

    // The layer section's length field is 4 bytes in version 1 and 8 in version 2.
    const quint64 layerSize = version == 1 ? readInt32() : readInt64();
    const qint64 layerStart = device->pos();
    if (!sectionFits(layerSize, progress))
        return false;
    qDebug() << "Layers size: " << layerSize << "," << layerStart;
    // With at least 6 bytes, the inner length is skipped and the layer count is read for the log
    // only; the magnitude is shown because the count can be stored negative.
    if (layerSize >= 6) {
        if (version == 1)
            readInt32();
        else
            readInt64();
        qDebug() << "Layers: " << qAbs(qint16(readInt16()));
    }
    // The layers themselves are skipped; the merged image data starts right after the section.
    device->seek(layerStart + qint64(layerSize));

    // Depth 16 gives 16-bit, depth 32 float, and any other depth the 8-bit format.
    const BwImageFormat format = depth == 16 ? BwImageFormat16 : depth == 32 ? BwImageFormatFloat : BwImageFormat8;
    // Computed here, but reported only after the channel and mode checks, so a damaged or
    // unsupported document is named as such first.
    const QByteArray sizeProblem = bwImageSizeProblem(width, height, format, device->size(), psbMaxExpansion);
    if (channels > maxChannels) {
        fail(progress, tr("Damaged Photoshop document"));
        return false;
    }
    // Grey and duotone documents keep their grey in one channel; CMYK ones
    // are read in 8 or 16 bits, indexed ones in 8.
    const bool modeRead = ((colorMode == 1 || colorMode == 8 || colorMode == 3) && depth != 1)
                          || (colorMode == 4 && (depth == 8 || depth == 16)) || (colorMode == 2 && depth == 8);
    // Names the mode and depth that cannot be read; a mode not in the table is shown by its
    // number.
    if (!modeRead) {
        const QMap<int, QString> modes = {{0, tr("bitmap")},       {1, tr("grayscale")}, {2, tr("indexed")},
                                          {3, tr("RGB")},          {4, tr("CMYK")},      {7, tr("multichannel")},
                                          {8, tr("duotone")},      {9, tr("Lab")}};
        fail(progress, tr("Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported")
                           .arg(modes.value(colorMode, QString::number(colorMode)))
                           .arg(depth));
        return false;
    }
    // Colour comes from 3 channels for RGB, 4 for CMYK and 1 for grey, duotone and indexed.
    colourChannels = colorMode == 3 ? 3 : colorMode == 4 ? 4 : 1;
    if (channels < colourChannels) {
        fail(progress, tr("Damaged Photoshop document"));
        return false;
    }
    // At most one channel beyond the colour ones is read, as alpha; an RGB document with 5
    // channels uses 4.
    usedChannels = qMin(channels, colourChannels + 1);
    if (!sizeProblem.isEmpty()) {
        fail(progress, tr("Cannot read Photoshop document: %1").arg(QString::fromLatin1(sizeProblem)));
        return false;
    }
    // init returns nonzero on failure; the picture starts as transparent black.
    if (image->init(int(width), int(height), format, BwColor(0, 0, 0, 0))) {
        fail(progress, QCoreApplication::translate("PSD", "Not enough memory"));
        return false;
    }
    // A grey or CMYK document's profile does not describe the RGB pixels it becomes.
    if (!iccResource.isEmpty() && (colorMode == 2 || colorMode == 3))
        image->icc = iccResource;
    if (!exifResource.isEmpty())
        image->decodeExif(exifResource);
    return true;
}

bool BwImageReaderWriterPsb::openFileRead(QIODevice *source, BwProgress *progress)
{
    // Frees the buffers of any earlier file and resets the failure counters, since one reader can
    // open several files.
    closeFile();
    keepOpen = false;
    failedRows = 0;
    firstFailedRow = lastFailedRow = -1;
    device = source;
    if (!readSections(progress))
        return false;
    const int width = image->width;
    const int height = image->height;
    // The format's value serves as the byte count of one channel sample.
    const int bytesPerChannel = image->format;
    compression = readInt16();
    if (compression != 0 && compression != 1) {
        fail(progress, tr("Unsupported compression in Photoshop document"));
        return false;
    }
    // One channel row; for example 1000 pixels at 16 bits give 2000 bytes.
    rowBytes = width * bytesPerChannel;
    rowByteCounts.clear();
    rowOffsets.clear();
    if (compression == 1) {
        // The count table covers every channel's every row, read or not, at 2 bytes each in
        // version 1 and 4 in version 2. For example 4 channels of 100 rows in a PSD take 800
        // bytes.
        const int countSize = version == 1 ? 2 : 4;
        const qint64 rows = qint64(height) * channels;
        const qint64 tableStart = device->pos();
        const QByteArray table = device->read(rows * countSize);
        if (table.size() < rows * countSize) {
            failCutShort(progress, tableStart + rows * countSize);
            return false;
        }
        const auto *p = reinterpret_cast<const uchar *>(table.constData());
        // The row data starts right after the table, and each row's offset is the sum of the
        // counts before it.
        quint64 offset = quint64(device->pos());
        rowByteCounts.reserve(int(rows));
        rowOffsets.reserve(int(rows));
        for (qint64 i = 0; i < rows; ++i, p += countSize) {
            const quint32 count = countSize == 2 ? quint32(p[0] << 8 | p[1]) : fromBigEndian32(p);
            // Counts are clamped to the int range; readChannelRow refuses any row longer than
            // twice its decoded size anyway.
            rowByteCounts.append(int(qMin<quint32>(count, 0x7FFFFFFF)));
            rowOffsets.append(offset);
            offset += count;
        }
    }
    imageDataStart = quint64(device->pos());
    // Nothing left after the sections means the document has no merged image to read.
    if (device->atEnd()) {
        fail(progress, QCoreApplication::translate("PSD", "No composite image. Please save with 'Maximize Compatibility'!"));
        return false;
    }
    if (!checkDataEnd(progress))
        return false;
    // The decompression buffer holds the longest PackBits row that readChannelRow accepts (2 ×
    // rowBytes). rowBuffer holds one RGBA row and planeBuffer holds one row per used channel.
    decompressionBuffer = static_cast<uchar *>(malloc(size_t(2) * rowBytes));
    rowBuffer = static_cast<uchar *>(malloc(size_t(4) * rowBytes));
    planeBuffer = static_cast<uchar *>(malloc(size_t(usedChannels) * rowBytes));
    if (!decompressionBuffer || !rowBuffer || !planeBuffer) {
        fail(progress, QCoreApplication::translate("PSD", "Not enough memory"));
        return false;
    }
    keepOpen = true;
    return true;
}

// One row of one channel; false when the file does not hold all of it.
bool BwImageReaderWriterPsb::readChannelRow(int channel, int y, uchar *out)
{
    // Rows are stored channel after channel; with height 100, channel 2 row 5 is row 205.
    const int index = channel * image->height + y;
    if (compression == 0) {
        const qint64 offset = qint64(imageDataStart) + qint64(index) * rowBytes;
        return device->seek(offset) && device->read(reinterpret_cast<char *>(out), rowBytes) == rowBytes;
    }
    const int length = rowByteCounts.at(index);
    // A stored row over twice its decoded size is refused; it also would not fit the decompression
    // buffer.
    if (length > 2 * rowBytes || !device->seek(qint64(rowOffsets.at(index))))
        return false;
    return device->read(reinterpret_cast<char *>(decompressionBuffer), length) == length
           && unpack(decompressionBuffer, out, length, rowBytes) == rowBytes;
}

// The colour channels in the plane buffer become the RGBA row, alpha full.
void BwImageReaderWriterPsb::convertRow(int width)
{
    // Each channel's row starts rowBytes after the previous one in planeBuffer.
    const uchar *plane = planeBuffer;
    switch (image->format) {
    case BwImageFormat8:
        if (colorMode == 2) {
            // Indexed documents are 8-bit only, so the palette path appears in this case alone.
            bwPaletteToRgba(plane, 8, width, palette, rowBuffer);
        } else if (colorMode == 4) {
            // The file holds what is left of each ink: 255 is none.
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 4; ++c)
                    rowBuffer[4 * x + c] = uchar(255 - plane[c * rowBytes + x]);
            // The four inverted inks are gathered per pixel into rowBuffer and converted in place.
            bwCmykToRgba(rowBuffer, 4, width, rowBuffer);
        } else {
            // RGB takes its three planes. Grey and duotone repeat plane 0 into all three colour
            // bytes, and alpha starts full for applyAlpha to replace.
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < 3; ++c)
                    rowBuffer[4 * x + c] = plane[(colourChannels == 1 ? 0 : c) * rowBytes + x];
                rowBuffer[4 * x + 3] = 255;
            }
        }
        break;
    // 16-bit samples are big-endian in the file and are assembled into native values.
    case BwImageFormat16: {
        auto *o = reinterpret_cast<quint16 *>(rowBuffer);
        for (int x = 0; x < width; ++x) {
            // The loop runs over 3 samples for grey and RGB and 4 for CMYK.
            for (int c = 0; c < qMax(colourChannels, 3); ++c) {
                const uchar *s = plane + (colourChannels == 1 ? 0 : c) * rowBytes + 2 * x;
                const quint16 v = quint16(s[0] << 8 | s[1]);
                // CMYK inks are inverted like the 8-bit case; their alpha is not set here but left
                // to the CMYK conversion below.
                o[4 * x + c] = colorMode == 4 ? quint16(65535 - v) : v;
            }
            if (colorMode != 4)
                o[4 * x + 3] = 65535;
        }
        if (colorMode == 4)
            bwCmykToRgba(o, 4, width, o);
        break;
    }
    // Only grey, duotone and RGB reach float, since the mode check allows CMYK and indexed at 8 or
    // 16 bits only. The bits are copied unchanged.
    case BwImageFormatFloat: {
        auto *o = reinterpret_cast<float *>(rowBuffer);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                const quint32 bits = fromBigEndian32(plane + (colourChannels == 1 ? 0 : c) * rowBytes + 4 * x);
                memcpy(o + 4 * x + c, &bits, 4);
            }
            o[4 * x + 3] = 1.0f;
        }
        break;
    }
    }
}

// The alpha channel's row joins the RGBA row; 16-bit and float colour come
// composited (on white, or weighted), which is taken out again.
void BwImageReaderWriterPsb::applyAlpha(const uchar *alpha, int width)
{
    switch (image->format) {
    case BwImageFormat8:
        // 8-bit alpha replaces the full alpha and the colour is kept as read.
        for (int x = 0; x < width; ++x)
            rowBuffer[4 * x + 3] = alpha[x];
        break;
    case BwImageFormat16: {
        auto *o = reinterpret_cast<quint16 *>(rowBuffer);
        for (int x = 0; x < width; ++x, o += 4) {
            // The alpha sample is big-endian, like the colour samples.
            const quint32 v = quint32(alpha[2 * x]) << 8 | alpha[2 * x + 1];
            if (v != 0) {
                // Colour is taken back out of compositing on white. With alpha 32768 the
                // background is 32767, and a stored 49151 gives (49151-32767)*65535/32768 = 32767.
                // Zero alpha leaves the colour as read, and the product stays below 2^32 because
                // the difference never exceeds v.
                const quint32 background = 65535 - v;
                for (int k = 0; k < 3; ++k)
                    o[k] = o[k] <= background ? 0 : quint16((o[k] - background) * 65535u / v);
            }
            o[3] = quint16(v);
        }
        break;
    }
    case BwImageFormatFloat: {
        auto *o = reinterpret_cast<float *>(rowBuffer);
        for (int x = 0; x < width; ++x, o += 4) {
            const quint32 bits = fromBigEndian32(alpha + 4 * x);
            float v;
            memcpy(&v, &bits, 4);
            // Float colour is scaled by alpha raised to 2.2; alpha 0.5 gives a weight of about
            // 0.218.
            const float weight = powf(v, 2.2f);
            for (int k = 0; k < 3; ++k)
                o[k] *= weight;
            o[3] = v;
        }
        break;
    }
    }
}

// Row y of every channel read into the picture; false (the row left as it
// was) when the file does not hold all of it.
bool BwImageReaderWriterPsb::readRow(int y)
{
    // Stops at the first channel that fails, before convertRow, so the picture row keeps what it
    // had.
    for (int c = 0; c < usedChannels; ++c)
        if (!readChannelRow(c, y, planeBuffer + size_t(c) * rowBytes))
            return false;
    const int width = image->width;
    convertRow(width);
    // An alpha plane exists only when usedChannels exceeds colourChannels.
    if (usedChannels > colourChannels)
        applyAlpha(planeBuffer + size_t(colourChannels) * rowBytes, width);
    bwWriteRow(image, y, rowBuffer);
    return true;
}

bool BwImageReaderWriterPsb::readTileRow(unsigned int firstRow)
{
    // Without an open file or buffers (before openFileRead, or after closeFile) there is nothing
    // to read.
    if (!device || !rowBuffer)
        return false;
    // A band is 256 rows cut at the picture's end; with height 600, the band at 512 covers rows
    // 512 to 599.
    const int last = qMin(int(firstRow) + 255, image->height - 1);
    const int failedBefore = failedRows;
    for (int y = int(firstRow); y <= last; ++y) {
        if (readRow(y))
            continue;
        // Failed rows are counted and their range widened; the band as a whole still returns true.
        ++failedRows;
        if (firstFailedRow < 0)
            firstFailedRow = y;
        lastFailedRow = y;
    }
    // A band read on demand has no one to report to but the log.
    if (keepOpen && failedRows > failedBefore)
        qWarning() << "PSD:" << failedRows - failedBefore << "rows of the band at row" << firstRow
                   << "could not be read";
    return true;
}

bool BwImageReaderWriterPsb::opaque() const
{
    // Opaque exactly when no alpha channel is read.
    return usedChannels == colourChannels;
}

QString BwImageReaderWriterPsb::damageReport() const
{
    // Empty when every row was read; load uses this as its message.
    if (failedRows == 0)
        return QString();
    return tr("%1 rows of the Photoshop document could not be read (rows %2 to %3)")
        .arg(failedRows)
        .arg(firstFailedRow)
        .arg(lastFailedRow);
}

bool BwImageReaderWriterPsb::load(QIODevice *source, BwProgress *progress)
{
    if (!openFileRead(source, progress))
        return false;
    auto *tiledImage = dynamic_cast<BwTiledImage *>(image);
    // Lazy loading needs buffers ready, a tiled picture and the option "lazyload". The picture
    // then reads bands through readTileRow later, so nothing is read or freed here.
    if (keepOpen && tiledImage && image->options.value("lazyload", false).toBool()) {
        tiledImage->setLazyLoader(this);
        return true;
    }
    // Cleared so that readTileRow logs nothing per band during the full read; the damage is
    // reported once below.
    keepOpen = false;
    if (progress)
        progress->setMaximum(image->height);
    readAllRows(progress);
    closeFile();
    if (failedRows == 0)
        return true;
    const QString message = damageReport();
    qDebug() << message;
    if (progress)
        progress->reportError(message);
    // Damaged rows leave the load successful unless the picture's option "strict" is set.
    return !image->options.value("strict", false).toBool();
}

QByteArray BwImageReaderWriterPsb::encodeResources() const
{
    // Pixels whose profile does not fit them are written as sRGB, without it.
    const QByteArray icc = bwUsableRgbProfile(image->icc);
    if (icc.isEmpty())
        return QByteArray();
    // One ICC block: signature, id, an empty name as two zero bytes (length 0 and pad), length,
    // profile.
    QByteArray block = QByteArray("8BIM") + baInt16(iccResourceId) + QByteArray(2, 0)
                       + baInt32(quint32(icc.size())) + icc;
    // The block is padded to an even size, matching what decodeResources expects.
    if (block.size() & 1)
        block += char(0);
    return block;
}

bool BwImageReaderWriterPsb::save(QIODevice *target, BwProgress *progress)
{
    device = target;
    const int width = image->width;
    const int height = image->height;
    const int bytesPerChannel = image->format;
    if (progress)
        progress->setMaximum(height);
    const QByteArray resources = encodeResources();
    // The header declares 3 channels, RGB mode (3), 8 bits per byte of the format, no colour mode
    // data, the resources, an empty layer section and raw compression (0); the chain stops at the
    // first failed write.
    bool ok = writeBytes("8BPS") && writeInt16(quint16(version)) && writeBytes(QByteArray(6, 0)) && writeInt16(3)
              && writeInt32(quint32(height)) && writeInt32(quint32(width)) && writeInt16(quint16(8 * bytesPerChannel))
              && writeInt16(3) && writeInt32(0) && writeInt32(quint32(resources.size())) && writeBytes(resources)
              && (version == 1 ? writeInt32(0) : writeInt64(0)) && writeInt16(0);
    // Image data begins here. Row y of channel c lies at start + (c*height + y)*rowSize; with
    // height 100 and rowSize 400, channel 1 row 2 is at start + 40800.
    const qint64 start = device->pos();
    const qint64 rowSize = qint64(width) * bytesPerChannel;
    // One RGBA row of the picture, and one channel row in file byte order.
    QByteArray pixels(int(rowSize * 4), 0);
    QByteArray plane(int(rowSize), 0);
    int lockedBand = -1;
    for (int y = 0; ok && y < height; ++y) {
        if (progress) {
            progress->setValue(y);
            if (progress->canceled()) {
                // A cancelled save leaves an incomplete file: not a success.
                ok = false;
                break;
            }
        }
        // lockedBand carries from row to row so that bwEnterRow and bwLeaveRow can keep a band
        // across rows; it is handed back once after the loop.
        bwEnterRow(image, y, lockedBand);
        bwReadRow(image, y, reinterpret_cast<uchar *>(pixels.data()));
        bwLeaveRow(image, y, lockedBand);
        const auto *p = reinterpret_cast<const uchar *>(pixels.constData());
        // Only the three colour channels are written; the picture's alpha is not stored.
        for (int c = 0; ok && c < 3; ++c) {
            auto *o = reinterpret_cast<uchar *>(plane.data());
            for (int x = 0; x < width; ++x) {
                const uchar *s = p + (size_t(x) * 4 + c) * bytesPerChannel;
                // Native little-endian samples, written most significant byte first.
                for (int b = 0; b < bytesPerChannel; ++b)
                    *o++ = s[bytesPerChannel - 1 - b];
            }
            // Each channel row is written at its own offset, so the planes fill in as rows are
            // read.
            ok = device->seek(start + (qint64(c) * height + y) * rowSize) && writeBytes(plane);
        }
    }
    bwReleaseBand(image, lockedBand);
    return ok;
}
