#pragma once

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class QIODevice;

// One member of a ZipFile: its uncompressed data and the header values read
// or last written.
struct ZipFileEntry
{
    QByteArray data;           // uncompressed contents (empty for a folder)
    QString name;              // path inside the archive, "/" separated
    quint32 crc = 0;
    quint32 offset = 0;        // local header offset, set by save()
    quint32 uncompressedSize = 0;
    quint32 compressedSize = 0;
    quint16 method = 0;        // 0 stored, 8 deflated
    quint16 date = 0;          // MS-DOS date, of the local clock when last written
    quint16 time = 0;          // MS-DOS time
    // Start of the still packed data in the archive opened by open(); -1
    // once data holds the contents.
    qint64 packedOffset = -1;
};

// Small in-memory ZIP archive: members stored or deflated, Latin-1 or
// UTF-8 names (non-ASCII names are written as UTF-8), no encryption,
// comments or ZIP64. Members are found through
// the central directory, so data descriptors are read; archives without one
// are read record by record. Used for skin files, packages and the preview
// web server.
//
// load() unpacks every member; open() reads only the directory and unpacks
// a member each time getFileData() or fileData() asks for it, or streams it
// through openMember(). What one archive unpacks into memory in total
// (unpackLimit()) and per member (memberLimit()) is capped either way.
//
// Lookups (findFile, getFileData, fileData) never change the archive, so a
// loaded archive can be read from several threads at once.
class ZipFile
{
public:
    // Members whose declared size exceeds this are dropped when reading, by
    // default.
    static constexpr quint32 MaxMemberSize = 1024u * 1024u * 1024u;
    // Unpacking into memory stops once members add up to this, by default.
    static constexpr quint64 MaxTotalSize = 1024u * 1024u * 1024u;

    ZipFile();
    ~ZipFile();
    ZipFile(const ZipFile &) = delete;
    ZipFile &operator=(const ZipFile &) = delete;

    // Appends missing folder members ("a/", "a/b/") and then the member;
    // backslashes in name become "/". Always returns 0.
    int addFile(const QByteArray &data, const QString &name);
    // Index of the first member named exactly name, or -1.
    int findFile(const QString &name) const;
    // Data of the first member named name, or an empty array. A name that
    // is not Latin-1 also finds a member written with "?" in its place, as
    // older versions wrote them.
    QByteArray getFileData(const QString &name) const;
    // Data of the member at index, unpacked now if open() left it packed;
    // empty (and errorString() set) when it fails its CRC or would take the
    // archive past unpackLimit().
    QByteArray fileData(int index) const;
    // The member at index as a read-only device that unpacks it a chunk at
    // a time; null (and errorString() set) when there is none or it is
    // damaged. Streaming does not count against unpackLimit(). It reads the
    // archive's own bytes, so it must not outlive a later load or open.
    std::unique_ptr<QIODevice> openMember(int index) const;

    quint32 getCrc(const QByteArray &data) const;

    // 0 when the file could be opened (whatever it holds), 1 otherwise.
    // Members that fail their CRC, have unsafe names, absurd sizes or an
    // unknown compression method are dropped; errorString() then tells the
    // first problem.
    int load(const QString &fileName);
    // As load(), but members stay packed until asked for.
    int open(const QString &fileName);
    // 0 when the whole archive was written and replaced the file, 1 when
    // not (the old file is then kept); errorString() tells why, as a reason
    // to follow the file's name.
    int save(const QString &fileName);

    // The archive as save() writes it, every member dated by the local clock
    // as it is written; empty, with errorString() set, when it exceeds the
    // classic ZIP limits (4 GiB, 65535 members), a member still packed from
    // open() is damaged, or a member's name would not read back as written
    // (control characters, "/" or a drive first, "..").
    QByteArray toByteArray();
    // Reads members from an archive held in memory, as load() does.
    void loadFromData(const QByteArray &data);
    // Reads an archive held in memory, as open() does.
    void openData(const QByteArray &data);

    // Empty when the last load or save found nothing wrong.
    QString errorString() const;

    // The total unpacked into memory at most, by load() or by every
    // fileData() of an opened archive together; MaxTotalSize unless set.
    quint64 unpackLimit() const { return m_unpackLimit; }
    void setUnpackLimit(quint64 bytes) { m_unpackLimit = bytes; }
    // Members larger than this are dropped when reading; MaxMemberSize
    // unless set (before load or open).
    quint32 memberLimit() const { return m_memberLimit; }
    void setMemberLimit(quint32 bytes) { m_memberLimit = bytes; }

    bool compress() const { return m_compress; }
    void setCompress(bool on) { m_compress = on; }

    // Little-endian readers at the read cursor of the load buffer; bytes
    // past its end read as 0. Each advances the cursor by its width.
    quint8 readUInt8();
    quint16 readUInt16();
    quint32 readUInt32();

    void initCrc32Table();
    static quint32 crcReflect(quint32 value, unsigned char bits);

    // True for a relative, "/" separated name without ".." parts,
    // backslashes, drive letters or NUL bytes.
    static bool isSafeName(const QString &name);

    QVector<ZipFileEntry *> members;

private:
    struct Record;

    void setError(const QString &message) const;
    int readFile(const QString &fileName, bool unpack);
    void readData(const QByteArray &data, bool unpack);
    void readRecordFields(Record *record);
    bool readCentralDirectory(bool unpack);
    void readLocalHeaders(bool unpack);
    void addRecord(const Record &record, bool unpack);
    QByteArray unpack(const ZipFileEntry &entry) const;
    bool reserveUnpack(const ZipFileEntry &entry) const;
    bool verifyPacked(int index) const;

    QByteArray m_buffer;
    qint64 m_cursor = 0;
    mutable quint64 m_unpackedTotal = 0;  // guarded by m_errorLock
    mutable QSet<int> m_verified;         // packed members whose CRC held; m_errorLock
    quint64 m_unpackLimit = MaxTotalSize;
    quint32 m_memberLimit = MaxMemberSize;
    quint32 m_crcTable[256];
    bool m_compress = true;
    mutable QMutex m_errorLock;
    mutable QString m_error;
};

