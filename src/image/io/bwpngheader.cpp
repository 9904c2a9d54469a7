/*
 * Reads a PNG file's signature and IHDR chunk directly from the device and reports its width,
 * height, bit depth and colour type.
 */
#include "image/io/bwpngheader.h"

#include <QFile>
#include <QtEndian>

QSize BwPngHeader::size() const
{
    return valid ? QSize(int(width), int(height)) : QSize();
}

BwPngHeader BwPngHeader::read(QIODevice *device)
{
    BwPngHeader header;
    // A device that can't seek gives the default header, which is not a PNG.
    if (!device->seek(0))
        return header;
    // Signature (8 bytes), then the IHDR chunk: length, type and 13 bytes of data.
    const QByteArray bytes = device->read(8 + 8 + 13);
    header.png = bytes.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n"));
    // A short read or a first chunk other than IHDR leaves png set but valid false.
    if (!header.png || bytes.size() < 29 || bytes.mid(12, 4) != "IHDR")
        return header;
    // Skips the signature (8 bytes) and the chunk's length and type (4 bytes each).
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData()) + 16;
    header.width = qFromBigEndian<quint32>(data);
    header.height = qFromBigEndian<quint32>(data + 4);
    // Bytes 8 and 9 of the IHDR data.
    header.bitDepth = data[8];
    header.colourType = data[9];
    const auto inRange = [](quint32 side) { return side >= 1 && side <= 0x7fffffffu; };
    header.valid = inRange(header.width) && inRange(header.height);
    return header;
}

BwPngHeader BwPngHeader::read(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives the default header.
    return file.open(QIODevice::ReadOnly) ? read(&file) : BwPngHeader();
}
