/*
 * The application object keeps the main windows in m_windows, adding each one when it is made and
 * dropping it through its destroyed signal. It remembers the first window as the main window and
 * keeps the windows that a failed load left empty. newObjectWindow first looks for a window that
 * already shows the file, then reuses a window holding an untouched new project, and only then
 * makes a new window. Quitting is decided here rather than by Qt: closing the last window quits
 * only when the setting allows it, otherwise the window-less menu bar appears. Every event passes
 * through notify, which sets a write guard with no holder for the whole dispatch.
 */
#include "app/spinforgeapplication.h"

#include "app/editorhooks.h"
#include "app/objectmainwindow.h"
#include "dialogs/project/dialogobjectsettings.h"
#include "foundation/bwappversion.h"
#include "foundation/bwwriteguard.h"
#include "foundation/widgets/bwapplicationstyle.h"
#include "foundation/widgets/bwwindowplacement.h"
#include "project/bwobjectproject.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>

SpinforgeApplication *globalApp = nullptr;

SpinforgeApplication::SpinforgeApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // globalApp is set before anything else is installed, so it is non-null from this point on.
    globalApp = this;
    installEditorHooks();
    setStyle(new BwApplicationStyle);
    fitWindowsOnScreen(this);
    // Whether the program ends with its last window is decided when it closes.
    setQuitOnLastWindowClosed(false);
    connect(this, &QGuiApplication::lastWindowClosed, this, &SpinforgeApplication::quitAfterLastWindow);
}

SpinforgeApplication::~SpinforgeApplication()
{
    // The menu bar was built without a parent, so nothing else deletes it.
    delete m_menuBar;
}

void SpinforgeApplication::buildMenuBar()
{
    // A second call does nothing and leaves the first bar and its actions in place.
    if (m_menuBar)
        return;
    m_menuBar = new QMenuBar(nullptr);
    QMenu *menu = m_menuBar->addMenu(QCoreApplication::translate("Main", "File"));
    menu->addAction(QCoreApplication::translate("Main", "Settings"), this, &SpinforgeApplication::openSettings);
    QAction *create = menu->addAction(QIcon(QStringLiteral(":/images/filenew.png")),
                                      QCoreApplication::translate("Main", "&New"), this,
                                      [this] { newObjectWindow(); });
    create->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    create->setStatusTip(QCoreApplication::translate("Main", "Create a new project."));
    QAction *open = menu->addAction(QIcon(QStringLiteral(":/images/project_open.png")),
                                    QCoreApplication::translate("Main", "&Open"), this,
                                    &SpinforgeApplication::openFile);
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    open->setStatusTip(QCoreApplication::translate("Main", "Open project."));
    m_menuBar->setWindowTitle(appDisplayName());
    // The filter lets eventFilter see the bar's Close event.
    m_menuBar->installEventFilter(this);
}

bool SpinforgeApplication::quitWithLastWindow()
{
    // A missing setting counts as true, so by default the program ends with its last window.
    return QSettings().value(QStringLiteral("general/quitlastwindow"), true).toBool();
}

void SpinforgeApplication::showWindowlessMenuBar(bool show)
{
    // Nothing is done for a native menu bar, which the desktop shows, or when the bar is already
    // in the requested state.
    if (!m_menuBar || m_menuBar->isNativeMenuBar() || m_menuBar->isVisible() == show)
        return;
    if (show) {
        m_menuBar->adjustSize();
        // The bar is widened to at least 320 pixels; for example, an adjusted width of 180 becomes
        // 320.
        m_menuBar->resize(qMax(m_menuBar->width(), 320), m_menuBar->height());
    }
    m_menuBar->setVisible(show);
}

bool SpinforgeApplication::eventFilter(QObject *watched, QEvent *event)
{
    // The window-less menu bar shown as a window is the program's last way
    // in: closing it ends the program.
    if (watched == m_menuBar && event->type() == QEvent::Close)
        QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
    // The quit is queued so that it runs after the Close event has been fully handled.
    return QApplication::eventFilter(watched, event);
}

void SpinforgeApplication::quitAfterLastWindow()
{
    if (quitWithLastWindow())
        quit();
}

namespace {

bool showsUntouchedProject(ObjectMainWindow *window)
{
    // A window counts only if it was made for a new project and has not been modified since.
    return window && window->untouchedNewProject && !window->isModified();
}

} // namespace

ObjectMainWindow *SpinforgeApplication::reusableWindow(ObjectMainWindow *asking) const
{
    // asking is used only while it is still in m_windows, that is, before its destroyed signal has
    // removed it.
    if (showsUntouchedProject(asking) && m_windows.contains(asking))
        return asking;
    if (showsUntouchedProject(m_mainWindow))
        return m_mainWindow;
    // The search runs from the newest entry, so the window left empty most recently is filled
    // first.
    for (auto it = m_leftEmpty.crbegin(); it != m_leftEmpty.crend(); ++it) {
        if (showsUntouchedProject(*it))
            return *it;
    }
    return nullptr;
}

ObjectMainWindow *SpinforgeApplication::newObjectWindow(const QString &filename, bool show, bool asTemplate,
                                                        ObjectMainWindow *asking)
{
    if (!filename.isEmpty()) {
        // The search runs newest first. A window already showing the file is raised and returned
        // without reloading, even when show is false.
        for (auto it = m_windows.crbegin(); it != m_windows.crend(); ++it) {
            auto *window = qobject_cast<ObjectMainWindow *>(*it);
            if (window && window->project && window->project->fileName == filename) {
                window->activateWindow();
                window->raise();
                return window;
            }
        }
    }

    ObjectMainWindow *window = reusableWindow(asking);
    const bool created = !window;
    if (created) {
        window = new ObjectMainWindow;
        // A new window is cascaded 30 pixels right and down from the last one and kept on screen;
        // for example, (100,100) gives (130,130).
        if (!m_windows.isEmpty()) {
            if (auto *last = qobject_cast<QWidget *>(m_windows.last()))
                window->move(keptOnScreen(last->pos() + QPoint(30, 30), window->size()));
        }
        m_windows.append(window);
        // destroyed drops the window from the lists. This is also how the last closed window leads
        // to quitting or to showing the menu bar.
        connect(window, &QObject::destroyed, this, &SpinforgeApplication::removeWindow);
    }
    // Whichever window is made or reused while there is no main window becomes the main window.
    if (!m_mainWindow) {
        m_mainWindow = window;
        connect(window, &QObject::destroyed, this, &SpinforgeApplication::clearMainWindow);
    }
    if (show) {
        window->show();
        // Only a reused window is raised and activated; a new window is just shown.
        if (!created) {
            window->raise();
            window->activateWindow();
        }
        // The window-less bar is hidden while a main window is shown.
        showWindowlessMenuBar(false);
    }
    if (!filename.isEmpty()) {
        window->loadFile(filename, asTemplate);
        // Left empty by a file that did not open: the next file fills it.
        if (created && showsUntouchedProject(window))
            m_leftEmpty.append(window);
    }
    return window;
}

void SpinforgeApplication::clearMainWindow()
{
    m_mainWindow = nullptr;
    qDebug() << "mainWindow cleared";
}

void SpinforgeApplication::openSettings()
{
    DialogObjectSettings settings;
    settings.exec();
    // Once the settings dialog closes, every main window refreshes its labels.
    for (QObject *object : qAsConst(m_windows)) {
        if (auto *window = qobject_cast<ObjectMainWindow *>(object))
            window->updateLabels();
    }
}

void SpinforgeApplication::quitAll()
{
    m_quitting = true;
    // The list is copied because closing a window can destroy it, and removeWindow then edits
    // m_windows during the loop.
    const QList<QObject *> windows = m_windows;
    for (QObject *object : windows) {
        auto *window = qobject_cast<ObjectMainWindow *>(object);
        // close() returns false when the window stays open. Quitting stops there, and the flag is
        // reset so removeWindow works normally again.
        if (window && !window->close()) {
            m_quitting = false;
            return;
        }
    }
    // closeAllWindows also closes the remaining top-level widgets, such as tool windows.
    closeAllWindows();
    // A tool window that asked and was kept keeps the program running.
    const QWidgetList left = topLevelWidgets();
    for (QWidget *widget : left) {
        // The window-less bar does not count here; while m_quitting is set, removeWindow hides the
        // bar rather than showing it.
        if (widget->isVisible() && widget->isWindow() && widget != m_menuBar) {
            m_quitting = false;
            return;
        }
    }
    quit();
}

void SpinforgeApplication::openFile()
{
    // The dialog starts in the last stored folder, or in Documents when none is stored.
    QString folder = QSettings().value(QStringLiteral("general/lastpath")).toString();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = QFileDialog::getOpenFileName(nullptr, tr("Open File"), folder,
                                                      tr("%1 project file (*.sfgr)").arg(appDisplayName()));
    // The name is empty when the dialog was cancelled.
    if (!file.isEmpty())
        newObjectWindow(file, true, false);
}

bool SpinforgeApplication::notify(QObject *receiver, QEvent *event)
{
    const BwWriteGuard::Adopt none(nullptr);
    return QApplication::notify(receiver, event);
}

bool SpinforgeApplication::event(QEvent *event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);
    // An exception from opening is caught here and logged, and the event is reported as unhandled
    // (false) so the exception does not pass through Qt's event loop.
    try {
        openRequestedFile(static_cast<QFileOpenEvent *>(event)->file());
    } catch (...) {
        qDebug() << "CException";
        return false;
    }
    return true;
}

void SpinforgeApplication::openRequestedFile(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    // With the "dragdrop/qtvr2swf" setting on, .mov files are ignored; the suffix is lowered
    // first, so "PAN.MOV" matches too.
    if (suffix == QLatin1String("mov") && QSettings().value(QStringLiteral("dragdrop/qtvr2swf"), false).toBool())
        return;
    // The main window is loaded in place only when it shows an untouched new project; otherwise
    // newObjectWindow finds or makes the window.
    if (!m_mainWindow || m_mainWindow->isModified() || !m_mainWindow->untouchedNewProject)
        newObjectWindow(file, true, false);
    else
        m_mainWindow->loadFile(file, false);
}

void SpinforgeApplication::removeWindow(QObject *window)
{
    // removeAll counts the entries it removed, so the log line appears only for a tracked window.
    if (m_windows.removeAll(window) > 0)
        qDebug() << "window removed";
    // Entries whose QPointer has already gone null are dropped as well.
    m_leftEmpty.removeIf([window](const QPointer<ObjectMainWindow> &left) { return !left || left == window; });
    if (!m_windows.isEmpty())
        return;
    // Once no window is left, the menu bar is shown unless quitAll is running; when the program
    // quits with its last window, the web server dialog is closed instead.
    if (!quitWithLastWindow())
        showWindowlessMenuBar(!m_quitting);
    else if (dlgWebserver)
        dlgWebserver->close();
}
