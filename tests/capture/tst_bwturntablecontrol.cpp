/*
 * Qt Test suite that drives BwTurntableControl with small scripts and checks three things: what
 * the scripts' entry functions return, what the host emits on errorLog, messageLog and connected,
 * and what a PtyTurntable receives on the port the scripts open. Each test builds its own host and
 * writes its scripts through script() into one temporary folder. init clears the default QSettings
 * before every test, so saved script settings and stepper ports never leak between tests. Many
 * tests schedule a zero-delay single shot or connect to messageLog so that an abort, unload, click
 * or host destruction happens while a script call is still running.
 */
#include "capture/bwscripttimer.h"
#include "capture/bwturntablecontrol.h"
#include "capture/widgets/bwscriptui.h"
#include "capture/widgets/bwscriptwidgets.h"
#include "foundation/bwscriptwatchdog.h"
#include "foundation/bwuserfolders.h"
#include "ptyturntable.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

// One private slot per test; Qt Test runs initTestCase once, then init before each slot, and each
// _data slot supplies the rows of the slot with the same name.
class TestBwTurntableControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void entryFunctions_data();
    void entryFunctions();
    void exceptionsCountAsFailure_data();
    void exceptionsCountAsFailure();
    void loadFailures();
    void secondLoadUnloadsFirst();
    void settings();
    void timers();
    void sleepArguments();
    void endlessScriptIsStopped();
    void windowStaysAliveWhileScriptRuns_data();
    void windowStaysAliveWhileScriptRuns();
    void unloadStopsABusyScript();
    void abortReachesAWaitingScript();
    void waitingFunctionHandlesItsEvents_data();
    void waitingFunctionHandlesItsEvents();
    void panelClicksReachABusyFunctionOnceInOrder();
    void unloadWhileACallbackSleeps();
    void abortInterruptsABusyScript_data();
    void abortInterruptsABusyScript();
    void panelReadFromAQueuedCall();
    void closingWhileAScriptSpins_data();
    void closingWhileAScriptSpins();
    void hostileScriptsAreStopped_data();
    void hostileScriptsAreStopped();
    void quickShootGetsTheLongLimit_data();
    void quickShootGetsTheLongLimit();
    void goingHostStopsTheTable();
    void serialPortsFromScripts();
    void defaultScriptDirectory();

private:
    // Writes text to a fresh file named s1.qs, s2.qs and so on in m_dir and returns its path, or
    // an empty string when the file can't be opened for writing.
    QString script(const QString &text);
    // The button at index of the host's control panel.
    static QAbstractButton *controlButton(const BwTurntableControl &host, int index);
    // Lives for the whole run, so every script file stays on disk until the last test has
    // finished.
    QTemporaryDir m_dir;
    // Only grows, so no two scripts share a file name and a later write never replaces a file that
    // an earlier host loaded.
    int m_count = 0;
};

void TestBwTurntableControl::initTestCase()
{
    // 16 MB is the figure the "huge text at once" row of hostileScriptsAreStopped expects to find
    // in its RangeError text.
    BwScriptWatchdog::setMemoryBudget(16 * 1024 * 1024);
}

void TestBwTurntableControl::init()
{
    // Every host and test here shares the default settings store; clearing it keeps values such as
    // turntable/settings/speed or the stepper port from reaching the next test.
    QSettings().clear();
}

QString TestBwTurntableControl::script(const QString &text)
{
    // Pre-increment: the first call writes s1.qs, the second s2.qs.
    const QString path = m_dir.filePath(QStringLiteral("s%1.qs").arg(++m_count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text.toUtf8());
    return path;
}

QAbstractButton *TestBwTurntableControl::controlButton(const BwTurntableControl &host, int index)
{
    // The cast gives null when the panel is not a BwScriptUI, and QList::value gives null for an
    // index past the entries, so a missing button yields null instead of a crash.
    const auto *ui = qobject_cast<BwScriptUI *>(host.controlPanel());
    const BwScriptWidget *entry = ui ? ui->entries().value(index) : nullptr;
    return entry ? qobject_cast<QAbstractButton *>(entry->getQWidget()) : nullptr;
}

void TestBwTurntableControl::entryFunctions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasStep");
    QTest::addColumn<bool>("hasMoveTo");
    QTest::addColumn<bool>("abort");
    QTest::addColumn<bool>("moved");
    // Answers are read by truthiness: exMoveTo is true only for column 3, row 1, which the test
    // passes; 'yes' counts as true; undefined, '' and NaN all count as false.
    QTest::newRow("move only") << "function exMoveTo(c, r) { return c == 3 && r == 1; }" << false << true << false << true;
    QTest::newRow("step only") << "function exStep() { return 1; }\nfunction exAbort() { return 'yes'; }" << true << false << true << false;
    QTest::newRow("abort answers nothing") << "function exAbort() { }" << false << false << false << false;
    QTest::newRow("falsy answers") << "function exAbort() { return ''; }\nfunction exMoveTo() { return NaN; }" << false << true << false << false;
}

void TestBwTurntableControl::entryFunctions()
{
    QFETCH(QString, text);
    QFETCH(bool, hasStep);
    QFETCH(bool, hasMoveTo);
    QFETCH(bool, abort);
    QFETCH(bool, moved);
    // No exConnect, exIsConnected or exStep unless the row defines them: a missing function
    // answers false.
    BwTurntableControl host;
    QSignalSpy connected(&host, &BwTurntableControl::connected);
    QVERIFY(host.loadScript(script(text)));
    QCOMPARE(connected.count(), 0); // no exConnect, no signal
    QCOMPARE(host.hasStep(), hasStep);
    QCOMPARE(host.hasMoveTo(), hasMoveTo);
    QCOMPARE(host.abort(), abort);
    QCOMPARE(host.moveTo(3, 1), moved);
    // Whatever this range sets, the check below expects the column to go from 0 to 1 after a
    // successful step and to stay 0 when there is no exStep.
    host.tablePos.setRange(4, 1, 1);
    QCOMPARE(host.step(), hasStep);
    QCOMPARE(host.tablePos.column, hasStep ? 1 : 0);
    QVERIFY(!host.isConnected());
}

void TestBwTurntableControl::exceptionsCountAsFailure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    QTest::newRow("error object") << "function exMoveTo() {\n\n  throw new Error('jammed');\n}" << "Script: uncaught exception at line 3: Error: jammed";
    QTest::newRow("thrown number") << "function exMoveTo() { throw 5; }" << "Script: uncaught exception at line 0: 5";
    QTest::newRow("reference error") << "function exMoveTo() { return missing.x; }" << "Script: uncaught exception at line 1: ReferenceError: missing is not defined";
}

void TestBwTurntableControl::exceptionsCountAsFailure()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    BwTurntableControl host;
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    // exStep is appended after a newline, so it never shifts the line number reported for the
    // throw above it.
    QVERIFY(host.loadScript(script(text + QStringLiteral("\nfunction exStep() { return true; }"))));
    QVERIFY(!host.moveTo(1, 0));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), logged);
    // Cleared: the next call runs normally and reports nothing.
    QVERIFY(host.step());
    QCOMPARE(errors.count(), 1);
}

void TestBwTurntableControl::loadFailures()
{
    BwTurntableControl host;
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    QVERIFY(host.loadScript(script(QStringLiteral("function exStep() { return true; }"))));
    // A path that doesn't exist makes loadScript fail and leaves the loaded script in place.
    QVERIFY(!host.loadScript(m_dir.filePath(QStringLiteral("missing.qs"))));
    QVERIFY(host.hasStep()); // the previous script stays

    // A syntax error still lets loadScript return true, but it is logged with its line (3 here)
    // and leaves no entry functions, so hasStep turns false.
    QVERIFY(host.loadScript(script(QStringLiteral("var a = 1;\nvar b = 2;\nvar c = ;\nfunction exStep() {}"))));
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("Script: syntax error line 3, ")));
    QVERIFY(!host.hasStep());

    // An exception while the top level runs is also logged with its line, after the line defining
    // exConnect.
    QVERIFY(host.loadScript(script(QStringLiteral("function exConnect() { return true; }\nnull.crash();"))));
    QCOMPARE(errors.count(), 2);
    QVERIFY(errors.last().first().toString().startsWith(QStringLiteral("Script: uncaught exception at line 2: TypeError")));
}

void TestBwTurntableControl::secondLoadUnloadsFirst()
{
    BwTurntableControl host;
    QStringList calls;
    // Collects messageLog texts in the order they are emitted, from both scripts.
    connect(&host, &BwTurntableControl::messageLog, this, [&calls](const QString &s) { calls << s; });
    QSignalSpy connected(&host, &BwTurntableControl::connected);
    const QString body = QStringLiteral(
        "function exConnect() { host.messageLog(name + ' connect'); return true; }\n"
        "function exDisconnect() { host.messageLog(name + ' disconnect'); return true; }\n"
        "function exAbort() { host.messageLog(name + ' abort'); return true; }\n");
    QVERIFY(host.loadScript(script(QStringLiteral("var name = 'first';\n") + body)));
    // Loading the second script first runs the first one's exAbort and then its exDisconnect, and
    // only then the second one's exConnect, as the expected list shows.
    QVERIFY(host.loadScript(script(QStringLiteral("var name = 'second';\n") + body)));
    QCOMPARE(calls, (QStringList{"first connect", "first abort", "first disconnect", "second connect"}));
    // Three signals: true when the first script connects, false when it is unloaded, and one more
    // when the second connects.
    QCOMPARE(connected.count(), 3);
    QCOMPARE(connected.at(0).first().toBool(), true);
    QCOMPARE(connected.at(1).first().toBool(), false);
    // Unloading runs exDisconnect of the script that is loaded at the time.
    host.unloadScript();
    QVERIFY(!host.isLoaded());
    QCOMPARE(calls.last(), QStringLiteral("second disconnect"));
}

void TestBwTurntableControl::settings()
{
    BwTurntableControl host;
    // loadSetting answers its default (1.0) while nothing is saved, and undefined when no default
    // is given.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "function exMoveTo() { return host.loadSetting('speed', 1.0) == 1.0; }\n"
        "function exStep() { host.saveSetting('speed', 0.5); return host.loadSetting('speed', 1.0) == 0.5"
        " && host.loadSetting('none') === undefined; }"))));
    QVERIFY(host.moveTo(0, 0));
    QVERIFY(host.step());
    // Script settings are stored under turntable/settings/ followed by the script's own name.
    QCOMPARE(QSettings().value(QStringLiteral("turntable/settings/speed")).toDouble(), 0.5);

    // Bounded: a huge value, a long name or one setting too many is refused
    // with an error the script sees, and nothing of it reaches the file.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "function refused(f) { try { f(); return false; } catch (e) { return e instanceof RangeError; } }\n"
        "function exStep() {\n"
        "  if (!refused(function () { host.saveSetting('big', 'x'.repeat(10 * 1024 * 1024)); })) return false;\n"
        "  if (!refused(function () { host.saveSetting('n'.repeat(101), 1); })) return false;\n"
        "  for (var i = 1; i < 256; ++i) host.saveSetting('k' + i, [i, 'v']);\n"
        "  host.saveSetting('speed', { fast: true });\n"
        "  return refused(function () { host.saveSetting('one too many', 1); });\n"
        "}"))));
    // Worked count: 'speed' already exists from the first script, and k1 to k255 add 255 keys,
    // making 256; rewriting 'speed' is still allowed at that size, but a 257th name is refused.
    QVERIFY(host.step());
    QSettings settings;
    settings.beginGroup(QStringLiteral("turntable/settings"));
    QCOMPARE(settings.allKeys().size(), 256);
    QVERIFY(!settings.contains(QStringLiteral("big")));
    QVERIFY(!settings.contains(QStringLiteral("one too many")));
}

void TestBwTurntableControl::timers()
{
    BwTurntableControl host;
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    // The two handler spellings name one handler: exMoveTo expects only [20], so the later
    // ontimeout assignment replaced onTimeout, and inside the handler this is the timer.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "var repeating = createTimer(500);\n"
        "var once = createTimer(20, true);\n"
        "var plain = createTimer();\n"
        "var fired = [];\n"
        "once.onTimeout = function () { fired.push('first'); };\n"
        "once.ontimeout = function () { fired.push(this.interval); };\n"
        "plain.onTimeout = function () { throw new Error('tick'); };\n"
        "function exIsConnected() { return repeating.interval == 500 && !repeating.singleShot && once.singleShot"
        " && plain.interval == 0; }\n"
        "function exMoveTo() { return fired.length == 1 && fired[0] == 20; }\n"
        "function exStep() { once.start(); plain.start(); return true; }\n"
        "function exAbort() { plain.stop(); return true; }"))));
    // exIsConnected passes only if createTimer(500) repeats, createTimer(20, true) is single shot,
    // and createTimer() has interval 0.
    QVERIFY(host.isConnected());
    QVERIFY(host.step());
    // The single shot fires from the event loop about 20 time units after exStep starts it, so
    // moveTo is retried until fired holds its one entry.
    QTRY_VERIFY(host.moveTo(0, 0));
    QTRY_VERIFY(errors.count() > 0);
    // An exception thrown in a timer handler has no call to fail; it is logged as an uncaught
    // handler exception.
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Script: uncaught handler exception: Error: tick"));
    // plain is not single shot and keeps throwing; exAbort stops it before the host goes away.
    host.abort();
}

void TestBwTurntableControl::sleepArguments()
{
    BwTurntableControl host;
    QVERIFY(host.loadScript(script(QStringLiteral(
        "function exMoveTo() { return sleep(0) == -1 && sleep('50') == -1 && sleep() == -1; }\n"
        "function exStep() { return sleep(30) == 30; }"))));
    // Refused arguments answer -1; a valid one sleeps at least that long
    // (a lower bound, which a slow machine only makes longer).
    QVERIFY(host.moveTo(0, 0));
    // The clock covers the whole step call, which includes the sleep(30).
    QElapsedTimer clock;
    clock.start();
    QVERIFY(host.step());
    QVERIFY2(clock.elapsed() >= 30, qPrintable(QString::number(clock.elapsed())));
}

void TestBwTurntableControl::endlessScriptIsStopped()
{
    BwTurntableControl host;
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    QVERIFY(host.loadScript(script(QStringLiteral(
        "function exStep() { for (;;) {} }\nfunction exMoveTo() { return true; }"))));
    // Shorter than the endless loop will ever run, so the limit is the only thing that ends the
    // step.
    host.setCallLimit(1000);
    // The interrupted call answers false and logs exactly one error.
    QVERIFY(!host.step());
    QCOMPARE(errors.count(), 1);
    QVERIFY(host.moveTo(1, 0)); // the engine runs again
}

// A script that keeps working lets the window's thread go on: the script
// spins until it saw the window's timer tick 25 times (told through a
// setting), which it can only see when that thread runs meanwhile.
void TestBwTurntableControl::windowStaysAliveWhileScriptRuns_data()
{
    QTest::addColumn<QString>("text");
    // True only for the timer row, where exStep returns done while the callback still spins beside
    // it.
    QTest::addColumn<bool>("askAgain"); // the spinning part runs beside the calls
    QTest::newRow("entry function") << "function exStep() { spin(); return true; }" << false;
    QTest::newRow("top level") << "spin();\nfunction exStep() { return true; }" << false;
    QTest::newRow("timer callback")
        << "var done = false;\nvar t = createTimer(0, true);\nt.onTimeout = function () { spin(); done = true; };\n"
           "t.start();\nfunction exStep() { return done; }"
        << true;
}

void TestBwTurntableControl::windowStaysAliveWhileScriptRuns()
{
    QFETCH(QString, text);
    QFETCH(bool, askAgain);
    int ticks = 0;
    QTimer window;
    // At 5 per tick, 25 ticks take at least 125 time units, and only while this thread's event
    // loop runs.
    window.setInterval(5);
    connect(&window, &QTimer::timeout, this, [&ticks] {
        // Writes the count into the very setting the script's spin() reads through
        // loadSetting('ticks').
        QSettings().setValue(QStringLiteral("turntable/settings/ticks"), ++ticks);
    });
    BwTurntableControl host;
    // Ends a spin whose thread never ticks, long after a working one is done.
    host.setCallLimit(30000);
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    window.start();
    QVERIFY(host.loadScript(script(
        QStringLiteral("function spin() { while (Number(host.loadSetting('ticks', 0)) < 25) {} }\n") + text)));
    // In the timer row the first steps answer false while the callback spins, so the step is
    // retried until done turns true.
    if (askAgain)
        QTRY_VERIFY_WITH_TIMEOUT(host.step(), 30000);
    else
        QVERIFY(host.step());
    // An empty error log means the spin ended because the ticks arrived, not because the call
    // limit ran out.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    QVERIFY(ticks >= 25);
}

// The window may unload a script that is still working (closing, or
// choosing another table): the call ends and the script is gone after it.
void TestBwTurntableControl::unloadStopsABusyScript()
{
    BwTurntableControl host;
    host.setCallLimit(30000);
    QVERIFY(host.loadScript(script(QStringLiteral("function exStep() { for (;;) {} }"))));
    // The zero-delay single shot can only fire while step() is running, inside the event handling
    // the host does during a call.
    QTimer::singleShot(0, &host, [&host] { host.unloadScript(); });
    // The unloaded call answers false and leaves no script behind, so no exStep remains either.
    QVERIFY(!host.step());
    QVERIFY(!host.isLoaded());
    QVERIFY(!host.hasStep());
}

// A script that waits for its table handles its events meanwhile: the
// window's abort runs then, inside the waiting call, and ends the wait.
void TestBwTurntableControl::abortReachesAWaitingScript()
{
    BwTurntableControl host;
    host.setCallLimit(30000);
    // exStep handles events on its own until exAbort sets stopped, then returns the truthy
    // 'stopped'.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "var stopped = false;\n"
        "function exAbort() { stopped = true; return true; }\n"
        "function exStep() { while (!stopped) host.processEvents(); return 'stopped'; }"))));
    // However slowly the script gets to its events.
    host.setAbortGrace(600000);
    bool aborted = false;
    // Fires inside the script's processEvents call; abort() answers exAbort's true.
    QTimer::singleShot(0, &host, [&] { aborted = host.abort(); });
    QVERIFY(host.step());
    QVERIFY(aborted);
}

// A function that waits for its timer, a click on its panel or the window's
// abort by sleeping, reading or polling its port sees it during the wait and
// ends, long before its call limit.
void TestBwTurntableControl::waitingFunctionHandlesItsEvents_data()
{
    QTest::addColumn<QString>("wait");
    QTest::addColumn<QString>("event");
    // Five ways of waiting times three events makes 15 rows, each named "event, wait".
    const QStringList waits{QStringLiteral("sleep(10)"), QStringLiteral("port.sleep(10)"),
                            QStringLiteral("port.readLine(10)"), QStringLiteral("port.readRawData(10, 1)"),
                            QStringLiteral("port.hasLine()")};
    for (const QString &wait : waits) {
        for (const char *event : {"timer", "panel click", "abort"})
            QTest::addRow("%s, %s", event, qPrintable(wait)) << wait << QString::fromLatin1(event);
    }
}

void TestBwTurntableControl::waitingFunctionHandlesItsEvents()
{
    QFETCH(QString, wait);
    QFETCH(QString, event);
    // Supplies the port that createSerialPort opens, so the port waits have a real device.
    PtyTurntable table;
    BwScriptPanels panels;
    BwTurntableControl host;
    host.setPanelFactory(&panels);
    host.setCallLimit(30000);
    // The abort waits for the script to take it instead of interrupting it.
    host.setAbortGrace(600000);
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    // %1 is the port, %2 the wait expression and %3 the event; returning done == '%3' proves that
    // the expected event ended the wait and no other one did; only the timer row starts the timer.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "var port = createSerialPort('%1');\nport.open();\nvar done = false;\n"
        "var t = createTimer(20, true);\nt.onTimeout = function () { done = 'timer'; };\n"
        "var button = control.addButton('Go');\nbutton.onClick = function () { done = 'panel click'; };\n"
        "function exAbort() { done = 'abort'; return true; }\n"
        "function exStep() {\n  done = false;\n  if ('%3' == 'timer') t.start();\n  host.messageLog('waiting');\n"
        "  while (!done) %2;\n  return done == '%3';\n}")
                                       .arg(table.portName(), wait, event))));
    // The first panel entry is the 'Go' button the script added.
    QAbstractButton *button = controlButton(host, 0);
    QVERIFY(button);
    bool aborted = false;
    // Context object for the connection, so the lambda is disconnected when this test ends.
    QObject window;
    // Runs when exStep logs 'waiting', so the click or abort happens while the step is still
    // running.
    connect(&host, &BwTurntableControl::messageLog, &window, [&] {
        if (event == QLatin1String("panel click"))
            button->click();
        else if (event == QLatin1String("abort"))
            aborted = host.abort();
    });
    QVERIFY(host.step());
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    // Only the abort row calls abort(), which then answers exAbort's true.
    QCOMPARE(aborted, event == QLatin1String("abort"));
}

// Clicks made while a function is busy reach their callbacks in the order
// they were made, each once, also while an earlier callback still sleeps.
void TestBwTurntableControl::panelClicksReachABusyFunctionOnceInOrder()
{
    BwScriptPanels panels;
    BwTurntableControl host;
    host.setPanelFactory(&panels);
    host.setCallLimit(30000);
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    // Both callbacks sleep after recording their click, so the later clicks arrive while an
    // earlier callback is still asleep.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "var clicks = [];\n"
        "var a = control.addButton('A');\na.onClick = function () { clicks.push('A'); sleep(10); };\n"
        "var b = control.addButton('B');\nb.onClick = function () { clicks.push('B'); sleep(10); };\n"
        "function exStep() { host.messageLog('waiting'); while (clicks.length < 3) sleep(5); return clicks.join() == 'A,B,A'; }\n"
        "function exIsConnected() { return clicks.join() == 'A,B,A'; }"))));
    QAbstractButton *a = controlButton(host, 0);
    QAbstractButton *b = controlButton(host, 1);
    QVERIFY(a && b);
    QObject window;
    // All three clicks are made at once, from inside exStep's 'waiting' message.
    connect(&host, &BwTurntableControl::messageLog, &window, [&] {
        a->click();
        b->click();
        a->click();
    });
    QVERIFY(host.step());
    // Asked after every click was handed over: none came twice.
    QVERIFY(host.isConnected());
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
}

// Unloading while a callback sleeps (a script polling its table from a
// timer) runs exAbort and exDisconnect inside it and then stops it, which
// is no error of the script.
void TestBwTurntableControl::unloadWhileACallbackSleeps()
{
    BwTurntableControl host;
    host.setCallLimit(30000);
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    QSignalSpy messages(&host, &BwTurntableControl::messageLog);
    // The zero-delay single shot starts a callback that logs once and then sleeps forever, polling
    // like a script waiting for its table.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "var t = createTimer(0, true);\nt.onTimeout = function () { host.messageLog('polling'); for (;;) sleep(10); };\n"
        "t.start();\n"
        "function exAbort() { host.messageLog('abort'); return true; }\n"
        "function exDisconnect() { host.messageLog('disconnect'); return true; }"))));
    // One message means the callback is now inside its endless sleep loop.
    QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, 30000);
    // Called from outside any script call, while the callback still sleeps.
    host.unloadScript();
    QVERIFY(!host.isLoaded());
    QStringList told;
    for (const QList<QVariant> &message : messages)
        told << message.first().toString();
    // Nothing comes after disconnect: the sleeping callback is stopped without running any
    // further.
    QCOMPARE(told, (QStringList{"polling", "abort", "disconnect"}));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
}

// A script function that computes without handling events would keep the
// window's abort waiting until it returns: the abort interrupts it instead,
// exAbort stops the table right after, and the script works on. The table
// counts the steps and stops it was sent.
void TestBwTurntableControl::abortInterruptsABusyScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("viaStep"); // else a timer's callback spins
    // The STEP command reaches the table before the spin starts, which tells the test when the
    // script is busy.
    QTest::newRow("entry function") << "function exStep() { port.sendString('STEP 12\\n'); spin(); return true; }" << true;
    QTest::newRow("timer callback")
        << "var t = createTimer(0, true);\nt.onTimeout = function () { port.sendString('STEP 12\\n'); spin(); };\n"
           "function exStep() { t.start(); return true; }"
        << false;
}

void TestBwTurntableControl::abortInterruptsABusyScript()
{
    QFETCH(QString, text);
    QFETCH(bool, viaStep);
    PtyTurntable table;
    BwTurntableControl host;
    // Far longer than the abort takes: only the abort ends the spin.
    host.setCallLimit(30000);
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    // Only exAbort sets stopped, so the spin can end only through the abort; exIsConnected later
    // proves that exAbort ran with the port open.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "var port = createSerialPort('%1');\nport.open();\nvar stopped = false;\n"
        "function spin() { stopped = false; while (!stopped) {} }\n"
        "function exAbort() { stopped = true; port.sendString('STOP\\n'); return true; }\n"
        "function exIsConnected() { return port.isOpen && stopped; }\n").arg(table.portName()) + text)));
    bool aborted = false;
    // Waits until STEP 12 has reached the table, so the script is known to be spinning before
    // abort() is called.
    const auto abortOnceStepping = [&] {
        QTRY_VERIFY(table.commands().contains(QStringLiteral("STEP 12")));
        aborted = host.abort();
    };
    if (viaStep) {
        // The interrupted step answers false; the abort comes from the zero-delay single shot
        // fired during the call.
        QTimer::singleShot(0, &host, abortOnceStepping);
        QVERIFY(!host.step());
    } else {
        // Here exStep only starts the timer and returns true; the callback spins afterwards, while
        // the QTRY in the lambda runs the event loop.
        QVERIFY(host.step());
        abortOnceStepping();
    }
    QVERIFY(aborted);
    QVERIFY(host.isConnected());
    // Exactly these two commands: one step, then one stop sent by exAbort after the interrupt.
    QTRY_COMPARE(table.commands(), (QStringList{QStringLiteral("STEP 12"), QStringLiteral("STOP")}));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
}

// The window often calls the script from a queued slot; the script may then
// read its panel, which the window's thread serves meanwhile.
void TestBwTurntableControl::panelReadFromAQueuedCall()
{
    BwScriptPanels panels;
    BwTurntableControl host;
    host.setPanelFactory(&panels);
    // The spin box is set to 7 while the script loads, and exStep later reads it back.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "var box = control.addSpinBox(0, 10);\nbox.value = 7;\nfunction exStep() { return box.value == 7; }"))));
    bool stepped = false;
    // Queued, so step() runs from the event loop that the QTRY below keeps turning, not from this
    // test's own call.
    QMetaObject::invokeMethod(&host, [&] { stepped = host.step(); }, Qt::QueuedConnection);
    QTRY_VERIFY(stepped);
}

// Closing the window while a script's callback still works stops the
// script instead of waiting for it, also while it waits for a widget.
void TestBwTurntableControl::closingWhileAScriptSpins_data()
{
    QTest::addColumn<QString>("loop");
    // The second row also reads the spin box on every pass, so the script keeps waiting on a
    // widget.
    QTest::newRow("plain loop") << "for (;;) {}";
    QTest::newRow("loop reading the panel") << "for (;;) { box.value; }";
}

void TestBwTurntableControl::closingWhileAScriptSpins()
{
    QFETCH(QString, loop);
    BwScriptPanels panels;
    // Held by a pointer, so the host can be destroyed while the callback still runs.
    auto host = std::make_unique<BwTurntableControl>();
    host->setPanelFactory(&panels);
    QSignalSpy messages(host.get(), &BwTurntableControl::messageLog);
    QVERIFY(host->loadScript(script(QStringLiteral(
        "var box = control.addSpinBox(0, 10);\n"
        "var button = control.addButton('Spin');\n"
        "button.onClick = function () { host.messageLog('spinning'); %1 };").arg(loop))));
    auto *ui = qobject_cast<BwScriptUI *>(host->controlPanel());
    QVERIFY(ui);
    // Entry 1 is the 'Spin' button; entry 0 is the spin box.
    qobject_cast<QAbstractButton *>(ui->entries().at(1)->getQWidget())->click();
    // One message means the click callback has started its endless loop.
    QTRY_COMPARE(messages.count(), 1);
    // Destroying the host must stop the spinning callback; the test passes only if this returns.
    host.reset();
}

// Each ends within the call limit with an error in the log; "%1" is the
// device of a table that never answers.
void TestBwTurntableControl::hostileScriptsAreStopped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("step");
    QTest::addColumn<QString>("logged");
    // Any attempt to turn this value into text runs forever, so even logging the exception has to
    // be cut off.
    const QString endless = QStringLiteral("{ toString: function () { for (;;) {} } }");
    QTest::newRow("top level throws a value whose text never ends") << "throw " + endless + ";" << false << "ran longer than";
    QTest::newRow("entry throws a value whose text never ends")
        << "function exStep() { throw " + endless + "; }" << true << "ran longer than";
    QTest::newRow("handler throws a value whose text never ends")
        << "var t = createTimer(0, true);\nt.onTimeout = function () { throw " + endless + "; };\nt.start();" << false
        << "uncaught handler exception: The script ran longer than";
    // 1e9 in these rows goes far beyond the call limit of 1000 the rows receive, so only that
    // limit can end them.
    QTest::newRow("sleep") << "function exStep() { sleep(1e9); return true; }" << true << "ran longer than";
    QTest::newRow("port sleep") << "var port = createSerialPort('%1');\nfunction exStep() { port.sleep(1e9); return true; }"
                                << true << "ran longer than";
    QTest::newRow("line from a silent port")
        << "var port = createSerialPort('%1');\nport.open();\nfunction exStep() { port.readLine(1e9); return true; }" << true
        << "ran longer than";
    QTest::newRow("bytes from a silent port")
        << "var port = createSerialPort('%1');\nport.open();\nfunction exStep() { port.readRawData(1e9, 10); return true; }"
        << true << "ran longer than";
    // 300 strings of a million characters each come to far more than the 16 MB budget set in
    // initTestCase.
    QTest::newRow("memory growing in a loop")
        << "function exStep() { var a = []; for (var i = 0; i < 300; ++i) a.push('x'.repeat(1e6) + i); return true; }" << true
        << "MB of memory";
    // One single request of 1e9 characters is refused at once with a RangeError that names the
    // budget.
    QTest::newRow("huge text at once") << "function exStep() { return 'x'.repeat(1e9).length > 0; }" << true
                                       << "RangeError: The script needs more than 16 MB of memory.";
}

void TestBwTurntableControl::hostileScriptsAreStopped()
{
    QFETCH(QString, text);
    QFETCH(bool, step);
    QFETCH(QString, logged);
    PtyTurntable table;
    // A silent table never answers, so the read rows wait until the call limit ends them.
    table.setSilent(true);
    BwTurntableControl host;
    // Rows that expect another stop than the call limit get a long one, so
    // a busy machine can't make time run out first.
    host.setCallLimit(logged.contains(QLatin1String("longer than")) ? 1000 : 60000);
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    // The port name is filled in only where the row has the placeholder; QString::arg on text
    // without one would emit a warning.
    QVERIFY(host.loadScript(script(text.contains(QLatin1String("%1")) ? text.arg(table.portName()) : text)));
    // Rows without a step fail while loading or in the timer callback, so nothing is called here.
    if (step)
        QVERIFY(!host.step());
    // Retried, because the handler row reports its error later, from the event loop.
    QTRY_VERIFY(!errors.isEmpty());
    QVERIFY2(errors.first().first().toString().contains(logged), qPrintable(errors.first().first().toString()));
}

// A quick shoot turns the table a whole revolution in one call: it may take
// longer than other calls, and a table whose call is abandoned is stopped.
void TestBwTurntableControl::quickShootGetsTheLongLimit_data()
{
    QTest::addColumn<int>("longLimit");
    QTest::addColumn<bool>("finished");
    QTest::newRow("slow revolution within the long limit") << 60000 << true;
    QTest::newRow("revolution past the long limit") << 1000 << false;
}

void TestBwTurntableControl::quickShootGetsTheLongLimit()
{
    QFETCH(int, longLimit);
    QFETCH(bool, finished);
    PtyTurntable table;
    // Eight positions of 500 ms each: longer than the ordinary limit.
    table.setMoveTime(500);
    // generic-stepper.qs reads its port from this setting.
    QSettings().setValue(QStringLiteral("turntable/settings/stepper/port"), table.portName());
    QSettings().setValue(QStringLiteral("turntable/settings/stepper/timeout"), 60);
    BwScriptPanels panels;
    BwTurntableControl host;
    host.setPanelFactory(&panels);
    // The long limit is set before loading, unlike the ordinary one below.
    host.setLongCallLimit(longLimit);
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    // Loaded from the program's resources, not from m_dir.
    QVERIFY(host.loadScript(QStringLiteral(":/turntables/generic-stepper.qs")));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    // Set after loading, which a busy machine may make slow.
    host.setCallLimit(2000);
    // Eight positions of 500 make 4000: more than the ordinary limit of 2000, within 60000, but
    // past 1000, so only the first row finishes.
    QCOMPARE(host.quickShoot(8, 1), finished);
    if (finished) {
        QVERIFY(!table.commands().contains(QStringLiteral("STOP")));
    } else {
        // The abandoned revolution must still end in a STOP sent to the table, which arrives later
        // and so is retried.
        QTRY_VERIFY2(table.commands().contains(QStringLiteral("STOP")), qPrintable(table.commands().join(QLatin1Char(','))));
        QVERIFY(errors.first().first().toString().contains(QLatin1String("ran longer than")));
    }
}

// A host that goes while the table turns (the program ends) stops the table
// and closes its port.
void TestBwTurntableControl::goingHostStopsTheTable()
{
    PtyTurntable table;
    // The table reads what comes while it turns once the move is over.
    table.setMoveTime(2000);
    QSettings().setValue(QStringLiteral("turntable/settings/stepper/port"), table.portName());
    BwScriptPanels panels;
    auto host = std::make_unique<BwTurntableControl>();
    host->setPanelFactory(&panels);
    QVERIFY(host->loadScript(QStringLiteral(":/turntables/generic-stepper.qs")));
    QVERIFY(host->isConnected());
    // Prepares a sequence so that the step below sends STEP 12 to the table.
    QVERIFY(host->startSequence(12, 1));
    // Fires inside the step call: once STEP 12 has reached the table, the host is destroyed while
    // its step is still running.
    QTimer::singleShot(0, host.get(), [&] {
        QTRY_VERIFY(table.commands().contains(QStringLiteral("STEP 12")));
        host.reset();
    });
    // The destroyed host's step answers false, and the pointer is empty afterwards.
    QVERIFY(!host->step());
    QVERIFY(!host);
    // The long timeout covers the 2000 move time the table needs before it reads the STOP.
    QTRY_VERIFY2_WITH_TIMEOUT(table.commands().contains(QStringLiteral("STOP")),
                              qPrintable(table.commands().join(QLatin1Char(','))), 30000);
}

void TestBwTurntableControl::serialPortsFromScripts()
{
    PtyTurntable table;
    QVERIFY(!table.portName().isEmpty());
    BwTurntableControl host;
    QSignalSpy errors(&host, &BwTurntableControl::errorLog);
    QSignalSpy connected(&host, &BwTurntableControl::connected);
    // The configuration is given in lower case and read back in upper case as '7E2'; the port is
    // not open until exConnect opens it.
    QVERIFY(host.loadScript(script(QStringLiteral(
        "var port = createSerialPort('%1', 38400, '7e2');\n"
        "var fresh = port.boudRate == 38400 && port.config == '7E2' && !port.isOpen;\n"
        "function exIsConnected() { return fresh && port.isOpen; }\n"
        "function exConnect() { if (!port.open()) return false; port.sendString('ID?\\n');"
        " var line = port.readLine(2000, '\\n', false); return line.toString() == 'ID Test Stepper 1.0'; }\n"
        "function exMoveTo() { createSerialPort('%1', 14400); return true; }\n"
        "function exStep() { port.boudRate = 200000; return port.boudRate == 38400; }")
                                       .arg(table.portName()))));
    // connected fires once, with exConnect's answer.
    QCOMPARE(connected.count(), 1);
    QVERIFY2(connected.first().first().toBool(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
    QVERIFY(host.isConnected());
    QVERIFY(table.commands().contains(QStringLiteral("ID?")));
    // Unsupported rates are refused with an error, not replaced.
    QVERIFY(!host.moveTo(0, 0));
    QVERIFY(errors.last().first().toString().contains(QStringLiteral("Unsupported baud rate 14400")));
    // Assigning 200000 throws too, so exStep never reaches its return and the rate stays 38400.
    QVERIFY(!host.step());
    QVERIFY(errors.last().first().toString().contains(QStringLiteral("Unsupported baud rate 200000")));
}

void TestBwTurntableControl::defaultScriptDirectory()
{
    QTemporaryDir data;
    // Points the user data folder at a temporary folder, so the default script folder is created
    // there.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const QDir dir = turntableScriptFolder();
    QVERIFY(dir.exists());
    QCOMPARE(dir.dirName(), QStringLiteral("Turntables"));
    // Copies the scripts shipped in the resources into the folder, generic-stepper.qs among them.
    BwTurntableControl::installShippedScripts(dir);
    QVERIFY(dir.exists(QStringLiteral("generic-stepper.qs")));

    // A configured folder replaces the default one.
    QSettings().setValue(QStringLiteral("general/turntable/dir"), data.filePath(QStringLiteral("mine")));
    QCOMPARE(turntableScriptFolder().path(), data.filePath(QStringLiteral("mine")));
    // The configured folder is returned as it is and is not created.
    QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("mine"))));
}

// Builds the application object the widgets and timers need, then runs every test slot in order.
QTEST_MAIN(TestBwTurntableControl)
#include "tst_bwturntablecontrol.moc"
