#include "project/bwpipelinetask.h"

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
    if (progress)
        for (const QString &message : qAsConst(collector.errors))
            progress->reportError(message);
    collector.errors.clear();
}
