/*
 * Runs pixel jobs on one shared thread pool and waits for them. startImageJobs queues every job
 * before allowing any of them to start, and each run() spins until allowed. WaitForRenderThreads
 * polls the pool every 50 ms and sums rowsDone for the progress. On a cancel it sets each job's
 * abort flag, then deletes each job once it has finished.
 */
#include "image/bwimagethread.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"

#include <QDebug>
#include <QThread>

// Allocated and never deleted, so the pool is never destroyed at exit.
QThreadPool &bwImageThreadPool = *new QThreadPool;

BwImageThread::BwImageThread()
{
    // The pool must not delete the job: deleteFinished does that once finished() is true.
    setAutoDelete(false);
    setupFilter(configuredFilter(), filterFunc, filterSupport);
}

BwImageThread::~BwImageThread() = default;

void BwImageThread::run()
{
    while (!allowed.load(std::memory_order_acquire))
        QThread::yieldCurrentThread();
    runRows();
    done.store(true, std::memory_order_release);
}

void BwImageThread::cleanCache()
{
    if (source)
        source->cleanCache();
    if (destination)
        destination->cleanCache();
}

void startImageJobs(const QVector<BwImageThread *> &jobs)
{
    for (BwImageThread *job : jobs)
        bwImageThreadPool.start(job, 2);
    for (BwImageThread *job : jobs)
        job->allowRun();
}

namespace {

// Deletes each job once it has returned from run(); one that still runs
// after a cancel is waited for, never deleted under its feet.
void deleteFinished(QVector<BwImageThread *> &jobs)
{
    for (BwImageThread *job : jobs) {
        while (!job->finished())
            bwImageThreadPool.waitForDone(50);
        delete job;
    }
}

} // namespace

int WaitForRenderThreads(QVector<BwImageThread *> &jobs, BwProgress *progress)
{
    bool cancelled = false;
    for (;;) {
        int sum = 0;
        for (BwImageThread *job : jobs) {
            sum += job->rowsDone.load(std::memory_order_relaxed);
            job->cleanCache();
        }
        if (progress) {
            progress->setValue(sum);
            if (progress->canceled())
                cancelled = true;
        }
        const bool done = bwImageThreadPool.waitForDone(50);
        if (done && !cancelled) {
            deleteFinished(jobs);
            return 0;
        }
        if (cancelled)
            break;
    }
    for (BwImageThread *job : jobs)
        job->abort.store(true, std::memory_order_relaxed);
    // Aborted jobs get 30 s here, and deleteFinished still waits past that for any job not yet
    // finished.
    if (!bwImageThreadPool.waitForDone(30000))
        qWarning() << "Image jobs still running after cancel, waiting";
    deleteFinished(jobs);
    return -1;
}
