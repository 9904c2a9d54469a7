#include "foundation/bwscriptwatchdog.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>

class TestBwScriptWatchdog : public QObject
{
    Q_OBJECT

private slots:
    void threadTimeIgnoresWaiting();
    void pausedTimeDoesNotCount_data();
    void pausedTimeDoesNotCount();
};

namespace {

// A little work for the processor.
void burn()
{
    volatile double sink = 0;
    for (int i = 0; i < 10000; ++i)
        sink = sink + i;
}

// Works until stop is set, and says how often it looked.
int spinUntil(const std::atomic<bool> &stop)
{
    int rounds = 0;
    for (; !stop; ++rounds)
        burn();
    return rounds;
}

} // namespace

// A thread that waits uses no time of its own: the real-time watchdog
// fires, the thread-time one only once the thread has computed its share.
void TestBwScriptWatchdog::threadTimeIgnoresWaiting()
{
    std::atomic<bool> realFired{false};
    std::atomic<bool> threadFired{false};
    BwScriptWatchdog real([&](bool on) { if (on) realFired = true; });
    BwScriptWatchdog thread([&](bool on) { if (on) threadFired = true; }, BwScriptWatchdog::ScriptThreadTime);
    const qint64 before = BwScriptWatchdog::threadTimeMs();
    thread.arm(50);
    real.arm(50);
    QTRY_VERIFY_WITH_TIMEOUT(realFired, 600000);
    QVERIFY2(BwScriptWatchdog::threadTimeMs() - before < 50, "the waiting thread used its share");
    QVERIFY(!threadFired);
    QCOMPARE(real.disarm(), BwScriptWatchdog::TimeLimit);

    QVERIFY(spinUntil(threadFired) > 0);
    QVERIFY(BwScriptWatchdog::threadTimeMs() - before >= 50);
    QCOMPARE(thread.disarm(), BwScriptWatchdog::TimeLimit);
}

// Time between pause() and resume() does not count, on either clock.
void TestBwScriptWatchdog::pausedTimeDoesNotCount_data()
{
    QTest::addColumn<int>("clock");
    QTest::newRow("real time") << int(BwScriptWatchdog::RealTime);
    QTest::newRow("thread time") << int(BwScriptWatchdog::ScriptThreadTime);
}

void TestBwScriptWatchdog::pausedTimeDoesNotCount()
{
    QFETCH(int, clock);
    std::atomic<bool> fired{false};
    BwScriptWatchdog watchdog([&](bool on) { if (on) fired = true; }, BwScriptWatchdog::Clock(clock));
    constexpr int limit = 50;
    QElapsedTimer wall;
    wall.start();
    watchdog.arm(limit);
    watchdog.pause();
    // A machine that held this thread back past the limit before the pause
    // leaves nothing to check.
    if (fired && wall.elapsed() >= limit)
        QSKIP("the thread was held back past the limit before it could pause");
    // Spent while paused: far more than the limit on both clocks.
    const qint64 start = BwScriptWatchdog::threadTimeMs();
    wall.restart();
    while (BwScriptWatchdog::threadTimeMs() - start < 4 * limit || wall.elapsed() < 4 * limit)
        burn();
    QVERIFY(!fired);
    watchdog.resume();
    QVERIFY(spinUntil(fired) > 0);
    QCOMPARE(watchdog.disarm(), BwScriptWatchdog::TimeLimit);
}

QTEST_GUILESS_MAIN(TestBwScriptWatchdog)
#include "tst_bwscriptwatchdog.moc"
