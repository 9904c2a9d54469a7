// Skin files: new, open, load, save, recent files and the periodic backup.
#include "skineditor/window/dialogskin2.h"

#include "foundation/bwproject.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "skineditor/skinmodel2.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QUndoStack>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int MaxRecentFiles = 10;
constexpr int KeptBackups = 5;

QString skinFilter()
{
    return DialogSkin2::tr("Brambleworks Skin (*.bwsk)");
}

QString defaultSkinFolder()
{
    return Skin::defaultSkinDirectory().absolutePath();
}

// Writes data as a new file "<stem>.bwsk" of folder, or "<stem>-2.bwsk" and
// on when another process (another editor's backup of the same second) has
// the name: the name is taken by creating the file, so nothing is replaced.
// A file that cannot be written whole is removed again. Returns the name
// written, empty when none was.
QString writeNewFile(const QDir &folder, const QString &stem, const QByteArray &data)
{
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? stem + QStringLiteral(".bwsk") : stem + QStringLiteral("-%1.bwsk").arg(n);
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return QString();
        QFile file;
        const bool written = file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
                             && file.write(data) == data.size() && file.flush();
        file.close();
        if (!written) {
            ::unlink(path.constData());
            return QString();
        }
        return name;
    }
    return QString();
}

struct Backup
{
    QString name;
    QDateTime time;
    int number; // 2 and on for the later backups of one second
};

// The folder's "skin*.bwsk" files, newest first: a backup by the date and
// time in its name, any other file by its modification time. Files that
// are gone by the time they are looked at are left out.
QList<Backup> listBackups(const QDir &folder)
{
    static const QRegularExpression dated(
        QStringLiteral("^skin-(\\d{4}-\\d\\d-\\d\\d\\(\\d\\d-\\d\\d-\\d\\d\\))(?:-(\\d+))?\\.bwsk$"));
    QList<Backup> backups;
    for (const QString &name : folder.entryList({QStringLiteral("skin*.bwsk")}, QDir::Files, QDir::Unsorted)) {
        Backup backup{name, QDateTime(), 1};
        const QRegularExpressionMatch match = dated.match(name);
        if (match.hasMatch()) {
            backup.time = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd(hh-mm-ss)"));
            backup.number = match.capturedView(2).isEmpty() ? 1 : match.capturedView(2).toInt();
        }
        if (!backup.time.isValid()) {
            const QFileInfo file(folder.filePath(name));
            if (!file.exists())
                continue;
            backup.time = file.lastModified();
        }
        backups.append(backup);
    }
    std::sort(backups.begin(), backups.end(), [](const Backup &a, const Backup &b) {
        if (a.time != b.time)
            return a.time > b.time;
        if (a.number != b.number)
            return a.number > b.number;
        return a.name > b.name;
    });
    return backups;
}

} // namespace

bool DialogSkin2::checkModifiedSave()
{
    if (m_undoStack->isClean())
        return true;
    const QMessageBox::StandardButton answer =
        appPrompts().question(this, tr("Skin Editor: Unsaved changes"), tr("Save changes in the skin?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return saveFile();
    return answer == QMessageBox::Discard;
}

void DialogSkin2::newFile()
{
    if (!checkModifiedSave())
        return;
    m_fileName.clear();
    m_undoStack->clear();
    m_model->clear();
    emit m_model->changed();
    setSkinEditorTitle();
    updatePreview();
}

void DialogSkin2::openFile()
{
    const QString folder = defaultSkinFolder();
    if (!checkModifiedSave())
        return;
    const QString path = appPrompts().openFileName(nullptr, tr("Open Skin"), folder, skinFilter());
    if (path.isEmpty())
        return;
    m_model->deselect();
    if (loadFile(path))
        addRecentFile(path);
    setSkinEditorTitle();
    updatePreview();
}

bool DialogSkin2::loadFile(const QString &fileName)
{
    const int result = m_model->load(fileName);
    // A skin read with parts left out opens, and says what is missing.
    if (!m_model->errorString().isEmpty()) {
        const QString opened = result == 0 ? QStringLiteral("\n\n") + tr("The skin is opened without the parts that cannot be read.")
                                           : QString();
        appPrompts().message(this, result != 0 ? QMessageBox::Critical : QMessageBox::Warning, tr("Skin"),
                             m_model->errorString() + opened, QMessageBox::Ok, QMessageBox::Ok);
    }
    if (result != 0) {
        emit m_model->changed();
        return false;
    }
    if (m_model->version > 1) {
        QMessageBox::warning(this, tr("Warning"),
                             tr("This skin file was created with a newer version of Skyloom.\n"
                                "Some features may not work."),
                             QMessageBox::Ok);
    }
    m_fileName = fileName;
    setWindowFilePath(fileName);
    m_undoStack->clear();
    emit m_model->changed();
    return true;
}

bool DialogSkin2::saveFile()
{
    bool saved = false;
    if (m_fileName.isEmpty()) {
        saved = saveAsFile() == 0;
    } else if (m_model->save(m_fileName) != 0) {
        appPrompts().message(nullptr, QMessageBox::Critical, tr("Error"),
                             tr("Error writing file '%1': %2").arg(leftToRightRun(m_fileName), m_model->errorString()),
                             QMessageBox::Ok, QMessageBox::Ok);
        saved = saveAsFile() == 0;
    } else {
        m_undoStack->setClean();
        saved = true;
    }
    setSkinEditorTitle();
    return saved;
}

int DialogSkin2::saveAsFile()
{
    const QString start = m_fileName.isEmpty() ? defaultSkinFolder() : m_fileName;
    QString name = appPrompts().saveFileName(nullptr, tr("Save Skin"), start, skinFilter());
    if (name.isEmpty())
        return 1;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".bwsk");
    const int result = m_model->save(name);
    if (result != 0) {
        appPrompts().message(nullptr, QMessageBox::Critical, tr("Error"),
                             tr("Error writing file '%1': %2").arg(leftToRightRun(name), m_model->errorString()),
                             QMessageBox::Ok, QMessageBox::Ok);
    } else {
        m_undoStack->setClean();
        addRecentFile(name);
        m_fileName = name;
        setWindowFilePath(name);
    }
    setSkinEditorTitle();
    return result;
}

void DialogSkin2::addRecentFile(const QString &path)
{
    if (path.startsWith(QLatin1String(":/")))
        return;
    if (!path.isEmpty()) {
        m_recentFiles.removeAll(path);
        m_recentFiles.prepend(path);
        while (m_recentFiles.size() > MaxRecentFiles)
            m_recentFiles.removeLast();
    }
    QSettings().setValue(QStringLiteral("skineditor/recentfiles"), m_recentFiles);
    updateRecentFiles();
}

void DialogSkin2::updateRecentFiles()
{
    m_recentMenu->clear();
    for (const QString &path : qAsConst(m_recentFiles)) {
        QAction *action = m_recentMenu->addAction(QFileInfo(path).fileName());
        action->setStatusTip(QDir::toNativeSeparators(path));
        action->setData(path);
        connect(action, &QAction::triggered, this, &DialogSkin2::slotOpenRecentFile);
    }
    if (!m_recentFiles.isEmpty()) {
        m_recentMenu->addSeparator();
        QAction *clear = m_recentMenu->addAction(tr("Clear Menu"));
        clear->setData(QStringLiteral("#"));
        connect(clear, &QAction::triggered, this, &DialogSkin2::slotOpenRecentFile);
    }
    m_recentMenu->setEnabled(!m_recentFiles.isEmpty());
}

void DialogSkin2::slotOpenRecentFile()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    if (path == QLatin1String("#")) {
        m_recentFiles.clear();
        addRecentFile(QString());
        return;
    }
    if (!checkModifiedSave())
        return;
    loadFile(path);
    setSkinEditorTitle();
    updatePreview();
}

QDir DialogSkin2::backupFolder()
{
    return BwProject::autoBackupDir();
}

void DialogSkin2::autobackup()
{
    // Unchanged skins are not written again.
    const QByteArray fingerprint = QCryptographicHash::hash(m_model->xmlString(nullptr),
                                                            QCryptographicHash::Sha1);
    if (fingerprint == m_lastBackup)
        return;
    const QDir folder = backupFolder();
    const QString stem = QStringLiteral("skin")
        + QDateTime::currentDateTime().toString(QStringLiteral("-yyyy-MM-dd(hh-mm-ss)"));
    const QByteArray archive = m_model->archive();
    const QString written = archive.isEmpty() ? QString() : writeNewFile(folder, stem, archive);
    if (written.isEmpty())
        return;
    m_lastBackup = fingerprint;
    // The backups of every window and every process share one bound. The
    // new one is written first and stays; the folder is listed after it and
    // only what lies beyond the newest of that listing is deleted. So
    // whoever lists last leaves the bound exactly, however others interleave.
    int kept = 1;
    for (const Backup &backup : listBackups(folder)) {
        if (backup.name != written && ++kept > KeptBackups)
            QFile::remove(folder.filePath(backup.name));
    }
}
