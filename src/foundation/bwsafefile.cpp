#include "foundation/bwsafefile.h"

#include "foundation/bwtexthelpers.h"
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
        return BwSafeFile::tr("The folder %1 does not exist.").arg(isolatedPath(folder));
    return BwSafeFile::tr("The folder %1 does not exist, and %2 cannot take it: %3")
        .arg(isolatedPath(folder), isolatedPath(existing), qt_error_string(error));
}

// Locks the copy just made as fd; false when another run holds it or has
// removed it meanwhile. File systems without locks leave it unlocked.
bool lockedAsCreated(int fd, int folderFd, const QByteArray &name)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folderFd, name.constData(), &named, 0) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Creates the temporary copy for a target named stem, locked, in the folder
// open as folderFd, its name (relative to folderFd) starting with `prefix`;
// the name in *name. -1 with errno set when none can be made.
int createCopy(int folderFd, const QString &prefix, const QString &stem, QByteArray *name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = QFile::encodeName(prefix + QStringLiteral(".%1.%2.part")
                                               .arg(stem)
                                               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        const int fd = ::openat(folderFd, name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return -1;
        // Another run may have taken the copy for a stale one before the lock.
        if (fd >= 0 && lockedAsCreated(fd, folderFd, *name))
            return fd;
        if (fd >= 0)
            ::close(fd);
        errno = EEXIST;
    }
    return -1;
}

// Writes all of data to fd; false with errno set (ENOSPC for a write that takes nothing).
bool writeAll(int fd, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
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
int nameLimit(long limit)
{
    return limit > TemporaryExtraBytes ? int(qMin<long>(limit, 4096)) : 255;
}

int nameLimit(const QString &folder)
{
    return nameLimit(::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX));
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
        fail(tr("%1 is not a regular file.").arg(isolatedPath(m_target)));
        return false;
    }
    // A hidden name in the same folder, so the rename stays on one file
    // system, and within its limit on name length. The copy stays locked
    // while it is written, which tells a stale one from one in use.
    const QString folder = target.absolutePath();
    removeStaleCopies(folder);
    const QString stem = truncatedName(target.fileName(), nameLimit(folder) - TemporaryExtraBytes);
    QByteArray temporary;
    m_fd = createCopy(AT_FDCWD, folder + QLatin1Char('/'), stem, &temporary);
    if (m_fd < 0) {
        if (errno == ENOENT && !QFileInfo(folder).isDir())
            fail(missingFolderReason(folder));
        else
            failWithErrno();
        return false;
    }
    m_temporary = QFile::decodeName(temporary);
    if (replacing)
        ::fchmod(m_fd, old.st_mode & 07777);
    return QIODevice::open(mode | Unbuffered);
}

qint64 BwSafeFile::writeData(const char *data, qint64 size)
{
    if (m_fd < 0 || m_failed)
        return -1;
    if (!writeAll(m_fd, data, size)) {
        failWithErrno();
        return -1;
    }
    m_end = qMax(m_end, pos() + size);
    return size;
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

BwSafeFolder::BwSafeFolder(const QString &folder)
{
    if (!BwWriteGuard::makeFolder(folder, &m_error))
        return;
    m_folder = BwWriteGuard::resolvedPath(folder);
    m_fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = qt_error_string(errno);
        return;
    }
    removeStaleCopies(m_folder);
    m_nameLimit = nameLimit(::fpathconf(m_fd, _PC_NAME_MAX));
}

BwSafeFolder::~BwSafeFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool BwSafeFolder::writeFile(const QString &name, const QByteArray &data, QString *error) const
{
    if (m_fd < 0) {
        *error = m_error;
        return false;
    }
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".")
        || name == QLatin1String("..")) {
        *error = BwSafeFile::tr("No file name given.");
        return false;
    }
    const QByteArray encoded = QFile::encodeName(name);
    struct stat old = {};
    const bool replacing = ::fstatat(m_fd, encoded.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing ? !S_ISREG(old.st_mode) : errno != ENOENT) {
        // A link is replaced where its chain ends, after the checks of its own.
        BwSafeFile file(m_folder + QLatin1Char('/') + name);
        file.setSyncOnCommit(false);
        const bool saved = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
        if (!saved)
            *error = file.errorString();
        return saved;
    }
    if (const BwWriteGuard *guard = BwWriteGuard::current()) {
        const std::pair<quint64, quint64> id(quint64(old.st_dev), quint64(old.st_ino));
        *error = guard->refusalIn(m_folder, name, replacing ? &id : nullptr);
        if (!error->isEmpty())
            return false;
    }
    const QString stem = truncatedName(name, m_nameLimit - TemporaryExtraBytes);
    QByteArray temporary;
    const int fd = createCopy(m_fd, QString(), stem, &temporary);
    if (fd < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    if (replacing)
        ::fchmod(fd, old.st_mode & 07777);
    struct stat written = {};
    bool saved = writeAll(fd, data.constData(), data.size()) && ::fstat(fd, &written) == 0;
    int reason = errno;
    if (saved && qint64(written.st_size) != data.size()) {
        *error = BwSafeFile::tr("Only %1 of %2 bytes reached the disk.").arg(qint64(written.st_size)).arg(data.size());
        saved = false;
        reason = 0;
    }
    if (::close(fd) != 0 && saved) {
        saved = false;
        reason = errno;
    }
    if (saved && ::renameat(m_fd, temporary.constData(), m_fd, encoded.constData()) != 0) {
        saved = false;
        reason = errno;
    }
    if (!saved) {
        ::unlinkat(m_fd, temporary.constData(), 0);
        if (reason != 0)
            *error = qt_error_string(reason);
    }
    return saved;
}

