/*
 * Reads and decodes one directory entry. readEntry takes the tag number, type, count and four
 * inline bytes from the owning directory's device. readData then turns these into the value bytes:
 * either the inline bytes themselves or bytes fetched from the offset they hold. The decoders read
 * raw or value in the directory's byte order.
 */
#include "image/bwtifftag.h"

#include "image/bwtiffifd.h"

#include <QDebug>

namespace {

// Builds an unsigned integer from size bytes starting at pos; bytes past either end count as zero.
// For size 2 with bytes 34 12, little-endian gives 0x1234.
quint32 assemble(const QByteArray &bytes, int pos, int size, bool littleEndian)
{
    quint32 v = 0;
    for (int i = 0; i < size; ++i) {
        const int index = pos + i;
        const quint32 byte = index >= 0 && index < bytes.size() ? quint8(bytes.at(index)) : 0;
        v |= byte << (8 * (littleEndian ? i : size - 1 - i));
    }
    return v;
}

void invalidFormat()
{
    qDebug() << "Exif: Invalid format";
}

} // namespace

BwTiffTag::BwTiffTag(BwTiffIFD *ifd)
    : ifd(ifd)
{
}

bool BwTiffTag::readEntry()
{
    tag = ifd->readUInt16();
    type = ifd->readUInt16();
    count = ifd->readUInt32();
    raw = ifd->device ? ifd->device->read(4) : QByteArray();
    value = readData();
    return true;
}

QByteArray BwTiffTag::readData()
{
    // Computed in 64 bits so a huge count times eight cannot overflow; unknown types have length 0
    // and so keep the inline bytes.
    const qint64 size = qint64(typeLen()) * count;
    if (size <= 4)
        return raw;
    QIODevice *device = ifd->device;
    if (!device)
        return QByteArray();
    const qint64 offset = assemble(raw, 0, 4, ifd->littleEndian);
    const qint64 back = device->pos();
    QByteArray bytes;
    // Never ask for more than the data holds, whatever the count claims.
    if (offset < device->size() && device->seek(offset))
        bytes = device->read(qMin(size, device->size() - offset));
    // The device is returned to the entry list so the next readEntry continues where it left off.
    device->seek(back);
    return bytes;
}

unsigned int BwTiffTag::dataUInt32() const
{
    const bool le = ifd->littleEndian;
    // Reads the inline bytes only, so for values longer than four bytes the result is their
    // offset.
    switch (type) {
    case 1:
    case 6:
        return raw.isEmpty() ? 0u : quint8(raw.at(0));
    case 3:
    case 8:
        return assemble(raw, 0, 2, le);
    default:
        return assemble(raw, 0, 4, le);
    }
}

unsigned int BwTiffTag::dataUInt32(const QByteArray &bytes, int pos) const
{
    return assemble(bytes, pos, 4, ifd->littleEndian);
}

BwRational BwTiffTag::dataRational() const
{
    // Anything other than a single 8-byte rational logs the problem and returns 0/1.
    if ((type == 5 || type == 10) && count == 1 && value.size() == 8)
        return BwRational(int(dataUInt32(value, 0)), int(dataUInt32(value, 4)));
    invalidFormat();
    return BwRational(0, 1);
}

QVector<BwRational> BwTiffTag::dataRationals() const
{
    QVector<BwRational> result;
    // A value cut short by readData fails this size check and yields an empty list.
    if (type != 5 || qint64(value.size()) != qint64(count) * 8) {
        invalidFormat();
        return result;
    }
    result.reserve(int(count));
    for (int i = 0; i < int(count); ++i)
        result.append(BwRational(int(dataUInt32(value, i * 8)), int(dataUInt32(value, i * 8 + 4))));
    return result;
}

double BwTiffTag::decodeLatLong() const
{
    if (type != 5 || count != 3 || value.size() != 24) {
        invalidFormat();
        return 0.0;
    }
    // Degrees, minutes and seconds: 12/1, 30/1, 36/1 give 12 + 0.5 + 0.01 = 12.51; a part with a
    // zero denominator is skipped.
    const double divisors[3] = {1.0, 60.0, 3600.0};
    double result = 0.0;
    for (int i = 0; i < 3; ++i) {
        const quint32 num = dataUInt32(value, i * 8);
        const quint32 den = dataUInt32(value, i * 8 + 4);
        if (den != 0)
            result += double(num) / double(den) / divisors[i];
    }
    return result;
}

int BwTiffTag::typeLen() const
{
    static const int lengths[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type <= 12 ? lengths[type] : 0;
}

QString BwTiffTag::typeAsString() const
{
    static const char *const names[13] = {"",       "Byte",  "Ascii", "Short",     "Long",  "Rational", "SByte",
                                          "Undefined", "SShort", "SLong", "SRational", "Float", "Double"};
    return QString::fromLatin1(type <= 12 ? names[type] : "");
}

QString BwTiffTag::asString() const
{
    return QStringLiteral("Tag: 0x%1, Type: %2, Cnt: %3 -> data: %4")
        .arg(tag, 4, 16, QLatin1Char('0'))
        .arg(typeAsString())
        .arg(count)
        .arg(dataInt32());
}
