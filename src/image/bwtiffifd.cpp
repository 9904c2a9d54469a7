/*
 * Parses one directory laid out as TIFF from a device. readTIFFHeader checks the byte-order mark
 * and the magic number 42, then readIFD reads each entry through BwTiffTag into a map keyed by tag
 * number. The byte order found in the header steers every later read, and sub-directories copy it.
 * The getters look a tag up and decode its bytes, returning zero, an empty value or -1 when the
 * tag is absent or malformed.
 */
#include "image/bwtiffifd.h"

#include "image/bwtifftag.h"

BwTiffIFD::BwTiffIFD(QIODevice *device)
    : device(device)
{
}

BwTiffIFD::~BwTiffIFD()
{
    qDeleteAll(tags);
}

// Reads four bytes in the directory's byte order: bytes 01 02 03 04 give 0x04030201 little-endian
// or 0x01020304 big-endian. A short read or a missing device gives all ones.
unsigned int BwTiffIFD::readUInt32()
{
    const QByteArray b = device ? device->read(4) : QByteArray();
    if (b.size() < 4)
        return 0xFFFFFFFFu;
    const auto *u = reinterpret_cast<const uchar *>(b.constData());
    if (littleEndian)
        return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
    return quint32(u[3]) | quint32(u[2]) << 8 | quint32(u[1]) << 16 | quint32(u[0]) << 24;
}

unsigned short BwTiffIFD::readUInt16()
{
    const QByteArray b = device ? device->read(2) : QByteArray();
    if (b.size() < 2)
        return 0xFFFF;
    const auto *u = reinterpret_cast<const uchar *>(b.constData());
    return littleEndian ? quint16(u[0] | u[1] << 8) : quint16(u[1] | u[0] << 8);
}

bool BwTiffIFD::readTIFFHeader()
{
    if (!device)
        return false;
    const QByteArray order = device->read(2);
    if (order != "II" && order != "MM")
        return false;
    littleEndian = order == "II";
    if (readUInt16() != 42)
        return false;
    // A short read gives all ones, which lies past the end of any smaller device, so the directory
    // is skipped while the header still counts as valid.
    const qint64 offset = readUInt32();
    if (offset < device->size() && device->seek(offset))
        readIFD();
    return true;
}

bool BwTiffIFD::readIFD()
{
    if (!device || device->atEnd())
        return false;
    // An empty directory still carries the next-directory offset, which is consumed and dropped.
    const int n = readUInt16();
    if (n == 0) {
        readUInt32();
        return true;
    }
    for (int i = 0; i < n; ++i) {
        auto *entry = new BwTiffTag(this);
        entry->readEntry();
        // A repeated tag number replaces the earlier entry, which is deleted so the map keeps one
        // entry per number.
        delete tags.value(entry->tag, nullptr);
        tags.insert(entry->tag, entry);
        // Reaching the end partway through stops with false but keeps the entries read so far.
        if (device->atEnd())
            return false;
    }
    readUInt32();
    return true;
}

BwTiffIFD *BwTiffIFD::subDirectory(int tagNumber)
{
    const BwTiffTag *entry = tag(tagNumber);
    if (!entry)
        return nullptr;
    auto *sub = new BwTiffIFD(device);
    sub->littleEndian = littleEndian;
    // The tag's inline value is taken as the offset; when it is out of range the caller still gets
    // a new, empty directory.
    const qint64 offset = entry->dataUInt32();
    if (device && offset < device->size() && device->seek(offset))
        sub->readIFD();
    return sub;
}

BwTiffIFD *BwTiffIFD::getExifIFD()
{
    return subDirectory(34665);
}

BwTiffIFD *BwTiffIFD::getGpsIFD()
{
    return subDirectory(34853);
}

QString BwTiffIFD::getAsciiTag(int number) const
{
    const BwTiffTag *entry = tag(number);
    if (!entry)
        return QString();
    const QByteArray &v = entry->value;
    // Stops at the first NUL; without one the whole value is used.
    const int end = v.indexOf('\0');
    return QString::fromLatin1(end < 0 ? v : v.left(end));
}

unsigned int BwTiffIFD::getOrientation() const
{
    const BwTiffTag *entry = tag(274);
    return entry ? entry->dataUInt32() : 0u;
}

unsigned short BwTiffIFD::getColorspace() const
{
    const BwTiffTag *entry = tag(40961);
    // Only the low 16 bits are kept.
    return entry ? quint16(entry->dataUInt32() & 0xFFFF) : quint16(0);
}

double BwTiffIFD::signedCoordinate(int valueTag, int refTag, char negative) const
{
    const BwTiffTag *v = tag(valueTag);
    const BwTiffTag *ref = tag(refTag);
    if (!v || !ref)
        return 0.0;
    const double d = v->decodeLatLong();
    // The first byte of the reference tag sets the sign: 'S' negates a latitude and 'W' negates a
    // longitude.
    return !ref->value.isEmpty() && ref->value.at(0) == negative ? -d : d;
}

double BwTiffIFD::getLatitude() const
{
    return signedCoordinate(2, 1, 'S');
}

double BwTiffIFD::getLongitude() const
{
    return signedCoordinate(4, 3, 'W');
}

double BwTiffIFD::getGpsTimestamp() const
{
    const BwTiffTag *entry = tag(7);
    return entry ? entry->decodeLatLong() : 0.0;
}

double BwTiffIFD::getDirection() const
{
    const BwTiffTag *entry = tag(17);
    if (!entry)
        return 0.0;
    const BwRational r = entry->dataRational();
    // A zero denominator yields -1 rather than a division.
    if (r.denominator == 0)
        return -1.0;
    return double(static_cast<long long>(r.numerator) / r.denominator);
}

QVector<BwRational> BwTiffIFD::getWhitepoint() const
{
    const BwTiffTag *entry = tag(318);
    return entry ? entry->dataRationals() : QVector<BwRational>();
}

QVector<BwRational> BwTiffIFD::getPrimaryChromaticities() const
{
    const BwTiffTag *entry = tag(319);
    return entry ? entry->dataRationals() : QVector<BwRational>();
}

QVector<BwRational> BwTiffIFD::getYCbCrCoefficients() const
{
    const BwTiffTag *entry = tag(529);
    return entry ? entry->dataRationals() : QVector<BwRational>();
}
