#pragma once

#include "foundation/bwsystemhelpers.h"
#include "image/bwresamplekernels.h"

#include <QRunnable>
#include <QThreadPool>
#include <QVector>

#include <atomic>

class BwImage;
class BwProgress;

// The one pool every pixel job runs on; created at start-up, never destroyed.
extern QThreadPool &bwImageThreadPool;

// A worker job over the destination rows firstRow, firstRow + rowStep, ...
// up to lastRow. Not deleted by the pool: WaitForRenderThreads deletes it.
class BwImageThread : public QRunnable
{
public:
    BwImageThread();
    ~BwImageThread() override;

    // Waits for allowRun(), runs the rows, then marks the job finished. The
    // fields set before allowRun() and everything runRows() writes cross
    // threads through the job's own flags, not through the pool's internals.
    void run() final;

    // Lets run() begin with the fields set so far.
    void allowRun() { allowed.store(true, std::memory_order_release); }

    // True once run() has returned; what the job wrote is visible from then on.
    bool finished() const { return done.load(std::memory_order_acquire); }

    // Lets the tile cache of the source and the destination evict.
    virtual void cleanCache();

    // Longest side the jobs accept: they keep whole rows and per-row tables,
    // a few tens of bytes per pixel, per job.
    static constexpr int MaxSide = 1 << 22;
    static bool acceptableSize(int w, int h) { return w > 0 && h > 0 && w <= MaxSide && h <= MaxSide; }

    BwFilterFunc filterFunc = nullptr;
    float filterSupport = 0.0f;
    std::atomic<int> rowsDone { 0 };
    int firstRow = 0;
    int lastRow = 0;
    int rowStep = 1;
    std::atomic<bool> abort { false };
    BwImage *source = nullptr;
    BwImage *destination = nullptr;

protected:
    // The job's work; checks aborted() and counts rowDone() as it goes.
    virtual void runRows() = 0;

    bool aborted() const { return abort.load(std::memory_order_relaxed); }
    void rowDone() { rowsDone.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<bool> allowed { false };
    std::atomic<bool> done { false };
};

// Starts the jobs on bwImageThreadPool, then lets them run: none begins
// while the others are still being queued.
void startImageJobs(const QVector<BwImageThread *> &jobs);

// Waits for the pool to run dry while forwarding progress and cancel; deletes
// every job once it has finished. Returns 0, or -1 when cancelled.
int WaitForRenderThreads(QVector<BwImageThread *> &jobs, BwProgress *progress);

// Creates getCpuCount() jobs with `make`, gives each job a block of
// consecutive rows of 0..rows - 1 (filters that slide a window down the
// picture then read each row once), starts them together and waits. Returns
// WaitForRenderThreads'.
// While set on a thread, the operations started there run their job on that
// thread over all rows instead of on the pool: for callers that already work
// on several pictures at once, one per thread.
inline thread_local bool bwImageJobsInline = false;

template <typename Make>
int runImageJobs(int rows, BwImage *source, BwImage *destination, BwProgress *progress, Make make)
{
    if (bwImageJobsInline) {
        BwImageThread *job = make();
        job->firstRow = 0;
        job->lastRow = rows - 1;
        job->rowStep = 1;
        job->source = source;
        job->destination = destination;
        job->allowRun();
        job->run();
        delete job;
        return 0;
    }
    const int n = getCpuCount();
    QVector<BwImageThread *> jobs;
    jobs.reserve(n);
    for (int i = 0; i < n; ++i) {
        BwImageThread *job = make();
        job->firstRow = int(qint64(rows) * i / n);
        job->lastRow = int(qint64(rows) * (i + 1) / n) - 1;
        job->rowStep = 1;
        job->source = source;
        job->destination = destination;
        jobs.append(job);
    }
    startImageJobs(jobs);
    return WaitForRenderThreads(jobs, progress);
}
