#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

// What a running export may write. Every file BwSafeFile creates or replaces
// is checked against the guard current on its thread: never a file the
// export reads (pictures, project file, masks, skin, template), and nothing
// outside the folders the guard allows.
//
// A guard is current on the thread that made it while it lives, and on
// worker threads while they adopt it. Set it up completely before any write:
// checks run on several threads at once and only read it.
class BwWriteGuard
{
    Q_DECLARE_TR_FUNCTIONS(BwWriteGuard)

public:
    BwWriteGuard();
    ~BwWriteGuard();
    BwWriteGuard(const BwWriteGuard &) = delete;
    BwWriteGuard &operator=(const BwWriteGuard &) = delete;

    // Files may be written inside this folder (with its links resolved).
    // Without any allowed folder nothing may be written.
    void allowFolder(const QString &folder);
    // This file (any name or link leading to it) is never replaced.
    void protect(const QString &file);

    // Why target may not be written, as a reason to follow its name;
    // empty when it may.
    QString refusal(const QString &target) const;
    // The same for the file `name` of `folder`, a folder with its links
    // resolved that refusal() lets be written: the reason when the export
    // reads that file; `id` (device, inode) is the file there now, if any.
    QString refusalIn(const QString &folder, const QString &name, const std::pair<quint64, quint64> *id) const;

    // The guard on this thread; null when none.
    static const BwWriteGuard *current();

    // Creates folder and its parents unless the guard on this thread
    // refuses it: the whole path is checked before anything is made, so a
    // refused output leaves no folder behind. False with the reason in *error.
    static bool makeFolder(const QString &folder, QString *error = nullptr);

    // Makes guard (may be null) the current one on this thread while it lives:
    // for worker threads that write for the thread that made the guard, and
    // null for work the thread does for someone else meanwhile.
    class Adopt
    {
    public:
        explicit Adopt(const BwWriteGuard *guard);
        ~Adopt();
        Adopt(const Adopt &) = delete;
        Adopt &operator=(const Adopt &) = delete;

    private:
        const BwWriteGuard *m_previous;
    };

    // A path with every link resolved, also for a file that does not exist
    // yet (its folder resolved); cleaned when nothing of it exists.
    static QString resolvedPath(const QString &path);
    // Whether path is folder or lies inside it; both resolved and clean.
    static bool isInside(const QString &path, const QString &folder);

private:
    // Whether the export reads the file at `real` (resolved), with `id` when it exists.
    bool reads(const QString &real, const std::pair<quint64, quint64> *id) const;
    static QString readReason();

    const BwWriteGuard *m_previous;
    QStringList m_folders;
    QSet<QString> m_protectedPaths;
    QSet<std::pair<quint64, quint64>> m_protectedIds;  // device and inode
};
