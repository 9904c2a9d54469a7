/*
 * Qt Test case driving the capture window DlgObjectControl, mostly through its settings, widgets
 * and a simulated camera. It covers default settings and rename patterns, numbered folders, new
 * projects, whole runs over a pseudo-terminal turntable, the preview server's ajax hook, busy and
 * hand-turned table scripts, sequence-project reshoots, watched-folder downloads and preview
 * fitting. init clears QSettings and makes a fresh 3×2 project before each test. cleanup deletes
 * the window, the device browser and the project. Helpers in the anonymous namespace write and
 * check small JPEGs, find buttons and speak raw HTTP to the server held in dlgWebserver.
 */
#include "camera/bwcameralist.h"
#include "camera/widgets/bwcamerapreview.h"
#include "camera/simulation/bwsimulateddevicebrowser.h"
#include "capture/bwturntablecontrol.h"
#include "capture/widgets/bwturntableview.h"
#include "capture/widgets/dlgobjectcontrol.h"
#include "capture/widgets/objectcontrollighttable.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "capturewindowfixture.h"
#include "ptyturntable.h"
#include "sequenceproject.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Writes a solid 32×24 JPEG at quality 95 and returns whether saving succeeded; the uniform fill
// keeps the middle pixel close to colour despite lossy compression.
bool writePicture(const QString &path, QRgb colour)
{
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "JPG", 95);
}

// Whether path decodes to a picture whose middle is near colour.
bool showsColour(const QString &path, QRgb colour)
{
    const QImage picture(path);
    if (picture.isNull())
        return false;
    // The middle pixel, (16, 12) for the 32×24 pictures writePicture makes.
    const QRgb middle = picture.pixel(picture.width() / 2, picture.height() / 2);
    // Each channel may differ by up to 12 because JPEG is lossy. For example, a middle of (35,
    // 195, 44) still matches qRgb(30, 200, 40).
    return qAbs(qRed(middle) - qRed(colour)) <= 12 && qAbs(qGreen(middle) - qGreen(colour)) <= 12
           && qAbs(qBlue(middle) - qBlue(colour)) <= 12;
}

// The push button of window that matches, or null.
QPushButton *pushButton(const QWidget *window, const std::function<bool(const QPushButton *)> &matches)
{
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    // First match in findChildren order.
    const auto found = std::find_if(buttons.cbegin(), buttons.cend(), matches);
    return found == buttons.cend() ? nullptr : *found;
}

// GET or POST on the preview server; the whole answer. Events keep being
// processed, since the server accepts connections on this thread.
QByteArray request(const QByteArray &head, const QByteArray &body = QByteArray())
{
    QTcpSocket socket;
    // dlgWebserver must already exist, so call this only after a window has started the server.
    socket.connectToHost(QStringLiteral("127.0.0.1"), dlgWebserver->port());
    // Gives up after 3 s with an empty answer, which makes the callers' startsWith or endsWith
    // checks fail.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000))
        return QByteArray();
    // head must be the request line, including its own CRLF, plus any extra headers. Host,
    // Content-Length and the blank line that ends the headers are added here, so a GET sends
    // Content-Length: 0.
    socket.write(head + "Host: localhost\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray answer;
    // Collects bytes until the server closes the connection, or for 5 s. The readAll after the
    // wait takes whatever arrived last.
    QTest::qWaitFor([&] {
        answer += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, 5000);
    return answer + socket.readAll();
}

} // namespace

class TestDlgObjectControl : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test slot.
    void initTestCase() { initObjectConfigMaps(); }
    void init();
    void cleanup();
    void serverStaysOffWhenSwitchedOff();
    void defaults();
    void defaultPattern_data();
    void defaultPattern();
    void numberedFolders_data();
    void numberedFolders();
    void newProjectFolder_data();
    void newProjectFolder();
    void wholeRunWithProgressHook();
    void noCameraIsSaid();
    void hookSurvivesServerRestart();
    void nextRunTakesNextRow();
    void abortButtonStopsABusyTable();
    void tableWaitingForItsPanelRuns();
    void sequenceProjectShotAgain();
    void watchedFolderShotsKeptInSequence_data();
    void watchedFolderShotsKeptInSequence();
    void previewFitsItsPane();
    void screenshot();

private:
    DlgObjectControl *makeWindow();
    // A window with the simulated camera connected and the stepper script
    // loaded for table, storing its pictures in shots, without delays.
    DlgObjectControl *makeShootingWindow(const PtyTurntable &table, const QString &shots);
    // Makes text the current table script, name.qs in a script folder of its
    // own: the other tests pick their table's script from theirs.
    bool useScript(const QString &name, const QByteArray &text);

    QTemporaryDir m_dir;
    TestCaptureOwner *m_owner = nullptr;
    BwObjectProject *m_project = nullptr;
    DlgObjectControl *m_window = nullptr;
    std::unique_ptr<BwSimulatedDeviceBrowser> m_browser;
};

void TestDlgObjectControl::init()
{
    // Clearing makes every test start from defaults, which defaults() reads back.
    QSettings().clear();
    QSettings().setValue(QStringLiteral("general/turntable/dir"), m_dir.filePath(QStringLiteral("scripts")));
    // The folder is created because the window writes its default stepper script into it.
    QDir().mkpath(m_dir.filePath(QStringLiteral("scripts")));
    m_project = new BwObjectProject;
    // 3 columns and 2 rows, the six slots wholeRunWithProgressHook names.
    m_project->init(3, 2, 1, 1);
}

void TestDlgObjectControl::cleanup()
{
    // The window goes first, since it was built over the project and the camera list's browser.
    delete m_window;
    m_window = nullptr;
    m_browser.reset();
    delete m_project;
}

DlgObjectControl *TestDlgObjectControl::makeWindow()
{
    // makeCaptureWindow also stores the owner object whose cleared and labelUpdates the tests
    // read.
    m_window = makeCaptureWindow(m_project, &m_owner);
    return m_window;
}

DlgObjectControl *TestDlgObjectControl::makeShootingWindow(const PtyTurntable &table, const QString &shots)
{
    QSettings settings;
    // The stepper script reads this port setting to reach the pseudo-terminal table.
    settings.setValue(QStringLiteral("turntable/settings/stepper/port"), table.portName());
    // No wait before each trigger, so runs finish within the timeouts.
    settings.setValue(QStringLiteral("capture/pretriggerdelay"), 0.0);
    settings.setValue(QStringLiteral("capture/lastimagepath"), shots);
    m_browser = std::make_unique<BwSimulatedDeviceBrowser>();
    // cameraList keeps the raw pointer; m_browser owns it until cleanup.
    cameraList.setDeviceBrowser(m_browser.get());
    m_browser->plug(QStringLiteral("sim:1"), BwSimulatedPtpCamera::create(Ptp::Generic), QStringLiteral("Sim Camera"));
    DlgObjectControl *window = makeWindow();
    // The order matters: list the camera, connect it, then load the table script, which connects
    // the table.
    window->updateCameraList();
    window->connectCamera();
    window->doLoadScript();
    return window;
}

bool TestDlgObjectControl::useScript(const QString &name, const QByteArray &text)
{
    // For example, name "busy" gives <dir>/busy-scripts/busy.qs.
    const QString folder = m_dir.filePath(name + QStringLiteral("-scripts"));
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".qs");
    QFile file(path);
    // False when the folder, the opening or the full write fails; the settings are left untouched
    // then.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    QSettings settings;
    settings.setValue(QStringLiteral("general/turntable/dir"), folder);
    settings.setValue(QStringLiteral("turntable/currentscript"), path);
    return true;
}

void TestDlgObjectControl::serverStaysOffWhenSwitchedOff()
{
    // Only true while no earlier slot has started the server; Qt Test runs slots in declaration
    // order.
    QVERIFY(!dlgWebserver);
    QSettings().setValue(QStringLiteral("webserver/enabled"), false);
    makeWindow();
    QVERIFY(!dlgWebserver);
}

void TestDlgObjectControl::defaults()
{
    DlgObjectControl *window = makeWindow();
    // With settings cleared, the server is on by default.
    QVERIFY(dlgWebserver);
    // Writes the widgets' current values to QSettings, so reading them back shows the window's
    // defaults.
    window->saveCaptureSettings();
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("capture/triggermode")).toInt(), 0);
    QCOMPARE(settings.value(QStringLiteral("capture/downloadmode")).toInt(), 0);
    QCOMPARE(settings.value(QStringLiteral("capture/imagesize")).toInt(), 100);
    QCOMPARE(settings.value(QStringLiteral("capture/pretriggerdelay")).toDouble(), 1.0);
    QCOMPARE(settings.value(QStringLiteral("capture/posttriggerdelay")).toDouble(), 0.0);
    QVERIFY(!settings.contains(QStringLiteral("capture/renamepattern"))); // the default pattern
    // The window copied its default stepper script into the cleared scripts folder.
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("scripts/generic-stepper.qs"))));
}

void TestDlgObjectControl::defaultPattern_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("pattern");
    // fill pads to three digits, so column 1 becomes image_001.jpg. Rows and states each add
    // another padded field, and the spacing inside the strings must match exactly.
    QTest::newRow("one row") << 36 << 1 << 1 << "'image_'+ fill(column,3,'0') + '.jpg'";
    QTest::newRow("rows and states") << 24 << 3 << 2
                                     << "'image_'+ fill(column,3,'0') + '_' + fill(row,3,'0')  + '_' + fill(state,3,'0') + '.jpg'";
}

void TestDlgObjectControl::defaultPattern()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, states);
    QFETCH(QString, pattern);
    m_project->init(columns, rows, states, 1);
    QCOMPARE(makeWindow()->buildPattern(), pattern);
}

void TestDlgObjectControl::numberedFolders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("next");
    // nextNumberedFolder increments the trailing digits and keeps their width (007 to 008), widens
    // on carry (99 to 100), drops a trailing slash, and appends _1 when there is no number.
    QTest::newRow("zero filled") << "/p/shoot_007" << "/p/shoot_008";
    QTest::newRow("trailing slash") << "/p/run_09/" << "/p/run_10";
    QTest::newRow("no number") << "/p/shoot" << "/p/shoot_1";
    QTest::newRow("carry") << "/p/set99" << "/p/set100";
    QTest::newRow("digits only") << "/p/2024" << "/p/2025";
}

void TestDlgObjectControl::numberedFolders()
{
    QFETCH(QString, path);
    QFETCH(QString, next);
    QCOMPARE(DlgObjectControl::nextNumberedFolder(path), next);
}

void TestDlgObjectControl::newProjectFolder_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("created");
    // Download mode 0 creates the next numbered folder; mode 1, with autofolder on as well, does
    // not.
    QTest::newRow("camera pictures") << 0 << true;
    QTest::newRow("watched folder, linked") << 1 << false;
}

void TestDlgObjectControl::newProjectFolder()
{
    QFETCH(int, source);
    QFETCH(bool, created);
    QSettings settings;
    settings.setValue(QStringLiteral("capture/downloadmode"), source);
    settings.setValue(QStringLiteral("capture/autofolder"), true);
    const QString series = m_dir.filePath(QString::number(source));
    // From shoot_007/ with its trailing slash, the expected new folder is shoot_008.
    settings.setValue(QStringLiteral("capture/lastimagepath"), series + QStringLiteral("/shoot_007/"));
    // A 7-column project differs from the built-in one, so the column check proves newProject
    // reloaded the template.
    m_project->init(7, 1, 1, 1);
    DlgObjectControl *window = makeWindow();
    window->newProject();
    QVERIFY(m_owner->cleared);
    BwObjectProject builtIn;
    QCOMPARE(builtIn.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr), 0);
    QCOMPARE(m_project->columns, builtIn.columns);
    QVERIFY(m_project->fileName.isEmpty());
    QCOMPARE(QFileInfo::exists(series + QStringLiteral("/shoot_008")), created);
    // newProject updates the owner's label exactly once.
    QCOMPARE(m_owner->labelUpdates, 1);
}

// Camera, turntable script over the pseudo-terminal table and the window's
// own run, with the preview server answering the run's progress.
void TestDlgObjectControl::wholeRunWithProgressHook()
{
    PtyTurntable table;
    // STEP with TILT makes the table multirow; nextRunTakesNextRow gives only STEP and gets a
    // single-row table.
    table.setCaps({QStringLiteral("STEP"), QStringLiteral("TILT")});
    // Renaming applies the default pattern, which gives the names compared below.
    QSettings().setValue(QStringLiteral("capture/renamefiles"), true);
    DlgObjectControl *window = makeShootingWindow(table, m_dir.filePath(QStringLiteral("shots")));
    QVERIFY(window->camera());
    QVERIFY(window->turntable()->isConnected());
    QVERIFY(window->turntable()->isMultirow());

    window->doSequence();
    QVERIFY(window->sequence());
    QTRY_COMPARE_WITH_TIMEOUT(window->sequence()->seqState(), BwTurntableSequence::Finished, 20000);
    QStringList names;
    for (const auto &slot : m_project->images)
        names << QFileInfo(slot->fileName).fileName();
    // Column changes first: three columns of row 0, then three of row 1.
    QCOMPARE(names, (QStringList{"image_000_000.jpg", "image_001_000.jpg", "image_002_000.jpg", "image_000_001.jpg",
                                 "image_001_001.jpg", "image_002_001.jpg"}));
    QTRY_VERIFY(m_owner->labelUpdates > 0);

    // Once the run has finished, the ajax hook reports finished and a percent.
    const QByteArray progress = request("GET /tt/ajax HTTP/1.0\r\n");
    QVERIFY2(progress.startsWith("HTTP/1.0 200 Ok\r\n"), progress.constData());
    QVERIFY(progress.contains("Content-Type: text/html; charset=\"utf-8\"\r\n"));
    QVERIFY(progress.contains("\"finished\":true"));
    QVERIFY(progress.contains("\"percent\":"));

    window->disconnectCamera();
}

// With no camera on the bus the list is empty and Connect says why,
// instead of doing nothing.
void TestDlgObjectControl::noCameraIsSaid()
{
    // Nothing is plugged yet, so the list stays empty; the browser is deleted at the end because
    // only this test holds it.
    auto *browser = new BwSimulatedDeviceBrowser;
    cameraList.setDeviceBrowser(browser);
    DlgObjectControl *window = makeWindow();
    window->updateCameraList();
    const QString text = QStringLiteral("No camera found. Connect a camera over USB and switch it on.");
    // The same lists are checked again after plugging.
    const QList<QComboBox *> lists = window->findChildren<QComboBox *>();
    QVERIFY(std::any_of(lists.cbegin(), lists.cend(),
                        [&](const QComboBox *list) { return list->count() == 0 && list->placeholderText() == text; }));
    window->connectCamera();
    QVERIFY(!window->camera());
    const QList<QTextEdit *> logs = window->findChildren<QTextEdit *>();
    QVERIFY(std::any_of(logs.cbegin(), logs.cend(),
                        [&](const QTextEdit *log) { return log->toPlainText().contains(text); }));

    // Plugging a camera and refreshing clears the placeholder.
    browser->plug(QStringLiteral("sim:1"), BwSimulatedPtpCamera::create(Ptp::Generic), QStringLiteral("Sim Camera"));
    window->updateCameraList();
    QVERIFY(std::none_of(lists.cbegin(), lists.cend(),
                         [&](const QComboBox *list) { return list->placeholderText() == text; }));
    delete browser;
}

void TestDlgObjectControl::hookSurvivesServerRestart()
{
    makeWindow();
    const QByteArray post = "POST /tt/ajax HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    // The form value a%22b decodes to a"b and comes back JSON-escaped as a\"b.
    QVERIFY(request(post, "sendToValue=a%22b").endsWith("{\"returnFromValue\":\"This is returned from Bramble :a\\\"b\"}"));
    dlgWebserver->restartWebserver();
    // Retried, since the restarted server may not accept connections at once.
    QTRY_VERIFY(request("GET /tt/ajax HTTP/1.0\r\n").startsWith("HTTP/1.0 200 Ok"));
    QVERIFY(!request("GET /tt/other HTTP/1.0\r\n").contains("local test server"));
}

// Trigger and source "Manual" need no camera; a finished run of a
// single-row table moves the next run to the next row, then the next state.
void TestDlgObjectControl::nextRunTakesNextRow()
{
    // 2 columns, 2 rows and 2 states: four single-row runs cover every row and state.
    m_project->init(2, 2, 2, 1);
    PtyTurntable table;
    table.setCaps({QStringLiteral("STEP")});
    QSettings settings;
    settings.setValue(QStringLiteral("turntable/settings/stepper/port"), table.portName());
    settings.setValue(QStringLiteral("capture/triggermode"), 2);
    settings.setValue(QStringLiteral("capture/downloadmode"), 2);
    settings.setValue(QStringLiteral("capture/pretriggerdelay"), 0.0);
    settings.setValue(QStringLiteral("capture/lastimagepath"), m_dir.filePath(QStringLiteral("manual")));
    DlgObjectControl *window = makeWindow();
    window->doLoadScript();
    QVERIFY(window->turntable()->isConnected());
    // STEP alone leaves the table single-row, so each run covers one row.
    QVERIFY(!window->turntable()->isMultirow());

    // Pairs of {row, state}: row 0 then 1 in state 0, then the row wraps to 0 and the state moves
    // to 1.
    const QList<QList<int>> offsets{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const QList<int> &offset : offsets) {
        window->doSequence();
        QVERIFY(window->sequence());
        QCOMPARE(window->sequence()->offset.row, offset[0]);
        QCOMPARE(window->sequence()->offset.state, offset[1]);
        QTRY_COMPARE(window->sequence()->seqState(), BwTurntableSequence::Finished);
        // One label update per finished run, so the count after run i is i + 1.
        QTRY_COMPARE(m_owner->labelUpdates, offsets.indexOf(offset) + 1);
    }
}

// A sequence project names its pictures: a second run and a reshoot from
// the light table replace the shot slots' pictures and touch nothing else.
// The table's script computes while it waits for the move, handling no
// events: the window's Abort button still stops the table at once, and the
// run takes no further step.
void TestDlgObjectControl::abortButtonStopsABusyTable()
{
    // exStep spins without returning until exAbort sets stopped, so the step can only end through
    // Abort.
    QVERIFY(useScript(QStringLiteral("busy"),
                      "var port = createSerialPort(String(host.loadSetting('stepper/port', '')));\n"
                      "var stopped = false;\n"
                      "function exConnect() { return port.open(); }\n"
                      "function exIsConnected() { return port.isOpen; }\n"
                      "function exStep() { stopped = false; port.sendString('STEP 12\\n'); while (!stopped) {} return true; }\n"
                      "function exAbort() { stopped = true; port.sendString('STOP\\n'); return true; }\n"));
    PtyTurntable table;
    DlgObjectControl *window = makeShootingWindow(table, m_dir.filePath(QStringLiteral("shots")));
    // Only the abort ends the busy step.
    window->turntable()->setCallLimit(30000);
    QVERIFY(window->turntable()->isConnected());
    // The test ends with this spy empty, so aborting reports no error.
    QSignalSpy errors(window->turntable(), &BwTurntableControl::errorLog);
    // Abort has no text to match and is found by its tooltip.
    QPushButton *abort = pushButton(window, [](const QPushButton *button) {
        return button->toolTip() == QLatin1String("Abort Capture");
    });
    QVERIFY(abort);
    // The window waits for the busy step meanwhile; a watch on the table
    // clicks Abort once the table has been told to step.
    bool clicked = false;
    QTimer watch;
    // Polls the table's received commands every 10 ms.
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, window, [&] {
        // clicked makes the click happen once, even though the timer keeps firing.
        if (!clicked && table.commands().contains(QStringLiteral("STEP 12"))) {
            clicked = true;
            QTest::mouseClick(abort, Qt::LeftButton);
        }
    });
    watch.start();
    window->doSequence();
    QTRY_VERIFY(clicked);
    QTRY_VERIFY(window->sequence()->isAborted());
    QTRY_VERIFY(table.commands().contains(QStringLiteral("STOP")));
    // A single STEP 12 shows the run sent no further step after the abort.
    QCOMPARE(table.commands().count(QStringLiteral("STEP 12")), 1);
    // On failure the message is the first logged error's text.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    window->disconnectCamera();
}

// A table turned by hand: each step waits, sleeping, until the user presses
// the script's Next button in the window's table control; the run goes on
// at each press and finishes.
void TestDlgObjectControl::tableWaitingForItsPanelRuns()
{
    QVERIFY(useScript(QStringLiteral("manual"),
                      "var pressed = false;\n"
                      "var next = control.addButton('Next');\n"
                      "next.onClick = function () { pressed = true; };\n"
                      "function exConnect() { return true; }\n"
                      "function exIsConnected() { return true; }\n"
                      "function exStep() { pressed = false; host.messageLog('Turn the table, then press Next.');\n"
                      "  while (!pressed) sleep(10); return true; }\n"));
    PtyTurntable table;
    DlgObjectControl *window = makeShootingWindow(table, m_dir.filePath(QStringLiteral("shots")));
    // Far beyond a run that goes on at each press.
    window->turntable()->setCallLimit(30000);
    QVERIFY(window->turntable()->isConnected());
    QSignalSpy errors(window->turntable(), &BwTurntableControl::errorLog);
    // The script's addButton call puts this Next button in the window's table control.
    QPushButton *next = pushButton(window, [](const QPushButton *button) { return button->text() == QLatin1String("Next"); });
    QVERIFY(next);
    int presses = 0;
    // Every message the table logs is taken as a step's prompt, and each one presses Next once.
    connect(window->turntable(), &BwTurntableControl::messageLog, window, [&] {
        ++presses;
        QTest::mouseClick(next, Qt::LeftButton);
    });
    window->doSequence();
    QVERIFY(window->sequence());
    // 60 s allows for the sleeping waits at each press.
    QTRY_COMPARE_WITH_TIMEOUT(window->sequence()->seqState(), BwTurntableSequence::Finished, 60000);
    QVERIFY(presses > 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    window->disconnectCamera();
}

void TestDlgObjectControl::sequenceProjectShotAgain()
{
    const QDir folder(m_dir.filePath(QStringLiteral("box")));
    QVERIFY(folder.mkpath(QStringLiteral("seq")));
    const auto writeTo = [&folder](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // A sequence project whose 3 slots are seq/img_0.jpg to seq/img_2.jpg.
    QVERIFY(writeSequenceProject(folder.filePath(QStringLiteral("box.sfgr")), "'seq/img_' + column + '.jpg'", 3));
    QCOMPARE(m_project->load(folder.filePath(QStringLiteral("box.sfgr")), nullptr), 0);
    // A file in the slot folder that is not a slot, which must stay unchanged.
    QVERIFY(writeTo(QStringLiteral("seq/notes.txt"), "not a slot"));
    // true means the slot file decodes as an image; after markAll, only pictures the run rewrote
    // decode.
    const auto pictures = [&folder] {
        QList<bool> decoded;
        for (const QString &name : {QStringLiteral("seq/img_0.jpg"), QStringLiteral("seq/img_1.jpg"), QStringLiteral("seq/img_2.jpg")})
            decoded << !QImage(folder.filePath(name)).isNull();
        return decoded;
    };
    // Overwrites every slot with bytes that do not decode, so each later true proves a fresh
    // picture.
    const auto markAll = [&writeTo] {
        for (const QString &name : {QStringLiteral("seq/img_0.jpg"), QStringLiteral("seq/img_1.jpg"), QStringLiteral("seq/img_2.jpg")}) {
            if (!writeTo(name, "marker"))
                return false;
        }
        return true;
    };

    PtyTurntable table;
    table.setCaps({QStringLiteral("STEP"), QStringLiteral("GOTO")});
    DlgObjectControl *window = makeShootingWindow(table, folder.filePath(QStringLiteral("shots")));
    QVERIFY(window->camera());
    QVERIFY(window->turntable()->isConnected());

    for (int run = 0; run < 2; ++run) {
        QVERIFY(markAll());
        // Cleared before each run, so isModified afterwards comes from that run alone.
        m_project->resetModified();
        window->doSequence();
        QVERIFY(window->sequence());
        QTRY_COMPARE_WITH_TIMEOUT(window->sequence()->seqState(), BwTurntableSequence::Finished, 20000);
        QCOMPARE(pictures(), (QList<bool>{true, true, true}));
        // The project file reads the same, but its pictures changed.
        QVERIFY(m_project->isModified());
    }

    // As a double click on the middle thumbnail, then Reshoot.
    window->lightTable()->setCurrentImage(1, 0, 0);
    window->lightTable()->openInPreview();
    QAction *reshoot = nullptr;
    // Reshoot is found by its Ctrl+R shortcut; the last match wins.
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+R")))
            reshoot = action;
    }
    QVERIFY(reshoot);
    QTRY_VERIFY(reshoot->isEnabled());
    QVERIFY(markAll());
    reshoot->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(window->sequence()->nextSeqState(), BwTurntableSequence::Finished, 20000);
    // Only the middle slot, column 1, was shot again; the two others still hold the marker.
    QCOMPARE(pictures(), (QList<bool>{false, true, false}));
    QCOMPARE(QDir(folder.filePath(QStringLiteral("seq"))).entryList(QDir::Files, QDir::Name),
             (QStringList{"img_0.jpg", "img_1.jpg", "img_2.jpg", "notes.txt"}));
    QFile notes(folder.filePath(QStringLiteral("seq/notes.txt")));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("not a slot"));
    // Pictures went to the slot files, none to the shots folder.
    QVERIFY(QDir(folder.filePath(QStringLiteral("shots"))).entryList(QDir::Files).isEmpty());

    window->disconnectCamera();
}

// At "Fit" the picture fills the preview pane without scroll bars: when it
// arrives behind another tab, and again after another zoom.
void TestDlgObjectControl::watchedFolderShotsKeptInSequence_data()
{
    // Index into the Link, Copy, Move list found below.
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("watched");
    // Whether slot files exist before the run.
    QTest::addColumn<bool>("oldPictures");
    // Whether a dropped picture is still in the watched folder afterwards; only Move takes it
    // away.
    QTest::addColumn<bool>("leftInWatchedFolder");
    QTest::newRow("link") << 0 << "incoming" << true << true;
    QTest::newRow("copy") << 1 << "incoming" << true << true;
    QTest::newRow("move") << 2 << "incoming" << true << false;
    // The slots' files appearing there are no new pictures.
    QTest::newRow("watching the slots' own folder") << 1 << "seq" << false << true;
}

// Pictures dropped into the watched folder become the slots' own files of a
// sequence project, so they survive saving and reopening the project, and
// each capture marks the project modified.
void TestDlgObjectControl::watchedFolderShotsKeptInSequence()
{
    QFETCH(int, folderMode);
    QFETCH(QString, watched);
    QFETCH(bool, oldPictures);
    QFETCH(bool, leftInWatchedFolder);
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(folder.mkpath(QStringLiteral("seq")) && folder.mkpath(watched));
    const QString projectFile = folder.filePath(QStringLiteral("box.sfgr"));
    QVERIFY(writeSequenceProject(projectFile, "'seq/img_' + column + '.jpg'", 2));
    // Red for the old pictures, green and blue for the shots, so showsColour tells them apart.
    const QRgb old = qRgb(210, 30, 30);
    const QList<QRgb> shot{qRgb(30, 200, 40), qRgb(40, 40, 220)};
    // With oldPictures false the loop writes nothing.
    for (int column = 0; column < 2 && oldPictures; ++column)
        QVERIFY(writePicture(folder.filePath(QStringLiteral("seq/img_%1.jpg").arg(column)), old));
    QCOMPARE(m_project->load(projectFile, nullptr), 0);
    QVERIFY(!m_project->isModified());

    PtyTurntable table;
    table.setCaps({QStringLiteral("STEP"), QStringLiteral("GOTO")});
    QSettings settings;
    settings.setValue(QStringLiteral("turntable/settings/stepper/port"), table.portName());
    settings.setValue(QStringLiteral("capture/triggermode"), 2);
    settings.setValue(QStringLiteral("capture/downloadmode"), 1);
    settings.setValue(QStringLiteral("capture/watchedfolder"), folder.filePath(watched));
    settings.setValue(QStringLiteral("capture/pretriggerdelay"), 0.0);
    settings.setValue(QStringLiteral("capture/lastimagepath"), folder.filePath(QStringLiteral("shots")));
    DlgObjectControl *window = makeWindow();
    QComboBox *modes = nullptr;
    // The folder-mode list is recognised by its three items, the first being Link.
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        if (list->count() == 3 && list->itemText(0) == QLatin1String("Link"))
            modes = list;
    }
    QVERIFY(modes);
    modes->setCurrentIndex(folderMode);
    window->doLoadScript();
    QVERIFY(window->turntable()->isConnected());

    window->doSequence();
    QVERIFY(window->sequence());
    for (int column = 0; column < 2; ++column) {
        // Waiting for DownloadImage before each drop ties the dropped picture to this column.
        QTRY_COMPARE_WITH_TIMEOUT(window->sequence()->seqState(), BwTurntableSequence::DownloadImage, 20000);
        const QString dropped = folder.filePath(watched + QStringLiteral("/shot_%1.jpg").arg(column));
        QVERIFY(writePicture(dropped, shot[column]));
        // The slot's own file must come to show the dropped colour, in every mode.
        QTRY_VERIFY_WITH_TIMEOUT(showsColour(m_project->images[column]->expandFilename(), shot[column]), 20000);
        QVERIFY(m_project->isModified());
        QCOMPARE(QFileInfo::exists(dropped), leftInWatchedFolder);
    }
    QTRY_COMPARE_WITH_TIMEOUT(window->sequence()->seqState(), BwTurntableSequence::Finished, 20000);
    // Only box.sfgr sits at the top level; the run created no stray files there.
    QCOMPARE(folder.entryList(QStringList{QStringLiteral("*")}, QDir::Files, QDir::Name).size(), 1);
    QStringList slotFolder{"img_0.jpg", "img_1.jpg"};
    if (watched == QLatin1String("seq"))
        slotFolder << "shot_0.jpg" << "shot_1.jpg";
    QCOMPARE(QDir(folder.filePath(QStringLiteral("seq"))).entryList(QDir::Files, QDir::Name), slotFolder);

    QCOMPARE(m_project->save(projectFile, nullptr), 0);
    // Saving clears the modified flag that the captures set.
    QVERIFY(!m_project->isModified());
    BwObjectProject reopened;
    QCOMPARE(reopened.load(projectFile, nullptr), 0);
    QCOMPARE(reopened.images.size(), 2);
    for (int column = 0; column < 2; ++column)
        QVERIFY2(showsColour(reopened.images[column]->expandFilename(), shot[column]), qPrintable(QString::number(column)));
}

void TestDlgObjectControl::previewFitsItsPane()
{
    DlgObjectControl *window = makeWindow();
    // A fixed window size makes the pane size the same on every run.
    window->resize(1005, 632);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    BwCameraPreview *preview = window->preview();
    // The preview sits in the scroll area's viewport, two parents up.
    auto *pane = qobject_cast<QScrollArea *>(preview->parentWidget()->parentWidget());
    QVERIFY(pane);
    QImage shot(320, 240, QImage::Format_RGB32);
    shot.fill(Qt::darkCyan);
    const auto fits = [&] {
        return preview->width() <= pane->viewport()->width() && preview->height() <= pane->viewport()->height();
    };
    // The picture arrives while the Images tab is in front, as when a
    // thumbnail is opened in the preview.
    QTabWidget *tabs = nullptr;
    // Walks up from the pane to the nearest tab widget.
    for (QWidget *up = pane; up && !tabs; up = up->parentWidget())
        tabs = qobject_cast<QTabWidget *>(up);
    QVERIFY(tabs);
    tabs->setCurrentIndex(1);
    preview->setImage(shot, 0, 0, 0);
    window->showPreviewTab();
    QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(preview->width()).arg(preview->height())
                                        .arg(pane->viewport()->width()).arg(pane->viewport()->height())));
    // Zoom 2 doubles the 320×240 picture to 640×480; zoom 0 goes back to fitting the pane.
    preview->setZoom(2);
    QTRY_COMPARE(preview->size(), QSize(640, 480));
    preview->setZoom(0);
    QTRY_VERIFY(fits());
}

void TestDlgObjectControl::screenshot()
{
    const QString path = qEnvironmentVariable("SPINFORGE_CAPTURE_SCREENSHOT");
    // Skipped unless the variable names a PNG path.
    if (path.isEmpty())
        QSKIP("Set SPINFORGE_CAPTURE_SCREENSHOT to a PNG path to take a screenshot.");
    auto *browser = new BwSimulatedDeviceBrowser;
    cameraList.setDeviceBrowser(browser);
    // A Nikon simulation here, unlike the generic camera of the other tests.
    browser->plug(QStringLiteral("sim:1"), BwSimulatedPtpCamera::create(Ptp::Nikon), QStringLiteral("Sim Camera"));
    DlgObjectControl *window = makeWindow();
    window->updateCameraList();
    window->connectCamera();
    window->doLoadScript(); // no port chosen yet: the set-up panel comes up
    window->resize(1100, 760);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Gives the window time to paint before grabbing.
    QTest::qWait(300);
    // Grabs the window through its screen and fails if the PNG cannot be written.
    QVERIFY(window->screen()->grabWindow(window->winId()).save(path));
    window->disconnectCamera();
    delete browser;
}

QTEST_MAIN(TestDlgObjectControl)
#include "tst_dlgobjectcontrol.moc"
