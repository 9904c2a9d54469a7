#pragma once

#include "foundation/bwprogress.h"

#include <QStringList>

class QThreadPool;

// The processing of one grid slot in four steps, so that a batch can run the
// pixel work of several slots on worker threads at once while everything that
// reads or changes the project stays on the calling thread. Run alone, the
// steps simply follow one another on the calling thread.
class BwPipelineTask
{
public:
    explicit BwPipelineTask(BwProgress *progress) : progress(progress) {}
    virtual ~BwPipelineTask();

    // Worker: loads, cuts and scales; the step that holds the most memory.
    virtual void front() = 0;
    // Calling thread: what needs the project between the pixel steps.
    virtual void middle() = 0;
    // Worker: finishes the pixels and encodes them.
    virtual void back() = 0;
    // Calling thread: stores the results in the project.
    virtual void done() = 0;

    // Runs every step on the calling thread.
    void runHere();
    // Hands the errors gathered on a worker to the caller's progress object.
    void forwardErrors();
    // The errors gathered on a worker, taken out of the task.
    QStringList takeErrors();
    // The caller's progress object.
    BwProgress *callerProgress() const { return progress; }

    // The progress object that pixel steps use: the caller's when run here,
    // a private collector of errors on a worker.
    BwProgress *pixelProgress() { return onWorker ? &collector : progress; }

    // Memory the front step may hold, from the source's header; 0 when unknown.
    qint64 estimate = 0;
    // Memory the front step did hold, for estimating later slots.
    qint64 measured = 0;
    // Memory the back step may hold, with what the front step hands over. A
    // slot is admitted for the larger of the two estimates and keeps this one
    // reserved from the end of its front step until done(); the front step may
    // correct it once it knows the picture.
    qint64 backEstimate = 0;
    bool onWorker = false;
    // Idle threads that the steps may hand parts of their work to (the
    // batch's); null when the steps run on the calling thread.
    QThreadPool *helpers = nullptr;

protected:
    BwProgress *progress;

private:
    BwErrorCollector collector;
};
