// Main window: adding, removing and rebuilding output boxes, and Create All.
#include "app/objectmainwindow.h"

#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "app/objectoutputgroupbox.h"
#include "app/outputexporter.h"
#include "foundation/bwprogress.h"
#include "foundation/widgets/bwprogressdialog.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectoutputqtvr.h"
#include "publish/bwobjectexport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Maps a format key from the "New Output Format" combo box to its output class, with element as
// the item's XML node. Any other key gives nullptr, and addFormatClicked then adds nothing, so the
// keys here must match the combo's item data.
SfgConfigObjectOutputItem *newOutputItem(const QString &key, const QDomElement &element)
{
    if (key == QLatin1String("htmlcss"))
        return new SfgConfigObjectOutputHtmlCss(element);
    if (key == QLatin1String("flash"))
        return new SfgConfigObjectOutputFlash(element);
    if (key == QLatin1String("qtvr"))
        return new SfgConfigObjectOutputQtvr(element);
    return nullptr;
}

// Gives a new output file and page names no other output of the project uses.
void setDefaultNames(BwObjectProject *project, SfgConfigObjectOutputItem *item)
{
    // The project's live list. The new item is not in it yet, because addFormatClicked appends it
    // only after this runs, so the item is never compared with itself.
    const QVector<SfgConfigObjectOutputItem *> &others = project->config->output->items;
    QSettings settings;
    QString folder =
        QDir::fromNativeSeparators(settings.value(QStringLiteral("general/outputfolder"), QStringLiteral("output")).toString());
    // Example: folder "out" and project name "cube" give base "out/cube" and page "out/cube.html".
    // An empty folder setting leaves the names relative, with no slash added.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString name = project->projectName(false);
    QString base = folder + (name.isEmpty() ? QStringLiteral("$n") : name);
    // The page name is taken before the suffix is added, so with the default "_out" the file
    // becomes "out/cube_out" while the page stays "out/cube.html".
    const QString page = base + QStringLiteral(".html");
    base += settings.value(QStringLiteral("general/outputsuffix"), QStringLiteral("_out")).toString();
    item->setFilename(base);
    item->html->setFilename(page);

    // The output dialog adds its format's suffix to a name without one, so a
    // name is taken also by "<name>.swf" of another output.
    auto withoutSuffix = [](const QString &file) {
        // A dot counts only after the last slash: "out/cube_out.swf" gives "out/cube_out", while
        // "out.d/cube" stays as it is.
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        return dot > file.lastIndexOf(QLatin1Char('/')) ? file.left(dot) : file;
    };
    auto fileTaken = [&](const QString &file) {
        return std::any_of(others.begin(), others.end(), [&](SfgConfigObjectOutputItem *other) {
            return other->filename() == file || withoutSuffix(other->filename()) == withoutSuffix(file);
        });
    };
    auto pageTaken = [&](const QString &file) {
        return std::any_of(others.begin(), others.end(),
                           [&](SfgConfigObjectOutputItem *other) { return other->html->filename() == file; });
    };
    // Numbers are tried from 1 until no output uses the name: "out/cube_out" taken gives
    // "out/cube_out_1", then "out/cube_out_2".
    int n = 1;
    while (fileTaken(item->filename()))
        item->setFilename(base + QLatin1Char('_') + QString::number(n++));
    const QFileInfo pageInfo(page);
    // The page numbering starts where the file numbering stopped. If the file name was free, n is
    // still 1 and a taken "out/cube.html" becomes "out/cube_1.html". QFileInfo::baseName stops at
    // the first dot, so "out/my.cube.html" would become "out/my_1.html".
    int k = n;
    while (pageTaken(item->html->filename()))
        item->html->setFilename(pageInfo.path() + QLatin1Char('/') + pageInfo.baseName() + QLatin1Char('_')
                                + QString::number(k++) + QLatin1Char('.') + pageInfo.suffix());
}

// A player window of the pictures' size, at most 640 pixels on its longer side.
void setDefaultWindowSize(BwObjectProject *project, SfgConfigObjectOutputItem *item)
{
    auto *player = qobject_cast<SfgConfigObjectOutputPlayer *>(item);
    const QSize size = project->imageSize(true);
    const int w = size.width();
    const int h = size.height();
    // Items that are not players, and pictures of 10 pixels or less on either side, keep the
    // item's own window size.
    if (!player || w <= 10 || h <= 10)
        return;
    if (w <= 640 && h <= 640) {
        player->setWindowWidth(w);
        player->setWindowHeight(h);
    } else if (w > h) {
        player->setWindowWidth(640);
        player->setWindowHeight(h * 640 / w);
    } else {
        player->setWindowWidth(w * 640 / h);
        player->setWindowHeight(640);
    }
}

} // namespace

void ObjectMainWindow::addFormatClicked()
{
    // The index is -1 when the combo box has no selection.
    if (newFormatCombo->currentIndex() < 0)
        return;
    const QString key = newFormatCombo->currentData().toString();
    // The element is made by the project document but stays detached until it is appended to the
    // output node below, so an unknown key leaves the document unchanged.
    const QDomElement element = project->document.createElement(key);
    SfgConfigObjectOutputItem *item = newOutputItem(key, element);
    if (!item)
        return;
    setDefaultNames(project, item);
    setDefaultWindowSize(project, item);

    SfgConfigObjectOutput *output = project->config->output;
    item->setParent(output);
    output->items.append(item);
    output->node().appendChild(element);
    if (ObjectOutputGroupBox *box = addOutputBox(item))
        box->openParameter(true);
    updateLabels();
}

void ObjectMainWindow::removeOutputBox(SfgConfigObjectOutputItem *item)
{
    // Walks backwards because takeAt shifts the entries that follow.
    for (int i = outputBoxLayout->count() - 1; i >= 0; --i) {
        auto *box = qobject_cast<ObjectOutputGroupBox *>(outputBoxLayout->itemAt(i)->widget());
        if (!box || box->outputItem() != item)
            continue;
        box->close();
        outputBoxes.removeAll(box);
        delete outputBoxLayout->takeAt(i);
        // Deferred deletion: this is also reached from the box's own slots (removeItem, the
        // dialog's rejected handler), and deleting the box at once would destroy the object whose
        // slot is still running.
        box->deleteLater();
    }
    SfgConfigObjectOutput *output = project->config->output;
    // The removeAll count keeps a second call for the same item from touching the XML node or
    // deleting it twice.
    if (item && output->items.removeAll(item) > 0) {
        output->node().removeChild(item->node());
        item->deleteLater();
    }
    updateLabels();
}

void ObjectMainWindow::resetOutputBoxes()
{
    // Takes every entry, including the trailing stretch, and deletes the widgets at once rather
    // than later.
    while (QLayoutItem *entry = outputBoxLayout->takeAt(0)) {
        if (QWidget *widget = entry->widget()) {
            widget->close();
            delete widget;
        }
        delete entry;
    }
    outputBoxes.clear();
    // The stretch must be back before addOutputBox, which inserts each box in front of the
    // layout's last entry.
    outputBoxLayout->addStretch(1);
    for (SfgConfigObjectOutputItem *item : qAsConst(project->config->output->items))
        addOutputBox(item);
    QStringList unknown;
    for (const QString &kind : std::as_const(project->config->output->unknownKinds))
        unknown << leftToRightRun(QLatin1Char('<') + kind + QLatin1Char('>'));
    unknownOutputsLabel->setText(tr("Outputs of a kind this program does not know are kept in the project file, "
                                    "but not shown or created: %1")
                                     .arg(unknown.join(QStringLiteral(", "))));
    unknownOutputsLabel->setVisible(!unknown.isEmpty());
    updateLabels();
}

void ObjectMainWindow::exportAll()
{
    if (project->isEmpty())
        return;
    // Saving is required only when there is something to create. A cancelled or failed Save As
    // (non-zero result) stops the whole export.
    if (!project->config->output->items.isEmpty() && project->fileName.isEmpty()) {
        appPrompts().notice(tr("The project must be saved before exporting the first file.\n"
                               "The project directory is used as the base for all exported files."),
                            QStringLiteral("projectsaved"));
        if (saveAsFile() != 0)
            return;
    }
    const QMessageBox::StandardButton answer =
        appPrompts().question(this, tr("Create All"),
                              tr("This will recreate and overwrite all output files! Do you want to continue?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // The folder check comes after the overwrite question, so a No there asks nothing more.
    if (answer != QMessageBox::Yes || !allowOutputFolders(project->config->output->items))
        return;
    exportAllProcess();
    // Refreshes every box's file size and open button after the files were written.
    updateOutputBoxes();
}

// Gathers the distinct folders outside the project that the given items would write into. With
// none it returns true without asking. Otherwise it asks, with No as the default, and a Yes
// records those folders in project->outputFoldersAllowed.
bool ObjectMainWindow::allowOutputFolders(const QVector<SfgConfigObjectOutputItem *> &items)
{
    QStringList outside;
    for (SfgConfigObjectOutputItem *item : items) {
        for (const QString &folder : BwObjectExport::foldersOutside(project, item)) {
            if (!outside.contains(folder))
                outside << folder;
        }
    }
    if (outside.isEmpty())
        return true;
    const QMessageBox::StandardButton answer = appPrompts().question(
        this, tr("Create Output"),
        tr("The output is written outside the project's folder '%1', into:\n%2\n\n"
           "Files there with the output's names are replaced. Write there?")
            .arg(isolatedPath(BwObjectExport::outputRoot(project)), isolatedPaths(outside).join(QLatin1Char('\n'))),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    project->outputFoldersAllowed << outside;
    return true;
}

bool ObjectMainWindow::exportAllProcess()
{
    // The first getProgress is the overall bar. Raising the level before the second call gives a
    // nested bar that each exportOutput call drives.
    BwProgressDialog progressDialog(this);
    BwProgress *overall = progressDialog.getProgress();
    progressDialog.setCurrentLevel(progressDialog.currentLevel() + 1);
    BwProgress *itemProgress = progressDialog.getProgress();
    if (project->isEmpty())
        return false;

    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Events are processed during the loop: walk a copy of the list.
    const QVector<SfgConfigObjectOutputItem *> items = project->config->output->items;
    // Items without a file name are skipped but still count toward the maximum, so the bar can end
    // short of full.
    overall->setMaximum(items.size());
    bool complete = true;
    for (int i = 0; i < items.size(); ++i) {
        overall->setValue(i);
        SfgConfigObjectOutputItem *item = items.at(i);
        if (!item->filename().isEmpty()) {
            const QString file = project->expandVariables(item->filename());
            overall->setLabel(tr("Creating File %1").arg(isolatedPath(file)));
            qDebug() << "Creating File" << file;
            // Lets the new label paint before the export runs.
            QCoreApplication::processEvents();
            exportOutput(project, item, itemProgress);
        }
        // Cancel is checked only between items, and a cancel makes the result false.
        if (overall->canceled()) {
            complete = false;
            break;
        }
    }
    QApplication::restoreOverrideCursor();
    return complete;
}
