#include "foundation/bwsafefile.h"

#include "foundation/bwwriteguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary copy is named "." + target name + "." + 8 hex digits + ".part".
constexpr int TemporaryExtraBytes = 15;
// As the system's own limit on links followed in one path.
constexpr int MaxLinks = 40;

// The file a chain of symbolic links starting at path ends at: path itself
// when it is no link. False, with errno set, for a loop or an unreadable link.
bool followLinks(const QString &path, QString *target)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops <= MaxLinks; ++hops) {
        const QByteArray encoded = QFile::encodeName(current);
        struct stat info = {};
        if (::lstat(encoded.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            *target = current;
            return true;
        }
        QByteArray link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(encoded.constData(), link.data(), size_t(link.size()));
        if (n < 0)
            return false;
        link.truncate(n);
        const QString next = QFile::decodeName(link);
        current = QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + QLatin1Char('/') + next;
    }
    errno = ELOOP;
    return false;
}

// Why a file cannot be made in folder, which does not exist: the reason the
// nearest folder that does exist cannot take a new one, or that it is missing.
QString missingFolderReason(const QString &folder)
{
    QString existing = folder;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/") && !existing.isEmpty())
        existing = QFileInfo(existing).absolutePath();
    int error = 0;
    if (!QFileInfo(existing).isDir())
        error = ENOTDIR;
    else if (::access(QFile::encodeName(existing).constData(), W_OK | X_OK) != 0)
        error = errno;
    if (error == 0)
        return BwSafeFile::tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
    return BwSafeFile::tr("The folder %1 does not exist, and %2 cannot take it: %3")
        .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(existing), qt_error_string(error));
}

// Locks the copy just made as fd; false when another run holds it or has
// removed it meanwhile. File systems without locks leave it unlocked.
bool lockedAsCreated(int fd, const QByteArray &name)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0 && ::stat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

// The name's first bytes, at most maxBytes of its UTF-8 form, cut between
// characters.
QString truncatedName(const QString &name, int maxBytes)
{
    QString result = name;
    while (!result.isEmpty() && QFile::encodeName(result).size() > maxBytes)
        result.chop(result.size() >= 2 && result.at(result.size() - 1).isLowSurrogate() ? 2 : 1);
    return result;
}

// The longest file name the folder's file system takes.
int nameLimit(const QString &folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > TemporaryExtraBytes ? int(qMin<long>(limit, 4096)) : 255;
}

// Removes the temporary copies that writers of this program left in folder
// when they were killed: hidden ".part" files of the user's that no living
// writer holds locked. Each folder is looked at once per run.
void removeStaleCopies(const QString &folder)
{
    static QMutex lock;
    static QSet<QString> seen;
    // Held throughout, so that no copy of this run is made in the folder
    // before the look is over.
    QMutexLocker locker(&lock);
    if (seen.contains(folder))
        return;
    seen.insert(folder);
    static const QRegularExpression ours(QStringLiteral("^\\..*\\.[0-9a-f]{8}\\.part$"));
    const QByteArray encoded = QFile::encodeName(folder);
    DIR *dir = ::opendir(encoded.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.' || !ours.match(QFile::decodeName(entry->d_name)).hasMatch())
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat info = {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Syncs the folder, so that a rename survives a crash; best effort.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

BwSafeFile::BwSafeFile(const QString &fileName, QObject *parent)
    : QIODevice(parent), m_fileName(fileName)
{
}

BwSafeFile::~BwSafeFile()
{
    discard();
}

bool BwSafeFile::writeFile(const QString &fileName, const QByteArray &data, QString *error)
{
    BwSafeFile file(fileName);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(data) == data.size()
                    && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

bool BwSafeFile::copyFile(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    BwSafeFile out(target);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    QByteArray chunk(1 << 20, '\0');
    while (ok && !in.atEnd()) {
        const qint64 n = in.read(chunk.data(), chunk.size());
        ok = n > 0 && out.write(chunk.constData(), n) == n;
    }
    ok = ok && in.error() == QFileDevice::NoError && out.commit();
    if (ok)
        QFile::setPermissions(target, in.permissions());
    else if (error)
        *error = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
    return ok;
}

bool BwSafeFile::open(OpenMode mode)
{
    if (isOpen())
        return false;
    m_failed = false;
    m_end = 0;
    setErrorString(QString());
    if ((mode & (ReadOnly | Append)) || !(mode & WriteOnly)) {
        fail(tr("A safely written file opens for writing only."));
        return false;
    }
    if (m_fileName.isEmpty()) {
        fail(tr("No file name given."));
        return false;
    }
    if (!followLinks(m_fileName, &m_target)) {
        failWithErrno();
        return false;
    }
    const QFileInfo target(m_target);
    if (const BwWriteGuard *guard = BwWriteGuard::current()) {
        const QString refusal = guard->refusal(m_target);
        if (!refusal.isEmpty()) {
            fail(refusal);
            return false;
        }
    }

    struct stat old = {};
    const bool replacing = ::stat(QFile::encodeName(m_target).constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        fail(tr("%1 is not a regular file.").arg(QDir::toNativeSeparators(m_target)));
        return false;
    }
    // A hidden name in the same folder, so the rename stays on one file
    // system, and within its limit on name length. The copy stays locked
    // while it is written, which tells a stale one from one in use.
    const QString folder = target.absolutePath();
    removeStaleCopies(folder);
    const QString stem = truncatedName(target.fileName(), nameLimit(folder) - TemporaryExtraBytes);
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporary = folder + QStringLiteral("/.%1.%2.part")
                          .arg(stem)
                          .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QByteArray encoded = QFile::encodeName(m_temporary);
        m_fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
        // Another run may have taken the copy for a stale one before the lock.
        if (m_fd >= 0 && !lockedAsCreated(m_fd, encoded)) {
            ::close(m_fd);
            m_fd = -1;
            errno = EEXIST;
        }
    }
    if (m_fd < 0) {
        m_temporary.clear();
        if (errno == ENOENT && !QFileInfo(folder).isDir())
            fail(missingFolderReason(folder));
        else
            failWithErrno();
        return false;
    }
    if (replacing)
        ::fchmod(m_fd, old.st_mode & 07777);
    return QIODevice::open(mode | Unbuffered);
}

qint64 BwSafeFile::writeData(const char *data, qint64 size)
{
    if (m_fd < 0 || m_failed)
        return -1;
    const qint64 start = pos();
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            failWithErrno();
            return -1;
        }
        done += n;
    }
    m_end = qMax(m_end, start + done);
    return done;
}

qint64 BwSafeFile::readData(char *, qint64)
{
    return -1;
}

bool BwSafeFile::seek(qint64 pos)
{
    if (m_fd < 0 || pos < 0 || !QIODevice::seek(pos))
        return false;
    if (::lseek(m_fd, off_t(pos), SEEK_SET) < 0) {
        failWithErrno();
        return false;
    }
    return true;
}

qint64 BwSafeFile::size() const
{
    return m_end;
}

bool BwSafeFile::commit()
{
    if (m_fd < 0) {
        fail(tr("The file was not open for writing."));
        return false;
    }
    if (!m_failed && m_sync && ::fsync(m_fd) != 0)
        failWithErrno();
    if (!m_failed) {
        struct stat written = {};
        if (::fstat(m_fd, &written) != 0)
            failWithErrno();
        else if (qint64(written.st_size) != m_end)
            fail(tr("Only %1 of %2 bytes reached the disk.").arg(qint64(written.st_size)).arg(m_end));
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && !m_failed)
        failWithErrno();
    if (!m_failed && ::rename(QFile::encodeName(m_temporary).constData(),
                              QFile::encodeName(m_target).constData()) != 0)
        failWithErrno();
    if (m_failed) {
        discard();
        return false;
    }
    m_temporary.clear();
    if (m_sync)
        syncFolder(QFileInfo(m_target).absolutePath());
    QIODevice::close();
    return true;
}

void BwSafeFile::cancelWriting()
{
    discard();
}

void BwSafeFile::close()
{
    discard();
}

void BwSafeFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
    if (isOpen())
        QIODevice::close();
}

void BwSafeFile::fail(const QString &reason)
{
    if (!m_failed)
        setErrorString(reason);
    m_failed = true;
}

void BwSafeFile::failWithErrno()
{
    fail(qt_error_string(errno));
}
