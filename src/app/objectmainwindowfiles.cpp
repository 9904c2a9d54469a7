// Main window: new, open and save, recent files, templates and the default project.
#include "app/objectmainwindow.h"

#include "app/batch/batchrun.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/bwappversion.h"
#include "app/errorlistprogress.h"
#include "app/spinforgeapplication.h"
#include "foundation/bwsystemhelpers.h"
#include "project/bwobjectproject.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Upper bound on the recent files list; addRecentFile drops the oldest entries past it.
const int maxRecentFiles = 10;

// The suffix after the last dot, lowercased, so "Shot.SFGR" and "a.b.sfgr" both give "sfgr" and
// match the checks in loadFile and openProjectFile.
QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString projectFilter()
{
    return ObjectMainWindow::tr("%1 project file (*.sfgr)").arg(appDisplayName());
}

} // namespace

// Makes the "Verhoek" subfolder of the app data folder on each call, ignoring failure when it
// already exists, and returns the path whether or not the file is there; newFile checks that
// itself.
QString ObjectMainWindow::defaultProjectFilename()
{
    QDir dir = getAppDataDirectory();
    dir.mkdir(QStringLiteral("Verhoek"));
    return dir.filePath(QStringLiteral("Verhoek/new_object_project.sfgr"));
}

// Folder of the user-scope INI settings file, with a trailing slash so callers can append a file
// name directly.
QString ObjectMainWindow::settingsPath()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
    return QFileInfo(settings.fileName()).absolutePath() + QLatin1Char('/');
}

// The list is taken by value, so removing duplicates leaves the caller's collector untouched. With
// 8 distinct errors the box reads "8 problems were found. The first 5:" followed by five lines;
// with 5 or fewer only the lines show.
void ObjectMainWindow::showErrors(QStringList errors)
{
    errors.removeDuplicates();
    if (errors.isEmpty())
        return;
    // A long list (a sequence whose files are missing has one per picture)
    // shows by its count and its first lines.
    const int listed = 5;
    QString text = errors.mid(0, listed).join(QLatin1Char('\n'));
    if (errors.size() > listed)
        text = tr("%n problems were found. The first %1:", nullptr, int(errors.size())).arg(listed) + QLatin1Char('\n')
            + text;
    appPrompts().warning(this, tr("Warning"), text);
}

// Every window on the project is closed and unsaved edits settled first; false means an editor
// stayed open or the user cancelled. The loaded file name is cleared so Save asks for a path, and
// the modified flag is reset so the load itself is not an edit.
bool ObjectMainWindow::newFile()
{
    if (!closeEditors(true) || !checkModifiedSave())
        return false;
    QString name = defaultProjectFilename();
    if (!QFileInfo::exists(name))
        name = QString::fromLatin1(builtInProject);
    // No collector is passed, so problems in the default or built-in project are not reported.
    project->load(name, nullptr);
    project->loadThumbnails(nullptr);
    project->fileName.clear();
    project->resetModified();
    untouchedNewProject = true;
    newFormatCombo->setCurrentIndex(0);
    updateLabels();
    resetOutputBoxes();
    return true;
}

// The dialog starts in the project's file, else the last path in the settings, else Documents. The
// chosen path goes to the application's newObjectWindow, not to loadFile here; a cancelled dialog
// gives an empty path and nothing happens.
void ObjectMainWindow::openFile()
{
    QString start = project->fileName;
    if (start.isEmpty())
        start = QSettings().value(QStringLiteral("general/lastpath")).toString();
    if (start.isEmpty())
        start = documentsFolder();
    if (!checkModifiedSave())
        return;
    const QString filter = projectFilter() + QStringLiteral(";;") + tr("Vaultlens project file (*.vlp)");
    const QString path = appPrompts().openFileName(this, tr("Open File"), start, filter);
    if (!path.isEmpty() && globalApp)
        globalApp->newObjectWindow(path, true, false, this);
}

void ObjectMainWindow::loadFile(const QString &fileName, bool asTemplate)
{
    const QString path = QDir::fromNativeSeparators(fileName);
    if (!QFileInfo::exists(path)) {
        showErrors({tr("'%1' can't be opened: there is no such file or folder.").arg(isolatedPath(path))});
        return;
    }
    // Suffixes other than these four are ignored without a message.
    const QString suffix = suffixOf(path);
    if (suffix == QLatin1String("sfgr") || suffix == QLatin1String("vlp"))
        openProjectFile(path, asTemplate);
    else if (suffix == QLatin1String("bwsk"))
        openSkinFile(path);
    else if (suffix == QLatin1String("bwpkg"))
        openPackageFile(path);
}

int ObjectMainWindow::openProjectFile(const QString &fileName, bool asTemplate)
{
    // Returning 1 here is the "window stayed open" code the header documents, distinct from any
    // load error.
    if (!closeEditors(true))
        return 1;
    // A failed load leaves the project and its file name as they were, and
    // the window as free for the next Open as it was; the errors name the
    // file, so the user knows Save still writes the old one.
    BwErrorCollector errors;
    const int result = suffixOf(fileName) == QLatin1String("vlp") ? project->loadVaultlens(fileName, &errors)
                                                                   : project->load(fileName, &errors);
    if (result != 0) {
        errors.reportError(tr("The project '%1' can't be loaded.").arg(isolatedPath(fileName)));
    } else {
        untouchedNewProject = false;
        if (asTemplate)
            project->fileName.clear();
        ErrorListProgressDialog *progressDialog = nullptr;
        // Resource projects get no progress window and no recent entry unless opened as a
        // template; addRecentFile drops ":/" paths in any case.
        if (asTemplate || !fileName.startsWith(QLatin1String(":/"))) {
            progressDialog = new ErrorListProgressDialog(this);
            addRecentFile(fileName);
            if (dlgWebserver)
                dlgWebserver->setBasePath(project->basePath(true));
        }
        project->loadThumbnails(progressDialog ? progressDialog->getProgress() : nullptr);
        project->expandUserdata();
        // Errors met while building thumbnails are merged before the dialog that collected them is
        // deleted.
        if (progressDialog)
            errors.errors += progressDialog->errors;
        delete progressDialog;
    }
    updateLabels();
    resetOutputBoxes();
    showErrors(errors.errors);
    return result;
}

void ObjectMainWindow::openPictureFolder(const QString &folder, const QString &templateProject)
{
    BwErrorCollector errors;
    // A failed template load records an error, which skips the pour below.
    if (!templateProject.isEmpty() && project->load(templateProject, &errors) != BwObjectProject::LoadOk)
        errors.reportError(tr("The project '%1' can't be loaded.").arg(isolatedPath(templateProject)));
    else if (templateProject.isEmpty())
        project->init(int(folderPictures(folder).size()), 1, 1, 1);
    // pourFolder runs only when no error came before, by short-circuit.
    if (errors.errors.isEmpty() && pourFolder(project, folder, &errors)) {
        untouchedNewProject = false;
        ErrorListProgressDialog progressDialog(this);
        project->loadThumbnails(progressDialog.getProgress());
        project->expandUserdata();
        errors.errors += progressDialog.errors;
    } else {
        // Nothing was poured: the window shows its new project again, free
        // for the next file opened, and no half-made project to be saved.
        newFile();
    }
    updateLabels();
    resetOutputBoxes();
    showErrors(errors.errors);
}

void ObjectMainWindow::openRecentFile()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    // "#" is the data of the Clear Menu entry; an empty name makes addRecentFile store the emptied
    // list and rebuild the menu without adding anything.
    if (path == QLatin1String("#")) {
        recentFiles.clear();
        addRecentFile(QString());
        return;
    }
    // A window with edits, or one already holding a file, keeps its project and the path opens
    // through newObjectWindow; only an untouched new project is replaced here.
    if (isModified() || !untouchedNewProject) {
        if (globalApp)
            globalApp->newObjectWindow(path, true, false);
    } else {
        openProjectFile(path, false);
    }
}

void ObjectMainWindow::newFromTemplateFile()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || action->data().toString() == QLatin1String("#"))
        return;
    const QString path = action->data().toString();
    ObjectMainWindow *shown = this;
    // shown stays null when there is no application object, and then no window is marked.
    if (isModified() || !untouchedNewProject)
        shown = globalApp ? globalApp->newObjectWindow(path, true, true) : nullptr;
    else
        openProjectFile(path, true);
    // The window with the new project from the template, never one that
    // shows a file, is free for the next file opened.
    if (shown && shown->project->fileName.isEmpty())
        shown->untouchedNewProject = true;
}

void ObjectMainWindow::openNewProject(const QString &fileName)
{
    // A missing file is skipped without a message; openProjectFile still closes the editors before
    // loading.
    if (checkModifiedSave() && QFileInfo::exists(fileName))
        openProjectFile(fileName, false);
}

void ObjectMainWindow::addRecentFile(const QString &name)
{
    if (name.startsWith(QLatin1String(":/")))
        return;
    // A path given relative to the working folder (on the command line) is
    // kept absolute, so the entry still opens from a later start elsewhere.
    const QString fileName = name.isEmpty() ? name : QFileInfo(name).absoluteFilePath();
    // An existing entry moves to the front. A new one is prepended and the list trimmed: with 10
    // entries, adding an 11th drops the last. An empty name changes nothing but still saves and
    // rebuilds.
    if (recentFiles.contains(fileName)) {
        recentFiles.move(recentFiles.indexOf(fileName), 0);
    } else if (!fileName.isEmpty()) {
        recentFiles.prepend(fileName);
        while (recentFiles.size() > maxRecentFiles)
            recentFiles.removeLast();
    }
    QSettings().setValue(QStringLiteral("general/recentfiles"), recentFiles);
    updateRecentFiles();
}

void ObjectMainWindow::updateRecentFiles()
{
    recentFilesMenu->clear();
    for (const QString &path : qAsConst(recentFiles)) {
        // The menu shows only the file name; the full path goes in the status tip and in the data
        // that openRecentFile reads.
        QAction *action = recentFilesMenu->addAction(QDir::toNativeSeparators(QFileInfo(path).fileName()));
        action->setStatusTip(QDir::toNativeSeparators(path));
        action->setData(path);
        connect(action, &QAction::triggered, this, &ObjectMainWindow::openRecentFile);
    }
    recentFilesMenu->setEnabled(!recentFiles.isEmpty());
    // The separator and Clear Menu appear only when there is something to clear; its "#" data is
    // the marker openRecentFile checks.
    if (!recentFiles.isEmpty()) {
        recentFilesMenu->addSeparator();
        QAction *clear = recentFilesMenu->addAction(tr("Clear Menu"));
        clear->setData(QStringLiteral("#"));
        connect(clear, &QAction::triggered, this, &ObjectMainWindow::openRecentFile);
    }
}

void ObjectMainWindow::updateTemplateFiles()
{
    templatesMenu->clear();
    const QDir folder = BwObjectProject::defaultTemplateDirectory();
    // Entries come sorted by name; baseName cuts at the first dot, so "a.b.sfgr" is listed as "a".
    const QFileInfoList templates =
        folder.entryInfoList({QStringLiteral("*.sfgr")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : templates) {
        QAction *action = templatesMenu->addAction(QDir::toNativeSeparators(file.baseName()));
        action->setData(folder.filePath(file.fileName()));
        connect(action, &QAction::triggered, this, &ObjectMainWindow::newFromTemplateFile);
    }
    templatesMenu->setEnabled(!templates.isEmpty());
}

bool ObjectMainWindow::saveFile()
{
    int result;
    // A project with a file name is saved with an empty path argument; one without goes through
    // Save As, whose 1 for a cancel makes this return false.
    if (!project->fileName.isEmpty()) {
        BwErrorCollector errors;
        result = project->save(QString(), &errors);
        showErrors(errors.errors);
    } else {
        result = saveAsFile();
    }
    if (result == 0)
        untouchedNewProject = false;
    updateLabels();
    return result == 0;
}

int ObjectMainWindow::saveAsFile()
{
    QString suggestion = project->fileName;
    // Example: no file, no project name, base path "./" and no last path give
    // "<Documents>/new_project.sfgr".
    if (suggestion.isEmpty()) {
        QString name = project->projectName(false);
        if (name.isEmpty())
            name = tr("new_project");
        QString folder = QDir::fromNativeSeparators(project->basePath(true));
        // "./" is treated as no real folder, so the project's last path is tried instead.
        if (folder == QLatin1String("./"))
            folder = QDir::fromNativeSeparators(project->lastPath);
        if (folder.isEmpty())
            folder = documentsFolder();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        suggestion = folder + name + QStringLiteral(".sfgr");
    }
    QString path = appPrompts().saveFileName(this, tr("Save %1 project file").arg(appDisplayName()), suggestion,
                                             projectFilter());
    if (path.isEmpty())
        return 1;
    // The suffix is added only when there is none: "shot" becomes "shot.sfgr", while "shot.v1" is
    // kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".sfgr");

    BwErrorCollector errors;
    const int result = project->save(path, &errors);
    // Only a file that was written is worth offering again; a saved project
    // is no longer one that a New or an opened file may replace.
    if (result == 0) {
        addRecentFile(path);
        untouchedNewProject = false;
    }
    updateLabels();
    showErrors(errors.errors);
    return result;
}

bool ObjectMainWindow::checkModifiedSave()
{
    if (!project->isModified())
        return true;
    const QMessageBox::StandardButton answer =
        appPrompts().question(this, tr("Unsaved changes"), tr("Save changes?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton);
    // Returning saveFile's result means a failed or cancelled save also stops the caller; Cancel,
    // or closing the box, returns false.
    if (answer == QMessageBox::Save)
        return saveFile();
    return answer == QMessageBox::Discard;
}

void ObjectMainWindow::saveAsDefault()
{
    BwErrorCollector errors;
    // Writes the configuration to the file that newFile loads in place of the built-in project.
    project->saveConfigAs(defaultProjectFilename(), &errors);
    showErrors(errors.errors);
}

void ObjectMainWindow::deleteDefault()
{
    const QMessageBox::StandardButton answer = appPrompts().question(
        this, tr("Reset Default Settings"),
        tr("Do you really want to reset your default settings to the system default settings?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // With the file gone, newFile falls back to the built-in project; the result of the removal is
    // not checked.
    if (answer == QMessageBox::Yes)
        QFile::remove(defaultProjectFilename());
}

void ObjectMainWindow::saveAsTemplate()
{
    const QString name = appPrompts().text(this, tr("Save as Template"), tr("Template name"));
    if (name.isEmpty())
        return;
    // A name with "/" or a leading "." is refused before any file is touched.
    if (name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) {
        appPrompts().warning(this, tr("Save as Template"), tr("A template name cannot contain \"/\" or start with \".\"."));
        return;
    }
    const QString target = BwObjectProject::defaultTemplateDirectory().filePath(name + QStringLiteral(".sfgr"));
    if (QFileInfo::exists(target)) {
        // Cancel is the default button, so only an explicit Yes replaces the existing template.
        const QMessageBox::StandardButton answer = appPrompts().question(
            this, tr("Save as Template"), tr("'%1' already exists. Do you want to replace it?").arg(leftToRightRun(name)),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    BwErrorCollector errors;
    project->saveConfigAs(target, &errors);
    showErrors(errors.errors);
    // The Templates menu is rebuilt so a new template appears at once.
    updateTemplateFiles();
}
