/*
 * Checks runImageJobs, which splits an image's rows among jobs made by a factory lambda and must
 * return 0 after a full run or -1 once the progress is canceled. RowJob records each visit in a
 * vector shared by all jobs and guarded by one mutex. It also moves the liveJobs counter in its
 * constructor and destructor, so each test can check that no job survives the call. CancelAtValue
 * cancels the progress from inside its own setValue once a threshold is reached, so cancellation
 * arrives while jobs are running.
 */
#include "foundation/bwprogress.h"
#include "image/bwimagethread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// Goes up in every RowJob constructor and down in its destructor, so a nonzero value after
// runImageJobs means a job was not destroyed.
std::atomic<int> liveJobs { 0 };

// Marks the rows it visits; with `spin` it runs until told to abort.
class RowJob : public BwImageThread
{
public:
    RowJob(QVector<int> *visits, QMutex *mutex, bool spin) : visits(visits), mutex(mutex), spin(spin) { ++liveJobs; }
    ~RowJob() override { --liveJobs; }

    void runRows() override
    {
        // Walks the rows from firstRow to lastRow in steps of rowStep, as BwImageThread sets them
        // for this job, and stops early once aborted.
        for (int r = firstRow; r <= lastRow && !aborted(); r += rowStep) {
            {
                // Several jobs increment the shared vector at once, so each increment is taken
                // under the mutex.
                QMutexLocker lock(mutex);
                ++(*visits)[r];
            }
            rowDone();
        }
        // With spin set, the job can only end through abort, so the call returns only if the
        // cancel reaches running jobs.
        while (spin && !aborted())
            QThread::msleep(1);
    }

    QVector<int> *visits;
    QMutex *mutex;
    bool spin;
};

class CancelAtValue : public BwProgress
{
public:
    explicit CancelAtValue(int at) : at(at) {}
    void setValue(int value) override
    {
        BwProgress::setValue(value);
        // With at set to 0, the first reported value already cancels.
        if (value >= at)
            setCanceled(true);
    }
    int at;
};

} // namespace

class TestBwImageThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsShared_data();
    void rowsShared();
    void cancelStopsJobs();
    void cancelAfterFinishing();
    void kernelFromSettings();
};

void TestBwImageThread::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
}

void TestBwImageThread::rowsShared_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("no rows") << 0;
    QTest::newRow("fewer rows than jobs") << 1;
    QTest::newRow("many rows") << 1001;
}

// Every row is done exactly once, progress adds up, no job outlives the wait.
void TestBwImageThread::rowsShared()
{
    QFETCH(int, rows);
    QVector<int> visits(rows, 0);
    QMutex mutex;
    BwProgress progress;
    // Zero rows and a single row, fewer than the jobs, must still give 0 and leave every job
    // destroyed.
    QCOMPARE(runImageJobs(rows, nullptr, nullptr, &progress, [&] { return new RowJob(&visits, &mutex, false); }), 0);
    QCOMPARE(liveJobs.load(), 0);
    QCOMPARE(visits, QVector<int>(rows, 1));
    // Progress may count fewer steps than rows but never more.
    QVERIFY(progress.value() <= rows);
}

void TestBwImageThread::cancelStopsJobs()
{
    QVector<int> visits(100, 0);
    QMutex mutex;
    CancelAtValue progress(0);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(runImageJobs(100, nullptr, nullptr, &progress, [&] { return new RowJob(&visits, &mutex, true); }), -1);
    // Spinning jobs never finish on their own, so a return within ten seconds shows the cancel
    // stopped them.
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(liveJobs.load(), 0);
}

// Jobs that finish in the poll in which the cancel is seen still give -1.
void TestBwImageThread::cancelAfterFinishing()
{
    QVector<int> visits(5, 0);
    QMutex mutex;
    CancelAtValue progress(0);
    QCOMPARE(runImageJobs(5, nullptr, nullptr, &progress, [&] { return new RowJob(&visits, &mutex, false); }), -1);
    QCOMPARE(liveJobs.load(), 0);
}

void TestBwImageThread::kernelFromSettings()
{
    // 14 is the filter number that the kernel tests map to Lanczos_3 with support 3, and the job
    // picks it up when constructed.
    QSettings().setValue(QStringLiteral("image/filter"), 14);
    QVector<int> visits;
    QMutex mutex;
    RowJob job(&visits, &mutex, false);
    QCOMPARE(job.filterSupport, 3.0f);
    QVERIFY(job.filterFunc == &BwKernel::Lanczos_3);
    QVERIFY(!job.autoDelete());
}

QTEST_GUILESS_MAIN(TestBwImageThread)
#include "tst_bwimagethread.moc"
