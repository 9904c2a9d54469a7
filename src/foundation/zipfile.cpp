/*
 * Reads and writes ZIP archives held in memory. readData finds members through the end record and
 * the central directory, and walks the local headers instead when that fails. Each header passes
 * through addRecord, which checks its name, bounds, method and sizes, then keeps a ZipFileEntry
 * that is either unpacked or points into m_buffer. Packed members are unpacked later by fileData,
 * which charges reserveUnpack and checks the CRC, or are streamed by openMember after
 * verifyPacked. toByteArray unpacks every member, may deflate it, and writes local headers, then
 * the central directory, then the end record; setError keeps only the first message.
 */
#include "foundation/zipfile.h"

#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/zipmemberdevice.h"
#include "foundation/littleendian.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>

#include <zlib.h>

namespace {

// Record signatures and fixed header sizes of the classic ZIP format. Each size counts its
// signature, so a local header is 4 + 26 bytes and a directory record is 4 + 42.
constexpr quint32 LocalHeaderId = 0x04034B50;
constexpr quint32 CentralDirectoryId = 0x02014B50;
constexpr quint32 EndOfCentralDirectoryId = 0x06054B50;
constexpr qint64 LocalHeaderSize = 30;
constexpr qint64 CentralRecordSize = 46;
constexpr qint64 EndRecordSize = 22;
constexpr quint32 Zip64LocatorId = 0x07064B50;
constexpr qint64 Zip64LocatorSize = 20;
constexpr quint16 DataDescriptorFlag = 0x0008;
constexpr quint16 Utf8NameFlag = 0x0800;
// The largest value a 32-bit size or offset field holds; ClassicMemberLimit is likewise the
// largest count a 16-bit end-record field holds.
constexpr quint32 ClassicLimit = 0xFFFFFFFFu;
constexpr int ClassicMemberLimit = 0xFFFF;
// The CRC-32 polynomial in its normal, unreflected form; initCrc32Table reflects around it.
constexpr quint32 DeflatePolynomial = 0x04C11DB7;
// Deflate cannot expand data by more than this factor.
constexpr quint64 MaxDeflateRatio = 1032;

bool isAscii(const QString &name)
{
    for (QChar c : name) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

// Code units up to 0xFF survive toLatin1 unchanged, so getFileData tries the "?" fallback only for
// names outside this range.
bool isLatin1(const QString &name)
{
    for (QChar c : name) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

// Whether name reads back as written: a safe name without control
// characters or broken UTF-16.
bool isWritableName(const QString &name)
{
    for (QChar c : name) {
        const ushort u = c.unicode();
        // Rejects C0 controls, DEL and the C1 controls (0x7F to 0x9F), the same range visibleName
        // replaces.
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            return false;
    }
    // An unpaired surrogate does not come back equal after the UTF-8 round trip, so names holding
    // one are refused.
    return ZipFile::isSafeName(name) && QString::fromUtf8(name.toUtf8()) == name;
}

// The name for a message, control characters shown as "?".
QString visibleName(QString name)
{
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            c = QLatin1Char('?');
    }
    return name;
}

// The MS-DOS date and time of the local clock now, kept within the years
// the format holds (1980 to 2107).
void dosDateTime(quint16 *date, quint16 *time)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // The format has no value before 1980, so the earliest one is written instead: 1 January 1980
    // at midnight (month 1 in bits 5 to 8, day 1 in bits 0 to 4).
    if (d.year() < 1980) {
        *date = (1 << 5) | 1;
        *time = 0;
        return;
    }
    // Example: 15 March 2024 at 13:45:31 gives year 44, date 44<<9 | 3<<5 | 15 = 22639 and time
    // 13<<11 | 45<<5 | 15 = 28079. Seconds are kept in two-second steps, so 31 becomes 15.
    const int year = qMin(d.year(), 2107) - 1980;
    *date = quint16((year << 9) | (d.month() << 5) | d.day());
    *time = quint16((t.hour() << 11) | (t.minute() << 5) | (t.second() >> 1));
}

// The name with "?" for each character outside Latin-1, as older versions
// wrote names.
QString latin1Fallback(const QString &name)
{
    // toLatin1 turns each character it cannot hold into "?", so "a€.txt" becomes "a?.txt".
    return QString::fromLatin1(name.toLatin1());
}

// The name as written: ASCII as it is, otherwise UTF-8 with the archive's
// UTF-8 flag set.
QByteArray encodedName(const QString &name, quint16 *flags)
{
    // ASCII needs no flag because it reads the same in Latin-1 and UTF-8, and addRecord decodes
    // unflagged names as Latin-1.
    if (isAscii(name)) {
        *flags = 0;
        return name.toLatin1();
    }
    *flags = Utf8NameFlag;
    return name.toUtf8();
}

// Raw deflate stream of data, or an empty array when it does not shrink it.
QByteArray deflateRaw(const QByteArray &data)
{
    if (data.isEmpty())
        return QByteArray();
    // qCompress returns a 4-byte length prefix and then a zlib stream: a 2-byte header, the raw
    // deflate data and a 4-byte Adler-32 trailer. Dropping the first 6 and the last 4 bytes leaves
    // the raw deflate that method 8 holds. Example: with 100 input bytes and n = 70, the 60 middle
    // bytes are kept; if n - 10 reached 100, stored would be used instead.
    const QByteArray packed = qCompress(data, 9);
    const qsizetype n = packed.size();
    if (n > 6 && n - 10 < data.size())
        return packed.mid(6, n - 10);
    return QByteArray();
}

// Inflates a raw deflate stream into exactly size bytes; the bytes not
// produced stay zero, and the CRC check decides.
QByteArray inflateRaw(const char *payload, quint32 payloadSize, quint32 size)
{
    QByteArray out(qsizetype(size), '\0');
    z_stream stream = {};
    // A negative window size tells zlib the input has no zlib header or trailer, which matches
    // ZIP's raw deflate.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(payload));
    stream.avail_in = uInt(payloadSize);
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(size);
    // One Z_FINISH call is enough because all the input and the whole output buffer are given at
    // once. avail_out stops the output at size, so nothing is written past the declared size.
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return out;
}

// The fields a local header and a central directory record share, from the
// version needed to extract to the extra field length (always empty).
QByteArray entryFields(const ZipFileEntry &entry, const QByteArray &name, quint16 flags)
{
    QByteArray fields;
    // Version needed to extract: 20 for deflate, 10 for stored.
    fields += baUInt16(entry.method == 8 ? 20 : 10);
    fields += baUInt16(flags);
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

// A file-local tr, so the free functions and the ZipFile members all translate in the one
// "ZipFile" context.
QString tr(const char *text)
{
    return QCoreApplication::translate("ZipFile", text);
}

} // namespace

ZipFile::ZipFile()
{
    // getCrc reads this table, so every ZipFile builds it before any other use.
    initCrc32Table();
}

ZipFile::~ZipFile()
{
    // ZipFile owns the entries in members; copying is deleted, so no two objects delete the same
    // entries.
    qDeleteAll(members);
    members.clear();
}

void ZipFile::initCrc32Table()
{
    // Each entry is byte i reflected, run through eight MSB-first steps of the polynomial and
    // reflected back. The result is the LSB-first table getCrc indexes, whose values agree with
    // zlib's crc32, which verifyPacked checks against the same stored CRCs.
    for (quint32 i = 0; i < 256; ++i) {
        quint32 value = crcReflect(i, 8) << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value << 1) ^ ((value & 0x80000000u) ? DeflatePolynomial : 0);
        m_crcTable[i] = crcReflect(value, 32);
    }
}

// Mirrors the low bits of value and drops the rest: crcReflect(0x01, 8) is 0x80 and
// crcReflect(0x03, 4) is 0x0C.
quint32 ZipFile::crcReflect(quint32 value, unsigned char bits)
{
    quint32 result = 0;
    for (int i = 0; i < bits; ++i) {
        if (value & (1u << i))
            result |= 1u << (bits - 1 - i);
    }
    return result;
}

quint32 ZipFile::getCrc(const QByteArray &data) const
{
    // CRC-32: start with all ones, feed each byte through the table low bits first, then invert.
    // Empty data gives 0.
    quint32 c = 0xFFFFFFFFu;
    for (char b : data)
        c = (c >> 8) ^ m_crcTable[(c ^ quint8(b)) & 0xFF];
    return ~c;
}

int ZipFile::addFile(const QByteArray &data, const QString &name)
{
    // Example: "a\b\c.txt" becomes "a/b/c.txt", adds "a/" and "a/b/" unless they are present, then
    // adds the file itself. A name without "/" adds only itself. A name already present is
    // appended again, and findFile still returns the first.
    QString normalised = name;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = normalised.split(QLatin1Char('/'));
    QString path;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        path += parts.at(i) + QLatin1Char('/');
        if (findFile(path) == -1) {
            auto *folder = new ZipFileEntry;
            folder->name = path;
            members.append(folder);
        }
    }
    auto *entry = new ZipFileEntry;
    entry->data = data;
    entry->name = normalised;
    members.append(entry);
    return 0;
}

int ZipFile::findFile(const QString &name) const
{
    // Scans in member order, so among duplicate names the first one wins.
    for (int i = 0; i < members.size(); ++i) {
        if (members.at(i)->name == name)
            return i;
    }
    return -1;
}

QByteArray ZipFile::getFileData(const QString &name) const
{
    int index = findFile(name);
    // Latin-1 names skip the fallback, since latin1Fallback would return them unchanged.
    if (index < 0 && !isLatin1(name))
        index = findFile(latin1Fallback(name));
    return index < 0 ? QByteArray() : fileData(index);
}

QByteArray ZipFile::fileData(int index) const
{
    // QVector::value gives null for any index out of range, negative ones included.
    const ZipFileEntry *entry = members.value(index);
    if (!entry)
        return QByteArray();
    // A negative packedOffset means the entry already holds its contents, because it was loaded,
    // added or written.
    if (entry->packedOffset < 0)
        return entry->data;
    // Each call charges the full uncompressed size again, so reading the same packed member twice
    // counts it twice. The charge is made before the CRC is checked.
    if (!reserveUnpack(*entry))
        return QByteArray();
    const QByteArray data = unpack(*entry);
    if (getCrc(data) != entry->crc) {
        setError(tr("The ZIP member \"%1\" is damaged (CRC mismatch).").arg(entry->name));
        return QByteArray();
    }
    return data;
}

// Counts a packed member against unpackLimit(); false (and the error set)
// when it would pass it.
bool ZipFile::reserveUnpack(const ZipFileEntry &entry) const
{
    {
        // The check and the add happen under one lock, so two threads cannot both pass with the
        // same remaining room. setError is called only after the lock is released, because it
        // takes m_errorLock itself.
        QMutexLocker lock(&m_errorLock);
        if (m_unpackedTotal + entry.uncompressedSize <= m_unpackLimit) {
            m_unpackedTotal += entry.uncompressedSize;
            return true;
        }
    }
    setError(tr("The ZIP archive unpacks to more than %1 bytes; member \"%2\" was not unpacked.")
                 .arg(m_unpackLimit)
                 .arg(entry.name));
    return false;
}

std::unique_ptr<QIODevice> ZipFile::openMember(int index) const
{
    const ZipFileEntry *entry = members.value(index);
    if (!entry)
        return nullptr;
    std::unique_ptr<QIODevice> device;
    // A member already in memory is served from a QBuffer over its data; only packed members need
    // checking.
    if (entry->packedOffset < 0) {
        auto *buffer = new QBuffer;
        buffer->setData(entry->data);
        device.reset(buffer);
    } else {
        // The whole member is inflated once to check its CRC before any device is returned, so a
        // reader never gets unchecked data. Later calls for the same index skip this through
        // m_verified.
        if (!verifyPacked(index))
            return nullptr;
        device = std::make_unique<ZipMemberDevice>(m_buffer, entry->packedOffset, entry->compressedSize,
                                                   entry->uncompressedSize, entry->method);
    }
    if (!device->open(QIODevice::ReadOnly))
        return nullptr;
    return device;
}

// Whether the packed member at index unpacks to its size and CRC, checked
// a chunk at a time once per archive.
bool ZipFile::verifyPacked(int index) const
{
    {
        // Only the lookup and the insert are locked, so two threads may both verify the same
        // member; that only repeats the work.
        QMutexLocker lock(&m_errorLock);
        if (m_verified.contains(index))
            return true;
    }
    const ZipFileEntry *entry = members.at(index);
    ZipMemberDevice device(m_buffer, entry->packedOffset, entry->compressedSize, entry->uncompressedSize,
                           entry->method);
    bool ok = device.open(QIODevice::ReadOnly);
    // zlib's crc32 uses the same polynomial and start value as getCrc, so the stored CRC compares
    // directly.
    uLong crc = crc32(0, nullptr, 0);
    // The buffer holds at most 64 KiB and is never larger than the member.
    QByteArray chunk(qsizetype(qMin<quint32>(entry->uncompressedSize, 1u << 16)), '\0');
    while (ok && !device.atEnd()) {
        const qint64 n = device.read(chunk.data(), chunk.size());
        // A read of 0 or -1 before the end means the packed data stopped short, which fails the
        // member.
        ok = n > 0;
        if (ok)
            crc = crc32(crc, reinterpret_cast<const Bytef *>(chunk.constData()), uInt(n));
    }
    if (!ok || quint32(crc) != entry->crc) {
        setError(tr("The ZIP member \"%1\" is damaged (CRC mismatch).").arg(entry->name));
        return false;
    }
    QMutexLocker lock(&m_errorLock);
    m_verified.insert(index);
    return true;
}

QByteArray ZipFile::unpack(const ZipFileEntry &entry) const
{
    // addRecord has already checked that packedOffset plus compressedSize lies inside m_buffer, so
    // stored data is copied straight out.
    const char *payload = m_buffer.constData() + entry.packedOffset;
    if (entry.method == 8)
        return inflateRaw(payload, entry.compressedSize, entry.uncompressedSize);
    return QByteArray(payload, qsizetype(entry.compressedSize));
}

QByteArray ZipFile::toByteArray()
{
    {
        // The error is cleared so that errorString() reports only the first problem of this write.
        QMutexLocker lock(&m_errorLock);
        m_error.clear();
    }
    // The end record holds the member count in 16 bits.
    if (members.size() > ClassicMemberLimit) {
        setError(tr("The archive has %1 members; a ZIP archive holds at most %2.")
                     .arg(members.size())
                     .arg(ClassicMemberLimit));
        return QByteArray();
    }
    const QString tooLarge = tr("The archive is larger than 4 GiB, more than a ZIP archive can hold.");
    for (const ZipFileEntry *entry : std::as_const(members)) {
        // Every name is checked before anything is written, so one bad name fails the whole
        // archive before any work is done.
        if (!isWritableName(entry->name)) {
            setError(tr("The name \"%1\" cannot be stored in a ZIP archive: it holds control characters, starts "
                        "with \"/\" or a drive, or climbs with \"..\".")
                         .arg(visibleName(entry->name)));
            return QByteArray();
        }
    }
    QByteArray archive;
    QByteArray directory;
    for (int i = 0; i < members.size(); ++i) {
        ZipFileEntry *entry = members.at(i);
        // For members still packed from open(), fileData unpacks them now, charging unpackLimit
        // and checking the CRC.
        const QByteArray data = fileData(i);
        // A failed unpack returns an empty array, which differs from the declared size of any
        // non-empty member.
        if (entry->packedOffset >= 0 && data.size() != qsizetype(entry->uncompressedSize))
            return QByteArray(); // damaged member, named in errorString()
        // Deflate is kept only when it is strictly smaller; empty data, or data that does not
        // shrink, is stored.
        QByteArray payload = m_compress ? deflateRaw(data) : QByteArray();
        entry->method = payload.isEmpty() ? 0 : 8;
        if (entry->method == 0)
            payload = data;
        // The member's data size and the offset of its local header must both fit in 32-bit
        // fields.
        if (quint64(data.size()) > ClassicLimit || quint64(archive.size()) > ClassicLimit) {
            setError(tooLarge);
            return QByteArray();
        }
        // From here each written entry holds its own contents and is no longer tied to m_buffer.
        entry->crc = getCrc(data);
        entry->compressedSize = quint32(payload.size());
        entry->uncompressedSize = quint32(data.size());
        dosDateTime(&entry->date, &entry->time);
        entry->offset = quint32(archive.size());
        entry->data = data;
        entry->packedOffset = -1;

        quint16 flags = 0;
        const QByteArray name = encodedName(entry->name, &flags);
        const QByteArray fields = entryFields(*entry, name, flags);
        archive += baUInt32(LocalHeaderId);
        archive += fields;
        archive += name;
        archive += payload;

        directory += baUInt32(CentralDirectoryId);
        // After the shared fields come the comment length, disk number and internal attributes (16
        // bits each), the external attributes (32 bits) and the local header offset: 4 + 2 + 26 +
        // 6 + 4 + 4 = 46 bytes.
        directory += baUInt16(20);
        directory += fields;
        directory += baUInt16(0);
        directory += baUInt16(0);
        directory += baUInt16(0);
        directory += baUInt32(0);
        directory += baUInt32(entry->offset);
        directory += name;
    }
    // The directory's size and offset go into 32-bit end-record fields.
    if (quint64(archive.size()) > ClassicLimit || quint64(directory.size()) > ClassicLimit) {
        setError(tooLarge);
        return QByteArray();
    }
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;

    // The end record holds two disk numbers of 0, the member count for this disk and in total, the
    // directory size and offset, and an empty comment: 22 bytes in all.
    archive += baUInt32(EndOfCentralDirectoryId);
    archive += baUInt16(0);
    archive += baUInt16(0);
    archive += baUInt16(quint16(members.size()));
    archive += baUInt16(quint16(members.size()));
    archive += baUInt32(quint32(directory.size()));
    archive += baUInt32(directoryOffset);
    archive += baUInt16(0);
    return archive;
}

int ZipFile::save(const QString &fileName)
{
    const QByteArray archive = toByteArray();
    // An archive with no members still has its 22-byte end record, so an empty result comes only
    // from an error.
    if (archive.isEmpty())
        return 1;
    QString reason;
    if (!BwSafeFile::writeFile(fileName, archive, &reason)) {
        setError(reason);
        return 1;
    }
    return 0;
}

quint8 ZipFile::readUInt8()
{
    // The cursor advances even past the end, so the fields keep their places and callers compare
    // positions against the buffer size themselves.
    const qint64 at = m_cursor++;
    return (at >= 0 && at < m_buffer.size()) ? quint8(m_buffer.at(at)) : 0;
}

quint16 ZipFile::readUInt16()
{
    // The low byte is read in a statement of its own because the order in which operands are
    // evaluated is unspecified. Bytes 0x34 0x12 give 0x1234.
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
    // Examples: "/etc", "a\b" and "C:x" fail. "a/../b" fails on its ".." part, while "a/..b"
    // passes.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

QString ZipFile::errorString() const
{
    QMutexLocker lock(&m_errorLock);
    return m_error;
}

void ZipFile::setError(const QString &message) const
{
    // Every message is logged, but only the first is kept, so errorString() names the earliest
    // problem.
    qDebug().noquote() << message;
    QMutexLocker lock(&m_errorLock);
    if (m_error.isEmpty())
        m_error = message;
}

int ZipFile::load(const QString &fileName)
{
    return readFile(fileName, true);
}

int ZipFile::open(const QString &fileName)
{
    return readFile(fileName, false);
}

void ZipFile::loadFromData(const QByteArray &data)
{
    readData(data, true);
}

void ZipFile::openData(const QByteArray &data)
{
    readData(data, false);
}

int ZipFile::readFile(const QString &fileName, bool unpack)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = tr("Cannot open %1: %2").arg(isolatedPath(fileName), file.errorString());
        return 1;
    }
    readData(file.readAll(), unpack);
    return 0;
}

// One member's header values as read from the archive.
struct ZipFile::Record
{
    QByteArray name;
    quint16 flags = 0;
    quint16 method = 0;
    quint16 time = 0;
    quint16 date = 0;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 uncompressedSize = 0;
    // Where the member's packed bytes begin in m_buffer, just past the local header's name and
    // extra field.
    qint64 dataOffset = 0;
};

// The fields local headers and directory records share, from the flags to
// the uncompressed size.
void ZipFile::readRecordFields(Record *record)
{
    // The cursor must stand on the flags field; 20 bytes are read, which leaves it on the name
    // length.
    record->flags = readUInt16();
    record->method = readUInt16();
    record->time = readUInt16();
    record->date = readUInt16();
    record->crc = readUInt32();
    record->compressedSize = readUInt32();
    record->uncompressedSize = readUInt32();
}

void ZipFile::readData(const QByteArray &data, bool unpack)
{
    // Members still packed in the archive read before are unpacked first.
    for (int i = 0; i < members.size(); ++i) {
        // Members from earlier reads stay, and the new archive's members are appended after them.
        // Their data is taken from the old buffer before it is replaced. Errors raised here are
        // dropped by the clear below, and their sizes count against the old total before it is
        // reset.
        ZipFileEntry *entry = members.at(i);
        if (entry->packedOffset >= 0) {
            entry->data = fileData(i);
            entry->packedOffset = -1;
        }
    }
    {
        QMutexLocker lock(&m_errorLock);
        m_error.clear();
        m_unpackedTotal = 0;
        // Verified indexes refer to the old buffer, so they are forgotten.
        m_verified.clear();
    }
    m_buffer = data;
    if (!readCentralDirectory(unpack))
        readLocalHeaders(unpack);
    // Unpacked members no longer need the archive.
    if (unpack)
        m_buffer.clear();
}

// Reads the members the central directory lists. False when the archive has
// no end record, or a directory that cannot be read, so that the local
// headers are read one after another instead.
bool ZipFile::readCentralDirectory(bool unpack)
{
    const qint64 end = m_buffer.size();
    qint64 endRecord = -1;
    // The end record lies within its own 22 bytes plus a comment of at most 65535 bytes from the
    // end, so only that span is searched, backward. Example: a 100-byte file is searched from
    // offset 78 down to 0.
    const qint64 lowest = qMax<qint64>(0, end - EndRecordSize - 0xFFFF);
    for (qint64 at = end - EndRecordSize; at >= lowest; --at) {
        m_cursor = at;
        if (readUInt32() == EndOfCentralDirectoryId) {
            endRecord = at;
            break;
        }
    }
    if (endRecord < 0)
        return false;

    // Skips the signature, both disk numbers and the count for this disk to reach the total count,
    // the directory size and its offset.
    m_cursor = endRecord + 10;
    const quint16 count = readUInt16();
    const quint32 directorySize = readUInt32();
    const quint32 directoryOffset = readUInt32();
    // A ZIP64 locator stands between the directory and the end record, whose
    // fields it cannot hold are all ones; the tail of the last directory
    // record (a member name) may only look like one.
    m_cursor = endRecord - Zip64LocatorSize;
    const bool locator = endRecord >= Zip64LocatorSize && readUInt32() == Zip64LocatorId;
    const bool marked = count == 0xFFFF || directorySize == ClassicLimit || directoryOffset == ClassicLimit;
    // Example: with the end record at 1000 the locator would start at 980. A directory at 900 of
    // size 80 ends at 980 and counts as ZIP64; a size of 90 would overlap the locator's bytes and
    // is read as classic.
    if (locator && (marked || qint64(directoryOffset) + qint64(directorySize) <= endRecord - Zip64LocatorSize)) {
        setError(tr("The archive uses ZIP64 extensions, which are not supported."));
        // Returning true stops the local-header fallback, so no members are read from such an
        // archive.
        return true;
    }
    // A directory that reaches past the end record makes readData fall back to the local headers.
    if (qint64(directoryOffset) + qint64(directorySize) > endRecord) {
        setError(tr("The ZIP archive's directory is damaged."));
        return false;
    }

    // Records are gathered first and added only after every one has been read. A failure part way
    // through therefore leaves no members for the fallback to duplicate.
    QVector<Record> records;
    m_cursor = directoryOffset;
    for (int i = 0; i < count; ++i) {
        const qint64 recordStart = m_cursor;
        if (recordStart + CentralRecordSize > endRecord || readUInt32() != CentralDirectoryId) {
            setError(tr("The ZIP archive's directory is damaged."));
            return false;
        }
        Record record;
        m_cursor += 4;                  // versions made by and needed
        readRecordFields(&record);
        const quint16 nameLength = readUInt16();
        const quint16 extraLength = readUInt16();
        const quint16 commentLength = readUInt16();
        m_cursor += 8;                  // disk, internal and external attributes
        const quint32 localOffset = readUInt32();
        record.name = m_buffer.mid(m_cursor, nameLength);
        m_cursor += qint64(nameLength) + extraLength + commentLength;

        const qint64 resume = m_cursor;
        m_cursor = localOffset;
        if (qint64(localOffset) + LocalHeaderSize > end || readUInt32() != LocalHeaderId) {
            setError(tr("The ZIP archive's directory is damaged."));
            return false;
        }
        // Byte 26 of a local header is its name length. The local name and extra lengths are used
        // because the local extra field may differ from the directory's. Example: a header at 0
        // with a 5-byte name and no extra field has its data at 35.
        m_cursor = qint64(localOffset) + 26;
        const quint16 localNameLength = readUInt16();
        const quint16 localExtraLength = readUInt16();
        record.dataOffset = qint64(localOffset) + LocalHeaderSize + localNameLength + localExtraLength;
        m_cursor = resume;
        records.append(record);
    }
    for (const Record &record : records)
        addRecord(record, unpack);
    return true;
}

// Reads local headers one after another, for archives whose directory is
// missing (cut off) or damaged.
void ZipFile::readLocalHeaders(bool unpack)
{
    // An empty buffer reads a signature of 0 and is reported as not a ZIP archive.
    m_cursor = 0;
    const qint64 end = m_buffer.size();
    do {
        const qint64 recordStart = m_cursor;
        const quint32 id = readUInt32();
        // Reaching the directory or the end record means every member has been walked.
        if (id == CentralDirectoryId || id == EndOfCentralDirectoryId)
            break;
        if (id != LocalHeaderId) {
            if (recordStart == 0)
                setError(tr("The file is not a ZIP archive."));
            else
                setError(tr("The ZIP archive is damaged at byte %1.").arg(recordStart));
            break;
        }
        if (recordStart + LocalHeaderSize > end) {
            setError(tr("The ZIP archive is truncated."));
            break;
        }
        Record record;
        m_cursor += 2;                  // version needed
        readRecordFields(&record);
        const quint16 nameLength = readUInt16();
        const quint16 extraLength = readUInt16();
        record.name = m_buffer.mid(m_cursor, nameLength);
        m_cursor += qint64(nameLength) + extraLength;
        record.dataOffset = m_cursor;
        // With this flag the header's CRC and sizes may be zero, so compressedSize cannot be used
        // to step to the next header.
        if (record.flags & DataDescriptorFlag) {
            // The sizes follow the data, and only the directory tells where
            // that ends.
            setError(tr("The ZIP archive is truncated: its directory is missing."));
            break;
        }
        // addRecord rejects a member whose data runs past the buffer; the loop ends once the
        // cursor reaches the end.
        m_cursor += record.compressedSize;
        addRecord(record, unpack);
    } while (m_cursor < end);
}

void ZipFile::addRecord(const Record &record, bool unpack)
{
    QByteArray nameBytes = record.name;
    // Bytes from the first NUL on are dropped, so the name stops there rather than failing
    // isSafeName.
    const qsizetype zero = nameBytes.indexOf('\0');
    if (zero >= 0)
        nameBytes.truncate(zero);
    const QString name = (record.flags & Utf8NameFlag) ? QString::fromUtf8(nameBytes)
                                                        : QString::fromLatin1(nameBytes);

    // Example: 1000 packed bytes may declare at most 1000 × 1032 + 1024 = 1,033,024 unpacked
    // bytes. 64-bit arithmetic keeps the product from overflowing.
    const quint64 limit = quint64(record.compressedSize) * MaxDeflateRatio + 1024;
    QString problem;
    // The checks run in this order and only the first problem is reported; the member is then
    // skipped and reading goes on.
    if (!isSafeName(name)) {
        problem = tr("The ZIP member \"%1\" has an unsafe name and was skipped.").arg(name);
    } else if (record.dataOffset + qint64(record.compressedSize) > m_buffer.size()) {
        problem = tr("The ZIP archive is truncated in member \"%1\".").arg(name);
    } else if (record.method != 0 && record.method != 8) {
        problem = tr("The ZIP member \"%1\" uses compression method %2, which is not supported.")
                      .arg(name)
                      .arg(record.method);
    } else if (record.uncompressedSize > m_memberLimit) {
        problem = tr("The ZIP member \"%1\" unpacks to %2 bytes, more than the %3 allowed; it was skipped.")
                      .arg(name)
                      .arg(record.uncompressedSize)
                      .arg(m_memberLimit);
    } else if (record.uncompressedSize > limit
               || (record.method == 0 && record.compressedSize != record.uncompressedSize)) {
        problem = tr("The ZIP member \"%1\" declares an impossible size of %2 bytes.")
                      .arg(name)
                      .arg(record.uncompressedSize);
    } else if (unpack && m_unpackedTotal + record.uncompressedSize > m_unpackLimit) {
        problem = tr("The ZIP archive unpacks to more than %1 bytes; member \"%2\" was skipped.")
                      .arg(m_unpackLimit)
                      .arg(name);
    }
    if (!problem.isEmpty()) {
        setError(problem);
        return;
    }

    auto *entry = new ZipFileEntry;
    entry->name = name;
    entry->method = record.method;
    entry->time = record.time;
    entry->date = record.date;
    entry->crc = record.crc;
    entry->compressedSize = record.compressedSize;
    entry->uncompressedSize = record.uncompressedSize;
    entry->packedOffset = record.dataOffset;
    // In load mode the member is charged to the total and unpacked now, before its CRC is checked;
    // a mismatch drops it.
    if (unpack) {
        m_unpackedTotal += record.uncompressedSize;
        entry->data = ZipFile::unpack(*entry);
        entry->packedOffset = -1;
        if (getCrc(entry->data) != entry->crc) {
            setError(tr("The ZIP member \"%1\" is damaged (CRC mismatch).").arg(name));
            delete entry;
            return;
        }
    }
    members.append(entry);
}
