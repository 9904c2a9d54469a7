#pragma once

// PNG data made by hand: chunks, and files damaged inside their compressed
// rows with every chunk's checksum mended, so that only inflating the rows
// finds the damage.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

namespace PngData {

// A chunk of type with data: length, type, data and checksum.
inline QByteArray chunk(const char *type, const QByteArray &data)
{
    QByteArray out(4, 0);
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray body = type + data;
    QByteArray crc(4, 0);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc.data());
    return out + body + crc;
}

// A picture of many colours as PNG data whose first IDAT chunk has a few
// bytes of its deflate stream inverted (the block's code lengths, for a
// stream this detailed).
inline QByteArray damagedRows()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, (x * y) % 256, y * 5));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QByteArray();
    const qsizetype type = png.indexOf("IDAT");
    if (type < 12)
        return QByteArray();
    const qsizetype length = qFromBigEndian<quint32>(png.constData() + type - 4);
    QByteArray data = png.mid(type + 4, length);
    // After the two bytes of the zlib header.
    for (qsizetype i = 3; i < 8 && i < data.size(); ++i)
        data[i] = char(data[i] ^ 0x5a);
    return png.left(type - 4) + chunk("IDAT", data) + png.mid(type + 8 + length);
}

} // namespace PngData
