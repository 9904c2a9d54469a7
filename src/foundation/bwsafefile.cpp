#include "foundation/bwsafefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    const QFileInfo info(m_fileName);
    m_target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    const QFileInfo target(m_target);

    struct stat old = {};
    const bool replacing = ::stat(QFile::encodeName(m_target).constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        fail(tr("%1 is not a regular file.").arg(QDir::toNativeSeparators(m_target)));
        return false;
    }
    // A hidden name in the same folder, so the rename stays on one file system.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporary = target.absolutePath() + QStringLiteral("/.%1.%2.part")
                          .arg(target.fileName())
                          .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_fd = ::open(QFile::encodeName(m_temporary).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temporary.clear();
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
