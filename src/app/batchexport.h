#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class BwObjectProject;
class BwProgress;
struct CommandLine;

// Results of exportObjectAll().
enum BatchResult {
    BatchDone = 0,
    // The project failed to load, the picture count does not match the grid,
    // or the path is neither a folder nor a project file.
    BatchFailed = 1,
    // At least one output reported a failure; the others were still made.
    BatchOutputFailed = 2,
    BatchRejectedProcessing = -1,
    BatchRejectedUserData = -2,
    BatchCanceled = -10
};

// Pictures of a folder in name order; preview renderings are not pictures.
QStringList folderPictures(const QString &folder);

// Puts the folder's pictures into the project's grid and names the project
// after the folder (/shots/vase gives /shots/vase/vase.sfgr); false
// (reported) when their number differs from the grid's.
bool pourFolder(BwObjectProject *project, const QString &folder, BwProgress *progress);

// Loads projectFile, pours the pictures of the folder imagePath into its grid
// (or replaces it by the project imagePath names), writes the project file
// and creates every output as flags ask. Errors go to progress (may be null);
// subProgress (may be null) goes to each output's export.
int exportObjectAll(const QString &projectFile, BwProgress *progress, const QString &imagePath, int flags,
                    BwProgress *subProgress);

// The QuickTime-VR-to-Flash conversion: makes nothing and returns 1.
int convertObjectQtvr2Swf(const QString &file, BwProgress *progress);

// Exports every path of a batch command line in turn; the process exit code:
// 0 when every export succeeded without an error reported to a
// BwBatchProgress, 1 otherwise.
int runBatch(const CommandLine &commandLine, BwProgress *progress);

// runBatch() as the program runs it: progress and errors on standard error;
// with withWindow also a progress window and, when something failed, one
// warning box listing the errors at the end.
int exportBatch(const CommandLine &commandLine, bool withWindow);
