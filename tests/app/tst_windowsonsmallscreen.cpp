/*
 * Runs the program's own application object on the offscreen platform, whose config file makes the
 * primary screen 1366x768. For every language it opens each window from a project's main window.
 * Every visible top-level window's frame must then lie in the available screen area, and
 * LayoutFaults must report nothing. A second test checks the main window part way through loading
 * a project. cleanup closes all windows, answers save questions with Discard and runs deferred
 * deletes, so each row counts only the windows it opened.
 */
#include "appfixture.h"
#include "layoutfaults.h"
#include "testpaths.h"

#include "app/dlgcreateobjectdroplet.h"
#include "app/dlgobjectabout.h"
#include "app/objectmainwindow.h"
#include "app/objectoutputgroupbox.h"
#include "app/spinforgeapplication.h"
#include "capture/widgets/dlgobjectcontrol.h"
#include "dialogs/project/dialogobjectsettings.h"
#include "project/bwobjectproject.h"
#include "skin/skinconfigmaps.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Opens one window the way a user does, from the main window of a project.
using WindowOpener = std::function<void(ObjectMainWindow &)>;

// Formats a rectangle for failure messages, for example "1400x800 at 0,0".
QString rectText(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// A window opened without parent stays alive after the test's main window is gone.
template <class Dialog, class... Args>
WindowOpener showNew(Args... args)
{
    // The arguments are captured by value, so the opener can sit in the data table and run later.
    // Each call creates a new dialog.
    return [=](ObjectMainWindow &) {
        auto *dialog = new Dialog(args...);
        // Closing the dialog schedules its deletion, and cleanup then runs that deletion.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    };
}

} // namespace

// Registering the function type lets it be stored in a QTest data column.
Q_DECLARE_METATYPE(WindowOpener)

// On a screen of 1366 x 768 every window opens whole and shows all its
// texts, in every language.
class TestWindowsOnSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { AppFixture::init(); }
    void cleanup();
    // Puts English back, since the rows leave the last language they used installed.
    void cleanupTestCase() { installTranslations(QStringLiteral("en"), QStringLiteral(":/translations")); }
    void windowFits_data();
    void windowFits();
    void mainWindowWholeWhileLoading_data();
    void mainWindowWholeWhileLoading();

private:
    QTemporaryDir m_dir;
};

void TestWindowsOnSmallScreen::initTestCase()
{
    // Stops at once if the screen is not 1366x768, for example if the platform setting in main was
    // not applied.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    AppFixture::initTestCase();
    initConfigMaps();
    QVERIFY(m_dir.isValid());
}

void TestWindowsOnSmallScreen::cleanup()
{
    // What the windows changed (the hotspot editor sets a crop) is dropped.
    appPrompts().question = [](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                               QMessageBox::StandardButton) { return QMessageBox::Discard; };
    // Each visible top-level window is closed, so the next row starts with none of this row's
    // windows.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    // The web server window is held in the global dlgWebserver. It is deleted here and the pointer
    // cleared, so it never points to a deleted window.
    delete dlgWebserver;
    dlgWebserver = nullptr;
    // Runs the pending deletions now, so closed windows are gone before the next row lists the
    // top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWindowsOnSmallScreen::windowFits_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<WindowOpener>("open");
    // "windows" is the expected count of visible top-level windows: 1 when only the main window is
    // open, 2 when one more window has been opened.
    QTest::addColumn<int>("windows");

    // These helpers turn a pointer to a member button or action of the main window into an opener.
    // outputSettings clicks the settings button of the output box at the given index.
    const auto click = [](QPushButton *ObjectMainWindow::*button) {
        return [button](ObjectMainWindow &main) { (main.*button)->click(); };
    };
    const auto trigger = [](QAction *ObjectMainWindow::*action) {
        return [action](ObjectMainWindow &main) { (main.*action)->trigger(); };
    };
    const auto outputSettings = [](int box) {
        return [box](ObjectMainWindow &main) { main.outputBoxList().at(box)->parameterButton->click(); };
    };
    // The output rows use indexes 0 to 2, so the project from writeProjectWithOutputs must have at
    // least three output boxes.
    const QList<QPair<const char *, WindowOpener>> windows{
        {"main window", [](ObjectMainWindow &) {}},
        {"input", click(&ObjectMainWindow::selectInputButton)},
        {"light table", click(&ObjectMainWindow::lightTableButton)},
        {"image processing", click(&ObjectMainWindow::processImagesButton)},
        {"convert", click(&ObjectMainWindow::convertButton)},
        {"viewing parameters", click(&ObjectMainWindow::viewingParameterButton)},
        {"user data", click(&ObjectMainWindow::userdataButton)},
        {"hotspots", click(&ObjectMainWindow::hotspotButton)},
        {"HTML5 output", outputSettings(0)},
        {"Flash output", outputSettings(1)},
        {"QuickTime VR output", outputSettings(2)},
        {"skin editor", trigger(&ObjectMainWindow::skinEditorAct)},
        {"web server", trigger(&ObjectMainWindow::webServerAct)},
        {"capture", trigger(&ObjectMainWindow::controlWindowAct)},
        // Modal windows, shown without their event loop.
        {"preferences", [](ObjectMainWindow &main) { showNew<DialogObjectSettings>(&main)(main); }},
        {"droplet", [](ObjectMainWindow &main) { showNew<DlgCreateObjectDroplet>(main.project, &main)(main); }},
        {"about", showNew<DlgObjectAbout>(nullptr)},
    };
    // 17 languages times 17 windows gives 289 rows, named for example "de convert".
    for (const char *code : {"en", "ar", "de", "el", "es", "fa", "fr", "it", "nl", "pl", "pt", "pt_BR", "ru", "sv",
                             "uk", "zh_CN", "zh_TW"}) {
        for (const auto &[name, open] : windows)
            QTest::addRow("%s %s", code, name) << QString::fromLatin1(code) << open
                                               << (qstrcmp(name, "main window") == 0 ? 1 : 2);
    }
}

void TestWindowsOnSmallScreen::windowFits()
{
    QFETCH(QString, code);
    QFETCH(WindowOpener, open);
    // startIn reports whether a catalogue loaded, which is true for every language except English.
    QCOMPARE(AppFixture::startIn(code), code != QLatin1String("en"));
    // Each language writes its project into its own folder.
    const QString path = AppFixture::writeProjectWithOutputs(m_dir.filePath(code));
    auto *main = new ObjectMainWindow;
    QCOMPARE(main->openProjectFile(path, false), 0);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    open(*main);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList faults;
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Popups and tooltips are neither counted nor checked.
        if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Posted layout requests run before measuring, so the geometry is the final one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ++shown;
        const QString name = QStringLiteral("%1 \"%2\"")
                                 .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
        // The frame geometry includes the title bar and borders, so the decorations must fit on
        // the screen too.
        if (!area.contains(window->frameGeometry()))
            faults << name + QStringLiteral(": ") + rectText(window->frameGeometry());
        // And at that size it shows all it holds.
        for (const QString &fault : LayoutFaults::allLayoutFaults(window))
            faults << name + QStringLiteral(": ") + fault;
    }
    // The count catches an opener that opened nothing: such a row would show 1 window instead of
    // 2.
    QTEST(shown, "windows");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestWindowsOnSmallScreen::mainWindowWholeWhileLoading_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("outputsShown");
    // Five languages, each run both from a new window and from a window already showing output
    // boxes.
    for (const char *code : {"en", "de", "fr", "ru", "pl"}) {
        QTest::addRow("%s, new window", code) << QString::fromLatin1(code) << false;
        QTest::addRow("%s, window with outputs", code) << QString::fromLatin1(code) << true;
    }
}

// While a project's thumbnails load, each finished one brings the window's
// texts and start picture up to date, and the progress window lets events
// run only now and then: after one such pass every text shows whole, as it
// does once the project is open.
void TestWindowsOnSmallScreen::mainWindowWholeWhileLoading()
{
    QFETCH(QString, code);
    QFETCH(bool, outputsShown);
    QCOMPARE(AppFixture::startIn(code), code != QLatin1String("en"));
    // Each row writes into its own folder, named after its data tag.
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    const QString path = AppFixture::writeProject(
        folder, QStringLiteral("turntable_sample_box"), 36, 64, 48,
        QStringLiteral("<output><htmlcss><filename>output/$n.xml</filename></htmlcss>"
                       "<flash><filename>output/$n.swf</filename></flash>"
                       "<qtvr><filename>output/$n.mov</filename></qtvr></output>"));
    auto *main = new ObjectMainWindow;
    // With outputsShown, the window first opens another project that has outputs, so the loading
    // starts from a window that already shows output boxes.
    if (outputsShown)
        QCOMPARE(main->openProjectFile(AppFixture::writeProjectWithOutputs(folder + QStringLiteral("/cup")), false), 0);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // Baseline: the window must be free of faults before loading. QTRY is used because the layout
    // may settle only later.
    QTRY_VERIFY(LayoutFaults::layoutFaults(main).isEmpty());

    // The project is loaded directly rather than through openProjectFile, so the window is checked
    // in its state part way through opening.
    QCOMPARE(main->project->load(path, nullptr), 0);
    // One images-updated signal followed by one event pass, the single pass that the comment above
    // describes.
    main->project->emitImagesUpdated();
    QCoreApplication::processEvents();
    const QStringList loading = LayoutFaults::layoutFaults(main);
    QVERIFY2(loading.isEmpty(), qPrintable(loading.join(QLatin1Char('\n'))));

    // After the full open, the window must again be free of faults, and its frame must fit the
    // screen.
    QCOMPARE(main->openProjectFile(path, false), 0);
    QCoreApplication::processEvents();
    const QStringList open = LayoutFaults::layoutFaults(main);
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(main->frameGeometry()));
}

// The screen is the smallest common laptop screen; the program's own
// application object fits its windows as the program does.
int main(int argc, char **argv)
{
    // The platform has to be set before the application object exists, because the platform plugin
    // is chosen when the application object is constructed.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + TestPaths::source(QStringLiteral("tests/app/screen-1366x768.json")).toLocal8Bit());
    // The program's own application class is used instead of QTEST_MAIN, so windows are fitted the
    // way the program fits them.
    SpinforgeApplication app(argc, argv);
    TestWindowsOnSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsonsmallscreen.moc"
