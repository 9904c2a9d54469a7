#include "foundation/bwjobgroup.h"
#include "foundation/bwwriteguard.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <vector>

class TestBwJobGroup : public QObject
{
    Q_OBJECT

private slots:
    // Every job runs once, whatever the pool's size and the group's limit.
    void runsEveryJob_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("limit");
        QTest::newRow("no pool") << 0 << 4;
        QTest::newRow("one thread, limit 1") << 1 << 1;
        QTest::newRow("four threads, limit 3") << 4 << 3;
    }

    void runsEveryJob()
    {
        QFETCH(int, threads);
        QFETCH(int, limit);
        QThreadPool pool;
        pool.setMaxThreadCount(qMax(1, threads));
        std::atomic<int> ran{0};
        std::atomic<int> running{0};
        std::atomic<int> most{0};
        {
            BwJobGroup group(threads > 0 ? &pool : nullptr, limit);
            for (int i = 0; i < 200; ++i) {
                group.run([&] {
                    const int now = ++running;
                    int seen = most.load();
                    while (now > seen && !most.compare_exchange_weak(seen, now)) {
                    }
                    volatile double sink = 0;
                    for (int k = 0; k < 2000; ++k)
                        sink = sink + k;
                    --running;
                    ++ran;
                });
            }
            group.wait();
            QCOMPARE(ran.load(), 200);
        }
        QVERIFY2(most.load() <= limit, qPrintable(QString::number(most.load())));
    }

    // Without a pool a job has run when run() returns.
    void withoutPoolRunsAtOnce()
    {
        BwJobGroup group(nullptr, 2);
        bool ran = false;
        group.run([&] { ran = true; });
        QVERIFY(ran);
    }

    // With every thread of the pool taken, the owner runs its jobs itself
    // instead of waiting for the pool.
    void ownerRunsJobsThePoolCannotStart()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        QSemaphore release;
        QSemaphore blocking;
        pool.start([&] {
            blocking.release();
            release.acquire();
        });
        blocking.acquire();
        std::atomic<int> onOwner{0};
        QThread *const owner = QThread::currentThread();
        {
            BwJobGroup group(&pool, 2, 5);
            for (int i = 0; i < 10; ++i)
                group.run([&] {
                    if (QThread::currentThread() == owner)
                        ++onOwner;
                });
            group.wait();
        }
        QCOMPARE(onOwner.load(), 10);
        release.release();
        pool.waitForDone();
    }
    // Jobs write under the guard of the thread that made the group, on the
    // pool's threads and on the owner's alike, and leave the pool's threads
    // without it.
    void jobsWriteUnderOwnersGuard()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(3);
        const BwWriteGuard guard;
        std::vector<const BwWriteGuard *> seen(40, nullptr);
        {
            BwJobGroup group(&pool, 4);
            for (size_t i = 0; i < seen.size(); ++i)
                group.run([&seen, i] {
                    seen[i] = BwWriteGuard::current();
                });
            group.wait();
        }
        for (const BwWriteGuard *current : seen)
            QCOMPARE(current, &guard);
        QCOMPARE(BwWriteGuard::current(), &guard);
        std::atomic<int> guarded{0};
        for (int i = 0; i < 3; ++i)
            pool.start([&] {
                if (BwWriteGuard::current())
                    ++guarded;
            });
        pool.waitForDone();
        QCOMPARE(guarded.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBwJobGroup)
#include "tst_bwjobgroup.moc"
