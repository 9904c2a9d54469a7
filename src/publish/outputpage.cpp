/*
 * Implements the three steps of an output page, which share state through the object. prepare()
 * finds and loads the template, fixes the page's file name, keeps the stored option values and the
 * folders and files the template may copy from, then makes a trial run. run() merges those stored
 * values into the writer's values, evaluates the template into document, and resolves each of the
 * document's files into sources. It also checks the total size and whether each source can be
 * read. write() depends on document and sources from the last run, and puts the files and page
 * into the page's folder or packs them into one ZIP.
 */
#include "publish/outputpage.h"

#include "foundation/bwexception.h"
#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwwriteguard.h"
#include "foundation/zipfile.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobjectoutput.h"
#include "publish/bwobjectexport.h"
#include "publish/html5/htmltemplatedocument.h"
#include "publish/html5/htmltemplateform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

using namespace BwObjectExport;

namespace {

// A file named by its whole path is one the user chose or the writer just
// wrote, and the page refers to it; a template's own file may be absent (the
// Flash fallback player is, where it could not be installed).
bool mustExist(const HtmlTemplateFile &file)
{
    return QDir::isAbsolutePath(file.src);
}

// An empty reason is reported as the system's "no such file" text.
int failMissing(BwProgress *progress, const QString &source, const QString &reason = QString())
{
    return OutputPage::fail(progress,
                OutputPage::tr("The page uses the file '%1', which cannot be read: %2")
                    .arg(isolatedPath(source),
                         reason.isEmpty() ? qt_error_string(ENOENT) : reason),
                SourceMissing);
}

// The separator check keeps a sibling with a longer name out: "/a/bc" is not inside "/a/b", while
// "/a/b" and "/a/b/c" are. An empty folder contains nothing.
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
    // Paths starting with ":" are Qt resources, which have no canonical file path.
    if (path.startsWith(QLatin1Char(':')))
        return QDir::cleanPath(path);
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(path) : real;
}

// The classic ZIP format holds at most this many members and bytes.
constexpr qint64 zipMaxMembers = 65534;
constexpr qint64 zipMaxBytes = 0xFFFFFFFFLL;

} // namespace

OutputPage::OutputPage(BwObjectProject *project, SfgConfigObjectOutputItem *item, const QString &kind)
    : project(project)
    , item(item)
    , kind(kind)
{
}

OutputPage::~OutputPage() = default;

// progress may be null; the code is returned either way, so callers can write "return fail(...)".
int OutputPage::fail(BwProgress *progress, const QString &message, int code)
{
    if (progress)
        progress->reportError(message);
    return code;
}

bool OutputPage::enabled() const
{
    return item->html->enabled();
}

// An absolute name is used as it is. A relative one is looked up in the template folder first.
// Only when nothing is there but the built-in folder has it is the built-in copy used, and then
// *folder names the built-in folder.
QString OutputPage::templatePath(SfgConfigObjectOutputItem *item, const QString &kind, QString *folder)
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

int OutputPage::prepare(const QMap<QString, QVariant> &trialValues, BwProgress *progress)
{
    if (!enabled())
        return 0;
    const QString path = templatePath(item, kind, &sourceFolder);
    // Any nonzero result of load() counts as a failure; the error text is this one, not the
    // loader's.
    if (htmlTemplate.load(path) != 0)
        return fail(progress, tr("Template Error: the template '%1' cannot be read.").arg(isolatedPath(path)),
                    TemplateFailed);

    // The page name is expanded once here; make() and write() reuse it.
    page = project->expandFilename(item->html->filename(), true);
    if (page.isEmpty())
        return fail(progress, tr("The page has no file name."), PageNotWritable);

    QStringList userFiles;
    try {
        // Both the form and the exception handling cover only option handling; a BwException from
        // any of these calls ends prepare() with TemplateFailed.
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
        // stored is the form's stored values after the chosen ones are applied. Chosen keys the
        // form does not store are kept as well, so the script still sees them.
        form->setFormValues(chosen);
        stored = form->storedFormValues();
        for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
            if (!stored.contains(it.key()))
                stored.insert(it.key(), it.value());
        }
    } catch (const BwException &e) {
        return fail(progress, QStringLiteral("Template Error\n") + e.message(), TemplateFailed);
    }

    // The template may read from its own folders, the template and built-in folders of any kind,
    // and the page's and the item's output folders. It may also read the project's folder when
    // that path is absolute.
    allowedFolders.clear();
    for (const QString &folder :
         {sourceFolder, QFileInfo(path).absolutePath(), HtmlTemplate::defaultDirectory(QString()).absolutePath(),
          HtmlTemplate::builtinDirectory(QString()), QFileInfo(page).absolutePath(),
          QFileInfo(project->expandFilename(item->filename(), true)).absolutePath()})
        allowedFolders << folder;
    const QString projectBase = project->basePath(true);
    if (!projectBase.isEmpty() && QDir::isAbsolutePath(projectBase))
        allowedFolders << projectBase;
    // Outside those folders, only files the user picked in a file option may be copied.
    allowedFiles = userFiles;
    // A trial evaluates and checks the file list but never opens a source (see the skip below).
    return run(trialValues, true, progress, QStringList());
}

int OutputPage::make(QMap<QString, QVariant> values, BwProgress *progress, const QStringList &pending)
{
    if (!enabled())
        return 0;
    return run(values, false, progress, pending);
}

QString OutputPage::source(const QString &src) const
{
    // Paths are compared with their links resolved, so a link cannot lead outside.
    const QString real =
        realPath(QDir::cleanPath(QDir::isAbsolutePath(src) ? src : sourceFolder + QLatin1Char('/') + src));
    for (const QString &folder : allowedFolders) {
        if (isInside(real, realPath(folder)))
            return real;
    }
    for (const QString &file : allowedFiles) {
        if (realPath(file) == real)
            return real;
    }
    return QString();
}

// values is taken by copy so the stored values can be merged in without changing the caller's map.
int OutputPage::run(QMap<QString, QVariant> values, bool trial, BwProgress *progress, const QStringList &pending)
{
    // The writer's own entries win over the stored option values.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (!values.contains(it.key()))
            values.insert(it.key(), it.value());
    }
    // The previous document is dropped first, so a failing eval leaves no stale document behind.
    document.reset();
    try {
        document.reset(htmlTemplate.eval(values, project, project->config, item, page, trial));
    } catch (const BwException &e) {
        return fail(progress, QStringLiteral("Template Error\n") + e.message(), TemplateFailed);
    }

    // Pending files are resolved the same way as sources are, so the contains() check below
    // compares like with like.
    QStringList waiting;
    for (const QString &file : pending)
        waiting << realPath(file);
    const QString pageFolder = QFileInfo(page).absolutePath();
    sources.clear();
    // The size counts the page text in UTF-16 code units plus each file's data or source size. A
    // refused or absent source adds 0, because QFileInfo of an empty path has size 0.
    qint64 bytes = document->pageText.size();
    for (const HtmlTemplateFile &file : std::as_const(document->files)) {
        const QString from = file.src.isEmpty() ? QString() : source(file.src);
        // One entry is appended per file, even for data files, so sources.at(i) lines up with
        // document->files.at(i) in write().
        sources << from;
        bytes += file.src.isEmpty() ? file.data.size() : QFileInfo(from).size();
        if (bytes > HtmlTemplateDocument::maxBytes)
            return fail(progress, tr("Template Error\nThe page and its files would be larger than %1 MB.")
                                      .arg(HtmlTemplateDocument::maxBytes / (1024 * 1024)),
                        TemplateFailed);
        if (file.src.isEmpty())
            continue;
        // A non-empty src that source() rejected. The message shows the cleaned path the template
        // asked for, since from is empty.
        if (from.isEmpty()) {
            const QString wanted = QDir::cleanPath(QDir::isAbsolutePath(file.src) ? file.src
                                                                                  : sourceFolder + QLatin1Char('/') + file.src);
            return fail(progress, tr("Template Error\nThe template may not copy '%1'.").arg(isolatedPath(wanted)),
                        TemplateFailed);
        }
        // A trial comes before the writer has made its files; a file
        // already beside the page is kept instead of copied.
        if (trial || !mustExist(file) || waiting.contains(from)
            || (!document->zipOutput && QFileInfo::exists(QDir::cleanPath(pageFolder + QLatin1Char('/') + file.dst))))
            continue;
        // Only an absolute, existing, not pending source that would really be copied is opened, to
        // find unreadable files before write() starts.
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly))
            return failMissing(progress, from, QFileInfo::exists(from) ? in.errorString() : QString());
    }
    return 0;
}

int OutputPage::write(BwProgress *progress)
{
    if (!enabled())
        return 0;
    const QString pageFolder = QFileInfo(page).absolutePath();
    // The page's folder is made even for a package, since zip.save() writes the page path.
    BwWriteGuard::makeFolder(pageFolder);

    int result = 0;
    const auto &files = document->files;
    if (progress) {
        // One step per file, plus one for the page.
        progress->setMaximum(int(files.size()) + 1);
        progress->setLabel(tr("Adding output files"));
        progress->setValue(0);
    }

    if (!document->zipOutput) {
        QString reason;
        // Errors do not stop the loop; result keeps the code of the last failure, and the
        // remaining files are still written.
        for (qsizetype i = 0; i < files.size(); ++i) {
            const HtmlTemplateFile &file = files.at(i);
            if (progress) {
                progress->step();
                if (progress->canceled())
                    return fail(progress, tr("The export was cancelled."), Cancelled);
            }
            const QString target = QDir::cleanPath(pageFolder + QLatin1Char('/') + file.dst);
            BwWriteGuard::makeFolder(QFileInfo(target).absolutePath());
            if (!file.src.isEmpty()) {
                // An existing file (perhaps edited by the user) is kept.
                if (QFileInfo::exists(target))
                    continue;
                const QString &from = sources.at(i);
                // A source that has gone since run() is an error only for an absolute src; a
                // template's own optional file is skipped silently.
                if (!QFileInfo::exists(from)) {
                    if (mustExist(file))
                        result = failMissing(progress, from);
                    continue;
                }
                if (!BwSafeFile::copyFile(from, target, &reason))
                    result = fail(progress, tr("Can not write file '%1': %2").arg(isolatedPath(target), reason),
                                  PageNotWritable);
                else
                    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
            } else {
                if (!BwSafeFile::writeFile(target, file.data, &reason))
                    result = fail(progress, tr("Can not write file '%1': %2").arg(isolatedPath(target), reason),
                                  PageNotWritable);
            }
        }
        // The page last, once every file it loads is whole.
        if (result == 0 && !BwSafeFile::writeFile(page, document->pageText.toUtf8(), &reason))
            result = fail(progress, tr("Can not write the page '%1': %2").arg(isolatedPath(page), reason),
                          PageNotWritable);
        return result;
    }

    ZipFile zip;
    qint64 total = 0;
    qint64 members = 0;
    // Any failure here ends write() at once, with nothing saved. Names that do not survive a
    // Latin-1 round trip are refused. The size is estimated as data plus twice the name plus 128
    // bytes per member, and each "/" is counted as one more member. For example, "img/a.png" with
    // 1000 bytes adds 1146 bytes and 2 members.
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
    // With no document name the package holds only the files, not the page text.
    if (!document->documentName.isEmpty()) {
        if (const int r = add(document->pageText.toUtf8(), document->documentName))
            return r;
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        const HtmlTemplateFile &file = files.at(i);
        if (progress) {
            progress->step();
            if (progress->canceled())
                return fail(progress, tr("The export was cancelled; no package was written."), Cancelled);
        }
        // An unreadable source of a template's own (relative) file is left out of the package; one
        // with an absolute path fails the export.
        QByteArray data = file.data;
        if (!file.src.isEmpty()) {
            QFile in(sources.at(i));
            if (!in.open(QIODevice::ReadOnly)) {
                if (mustExist(file))
                    return failMissing(progress, in.fileName(), in.errorString());
                continue;
            }
            data = in.readAll();
        }
        if (const int r = add(data, file.dst))
            return r;
    }
    if (progress)
        progress->setLabel(tr("Writing output"));
    // The package exists on disk only after this save; every earlier return leaves no package
    // written.
    if (zip.save(page) != 0)
        return fail(progress, tr("Can not write the package '%1': %2").arg(isolatedPath(page), zip.errorString()),
                    PackageNotWritable);
    return result;
}
