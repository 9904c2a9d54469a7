#include "image/bwimagethread.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"

#include <QDebug>

QThreadPool &bwImageThreadPool = *new QThreadPool;

BwImageThread::BwImageThread()
{
    setAutoDelete(false);
    setupFilter(configuredFilter(), filterFunc, filterSupport);
}

BwImageThread::~BwImageThread() = default;

void BwImageThread::cleanCache()
{
    if (source)
        source->cleanCache();
    if (destination)
        destination->cleanCache();
}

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
            qDeleteAll(jobs);
            return 0;
        }
        if (cancelled)
            break;
    }
    for (BwImageThread *job : jobs)
        job->abort.store(true, std::memory_order_relaxed);
    if (!bwImageThreadPool.waitForDone(30000)) {
        // A job still running must not be deleted under its feet.
        qWarning() << "Image jobs still running after cancel, waiting";
        bwImageThreadPool.waitForDone();
    }
    qDeleteAll(jobs);
    return -1;
}
