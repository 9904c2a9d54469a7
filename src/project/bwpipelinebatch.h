#pragma once

#include <QHash>
#include <QQueue>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

class BwPipelineTask;
class BwWriteGuard;

// Processes grid slots several at once, one slot per worker thread, so that
// the decoding of one picture overlaps the work on others. Only the pixel
// steps run on the workers; middle() and done() run on the calling thread
// inside submit() and finish(). The slots in flight together hold at most the
// memory budget (at least one always runs): a slot counts its front estimate
// until its front step ends and its back estimate from then until it is done,
// so peak memory follows the budget, not the number of slots. The workers
// write under the write guard of the thread that made the batch.
class BwPipelineBatch
{
public:
    // A budget of 0 takes the tile-cache limit.
    explicit BwPipelineBatch(qint64 memoryBudget = 0, int workers = 0);
    ~BwPipelineBatch();

    BwPipelineBatch(const BwPipelineBatch &) = delete;
    BwPipelineBatch &operator=(const BwPipelineBatch &) = delete;

    // Takes the task; waits, serving finished steps, while the workers or
    // the budget are taken.
    void submit(BwPipelineTask *task);
    // Waits until every submitted task is done.
    void finish();

    // The tile-cache limit in bytes.
    static qint64 defaultBudget();

private:
    enum class Stage { Front, Back };
    struct Event
    {
        BwPipelineTask *task;
        Stage stage;
    };

    void start(BwPipelineTask *task, Stage stage);
    // Handles one finished step; with `wait` blocks until there is one.
    bool serve(bool wait);
    qint64 reservation(const BwPipelineTask *task) const;

    QThreadPool pool;
    const BwWriteGuard *writeGuard;
    std::mutex mutex;
    std::condition_variable finished;
    QQueue<Event> events;
    QHash<BwPipelineTask *, qint64> reservations;
    qint64 budget;
    qint64 reserved = 0;
    qint64 largestSeen = 0;
    int workerCount;
    int frontsRunning = 0;
    int pending = 0;
};
