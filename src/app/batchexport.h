#pragma once

#include "app/batch/batchrun.h"

class BwProgress;
struct CommandLine;

// The batch export as a run with windows makes it: the confirmation dialogs
// the batch options ask for (image processing, viewing parameters, user
// data), a progress window and a summary of the errors.

// exportProject() asking with those dialogs.
int exportObjectAll(const QString &projectFile, BwProgress *progress, const QString &imagePath, int flags,
                    BwProgress *subProgress);

// runBatchExport() asking with those dialogs.
int runBatch(const CommandLine &commandLine, BwProgress *progress);

// runBatch() as the program runs it: progress and errors on standard error;
// with withWindow also a progress window and, when something failed, one
// warning box listing the errors at the end.
int exportBatch(const CommandLine &commandLine, bool withWindow);
