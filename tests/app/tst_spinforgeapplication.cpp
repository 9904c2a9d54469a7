/*
 * Tests how the application picks the window a file opens in. An untouched new-project window is
 * filled, an edited project gets a new window offset from it, a file already shown is found again,
 * and a window left empty by a failed open is filled by the next open. Each test drives globalApp
 * through its window factory or the windows' menu actions, with file pickers and message boxes
 * replaced through appPrompts(). cleanup() deletes every window and resets prompts and settings,
 * so each test starts with no window and no main window. programEnds runs steps inside the real
 * event loop to check which editors ask before the program ends and what closing the last window
 * does.
 */
#include "appfixture.h"
#include "modalboxreader.h"
#include "testpaths.h"
#include "tscatalogue.h"

#include "foundation/widgets/appprompts.h"
#include "app/objectmainwindow.h"
#include "app/spinforgeapplication.h"
#include "dialogs/output/dialogobjectoutput.h"
#include "hotspots/dialogobjecthotspot.h"
#include "foundation/bwappversion.h"
#include "foundation/bwtexthelpers.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"
#include "skin/skinconfigmaps.h"
#include "skineditor/window/dialogskin2.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Which window a file is opened in.
class TestSpinforgeApplication : public QObject
{
    Q_OBJECT

private slots:
    // Every project the tests write goes into m_dir, so an invalid temporary directory would make
    // all later file checks meaningless.
    void initTestCase();
    void cleanup();
    void firstOpenFillsUntouchedWindow();
    void openedWebPageNamedWhole_data();
    void openedWebPageNamedWhole();
    void failedOpenKeepsWindowForNextOpen_data();
    void failedOpenKeepsWindowForNextOpen();
    void windowLeftEmptyIsFilledNext_data();
    void windowLeftEmptyIsFilledNext();
    void openInNewWindowFillsIt();
    void templateLeavesOpenedProjectAlone();
    void editedProjectGetsNewOffsetWindow();
    void openFileTwiceActivates();
    void closedMainWindowIsNotReplaced();
    void newAfterSaveOpensNewWindow();
    void windowlessSettingsOpensPreferences();
    void quitClosesEveryWindow_data();
    void quitClosesEveryWindow();
    void fileOpenEvent_data();
    void fileOpenEvent();
    void nameAndVersion();
    void outputDialogsReachTheSkinEditor();
    void editorsAskBeforeTheProgramEnds_data();
    void editorsAskBeforeTheProgramEnds();
    void lastWindowClosed_data();
    void lastWindowClosed();

private:
    // Runs steps inside the program's event loop; true when the program
    // was asked to quit meanwhile (it then leaves the loop by itself).
    bool programEnds(const std::function<void()> &steps);
    // Returns the path of a fresh, writable copy of the new-project resource inside m_dir under
    // the given name.
    QString writeProject(const QString &name);
    // Lives for the whole run, so files written by one test stay until the object is destroyed;
    // tests that need distinct files use distinct names or subfolders.
    QTemporaryDir m_dir;
};

void TestSpinforgeApplication::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSpinforgeApplication::cleanup()
{
    // Test stubs capture locals by reference, so a stub left installed would reach into a finished
    // test's stack; restoring the defaults drops them all.
    appPrompts() = AppPrompts();
    QSettings().remove(QStringLiteral("general/quitlastwindow"));
    // Windows closed with deleteLater are destroyed here, so the list walked below holds only live
    // windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The two checks after the loop require the application to drop a deleted window from its list
    // and to clear its main window when that window goes.
    for (QObject *window : globalApp->windows())
        delete window;
    QVERIFY(globalApp->windows().isEmpty());
    QVERIFY(!globalApp->mainWindow());
    QSettings().remove(QStringLiteral("dragdrop/qtvr2swf"));
}

// Changes the window's project so that it counts as modified.
void edit(ObjectMainWindow *window)
{
    // A window that never loaded anything has no config, so the new-project resource is loaded
    // first to give the title change an object to act on.
    if (!window->project->config)
        window->loadFile(QStringLiteral(":/resources/new_project.sfgr"), true);
    // Setting the title is what makes the window report isModified(), so later opens must not
    // reuse it.
    window->project->config->userdata->setTitle(QStringLiteral("edited"));
}

QString TestSpinforgeApplication::writeProject(const QString &name)
{
    const QString path = m_dir.filePath(name);
    // QFile::copy does not overwrite an existing file, so an earlier copy with the same name is
    // removed first.
    QFile::remove(path);
    QFile::copy(QStringLiteral(":/resources/new_project.sfgr"), path);
    // Files copied out of Qt resources come out read-only; owner read and write lets the tests
    // save over the copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void TestSpinforgeApplication::firstOpenFillsUntouchedWindow()
{
    // The first window, with no file, becomes the main window.
    ObjectMainWindow *first = globalApp->newObjectWindow();
    QCOMPARE(globalApp->mainWindow(), first);
    // With only an untouched new-project window open, opening a file loads it into that window
    // instead of creating another.
    ObjectMainWindow *opened = globalApp->newObjectWindow(writeProject(QStringLiteral("a.sfgr")));
    QCOMPARE(opened, first);
    QCOMPARE(globalApp->windows().size(), 1);
    QVERIFY(!first->untouchedNewProject);
}

void TestSpinforgeApplication::openedWebPageNamedWhole_data()
{
    // Each row starts the program in that language; the expected texts are looked up in its
    // translation source.
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en";
    QTest::newRow("Arabic") << "ar";
}

// A web page renamed as a project, chosen in File > Open: the warning names
// the page's element whole, not read as markup.
void TestSpinforgeApplication::openedWebPageNamedWhole()
{
    QFETCH(QString, code);
    // The guard puts English back and clears the stored language even when a check fails midway,
    // so later tests compare against English texts.
    const auto english = qScopeGuard([] {
        QSettings().remove(QStringLiteral("general/language"));
        installTranslations(QStringLiteral("en"), getLangPath());
    });
    AppFixture::startIn(code);
    // English source texts; for another language they are replaced below by the translation found
    // under the same context, so the expectation matches what is shown.
    QString reason = QStringLiteral("The file is not a project: it holds <%1> where a project holds <object>.");
    QString named = QStringLiteral("The project '%1' can't be loaded.");
    if (code != QLatin1String("en")) {
        const Ts::Catalogue catalogue = Ts::readCatalogue(
            TestPaths::source(QStringLiteral("resources/translations/spinforge_%1.ts").arg(code)));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        reason = Ts::shownText(catalogue, QStringLiteral("BwObjectProject"), reason);
        named = Ts::shownText(catalogue, QStringLiteral("ObjectMainWindow"), named);
    }
    const QString page = m_dir.filePath(QStringLiteral("page.sfgr"));
    // For English this is "The file is not a project: it holds <head> where a project holds
    // <object>." followed by a newline and the load message with the page's isolated path; the
    // angle brackets must survive as text.
    const QString expected = reason.arg(QStringLiteral("head")) + QLatin1Char('\n') + named.arg(isolatedPath(page));

    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Cup</title></head><body><p>A cup</p></body></html>\n");
    file.close();

    ObjectMainWindow *window = globalApp->newObjectWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The stubbed Open dialog hands back the page without showing a picker.
    appPrompts().openFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return page; };
    QString shown;
    // The reader receives each modal message box, records its shown text and presses Return so the
    // open action can return.
    const ModalBoxReader reader([&](QMessageBox *box) {
        shown = ModalBoxReader::shownText(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QMenu *fileMenu = window->menuBar()->actions().value(0)->menu();
    // Checks that Open really sits in the first menu of the menu bar, so the test exercises the
    // menu entry a user would choose.
    QVERIFY(fileMenu && fileMenu->actions().contains(window->openAct));
    window->openAct->trigger();
    // The message box is modal and read from its own event loop, so the test waits for the answer
    // before comparing.
    QTRY_VERIFY(reader.answered());
    QCOMPARE(shown, expected);
    QCOMPARE(globalApp->windows().size(), 1);
}

void TestSpinforgeApplication::failedOpenKeepsWindowForNextOpen_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The bare ampersand inside the tag on the second line makes the XML not well-formed, so the
    // reason quotes a line and column.
    QTest::newRow("not well-formed") << QByteArray("<spinforgeconfig>\n<object><a b='1' & ></object>\n")
                                     << "\nLine 2, Column ";
    // Well-formed but with a head element where a project is expected, giving the not-a-project
    // reason.
    QTest::newRow("not a project") << QByteArray("<html><head></head></html>") << "it holds <head>";
}

// File > Open of a file that fails names the file and changes nothing: the
// next Open still fills the same untouched window.
void TestSpinforgeApplication::failedOpenKeepsWindowForNextOpen()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString bad = m_dir.filePath(QStringLiteral("bad.sfgr"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QString good = writeProject(QStringLiteral("good.sfgr"));

    ObjectMainWindow *window = globalApp->newObjectWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Captured by reference, so assigning good below changes what the second Open picks.
    QString chosen = bad;
    appPrompts().openFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return chosen; };
    QString shown;
    const ModalBoxReader reader([&](QMessageBox *box) {
        shown = ModalBoxReader::shownText(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    window->openAct->trigger();
    QTRY_VERIFY(reader.answered());
    QVERIFY2(shown.contains(reason), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("The project '%1' can't be loaded.").arg(isolatedPath(bad))),
             qPrintable(shown));
    // The failed load left the window untouched and nameless, which is what lets the next Open
    // reuse it.
    QVERIFY(window->untouchedNewProject);
    QVERIFY(window->project->fileName.isEmpty());

    chosen = good;
    window->openAct->trigger();
    // The good file fills the same window: still one window, still the main window.
    QCOMPARE(globalApp->windows().size(), 1);
    QCOMPARE(globalApp->mainWindow(), window);
    QCOMPARE(window->project->fileName, good);
    QVERIFY(!window->untouchedNewProject);
}

void TestSpinforgeApplication::windowLeftEmptyIsFilledNext_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged project") << "damaged.sfgr" << QByteArray("<spinforgeconfig>\n<object><a b='1' & ></object>\n")
                                     << "Line 2, Column ";
    // Empty content means no file is written, so Open is asked for a path that does not exist.
    QTest::newRow("file gone") << "gone.sfgr" << QByteArray() << "there is no such file";
    // Refused, the import leaves the window without the name "cup.sfgr", so
    // that the real cup.sfgr is opened, not found already shown.
    QTest::newRow("refused older project") << "cup.vlp"
                                           << QByteArray("movie.object=3\nmovie.htiles=100000\nmovie.vtiles=100000\n")
                                           << "is too large";
}

// Beside an edited project, File > Open of a file that does not open leaves
// a second window empty; the next Open fills it, and no third one comes.
void TestSpinforgeApplication::windowLeftEmptyIsFilledNext()
{
    QFETCH(QString, failing);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    // Each row gets its own folder, named from its data tag with spaces replaced, so every row's
    // cup.sfgr and failing file start fresh.
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(folder));
    const QString bad = folder + QLatin1Char('/') + failing;
    if (!content.isEmpty()) {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString good = folder + QStringLiteral("/cup.sfgr");
    // QFile::copy would fail on an existing file; the per-row folder keeps the target new.
    QVERIFY(QFile::copy(QStringLiteral(":/resources/new_project.sfgr"), good));
    QFile::setPermissions(good, QFile::ReadOwner | QFile::WriteOwner);

    ObjectMainWindow *first = globalApp->newObjectWindow();
    // The first window is edited, so it cannot take the file and Open has to make a second window.
    edit(first);
    QString chosen = bad;
    appPrompts().openFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return chosen; };
    QStringList warnings;
    // Warnings are collected instead of shown, so the test counts them and reads their text
    // without a modal box.
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    // Asked to save the edited project first: not now.
    appPrompts().question = [](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                               QMessageBox::StandardButton) { return QMessageBox::Discard; };
    first->openAct->trigger();
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
    // The second window made for the failing file stays open, untouched and with no file name.
    QCOMPARE(globalApp->windows().size(), 2);
    auto *second = qobject_cast<ObjectMainWindow *>(globalApp->windows().last());
    QVERIFY(second && second != first);
    QVERIFY(second->untouchedNewProject);
    QVERIFY(second->project->fileName.isEmpty());

    chosen = good;
    // Triggered from the first window again, yet the file lands in the empty second window rather
    // than a third.
    first->openAct->trigger();
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(globalApp->windows().size(), 2);
    QCOMPARE(second->project->fileName, good);
    QVERIFY(!second->untouchedNewProject);
    // The first window keeps its edit and stays unnamed through both opens.
    QVERIFY(first->isModified());
    QVERIFY(first->project->fileName.isEmpty());
}

// New beside an edited project, then File > Open in the new window: the
// file fills that window.
void TestSpinforgeApplication::openInNewWindowFillsIt()
{
    ObjectMainWindow *first = globalApp->newObjectWindow();
    edit(first);
    // New from an edited window cannot reuse it, so a second, untouched window appears.
    first->newAct->trigger();
    QCOMPARE(globalApp->windows().size(), 2);
    auto *second = qobject_cast<ObjectMainWindow *>(globalApp->windows().last());
    QVERIFY(second && second->untouchedNewProject);

    const QString path = writeProject(QStringLiteral("filled.sfgr"));
    appPrompts().openFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };
    // Open from the untouched second window fills that window, and no third one is made.
    second->openAct->trigger();
    QCOMPARE(globalApp->windows().size(), 2);
    QCOMPARE(second->project->fileName, path);
    QVERIFY(first->isModified());
}

// New from Template in a window that shows a file opens the template in a
// new window; the next Open leaves the file's window alone.
void TestSpinforgeApplication::templateLeavesOpenedProjectAlone()
{
    const QString opened = writeProject(QStringLiteral("opened.sfgr"));
    const QDir templates = BwObjectProject::defaultTemplateDirectory();
    const QString studio = templates.filePath(QStringLiteral("studio.sfgr"));
    // Removed first because QFile::copy does not overwrite; the guard below deletes the template
    // even when a check fails.
    QFile::remove(studio);
    QVERIFY(QFile::copy(QStringLiteral(":/resources/new_project.sfgr"), studio));
    const auto removeTemplate = qScopeGuard([&] { QFile::remove(studio); });

    ObjectMainWindow *first = globalApp->newObjectWindow(opened);
    QCOMPARE(first->project->fileName, opened);
    // Rebuilds the template menu from the template directory so the copied template is listed.
    first->updateTemplateFiles();
    QAction *fromTemplate = first->templatesMenu->actions().value(0);
    QVERIFY(fromTemplate);
    fromTemplate->trigger();
    QCOMPARE(globalApp->windows().size(), 2);
    auto *second = qobject_cast<ObjectMainWindow *>(globalApp->windows().last());
    QVERIFY(second->project->fileName.isEmpty());
    QVERIFY(second->untouchedNewProject);
    // The template went to a new window; the first still shows its file and so is not untouched.
    QVERIFY(!first->untouchedNewProject);

    const QString next = writeProject(QStringLiteral("next.sfgr"));
    appPrompts().openFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return next; };
    // Open from the window that shows a file neither replaces that file nor fills the template
    // window: a third window appears.
    first->openAct->trigger();
    QCOMPARE(first->project->fileName, opened);
    QCOMPARE(globalApp->windows().size(), 3);
}

void TestSpinforgeApplication::editedProjectGetsNewOffsetWindow()
{
    ObjectMainWindow *first = globalApp->newObjectWindow();
    // With first at (100, 120), the second window is expected at (130, 150).
    first->move(100, 120);
    edit(first);
    QVERIFY(first->isModified());
    // The edited first window cannot take the file, so a new one is made, offset by 30 pixels each
    // way.
    ObjectMainWindow *second = globalApp->newObjectWindow(writeProject(QStringLiteral("b.sfgr")));
    QVERIFY(second != first);
    QCOMPARE(second->pos(), first->pos() + QPoint(30, 30));
    QCOMPARE(globalApp->windows().size(), 2);
    // Making the second window does not change which window is the main one.
    QCOMPARE(globalApp->mainWindow(), first);
}

void TestSpinforgeApplication::openFileTwiceActivates()
{
    const QString path = writeProject(QStringLiteral("c.sfgr"));
    ObjectMainWindow *first = globalApp->newObjectWindow(path);
    first->project->config->userdata->setTitle(QStringLiteral("edited after load"));
    // Found by its file name: not reloaded, so the edit stays.
    QCOMPARE(globalApp->newObjectWindow(path), first);
    QCOMPARE(first->project->config->userdata->title(), QStringLiteral("edited after load"));
    QCOMPARE(globalApp->windows().size(), 1);
}

void TestSpinforgeApplication::closedMainWindowIsNotReplaced()
{
    // Held in a QPointer so that deleting it below does not leave a dangling comparison.
    QPointer<ObjectMainWindow> first = globalApp->newObjectWindow();
    ObjectMainWindow *second = globalApp->newObjectWindow(QString(), true, false);
    // The untouched first window was reused; make a real second one.
    QCOMPARE(second, first.data());
    edit(first);
    second = globalApp->newObjectWindow();
    QVERIFY(second != first);
    // Deleting the main window clears the main window rather than handing the role to second.
    delete first;
    QVERIFY(!globalApp->mainWindow());
    QCOMPARE(globalApp->windows().size(), 1);

    // With no main window, the opened file goes to a new window that becomes the main window,
    // while second stays.
    ObjectMainWindow *third = globalApp->newObjectWindow(writeProject(QStringLiteral("d.sfgr")));
    QVERIFY(third != second);
    QCOMPARE(globalApp->mainWindow(), third);
    QCOMPARE(globalApp->windows().size(), 2);
}

void TestSpinforgeApplication::newAfterSaveOpensNewWindow()
{
    ObjectMainWindow *first = globalApp->newObjectWindow();
    const QString path = m_dir.filePath(QStringLiteral("saved.sfgr"));
    // The stubbed save dialog returns a path in m_dir, so saveFile writes the project there
    // without a picker.
    appPrompts().saveFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };
    QVERIFY(first->saveFile());
    // The stub is dropped at once so no later prompt in this test is answered by it.
    appPrompts() = AppPrompts();
    // A saved project no longer counts as untouched, so New must open a second window instead of
    // reusing this one.
    QVERIFY(!first->untouchedNewProject);

    first->newAct->trigger();
    QCOMPARE(globalApp->windows().size(), 2);
    QCOMPARE(first->project->fileName, path);
    auto *second = qobject_cast<ObjectMainWindow *>(globalApp->windows().last());
    QVERIFY(second && second != first);
    QVERIFY(second->untouchedNewProject);
}

void TestSpinforgeApplication::windowlessSettingsOpensPreferences()
{
    // Builds the menu bar shown when no window is open; Settings is found by its text in its first
    // menu.
    globalApp->buildMenuBar();
    QAction *settings = nullptr;
    for (QAction *action : globalApp->windowlessMenuBar()->actions().first()->menu()->actions()) {
        if (action->text() == QLatin1String("Settings"))
            settings = action;
    }
    QVERIFY(settings);
    QString shown;
    // A zero timer fires inside the modal dialog's own event loop, reads the class of the active
    // modal widget and rejects it so trigger() returns; "nothing" is recorded when no modal widget
    // is up.
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        shown = modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("nothing");
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    settings->trigger();
    QCOMPARE(shown, QStringLiteral("DialogObjectSettings"));
}

void TestSpinforgeApplication::quitClosesEveryWindow_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    // Discard lets both edited windows close; Cancel leaves both open.
    QTest::newRow("discard: all closed") << int(QMessageBox::Discard) << 0;
    QTest::newRow("cancel: nothing closed") << int(QMessageBox::Cancel) << 2;
}

void TestSpinforgeApplication::quitClosesEveryWindow()
{
    QFETCH(int, answer);
    ObjectMainWindow *first = globalApp->newObjectWindow();
    edit(first);
    ObjectMainWindow *second = globalApp->newObjectWindow();
    edit(second);
    QCOMPARE(globalApp->windows().size(), 2);
    int asked = 0;
    // Counts how often a window asks to save, answering every time with the row's button.
    appPrompts().question = [&](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton) {
        ++asked;
        return QMessageBox::StandardButton(answer);
    };
    second->quitAct->trigger();
    appPrompts() = AppPrompts();
    // Closed windows are deleted late, so deferred deletes are flushed before counting what is
    // left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTEST(int(globalApp->windows().size()), "left");
    // A cancel stops at the first window.
    QCOMPARE(asked, answer == QMessageBox::Cancel ? 1 : 2);
}

void TestSpinforgeApplication::fileOpenEvent_data()
{
    QTest::addColumn<QString>("name");
    // The row's value for the setting that sends dropped movies to the conversion; cleanup removes
    // it again.
    QTest::addColumn<bool>("qtvr2swf");
    QTest::addColumn<bool>("opened");

    QTest::newRow("project") << "e.sfgr" << false << true;
    // With the conversion on, a .mov is not opened as a project, so no window appears even though
    // the file holds project content.
    QTest::newRow("movie left to the conversion") << "f.mov" << true << false;
}

void TestSpinforgeApplication::fileOpenEvent()
{
    QFETCH(QString, name);
    QFETCH(bool, qtvr2swf);
    QSettings().setValue(QStringLiteral("dragdrop/qtvr2swf"), qtvr2swf);
    const QString path = writeProject(name);
    QFileOpenEvent event(path);
    // sendEvent returning true means the application handled the event in both rows.
    QVERIFY(QCoreApplication::sendEvent(globalApp, &event));
    QTEST(!globalApp->windows().isEmpty(), "opened");
    // Only when a window was opened does its main window's file name need to match the path.
    if (!globalApp->windows().isEmpty())
        QCOMPARE(globalApp->mainWindow()->project->fileName, path);
}

void TestSpinforgeApplication::nameAndVersion()
{
    QCOMPARE(getAppNameVersion(), QStringLiteral("KARVEL Wheelcraft 1.3.0"));
}

void TestSpinforgeApplication::outputDialogsReachTheSkinEditor()
{
    // The output dialogs reach the skin editor through two function pointers, one to open it and
    // one to ask its current file; both must be set.
    const SkinEditorHook &hook = DialogObjectOutput::skinEditorHook();
    QVERIFY(hook.open && hook.currentFile);
    // Opened without a parent or file; the scoped pointer deletes the dialog when the test ends.
    QScopedPointer<QDialog> editor(hook.open(nullptr, QString(), QSize(320, 240)));
    QVERIFY(qobject_cast<DialogSkin2 *>(editor.data()));
    // A freshly opened editor has no current file.
    QVERIFY(hook.currentFile(editor.data()).isEmpty());
}

namespace {

// Notes when the program is asked to quit.
class QuitWatch : public QObject
{
public:
    // Set once any Quit event passes the filter; never reset, so each programEnds call uses a new
    // watch.
    bool asked = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Quit)
            asked = true;
        // Returning false lets the Quit event go on, so the application still leaves its loop.
        return false;
    }
};

} // namespace

bool TestSpinforgeApplication::programEnds(const std::function<void()> &steps)
{
    QuitWatch watch;
    // Installed on the application object so it sees the Quit event sent to it; removed once exec
    // returns.
    qApp->installEventFilter(&watch);
    // Timers of this call end with it: a program that ended leaves none
    // behind for the next test's loop.
    QObject scope;
    // The steps run only after exec has started the loop, so closing and quitting behave as they
    // would at run time.
    QTimer::singleShot(0, &scope, [&] {
        steps();
        // Still running once the steps are done: leave the loop here.
        QTimer::singleShot(0, &scope, [&] {
            if (!watch.asked)
                QCoreApplication::exit(1);
        });
    });
    // Blocks until either the program quits or the fallback timer ends the loop.
    QCoreApplication::exec();
    qApp->removeEventFilter(&watch);
    return watch.asked;
}

// A project window with the hotspot editor open, its point hotspot's title
// typed over; then the window is closed each way. The hotspot editor asks
// first, the project after it; the program ends only when every window went.
void TestSpinforgeApplication::editorsAskBeforeTheProgramEnds_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("saved");

    const int save = QMessageBox::Save, discard = QMessageBox::Discard, cancel = QMessageBox::Cancel;
    const QStringList both{"Hotspots", "Unsaved changes"};
    const QStringList hotspots{"Hotspots"};
    for (const char *way : {"Ctrl+Q", "File > Close", "window close"}) {
        // Nothing typed, so no question is asked and the program ends; the row's answer is never
        // used.
        QTest::addRow("hotspots, %s, nothing edited", way)
            << "hotspots" << way << false << cancel << QStringList() << true << false;
        // The hotspot editor is told to save and the project, asked next, is saved too, so the new
        // title reaches the file.
        QTest::addRow("hotspots, %s, Save", way) << "hotspots" << way << true << save << both << true << true;
        // Discarding the hotspot edits leaves the project unmodified, so only the hotspot editor
        // asks.
        QTest::addRow("hotspots, %s, Discard", way) << "hotspots" << way << true << discard << hotspots << true << false;
        // Cancel stops at the hotspot editor: the project is never asked and the program keeps
        // running.
        QTest::addRow("hotspots, %s, Cancel", way) << "hotspots" << way << true << cancel << hotspots << false << false;
    }
    const QStringList skin{"Skin Editor: Unsaved changes"};
    // The skin editor rows use only Ctrl+Q and closing the window.
    for (const char *way : {"Ctrl+Q", "window close"}) {
        QTest::addRow("skin, %s, Save", way) << "skin" << way << true << save << skin << true << true;
        QTest::addRow("skin, %s, Discard", way) << "skin" << way << true << discard << skin << true << false;
        QTest::addRow("skin, %s, Cancel", way) << "skin" << way << true << cancel << skin << false << false;
    }
}

void TestSpinforgeApplication::editorsAskBeforeTheProgramEnds()
{
    QFETCH(QString, editor);
    QFETCH(QString, way);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QSettings().setValue(QStringLiteral("ignoremessage/projectsaved"), true);
    // Every character that is not a word character becomes an underscore, so tags with commas,
    // spaces and ">" give a usable folder per row.
    const QString folder =
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W"), "_"));
    const QString path = AppFixture::writeProject(
        folder, QStringLiteral("teapot"), 2, 32, 24,
        // A crop of its own, so that the hotspot editor writes none on opening.
        QStringLiteral("<imageprocessing><crop><width>32</width><height>24</height></crop></imageprocessing>"
                       "<hotspots><hotspot><type>point</type><id>1</id><title>Lid</title>"
                       "<pointitem><xpos>5</xpos><ypos>6</ypos></pointitem></hotspot></hotspots>"));
    const QString skinPath = folder + QStringLiteral("/edited.bwsk");
    // A QPointer shows after the loop whether the window was deleted.
    QPointer<ObjectMainWindow> window = globalApp->newObjectWindow(path);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The editor, opened by its button or menu entry, and edited.
    QPointer<QWidget> shown;
    // Scans all widgets for a visible top-level window of the class; the last match is kept in
    // shown.
    const auto findEditor = [&shown](const char *className) {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->isWindow() && widget->isVisible() && widget->inherits(className))
                shown = widget;
        }
        return !shown.isNull();
    };
    if (editor == QLatin1String("hotspots")) {
        QTest::mouseClick(window->hotspotButton, Qt::LeftButton);
        QTRY_VERIFY(findEditor("DialogObjectHotspot"));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        if (edited) {
            // Selects the only hotspot and types over its title "Lid" with "Spout", which is what
            // the save check later looks for.
            shown->findChild<QListWidget *>(QStringLiteral("hotspotList"))->setCurrentRow(0);
            auto *title = shown->findChild<QLineEdit *>(QStringLiteral("title"));
            QCOMPARE(title->text(), QStringLiteral("Lid"));
            title->setFocus();
            title->selectAll();
            QTest::keyClicks(title, QStringLiteral("Spout"));
        }
    } else {
        window->skinEditorAct->trigger();
        QTRY_VERIFY(findEditor("DialogSkin2"));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // Adding a rectangle element makes the skin editor report unsaved changes.
        qobject_cast<DialogSkin2 *>(shown)->slotCreateElement(SkinElementTools::ToolRectangle, 10, 10, 20, 20);
        QVERIFY(qobject_cast<DialogSkin2 *>(shown)->isModified());
    }
    // The window manager may hand the focus to the editor meanwhile.
    QTRY_VERIFY([&] {
        window->activateWindow();
        return window->isActiveWindow();
    }());

    QStringList questions;
    // Records each question's title in order, compared afterwards against the row's questions
    // column.
    appPrompts().question = [&](QWidget *, const QString &title, const QString &, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton) {
        questions << title;
        // The project is saved whenever it is asked about.
        return title == QLatin1String("Unsaved changes") ? QMessageBox::Save : QMessageBox::StandardButton(answer);
    };
    // A saving skin editor asks for a file name; skinPath existing afterwards shows that it saved.
    appPrompts().saveFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return skinPath; };
    // The chosen way of closing runs inside the loop; Ctrl+Q is sent as a key press to the project
    // window.
    const bool ended = programEnds([&] {
        if (way == QLatin1String("Ctrl+Q"))
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        else if (way == QLatin1String("File > Close"))
            window->closeAct->trigger();
        else
            window->close();
    });
    QTEST(questions, "questions");
    QTEST(ended, "ends");
    // For the skin editor, saving means the skin file exists; for hotspots, that the project file
    // holds the typed title.
    const bool saved = editor == QLatin1String("skin") ? QFileInfo::exists(skinPath)
                                                         : AppFixture::readFile(path).contains("Spout");
    QTEST(saved, "saved");
    // After a Cancel both the project window and the editor must still be showing.
    if (!ended) {
        QVERIFY(window && window->isVisible());
        QVERIFY(shown && shown->isVisible());
    }
}

// With "Quit with last window closed" on, closing the last window ends the
// program; with it off the program runs on with its window-less menu, shown
// as a small window here, whose New opens a project window again and whose
// closing ends the program.
void TestSpinforgeApplication::lastWindowClosed_data()
{
    QTest::addColumn<bool>("quitLastWindow");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestSpinforgeApplication::lastWindowClosed()
{
    QFETCH(bool, quitLastWindow);
    // Stored for the program to read when the last window closes; cleanup removes it.
    QSettings().setValue(QStringLiteral("general/quitlastwindow"), quitLastWindow);
    globalApp->buildMenuBar();
    QMenuBar *menu = globalApp->windowlessMenuBar();
    QPointer<ObjectMainWindow> window = globalApp->newObjectWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window-less menu stays hidden while a project window exists.
    QVERIFY(!menu->isVisible());
    bool endedWithWindow = true;
    const bool ended = programEnds([&] {
        window->close();
        // With the setting on, closing the window ends the program and the remaining steps are
        // skipped.
        if (quitLastWindow)
            return;
        QTRY_VERIFY(!window);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->windowTitle(), appDisplayName());
        // The second entry of the window-less menu's first menu is expected to be New.
        QAction *create = menu->actions().first()->menu()->actions().value(1);
        QCOMPARE(create->text(), QStringLiteral("&New"));
        create->trigger();
        QCOMPARE(globalApp->windows().size(), 1);
        QVERIFY(!menu->isVisible());
        // Deleting the only window brings the window-less menu back.
        delete globalApp->windows().first();
        QTRY_VERIFY(menu->isVisible());
        // Cleared just before closing the menu, so an end reached only here reads as false.
        endedWithWindow = false;
        menu->close();
    });
    QVERIFY(ended);
    // On: the program ended with the window. Off: only closing the window-less menu ended it.
    QCOMPARE(endedWithWindow, quitLastWindow);
}

int main(int argc, char *argv[])
{
    // The application object has to exist before settings are read and before QTest runs the
    // slots.
    SpinforgeApplication app(argc, argv);
    // QSettings() in the tests stores under these organization and application names.
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    // Both config maps are filled before any project is loaded by a test.
    initConfigMaps();
    initObjectConfigMaps();
    TestSpinforgeApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spinforgeapplication.moc"
