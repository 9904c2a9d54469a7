#pragma once

#include <QString>
#include <QStringList>

class BwObjectProject;
class BwProgress;
class BwWriteGuard;
class SfgConfigObjectOutputFlash;
class SfgConfigObjectOutputHtmlCss;
class SfgConfigObjectOutputItem;
class SfgConfigObjectOutputQtvr;

// The one entry through which an output item of a project is created: picks
// the writer by the item's type, then makes the item's page or package.
// Returns 0 on success; failures are also reported to progress (may be null).
//
// Every file an export writes passes one write guard: it never replaces a
// file the project reads, and writes only inside the project's folder and
// the folders the user allowed (the project's outputFoldersAllowed).
namespace BwObjectExport {

// Codes besides 0 and the writers' own.
enum Result {
    NoItem = -1,
    PageNotWritable = 22,
    PackageNotWritable = 1,
    TemplateFailed = 23,
    Cancelled = 24,
    NotAvailable = 25,
    OutsideFolder = 26,
    SourceMissing = 27,
    ImpossibleCrop = 28,
    SharedFile = 29,
    ImpossibleSize = 30
};

// The folder a project's outputs stay in unless the user allows others: the
// folder of the project file.
QString outputRoot(BwObjectProject *project);
// The folders the item writes into (its file, page, pictures and tiles)
// that lie outside outputRoot() and the allowed folders, links resolved;
// empty when it stays inside.
QStringList foldersOutside(BwObjectProject *project, SfgConfigObjectOutputItem *item);
// A file (the output file or the page) that item and another output of the
// project both write, links resolved; empty when none.
QString sharedFile(BwObjectProject *project, SfgConfigObjectOutputItem *item);

// Sets guard up for what writes for project: inside outputRoot() and the
// allowed folders, never over one of the files `reads`.
void guardWrites(BwWriteGuard *guard, BwObjectProject *project, const QStringList &reads);

int exportFile(BwObjectProject *project, SfgConfigObjectOutputItem *item, BwProgress *progress);
int exportHtmlCssFile(BwObjectProject *project, SfgConfigObjectOutputHtmlCss *item, BwProgress *progress);
int exportFlashFile(BwObjectProject *project, SfgConfigObjectOutputFlash *item, BwProgress *progress);
int exportQtvrFile(BwObjectProject *project, SfgConfigObjectOutputQtvr *item, BwProgress *progress);

} // namespace BwObjectExport
