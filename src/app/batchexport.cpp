#include "app/batchexport.h"

#include "app/batch/batchprogress.h"
#include "app/batch/builtinfolders.h"
#include "app/batch/commandline.h"
#include "dialogs/project/dialogobjectuserdata.h"
#include "dialogs/project/dialogobjectviewingparameter.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwprogressdialog.h"
#include "imageprocessing/dialogimageprocessing.h"

#include <QScopedPointer>

namespace {

// Runs one of the confirmation dialogs, modally and without a parent; true
// when the user accepted it.
template <typename Dialog>
bool confirmInDialog(BwObjectProject *project, const QString &title)
{
    Dialog dialog(project, nullptr);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

bool confirmWithDialogs(BwObjectProject *project, int ask, const QString &title)
{
    switch (ask) {
    case BatchAskProcess:
        return confirmInDialog<DialogImageProcessing>(project, title);
    case BatchAskViewingParameters:
        return confirmInDialog<DialogObjectViewingParameter>(project, title);
    case BatchAskUserData:
        return confirmInDialog<DialogObjectUserdata>(project, title);
    default:
        return true;
    }
}

} // namespace

int exportObjectAll(const QString &projectFile, BwProgress *progress, const QString &imagePath, int flags,
                    BwProgress *subProgress)
{
    return exportProject(projectFile, progress, imagePath, flags, subProgress, confirmWithDialogs);
}

int runBatch(const CommandLine &commandLine, BwProgress *progress)
{
    return runBatchExport(commandLine, progress, confirmWithDialogs);
}

int exportBatch(const CommandLine &commandLine, bool withWindow)
{
    // The built-in templates and skins are installed on a machine where the
    // program never ran with windows.
    installBuiltinFolders();

    QScopedPointer<BwProgressDialog> window;
    if (withWindow)
        window.reset(new BwProgressDialog);
    BwBatchProgress progress(window ? window->getProgress() : nullptr);
    const int result = runBatch(commandLine, &progress);
    window.reset();
    // A droplet started from the desktop has no terminal to show its errors.
    if (withWindow && progress.errorCount() > 0)
        appPrompts().warning(nullptr, QCoreApplication::translate("BatchProcessing", "Batch Export"),
                             QCoreApplication::translate("BatchProcessing", "The batch export reported these errors:")
                                 + QLatin1Char('\n') + progress.errors().join(QLatin1Char('\n')));
    return result;
}
