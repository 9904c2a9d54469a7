#pragma once

#include <QHash>
#include <QString>

#include <sys/stat.h>

// What a URL path in a registered folder names, worked out from the texts
// alone: the file itself is looked at anew for every request.
struct BwFolderName
{
    QString folder;      // cleaned
    QString file;        // cleaned, absolute
    QByteArray relative; // the name below the folder, as the system takes it
    QByteArray type;     // MIME type
};

// Opens files below registered folders for one serving thread, never
// outside them: not through "..", not through symbolic links that lead out.
// Each folder stays open as a descriptor that names are looked up from
// beneath; before each use the folder's path is checked to still name the
// same folder (a folder replaced, moved or deleted is opened again), and
// the lookup of the name itself happens anew every time.
class BwFolderAccess
{
public:
    BwFolderAccess() = default;
    ~BwFolderAccess();
    BwFolderAccess(const BwFolderAccess &) = delete;
    BwFolderAccess &operator=(const BwFolderAccess &) = delete;

    enum class Result { File, Folder, Outside, Missing };

    // Opens relative (lexically clean: no "." or ".." segments, no leading
    // slash; empty for the folder itself; as the system takes names) below
    // folder (a cleaned absolute path). File: *descriptor is open for reading and *status describes
    // it; Folder: it names a folder; Outside: it leads out of the folder;
    // Missing: it is not there, not readable, or not a regular file.
    Result open(const QString &folder, const QByteArray &relative, int *descriptor, struct stat *status);
    // Closes the descriptors of folders other than these.
    void keepOnly(const QStringList &folders);
    // True when the cleaned absolute path file is folder or lies below it,
    // by whole path segments.
    static bool isBelow(const QString &file, const QString &folder);

private:
    struct Folder
    {
        QByteArray path; // as the system takes it
        int descriptor = -1;
        dev_t device = 0;
        ino_t inode = 0;
    };
    int folderDescriptor(const QString &folder);
    Result openBeneath(int folder, const QByteArray &relative, int *descriptor, struct stat *status);
    Result openChecked(const QString &folder, const QByteArray &relative, int *descriptor, struct stat *status);

    QHash<QString, Folder> m_folders;
};
