/*
 * Runs the owner's jobs on a thread pool while the owner thread keeps control of memory and
 * waiting. Each Job runs its work under the owner's write guard, then calls finished(), which
 * moves it from pending to done and wakes the owner. Only the owner deletes jobs, in reap(). When
 * a job has not started, waitForOne() takes it back from the pool and runs it inline.
 */
#include "foundation/bwjobgroup.h"

#include "foundation/bwwriteguard.h"

#include <QRunnable>
#include <QThreadPool>

class BwJobGroup::Job : public QRunnable
{
public:
    // Auto-delete is off because the group deletes each job in reap(), so its pointer stays valid
    // in pending, in done and for tryTake().
    Job(BwJobGroup *group, std::function<void()> work) : group(group), work(std::move(work)) { setAutoDelete(false); }

    // Nothing of the job is touched after finished(): the owner may delete it then.
    void run() override
    {
        {
            // The inner block ends the adoption before finished(), since after that call the owner
            // may delete the job.
            const BwWriteGuard::Adopt adopt(group->guard);
            work();
        }
        group->finished(this);
    }

private:
    BwJobGroup *group;
    std::function<void()> work;
};

BwJobGroup::BwJobGroup(QThreadPool *pool, int limit, int priority)
    : pool(pool)
    , guard(BwWriteGuard::current())
    , limit(qMax(1, limit))
    , priority(priority)
{
}

BwJobGroup::~BwJobGroup()
{
    wait();
}

void BwJobGroup::run(std::function<void()> job)
{
    if (!pool) {
        job();
        return;
    }
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // pending holds queued and running jobs alike, so the limit counts both.
            if (pending.size() < limit)
                break;
        }
        waitForOne();
    }
    auto *queued = new Job(this, std::move(job));
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Appended before start(), so a job that ends at once still finds itself in pending when
        // it calls finished().
        pending.append(queued);
    }
    pool->start(queued, priority);
}

void BwJobGroup::finished(Job *job)
{
    std::lock_guard<std::mutex> lock(mutex);
    pending.removeOne(job);
    done.append(job);
    ended.notify_all();
}

void BwJobGroup::reap()
{
    QList<Job *> finishedJobs;
    {
        std::lock_guard<std::mutex> lock(mutex);
        finishedJobs.swap(done);
    }
    qDeleteAll(finishedJobs);
}

void BwJobGroup::waitForOne()
{
    if (!pool)
        return;
    QList<Job *> waiting;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The mutex is not held while jobs are taken and run here, because run() calls finished(),
        // which locks it.
        waiting = pending;
    }
    if (waiting.isEmpty()) {
        reap();
        return;
    }
    // The oldest job the pool has not started yet runs here.
    for (Job *job : std::as_const(waiting)) {
        if (pool->tryTake(job)) {
            job->run();
            reap();
            return;
        }
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        const qsizetype before = pending.size();
        ended.wait(lock, [&] { return pending.size() < before || pending.isEmpty(); });
    }
    reap();
}

void BwJobGroup::wait()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (pending.isEmpty())
                break;
        }
        waitForOne();
    }
    reap();
}
