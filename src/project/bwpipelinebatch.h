#pragma once

#include <QHash>
#include <QMap>
#include <QStringList>
#include <QQueue>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

class BwPipelineTask;
class BwProgress;
class BwWriteGuard;

// Processes grid slots several at once, one slot per worker thread, so that
// the decoding of one picture overlaps the work on others. Only the pixel
// steps run on the workers; middle() and done() run on the calling thread
// inside submit() and finish(). The slots in flight together hold at most the
// memory budget (at least one always runs): a slot counts its front estimate
// until its front step ends and its back estimate from then until it is done,
// so peak memory follows the budget, not the number of slots. The workers
// write under the write guard of the thread that made the batch. The errors
// of the pixel steps reach the tasks' progress objects in the order the
// tasks were submitted, whichever finishes first.
class BwPipelineBatch
{
public:
    // A budget of 0 takes defaultBudget(), 0 workers defaultWorkers().
    explicit BwPipelineBatch(qint64 memoryBudget = 0, int workers = 0);
    ~BwPipelineBatch();

    BwPipelineBatch(const BwPipelineBatch &) = delete;
    BwPipelineBatch &operator=(const BwPipelineBatch &) = delete;

    // Takes the task; waits, serving finished steps, while the workers or
    // the budget are taken.
    void submit(BwPipelineTask *task);
    // Waits until every submitted task is done.
    void finish();

    // The memory of a batch is budgeted for the whole process, whatever the
    // machine's memory and number of processors: processBudget keeps an
    // export, with the program's own memory and what the estimates miss,
    // under 1 GiB. Each worker keeps rows and bands of its own, about
    // workerAllowance; the workers take at most half the budget, and the
    // pictures in flight what the workers leave (or the tile-cache limit
    // when that is less).
    static constexpr qint64 processBudget = qint64(640) << 20;
    static constexpr qint64 workerAllowance = qint64(32) << 20;
    static int defaultWorkers();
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
    // Keeps a finished task's errors until those of every task submitted
    // before it are out.
    void forwardInOrder(BwPipelineTask *task);

    QThreadPool pool;
    const BwWriteGuard *writeGuard;
    std::mutex mutex;
    std::condition_variable finished;
    QQueue<Event> events;
    QHash<BwPipelineTask *, qint64> reservations;
    struct Finished
    {
        BwProgress *progress;
        QStringList errors;
    };
    QHash<BwPipelineTask *, quint64> submissions;
    QMap<quint64, Finished> waitingErrors;
    quint64 submitted = 0;
    quint64 forwarded = 0;
    qint64 budget;
    qint64 reserved = 0;
    qint64 largestSeen = 0;
    int workerCount;
    int frontsRunning = 0;
    int pending = 0;
};
