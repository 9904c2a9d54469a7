/*
 * Opens files for a serving thread only from within registered folders. Each folder is cached as
 * an O_PATH descriptor together with its device and inode, and is reopened when its path names
 * another folder. Names are looked up from that descriptor with openat2, confined beneath it. A
 * way out, or a kernel that refuses openat2, sends the name to a real-path check instead. After
 * such a refusal, a process-wide flag makes that check the only route.
 */
#include "webserver/bwfolderaccess.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// O_NONBLOCK keeps opening a FIFO from blocking, O_NOCTTY keeps a terminal from becoming the
// controlling one, and O_CLOEXEC keeps the descriptor from child processes.
constexpr int FileFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// False once the system has refused lookups from beneath a folder (too old
// a kernel, or a filter): every name is then checked through its real path.
std::atomic<bool> beneathWorks{true};

// RESOLVE_BENEATH fails with EXDEV when the name would leave the folder by "..", an absolute path
// or a link; RESOLVE_NO_MAGICLINKS refuses /proc-style links. Returns -1 with errno set.
int openat2Beneath(int folder, const char *relative, int flags)
{
    open_how how = {};
    how.flags = quint64(flags);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    return int(::syscall(SYS_openat2, folder, relative, &how, sizeof how));
}

} // namespace

bool BwFolderAccess::isBelow(const QString &file, const QString &folder)
{
    // "/" plus a slash would demand "//", so the root holds every absolute path; otherwise
    // "/srv/www2/a" is not below "/srv/www", because a slash must follow the folder name.
    if (folder == QLatin1String("/"))
        return file.startsWith(QLatin1Char('/'));
    return file == folder || file.startsWith(folder + QLatin1Char('/'));
}

BwFolderAccess::~BwFolderAccess()
{
    for (const Folder &folder : std::as_const(m_folders))
        ::close(folder.descriptor);
}

void BwFolderAccess::keepOnly(const QStringList &folders)
{
    // erase returns the next entry, so the iterator advances by hand only when the entry is kept.
    for (auto it = m_folders.begin(); it != m_folders.end();) {
        if (folders.contains(it.key())) {
            ++it;
        } else {
            ::close(it->descriptor);
            it = m_folders.erase(it);
        }
    }
}

BwFolderAccess::Result BwFolderAccess::open(const QString &folder, const QByteArray &relative, int *descriptor,
                                            struct stat *status)
{
    // openBeneath also returns Outside right after openat2 proves unusable, so that request goes
    // through the real-path check as well.
    if (beneathWorks.load(std::memory_order_relaxed)) {
        const int folderFd = folderDescriptor(folder);
        if (folderFd < 0)
            return Result::Missing;
        const Result result = openBeneath(folderFd, relative.isEmpty() ? QByteArray(".") : relative, descriptor, status);
        // Outside: a link leads out, or merely names its target by an
        // absolute path; the real path tells which.
        if (result != Result::Outside)
            return result;
    }
    return openChecked(folder, relative, descriptor, status);
}

int BwFolderAccess::folderDescriptor(const QString &folder)
{
    const auto it = m_folders.constFind(folder);
    const QByteArray path = it != m_folders.cend() ? it->path : QFile::encodeName(folder);
    struct stat now;
    const bool exists = ::stat(path.constData(), &now) == 0 && S_ISDIR(now.st_mode);
    // The same device and inode mean the same folder. Anything else closes the old descriptor, and
    // a path that no longer names a directory yields -1 with no entry left behind.
    if (it != m_folders.cend()) {
        if (exists && it->device == now.st_dev && it->inode == now.st_ino)
            return it->descriptor;
        ::close(it->descriptor);
        m_folders.remove(folder);
    }
    if (!exists)
        return -1;
    Folder opened;
    opened.path = path;
    opened.descriptor = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat status;
    if (opened.descriptor < 0 || ::fstat(opened.descriptor, &status) != 0) {
        if (opened.descriptor >= 0)
            ::close(opened.descriptor);
        return -1;
    }
    // Compared by what was opened: a folder replaced in between is opened
    // again next time.
    opened.device = status.st_dev;
    opened.inode = status.st_ino;
    m_folders.insert(folder, opened);
    return opened.descriptor;
}

BwFolderAccess::Result BwFolderAccess::openBeneath(int folder, const QByteArray &relative, int *descriptor,
                                                   struct stat *status)
{
    int fd = openat2Beneath(folder, relative.constData(), FileFlags);
    // O_PATH needs no read permission on the target, so it still shows whether the name is a
    // folder.
    if (fd < 0 && errno == EACCES) {
        // A folder that may not be read still gets its (empty) page.
        fd = openat2Beneath(folder, relative.constData(), O_PATH | O_CLOEXEC);
        struct stat found;
        const bool isFolder = fd >= 0 && ::fstat(fd, &found) == 0 && S_ISDIR(found.st_mode);
        if (fd >= 0)
            ::close(fd);
        return isFolder ? Result::Folder : Result::Missing;
    }
    if (fd < 0) {
        // ENOSYS means there is no openat2 and EPERM means the system refused it; either one turns
        // beneath lookups off for every instance and thread.
        if (errno == ENOSYS || errno == EPERM) {
            beneathWorks.store(false, std::memory_order_relaxed);
            return Result::Outside;
        }
        // EXDEV is how RESOLVE_BENEATH reports a way out of the folder.
        return errno == EXDEV ? Result::Outside : Result::Missing;
    }
    if (::fstat(fd, status) != 0 || !S_ISREG(status->st_mode)) {
        const bool isFolder = S_ISDIR(status->st_mode);
        ::close(fd);
        return isFolder ? Result::Folder : Result::Missing;
    }
    *descriptor = fd;
    return Result::File;
}

// The name resolved to its real path, which must lie in the folder's real
// path; the file is then opened by that path, which holds no links.
BwFolderAccess::Result BwFolderAccess::openChecked(const QString &folder, const QByteArray &relative, int *descriptor,
                                                   struct stat *status)
{
    const QString name = QFile::decodeName(relative);
    const QString file = name.isEmpty() ? folder
                         : folder.endsWith(QLatin1Char('/')) ? folder + name
                                                             : folder + QLatin1Char('/') + name;
    const QFileInfo info(file);
    if (!info.exists())
        return Result::Missing;
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString realFile = info.canonicalFilePath();
    // A folder that cannot be resolved, or a link that leads out of it, counts as Outside.
    if (realFolder.isEmpty() || !isBelow(realFile, realFolder))
        return Result::Outside;
    if (info.isDir())
        return Result::Folder;
    if (!info.isFile())
        return Result::Missing;
    if (beneathWorks.load(std::memory_order_relaxed)) {
        const int folderFd = folderDescriptor(folder);
        if (folderFd < 0)
            return Result::Missing;
        // Strips the real folder and its slash: "/srv/www" and "/srv/www/a/b" give "a/b". That
        // name is opened beneath the descriptor again, so the confinement still holds at open
        // time.
        const qsizetype skip = realFolder == QLatin1String("/") ? 1 : realFolder.size() + 1;
        return openBeneath(folderFd, QFile::encodeName(realFile.mid(skip)), descriptor, status);
    }
    // O_NOFOLLOW refuses a final link, which the real path can hold only if the file was replaced
    // after the check.
    const int fd = ::open(QFile::encodeName(realFile).constData(), FileFlags | O_NOFOLLOW);
    if (fd < 0)
        return Result::Missing;
    if (::fstat(fd, status) != 0 || !S_ISREG(status->st_mode)) {
        ::close(fd);
        return Result::Missing;
    }
    *descriptor = fd;
    return Result::File;
}
