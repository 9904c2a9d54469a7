/*
 * Tests the main project window through its members and slots: menus and shortcuts, the
 * recent-files list kept in QSettings, loading, editing and saving in several encodings, summary
 * labels and tips, the close and replace questions, templates, the default project, project
 * dialogs, conversion, picture folders, help and outputs of unknown kind. Every test works in a
 * folder named after it under the temporary directory, which init() empties first. User prompts go
 * through appPrompts(), whose function members the tests replace to capture warnings or give
 * answers instead of opening boxes. A few slots are called by name through
 * QMetaObject::invokeMethod.
 */
#include "appfixture.h"

#include "app/dialogobjectconvert.h"
#include "app/objectmainwindow.h"
#include "dialogs/project/dialogobjectinput.h"
#include "project/objectconfigmaps.h"
#include "foundation/bwhelppage.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/bwfilelabel.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "project/bwobjectproject.h"
#include "project/bwobjectimage.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectinputimage.h"
#include "project/sfgconfigobjectinputimages.h"
#include "project/sfgconfigobjectuserdata.h"
#include "image/bwimage.h"
#include "qtvrmaker.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

class TestObjectMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::initTestCase(); }
    void init();
    void defaults();
    void menus();
    void recentFilesPrunedAtStart();
    void recentFiles_data();
    void recentFiles();
    void loadEditSaveRoundTrip();
    void projectTextsShownAsText();
    void otherEncodingSaved_data();
    void otherEncodingSaved();
    void userDataTipShowsBeginning_data();
    void userDataTipShowsBeginning();
    void failedOpenKeepsProject();
    void failedSaveAsNotRecent();
    void saveAsSuffix_data();
    void saveAsSuffix();
    void closeQuestion_data();
    void closeQuestion();
    void closeQuestionHasNoDefault();
    void loadFileBySuffix();
    void summary_data();
    void summary();
    void templates();
    void projectDialogsOpenOnce_data();
    void projectDialogsOpenOnce();
    void defaultProject();
    void openRecentInUntouchedWindow();
    void openAfterCreationRemembered();
    void inputAccepted();
    void movedMovieFoundAgain();
    void pictureFolderOpens_data();
    void pictureFolderOpens();
    void lightTableRejected_data();
    void lightTableRejected();
    void imageProcessingClosed();
    void convertedProjectOpens();
    void missingSequenceInOneMessage();
    void updateCheckWithoutFeed();
    void closeAndQuit_data();
    void closeAndQuit();
    void onlineHelp();
    void onlineHelpUnwritable();
    void refusedPictureNamedWithReason();
    void unknownOutputKindNamedAndKept();

private:
    QString m_folder;
    QTemporaryDir m_dir;
};

// The folder is named after the test function, so all data rows of one function share it. Removing
// it first gives each row an empty folder, and tests that write into it themselves call mkpath
// first.
void TestObjectMainWindow::init()
{
    AppFixture::init();
    m_folder = m_dir.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction());
    QDir(m_folder).removeRecursively();
}

void TestObjectMainWindow::defaults()
{
    ObjectMainWindow window;
    QVERIFY(window.untouchedNewProject);
    QVERIFY(!window.isModified());
    // An unnamed project's title is the program title with version and platform, with no file name
    // in it.
    QCOMPARE(window.windowTitle(), QStringLiteral("KARVEL Wheelcraft 1.3.0 - 64bit Linux"));
    // At least the classic size, and all the layout needs.
    QVERIFY(window.width() >= 500 && window.height() >= 300);
    QVERIFY(window.width() >= window.minimumSizeHint().width());
    QVERIFY(window.openAfterCreation());
    QVERIFY(window.findChild<QToolBar *>()->isHidden());
    // A new project has 12 columns and no file name, and the file label shows "-" in place of a
    // name.
    QCOMPARE(window.project->columns, 12);
    QVERIFY(window.project->fileName.isEmpty());
    QCOMPARE(window.fileLabel->file(), QString());
    QVERIFY(window.fileLabel->text().contains(QStringLiteral("-")));
    // An empty first slot: nothing to convert.
    QVERIFY(!window.convertButton->isEnabled());
    QVERIFY(!window.createAllButton->isEnabled());
}

void TestObjectMainWindow::menus()
{
    ObjectMainWindow window;
    // Separators are listed as "|", so their places are compared along with the titles.
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(titles, QStringList({"&File", "&Tools", "|", "&Help"}));

    QMenu *file = window.menuBar()->actions().first()->menu();
    QStringList entries;
    for (QAction *action : file->actions())
        entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(entries, QStringList({"&New", "&Open...", "&Save", "Save as...", "|", "Recent Files", "|",
                                   "Save as Default", "&Reset Default", "|", "Save as Droplet...",
                                   "Save as Template...", "New from Template", "|", "Settings...", "|",
                                   "&Close", "&Quit"}));
    QCOMPARE(window.closeAct->shortcut(), QKeySequence(QKeySequence::Close));
    QCOMPARE(window.quitAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(window.aboutAct->text(), QStringLiteral("&About KARVEL Wheelcraft"));
    QCOMPARE(window.saveAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(window.saveAsAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QMenu *help = window.menuBar()->actions().last()->menu();
    // Help holds exactly these three actions, in this order.
    QCOMPARE(help->actions(), (QList<QAction *>{window.aboutAct, window.onlineHelpAct, window.checkForUpdatesAct}));
    QCOMPARE(window.onlineHelpAct->shortcuts(), QKeySequence::keyBindings(QKeySequence::HelpContents));
    // In a fresh window each of these actions is enabled, while the recent-files menu starts
    // disabled because the list is empty.
    for (QAction *action : {window.newAct, window.openAct, window.saveAct, window.webServerAct, window.aboutAct,
                            window.onlineHelpAct,
                            window.settingsAct, window.saveAsDropletAct, window.checkForUpdatesAct,
                            window.skinEditorAct, window.controlWindowAct})
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(window.captureInputButton->isEnabled());
    QVERIFY(window.processImagesButton->isEnabled());
    QVERIFY(!window.recentFilesMenu->isEnabled());
}

void TestObjectMainWindow::recentFilesPrunedAtStart()
{
    const QString a = AppFixture::writeProject(m_folder, QStringLiteral("a"), 1, 8, 8);
    const QString b = AppFixture::writeProject(m_folder, QStringLiteral("b"), 1, 8, 8);
    // The stored list has a path that does not exist between two real projects; the window drops
    // it when reading the list and keeps the other two in order.
    const QStringList stored{a, m_folder + QStringLiteral("/gone.sfgr"), b};
    QSettings().setValue(QStringLiteral("general/recentfiles"), stored);
    ObjectMainWindow window;
    QCOMPARE(window.recentFiles, QStringList({a, b}));
    // Not written back until the list changes.
    QCOMPARE(QSettings().value(QStringLiteral("general/recentfiles")).toStringList(), stored);
    QStringList menu;
    for (QAction *action : window.recentFilesMenu->actions())
        menu << (action->isSeparator() ? QStringLiteral("|") : action->text());
    // Entries show file names only, followed by a separator and Clear Menu as the last entry.
    QCOMPARE(menu, QStringList({"a.sfgr", "b.sfgr", "|", "Clear Menu"}));
}

void TestObjectMainWindow::recentFiles_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    // Adding paths 0 to 10 in order leaves 10 down to 1: the newest comes first, and the eleventh
    // add pushes the oldest, 0, out of the ten places.
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral("/p/%1.sfgr").arg(i);
    QStringList lastTen;
    for (int i = 10; i > 0; --i)
        lastTen << QStringLiteral("/p/%1.sfgr").arg(i);
    QTest::newRow("newest first, at most ten") << eleven << lastTen;
    QTest::newRow("a listed path moves to the top")
        << QStringList({"/p/a.sfgr", "/p/b.sfgr", "/p/a.sfgr"}) << QStringList({"/p/a.sfgr", "/p/b.sfgr"});
    // Paths in the Qt resource system, starting with ":/", are never added.
    QTest::newRow("resources never enter")
        << QStringList({"/p/a.sfgr", ":/resources/new_project.sfgr"}) << QStringList({"/p/a.sfgr"});
    // The absolute form is built against the current directory; adding the relative form, the
    // absolute one and the relative one again leaves a single absolute entry.
    const QString absolute = QDir::current().absoluteFilePath(QStringLiteral("rel/a.sfgr"));
    QTest::newRow("a relative path is kept absolute, once")
        << QStringList({"rel/a.sfgr", absolute, "rel/a.sfgr"}) << QStringList({absolute});
}

void TestObjectMainWindow::recentFiles()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    ObjectMainWindow window;
    // Each add writes the whole list to QSettings, so the stored list must equal the window's.
    for (const QString &path : added)
        window.addRecentFile(path);
    QCOMPARE(window.recentFiles, expected);
    QCOMPARE(QSettings().value(QStringLiteral("general/recentfiles")).toStringList(), expected);
    QVERIFY(window.recentFilesMenu->isEnabled());

    // Clear Menu.
    window.recentFilesMenu->actions().last()->trigger();
    // Clearing empties both the window's list and the stored value and disables the menu.
    QVERIFY(window.recentFiles.isEmpty());
    QVERIFY(QSettings().value(QStringLiteral("general/recentfiles")).toStringList().isEmpty());
    QVERIFY(!window.recentFilesMenu->isEnabled());
}

void TestObjectMainWindow::loadEditSaveRoundTrip()
{
    // writeProject takes the folder, a name, the column count and the pictures' width and height,
    // as the summary test's tip checks show: here 3 columns of 40 x 30 pictures. The first window
    // lives in the block below, so it is destroyed before the file is opened again.
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("cup"), 3, 40, 30);
    {
        ObjectMainWindow window;
        window.loadFile(path, false);
        QVERIFY(!window.untouchedNewProject);
        QCOMPARE(window.project->fileName, path);
        QCOMPARE(window.recentFiles, QStringList({path}));
        // The title holds the file name and Qt's "[*]" placeholder, which shows a mark only while
        // the window is modified.
        QCOMPARE(window.windowTitle(), QStringLiteral("cup.sfgr [*] - KARVEL Wheelcraft"));
        QVERIFY(!window.isWindowModified());
        QVERIFY(window.convertButton->isEnabled());
        QVERIFY(!window.thumbnailLabel->pixmap().isNull());

        // A title changed through the configuration makes the project modified, and after
        // updateLabels the window shows it too; a successful save clears both.
        window.project->config->userdata->setTitle(QStringLiteral("Silver cup"));
        window.updateLabels();
        QVERIFY(window.isModified());
        QVERIFY(window.isWindowModified());
        QVERIFY(window.saveFile());
        QVERIFY(!window.isModified());
        QVERIFY(!window.isWindowModified());
    }
    // The reopened project carries the saved title into the summary label and keeps its 3 columns.
    ObjectMainWindow reopened;
    QCOMPARE(reopened.openProjectFile(path, false), 0);
    QCOMPARE(reopened.project->config->userdata->title(), QStringLiteral("Silver cup"));
    QVERIFY(reopened.userdataLabel->text().contains(QStringLiteral("Silver cup")));
    QCOMPARE(reopened.project->columns, 3);
}

void TestObjectMainWindow::projectTextsShownAsText()
{
    // The title is an HTML link; it is escaped when written into the XML, so the project reads
    // back the literal text.
    const QString title = QStringLiteral("<a href='x'>y</a>");
    const QString path = AppFixture::writeProject(
        m_folder, QStringLiteral("odd&<i>name"), 1, 8, 8,
        QStringLiteral("<userdata><title>%1</title></userdata>").arg(title.toHtmlEscaped()));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    // The label, its tip and the file label must show the title and the odd file name as text,
    // never as markup: "&" becomes "&amp;" and "<" becomes "&lt;".
    QVERIFY(!window.userdataLabel->text().contains(QStringLiteral("<a ")));
    QVERIFY(window.userdataLabel->text().contains(QStringLiteral("&lt;a href=")));
    QVERIFY(!window.userdataLabel->toolTip().contains(QStringLiteral("<a ")));
    QVERIFY(window.fileLabel->text().contains(QStringLiteral("odd&amp;&lt;i&gt;name.sfgr")));
}

void TestObjectMainWindow::otherEncodingSaved_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::newRow("ISO-8859-1") << "ISO-8859-1";
    QTest::newRow("UTF-16") << "UTF-16BE";
}

// A project another tool wrote in another encoding opens unmodified, and
// Save and Save As write files that open with the same title.
void TestObjectMainWindow::otherEncodingSaved()
{
    QFETCH(QString, encoding);
    // The title has two letters outside ASCII, so its bytes differ between the encodings.
    const QString title = QStringLiteral("caf\u00e9 cr\u00e8me");
    const QString path = AppFixture::writeProject(
        m_folder, QStringLiteral("cup"), 2, 8, 8, QStringLiteral("<userdata><title>%1</title></userdata>").arg(title));
    // The file is rewritten in the row's encoding: its XML declaration is changed to name it, and
    // the text is encoded with it. The replace finds the declaration only in the exact form
    // encoding="utf-8".
    const QString text = QString::fromUtf8(AppFixture::readFile(path))
                             .replace(QLatin1String("encoding=\"utf-8\""), QStringLiteral("encoding=\"%1\"").arg(encoding));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringEncoder(encoding.toLatin1().constData()).encode(text));
    file.close();

    ObjectMainWindow window;
    window.loadFile(path, false);
    QCOMPARE(window.project->config->userdata->title(), title);
    QVERIFY(!window.isModified());
    QVERIFY(!window.isWindowModified());
    // Save writes back to path, then Save As writes to the copy the file-name prompt returns; both
    // files must open unmodified with the same title.
    window.saveAct->trigger();
    const QString copy = m_folder + QStringLiteral("/copy.sfgr");
    appPrompts().saveFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return copy; };
    window.saveAsAct->trigger();
    for (const QString &saved : {path, copy}) {
        ObjectMainWindow reopened;
        QCOMPARE(reopened.openProjectFile(saved, false), 0);
        QCOMPARE(reopened.project->config->userdata->title(), title);
        QVERIFY(!reopened.isWindowModified());
    }
}

void TestObjectMainWindow::userDataTipShowsBeginning_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown");
    // A short text is shown whole, with its newline and indent kept and its markup escaped.
    QTest::newRow("short, whole") << "A cup.\n  Silver, <b>1820</b> & later." << "A cup.\n  Silver, &lt;b&gt;1820&lt;/b&gt; &amp; later.";
    // "A cup " plus 20000 repeats of a 10-character phrase gives 200006 characters on one line, of
    // which only the beginning is shown.
    QTest::newRow("one long line") << "A cup " + QStringLiteral("of silver ").repeated(20000)
                                   << "A cup of silver of silver of silver of silver of silver of silver of silver of";
    // 20000 lines of 12 characters each; the first lines are shown, with "&" escaped.
    QTest::newRow("many lines") << QStringLiteral("Line & more\n").repeated(20000) << "Line &amp; more\nLine &amp; more\n";
}

// The summary's tool tip shows the beginning of a description of any
// length, as text, and stays a tip's size.
void TestObjectMainWindow::userDataTipShowsBeginning()
{
    QFETCH(QString, description);
    QFETCH(QString, shown);
    const QString path = AppFixture::writeProject(
        m_folder, QStringLiteral("described"), 1, 8, 8,
        QStringLiteral("<userdata><title>Cup</title><description>%1</description></userdata>")
            .arg(description.toHtmlEscaped()));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    QCOMPARE(window.project->config->userdata->description(), description);
    const QString tip = window.userdataLabel->toolTip();
    QVERIFY2(tip.contains(shown), qPrintable(tip));
    // The tip stays under 2000 characters for any length and carries "..." exactly when the
    // description exceeds 1000 characters: the short row has 37, the other two over 200000.
    QVERIFY2(tip.size() < 2000, qPrintable(QString::number(tip.size())));
    QCOMPARE(tip.contains(QStringLiteral("...")), description.size() > 1000);
    // The title appears in the tip as well, as the whole content of an element.
    QVERIFY(tip.contains(QStringLiteral(">Cup<")));
}

void TestObjectMainWindow::failedOpenKeepsProject()
{
    const QString good = AppFixture::writeProject(m_folder, QStringLiteral("good"), 2, 8, 8);
    const QString bad = m_folder + QStringLiteral("/bad.sfgr");
    QFile badFile(bad);
    QVERIFY(badFile.open(QIODevice::WriteOnly));
    // The bad file stops after an opening tag, so it is not well-formed XML.
    badFile.write("<spinforgeconfig><object>");
    badFile.close();

    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(good, false), 0);
    // An unsaved edit made before the failed open, which must survive it.
    window.project->config->userdata->setTitle(QStringLiteral("edited"));

    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    // The failed open warns once and leaves the edited project, its file name and the recent list
    // as they were. The next save therefore goes to the good file, and the bad file keeps its
    // bytes.
    QVERIFY(window.openProjectFile(bad, false) != 0);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(window.project->fileName, good);
    QCOMPARE(window.recentFiles, QStringList({good}));

    QVERIFY(window.saveFile());
    QCOMPARE(AppFixture::readFile(bad), QByteArray("<spinforgeconfig><object>"));
    QVERIFY(AppFixture::readFile(good).contains("edited"));
}

void TestObjectMainWindow::failedSaveAsNotRecent()
{
    ObjectMainWindow window;
    // The chosen path lies in folders that do not exist, so writing fails: saveAsFile returns
    // non-zero, warns once, creates nothing and leaves the path out of the recent list.
    const QString target = m_folder + QStringLiteral("/missing/folder/p.sfgr");
    appPrompts().saveFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return target; };
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    QVERIFY(window.saveAsFile() != 0);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(!window.recentFiles.contains(target));
    QVERIFY(!QFileInfo::exists(target));
}

void TestObjectMainWindow::saveAsSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // A name without a suffix gets ".sfgr", and a name with another suffix is kept as chosen.
    QTest::newRow("no suffix") << "plain" << "plain.sfgr";
    QTest::newRow("other suffix kept") << "project.xml" << "project.xml";
    QTest::newRow("project suffix") << "p.sfgr" << "p.sfgr";
}

void TestObjectMainWindow::saveAsSuffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    // init removed the folder, and the prompt answers with a path inside it, so the folder is made
    // first.
    QDir().mkpath(m_folder);
    ObjectMainWindow window;
    QString suggestion;
    // The stub records the starting path the save prompt is given and answers with the row's name
    // in the test folder.
    appPrompts().saveFileName = [&](QWidget *, const QString &, const QString &start, const QString &) {
        suggestion = start;
        return m_folder + QLatin1Char('/') + chosen;
    };
    QCOMPARE(window.saveAsFile(), 0);
    // An unnamed new project: "new_project" in the documents folder.
    QVERIFY2(suggestion.endsWith(QStringLiteral("/new_project.sfgr")), qPrintable(suggestion));
    const QString path = m_folder + QLatin1Char('/') + written;
    QVERIFY(QFileInfo::exists(path));
    // After saving, the window uses the written path as its file name, lists it as recent and
    // shows it in the title.
    QCOMPARE(window.project->fileName, path);
    QCOMPARE(window.recentFiles, QStringList({path}));
    QCOMPARE(window.windowTitle(), written + QStringLiteral(" [*] - KARVEL Wheelcraft"));
}

void TestObjectMainWindow::closeQuestion_data()
{
    // The answer is stored as an int and turned back into a StandardButton by the stub.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("save") << int(QMessageBox::Save) << true << true;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
}

void TestObjectMainWindow::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("p"), 1, 8, 8);
    // Closing may delete the window, so it is made on the heap and watched by a QPointer.
    QPointer<ObjectMainWindow> window = new ObjectMainWindow;
    QCOMPARE(window->openProjectFile(path, false), 0);
    window->show();

    // Unchanged: closes without a question.
    QString asked;
    // The stub records the title and text it was asked with and answers with the row's button.
    appPrompts().question = [&](QWidget *, const QString &title, const QString &text, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton) {
        asked = title + QLatin1Char('/') + text;
        return QMessageBox::StandardButton(answer);
    };
    // A changed author makes the project modified, so closing asks first.
    window->project->config->userdata->setAuthor(QStringLiteral("me"));
    window->close();
    // Delivers the posted deferred deletes now, so a closed window is gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(asked, QStringLiteral("Unsaved changes/Save changes?"));
    // Save and Discard close the window and store its size in the settings, and Save also writes
    // the author to the file; Cancel keeps the window, writes nothing and leaves the size
    // unstored.
    QCOMPARE(window.isNull(), closed);
    QCOMPARE(AppFixture::readFile(path).contains("<author>me</author>"), saved);
    QCOMPARE(QSettings().contains(QStringLiteral("mainwindow/size")), closed);
    // In the closing rows the QPointer is null and the delete does nothing; in the Cancel row it
    // removes the window still open.
    delete window;
}

// The "Unsaved changes" box has no default button: Enter answers nothing
// (it neither saves nor discards), Escape cancels the closing.
void TestObjectMainWindow::closeQuestionHasNoDefault()
{
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("p"), 1, 8, 8);
    const QByteArray saved = AppFixture::readFile(path);
    QPointer<ObjectMainWindow> window = new ObjectMainWindow;
    QCOMPARE(window->openProjectFile(path, false), 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->project->config->userdata->setAuthor(QStringLiteral("me"));
    // The question prompt goes back to that of a fresh AppPrompts, so a modal QMessageBox appears
    // and blocks the closing.
    appPrompts().question = AppPrompts().question;

    bool openAfterEnter = false;
    bool handled = false;
    // The closing waits inside the box's own event loop, so the test acts from a timer. Every 10
    // ms it looks for an active modal message box; once it finds one it stops, presses Return,
    // notes whether the box is still shown, then presses Escape.
    QTimer handler;
    handler.setInterval(10);
    connect(&handler, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow())
            return;
        handler.stop();
        QTest::keyClick(box, Qt::Key_Return);
        openAfterEnter = box->isVisible();
        QTest::keyClick(box, Qt::Key_Escape);
        handled = true;
    });
    handler.start();
    // Sends the Close shortcut; QTRY waits until the timer has answered the box.
    QTest::keySequence(window, QKeySequence::Close);
    QTRY_VERIFY(handled);
    // Return left the box open, so no button is the default; Escape then cancelled, leaving the
    // window, its change and the file as they were.
    QVERIFY(openAfterEnter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(window->isModified());
    QCOMPARE(AppFixture::readFile(path), saved);
    delete window;
}

void TestObjectMainWindow::loadFileBySuffix()
{
    ObjectMainWindow window;
    const QString picture = m_folder + QStringLiteral("/x.jpg");
    QDir().mkpath(m_folder);
    QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(picture));
    // A single picture given as the file to load leaves the window an untouched new project.
    window.loadFile(picture, false);
    QVERIFY(window.untouchedNewProject);

    // A path that is not there is named; the window stays as it was.
    const auto unexpected = appPrompts().warning;
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    // A missing folder and a missing project each give one warning containing the path, and the
    // window keeps its unnamed, untouched project.
    for (const QString &missing : {m_folder + QStringLiteral("/no/such/folder"), m_folder + QStringLiteral("/gone.sfgr")}) {
        warnings.clear();
        window.loadFile(missing, false);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(missing), qPrintable(warnings.first()));
        QVERIFY(window.untouchedNewProject);
        QVERIFY(window.project->fileName.isEmpty());
    }
    appPrompts().warning = unexpected;

    // A template: untitled, listed in the recent files, window still reusable.
    const QString templatePath = m_folder + QStringLiteral("/tpl.sfgr");
    QDir().mkpath(m_folder);
    // A copy of the built-in new project serves as the template. Loading it as a template, with
    // true, leaves the project unnamed but adds the template's path to the recent files.
    QVERIFY(QFile::copy(QStringLiteral(":/resources/new_project.sfgr"), templatePath));
    window.loadFile(templatePath, true);
    QVERIFY(window.project->fileName.isEmpty());
    QCOMPARE(window.recentFiles, QStringList({templatePath}));
}

void TestObjectMainWindow::summary_data()
{
    QTest::addColumn<QString>("objectXml");
    QTest::addColumn<QStringList>("viewing");
    QTest::addColumn<QString>("userdata");
    QTest::addColumn<QString>("hotspots");
    // Each row gives extra XML for the object, names the viewing label must contain, a fragment
    // the user-data label must contain and the exact hotspot label. The first row has no title, so
    // the title's cell is empty.
    QTest::newRow("one state")
        << "<control><startcolumn>1</startcolumn></control>" << QStringList({"Start Column", "Start Row"})
        << "<td style='white-space:pre'>Title:&nbsp;</td><td style='white-space:pre'></td>"
        << "0 Hotspots defined";
    // The title is cut after 20 characters, "Spring collection of", and followed by "..."; two
    // hotspots are counted, the second being an empty element.
    QTest::newRow("long title, hotspots")
        << "<userdata><title>Spring collection of antique silver cups</title></userdata>"
           "<hotspots><hotspot><type>point</type></hotspot><hotspot/></hotspots>"
        << QStringList({"Start Column", "Start Row"}) << "Spring collection of..." << "2 Hotspots defined";
}

void TestObjectMainWindow::summary()
{
    QFETCH(QString, objectXml);
    QFETCH(QStringList, viewing);
    QFETCH(QString, userdata);
    QFETCH(QString, hotspots);
    // 2 columns of 30 x 20 pictures, which the file label's tip reports as "30 x 20" and "2
    // Columns, 1 Rows".
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("s"), 2, 30, 20, objectXml);
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    for (const QString &row : viewing)
        QVERIFY2(window.viewingParameterLabel->text().contains(row), qPrintable(row));
    // With a single state, the start state is not listed.
    QVERIFY(!window.viewingParameterLabel->text().contains(QStringLiteral("Start State")));
    QVERIFY2(window.userdataLabel->text().contains(userdata), qPrintable(window.userdataLabel->text()));
    QCOMPARE(window.hotspotLabel->text(), hotspots);
    QVERIFY(window.fileLabel->toolTip().contains(QStringLiteral("30 x 20")));
    QVERIFY(window.fileLabel->toolTip().contains(QStringLiteral("2 Columns, 1 Rows")));

    // Three states show the start state too.
    QVERIFY(window.project->init(2, 1, 3, 1));
    // The viewing label takes in the changed grid only through updateLabels.
    window.updateLabels();
    QVERIFY(window.viewingParameterLabel->text().contains(QStringLiteral("Start State")));
}

void TestObjectMainWindow::templates()
{
    // The template folder is removed, so the templates menu starts empty and disabled.
    QDir folder = BwObjectProject::defaultTemplateDirectory();
    folder.removeRecursively();
    ObjectMainWindow window;
    QVERIFY(!window.templatesMenu->isEnabled());
    // The name prompt answers "studio", and saving as a template adds it as the only menu entry.
    appPrompts().text = [](QWidget *, const QString &, const QString &) { return QStringLiteral("studio"); };
    window.saveAsTemplateAct->trigger();
    QCOMPARE(window.templatesMenu->actions().size(), 1);
    QCOMPARE(window.templatesMenu->actions().first()->text(), QStringLiteral("studio"));

    // Replacing asks first; Cancel keeps the old template.
    QString asked;
    // The stub records the question and returns the default button it was given.
    appPrompts().question = [&](QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton defaultButton) {
        asked = text;
        return defaultButton;
    };
    window.saveAsTemplateAct->trigger();
    QCOMPARE(asked, QStringLiteral("'\u2066studio\u2069' already exists. Do you want to replace it?"));

    // A name that leaves the template folder is refused.
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    // A name containing ".." leads out of the template folder; it gives one warning and adds no
    // entry.
    appPrompts().text = [](QWidget *, const QString &, const QString &) { return QStringLiteral("../escape"); };
    window.saveAsTemplateAct->trigger();
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(window.templatesMenu->actions().size(), 1);
}

void TestObjectMainWindow::projectDialogsOpenOnce_data()
{
    QTest::addColumn<QString>("button");
    // Most rows name the button to click by its text; the last two name member buttons, which the
    // test picks out.
    QTest::newRow("convert") << "Convert";
    QTest::newRow("select input") << "Select Input";
    QTest::newRow("light table") << "Light Table";
    QTest::newRow("viewing parameters") << "viewingParameterButton";
    QTest::newRow("user data") << "userdataButton";
}

void TestObjectMainWindow::projectDialogsOpenOnce()
{
    QFETCH(QString, button);
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("p"), 2, 8, 8);
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    // userdataButton is the fallback, the viewingParameterButton row switches to that member, and
    // any push button whose text equals the row's name wins over both.
    QPushButton *pushButton = window.userdataButton;
    if (button == QLatin1String("viewingParameterButton"))
        pushButton = window.viewingParameterButton;
    for (QPushButton *candidate : window.findChildren<QPushButton *>()) {
        if (candidate->text() == button)
            pushButton = candidate;
    }
    QVERIFY(pushButton->isEnabled());
    // Two clicks must leave one dialog among the window's children. Closing it and delivering the
    // deferred delete removes it, and a third click opens a new one.
    pushButton->click();
    pushButton->click();
    QList<QDialog *> dialogs = window.findChildren<QDialog *>();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs.first()->isVisible());
    dialogs.first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.findChildren<QDialog *>().isEmpty());
    pushButton->click();
    QCOMPARE(window.findChildren<QDialog *>().size(), 1);
}

void TestObjectMainWindow::inputAccepted()
{
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("p"), 3, 8, 8);
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    // The input configuration is given 5 columns; openInputAccept, called by name, must carry them
    // into the project and the file label's tip.
    window.project->config->input->setColumns(5);
    QVERIFY(QMetaObject::invokeMethod(&window, "openInputAccept"));
    QCOMPARE(window.project->columns, 5);
    QVERIFY(window.fileLabel->toolTip().contains(QStringLiteral("5 Columns")));
}

// A project whose movie was moved opens and names the movie; Select Input
// pointed at the movie's new place brings its grid and pictures back.
void TestObjectMainWindow::movedMovieFoundAgain()
{
    // Making the movie needs python3; without it the test is skipped.
    if (QtvrMaker::python().isEmpty())
        QSKIP("python3 is not installed");
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/moved")));
    QStringList pictures;
    // Three 64 x 48 pictures, each filled with its own hue, become the movie in the subfolder
    // "moved".
    for (int i = 0; i < 3; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 100, 200, 200));
        pictures << m_folder + QStringLiteral("/p%1.jpg").arg(i);
        QVERIFY(image.save(pictures.last(), "JPG"));
    }
    const QString movie = m_folder + QStringLiteral("/moved/turn.mov");
    const QString made = QtvrMaker::make(movie, pictures);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString path = m_folder + QStringLiteral("/turn.sfgr");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The project names the movie by its bare file name, which points beside the project, where
    // the movie is not.
    file.write("<spinforgeconfig><object><filename>turn.mov</filename><input><type>qtvr</type></input></object>"
               "</spinforgeconfig>");
    file.close();

    ObjectMainWindow window;
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    // The project still opens, with one warning naming, in native separators, the path where the
    // movie was looked for.
    QCOMPARE(window.openProjectFile(path, false), 0);
    QCOMPARE(window.project->fileName, path);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(QDir::toNativeSeparators(m_folder + QStringLiteral("/turn.mov"))), qPrintable(warnings[0]));

    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Select Input"))
            button->click();
    }
    auto *dialog = window.findChild<DialogObjectInput *>();
    QVERIFY(dialog && dialog->isVisible());
    QLineEdit *movieField = nullptr;
    // The movie's field is the visible line edit showing "turn.mov"; it is given the movie's full
    // path before OK.
    for (QLineEdit *field : dialog->findChildren<QLineEdit *>()) {
        if (field->isVisible() && field->text() == QLatin1String("turn.mov"))
            movieField = field;
    }
    QVERIFY(movieField);
    movieField->setText(QDir::toNativeSeparators(movie));
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    // QTRY waits for the project to take the movie's 3 columns; no further warning appears, and
    // each picture gets a thumbnail.
    QTRY_COMPARE(window.project->columns, 3);
    QCOMPARE(warnings.size(), 1);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(!window.project->images[i]->thumbnail.isNull(), qPrintable(QString::number(i)));
}

void TestObjectMainWindow::pictureFolderOpens_data()
{
    QTest::addColumn<int>("templateColumns");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("warning");
    // templateColumns 0 means no template, a positive number writes a template of that many
    // columns, and -1 names a template file that does not exist.
    QTest::newRow("without template: one row of them") << 0 << 5 << QString();
    QTest::newRow("into a template of their number") << 5 << 5 << QString();
    // A folder that does not open leaves the new project (12 columns), free
    // for the next file opened.
    QTest::newRow("a template of another size says so") << 3 << 12 << "doesn't match";
    QTest::newRow("a template that cannot be read says so") << -1 << 12 << "can't be loaded";
}

// spinforge <folder>: the folder's pictures open as a new project.
void TestObjectMainWindow::pictureFolderOpens()
{
    QFETCH(int, templateColumns);
    QFETCH(int, columns);
    QFETCH(QString, warning);
    const QString folder = m_folder + QStringLiteral("/vase");
    QVERIFY(QDir().mkpath(folder));
    // Five 8 x 6 pictures, p0 to p4.
    for (int i = 0; i < 5; ++i)
        QVERIFY(QImage(8, 6, QImage::Format_RGB32).save(QStringLiteral("%1/p%2.png").arg(folder).arg(i)));
    // The hotspot mask the program wrote beside a picture is no picture.
    QImage mask(8, 6, QImage::Format_Indexed8);
    // A two-colour indexed picture filled with its second colour; the folder must still open as 5
    // pictures, not 6.
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    mask.fill(1);
    QVERIFY(mask.save(folder + QStringLiteral("/p1_hs.png")));
    QString templateProject;
    if (templateColumns > 0)
        templateProject = AppFixture::writeProject(m_folder + QStringLiteral("/template"), QStringLiteral("turn"),
                                                   templateColumns, 8, 6);
    else if (templateColumns < 0)
        templateProject = m_folder + QStringLiteral("/missing.sfgr");
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };

    ObjectMainWindow window;
    // A template of another column count, or one that cannot be read, gives one warning with the
    // row's words and leaves the unnamed, unmodified 12-column project untouched.
    window.openPictureFolder(folder, templateProject);
    QCOMPARE(window.project->columns, columns);
    QCOMPARE(window.untouchedNewProject, !warning.isEmpty());
    if (!warning.isEmpty()) {
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(warning), qPrintable(warnings.first()));
        QVERIFY(window.project->fileName.isEmpty());
        QVERIFY(!window.isModified());
        return;
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    // Otherwise the project is named after the folder, as vase.sfgr inside it, and holds the
    // pictures in name order, each with a thumbnail.
    QCOMPARE(window.project->fileName, folder + QStringLiteral("/vase.sfgr"));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(window.project->image(i)->fileName, QStringLiteral("%1/p%2.png").arg(folder).arg(i));
        QVERIFY(!window.project->image(i)->thumbnail.isNull());
    }
}

void TestObjectMainWindow::lightTableRejected_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("first");
    // For individual pictures Cancel restores the grid, so pic_0 is first again; a sequence keeps
    // the swap made below, leaving pic_1 first.
    QTest::newRow("individual pictures go back to the order at opening") << "images" << "pic_0.png";
    QTest::newRow("a sequence keeps its grid") << "sequence" << "pic_1.png";
}

// Cancel in the light table: an edited grid of individual pictures goes back
// to what the window opened on, in the grid and in the configuration; the
// read-only window of a sequence leaves the grid alone.
void TestObjectMainWindow::lightTableRejected()
{
    QFETCH(QString, type);
    QFETCH(QString, first);
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("p"), 3, 8, 8);
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    // The input type is set in the configuration before openLightTable, called by name, opens the
    // light table.
    window.project->config->input->writeValueString("type", type);
    QVERIFY(QMetaObject::invokeMethod(&window, "openLightTable"));
    QDialog *lightTable = nullptr;
    // The light table is found by class name among the window's dialog children.
    for (QDialog *dialog : window.findChildren<QDialog *>()) {
        if (dialog->inherits("DialogObjectLightTable"))
            lightTable = dialog;
    }
    QVERIFY(lightTable);
    // A swap of the first two pictures, written to the configuration, stands for an edit made
    // while the light table is open. For individual pictures the configuration's first item must
    // also be back to pic_0.
    window.project->swapImages(0, 1);
    window.project->updateToConfig();
    lightTable->reject();
    QCOMPARE(QFileInfo(window.project->image(0)->fileName).fileName(), first);
    if (type == QLatin1String("images"))
        QCOMPARE(QFileInfo(window.project->config->input->images->items.value(0)->filename()).fileName(), first);
}

void TestObjectMainWindow::imageProcessingClosed()
{
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("p"), 2, 8, 8);
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    // Image 1 gets a stale JPEG cache and no thumbnail; the slot run when image processing closes
    // must drop the cache and build the thumbnail again.
    window.project->image(1)->jpegCache = "stale";
    window.project->image(1)->thumbnail = QImage();
    QVERIFY(QMetaObject::invokeMethod(&window, "openImageProcessingClosed"));
    QVERIFY(window.project->image(1)->jpegCache.isEmpty());
    QVERIFY(!window.project->image(1)->thumbnail.isNull());
}

// Convert with "Create Project" and "Open new project after export" ticked:
// the window opens the new project once the dialog has gone.
void TestObjectMainWindow::convertedProjectOpens()
{
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("p"), 3, 8, 8);
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The convert dialog is found among the window's children after the click.
    QTest::mouseClick(window.convertButton, Qt::LeftButton);
    QPointer<DialogObjectConvert> dialog = window.findChild<DialogObjectConvert *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QString out = m_folder + QStringLiteral("/out");
    // The image folder text is selected first, so the typed path replaces it.
    dialog->imageFolderEdit->selectAll();
    QTest::keyClicks(dialog->imageFolderEdit, out);
    // Each click toggles its box, and openAfterCheck must end up ticked.
    QTest::mouseClick(dialog->createProjectCheck, Qt::LeftButton);
    QTest::mouseClick(dialog->openAfterCheck, Qt::LeftButton);
    QVERIFY(dialog->openAfterCheck->isChecked());
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);

    // The converted project is written into out with " - converted" added to the project's name;
    // QTRY waits until the window has opened it and the dialog has been deleted.
    const QString converted = out + QStringLiteral("/p - converted.sfgr");
    QTRY_COMPARE(window.project->fileName, converted);
    QTRY_VERIFY(!dialog);
    // The new project keeps 3 columns, its third picture exists on disk, and it is unmodified and
    // can be converted again.
    QCOMPARE(window.project->columns, 3);
    QVERIFY(QFileInfo::exists(window.project->image(2)->expandFilename()));
    QVERIFY(!window.isModified());
    QVERIFY(window.convertButton->isEnabled());
}

// Select Input switched to a sequence of 36 x 3 pictures that are not there:
// one message gives their number and the first names, not a box for each.
void TestObjectMainWindow::missingSequenceInOneMessage()
{
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("p"), 2, 8, 8);
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    QTest::mouseClick(window.selectInputButton, Qt::LeftButton);
    auto *dialog = window.findChild<DialogObjectInput *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *type = dialog->findChild<QComboBox *>();
    // The sequence type is chosen by the value stored as item data, not by its place in the list.
    type->setCurrentIndex(type->findData(int(ObjectInputSequence)));
    const QList<QSpinBox *> grid = dialog->findChildren<QSpinBox *>();
    // The first two spin boxes get 36 and 3, a grid of 36 x 3 = 108 pictures, none of them on
    // disk.
    for (int i : {0, 1}) {
        grid[i]->selectAll();
        QTest::keyClicks(grid[i], i == 0 ? QStringLiteral("36") : QStringLiteral("3"));
    }
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);

    // One warning starts with the count 108, names the first picture and has at most 6 line
    // breaks, so at most 7 lines, instead of a line or box for each picture.
    QTRY_COMPARE(window.project->images.size(), 108);
    QCOMPARE(warnings.size(), 1);
    const QString &text = warnings.first();
    QVERIFY2(text.startsWith(QStringLiteral("108 ")), qPrintable(text));
    const QString first = QFileInfo(window.project->image(0)->fileName).fileName();
    QVERIFY2(text.contains(first), qPrintable(first + QLatin1Char('\n') + text));
    QVERIFY2(text.count(QLatin1Char('\n')) <= 6, qPrintable(text));
}

void TestObjectMainWindow::defaultProject()
{
    ObjectMainWindow window;
    // Any default file left over is removed, so the window saves a fresh one.
    QFile::remove(window.defaultProjectFilename());
    // A 5-column grid is what the default must carry.
    window.project->init(5, 1, 1, 1);
    window.saveAsDefaultAct->trigger();
    QVERIFY(QFileInfo::exists(window.defaultProjectFilename()));
    // The window's own project keeps its state.
    QVERIFY(window.project->fileName.isEmpty());

    // A second window starts from the saved default: 5 columns, unnamed and unmodified.
    ObjectMainWindow second;
    QCOMPARE(second.project->columns, 5);
    QVERIFY(second.project->fileName.isEmpty());
    QVERIFY(!second.isModified());

    // Only the reset's question, recognised by its title, gets Yes; any other gets Cancel. After
    // the reset the file is gone, and a new project is back at 12 columns.
    appPrompts().question = [](QWidget *, const QString &title, const QString &, QMessageBox::StandardButtons,
                               QMessageBox::StandardButton) {
        return title == QLatin1String("Reset Default Settings") ? QMessageBox::Yes : QMessageBox::Cancel;
    };
    window.resetDefaultAct->trigger();
    QVERIFY(!QFileInfo::exists(window.defaultProjectFilename()));
    QVERIFY(second.newFile());
    QCOMPARE(second.project->columns, 12);
}

void TestObjectMainWindow::openRecentInUntouchedWindow()
{
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("recent"), 2, 8, 8);
    ObjectMainWindow window;
    window.addRecentFile(path);
    // The newest recent file is the first menu entry, and the untouched window loads it into
    // itself.
    window.recentFilesMenu->actions().first()->trigger();
    QCOMPARE(window.project->fileName, path);
    QVERIFY(!window.untouchedNewProject);
}

void TestObjectMainWindow::openAfterCreationRemembered()
{
    {
        // The first window, ended with the block, unticks the box; the next one must read it back
        // unticked.
        ObjectMainWindow window;
        window.openAfterCreationCheck->setChecked(false);
    }
    ObjectMainWindow window;
    QVERIFY(!window.openAfterCreation());
}

void TestObjectMainWindow::updateCheckWithoutFeed()
{
    QStringList shown;
    appPrompts().warning = [&](QWidget *, const QString &title, const QString &text) {
        shown << title + QLatin1Char('/') + text;
    };
    ObjectMainWindow window;
    // With no feed set, the check warns under the "Software Update" title.
    window.checkForUpdatesAct->trigger();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(QStringLiteral("Software Update/No update feed is set.")), qPrintable(shown.first()));
    // It says where the address goes.
    QVERIFY2(shown.first().contains(QDir::toNativeSeparators(QSettings().fileName())), qPrintable(shown.first()));
}

void TestObjectMainWindow::closeAndQuit_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Close") << QKeySequence(QKeySequence::Close);
    // Without the application object Quit closes the window it was given in.
    QTest::newRow("Quit") << QKeySequence(QStringLiteral("Ctrl+Q"));
}

void TestObjectMainWindow::closeAndQuit()
{
    QFETCH(QKeySequence, keys);
    // Both shortcuts close the window, which is deleted once the deferred deletes are delivered.
    QPointer<ObjectMainWindow> window = new ObjectMainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keySequence(window, keys);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

// F1 opens the help page that ships with the program in the browser.
void TestObjectMainWindow::onlineHelp()
{
    QList<QUrl> opened;
    // openUrl is captured, so no browser starts.
    appPrompts().openUrl = [&](const QUrl &url) { opened << url; };
    ObjectMainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // F1 opens one local file whose bytes are helpPageText() in UTF-8, so the page is written out
    // before it is opened.
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().isLocalFile());
    QCOMPARE(AppFixture::readFile(opened.first().toLocalFile()), helpPageText().toUtf8());
}

// Without a place for the page the user is told so, and no browser opens.
void TestObjectMainWindow::onlineHelpUnwritable()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Any existing help folder is removed and a plain file put in its place, so no help folder can
    // be made there.
    QDir(data + QStringLiteral("/help")).removeRecursively();
    QDir().mkpath(data);
    QFile blocker(data + QStringLiteral("/help"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &title, const QString &) { warnings << title; };
    ObjectMainWindow window;
    window.onlineHelpAct->trigger();
    // The blocking file is removed right away, so later tests find the location usable.
    QFile::remove(blocker.fileName());
    // Exactly one warning, titled Online Help.
    QCOMPARE(warnings, QStringList{QStringLiteral("Online Help")});
}

// A first picture the readers refuse, opened and then published with
// Create All: each time the window's message names it with the reason, and
// Enter closes the message.
void TestObjectMainWindow::refusedPictureNamedWithReason()
{
    // The project's one output writes out/grey.xml, with its HTML part off.
    const QString path = AppFixture::writeProject(m_folder, QStringLiteral("grey"), 2, 16, 12,
                                                  QStringLiteral("<output><htmlcss><filename>out/grey.xml</filename>"
                                                                 "<html><enabled>0</enabled></html></htmlcss></output>"));
    // pic_0.png, written by writeProject, is replaced by a 16 x 12 greyscale picture, which the
    // readers refuse.
    QImage grey(16, 12, QImage::Format_Grayscale8);
    grey.fill(90);
    const QString picture = QDir(m_folder).filePath(QStringLiteral("pic_0.png"));
    QVERIFY(grey.save(picture));
    // Other messages answer with their fallback button and questions with Yes, so nothing waits
    // for input.
    appPrompts().message = [](QWidget *, QMessageBox::Icon, const QString &, const QString &,
                              QMessageBox::StandardButtons, QMessageBox::StandardButton fallback) { return fallback; };
    appPrompts().question = [](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                               QMessageBox::StandardButton) { return QMessageBox::Yes; };

    // Loading's problems come as one warning; a message box waits for a
    // click: each is read, a box closed with Enter.
    QStringList shown;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { shown << text; };
    QTimer closer;
    // Every 10 ms the timer reads the text of an active modal message box and closes it with
    // Enter; it runs while the project opens and during Create All.
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown << box->text();
            QTest::keyClick(box, Qt::Key_Enter);
        }
    });
    closer.start(10);
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    // Opening gives exactly one warning, naming the picture with the reason it was refused.
    QCOMPARE(shown, QStringList{QStringLiteral("Picture file '%1' can't be read: it is a greyscale picture; only "
                                               "colour (RGB) pictures are read").arg(isolatedPath(picture))});
    shown.clear();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Create All shows one message naming the unreadable picture and why, and writes no output
    // file.
    QTest::mouseClick(window.createAllButton, Qt::LeftButton);
    closer.stop();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(
                 QStringLiteral("'%1', which can't be read: it is a greyscale picture").arg(isolatedPath(picture))),
             qPrintable(shown.first()));
    QVERIFY(!QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("out/grey.xml"))));
}

// An output of a kind the program does not know gets no box, but the
// Output group says it is there, and saving keeps it whole and in place.
void TestObjectMainWindow::unknownOutputKindNamedAndKept()
{
    // The first output's tag, htmlcsss, is a kind the program does not know and comes before a
    // known htmlcss output; only the known one gets a box.
    const QString path = AppFixture::writeProject(
        m_folder, QStringLiteral("kinds"), 2, 8, 8,
        QStringLiteral("<output><htmlcsss><filename>out/a.xml</filename><speed>3</speed></htmlcsss>"
                       "<htmlcss><filename>out/b.xml</filename></htmlcss></output>"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.outputBoxList().size(), 1);
    // The note is the label named "unknownOutputs"; it must be visible and name the unknown tag.
    auto *note = window.findChild<QLabel *>(QStringLiteral("unknownOutputs"));
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("\u2066<htmlcsss>\u2069")), qPrintable(note->text()));

    // A title edit gives the save a change to write. The saved output section must still start
    // with the unknown element, with its filename and speed children intact, followed by the known
    // one.
    window.project->config->userdata->setTitle(QStringLiteral("Jug"));
    QVERIFY(window.saveFile());
    QDomDocument saved;
    QVERIFY(saved.setContent(AppFixture::readFile(path)));
    const QDomElement output =
        saved.documentElement().firstChildElement(QStringLiteral("object")).firstChildElement(QStringLiteral("output"));
    const QDomElement kept = output.firstChildElement();
    QCOMPARE(kept.tagName(), QStringLiteral("htmlcsss"));
    QCOMPARE(kept.firstChildElement(QStringLiteral("filename")).text(), QStringLiteral("out/a.xml"));
    QCOMPARE(kept.firstChildElement(QStringLiteral("speed")).text(), QStringLiteral("3"));
    QCOMPARE(kept.nextSiblingElement().tagName(), QStringLiteral("htmlcss"));

    // A project with only known kinds shows no note.
    QCOMPARE(window.openProjectFile(AppFixture::writeProjectWithOutputs(m_folder), false), 0);
    // The same label is hidden once a project with three known outputs opens in this window.
    QVERIFY(!note->isVisible());
    QCOMPARE(window.outputBoxList().size(), 3);
}

QTEST_MAIN(TestObjectMainWindow)
#include "tst_objectmainwindow.moc"
