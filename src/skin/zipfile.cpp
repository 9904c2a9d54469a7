/*
 * Builds and reads ZIP archives held in memory. Writing takes the members in order and emits a
 * local header and payload for each, then a central directory that points back at the recorded
 * offsets, then an end record. Each member is stored or raw-deflated, whichever is smaller.
 * Reading walks the local headers from the start of the buffer, checks names, sizes and CRCs, and
 * appends each good member to members. One CRC table, built by the constructor, serves both
 * directions.
 */
#include "skin/zipfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>

#include <zlib.h>

namespace {

constexpr quint32 LocalHeaderId = 0x04034B50;
constexpr quint32 CentralDirectoryId = 0x02014B50;
constexpr quint32 EndOfCentralDirectoryId = 0x06054B50;
constexpr quint32 DeflatePolynomial = 0x04C11DB7;
// Deflate cannot expand data by more than this factor.
constexpr quint64 MaxDeflateRatio = 1032;

// Characters above 0xFF become '?' and the rest keep one byte each, so "ä/ż.txt" becomes
// "ä/?.txt".
QByteArray latin1Name(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (QChar c : name)
        bytes.append(c.unicode() > 0xFF ? '?' : char(c.unicode()));
    return bytes;
}

// Raw deflate stream of data, or an empty array when it does not shrink it.
QByteArray deflateRaw(const QByteArray &data)
{
    if (data.isEmpty())
        return QByteArray();
    // qCompress puts a 4-byte length first and wraps the stream in a 2-byte zlib header and a
    // 4-byte Adler-32 trailer. mid(6, n - 10) strips all three, so a 110-byte result yields 100
    // raw bytes.
    const QByteArray packed = qCompress(data, 9);
    const qsizetype n = packed.size();
    // The raw stream is kept only when it is shorter than the input, so tiny or incompressible
    // data comes back empty and gets stored.
    if (n > 6 && n - 10 < data.size())
        return packed.mid(6, n - 10);
    return QByteArray();
}

// Inflates a raw deflate stream into exactly size bytes; the bytes not
// produced stay zero, and the CRC check decides.
QByteArray inflateRaw(const QByteArray &payload, quint32 size)
{
    // Preallocating size bytes caps the output at the declared size whatever the stream holds.
    QByteArray out(qsizetype(size), '\0');
    z_stream stream = {};
    // Negative window bits select a raw deflate stream with no zlib header or trailer, matching
    // what deflateRaw writes.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(payload.constData()));
    stream.avail_in = uInt(payload.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(size);
    // The inflate result is not checked; a short or broken stream leaves zero bytes, and the CRC
    // comparison in readMembers judges the result.
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return out;
}

// The fields a local header and a central directory record share, from the
// version needed to extract to the extra field length (always empty).
QByteArray entryFields(const ZipFileEntry &entry, const QByteArray &name)
{
    QByteArray fields;
    // The version needed to extract is 20 when deflated and 10 when stored; flags and extra length
    // are written as 0.
    fields += baUInt16(entry.method == 8 ? 20 : 10);
    fields += baUInt16(0);
    fields += baUInt16(entry.method);
    fields += baUInt16(entry.time);
    fields += baUInt16(entry.date);
    fields += baUInt32(entry.crc);
    fields += baUInt32(entry.compressedSize);
    fields += baUInt32(entry.uncompressedSize);
    fields += baUInt16(quint16(name.size()));
    fields += baUInt16(0);
    return fields;
}

// ZipFile is not a QObject, so this helper translates in the ZipFile context.
QString tr(const char *text)
{
    return QCoreApplication::translate("ZipFile", text);
}

} // namespace

// Low byte first: 0x1234 gives the bytes 0x34, 0x12.
QByteArray baUInt16(unsigned short value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

QByteArray baUInt32(unsigned int value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

ZipFile::ZipFile()
{
    // getCrc reads the table, so the table must be filled before any CRC is taken.
    initCrc32Table();
}

ZipFile::~ZipFile()
{
    qDeleteAll(members);
    members.clear();
}

void ZipFile::initCrc32Table()
{
    for (quint32 i = 0; i < 256; ++i) {
        // Reflecting the index, running eight MSB-first steps and reflecting the 32-bit result
        // gives the LSB-first table that getCrc indexes; index 0 stays 0.
        quint32 value = crcReflect(i, 8) << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value << 1) ^ ((value & 0x80000000u) ? DeflatePolynomial : 0);
        m_crcTable[i] = crcReflect(value, 32);
    }
}

quint32 ZipFile::crcReflect(quint32 value, unsigned char bits)
{
    quint32 result = 0;
    // Reverses the lowest bits bits and drops the rest, so crcReflect(0x01, 8) is 0x80.
    for (int i = 0; i < bits; ++i) {
        if (value & (1u << i))
            result |= 1u << (bits - 1 - i);
    }
    return result;
}

quint32 ZipFile::getCrc(const QByteArray &data) const
{
    // Starts from all ones and inverts at the end, so empty data, such as a folder member, gets
    // CRC 0.
    quint32 c = 0xFFFFFFFFu;
    for (char b : data)
        c = (c >> 8) ^ m_crcTable[(c ^ quint8(b)) & 0xFF];
    return ~c;
}

int ZipFile::addFile(const QByteArray &data, const QString &name)
{
    QString normalised = name;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = normalised.split(QLatin1Char('/'));
    QString path;
    // Each prefix ending in a slash becomes a folder member unless already present: "a\\b\\c.txt"
    // adds "a/", then "a/b/", then "a/b/c.txt".
    for (int i = 0; i + 1 < parts.size(); ++i) {
        path += parts.at(i) + QLatin1Char('/');
        if (findFile(path) == -1) {
            auto *folder = new ZipFileEntry;
            folder->name = path;
            members.append(folder);
        }
    }
    // A member whose name already exists is appended again; findFile still returns the earlier
    // one.
    auto *entry = new ZipFileEntry;
    entry->data = data;
    entry->name = normalised;
    members.append(entry);
    return 0;
}

int ZipFile::findFile(const QString &name) const
{
    for (int i = 0; i < members.size(); ++i) {
        // Exact, case-sensitive comparison in a linear scan.
        if (members.at(i)->name == name)
            return i;
    }
    return -1;
}

QByteArray ZipFile::getFileData(const QString &name) const
{
    // latin1Name turns characters above 0xFF into '?', as it does for names written to an archive.
    const int index = findFile(QString::fromLatin1(latin1Name(name)));
    return index < 0 ? QByteArray() : members.at(index)->data;
}

QByteArray ZipFile::toByteArray()
{
    QByteArray archive;
    for (ZipFileEntry *entry : members) {
        // Folders and other empty data make deflateRaw return empty, so they are stored.
        QByteArray payload = m_compress ? deflateRaw(entry->data) : QByteArray();
        entry->method = payload.isEmpty() ? 0 : 8;
        if (entry->method == 0)
            payload = entry->data;
        // The CRC and uncompressed size always describe the original data, whatever the method.
        entry->crc = getCrc(entry->data);
        entry->compressedSize = quint32(payload.size());
        entry->uncompressedSize = quint32(entry->data.size());
        // The time is read once per member, so members written across a second boundary can carry
        // different times.
        const QDateTime now = QDateTime::currentDateTime();
        const QDate d = now.date();
        const QTime t = now.time();
        // MS-DOS packing puts the year since 1980 in bits 9-15, the month in 5-8 and the day in
        // 0-4. The time halves the seconds, so 14:30:45 packs as (14 << 11) | (30 << 5) | 22 =
        // 29654.
        entry->date = quint16(((d.year() - 1980) << 9) | (d.month() << 5) | d.day());
        entry->time = quint16((t.hour() << 11) | (t.minute() << 5) | (t.second() >> 1));
        // The offset is taken before the header is appended, so the central directory can point
        // back at this header.
        entry->offset = quint32(archive.size());

        const QByteArray name = latin1Name(entry->name);
        archive += baUInt32(LocalHeaderId);
        archive += entryFields(*entry, name);
        archive += name;
        archive += payload;
    }

    const quint32 directoryOffset = quint32(archive.size());
    for (const ZipFileEntry *entry : members) {
        const QByteArray name = latin1Name(entry->name);
        archive += baUInt32(CentralDirectoryId);
        // Version made by, the shared fields, then comment length, disk number, internal and
        // external attributes and the local header offset; all are zero except the offset.
        archive += baUInt16(20);
        archive += entryFields(*entry, name);
        archive += baUInt16(0);
        archive += baUInt16(0);
        archive += baUInt16(0);
        archive += baUInt32(0);
        archive += baUInt32(entry->offset);
        archive += name;
    }
    const quint32 directorySize = quint32(archive.size()) - directoryOffset;

    // End record: both disk numbers 0, the member count twice (this disk and total), directory
    // size and offset, and an empty comment.
    archive += baUInt32(EndOfCentralDirectoryId);
    archive += baUInt16(0);
    archive += baUInt16(0);
    archive += baUInt16(quint16(members.size()));
    archive += baUInt16(quint16(members.size()));
    archive += baUInt32(directorySize);
    archive += baUInt32(directoryOffset);
    archive += baUInt16(0);
    return archive;
}

int ZipFile::save(const QString &fileName)
{
    // The archive is built before the file is opened, so an open failure still leaves every
    // member's header values updated.
    const QByteArray archive = toByteArray();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(archive);
    file.close();
    return 0;
}

quint8 ZipFile::readUInt8()
{
    // The cursor advances even past the end, which lets readMembers end its loop by comparing the
    // cursor with the buffer size.
    const qint64 at = m_cursor++;
    return (at >= 0 && at < m_buffer.size()) ? quint8(m_buffer.at(at)) : 0;
}

quint16 ZipFile::readUInt16()
{
    // Reading the low byte in its own statement sets the order; within one expression the two
    // reads could run in either order.
    const quint16 low = readUInt8();
    return quint16(low | (quint16(readUInt8()) << 8));
}

quint32 ZipFile::readUInt32()
{
    const quint32 low = readUInt16();
    return low | (quint32(readUInt16()) << 16);
}

bool ZipFile::isSafeName(const QString &name)
{
    // "a/b.txt" and "a/..b" pass, since only a whole ".." part counts; "/a", "a\\b", "C:x" and
    // "a/../b" fail.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

void ZipFile::setError(const QString &message)
{
    // Every message is logged, but only the first is kept for errorString.
    qDebug().noquote() << message;
    if (m_error.isEmpty())
        m_error = message;
}

int ZipFile::load(const QString &fileName)
{
    m_error.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // The buffer and members are left as they were.
        m_error = tr("Cannot open %1: %2").arg(fileName, file.errorString());
        return 1;
    }
    m_buffer = file.readAll();
    file.close();
    // readMembers appends, so members from an earlier load or addFile stay in the list.
    readMembers();
    return 0;
}

void ZipFile::loadFromData(const QByteArray &data)
{
    m_error.clear();
    m_buffer = data;
    readMembers();
}

void ZipFile::readMembers()
{
    // Only local headers are followed, starting at offset 0; the central directory is never read.
    m_cursor = 0;
    const qint64 end = m_buffer.size();
    // The body runs at least once, so an empty buffer reads id 0 at offset 0 and reports that it
    // is not a ZIP archive.
    do {
        const qint64 recordStart = m_cursor;
        const quint32 id = readUInt32();
        if (id == CentralDirectoryId) {
            qDebug() << "central directory";
            break;
        }
        if (id != LocalHeaderId) {
            qDebug() << "Zip - Unknown ID: " << id;
            // Reaching the end record ends the walk without error, as with an archive that has no
            // members.
            if (id == EndOfCentralDirectoryId)
                break;
            if (recordStart == 0)
                setError(tr("The file is not a ZIP archive."));
            else
                setError(tr("The ZIP archive is damaged at byte %1.").arg(recordStart));
            break;
        }
        // 30 bytes is the constant-size part of a local header, from the id to the extra field
        // length.
        if (recordStart + 30 > end) {
            setError(tr("The ZIP archive is truncated."));
            break;
        }
        const quint16 version = readUInt16();
        const quint16 flags = readUInt16();
        // The flag is only logged; the sizes in the local header are used as they stand.
        if (flags & 8)
            qDebug() << "ZIP: Data descriptor not supported!";
        qDebug() << "ZIP Version " << version << "," << flags;

        auto *entry = new ZipFileEntry;
        entry->method = readUInt16();
        entry->time = readUInt16();
        entry->date = readUInt16();
        entry->crc = readUInt32();
        entry->compressedSize = readUInt32();
        entry->uncompressedSize = readUInt32();
        const quint16 nameLength = readUInt16();
        const quint16 extraLength = readUInt16();

        // The name is cut at its first NUL byte before it is decoded as Latin-1.
        QByteArray nameBytes = m_buffer.mid(m_cursor, nameLength);
        const qsizetype zero = nameBytes.indexOf('\0');
        if (zero >= 0)
            nameBytes.truncate(zero);
        entry->name = QString::fromLatin1(nameBytes);
        m_cursor += qint64(nameLength) + extraLength;

        // The payload is clamped to the bytes left in the buffer: a declared 500 bytes with 200
        // left gives 200 and marks the member truncated.
        const qint64 available = qMax<qint64>(0, qMin<qint64>(entry->compressedSize, end - m_cursor));
        const QByteArray payload = available > 0 ? m_buffer.mid(m_cursor, available) : QByteArray();
        const bool truncated = available < qint64(entry->compressedSize);
        // The cursor moves by the declared size even when the payload is short, so it passes end
        // and the loop stops.
        m_cursor += entry->compressedSize;
        qDebug() << "Filename: " << entry->name << entry->compressedSize << "/" << entry->uncompressedSize;

        bool keep = true;
        if (!isSafeName(entry->name)) {
            setError(tr("The ZIP member \"%1\" has an unsafe name and was skipped.").arg(entry->name));
            keep = false;
        } else if (truncated) {
            setError(tr("The ZIP archive is truncated in member \"%1\".").arg(entry->name));
            keep = false;
        } else if (entry->method == 0) {
            entry->data = payload;
        } else if (entry->method == 8) {
            // A 100-byte payload may declare at most 100 * 1032 + 1024 = 104224 uncompressed
            // bytes; larger claims, or any above MaxMemberSize, are refused before any allocation.
            const quint64 limit = quint64(payload.size()) * MaxDeflateRatio + 1024;
            if (entry->uncompressedSize > MaxMemberSize || entry->uncompressedSize > limit) {
                setError(tr("The ZIP member \"%1\" declares an impossible size of %2 bytes.")
                             .arg(entry->name)
                             .arg(entry->uncompressedSize));
                keep = false;
            } else {
                entry->data = inflateRaw(payload, entry->uncompressedSize);
            }
        }
        // Methods other than 0 and 8 leave data empty, whose CRC is 0, so such a member is kept
        // only if its declared CRC is 0.
        if (keep && getCrc(entry->data) != entry->crc) {
            qDebug() << "ZIP CRC Error!";
            setError(tr("The ZIP member \"%1\" is damaged (CRC mismatch).").arg(entry->name));
            keep = false;
        }
        if (keep)
            members.append(entry);
        else
            delete entry;
    } while (m_cursor < end);
}
