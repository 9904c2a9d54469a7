#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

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
    quint16 date = 0;          // MS-DOS date
    quint16 time = 0;          // MS-DOS time
};

// Small in-memory ZIP archive: members stored or deflated, Latin-1 names,
// no encryption, comments, ZIP64 or data descriptors. Used for skin files,
// packages and the preview web server.
//
// Lookups (findFile, getFileData, reading members) never change the
// archive, so a loaded archive can be read from several threads at once.
class ZipFile
{
public:
    // Members whose declared size exceeds this are dropped when loading.
    static constexpr quint32 MaxMemberSize = 1024u * 1024u * 1024u;

    ZipFile();
    ~ZipFile();
    ZipFile(const ZipFile &) = delete;
    ZipFile &operator=(const ZipFile &) = delete;

    // Appends missing folder members ("a/", "a/b/") and then the member;
    // backslashes in name become "/". Always returns 0.
    int addFile(const QByteArray &data, const QString &name);
    // Index of the first member named exactly name, or -1.
    int findFile(const QString &name) const;
    // Data of the first member named name (after a Latin-1 round trip of
    // name), or an empty array.
    QByteArray getFileData(const QString &name) const;

    quint32 getCrc(const QByteArray &data) const;

    // 0 when the file could be opened (whatever it holds), 1 otherwise.
    // Members that fail their CRC, have unsafe names or absurd sizes are
    // dropped; errorString() then tells the first problem.
    int load(const QString &fileName);
    // 0 when written, 1 when the file cannot be opened for writing.
    int save(const QString &fileName);

    // The archive as save() writes it.
    QByteArray toByteArray();
    // Reads members from an archive held in memory, as load() does.
    void loadFromData(const QByteArray &data);

    // Empty when the last load found nothing wrong.
    QString errorString() const { return m_error; }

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
    void setError(const QString &message);
    void readMembers();

    QByteArray m_buffer;
    qint64 m_cursor = 0;
    quint32 m_crcTable[256];
    bool m_compress = true;
    QString m_error;
};

// Little-endian field builders.
QByteArray baUInt16(unsigned short value);
QByteArray baUInt32(unsigned int value);
