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
    bool aborted() const { return abort.load(std::memory_order_relaxed); }
    void rowDone() { rowsDone.fetch_add(1, std::memory_order_relaxed); }
};

// Waits for the pool to run dry while forwarding progress and cancel; deletes
// every job. Returns 0, or -1 when cancelled.
int WaitForRenderThreads(QVector<BwImageThread *> &jobs, BwProgress *progress);

// Creates getCpuCount() jobs with `make`, gives job i the rows i, i + n, ...
// of 0..rows - 1, starts them at once and waits. Returns WaitForRenderThreads'.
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
        job->run();
        delete job;
        return 0;
    }
    const int n = getCpuCount();
    QVector<BwImageThread *> jobs;
    jobs.reserve(n);
    for (int i = 0; i < n; ++i) {
        BwImageThread *job = make();
        job->firstRow = i;
        job->lastRow = rows - 1;
        job->rowStep = n;
        job->source = source;
        job->destination = destination;
        bwImageThreadPool.start(job, 2);
        jobs.append(job);
    }
    return WaitForRenderThreads(jobs, progress);
}
