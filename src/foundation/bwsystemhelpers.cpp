/*
 * Small platform helpers: the app's data folder, memory and processor counts, a sleep that
 * survives signals, showing a path in the desktop file manager, a recursive folder copy through
 * BwSafeFile, and moving settings keys between groups. Each helper stands alone. Only the copy
 * keeps state, a set of canonical folders on the current recursion path.
 */
#include "foundation/bwsystemhelpers.h"

#include "foundation/bwsafefile.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <ctime>
#include <unistd.h>

QDir getAppDataDirectory()
{
    // An empty location is returned as it is, without creating anything.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir dir(path);
    if (!path.isEmpty() && !dir.exists())
        dir.mkpath(QStringLiteral("."));
    return dir;
}

qint64 getTotalSystemMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Either query may fail, and then 0 means unknown.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return qint64(pages) * qint64(pageSize);
}

int getCpuCount()
{
    // Worked out once on first use, and never below 1.
    static const int count = qMax(1, QThread::idealThreadCount());
    return count;
}

void bwSleep(int milliseconds)
{
    if (milliseconds < 1)
        return;
    timespec request;
    request.tv_sec = milliseconds / 1000;
    // Example: 1250 ms becomes 1 s plus 250000000 ns.
    request.tv_nsec = long(milliseconds % 1000) * 1000000L;
    timespec remaining;
    // A signal ends nanosleep early; the loop continues with the time remaining so the full span
    // passes. Any other error ends the sleep.
    while (nanosleep(&request, &remaining) == -1 && errno == EINTR)
        request = remaining;
}

void showInFinder(QWidget *, const QString &path)
{
    const QFileInfo info(QDir::cleanPath(path));
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());

    QDBusConnection bus = QDBusConnection::sessionBus();
    // Asks the file manager to select the item and waits up to 5 s. An error reply, a timeout or
    // no session bus falls through to opening the containing folder instead.
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{url.toString(QUrl::FullyEncoded)} << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
}

namespace {

void copyTree(const QDir &source, const QDir &destination, QSet<QString> &chain)
{
    qDebug().noquote() << QStringLiteral("copyDirectory %1 -> %2").arg(source.canonicalPath(), destination.absolutePath());

    if (!destination.exists())
        QDir().mkdir(destination.absolutePath());

    // Guards against folder links that lead back up the tree and against a
    // destination inside the source.
    const QString canonical = source.canonicalPath();
    // chain holds the folders currently being copied above this one. Each is removed again once
    // done, so the same folder reached by another path is still copied.
    chain.insert(canonical);
    const QString destinationCanonical = destination.canonicalPath();

    const QFileInfoList entries = source.entryInfoList({QStringLiteral("*")},
                                                       QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                                       QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = destination.filePath(entry.fileName());
        if (entry.isDir()) {
            const QString entryCanonical = entry.canonicalFilePath();
            // Skips a subfolder that resolves to one of its own ancestors, as a link loop would,
            // or to the destination itself. An entry with no canonical path skips this check.
            if (!entryCanonical.isEmpty()
                && (chain.contains(entryCanonical) || entryCanonical == destinationCanonical))
                continue;
            copyTree(QDir(entry.filePath()), QDir(target), chain);
            continue;
        }
        // An existing target is made writable and removed before the copy, so a read-only file
        // does not block it.
        if (QFileInfo::exists(target)) {
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteUser);
            QFile::remove(target);
        }
        BwSafeFile::copyFile(entry.filePath(), target);
    }

    chain.remove(canonical);

    // After each folder, files matching qt_temp.* are removed from its destination, hidden ones
    // included.
    const QStringList temporaries = destination.entryList({QStringLiteral("qt_temp.*")},
                                                          QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : temporaries)
        QFile::remove(destination.filePath(name));
}

} // namespace

void copyDirectory(const QDir &source, const QDir &destination)
{
    QSet<QString> chain;
    copyTree(source, destination, chain);
}

// Copies every key under the "General" group, subkeys included, into "general" with the same
// value, and removes the old key. The key list is read first, so removing keys does not affect the
// loop.
void restoreGeneralSettingsGroup()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("General"));
    const QStringList keys = settings.allKeys();
    settings.endGroup();
    for (const QString &key : keys) {
        const QString stored = QStringLiteral("General/") + key;
        const QVariant value = settings.value(stored);
        settings.remove(stored);
        settings.setValue(QStringLiteral("general/") + key, value);
    }
}
