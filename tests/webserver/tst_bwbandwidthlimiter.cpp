#include "webserver/bwbandwidthlimiter.h"

#include <QTest>

// Each row runs calls on one limiter: (time in ms, requested bytes) and the
// grant expected for each.
class TestBwBandwidthLimiter : public QObject
{
    Q_OBJECT

private slots:
    void grant_data();
    void grant();
};

using Calls = QList<QList<qint64>>; // {now, requested, expected}

void TestBwBandwidthLimiter::grant_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<Calls>("calls");

    QTest::newRow("no limit grants all") << 0 << Calls{{5000, 123456789, 123456789}, {5000, 1, 1}};
    QTest::newRow("first call at most one second")
        << 100 << Calls{{50000, 1000000, 100000}};
    QTest::newRow("partial grant after 250 ms")
        << 100 << Calls{{10000, 1000000, 100000}, {10250, 1000000, 25000}};
    QTest::newRow("same millisecond after partial grant gets nothing")
        << 100 << Calls{{10000, 1000000, 100000}, {10250, 1000000, 25000}, {10250, 10, 0}};
    QTest::newRow("full grant advances the stamp")
        // 250 ms allowance = 25000; 10000 granted moves the stamp 100 ms,
        // leaving 15000 for the same moment.
        << 100 << Calls{{10000, 1000000, 100000}, {10250, 10000, 10000}, {10250, 20000, 15000}};
    QTest::newRow("allowance capped after idle time")
        << 10 << Calls{{1000, 5000, 5000}, {60000, 50000, 10000}};
    QTest::newRow("small chunks cannot exceed the rate")
        // 1 kB/s: ten 200-byte chunks within one second get 1000 bytes.
        << 1
        << Calls{{5000, 200, 200}, {5000, 200, 200}, {5000, 200, 200}, {5000, 200, 200},
                 {5000, 200, 200}, {5000, 200, 0}, {5100, 200, 100}};
}

void TestBwBandwidthLimiter::grant()
{
    QFETCH(int, limit);
    QFETCH(Calls, calls);
    BwBandwidthLimiter limiter;
    for (const QList<qint64> &call : calls)
        QCOMPARE(qint64(limiter.grant(quint64(call[1]), limit, call[0])), call[2]);
}

QTEST_GUILESS_MAIN(TestBwBandwidthLimiter)
#include "tst_bwbandwidthlimiter.moc"
