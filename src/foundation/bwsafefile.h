#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// A file written beside its target and renamed over it only once every byte
// is known to be on the disk: each write goes straight to the system and is
// checked, the file is synced and its size compared with what was written.
// On any failure the old file stays as it was, the partial copy is removed
// and errorString() gives the system's reason ("No space left on device").
// A target reached through symbolic links is replaced where the chain ends;
// copies left behind by a killed run are removed when the folder is next
// written to. The write guard of the thread (BwWriteGuard) may refuse the
// target.
//
// Use it instead of QSaveFile, whose commit() can report success after its
// buffered flush failed. Open it WriteOnly, write (seeking is allowed, as
// image writers need), then commit(); a file closed or destroyed without
// commit() is discarded.
class BwSafeFile : public QIODevice
{
    Q_OBJECT

public:
    explicit BwSafeFile(const QString &fileName, QObject *parent = nullptr);
    ~BwSafeFile() override;

    // Writes data as fileName in one go. False on failure, with the reason
    // in *error; the old file is then kept.
    static bool writeFile(const QString &fileName, const QByteArray &data, QString *error = nullptr);
    // Copies source to target the same way, a chunk at a time; the copy gets
    // the source's permissions. False with the reason in *error.
    static bool copyFile(const QString &source, const QString &target, QString *error = nullptr);

    QString fileName() const { return m_fileName; }

    // Whether commit() syncs the file to the disk first (the default). Many
    // small files of one output may skip it; writes are checked either way.
    void setSyncOnCommit(bool on) { m_sync = on; }

    bool open(OpenMode mode) override;
    // Replaces the target with what was written; false (and the target
    // untouched) when anything failed since open().
    bool commit();
    // Drops what was written; the target stays untouched.
    void cancelWriting();
    void close() override;

    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override;
    qint64 size() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void fail(const QString &reason);
    void failWithErrno();
    void discard();

    QString m_fileName;
    QString m_target;     // m_fileName, or the file its chain of links ends at
    QString m_temporary;  // the copy being written
    int m_fd = -1;
    qint64 m_end = 0;     // highest offset written
    bool m_failed = false;
    bool m_sync = true;
};

// A folder held open for writing many files into it as BwSafeFile writes
// one (without syncing each): each whole or not at all, beside its target
// and renamed over it. The folder is made, checked against the write guard
// and opened once; each file is then made through the open folder, so no
// link in the folder's path is followed again and no file lands outside it.
// A target that is a link or no regular file is left to BwSafeFile.
class BwSafeFolder
{
public:
    // Makes `folder` unless the write guard of this thread refuses it, and opens it.
    explicit BwSafeFolder(const QString &folder);
    ~BwSafeFolder();

    BwSafeFolder(const BwSafeFolder &) = delete;
    BwSafeFolder &operator=(const BwSafeFolder &) = delete;

    // Writes data as the file `name` of the folder; false, with the reason
    // in *error, when the folder or the file cannot be written.
    bool writeFile(const QString &name, const QByteArray &data, QString *error) const;

private:
    QString m_folder;  // with its links resolved
    QString m_error;   // why the folder cannot be written to
    int m_fd = -1;
    int m_nameLimit = 255;
};
