#include "image/bwtiledimagemanager.h"
#include "project/bwpipelinebatch.h"
#include "project/bwpipelinetask.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

namespace {

// Counts the tasks that a batch has started and not yet finished.
struct Tally
{
    int inFlight = 0;
    int done = 0;
};

class CountingTask : public BwPipelineTask
{
public:
    CountingTask(Tally *tally, qint64 front, qint64 back) : BwPipelineTask(nullptr), tally(tally)
    {
        estimate = front;
        backEstimate = back;
        ++tally->inFlight;
    }
    void front() override { measured = estimate; }
    void middle() override {}
    void back() override {}
    void done() override
    {
        --tally->inFlight;
        ++tally->done;
    }

private:
    Tally *tally;
};

// Reports one error from its pixel step; the first task's step waits until
// the second task is done, so the second finishes first.
class ReportingTask : public BwPipelineTask
{
public:
    ReportingTask(BwProgress *progress, const QString &error, QSemaphore *waitFor, QSemaphore *signalDone)
        : BwPipelineTask(progress), error(error), waitFor(waitFor), signalDone(signalDone)
    {
        estimate = 1;
    }
    void front() override
    {
        if (waitFor && !waitFor->tryAcquire(1, 120000))
            pixelProgress()->reportError(QStringLiteral("never released"));
        pixelProgress()->reportError(error);
    }
    void middle() override {}
    void back() override {}
    void done() override
    {
        if (signalDone)
            signalDone->release();
    }

private:
    QString error;
    QSemaphore *waitFor;
    QSemaphore *signalDone;
};

} // namespace

class TestBwPipelineBatch : public QObject
{
    Q_OBJECT

private slots:
    // A task is in flight from its submission until done(); after each
    // submission the tasks in flight must fit the budget, the back steps
    // counted as well as the front steps.
    void budgetBoundsTasksInFlight_data()
    {
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<qint64>("front");
        QTest::addColumn<qint64>("back");
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("allowed");
        QTest::newRow("one fits, two workers") << qint64(100) << qint64(60) << qint64(60) << 2 << 1;
        QTest::newRow("two fit, eight workers") << qint64(130) << qint64(60) << qint64(60) << 8 << 2;
        QTest::newRow("back larger than front") << qint64(130) << qint64(10) << qint64(60) << 8 << 2;
        QTest::newRow("task larger than the budget still runs") << qint64(50) << qint64(80) << qint64(80) << 4 << 1;
        // Budget 0: the default, on a machine whose tile cache may hold 16 GiB;
        // two fit on any number of processors.
        const qint64 mib = qint64(1) << 20;
        QTest::newRow("default budget, however large the tile cache")
            << qint64(0) << 250 * mib << 250 * mib << 8 << 2;
    }
    void budgetBoundsTasksInFlight()
    {
        QFETCH(qint64, budget);
        QFETCH(qint64, front);
        QFETCH(qint64, back);
        QFETCH(int, workers);
        QFETCH(int, allowed);
        const int limit = tiledImageManager.limit;
        tiledImageManager.limit = 16 * 1024 * 4;
        const auto restore = qScopeGuard([limit] { tiledImageManager.limit = limit; });
        Tally tally;
        constexpr int count = 12;
        int most = 0;
        {
            BwPipelineBatch batch(budget, workers);
            for (int i = 0; i < count; ++i) {
                batch.submit(new CountingTask(&tally, front, back));
                most = qMax(most, tally.inFlight);
                QVERIFY2(tally.inFlight <= allowed,
                         qPrintable(QStringLiteral("%1 tasks in flight after submission %2").arg(tally.inFlight).arg(i)));
            }
            batch.finish();
        }
        QCOMPARE(tally.done, count);
        QCOMPARE(tally.inFlight, 0);
        QVERIFY(most >= 1);
    }

    // Messages about the grid's pictures come in grid order, not in the
    // order the workers happen to finish them.
    void errorsInSubmissionOrder()
    {
        QSemaphore secondDone;
        BwErrorCollector errors;
        {
            BwPipelineBatch batch(1000, 2);
            batch.submit(new ReportingTask(&errors, QStringLiteral("slot 0"), &secondDone, nullptr));
            batch.submit(new ReportingTask(&errors, QStringLiteral("slot 1"), nullptr, &secondDone));
            batch.submit(new ReportingTask(&errors, QStringLiteral("slot 2"), nullptr, nullptr));
            batch.finish();
        }
        QCOMPARE(errors.errors,
                 QStringList({QStringLiteral("slot 0"), QStringLiteral("slot 1"), QStringLiteral("slot 2")}));
    }
};

QTEST_GUILESS_MAIN(TestBwPipelineBatch)
#include "tst_bwpipelinebatch.moc"
