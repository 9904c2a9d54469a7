/*
 * Decides which files an export may write. Guards and Adopt objects form a per-thread chain
 * through t_current: each saves the current guard and restores it when destroyed, so they must end
 * in reverse order of their start. refusal resolves the target, refuses protected files by path or
 * by device and inode, then accepts only paths inside an allowed folder.
 */
#include "foundation/bwwriteguard.h"

#include "foundation/bwtexthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Each thread sees its own current guard; the guard's fields are only read once writing has begun.
thread_local const BwWriteGuard *t_current = nullptr;

// Device and inode identify a file under any name or hard link; false when stat fails, as for a
// missing file.
bool fileId(const QString &path, std::pair<quint64, quint64> *id)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    *id = {quint64(info.st_dev), quint64(info.st_ino)};
    return true;
}

} // namespace

BwWriteGuard::BwWriteGuard()
    : m_previous(t_current)
{
    t_current = this;
}

BwWriteGuard::~BwWriteGuard()
{
    t_current = m_previous;
}

const BwWriteGuard *BwWriteGuard::current()
{
    return t_current;
}

bool BwWriteGuard::makeFolder(const QString &folder, QString *error)
{
    QString reason;
    if (const BwWriteGuard *guard = current())
        reason = guard->refusal(folder);
    // The refusal is checked before mkpath, so a refused folder is never created; with no guard
    // any folder is made.
    if (reason.isEmpty() && !QDir().mkpath(folder))
        reason = tr("The folder %1 cannot be created.").arg(isolatedPath(folder));
    if (error && !reason.isEmpty())
        *error = reason;
    return reason.isEmpty();
}

BwWriteGuard::Adopt::Adopt(const BwWriteGuard *guard)
    : m_previous(t_current)
{
    t_current = guard;
}

BwWriteGuard::Adopt::~Adopt()
{
    t_current = m_previous;
}

QString BwWriteGuard::resolvedPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The longest part that exists, with its links resolved, and the rest
    // as written (the system would refuse links or ".." in a missing part).
    QString existing = absolute;
    QStringList rest;
    // Strips trailing parts until a prefix exists, then rejoins them after its canonical path:
    // with /out a link to /data/out, "/out/new/a.png" gives "/data/out/new/a.png".
    while (!existing.isEmpty() && existing != QLatin1String("/")) {
        const QString real = QFileInfo(existing).canonicalFilePath();
        if (!real.isEmpty()) {
            rest.prepend(real);
            return QDir::cleanPath(rest.join(QLatin1Char('/')));
        }
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        rest.prepend(existing.mid(slash + 1));
        existing = existing.left(slash);
    }
    return QDir::cleanPath(absolute);
}

bool BwWriteGuard::isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    // The added slash keeps "/out2" from counting as inside "/out"; root is handled apart because
    // "/" plus a slash would be "//".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

void BwWriteGuard::allowFolder(const QString &folder)
{
    const QString real = resolvedPath(folder);
    if (!real.isEmpty() && !m_folders.contains(real))
        m_folders.append(real);
}

void BwWriteGuard::protect(const QString &file)
{
    // Resource paths are not on disk. The inode is recorded only when the file exists at the time
    // of this call.
    if (file.isEmpty() || file.startsWith(QLatin1Char(':')))
        return;
    m_protectedPaths.insert(resolvedPath(file));
    std::pair<quint64, quint64> id;
    if (fileId(file, &id))
        m_protectedIds.insert(id);
}

bool BwWriteGuard::reads(const QString &real, const std::pair<quint64, quint64> *id) const
{
    return m_protectedPaths.contains(real) || (id && m_protectedIds.contains(*id));
}

QString BwWriteGuard::readReason()
{
    return tr("The export reads this file (a source picture, the project file, a mask, the skin or the "
              "template); it is not overwritten.");
}

QString BwWriteGuard::refusalIn(const QString &folder, const QString &name, const std::pair<quint64, quint64> *id) const
{
    return reads(folder + QLatin1Char('/') + name, id) ? readReason() : QString();
}

QString BwWriteGuard::refusal(const QString &target) const
{
    const QString real = resolvedPath(target);
    std::pair<quint64, quint64> id;
    // Protected files are refused first, so they stay refused even inside an allowed folder; the
    // message names only the first allowed folder.
    if (reads(real, fileId(real, &id) ? &id : nullptr))
        return readReason();
    for (const QString &folder : m_folders) {
        if (isInside(real, folder))
            return QString();
    }
    return tr("It lies outside the folder chosen for the output (%1).")
        .arg(m_folders.isEmpty() ? tr("none") : isolatedPath(m_folders.constFirst()));
}
