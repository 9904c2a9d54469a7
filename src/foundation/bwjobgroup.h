#pragma once

#include <QList>

#include <condition_variable>
#include <functional>
#include <mutex>

class BwWriteGuard;
class QThreadPool;

// Small jobs of one owner run on a thread pool's idle threads, at most
// `limit` queued or running at once. The owner helps: a job the pool has not
// started by the time the owner waits is taken back and run on the owner's
// own thread, so a group finishes even when every thread of the pool is busy
// (the owner's included) and never leaves a job queued behind it. Without a
// pool every job runs at once on the owner's thread. Jobs write under the
// write guard that was current on the owner's thread when it made the group.
// Only the owner calls run(), waitForOne() and wait().
class BwJobGroup
{
public:
    // Jobs of a higher priority start before the pool's other work.
    BwJobGroup(QThreadPool *pool, int limit, int priority = 0);
    // Waits for the jobs.
    ~BwJobGroup();

    BwJobGroup(const BwJobGroup &) = delete;
    BwJobGroup &operator=(const BwJobGroup &) = delete;

    // Queues a job, first waiting (and helping) while `limit` are pending.
    void run(std::function<void()> job);
    // Runs a queued job here or waits until a running one ends; returns at
    // once when none is pending.
    void waitForOne();
    // Waits until every job has run.
    void wait();

private:
    class Job;
    void finished(Job *job);
    // Deletes the jobs that have run; the owner's thread only.
    void reap();

    QThreadPool *pool;
    const BwWriteGuard *guard;
    int limit;
    int priority;
    std::mutex mutex;
    std::condition_variable ended;
    QList<Job *> pending;
    QList<Job *> done;
};
