/*
 * Runs thumbnail work for grid slots on a private thread pool. Each job runs front() on a worker,
 * middle() on the GUI thread, back() on a worker and done() on the GUI thread, and moves between
 * threads through queued calls. startNext() keeps at most the pool's thread count of jobs running.
 * finished() fires with the collected failed names once nothing is running or queued.
 */
#include "dialogs/project/lighttablethumbnailloader.h"

#include "foundation/bwsystemhelpers.h"
#include "image/bwimagethread.h"
#include "project/bwobjectimage.h"
#include "project/bwthumbnailtask.h"

#include <QPointer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

struct LightTableThumbnailLoader::Job
{
    QSharedPointer<BwObjectImage> slot;
    std::unique_ptr<BwThumbnailTask> task;
};

LightTableThumbnailLoader::LightTableThumbnailLoader(QObject *parent)
    : QObject(parent)
{
    // One processor stays with the GUI thread.
    m_pool.setMaxThreadCount(std::max(1, getCpuCount() - 1));
}

LightTableThumbnailLoader::~LightTableThumbnailLoader()
{
    m_queue.clear();
    m_pool.waitForDone();
}

void LightTableThumbnailLoader::request(const QSharedPointer<BwObjectImage> &slot)
{
    if (!slot || slot->isEmpty() || !slot->project)
        return;
    // A re-requested slot loses its failed mark, so it is drawn as a plain placeholder until the
    // new attempt ends.
    m_failed.removeAll(slot.data());
    m_queue.append(slot);
    startNext();
}

bool LightTableThumbnailLoader::hasFailed(const BwObjectImage *slot) const
{
    return m_failed.contains(slot);
}

void LightTableThumbnailLoader::startNext()
{
    // m_running counts jobs from their start until backDone(). With 8 processors the pool has 7
    // threads, so an eighth queued slot waits until a job ends.
    while (m_running < m_pool.maxThreadCount() && !m_queue.isEmpty()) {
        auto job = std::make_shared<Job>();
        job->slot = m_queue.takeFirst();
        // A slot whose project was cleared while it waited is dropped and never counts as running.
        if (!job->slot->project)
            continue;
        job->task = std::make_unique<BwThumbnailTask>(job->slot.data(), nullptr);
        job->task->onWorker = true;
        ++m_running;
        runOnWorker(job, true);
    }
}

void LightTableThumbnailLoader::runOnWorker(const std::shared_ptr<Job> &job, bool front)
{
    QPointer<LightTableThumbnailLoader> self(this);
    m_pool.start([self, job, front] {
        bwImageJobsInline = true;
        // The workers yield to the GUI thread when the processors are busy.
        static thread_local const bool lowered = setpriority(PRIO_PROCESS, gettid(), 10) == 0;
        Q_UNUSED(lowered);
        if (front)
            job->task->front();
        else
            job->task->back();
        // Back on the GUI thread; dropped when the loader is gone by then.
        QMetaObject::invokeMethod(
            self.data(),
            [self, job, front] {
                if (!self)
                    return;
                if (front)
                    self->frontDone(job);
                else
                    self->backDone(job);
            },
            Qt::QueuedConnection);
    });
}

void LightTableThumbnailLoader::frontDone(const std::shared_ptr<Job> &job)
{
    job->task->middle();
    runOnWorker(job, false);
}

void LightTableThumbnailLoader::backDone(const std::shared_ptr<Job> &job)
{
    job->task->done();
    if (job->slot->thumbnail.isNull()) {
        m_failed.append(job->slot.data());
        m_failedFiles.append(job->slot->fileName);
    }
    --m_running;
    emit thumbnailReady();
    startNext();
    if (!isBusy()) {
        const QStringList failed = m_failedFiles;
        m_failedFiles.clear();
        emit finished(failed);
    }
}
