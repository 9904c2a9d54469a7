#include "image/io/bwimagereaderwriterpsb.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/io/bwbandaccess.h"
#include "image/bwtiledimage.h"
#include "image/io/bwimagesizecheck.h"

#include <QIODevice>
#include <QtDebug>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Decoded RGBA bytes per byte of channel data: raw data is at least a
// quarter of the picture, PackBits expands at most 64 times.
const quint64 psbMaxExpansion = 256;
const int maxChannels = 56;
const int iccResourceId = 1039;
const int exifResourceId = 1058;
const int captionResourceId = 1008;

quint32 fromBigEndian32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

} // namespace

BwImageReaderWriterPsb::BwImageReaderWriterPsb(BwImage *image, int version)
    : BwImageReaderWriter(image), version(qBound(1, version, 2))
{
}

BwImageReaderWriterPsb::~BwImageReaderWriterPsb()
{
    closeFile();
}

QString BwImageReaderWriterPsb::formatName()
{
    return QStringLiteral("Photoshop PSD/PSB");
}

bool BwImageReaderWriterPsb::keep()
{
    return keepOpen;
}

void BwImageReaderWriterPsb::closeFile()
{
    free(decompressionBuffer);
    free(rowBuffer);
    decompressionBuffer = nullptr;
    rowBuffer = nullptr;
}

quint8 BwImageReaderWriterPsb::readByte()
{
    char c = 0;
    return device->getChar(&c) ? quint8(c) : 0;
}

quint16 BwImageReaderWriterPsb::readInt16()
{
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
            i += header + 1;
        } else if (header != -128) {
            if (i >= length)
                break;
            const int count = qMin(1 - header, capacity - written);
            memset(out + written, data[i++], size_t(count));
            written += count;
        }
    }
    return written;
}

void BwImageReaderWriterPsb::fail(BwProgress *progress, const QString &message)
{
    qDebug() << "PSD:" << message;
    if (progress)
        progress->reportError(message);
    closeFile();
}

void BwImageReaderWriterPsb::decodeResources(const QByteArray &resources)
{
    const auto *p = reinterpret_cast<const uchar *>(resources.constData());
    const qint64 size = resources.size();
    qint64 pos = 0;
    while (pos + 4 <= size && memcmp(p + pos, "8BIM", 4) == 0) {
        pos += 4;
        if (pos + 3 > size)
            break;
        const int id = p[pos] << 8 | p[pos + 1];
        pos += 2;
        const int nameLength = p[pos];
        pos += (1 + nameLength + 1) & ~1;
        if (pos + 4 > size)
            break;
        const qint64 dataSize = fromBigEndian32(p + pos);
        pos += 4;
        const QByteArray data = resources.mid(int(qMin(pos, size)), int(qMin(dataSize, size - pos)));
        qDebug() << id << " - " << dataSize;
        if (id == iccResourceId)
            iccResource = data;
        else if (id == exifResourceId)
            exifResource = data;
        else if (id == captionResourceId && !data.isEmpty())
            qDebug() << "Caption: " << data.mid(1);
        pos += (dataSize + 1) & ~qint64(1);
    }
}

// Header, colour mode data, image resources and layer section, up to the
// compression code of the image data.
bool BwImageReaderWriterPsb::readSections(BwProgress *progress)
{
    const QByteArray signature = device->read(4);
    qDebug() << "File sig" << signature;
    const int fileVersion = readInt16();
    if (signature != "8BPS" || (fileVersion != 1 && fileVersion != 2)) {
        fail(progress, tr("Not a Photoshop document"));
        return false;
    }
    version = fileVersion;
    device->seek(device->pos() + 6);
    channels = readInt16();
    const quint32 height = readInt32();
    const quint32 width = readInt32();
    depth = readInt16();
    colorMode = readInt16();
    qDebug() << "Size: " << width << "x" << height << "," << depth << " m:" << colorMode;

    const quint32 colorModeSize = readInt32();
    qDebug() << "Color mode size: " << colorModeSize;
    device->seek(device->pos() + colorModeSize);

    const quint32 resourceSize = readInt32();
    qDebug() << "Img resource size: " << resourceSize;
    const qint64 resourceStart = device->pos();
    const qint64 available = qMax<qint64>(0, device->size() - resourceStart);
    iccResource.clear();
    exifResource.clear();
    decodeResources(device->read(qMin<qint64>(resourceSize, available)));
    device->seek(resourceStart + resourceSize);

    const quint64 layerSize = version == 1 ? readInt32() : readInt64();
    const qint64 layerStart = device->pos();
    qDebug() << "Layers size: " << layerSize << "," << layerStart;
    if (layerSize >= 6) {
        if (version == 1)
            readInt32();
        else
            readInt64();
        qDebug() << "Layers: " << qAbs(qint16(readInt16()));
    }
    if (layerSize > quint64(device->size())) {
        fail(progress, tr("Damaged Photoshop document"));
        return false;
    }
    device->seek(layerStart + qint64(layerSize));

    const BwImageFormat format = depth == 16 ? BwImageFormat16 : depth == 32 ? BwImageFormatFloat : BwImageFormat8;
    const QByteArray sizeProblem = bwImageSizeProblem(width, height, format, device->size(), psbMaxExpansion);
    if (channels > maxChannels) {
        fail(progress, tr("Damaged Photoshop document"));
        return false;
    }
    if (!sizeProblem.isEmpty()) {
        fail(progress, tr("Cannot read Photoshop document: %1").arg(QString::fromLatin1(sizeProblem)));
        return false;
    }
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
    closeFile();
    keepOpen = false;
    device = source;
    if (!readSections(progress))
        return false;
    const int width = image->width;
    const int height = image->height;
    const int bytesPerChannel = image->format;
    compression = readInt16();
    if (compression != 0 && compression != 1) {
        fail(progress, tr("Unsupported compression in Photoshop document"));
        return false;
    }
    rowBytes = width * bytesPerChannel;
    rowByteCounts.clear();
    rowOffsets.clear();
    if (compression == 1) {
        const int countSize = version == 1 ? 2 : 4;
        const qint64 rows = qint64(height) * channels;
        const QByteArray table = device->read(rows * countSize);
        if (table.size() < rows * countSize) {
            fail(progress, tr("Damaged Photoshop document"));
            return false;
        }
        const auto *p = reinterpret_cast<const uchar *>(table.constData());
        quint64 offset = quint64(device->pos());
        rowByteCounts.reserve(int(rows));
        rowOffsets.reserve(int(rows));
        for (qint64 i = 0; i < rows; ++i, p += countSize) {
            const quint32 count = countSize == 2 ? quint32(p[0] << 8 | p[1]) : fromBigEndian32(p);
            rowByteCounts.append(int(qMin<quint32>(count, 0x7FFFFFFF)));
            rowOffsets.append(offset);
            offset += count;
        }
    }
    imageDataStart = quint64(device->pos());
    if (device->atEnd()) {
        fail(progress, QCoreApplication::translate("PSD", "No composite image. Please save with 'Maximize Compatibility'!"));
        return false;
    }
    decompressionBuffer = static_cast<uchar *>(malloc(size_t(2) * rowBytes));
    rowBuffer = static_cast<uchar *>(malloc(size_t(4) * rowBytes));
    if (!decompressionBuffer || !rowBuffer) {
        fail(progress, QCoreApplication::translate("PSD", "Not enough memory"));
        return false;
    }
    keepOpen = true;
    return true;
}

// One row of one channel into the row buffer; what the file lacks reads as 0
// (and rows past its end are not looked for). False when the file holds
// nothing of the row.
bool BwImageReaderWriterPsb::readChannelRow(int channel, int y)
{
    memset(rowBuffer, 0, size_t(rowBytes));
    const int index = channel * image->height + y;
    if (compression == 0) {
        const qint64 offset = qint64(imageDataStart) + qint64(index) * rowBytes;
        return offset < device->size() && device->seek(offset)
               && device->read(reinterpret_cast<char *>(rowBuffer), rowBytes) > 0;
    }
    const int length = qMin(rowByteCounts.at(index), 2 * rowBytes);
    const qint64 offset = qint64(rowOffsets.at(index));
    if (offset >= device->size() || !device->seek(offset))
        return false;
    const qint64 n = device->read(reinterpret_cast<char *>(decompressionBuffer), length);
    if (n > 0)
        unpack(decompressionBuffer, rowBuffer, int(n), rowBytes);
    return n > 0;
}

void BwImageReaderWriterPsb::storeChannel(int c, int y)
{
    const int width = image->width;
    const BwImageFormat format = image->format;
    for (int x = 0; x < width; x += 256) {
        uchar *d = image->data(unsigned(x), unsigned(y), true);
        const int run = qMin(256, width - x);
        const uchar *s = rowBuffer + size_t(x) * format;
        switch (format) {
        case BwImageFormat8:
            for (int i = 0; i < run; ++i)
                d[4 * i + c] = s[i];
            break;
        case BwImageFormat16: {
            auto *o = reinterpret_cast<quint16 *>(d);
            for (int i = 0; i < run; ++i, o += 4, s += 2) {
                const quint32 v = quint32(s[0]) << 8 | s[1];
                if (c == 3 && v != 0) {
                    // Take out the white background of the merged picture.
                    for (int k = 0; k < 3; ++k) {
                        const quint32 background = 65535 - v;
                        o[k] = o[k] <= background ? 0 : quint16((o[k] - background) * 65535u / v);
                    }
                }
                o[c] = quint16(v);
            }
            break;
        }
        case BwImageFormatFloat: {
            auto *o = reinterpret_cast<float *>(d);
            for (int i = 0; i < run; ++i, o += 4, s += 4) {
                const quint32 bits = fromBigEndian32(s);
                float v;
                memcpy(&v, &bits, 4);
                if (c == 3) {
                    const float weight = powf(v, 2.2f);
                    for (int k = 0; k < 3; ++k)
                        o[k] *= weight;
                }
                o[c] = v;
            }
            break;
        }
        }
    }
}

void BwImageReaderWriterPsb::fillChannel(int c, int y)
{
    const int width = image->width;
    for (int x = 0; x < width; x += 256) {
        uchar *d = image->data(unsigned(x), unsigned(y), true);
        const int run = qMin(256, width - x);
        switch (image->format) {
        case BwImageFormat8:
            for (int i = 0; i < run; ++i)
                d[4 * i + c] = 255;
            break;
        case BwImageFormat16:
            for (int i = 0; i < run; ++i)
                reinterpret_cast<quint16 *>(d)[4 * i + c] = 65535;
            break;
        case BwImageFormatFloat:
            for (int i = 0; i < run; ++i)
                reinterpret_cast<float *>(d)[4 * i + c] = 1.0f;
            break;
        }
    }
}

bool BwImageReaderWriterPsb::readTileRow(unsigned int firstRow)
{
    if (!device || !rowBuffer)
        return false;
    const int last = qMin(int(firstRow) + 255, image->height - 1);
    for (int c = 0; c < 4; ++c) {
        const int source = sourceChannel(c);
        for (int y = int(firstRow); y <= last; ++y) {
            if (source >= 0) {
                // The picture starts out all 0, which a row the file lacks
                // would only store again.
                if (readChannelRow(source, y))
                    storeChannel(c, y);
            } else {
                fillChannel(c, y);
            }
        }
    }
    return true;
}

int BwImageReaderWriterPsb::sourceChannel(int c) const
{
    // A grey (or duotone) document's one channel gives red, green and blue.
    const bool grey = colorMode == 1 || colorMode == 8;
    const int file = grey ? qMax(0, c - 2) : c;
    return file < channels ? file : -1;
}

bool BwImageReaderWriterPsb::load(QIODevice *source, BwProgress *progress)
{
    if (!openFileRead(source, progress))
        return false;
    auto *tiledImage = dynamic_cast<BwTiledImage *>(image);
    if (keepOpen && tiledImage && image->options.value("lazyload", false).toBool()) {
        tiledImage->setLazyLoader(this);
        return true;
    }
    keepOpen = false;
    if (progress)
        progress->setMaximum(image->height);
    for (int row = 0; row < image->height; row += 256) {
        image->lockRow(row);
        readTileRow(unsigned(row));
        image->unlockRow(row);
        image->cleanCache();
        if (progress) {
            progress->setValue(row);
            if (progress->canceled())
                break;
        }
    }
    closeFile();
    return true;
}

QByteArray BwImageReaderWriterPsb::encodeResources() const
{
    if (image->icc.isEmpty())
        return QByteArray();
    QByteArray block = QByteArray("8BIM") + baInt16(iccResourceId) + QByteArray(2, 0)
                       + baInt32(quint32(image->icc.size())) + image->icc;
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
    bool ok = writeBytes("8BPS") && writeInt16(quint16(version)) && writeBytes(QByteArray(6, 0)) && writeInt16(3)
              && writeInt32(quint32(height)) && writeInt32(quint32(width)) && writeInt16(quint16(8 * bytesPerChannel))
              && writeInt16(3) && writeInt32(0) && writeInt32(quint32(resources.size())) && writeBytes(resources)
              && (version == 1 ? writeInt32(0) : writeInt64(0)) && writeInt16(0);
    const qint64 start = device->pos();
    const qint64 rowSize = qint64(width) * bytesPerChannel;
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
        bwEnterRow(image, y, lockedBand);
        bwReadRow(image, y, reinterpret_cast<uchar *>(pixels.data()));
        bwLeaveRow(image, y, lockedBand);
        const auto *p = reinterpret_cast<const uchar *>(pixels.constData());
        for (int c = 0; ok && c < 3; ++c) {
            auto *o = reinterpret_cast<uchar *>(plane.data());
            for (int x = 0; x < width; ++x) {
                const uchar *s = p + (size_t(x) * 4 + c) * bytesPerChannel;
                // Native little-endian samples, written most significant byte first.
                for (int b = 0; b < bytesPerChannel; ++b)
                    *o++ = s[bytesPerChannel - 1 - b];
            }
            ok = device->seek(start + (qint64(c) * height + y) * rowSize) && writeBytes(plane);
        }
    }
    bwReleaseBand(image, lockedBand);
    return ok;
}
