/*
 * Checks an output item of a project before anything is written, then hands it to the writer for
 * its type. exportFile runs its refusals in a fixed order: folders outside the allowed ones, a
 * file shared with another output, an impossible crop, an unreadable first picture, then an
 * impossible player size. Each refusal is reported through OutputPage::fail with its own Result
 * code. Only after these checks does it set up a BwWriteGuard over the project's and the item's
 * source files, then call the HTML5, Flash or QTVR export. Each of those follows the same page
 * sequence: prepare, the writer, make, then write, stopping at the first non-zero result.
 */
#include "publish/bwobjectexport.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwwriteguard.h"
#include "image/io/bwimagesizecheck.h"
#include "image/io/bwpicturefileproblem.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/outputsizes.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectoutputflashcursor.h"
#include "project/sfgconfigobjectoutputflashloading.h"
#include "project/sfgconfigobjectoutputflashloadimage.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectoutputqtvr.h"
#include "publish/flash/bwflash8object.h"
#include "publish/flash/bwflashas3object.h"
#include "publish/flash/flashskin.h"
#include "publish/html5/bwhtmlobject.h"
#include "publish/outputpage.h"
#include "publish/quicktime/qtvrobjectwriter.h"
#include "skin/skin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace BwObjectExport {

namespace {

// Translates in the BwObjectExport context, because free functions in this namespace have no
// QObject::tr of their own.
QString tr(const char *text)
{
    return QCoreApplication::translate("BwObjectExport", text);
}

// Writers take every picture's size from the first one (a movie's from the
// movie): when it can't be read they would write the others at one pixel
// over the last good export. What stops the export, or empty.
QString unreadableFirstPicture(BwObjectProject *project)
{
    const QSharedPointer<BwObjectImage> first = project->image(0, 0, 0, 0);
    const bool movie = project->inputType() == ObjectInputQtvr;
    // No first slot, or an empty one in a project that is not a movie, leaves nothing to check, so
    // the export goes on.
    if (!first || (first->isEmpty() && !movie))
        return QString();
    // The movie's name as the messages below show it.
    const QString movieName = isolatedPath(project->expandFilename(project->config->filename(), true));
    // A movie input whose movie was never loaded stops before any size is asked for.
    if (movie && !project->qtvrMovie)
        return tr("The output is not written: its pictures come from the QuickTime VR movie '%1', which can't be read.")
            .arg(movieName);
    const QSize size = project->imageSize(false); // reads the first picture when its size is not known yet
    // A non-negative source width means the picture was read. A movie counts as read only when the
    // reported width is above one pixel.
    if (first->sourceSize.width() >= 0 || (movie && size.width() > 1))
        return QString();
    if (movie)
        return tr("The output is not written: it takes its size from the first picture of the movie '%1', which can't "
                  "be read.")
            .arg(movieName);
    const QString picture = first->expandFilename();
    // bwPictureFileProblem names a cause when it can find one. Without one, the message ends at
    // the file name.
    const QString reason = bwPictureFileProblem(picture);
    if (reason.isEmpty())
        return tr("The output is not written: it takes its size from the first picture, '%1', which can't be read.")
            .arg(isolatedPath(picture));
    return tr("The output is not written: it takes its size from the first picture, '%1', which can't be read: %2")
        .arg(isolatedPath(picture), reason);
}

// Every picture is cut to the crop rectangle: one larger than any picture
// can be would leave every picture of the output unmade. What stops the
// export, or empty.
QString impossibleCrop(BwObjectProject *project)
{
    // A missing configuration, a missing crop or a disabled crop never stops the export.
    const SfgConfigObjectCrop *crop = project->config ? project->config->imageProcessing->crop : nullptr;
    if (!crop || !crop->enable())
        return QString();
    // Sides are taken as 64-bit so the area product below cannot overflow. Negative sides are
    // clamped to 0 for the area test only.
    const qint64 width = crop->width();
    const qint64 height = crop->height();
    // Any one of the three limits is enough to refuse: a side over the maximum, too many pixels,
    // or no room in memory. The memory test runs only when both sides are positive.
    const bool tooLarge = width > qint64(bwImageMaxSide) || height > qint64(bwImageMaxSide)
                          || quint64(qMax<qint64>(width, 0)) * quint64(qMax<qint64>(height, 0)) > bwImageMaxPixels
                          || (width > 0 && height > 0 && !bwImageFitsInMemory(width, height, 4));
    if (!tooLarge)
        return QString();
    return tr("The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, "
              "larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer's "
              "memory).")
        .arg(width)
        .arg(height)
        .arg(bwImageMaxSide)
        .arg(bwImageMaxMegapixels);
}

// Maps the item's class to the template kind OutputPage expects. QTVR is tested first, and any
// item that is neither QTVR nor Flash counts as HTML5.
QString templateKind(SfgConfigObjectOutputItem *item)
{
    if (qobject_cast<SfgConfigObjectOutputQtvr *>(item))
        return QStringLiteral("qtvr");
    if (qobject_cast<SfgConfigObjectOutputFlash *>(item))
        return QStringLiteral("flash");
    return QStringLiteral("html5");
}

// The files the export of item reads besides the project's own.
QStringList itemSources(BwObjectProject *project, SfgConfigObjectOutputItem *item)
{
    QString folder;
    // The item's page template is always one of the sources.
    QStringList files{OutputPage::templatePath(item, templateKind(item), &folder)};
    if (auto *html = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item))
        files << BwXmlVrObject::skinFilePath(project, html->skinFile());
    if (auto *flash = qobject_cast<SfgConfigObjectOutputFlash *>(item)) {
        files << BwXmlVrObject::skinFilePath(project, flash->skinFile());
        for (const QString &file : {flash->loading->image->filename(), flash->cursor->imageFile()}) {
            if (!file.isEmpty())
                files << project->expandFilename(file, true);
        }
    }
    return files;
}

// Name resolved against folder unless it is absolute.
QString inFolder(const QString &folder, const QString &name)
{
    // Joins with '/' without normalising. Callers pass the result through QFileInfo or
    // BwWriteGuard::resolvedPath later.
    return QDir::isAbsolutePath(name) ? name : folder + QLatin1Char('/') + name;
}

// The entries a player writer gives the page, with empty values, for the
// page's trial run before the writer.
QMap<QString, QVariant> trialValues(SfgConfigObjectOutputItem *item, bool player)
{
    QMap<QString, QVariant> values;
    // An export without a player gets an empty map.
    if (!player)
        return values;
    // These keys mirror the ones the player writer fills, each with an empty, zero or false value,
    // so the page's trial run meets them before any writer has run.
    values.insert(QStringLiteral("_bw_object"), QString());
    values.insert(QStringLiteral("_bw_filelist"), QStringList());
    values.insert(QStringLiteral("_bw_pagefiles"), QStringList());
    for (const char *margin : {"_bw_margin_left", "_bw_margin_top", "_bw_margin_right", "_bw_margin_bottom"})
        values.insert(QString::fromLatin1(margin), 0);
    // _bw_skin is offered only when the item names a skin file, and _bw_skinjs only when the item
    // is also HTML5.
    if (!item->readValueString("skinfile", QString()).isEmpty()) {
        values.insert(QStringLiteral("_bw_skin"), QByteArray());
        if (qobject_cast<SfgConfigObjectOutputHtmlCss *>(item))
            values.insert(QStringLiteral("_bw_skinjs"), true);
    }
    return values;
}

} // namespace

QString outputRoot(BwObjectProject *project)
{
    // A saved project keeps its outputs beside its file. An unsaved one uses its base path if that
    // path is absolute, otherwise the process's current directory.
    if (!project->fileName.isEmpty())
        return QFileInfo(project->fileName).absolutePath();
    const QString base = project->basePath(true);
    return QDir::isAbsolutePath(base) ? base : QDir::currentPath();
}

QStringList foldersOutside(BwObjectProject *project, SfgConfigObjectOutputItem *item)
{
    // With no output file name nothing is written, so no folder is reported.
    if (!project || !item || item->filename().isEmpty())
        return QStringList();
    const QString outputFolder = QFileInfo(project->expandFilename(item->filename(), true)).absolutePath();
    QStringList folders{outputFolder};
    // A disabled page writes nothing of its own, so its folder is taken to be the output folder.
    const QString pageFolder = item->html->enabled()
        ? QFileInfo(project->expandFilename(item->html->filename(), true)).absolutePath()
        : outputFolder;
    folders << pageFolder;
    // A player's picture folder is relative to the output file's folder.
    if (auto *player = qobject_cast<SfgConfigObjectOutputPlayer *>(item))
        folders << inFolder(outputFolder, project->expandVariables(player->imagePath()));
    // The skin's pictures, from the folder of its script (beside the page).
    auto *html = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item);
    if (html && !html->skinFile().isEmpty())
        folders << inFolder(pageFolder, project->expandVariables(html->skinImagePath()));
    if (item->usesLevelTiles()) {
        // The tiles' folder as far as the pattern fixes it.
        const QString pattern = project->expandVariables(item->levelTileFilename());
        // Cuts the pattern at its first '%': 'tiles/v%1_%2.jpg' gives 'tiles/v'. With no '%',
        // indexOf returns −1, and left(−1) keeps the whole pattern.
        const QString fixed = pattern.left(pattern.indexOf(QLatin1Char('%')));
        // Appending 'x' turns the fixed part into a file name, so absolutePath yields the folder
        // it ends in: 'tiles/v' gives 'tiles', and 'tiles/' keeps 'tiles'.
        folders << QFileInfo(inFolder(outputFolder, fixed + QLatin1Char('x'))).absolutePath();
    }
    // Allowed roots are resolved the same way as the folders, so linked paths compare equal.
    QStringList allowed{BwWriteGuard::resolvedPath(outputRoot(project))};
    for (const QString &folder : std::as_const(project->outputFoldersAllowed))
        allowed << BwWriteGuard::resolvedPath(folder);
    // Folders inside another one outside are not named again.
    QStringList outside;
    const auto within = [](const QString &path, const QStringList &roots) {
        return std::any_of(roots.cbegin(), roots.cend(),
                           [&](const QString &root) { return BwWriteGuard::isInside(path, root); });
    };
    for (const QString &folder : std::as_const(folders)) {
        const QString real = BwWriteGuard::resolvedPath(folder);
        // A folder is skipped when it lies inside an allowed root or inside one already reported.
        if (within(real, allowed) || within(real, outside))
            continue;
        // A new folder that contains earlier reported ones replaces them, so only outermost
        // folders remain: /a/b followed by /a leaves just /a.
        outside.erase(std::remove_if(outside.begin(), outside.end(),
                                     [&](const QString &known) { return BwWriteGuard::isInside(known, real); }),
                      outside.end());
        outside << real;
    }
    return outside;
}

QString sharedFile(BwObjectProject *project, SfgConfigObjectOutputItem *item)
{
    // The resolved output file and, when the page is enabled and named, the resolved page file.
    auto filesOf = [project](SfgConfigObjectOutputItem *output) {
        QStringList files;
        if (!output->filename().isEmpty())
            files << BwWriteGuard::resolvedPath(project->expandFilename(output->filename(), true));
        if (output->html->enabled() && !output->html->filename().isEmpty())
            files << BwWriteGuard::resolvedPath(project->expandFilename(output->html->filename(), true));
        return files;
    };
    const QStringList mine = filesOf(item);
    // Other outputs are searched in project order, and the first file they share with this item is
    // returned. An item whose own page equals its own output file is not reported here.
    for (SfgConfigObjectOutputItem *other : std::as_const(project->config->output->items)) {
        // Compared by pointer, so only the item itself is skipped.
        if (other == item)
            continue;
        for (const QString &file : filesOf(other)) {
            if (mine.contains(file))
                return file;
        }
    }
    return QString();
}

void guardWrites(BwWriteGuard *guard, BwObjectProject *project, const QStringList &reads)
{
    // Allowed folders are added before the read files are protected.
    guard->allowFolder(outputRoot(project));
    for (const QString &folder : std::as_const(project->outputFoldersAllowed))
        guard->allowFolder(folder);
    for (const QString &file : reads)
        guard->protect(file);
}

int exportFile(BwObjectProject *project, SfgConfigObjectOutputItem *item, BwProgress *progress)
{
    // A null project also gives NoItem.
    if (!item || !project)
        return NoItem;
    // The folder and sharing checks need no picture. The first-picture check may read the first
    // picture through imageSize.
    const QStringList outside = foldersOutside(project, item);
    if (!outside.isEmpty())
        return OutputPage::fail(progress,
                    tr("The output is not written: it would write outside the project's folder '%1', into '%2'.")
                        .arg(isolatedPath(outputRoot(project)), isolatedPaths(outside).join(QStringLiteral("', '"))),
                    OutsideFolder);
    const QString shared = sharedFile(project, item);
    if (!shared.isEmpty())
        return OutputPage::fail(progress,
                    tr("The output is not written: another output of the project also writes '%1'. Give each output its own file name.")
                        .arg(isolatedPath(shared)),
                    SharedFile);
    const QString crop = impossibleCrop(project);
    if (!crop.isEmpty())
        return OutputPage::fail(progress, crop, ImpossibleCrop);
    const QString unreadable = unreadableFirstPicture(project);
    if (!unreadable.isEmpty())
        return OutputPage::fail(progress, unreadable, SourceMissing);
    // Only player items have a size check.
    if (auto *player = qobject_cast<SfgConfigObjectOutputPlayer *>(item)) {
        const QString size = OutputSizes::problem(project, player);
        if (!size.isEmpty())
            return OutputPage::fail(progress, size, ImpossibleSize);
    }
    // The guard lives until exportFile returns, so it spans the whole writer call below.
    BwWriteGuard guard;
    // The project's own sources plus the template, skins and pictures of this item.
    guardWrites(&guard, project, project->sourceFiles() + itemSources(project, item));
    if (auto *qtvr = qobject_cast<SfgConfigObjectOutputQtvr *>(item))
        return exportQtvrFile(project, qtvr, progress);
    if (auto *flash = qobject_cast<SfgConfigObjectOutputFlash *>(item))
        return exportFlashFile(project, flash, progress);
    if (auto *html = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item))
        return exportHtmlCssFile(project, html, progress);
    // An item of none of the three types still passes every check before returning NoItem.
    return NoItem;
}

int exportHtmlCssFile(BwObjectProject *project, SfgConfigObjectOutputHtmlCss *item, BwProgress *progress)
{
    OutputPage page(project, item, QStringLiteral("html5"));
    // prepare gets the player's trial values. A non-zero result ends the export before progress is
    // started.
    if (const int result = page.prepare(trialValues(item, true), progress))
        return result;
    if (progress) {
        progress->setLabel(tr("HTML5 export"));
        progress->start();
        // One step per picture slot (columns × rows × states), plus 10 for the remaining work.
        progress->setMaximum(project->columns * project->rows * project->states + 10);
    }
    // Filled by the writer during createOutput, then handed to page.make.
    QMap<QString, QVariant> values;
    BwHtmlObject writer(project, item, &values);
    // The writer gets exportFlashSkin as its way to export a Flash skin.
    writer.flashSkinExport = exportFlashSkin;
    // The configuration waits for the page: a page that can't be made
    // leaves the last good configuration in place.
    writer.holdConfiguration = true;
    int result = writer.createOutput(progress);
    if (result == 0) {
        if (progress)
            progress->setLabel(tr("HTML file"));
        // The page is made with the held configuration's path passed along.
        result = page.make(values, progress, {writer.configurationPath});
    }
    if (result == 0)
        result = writer.writeHeldConfiguration(progress);
    // Set whatever the result, so files written before a failure are still recorded.
    item->createdFiles = writer.writtenFiles;
    if (result == 0)
        result = page.write(progress);
    // Only stopped here: a prepare failure returns before progress was ever started.
    if (progress)
        progress->stop();
    return result;
}

int exportFlashFile(BwObjectProject *project, SfgConfigObjectOutputFlash *item, BwProgress *progress)
{
    OutputPage page(project, item, QStringLiteral("flash"));
    // A version 8 player takes no trial values, so prepare gets an empty map for it.
    if (const int result = page.prepare(trialValues(item, item->version() != 8), progress))
        return result;
    QMap<QString, QVariant> values;
    int result;
    if (item->version() == 8) {
        // createFlash8Object fills no values, so a version 8 page is made from the empty map.
        result = createFlash8Object(project, item, progress);
        // The controller movie the player loads goes beside the movie, also
        // after a failed write; one already there is kept.
        const QString controller = item->controllerFile();
        if (!controller.isEmpty()) {
            // The target sits in the output movie's folder, under the controller's own file name.
            const QString target = QFileInfo(project->expandFilename(item->filename(), true)).dir().filePath(controller);
            // Copied from the default controller folder only when the target is absent. Only a
            // successful copy is added to createdFiles, and it is appended whatever result the
            // movie had.
            if (!QFileInfo::exists(target) && BwSafeFile::copyFile(Skin::defaultControllerDirectory().filePath(controller), target))
                item->createdFiles << target;
        }
    } else {
        result = createFlash9Object(project, item, progress, &values);
    }
    if (result == 0)
        result = page.make(values, progress);
    if (result == 0)
        result = page.write(progress);
    return result;
}

int exportQtvrFile(BwObjectProject *project, SfgConfigObjectOutputQtvr *item, BwProgress *progress)
{
    OutputPage page(project, item, QStringLiteral("qtvr"));
    // The QTVR page gets no trial values, and each following step runs only while the result stays
    // 0.
    int result = page.prepare(QMap<QString, QVariant>(), progress);
    if (result == 0)
        result = createQtvrObject(project, item, progress);
    if (result == 0)
        result = page.make(QMap<QString, QVariant>(), progress);
    if (result == 0)
        result = page.write(progress);
    return result;
}

} // namespace BwObjectExport
