/*
 * The project-side slots of the capture window. They fill the script and template lists from their
 * folders, build and preview the file name pattern, keep the grid spin boxes and the project's
 * columns, rows and states in step, show or hide the extra row and state options, and load or
 * unload the turntable script. An orientation change rotates the preview and every cached
 * thumbnail by the difference between the old and new angle, while turnedForDisplay applies the
 * current angle to each incoming picture. Most slots return early while project() is null.
 */
#include "capture/widgets/dlgobjectcontrol.h"

#include "foundation/bwtexthelpers.h"
#include "capture/bwturntablecontrol.h"
#include "capture/bwturntablesequence.h"
#include "capture/widgets/bwcaptureowner.h"
#include "camera/widgets/bwcamerapreview.h"
#include "capture/widgets/bwturntableview.h"
#include "capture/widgets/objectcontrollighttable.h"
#include "foundation/bwuserfolders.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>

#include <memory>

namespace {

// Walks project, config, imageProcessing and crop in turn and gives null when any link is missing.
// orientation() then reports 0, and orientationChanged does nothing.
SfgConfigObjectCrop *cropNode(BwObjectProject *project)
{
    if (!project || !project->config || !project->config->imageProcessing)
        return nullptr;
    return project->config->imageProcessing->crop;
}

} // namespace

int DlgObjectControl::orientation() const
{
    const SfgConfigObjectCrop *crop = cropNode(project());
    return crop ? crop->orientation() : 0;
}

std::unique_ptr<BwImage> DlgObjectControl::turnedForDisplay(std::unique_ptr<BwImage> image) const
{
    // rotate takes quarter turns, so 270 degrees gives 3. reset adopts what rotate returns and
    // deletes the unturned picture; a null image or an angle of 0 is passed back untouched.
    if (image && orientation() != 0)
        image.reset(image->rotate(orientation() / 90));
    return image;
}

void DlgObjectControl::setProjectFilename(const QString &name)
{
    // An empty name shows "-"; any other name goes through leftToRightRun first.
    m_projectFileLabel->setText(name.isEmpty() ? QStringLiteral("-") : leftToRightRun(name));
}

void DlgObjectControl::fillScriptList()
{
    const QDir folder = turntableScriptFolder();
    // Shipped scripts are installed into the folder before it is listed, so they always appear in
    // the list.
    BwTurntableControl::installShippedScripts(folder);
    const QString current = QSettings().value(QStringLiteral("turntable/currentscript")).toString();
    m_scriptList->clear();
    const QFileInfoList scripts = folder.entryInfoList({QStringLiteral("*.qs")}, QDir::Files, QDir::Name);
    for (const QFileInfo &script : scripts) {
        // Each item's data is the absolute path, which doLoadScript reads and stores under the
        // same settings key, so the remembered script is found again here by comparing full paths.
        m_scriptList->addItem(script.completeBaseName(), script.absoluteFilePath());
        if (script.absoluteFilePath() == current)
            m_scriptList->setCurrentIndex(m_scriptList->count() - 1);
    }
}

void DlgObjectControl::updateTemplateFiles()
{
    m_templateList->clear();
    // "#" marks the default entry; newProject swaps it for the owner's default project file or the
    // built-in template.
    m_templateList->addItem(tr("<default>"), QStringLiteral("#"));
    const QDir folder = BwObjectProject::defaultTemplateDirectory();
    const QStringList files = folder.entryList({QStringLiteral("*.sfgr")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        m_templateList->addItem(QFileInfo(file).completeBaseName(), folder.path() + QLatin1Char('/') + file);
}

QString DlgObjectControl::nextNumberedFolder(const QString &path)
{
    QString base = path;
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    int digits = 0;
    // Counts the run of digits at the end of the string; an all-digit name like "123" leaves an
    // empty base and gives "124".
    while (digits < base.size() && base.at(base.size() - 1 - digits).isDigit())
        ++digits;
    qlonglong number = 1;
    if (digits > 0) {
        // A digit run too long for qlonglong parses as 0 and so becomes 1.
        number = base.right(digits).toLongLong() + 1;
        base.chop(digits);
    } else {
        base += QLatin1Char('_');
    }
    // The field width equals the old digit count, so zero padding is kept, but only as a minimum:
    // "shoot_999" gives "shoot_1000". With no digits the width is 0, giving an unpadded "_1".
    return base + QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

void DlgObjectControl::newProject()
{
    // Nothing happens without an owner or a project, or when checkModifiedSave returns false.
    if (!m_owner || !project() || !m_owner->checkModifiedSave())
        return;
    QString templateFile = m_templateList->currentData().toString();
    if (templateFile == QLatin1String("#")) {
        templateFile = m_owner->defaultProjectFilename();
        if (!QFileInfo::exists(templateFile))
            templateFile = QStringLiteral(":/resources/new_project.sfgr");
    }
    const int source = sourceMode();
    // This is the same test createSequence uses to decide whether a run writes files into the
    // image path.
    const bool newFolder = source == 0 || (source == 1 && m_folderModeList->currentIndex() > 0);
    m_owner->clearNewProjectFlag();
    // Any nonzero result from load stops here, after the new-project flag has already been
    // cleared.
    if (project()->load(templateFile, nullptr) != 0)
        return;
    // The template's path must not become the project's file name.
    project()->fileName.clear();
    project()->loadThumbnails(nullptr);
    // The window's spin boxes win over the template: when they differ from the loaded grid,
    // updateRowsColumns re-inits the project to the spin box values.
    updateRowsColumns();
    if (newFolder) {
        if (m_numberedFolders->isChecked()) {
            // A numbered series creates the next folder on disk right away; otherwise the user
            // picks a folder in the file dialog.
            const QString folder = nextNumberedFolder(m_imagePath->text());
            QDir().mkpath(folder);
            m_imagePath->setText(folder);
        } else {
            m_imagePath->openFileDialog();
        }
    }
    project()->expandUserdata();
    m_lightTable->update();
    m_owner->updateLabels();
    m_owner->resetOutputBoxes();
    // Resets the existing run so its position starts again at zero, matching the view reset below.
    if (m_sequence)
        m_sequence->reset();
    m_turntableView->currentImageChanged(0, 0, 0);
    m_turntableView->currentTableChanged(0, 0, 0);
}

QString DlgObjectControl::buildPattern() const
{
    const BwObjectProject *grid = project();
    // Builds a script expression, not a name. For rows 2, states 1 and the default jpg format it
    // reads: 'image_'+ fill(column,3,'0') + '_' + fill(row,3,'0') + '.jpg'. The row and state
    // parts are added only when that axis has more than one entry.
    QString pattern = QStringLiteral("'image_'+ fill(column,3,'0') ");
    if (grid && grid->rows > 1)
        pattern += QStringLiteral("+ '_' + fill(row,3,'0') ");
    if (grid && grid->states > 1)
        pattern += QStringLiteral(" + '_' + fill(state,3,'0') ");
    pattern += QStringLiteral("+ '.") + QSettings().value(QStringLiteral("convert/defaultfileformat"), QStringLiteral("jpg")).toString()
               + QLatin1Char('\'');
    return pattern;
}

void DlgObjectControl::updateSequenceLabel()
{
    BwObjectProject *grid = project();
    if (!grid)
        return;
    const QString pattern = m_pattern->text();
    m_patternHelp->showNames(pattern, grid->columns, grid->rows, grid->states, grid->config);
    // The pattern is copied into the current run too, so it takes effect without building a new
    // run.
    if (m_sequence)
        m_sequence->fileNamePattern = pattern;
}

void DlgObjectControl::renameImagesClicked(int state)
{
    // Only Qt::Checked turns renaming on; a partially checked state counts as off.
    const bool on = state == Qt::Checked;
    m_patternLabel->setEnabled(on);
    m_pattern->setEnabled(on);
    m_patternHelp->setEnabled(on);
    if (m_sequence)
        m_sequence->renameFiles = on;
}

void DlgObjectControl::folderModeChanged(int mode)
{
    m_renameLabel->setEnabled(mode > 0);
    m_renameFiles->setEnabled(mode > 0);
    // Folder mode 0 disables renaming and also unchecks it; renameImagesClicked then brings the
    // pattern widgets and the run's flag into line.
    if (mode == 0)
        m_renameFiles->setChecked(false);
    renameImagesClicked(m_renameFiles->checkState());
}

void DlgObjectControl::updateCaptureSettings()
{
    const int source = sourceMode();
    for (QWidget *widget : {static_cast<QWidget *>(m_watchedFolder), static_cast<QWidget *>(m_watchedFolder->openButton()),
                            static_cast<QWidget *>(m_watchedFolderLabel), static_cast<QWidget *>(m_folderModeList),
                            static_cast<QWidget *>(m_folderModeLabel)})
        widget->setVisible(source == 1);
    // The watched-folder controls exist only for source 1; every other source passes mode 1, which
    // keeps renaming available.
    folderModeChanged(source == 1 ? m_folderModeList->currentIndex() : 1);
    m_shootToRam->setVisible(source == 0);
    m_storageLabel->setVisible(source == 0);
    // Interleaved download is hidden only for source 2; shoot to RAM is shown only for source 0.
    m_interleaved->setVisible(source != 2);
    m_downloadLabel->setVisible(source != 2);
    updateButtons();
}

void DlgObjectControl::refreshRowsColumns()
{
    if (!project())
        return;
    // Copies the project into the spin boxes, the reverse of updateRowsColumns.
    m_columns->setValue(project()->columns);
    m_rows->setValue(project()->rows);
    m_states->setValue(project()->states);
}

void DlgObjectControl::updateRowsColumns()
{
    BwObjectProject *grid = project();
    if (!grid)
        return;
    if (m_columns->value() != grid->columns || m_rows->value() != grid->rows || m_states->value() != grid->states) {
        // Re-inits only when something differs; if init refuses, the spin boxes fall back to the
        // project's current values.
        if (!grid->init(m_columns->value(), m_rows->value(), m_states->value(), 1))
            refreshRowsColumns();
    }
    // The capture row and state boxes count from 1 (createSequence subtracts 1), so their maxima
    // are the counts themselves.
    m_captureRow->setMaximum(grid->rows);
    m_captureState->setMaximum(grid->states);
    m_lightTable->updateSize();
    m_lightTable->update();
    // The light table shows states only for a single-row grid with at least two states;
    // updateViewState covers the case with several rows.
    m_lightTable->setShowStates(grid->states >= 2 && grid->rows == 1);
    updateViewState();
}

void DlgObjectControl::setRowOptionsVisible()
{
    // A multirow table counts only while connected. It forces the row count to be visible, but
    // hides the capture row because such a run covers every row itself.
    const bool multirow = m_turntable->isConnected() && m_turntable->isMultirow();
    m_rowsLabel->setVisible(m_moreOptions || multirow);
    m_rows->setVisible(m_moreOptions || multirow);
    for (QWidget *widget : {static_cast<QWidget *>(m_statesLabel), static_cast<QWidget *>(m_states),
                            static_cast<QWidget *>(m_captureLabel), static_cast<QWidget *>(m_captureStateLabel),
                            static_cast<QWidget *>(m_captureState)})
        widget->setVisible(m_moreOptions);
    m_captureRowLabel->setVisible(m_moreOptions && !multirow);
    m_captureRow->setVisible(m_moreOptions && !multirow);
}

void DlgObjectControl::showMoreOptions()
{
    m_moreOptions = !m_moreOptions;
    setRowOptionsVisible();
    const QPixmap arrow(QStringLiteral(":/images/arrow_right.png"));
    // When expanded, the right arrow is turned to point up.
    m_moreOptionsButton->setIcon(m_moreOptions ? QIcon(arrow.transformed(QTransform().rotate(-90))) : QIcon(arrow));
    m_moreOptionsLabel->setText(m_moreOptions ? tr("Less Options") : tr("More Options"));
}

void DlgObjectControl::updateViewState()
{
    BwObjectProject *grid = project();
    if (!grid)
        return;
    // The view-state chooser appears only when the grid has more than one row and more than one
    // state.
    const bool shown = grid->rows > 1 && grid->states > 1;
    m_viewStateList->setVisible(shown);
    m_viewStateLabel->setVisible(shown);
    const int previous = m_viewStateList->currentIndex();
    // The blocker keeps clear, addItem and setCurrentIndex from emitting signals while the list is
    // rebuilt. The earlier index is kept if it still fits the new state count, and otherwise falls
    // back to 0.
    const QSignalBlocker blocker(m_viewStateList);
    m_viewStateList->clear();
    for (int state = 0; state < grid->states; ++state)
        m_viewStateList->addItem(tr("State %1").arg(state));
    m_viewStateList->setCurrentIndex(previous >= 0 && previous < grid->states ? previous : 0);
}

void DlgObjectControl::changedViewstate(int index)
{
    // An index of -1, as from an empty list, is ignored.
    if (index >= 0)
        m_lightTable->setViewState(index);
}

void DlgObjectControl::imageUpdate()
{
    m_lightTable->update();
}

void DlgObjectControl::slotIsReviewImage(int column, int row, int state)
{
    // Review needs all three coordinates non-negative and a loaded project; any negative
    // coordinate disables reshooting and the position boxes.
    const bool review = column >= 0 && row >= 0 && state >= 0 && project();
    m_reshootAct->setEnabled(review);
    for (QSpinBox *box : {m_columnBox, m_rowBox, m_stateBox})
        box->setEnabled(review);
    if (!review)
        return;
    // Blocked so that setting maxima and values here emits no valueChanged; the maxima are
    // 0-based, so they are one less than the counts.
    const QSignalBlocker columnBlocker(m_columnBox);
    const QSignalBlocker rowBlocker(m_rowBox);
    const QSignalBlocker stateBlocker(m_stateBox);
    m_columnBox->setMaximum(project()->columns - 1);
    m_rowBox->setMaximum(project()->rows - 1);
    m_stateBox->setMaximum(project()->states - 1);
    m_columnBox->setValue(column);
    m_rowBox->setValue(row);
    m_stateBox->setValue(state);
}

void DlgObjectControl::slotPreviewRequestImage(int dc, int dr, int ds)
{
    // Only one axis moves per request, in the order column, row, state: (1, -1, 0) steps the
    // column only.
    if (dc != 0)
        m_columnBox->stepBy(dc);
    else if (dr != 0)
        m_rowBox->stepBy(dr);
    else
        m_stateBox->stepBy(ds);
}

void DlgObjectControl::columnRowStateChanged(int)
{
    // The changed value itself is ignored; all three boxes are read afresh.
    m_lightTable->setCurrentImage(m_columnBox->value(), m_rowBox->value(), m_stateBox->value());
}

void DlgObjectControl::emitEditUserData()
{
    emit editUserData();
}

void DlgObjectControl::orientationChanged(int index)
{
    SfgConfigObjectCrop *crop = cropNode(project());
    if (!crop)
        return;
    const int previous = crop->orientation();
    const int next = m_orientationList->itemData(index).toInt();
    if (previous == next)
        return;
    // The delta is taken forward into 0..359: going from 90 to 0 gives -90 plus 360, which is 270,
    // or three quarter turns.
    int delta = next - previous;
    if (delta < 0)
        delta += 360;
    m_preview->rotateImage(delta);
    crop->setOrientation(next);
    BwObjectProject *grid = project();
    // Every cached thumbnail is rotated by the same delta, so the light table matches without
    // reloading; images without a thumbnail are skipped.
    for (const QSharedPointer<BwObjectImage> &picture : std::as_const(grid->images)) {
        if (picture->thumbnail.isNull())
            continue;
        BwImage image;
        image.fromQImage(picture->thumbnail);
        std::unique_ptr<BwImage> turned(image.rotate(delta / 90));
        picture->thumbnail = turned->toQImage();
    }
    m_lightTable->update();
}

void DlgObjectControl::doLoadScript()
{
    // The load button toggles: while the table is connected, it unloads instead.
    if (m_turntable->isConnected()) {
        doUnloadScript();
        return;
    }
    if (m_scriptList->currentIndex() < 0)
        return;
    const QString path = m_scriptList->currentData().toString();
    QSettings().setValue(QStringLiteral("turntable/currentscript"), path);
    m_turntable->loadScript(path);
    updateButtons();
    // The turntable tab is enabled even if loading did not connect; in that case it is brought
    // forward.
    m_upperTabs->setTabEnabled(m_turntableTab, true);
    if (!m_turntable->isConnected())
        m_upperTabs->setCurrentIndex(m_turntableTab);
}

void DlgObjectControl::doUnloadScript()
{
    m_turntable->disconnectPort();
    m_turntable->unloadScript();
    // The turntable tab is left before it is disabled, so the current tab is never a disabled one.
    if (m_upperTabs->currentIndex() == m_turntableTab)
        m_upperTabs->setCurrentIndex(0);
    m_upperTabs->setTabEnabled(m_turntableTab, false);
    updateButtons();
}
