/*
 * Runs pipeline tasks on a thread pool in two stages, front then back, while the calling thread
 * does all the bookkeeping. submit() reserves memory for a task and serves finished stages until a
 * worker and enough budget are free. serve() swaps a finished front's reservation for its back
 * estimate and starts the back stage, or retires a finished back. Workers hand results back only
 * through the event queue under the mutex; the counters and hashes are touched by the calling
 * thread alone.
 */
#include "project/bwpipelinebatch.h"

#include "foundation/bwsystemhelpers.h"
#include "foundation/bwwriteguard.h"
#include "image/bwimagethread.h"
#include "image/bwtiledimagemanager.h"
#include "project/bwpipelinetask.h"

#include <algorithm>

BwPipelineBatch::BwPipelineBatch(qint64 memoryBudget, int workers)
    : writeGuard(BwWriteGuard::current())
    , budget(memoryBudget > 0 ? memoryBudget : defaultBudget())
    , workerCount(workers > 0 ? workers : defaultWorkers())
{
    pool.setMaxThreadCount(workerCount);
}

// A batch leaving scope waits for all its tasks.
BwPipelineBatch::~BwPipelineBatch()
{
    finish();
}

int BwPipelineBatch::defaultWorkers()
{
    // 640 MiB / 2 / 32 MiB caps workers at 10: 4 CPUs give 4, and a count of 0 gives 1.
    return int(std::clamp<qint64>(getCpuCount(), 1, processBudget / 2 / workerAllowance));
}

qint64 BwPipelineBatch::defaultBudget()
{
    // Each unit of the tile cache limit counts 256 KiB, capped by what the workers leave; e.g. 8
    // workers leave 640-256 = 384 MiB.
    const qint64 cache = qint64(std::max(1, tiledImageManager.limit.load())) * 256 * 1024;
    return std::min(cache, processBudget - defaultWorkers() * workerAllowance);
}

qint64 BwPipelineBatch::reservation(const BwPipelineTask *task) const
{
    // Unknown sizes count like the largest slot seen, or the whole budget
    // before any slot was measured.
    const qint64 front = task->estimate > 0 ? task->estimate : (largestSeen > 0 ? largestSeen : budget);
    // The cap at the budget lets a single task always fit an otherwise empty batch. E.g. no
    // estimate, 50 MiB seen largest, back estimate 80 MiB: 80 MiB is reserved.
    return std::min(std::max(front, task->backEstimate), budget);
}

void BwPipelineBatch::submit(BwPipelineTask *task)
{
    const qint64 bytes = reservation(task);
    // With nothing pending, the task starts even if it is over budget.
    while (pending > 0 && (frontsRunning >= workerCount || reserved + bytes > budget))
        serve(true);
    // Other finished steps are taken without waiting, so backs start and errors go out sooner.
    while (serve(false)) {
    }
    task->onWorker = true;
    task->helpers = &pool;
    reservations.insert(task, bytes);
    submissions.insert(task, submitted++);
    reserved += bytes;
    ++frontsRunning;
    ++pending;
    start(task, Stage::Front);
}

void BwPipelineBatch::finish()
{
    while (pending > 0)
        serve(true);
}

void BwPipelineBatch::start(BwPipelineTask *task, Stage stage)
{
    // Back stages get priority 1 over fronts, so slots in flight finish before new ones start
    // decoding.
    pool.start(QRunnable::create([this, task, stage] {
                   // Image operations started here run on this thread.
                   bwImageJobsInline = true;
                   const BwWriteGuard::Adopt guard(writeGuard);
                   if (stage == Stage::Front)
                       task->front();
                   else
                       task->back();
                   std::lock_guard<std::mutex> lock(mutex);
                   events.enqueue({task, stage});
                   finished.notify_all();
               }),
               stage == Stage::Back ? 1 : 0);
}

bool BwPipelineBatch::serve(bool wait)
{
    Event event;
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (events.isEmpty()) {
            if (!wait)
                return false;
            finished.wait(lock, [this] { return !events.isEmpty(); });
        }
        event = events.dequeue();
    }
    BwPipelineTask *task = event.task;
    if (event.stage == Stage::Front) {
        // task->measured raises the guess used for later tasks that have no estimate.
        reserved -= reservations.take(task);
        largestSeen = std::max(largestSeen, task->measured);
        const qint64 back = std::clamp<qint64>(task->backEstimate, 0, budget);
        reservations.insert(task, back);
        reserved += back;
        --frontsRunning;
        task->middle();
        start(task, Stage::Back);
    } else {
        reserved -= reservations.take(task);
        task->done();
        forwardInOrder(task);
        // The batch owns each task and deletes it once its back stage is served.
        delete task;
        --pending;
    }
    return true;
}

void BwPipelineBatch::forwardInOrder(BwPipelineTask *task)
{
    // Errors wait under their submission number, and each consecutive run from forwarded is
    // reported. E.g. tasks 0, 1 and 2 finishing in the order 2, 0, 1: 2 waits, 0 goes out, then 1
    // and 2 together.
    waitingErrors.insert(submissions.take(task), {task->callerProgress(), task->takeErrors()});
    for (auto next = waitingErrors.find(forwarded); next != waitingErrors.end();
         next = waitingErrors.find(++forwarded)) {
        if (next->progress)
            for (const QString &message : std::as_const(next->errors))
                next->progress->reportError(message);
        waitingErrors.erase(next);
    }
}
