/*
 * Runs the command-line batch export. runBatchExport walks the given paths: a project file is
 * exported on its own, and any other path goes to exportProject with the template project.
 * exportProject loads the template, then either fills its picture slots from a folder (pourFolder,
 * folderPictures) or loads another project over it. It asks the confirmations the flags request,
 * may save the project file under a write guard, checks for unknown output kinds and writes each
 * output item in createOutputs. Errors go to reportError of the progress when there is one; a
 * BwBatchProgress also counts them, and a rise in that count fails a path even when its result was
 * BatchDone.
 */
#include "app/batch/batchrun.h"

#include "app/batch/batchprogress.h"
#include "app/batch/commandline.h"
#include "foundation/bwprogress.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwwriteguard.h"
#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputitem.h"
#include "publish/bwobjectexport.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopedPointer>
#include <QSettings>

namespace {

// A null progress makes the message silent; the result codes still tell the caller that something
// failed.
void report(BwProgress *progress, const QString &message)
{
    if (progress)
        progress->reportError(message);
}

// Outputs no writer makes are named, and so is a project without outputs:
// a run that exports nothing is no success. `source` is the project file the
// outputs come from.
int refuseMissingOutputs(const SfgConfigObjectOutput *output, const QString &source, BwProgress *progress)
{
    // Every unknown kind is named before returning, so one run lists them all.
    for (const QString &kind : output->unknownKinds)
        report(progress, QCoreApplication::translate("BatchProcessing",
                                                     "The output '%1' of the project '%2' is not created: "
                                                     "there is no output of that kind.")
                             .arg(kind, isolatedPath(source)));
    // BatchOutputFailed rather than BatchFailed: exportProject still creates the known outputs and
    // returns this code once they are done.
    if (!output->unknownKinds.isEmpty())
        return BatchOutputFailed;
    // A project with no items at all stops before anything is written.
    if (output->items.isEmpty()) {
        report(progress, QCoreApplication::translate("BatchProcessing",
                                                     "Nothing is exported: the project '%1' has no outputs.")
                             .arg(isolatedPath(source)));
        return BatchFailed;
    }
    return BatchDone;
}

int createOutputs(BwObjectProject *project, BwProgress *progress, BwProgress *subProgress)
{
    // The items are copied once, so the loop works on the list as it was at the start.
    const QVector<SfgConfigObjectOutputItem *> items = project->config->output->items;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (progress) {
        progress->start();
        // The value is set to i before each item, so the progress runs 0..n-1 over n items.
        progress->setMaximum(items.size());
    }
    int result = BatchDone;
    for (int i = 0; i < items.size(); ++i) {
        if (progress) {
            progress->setValue(i);
            // Cancelling is checked only between items; the cursor is restored here as well as at
            // the end.
            if (progress->canceled()) {
                progress->stop();
                QGuiApplication::restoreOverrideCursor();
                return BatchCanceled;
            }
        }
        SfgConfigObjectOutputItem *item = items.at(i);
        // Items without a file name are skipped without an error.
        if (item->filename().isEmpty())
            continue;
        const QString target = project->expandFilename(item->filename(), true);
        if (progress)
            progress->setLabel(QCoreApplication::translate("Main", "Exporting %1")
                                   .arg(leftToRightRun(QFileInfo(target).fileName())));
        // An item that would write outside the allowed folders is refused and marked failed, but
        // the later items are still exported.
        const QStringList outside = BwObjectExport::foldersOutside(project, item);
        if (!outside.isEmpty()) {
            report(progress, QCoreApplication::translate("BatchProcessing",
                                                         "'%1' is not created: it would write outside the project's "
                                                         "folder '%2', into '%3'. Give --allowoutside to allow it.")
                                 .arg(isolatedPath(target), isolatedPath(BwObjectExport::outputRoot(project)),
                                      isolatedPaths(outside).join(QStringLiteral("', '"))));
            result = BatchOutputFailed;
            continue;
        }
        // Lets a progress window repaint and take a cancel click before the next export.
        QCoreApplication::processEvents();
        if (BwObjectExport::exportFile(project, item, subProgress) != 0)
            result = BatchOutputFailed;
    }
    if (progress)
        progress->stop();
    QGuiApplication::restoreOverrideCursor();
    return result;
}

// The project file is written as the outputs are: inside the project's
// folder (or where --allowoutside lets it), never over a file it reads.
bool saveProjectFile(BwObjectProject *project, BwProgress *progress)
{
    // The project file itself is taken out of the read list, so the guard lets the save replace it
    // but no picture it reads.
    QStringList reads = project->sourceFiles();
    reads.removeAll(project->fileName);
    // The guard only has to cover the save, so it lives in this scope.
    BwWriteGuard guard;
    BwObjectExport::guardWrites(&guard, project, reads);
    return project->saveConfigAs(project->fileName, progress) == 0;
}

} // namespace

// The files come sorted by name and only match case-insensitive suffixes; pourFolder assigns them
// to slots in this order.
QStringList folderPictures(const QString &folder)
{
    const QStringList suffixes = BwImage::imageFileExtentions();
    QStringList pictures;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &info : entries) {
        if (suffixes.contains(info.suffix().toLower())
            && !info.fileName().contains(QLatin1String(".preview.")))
            pictures.append(info.absoluteFilePath());
    }
    // The hotspot masks written beside the pictures are no pictures of the grid.
    return BwObjectImage::withoutHotspotMasks(pictures);
}

bool pourFolder(BwObjectProject *project, const QString &folder, BwProgress *progress)
{
    const QFileInfo info(folder);
    // The template the project was loaded from is read, never saved over.
    if (!project->fileName.isEmpty())
        project->importedFrom = QFileInfo(project->fileName).absoluteFilePath();
    // The new project file sits inside the folder and takes its name: /data/ring gives
    // /data/ring/ring.sfgr.
    project->fileName = info.absoluteFilePath() + QLatin1Char('/') + info.fileName() + QStringLiteral(".sfgr");

    const QStringList pictures = folderPictures(folder);
    // Every slot needs one picture: 36 columns x 1 row x 1 state x 1 animation asks for exactly 36
    // files.
    const int slotCount = project->columns * project->rows * project->states * project->animations;
    if (pictures.size() != slotCount) {
        report(progress, QCoreApplication::translate("BatchProcessing", "Number of images in the folder (%L1) "
                                                                        "doesn't match the number of images in the project (%L2)!")
                             .arg(pictures.size())
                             .arg(slotCount));
        return false;
    }
    if (project->inputType() == ObjectInputImages) {
        // qMin stops at the shorter of the slot count and the image list.
        for (int i = 0; i < qMin(slotCount, int(project->images.size())); ++i)
            project->images.at(i)->fileName = pictures.at(i);
        project->updateToConfig();
    } else {
        // Other input types read their pictures from the folder given as the base path.
        project->setBasePath(info.absoluteFilePath());
    }
    return true;
}

int exportProject(const QString &projectFile, BwProgress *progress, const QString &imagePath, int flags,
                  BwProgress *subProgress, const BatchConfirmation &confirm)
{
    QScopedPointer<BwObjectProject> project(new BwObjectProject);
    // Without a way to ask, every confirmation counts as given.
    const auto confirmed = [&](int ask, const QString &title) {
        // A flag that is not set, or no confirm function, counts as confirmed.
        return !(flags & ask) || !confirm || confirm(project.data(), ask, title);
    };
    if (projectFile.isEmpty()) {
        report(progress, QCoreApplication::translate("BatchProcessing", "No template project given (-t <project>)."));
        return BatchFailed;
    }
    if (project->load(projectFile, progress) != BwObjectProject::LoadOk) {
        report(progress, QCoreApplication::translate("BatchProcessing", "The project '%1' can't be loaded.")
                             .arg(isolatedPath(projectFile)));
        return BatchFailed;
    }

    // Unknown output kinds are reported against the project file whose outputs are used, which a
    // second .sfgr replaces.
    QString outputsFrom = projectFile;
    if (!imagePath.isEmpty()) {
        const QFileInfo info(imagePath);
        if (info.isDir()) {
            if (!pourFolder(project.data(), imagePath, progress))
                return BatchFailed;
        } else if (info.suffix().toLower() == QLatin1String("sfgr")) {
            // A .sfgr path is loaded over the template and becomes the project exported.
            if (project->load(imagePath, progress) != BwObjectProject::LoadOk) {
                report(progress, QCoreApplication::translate("BatchProcessing", "The project '%1' can't be loaded.")
                                     .arg(isolatedPath(imagePath)));
                return BatchFailed;
            }
            outputsFrom = imagePath;
        } else {
            report(progress, QCoreApplication::translate("BatchProcessing", "You need to provide a folder with images (%1)!").arg(isolatedPath(imagePath)));
            return BatchFailed;
        }
    }

    // The dialogs name the folder of pictures, or the project file exported.
    const QString name = QFileInfo(imagePath.isEmpty() ? projectFile : imagePath).fileName();
    // Rejecting the processing or viewing dialog gives BatchRejectedProcessing; rejecting the
    // user-data dialog gives BatchRejectedUserData.
    if (!confirmed(BatchAskProcess, QCoreApplication::translate("Main", "Image Processing %1").arg(name)))
        return BatchRejectedProcessing;
    // Thumbnails only for the dialogs that show them; an export needs just
    // what the first one records. The pictures they can't read are named by
    // the export, which can't read them either, or here when none follows.
    if (flags & BatchConfirmationFlags) {
        BwErrorCollector namedByExport(progress);
        project->loadThumbnails(flags & BatchNoOutput ? progress : &namedByExport);
    } else {
        project->loadFirstSourceInfo();
    }
    if (!confirmed(BatchAskViewingParameters, QCoreApplication::translate("Main", "Viewing Parameters %1").arg(name)))
        return BatchRejectedProcessing;
    if (!confirmed(BatchAskUserData, QCoreApplication::translate("Main", "User Data %1").arg(name)))
        return BatchRejectedUserData;

    if (flags & BatchAllowOutside)
        project->outputFoldersAllowed = QStringList{QStringLiteral("/")};
    // A project file that could not be written fails the run, after the outputs.
    const bool saved = !(flags & BatchCreateProjectFile) || saveProjectFile(project.data(), progress);
    // With no outputs requested, only the save can fail the run.
    if (flags & BatchNoOutput)
        return saved ? int(BatchDone) : int(BatchFailed);
    const int refused = refuseMissingOutputs(project->config->output, outputsFrom, progress);
    // Only a project without outputs stops here; unknown kinds still let the known outputs be
    // written.
    if (refused == BatchFailed)
        return BatchFailed;
    const int result = createOutputs(project.data(), progress, subProgress);
    // A failed save fails the run, but only after the outputs have been written.
    if (!saved)
        return BatchFailed;
    // When the outputs succeed, refused passes on BatchDone or BatchOutputFailed; otherwise the
    // outputs' own failure or cancel is returned.
    return result == BatchDone ? refused : result;
}

int convertObjectQtvr2Swf(const QString &, BwProgress *)
{
    return 1;
}

int runBatchExport(const CommandLine &commandLine, BwProgress *progress, const BatchConfirmation &confirm)
{
    // One sub-level is made once and shared by every path's exports.
    BwProgress *subProgress = progress ? progress->getSubProgress() : nullptr;
    // Errors reported on the way (a picture that can't be read, whose slot
    // is published blank) fail the run even where the outputs were made.
    const auto *counting = qobject_cast<BwBatchProgress *>(progress);
    int errors = counting ? counting->errorCount() : 0;
    // An empty path list is an error, not a run that trivially succeeds.
    if (commandLine.paths.isEmpty()) {
        report(progress, QCoreApplication::translate("BatchProcessing",
                                                     "Nothing to export: name the project files or folders of "
                                                     "pictures after -x."));
        return 1;
    }
    const bool qtvr2swf = QSettings().value(QStringLiteral("dragdrop/qtvr2swf"), false).toBool();
    bool failed = false;
    for (const QString &path : commandLine.paths) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        int result;
        // A movie path with no template, or with the conversion setting on, is reported as
        // unavailable and fails the run; the other paths still run.
        if (suffix == QLatin1String("mov") && (commandLine.templateProject.isEmpty() || qtvr2swf)) {
            convertObjectQtvr2Swf(path, nullptr);
            report(progress, QCoreApplication::translate("BatchProcessing", "Converting QuickTime VR movies is not available (%1).").arg(isolatedPath(path)));
            failed = true;
            continue;
        }
        // A project file exports itself without the template; any other path fills the template
        // through exportProject.
        if (suffix == QLatin1String("sfgr")) {
            qDebug().noquote() << QStringLiteral("Export All: \"%1\"").arg(path);
            result = exportProject(path, progress, QString(), commandLine.flags, subProgress, confirm);
        } else {
            qDebug().noquote() << QStringLiteral("Export All : Temp \"%1\"").arg(commandLine.templateProject);
            result = exportProject(commandLine.templateProject, progress, path, commandLine.flags, subProgress, confirm);
        }
        qDebug() << "Result:" << result;
        // Rejections and cancels are named per path, so the summary shows which export stopped.
        if (result == BatchRejectedProcessing || result == BatchRejectedUserData || result == BatchCanceled)
            report(progress, QCoreApplication::translate("BatchProcessing", "The export of '%1' was cancelled.")
                                 .arg(isolatedPath(path)));
        if (result != BatchDone || (counting && counting->errorCount() > errors))
            failed = true;
        // The baseline moves on, so each path is judged only by the errors it added itself.
        errors = counting ? counting->errorCount() : 0;
    }
    return failed ? 1 : 0;
}

