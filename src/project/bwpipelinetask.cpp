/*
 * Runs the four steps in order on the calling thread, and passes errors gathered on a worker on to
 * the caller.
 */
#include "project/bwpipelinetask.h"

#include <utility>

BwPipelineTask::~BwPipelineTask() = default;

void BwPipelineTask::runHere()
{
    onWorker = false;
    front();
    middle();
    back();
    done();
}

void BwPipelineTask::forwardErrors()
{
    const QStringList errors = takeErrors();
    if (progress)
        for (const QString &message : errors)
            progress->reportError(message);
}

QStringList BwPipelineTask::takeErrors()
{
    // Leaves the collector empty, so each error is passed on only once.
    return std::exchange(collector.errors, QStringList());
}
