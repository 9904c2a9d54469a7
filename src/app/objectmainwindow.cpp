// Main window: construction, actions, menus, tool bar and the windows it opens.
#include "app/objectmainwindow.h"

#include "foundation/widgets/appprompts.h"
#include "app/capturewindowopener.h"
#include "foundation/bwappversion.h"
#include "foundation/bwhelppage.h"
#include "app/dialogobjectconvert.h"
#include "app/dlgcreateobjectdroplet.h"
#include "app/dlgobjectabout.h"
#include "app/errorlistprogress.h"
#include "app/firststart.h"
#include "app/spinforgeapplication.h"
#include "dialogs/project/dialogobjectinput.h"
#include "dialogs/project/dialogobjectlighttable.h"
#include "dialogs/project/dialogobjectsettings.h"
#include "dialogs/project/dialogobjectuserdata.h"
#include "dialogs/project/dialogobjectviewingparameter.h"
#include "imageprocessing/dialogimageprocessing.h"
#include "foundation/bwprogress.h"
#include "foundation/widgets/bwwindowplacement.h"
#include "hotspots/dialogobjecthotspot.h"
#include "project/bwobjectproject.h"
#include "skineditor/window/dialogskin2.h"
#include "skineditor/window/skineditoropener.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

// The steps run in an order they depend on: the group boxes and actions exist before the menus and
// tool bar use them, and the menus exist before the recent-file and template lists fill them.
ObjectMainWindow::ObjectMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    project = new BwObjectProject;
    // The project starts from the built-in project text and its thumbnails before any file is
    // opened.
    project->load(QString::fromLatin1(builtInProject), nullptr);
    project->loadThumbnails(nullptr);
    QSettings settings;
    project->thumbnailSize = settings.value(QStringLiteral("general/previewsize"), 256).toInt();

    // At start-up, a window still marked untouched is the one that takes the picture folder or
    // template given on the command line.
    untouchedNewProject = true;
    // Closing the window deletes it, so the destructor below runs on close.
    setAttribute(Qt::WA_DeleteOnClose);
    setStatusBar(new QStatusBar(this));

    createInputGroupBox();
    createViewingParameterGroupBox();
    createUserdataGroupBox();
    createHotspotGroupBox();
    createOutputGroupBox();
    createActions();
    createMenus();
    createToolBars();

    connect(createAllButton, &QPushButton::clicked, this, &ObjectMainWindow::exportAll);

    auto *central = new QFrame(this);
    auto *columns = new QHBoxLayout(central);
    auto *left = new QVBoxLayout;
    left->addWidget(inputGroupBox);
    left->addWidget(viewingParameterGroupBox);
    left->addWidget(userdataGroupBox);
    left->addWidget(hotspotGroupBox);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(outputGroupBox);
    columns->addLayout(left);
    columns->addLayout(right);
    setCentralWidget(central);
    setAcceptDrops(false);

    recentFiles = settings.value(QStringLiteral("general/recentfiles")).toStringList();
    // Walking backwards keeps the indexes of unchecked entries valid when an entry is removed.
    for (int i = recentFiles.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(recentFiles.at(i)))
            recentFiles.removeAt(i);
    }
    updateRecentFiles();
    updateTemplateFiles();

    newFile();

    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ObjectMainWindow::updatePreviewTimer);
    // Every 20 ms the timer calls updatePreviewTimer(), which starts the automatic update check
    // once scheduleUpdateCheck() below has marked one as due.
    timer->start(20);
    installBuiltinFolders();
    scheduleUpdateCheck(QDateTime::currentSecsSinceEpoch());

    // Remembered sizes win; a first start shows every control. Without a
    // remembered position the window manager places the window.
    const QVariant storedSize = settings.value(QStringLiteral("mainwindow/size"));
    // Without a stored size, initialWindowSize() is asked for one, with 500 by 300 as its input.
    const QSize size = storedSize.isValid() ? storedSize.toSize() : initialWindowSize(this, QSize(500, 300));
    // Holding Shift at start ignores both the stored size and the stored position.
    if (!(QApplication::queryKeyboardModifiers() & Qt::ShiftModifier)) {
        resize(size);
        const QVariant position = settings.value(QStringLiteral("mainwindow/pos"));
        if (position.isValid())
            move(keptOnScreen(position.toPoint(), size));
    }
    updateHintSize();

    // The labels are refreshed whenever the project reports updated images.
    connect(project, &BwObjectProject::imagesUpdated, this, &ObjectMainWindow::updateLabels);
}

ObjectMainWindow::~ObjectMainWindow()
{
    // The state of the open-after-creation box is remembered for the next window.
    QSettings().setValue(QStringLiteral("export/openaftercreate"), openAfterCreationCheck->isChecked());
    // Child windows (dialogs, editors) work on the project: they go first,
    // with the hotspot editor, a window without parent.
    delete hotspotDialog;
    // Only direct children that are separate windows are deleted here. Ordinary child widgets are
    // destroyed by the base class after this body ends.
    const QList<QWidget *> children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            delete child;
    }
    // The project is deleted last, once none of the windows that work on it remain.
    delete project;
}

bool ObjectMainWindow::isModified()
{
    return project->isModified();
}

bool ObjectMainWindow::openAfterCreation() const
{
    // Returns false while the check box does not exist yet.
    return openAfterCreationCheck && openAfterCreationCheck->isChecked();
}

void ObjectMainWindow::createActions()
{
    // Every action gets its status tip. Only those passed true (New, Open and Save, the three on
    // the tool bar) also get it as a tool tip.
    auto makeAction = [this](const QString &text, const char *icon, const QString &tip, bool toolTip) {
        auto *action = new QAction(text, this);
        if (icon)
            action->setIcon(QIcon(QString::fromLatin1(icon)));
        action->setStatusTip(tip);
        if (toolTip)
            action->setToolTip(tip);
        return action;
    };

    newAct = makeAction(tr("&New"), ":/images/filenew.png", tr("Create a new project."), true);
    newAct->setShortcut(QKeySequence(tr("Ctrl+N")));
    // Each New opens a separate main window through the application object. Without an application
    // object, nothing happens.
    connect(newAct, &QAction::triggered, this, [] {
        if (globalApp)
            globalApp->newObjectWindow();
    });

    openAct = makeAction(tr("&Open..."), ":/images/project_open.png", tr("Open project."), true);
    openAct->setShortcut(QKeySequence(tr("Ctrl+O")));
    connect(openAct, &QAction::triggered, this, &ObjectMainWindow::openFile);

    saveAct = makeAction(tr("&Save"), ":/images/filesave.png", tr("Save project."), true);
    saveAct->setShortcut(QKeySequence(tr("Ctrl+S")));
    connect(saveAct, &QAction::triggered, this, &ObjectMainWindow::saveFile);

    saveAsAct = makeAction(tr("Save as..."), ":/images/filesaveas.png", tr("Save project with a different name."),
                           false);
    saveAsAct->setShortcut(QKeySequence(tr("Ctrl+Shift+S")));
    connect(saveAsAct, &QAction::triggered, this, &ObjectMainWindow::saveAsFile);

    saveAsDefaultAct = makeAction(tr("Save as Default"), nullptr, tr("Save the current settings as default."), false);
    connect(saveAsDefaultAct, &QAction::triggered, this, &ObjectMainWindow::saveAsDefault);

    resetDefaultAct = makeAction(tr("&Reset Default"), nullptr,
                                 tr("Reset current default settings to the systems default settings."), false);
    connect(resetDefaultAct, &QAction::triggered, this, &ObjectMainWindow::deleteDefault);

    saveAsDropletAct = makeAction(tr("Save as Droplet..."), nullptr, tr("Save as a Droplet"), false);
    connect(saveAsDropletAct, &QAction::triggered, this, &ObjectMainWindow::saveAsDroplet);

    saveAsTemplateAct = makeAction(tr("Save as Template..."), nullptr, QString(), false);
    connect(saveAsTemplateAct, &QAction::triggered, this, &ObjectMainWindow::saveAsTemplate);

    settingsAct = makeAction(tr("Settings..."), ":/images/settings.png", QString(), false);
    // Menu roles let Qt move Settings, Quit and About into the application menu on macOS.
    settingsAct->setMenuRole(QAction::PreferencesRole);
    connect(settingsAct, &QAction::triggered, this, &ObjectMainWindow::openSettings);

    closeAct = makeAction(tr("&Close"), nullptr, tr("Close this project's window."), false);
    closeAct->setShortcuts(QKeySequence::Close);
    connect(closeAct, &QAction::triggered, this, &QWidget::close);

    quitAct = makeAction(tr("&Quit"), nullptr, tr("Close every window and quit."), false);
    quitAct->setShortcut(QKeySequence(tr("Ctrl+Q")));
    quitAct->setMenuRole(QAction::QuitRole);
    // Quit asks the application to close every window. Without an application object, only this
    // window closes.
    connect(quitAct, &QAction::triggered, this, [this] {
        if (globalApp)
            globalApp->quitAll();
        else
            close();
    });

    aboutAct = makeAction(tr("&About %1").arg(appDisplayName()), nullptr, QString(), false);
    aboutAct->setMenuRole(QAction::AboutRole);
    connect(aboutAct, &QAction::triggered, this, &ObjectMainWindow::openAbout);

    onlineHelpAct = makeAction(tr("Online &Help"), ":/images/help.png", QString(), false);
    onlineHelpAct->setShortcut(QKeySequence::HelpContents);
    connect(onlineHelpAct, &QAction::triggered, this, &ObjectMainWindow::openOnlineHelp);

    checkForUpdatesAct = makeAction(tr("Check for Updates"), nullptr, QString(), false);
    connect(checkForUpdatesAct, &QAction::triggered, this, &ObjectMainWindow::versionCheck);

    skinEditorAct = makeAction(tr("Skin Editor..."), nullptr, tr("Launch the Skin Editor."), false);
    skinEditorAct->setShortcut(QKeySequence(tr("Ctrl+K")));
    connect(skinEditorAct, &QAction::triggered, this, &ObjectMainWindow::openSkinEditor);

    webServerAct = makeAction(tr("Integrated Web Server..."), nullptr, tr("Show integrated web server window."),
                              false);
    connect(webServerAct, &QAction::triggered, this, &ObjectMainWindow::openWebserver);

    controlWindowAct = makeAction(tr("Camera/Turntable Control..."), nullptr,
                                  tr("Show camera and turntable control window."), false);
    connect(controlWindowAct, &QAction::triggered, this, &ObjectMainWindow::openControlWindow);
}

void ObjectMainWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(newAct);
    fileMenu->addAction(openAct);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addSeparator();
    // Recent Files and New from Template start empty. The constructor fills them after this
    // through updateRecentFiles() and updateTemplateFiles().
    recentFilesMenu = fileMenu->addMenu(tr("Recent Files"));
    fileMenu->addSeparator();
    fileMenu->addAction(saveAsDefaultAct);
    fileMenu->addAction(resetDefaultAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveAsDropletAct);
    fileMenu->addAction(saveAsTemplateAct);
    templatesMenu = fileMenu->addMenu(tr("New from Template"));
    fileMenu->addSeparator();
    fileMenu->addAction(settingsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(closeAct);
    fileMenu->addAction(quitAct);

    QMenu *toolsMenu = menuBar()->addMenu(tr("&Tools"));
    toolsMenu->addAction(skinEditorAct);
    toolsMenu->addAction(webServerAct);
    toolsMenu->addAction(controlWindowAct);

    menuBar()->addSeparator();

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(onlineHelpAct);
    helpMenu->addAction(checkForUpdatesAct);
}

void ObjectMainWindow::createToolBars()
{
    QToolBar *fileToolBar = addToolBar(tr("File"));
    fileToolBar->setObjectName(QStringLiteral("fileToolBar"));
    fileToolBar->addAction(newAct);
    fileToolBar->addAction(openAct);
    fileToolBar->addAction(saveAct);
    fileToolBar->setMovable(false);
    // The tool bar stays hidden unless toolbar/hidefiles is set to false.
    fileToolBar->setVisible(!QSettings().value(QStringLiteral("toolbar/hidefiles"), true).toBool());
}

void ObjectMainWindow::updatePreviewTimer()
{
    // A tick does nothing unless an update check is due.
    runDueUpdateCheck();
}

void ObjectMainWindow::versionCheck()
{
    // This check is the user's own request, so it reports when no feed is set.
    startUpdateCheck(false);
}

// The help page that ships with the program, in the browser.
void ObjectMainWindow::openOnlineHelp()
{
    const QUrl help = helpPageUrl();
    // An empty URL means the help page could not be provided, so the user gets a warning instead.
    if (help.isEmpty()) {
        appPrompts().warning(this, tr("Online Help"),
                             tr("The help page could not be written to the program's data folder."));
        return;
    }
    appPrompts().openUrl(help);
}

void ObjectMainWindow::closeEvent(QCloseEvent *event)
{
    // The editors first: their edits saved into the project are asked about
    // with the project's own.
    if (!closeEditors(false) || !checkModifiedSave()) {
        // If an editor refuses to close or a save is declined, the window stays open and nothing
        // is stored.
        event->ignore();
        return;
    }
    event->accept();
    QSettings settings;
    // Position and size are saved only for a window that actually closes.
    settings.setValue(QStringLiteral("mainwindow/pos"), keptOnScreen(pos(), size()));
    settings.setValue(QStringLiteral("mainwindow/size"), size());
}

// Project dialogs: one of each per window, modeless, deleted on close.

bool ObjectMainWindow::closeEditors(bool allProjectWindows)
{
    // Guarded pointers are used because closing one window may delete another. A deleted window
    // then reads as null and is skipped.
    QList<QPointer<QWidget>> windows;
    if (hotspotDialog)
        windows << hotspotDialog.data();
    // Closed untouched, it gives the project back as it found it.
    if (imageProcessingDialog)
        windows << imageProcessingDialog.data();
    // Skin editors are searched for among all descendants, not only direct children.
    const QList<DialogSkin2 *> skinEditors = findChildren<DialogSkin2 *>();
    for (DialogSkin2 *editor : skinEditors)
        windows << editor;
    // The other project dialogs are included only when all project windows are to be closed.
    // closeEvent() passes false, so it leaves them out.
    if (allProjectWindows) {
        for (QDialog *dialog : {lightTableDialog.data(), viewingParameterDialog.data(), inputDialog.data(),
                                userdataDialog.data(), convertDialog.data()})
            windows << dialog;
    }
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        // Hidden windows are skipped. The first window that refuses to close stops the loop and
        // makes the method return false, and the windows after it stay open.
        if (window && window->isVisible() && !window->close())
            return false;
    }
    return true;
}

bool ObjectMainWindow::raiseDialog(QDialog *dialog)
{
    if (!dialog)
        return false;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return true;
}

void ObjectMainWindow::openConvert()
{
    // When newProjectDialog() returns null, nothing is connected or shown.
    if (auto *dialog = newProjectDialog<DialogObjectConvert>(convertDialog)) {
        connect(dialog, &QObject::destroyed, this, &ObjectMainWindow::openConvertClosed);
        // Queued: openNewProject runs from the event loop, after the dialog's own signal handling
        // has returned.
        connect(dialog, &DialogObjectConvert::openNewProject, this, &ObjectMainWindow::openNewProject,
                Qt::QueuedConnection);
        dialog->show();
    }
}

void ObjectMainWindow::openConvertClosed()
{
    updateLabels();
}

void ObjectMainWindow::rebuildGrid(bool fromConfig, bool clearCaches)
{
    QStringList errors;
    {
        // The progress window lives only inside this block, so it is gone before the errors it
        // gathered are shown.
        ErrorListProgressDialog progressDialog(this);
        BwProgress *progress = progressDialog.getProgress();
        progress->setLabel(tr("Updating Project"));
        progress->step();
        // fromConfig first rebuilds the project from its configuration. clearCaches also drops the
        // raw cache after the thumbnails are reloaded.
        if (fromConfig)
            project->initFromConfig(progress);
        project->loadThumbnails(progress);
        if (clearCaches)
            project->clearRawCache();
        // The errors are copied out before the dialog is destroyed at the end of the block.
        errors = progressDialog.errors;
    }
    updateLabels();
    showErrors(errors);
}

void ObjectMainWindow::openInputAccept()
{
    // Accepted input settings rebuild the grid from the configuration and keep the caches.
    rebuildGrid(true, false);
}

void ObjectMainWindow::openLightTableAccept()
{
    // An accepted light table is stored back into the configuration, and the labels show the
    // result.
    project->updateToConfig();
    updateLabels();
}

void ObjectMainWindow::openLightTableReject()
{
    // The window has put back the grid it opened on; only individual
    // pictures have an order of their own to store and show again.
    if (project->inputType() == ObjectInputImages) {
        project->updateToConfig();
        rebuildGrid(false, false);
    } else {
        updateLabels();
    }
}

void ObjectMainWindow::openImageProcessingClosed()
{
    // After image processing the grid is rebuilt without reading the configuration, and the raw
    // cache is cleared.
    rebuildGrid(false, true);
}

void ObjectMainWindow::openInput()
{
    if (auto *dialog = newProjectDialog<DialogObjectInput>(inputDialog)) {
        connect(dialog, &QDialog::accepted, this, &ObjectMainWindow::openInputAccept);
        connect(dialog, &QObject::destroyed, this, &ObjectMainWindow::updateLabels);
        dialog->show();
    }
}

void ObjectMainWindow::openUserdata()
{
    if (auto *dialog = newProjectDialog<DialogObjectUserdata>(userdataDialog)) {
        connect(dialog, &QObject::destroyed, this, &ObjectMainWindow::updateLabels);
        dialog->show();
    }
}

void ObjectMainWindow::openViewingParameter()
{
    if (auto *dialog = newProjectDialog<DialogObjectViewingParameter>(viewingParameterDialog)) {
        connect(dialog, &QObject::destroyed, this, &ObjectMainWindow::updateLabels);
        dialog->show();
    }
}

void ObjectMainWindow::openLightTable()
{
    // Called before the dialog is made, as it is again after an accepted session.
    project->updateToConfig();
    if (auto *dialog = newProjectDialog<DialogObjectLightTable>(lightTableDialog)) {
        connect(dialog, &QDialog::accepted, this, &ObjectMainWindow::openLightTableAccept);
        connect(dialog, &QDialog::rejected, this, &ObjectMainWindow::openLightTableReject);
        dialog->show();
    }
}

void ObjectMainWindow::openSettings()
{
    // The settings window is modal, so the labels are refreshed once it closes.
    DialogObjectSettings settings(this);
    settings.exec();
    updateLabels();
}

void ObjectMainWindow::saveAsDroplet()
{
    // Only one droplet builder runs at a time, and the global pointer lets other code reach it
    // while exec() runs.
    if (dlgCreateObjectDroplet)
        return;
    DlgCreateObjectDroplet droplet(project, this);
    dlgCreateObjectDroplet = &droplet;
    droplet.exec();
    // The pointer is reset after exec() returns, before the dialog on the stack is destroyed.
    dlgCreateObjectDroplet = nullptr;
}

void ObjectMainWindow::openImageProcessing()
{
    if (auto *dialog = newProjectDialog<DialogImageProcessing>(imageProcessingDialog)) {
        // Queued: the rebuild's progress window runs events, which must not
        // reach the editor while it is being destroyed.
        connect(dialog, &QObject::destroyed, this, &ObjectMainWindow::openImageProcessingClosed,
                Qt::QueuedConnection);
        dialog->show();
    }
}

void ObjectMainWindow::openHotspot()
{
    if (auto *dialog = newProjectDialog<DialogObjectHotspot>(hotspotDialog)) {
        connect(dialog, &QObject::destroyed, this, &ObjectMainWindow::updateLabels);
        dialog->show();
    }
}

void ObjectMainWindow::openControlWindow()
{
    openCaptureWindow(this);
}

// The leading :: calls the free function of the same name. Without it, the name would find this
// member.
void ObjectMainWindow::openSkinEditor()
{
    ::openSkinEditor(this, project);
}

// Opens the skin editor on a file, with no project.
void ObjectMainWindow::openSkinFile(const QString &path)
{
    ::openSkinEditor(this, nullptr, path);
}

// Tool windows.

void ObjectMainWindow::openWebserver()
{
    // An existing server window is brought to the front instead of making a second one.
    if (dlgWebserver) {
        dlgWebserver->show();
        dlgWebserver->raise();
        dlgWebserver->activateWindow();
        return;
    }
    // Created without a parent, so it is a separate window. Its base path comes from the project
    // only here, at creation.
    dlgWebserver = new BwWebServerDialog(nullptr);
    dlgWebserver->setBasePath(project->basePath(true));
    dlgWebserver->show();
}

void ObjectMainWindow::openPackageFile(const QString &path)
{
    openWebserver();
    // The package is served under a prefix. An empty prefix means it was not added, so no browser
    // is opened.
    const QString prefix = dlgWebserver->addPackage(QFileInfo(path).absoluteFilePath());
    if (prefix.isEmpty())
        return;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("localhost"));
    url.setPort(dlgWebserver->port());
    // The browser opens http on localhost at the server's port with the path /prefix/. For
    // example, port 8080 and prefix pkg give path /pkg/ on port 8080.
    url.setPath(QLatin1Char('/') + prefix + QLatin1Char('/'));
    appPrompts().openUrl(url);
}

void ObjectMainWindow::openAbout()
{
    // The About window is modal and has no parent, and it is destroyed when this method returns.
    DlgObjectAbout about(nullptr);
    about.exec();
}

void ObjectMainWindow::linkActivated(const QString &link)
{
    // Links from labels open through appPrompts(), as in the About window.
    appPrompts().openUrl(QUrl(link));
}
