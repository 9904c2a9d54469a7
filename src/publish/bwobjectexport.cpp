#include "publish/bwobjectexport.h"

#include "foundation/bwexception.h"
#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwwriteguard.h"
#include "foundation/zipfile.h"
#include "image/io/bwimagesizecheck.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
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
#include "publish/html5/htmltemplate.h"
#include "publish/html5/htmltemplatedocument.h"
#include "publish/html5/htmltemplateform.h"
#include "publish/quicktime/qtvrobjectwriter.h"
#include "skin/skin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace BwObjectExport {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("BwObjectExport", text);
}

int fail(BwProgress *progress, const QString &message, int code)
{
    if (progress)
        progress->reportError(message);
    return code;
}

// A file named by its whole path is one the user chose or the writer just
// wrote, and the page refers to it; a template's own file may be absent (the
// Flash fallback player is, where it could not be installed).
bool mustExist(const HtmlTemplateFile &file)
{
    return QDir::isAbsolutePath(file.src);
}

int failMissing(BwProgress *progress, const QString &source, const QString &reason = QString())
{
    return fail(progress,
                tr("The page uses the file '%1', which cannot be read: %2")
                    .arg(QDir::toNativeSeparators(source),
                         reason.isEmpty() ? qt_error_string(ENOENT) : reason),
                SourceMissing);
}

// Writers take every picture's size from the first one (a movie's from the
// movie): when it can't be read they would write the others at one pixel
// over the last good export. What stops the export, or empty.
QString unreadableFirstPicture(BwObjectProject *project)
{
    const QSharedPointer<BwObjectImage> first = project->image(0, 0, 0, 0);
    const bool movie = project->inputType() == ObjectInputQtvr;
    if (!first || (first->isEmpty() && !movie))
        return QString();
    const QString movieName = QDir::toNativeSeparators(project->expandFilename(project->config->filename(), true));
    if (movie && !project->qtvrMovie)
        return tr("The output is not written: its pictures come from the QuickTime VR movie '%1', which can't be read.")
            .arg(movieName);
    const QSize size = project->imageSize(false); // reads the first picture when its size is not known yet
    if (first->sourceSize.width() >= 0 || (movie && size.width() > 1))
        return QString();
    if (movie)
        return tr("The output is not written: it takes its size from the first picture of the movie '%1', which can't "
                  "be read.")
            .arg(movieName);
    return tr("The output is not written: it takes its size from the first picture, '%1', which can't be read.")
        .arg(QDir::toNativeSeparators(first->expandFilename()));
}

// Every picture is cut to the crop rectangle: one larger than any picture
// can be would leave every picture of the output unmade. What stops the
// export, or empty.
QString impossibleCrop(BwObjectProject *project)
{
    const SfgConfigObjectCrop *crop = project->config ? project->config->imageProcessing->crop : nullptr;
    if (!crop || !crop->enable())
        return QString();
    const qint64 width = crop->width();
    const qint64 height = crop->height();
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

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString base = QDir::cleanPath(folder);
    return path == base || path.startsWith(base + QLatin1Char('/'));
}

// A path with every symbolic link resolved; the cleaned path for one that
// does not exist (yet) and for the program's built-in resources.
QString realPath(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return QDir::cleanPath(path);
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(path) : real;
}

// Where a template may take files from: its own folders, the project and
// output folders, and the files the user chose for its file options. Paths
// are compared with their links resolved, so a link cannot lead outside.
struct SourcePolicy
{
    QStringList folders;
    QStringList optionFiles;

    void addFolder(const QString &folder) { folders << realPath(folder); }
    void addOptionFile(const QString &file) { optionFiles << realPath(file); }

    // The file to read for path, or empty when the template may not use it.
    QString resolve(const QString &path) const
    {
        const QString real = realPath(path);
        for (const QString &folder : folders) {
            if (isInside(real, folder))
                return real;
        }
        return optionFiles.contains(real) ? real : QString();
    }
};

// The classic ZIP format holds at most this many members and bytes.
constexpr qint64 zipMaxMembers = 65534;
constexpr qint64 zipMaxBytes = 0xFFFFFFFFLL;

// The page template of kind the item names: from the template folder, else
// the built-in one; *folder gets the folder its relative sources are taken from.
QString templatePath(SfgConfigObjectOutputItem *item, const QString &kind, QString *folder)
{
    const QString name = item->html->htmlTemplate();
    *folder = HtmlTemplate::defaultDirectory(kind).absolutePath();
    const QString path = QDir::isAbsolutePath(name) ? name : QDir(*folder).absoluteFilePath(name);
    if (!QFileInfo::exists(path) && QDir::isRelativePath(name)) {
        const QString builtin = QDir(HtmlTemplate::builtinDirectory(kind)).filePath(name);
        if (QFileInfo::exists(builtin)) {
            *folder = HtmlTemplate::builtinDirectory(kind);
            return builtin;
        }
    }
    return path;
}

QString templateKind(SfgConfigObjectOutputItem *item)
{
    if (qobject_cast<SfgConfigObjectOutputQtvr *>(item))
        return QStringLiteral("qtvr");
    if (qobject_cast<SfgConfigObjectOutputFlash *>(item))
        return QStringLiteral("flash");
    return QStringLiteral("html5");
}

QString skinPath(BwObjectProject *project, const QString &value)
{
    if (value.isEmpty())
        return QString();
    QString path = QDir::fromNativeSeparators(project->expandVariables(value));
    if (QDir::isRelativePath(path))
        path = Skin::defaultSkinDirectory().absolutePath() + QLatin1Char('/') + path;
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".bwsk") : path;
}

// The files the export of item reads besides the project's own.
QStringList itemSources(BwObjectProject *project, SfgConfigObjectOutputItem *item)
{
    QString folder;
    QStringList files{templatePath(item, templateKind(item), &folder)};
    if (auto *html = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item))
        files << skinPath(project, html->skinFile());
    if (auto *flash = qobject_cast<SfgConfigObjectOutputFlash *>(item)) {
        files << skinPath(project, flash->skinFile());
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
    return QDir::isAbsolutePath(name) ? name : folder + QLatin1Char('/') + name;
}

} // namespace

QString outputRoot(BwObjectProject *project)
{
    if (!project->fileName.isEmpty())
        return QFileInfo(project->fileName).absolutePath();
    const QString base = project->basePath(true);
    return QDir::isAbsolutePath(base) ? base : QDir::currentPath();
}

QStringList foldersOutside(BwObjectProject *project, SfgConfigObjectOutputItem *item)
{
    if (!project || !item || item->filename().isEmpty())
        return QStringList();
    const QString outputFolder = QFileInfo(project->expandFilename(item->filename(), true)).absolutePath();
    QStringList folders{outputFolder};
    const QString pageFolder = item->html->enabled()
        ? QFileInfo(project->expandFilename(item->html->filename(), true)).absolutePath()
        : outputFolder;
    folders << pageFolder;
    if (auto *player = qobject_cast<SfgConfigObjectOutputPlayer *>(item))
        folders << inFolder(outputFolder, project->expandVariables(player->imagePath()));
    // The skin's pictures, from the folder of its script (beside the page).
    auto *html = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item);
    if (html && !html->skinFile().isEmpty())
        folders << inFolder(pageFolder, project->expandVariables(html->skinImagePath()));
    if (item->levelTileEnabled()) {
        // The tiles' folder as far as the pattern fixes it.
        const QString pattern = project->expandVariables(item->levelTileFilename());
        const QString fixed = pattern.left(pattern.indexOf(QLatin1Char('%')));
        folders << QFileInfo(inFolder(outputFolder, fixed + QLatin1Char('x'))).absolutePath();
    }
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
        if (within(real, allowed) || within(real, outside))
            continue;
        outside.erase(std::remove_if(outside.begin(), outside.end(),
                                     [&](const QString &known) { return BwWriteGuard::isInside(known, real); }),
                      outside.end());
        outside << real;
    }
    return outside;
}

QString sharedFile(BwObjectProject *project, SfgConfigObjectOutputItem *item)
{
    auto filesOf = [project](SfgConfigObjectOutputItem *output) {
        QStringList files;
        if (!output->filename().isEmpty())
            files << BwWriteGuard::resolvedPath(project->expandFilename(output->filename(), true));
        if (output->html->enabled() && !output->html->filename().isEmpty())
            files << BwWriteGuard::resolvedPath(project->expandFilename(output->html->filename(), true));
        return files;
    };
    const QStringList mine = filesOf(item);
    for (SfgConfigObjectOutputItem *other : std::as_const(project->config->output->items)) {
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
    guard->allowFolder(outputRoot(project));
    for (const QString &folder : std::as_const(project->outputFoldersAllowed))
        guard->allowFolder(folder);
    for (const QString &file : reads)
        guard->protect(file);
}

int exportFile(BwObjectProject *project, SfgConfigObjectOutputItem *item, BwProgress *progress)
{
    if (!item || !project)
        return NoItem;
    const QStringList outside = foldersOutside(project, item);
    if (!outside.isEmpty())
        return fail(progress,
                    tr("The output is not written: it would write outside the project's folder '%1', into '%2'.")
                        .arg(QDir::toNativeSeparators(outputRoot(project)), QDir::toNativeSeparators(outside.join(QStringLiteral("', '")))),
                    OutsideFolder);
    const QString shared = sharedFile(project, item);
    if (!shared.isEmpty())
        return fail(progress,
                    tr("The output is not written: another output of the project also writes '%1'. Give each output its own file name.")
                        .arg(QDir::toNativeSeparators(shared)),
                    SharedFile);
    const QString crop = impossibleCrop(project);
    if (!crop.isEmpty())
        return fail(progress, crop, ImpossibleCrop);
    const QString unreadable = unreadableFirstPicture(project);
    if (!unreadable.isEmpty())
        return fail(progress, unreadable, SourceMissing);
    BwWriteGuard guard;
    guardWrites(&guard, project, project->sourceFiles() + itemSources(project, item));
    if (auto *qtvr = qobject_cast<SfgConfigObjectOutputQtvr *>(item))
        return exportQtvrFile(project, qtvr, progress);
    if (auto *flash = qobject_cast<SfgConfigObjectOutputFlash *>(item))
        return exportFlashFile(project, flash, progress);
    if (auto *html = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item))
        return exportHtmlCssFile(project, html, progress);
    return NoItem;
}

int exportHtmlCssFile(BwObjectProject *project, SfgConfigObjectOutputHtmlCss *item, BwProgress *progress)
{
    if (progress) {
        progress->setLabel(tr("HTML5 export"));
        progress->start();
        progress->setMaximum(project->columns * project->rows * project->states + 10);
    }
    QMap<QString, QVariant> values;
    int result;
    {
        BwHtmlObject writer(project, item, &values);
        writer.flashSkinExport = exportFlashSkin;
        result = writer.createOutput(progress);
        item->createdFiles = writer.writtenFiles;
    }
    if (result == 0) {
        if (progress)
            progress->setLabel(tr("HTML file"));
        result = exportHtmlFile(project, item, QStringLiteral("html5"), values, progress);
    }
    if (progress)
        progress->stop();
    return result;
}

int exportFlashFile(BwObjectProject *project, SfgConfigObjectOutputFlash *item, BwProgress *progress)
{
    QMap<QString, QVariant> values;
    int result;
    if (item->version() == 8) {
        result = createFlash8Object(project, item, progress);
        // The controller movie the player loads goes beside the movie, also
        // after a failed write; one already there is kept.
        const QString controller = item->controllerFile();
        if (!controller.isEmpty()) {
            const QString target = QFileInfo(project->expandFilename(item->filename(), true)).dir().filePath(controller);
            if (!QFileInfo::exists(target) && BwSafeFile::copyFile(Skin::defaultControllerDirectory().filePath(controller), target))
                item->createdFiles << target;
        }
    } else {
        result = createFlash9Object(project, item, progress, &values);
    }
    if (result == 0)
        result = exportHtmlFile(project, item, QStringLiteral("flash"), values, progress);
    return result;
}

int exportQtvrFile(BwObjectProject *project, SfgConfigObjectOutputQtvr *item, BwProgress *progress)
{
    const int result = createQtvrObject(project, item, progress);
    if (result != 0)
        return result;
    return exportHtmlFile(project, item, QStringLiteral("qtvr"), QMap<QString, QVariant>(), progress);
}

int exportHtmlFile(BwObjectProject *project, SfgConfigObjectOutputItem *item, const QString &kind,
                   QMap<QString, QVariant> values, BwProgress *progress)
{
    if (!item->html->enabled())
        return 0;

    QString sourceFolder;
    const QString path = templatePath(item, kind, &sourceFolder);
    HtmlTemplate htmlTemplate;
    if (htmlTemplate.load(path) != 0)
        return fail(progress, tr("Template Error: the template '%1' cannot be read.").arg(QDir::toNativeSeparators(path)),
                    TemplateFailed);

    const QString page = project->expandFilename(item->html->filename(), true);
    if (page.isEmpty())
        return fail(progress, tr("The page has no file name."), PageNotWritable);

    // Option values: the form's defaults, then the stored ones; the writer's
    // own entries win.
    std::unique_ptr<HtmlTemplateDocument> document;
    QMap<QString, QVariant> stored;
    QStringList userFiles;
    try {
        std::unique_ptr<HtmlTemplateForm> form(htmlTemplate.createForm(project, project->config, item));
        const QMap<QString, QVariant> defaults = form->formValues();
        const QMap<QString, QVariant> chosen = item->html->readValueMap("values");
        // A file option names a file the template may copy only when the
        // user chose it: a default is the template's own choice.
        for (const HtmlTemplateForm::Row &row : std::as_const(form->rows)) {
            const QString file = chosen.value(row.id).toString();
            if (row.kind == HtmlTemplateForm::FileNameInput && !file.isEmpty()
                && file != defaults.value(row.id).toString())
                userFiles << project->expandFilename(file, true);
        }
        form->setFormValues(chosen);
        stored = form->storedFormValues();
        const QMap<QString, QVariant> extra = item->html->readValueMap("values");
        for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
            if (!stored.contains(it.key()))
                stored.insert(it.key(), it.value());
        }
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (!values.contains(it.key()))
                values.insert(it.key(), it.value());
        }
        document.reset(htmlTemplate.eval(values, project, project->config, item, page));
    } catch (const BwException &e) {
        return fail(progress, QStringLiteral("Template Error\n") + e.message(), TemplateFailed);
    }

    const QString pageFolder = QFileInfo(page).absolutePath();
    BwWriteGuard::makeFolder(pageFolder);

    SourcePolicy policy;
    for (const QString &folder : {sourceFolder, QFileInfo(path).absolutePath(), HtmlTemplate::defaultDirectory(QString()).absolutePath(),
                                  HtmlTemplate::builtinDirectory(QString()), pageFolder,
                                  QFileInfo(project->expandFilename(item->filename(), true)).absolutePath()})
        policy.addFolder(folder);
    const QString projectBase = project->basePath(true);
    if (!projectBase.isEmpty() && QDir::isAbsolutePath(projectBase))
        policy.addFolder(projectBase);
    for (const QString &file : std::as_const(userFiles))
        policy.addOptionFile(file);

    auto resolveSource = [&](const QString &src) {
        return QDir::cleanPath(QDir::isAbsolutePath(src) ? src : sourceFolder + QLatin1Char('/') + src);
    };

    int result = 0;
    const auto &files = document->files;
    if (progress) {
        progress->setMaximum(int(files.size()) + 1);
        progress->setLabel(tr("Adding output files"));
        progress->setValue(0);
    }

    if (!document->zipOutput) {
        QString reason;
        for (const HtmlTemplateFile &file : files) {
            if (progress) {
                progress->step();
                if (progress->canceled())
                    return fail(progress, tr("The export was cancelled."), Cancelled);
            }
            const QString target = QDir::cleanPath(pageFolder + QLatin1Char('/') + file.dst);
            BwWriteGuard::makeFolder(QFileInfo(target).absolutePath());
            if (!file.src.isEmpty()) {
                const QString wanted = resolveSource(file.src);
                const QString source = policy.resolve(wanted);
                if (source.isEmpty())
                    return fail(progress, tr("Template Error\nThe template may not copy '%1'.").arg(QDir::toNativeSeparators(wanted)),
                                TemplateFailed);
                // An existing file (perhaps edited by the user) is kept.
                if (QFileInfo::exists(target))
                    continue;
                if (!QFileInfo::exists(source)) {
                    if (mustExist(file))
                        result = failMissing(progress, source);
                    continue;
                }
                if (!BwSafeFile::copyFile(source, target, &reason))
                    result = fail(progress, tr("Can not write file '%1': %2").arg(QDir::toNativeSeparators(target), reason),
                                  PageNotWritable);
                else
                    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
            } else {
                if (!BwSafeFile::writeFile(target, file.data, &reason))
                    result = fail(progress, tr("Can not write file '%1': %2").arg(QDir::toNativeSeparators(target), reason),
                                  PageNotWritable);
            }
        }
        // The page last, once every file it loads is whole.
        if (result == 0 && !BwSafeFile::writeFile(page, document->pageText.toUtf8(), &reason))
            result = fail(progress, tr("Can not write the page '%1': %2").arg(QDir::toNativeSeparators(page), reason),
                          PageNotWritable);
        return result;
    }

    ZipFile zip;
    qint64 total = 0;
    qint64 members = 0;
    auto add = [&](const QByteArray &data, const QString &member) {
        if (QString::fromLatin1(member.toLatin1()) != member)
            return fail(progress, tr("The package cannot hold the file name '%1'.").arg(member), PackageNotWritable);
        total += data.size() + 2 * member.size() + 128;
        members += 1 + member.count(QLatin1Char('/'));
        if (total > zipMaxBytes || members > zipMaxMembers)
            return fail(progress, tr("The package would be larger than a package file can hold (4 GB, 65534 files)."),
                        PackageNotWritable);
        zip.addFile(data, member);
        return 0;
    };
    if (!document->documentName.isEmpty()) {
        if (const int r = add(document->pageText.toUtf8(), document->documentName))
            return r;
    }
    for (const HtmlTemplateFile &file : files) {
        if (progress) {
            progress->step();
            if (progress->canceled())
                return fail(progress, tr("The export was cancelled; no package was written."), Cancelled);
        }
        QByteArray data = file.data;
        if (!file.src.isEmpty()) {
            const QString wanted = resolveSource(file.src);
            const QString source = policy.resolve(wanted);
            if (source.isEmpty())
                return fail(progress, tr("Template Error\nThe template may not copy '%1'.").arg(QDir::toNativeSeparators(wanted)),
                            TemplateFailed);
            QFile in(source);
            if (!in.open(QIODevice::ReadOnly)) {
                if (mustExist(file))
                    return failMissing(progress, source, in.errorString());
                continue;
            }
            data = in.readAll();
        }
        if (const int r = add(data, file.dst))
            return r;
    }
    if (progress)
        progress->setLabel(tr("Writing output"));
    if (zip.save(page) != 0)
        return fail(progress, tr("Can not write the package '%1': %2").arg(QDir::toNativeSeparators(page), zip.errorString()),
                    PackageNotWritable);
    return result;
}

} // namespace BwObjectExport
