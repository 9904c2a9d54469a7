// Edit handling of DialogImageProcessing: every reported change becomes an
// undo command; the views and panels re-read the configuration afterwards.
#include "imageprocessing/dialogimageprocessing.h"

#include "imageprocessing/allparams.h"
#include "imageprocessing/bwobjectimageviewer.h"
#include "imageprocessing/cropparams.h"
#include "imageprocessing/levelsparams.h"
#include "imageprocessing/maskparams.h"
#include "imageprocessing/maskpolyundocommands.h"
#include "imageprocessing/processingundocommands.h"
#include "imageprocessing/sharpenparams.h"
#include "imageprocessing/transformparams.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjecttransform.h"

#include <QLabel>
#include <QUndoStack>
#include <QUuid>

// Every dereference here needs m_viewer and all five panels to exist before the call.
// slotCropChanged is fed by the viewer, the crop panel and the transform panel alike.
// signalModifyMaskPoly is connected twice, and Qt runs slots in connection order, so the modify
// command is pushed before the mask panel shows the polygon.
void DialogImageProcessing::connectEdits()
{
    using D = DialogImageProcessing;
    connect(m_viewer, &BwObjectImageViewer::signalCropChanged, this, &D::slotCropChanged);
    connect(m_viewer, &BwObjectImageViewer::signalCreateMaskPoly, this, &D::slotMaskPolyCreated);
    connect(m_viewer, &BwObjectImageViewer::signalDeleteMaskPoly, this, &D::slotMaskPolyDeleted);
    connect(m_viewer, &BwObjectImageViewer::signalModifyMaskPoly, this, &D::slotMaskPolyPointsModified);
    connect(m_viewer, &BwObjectImageViewer::signalModifyMaskPoly, this, &D::slotMaskPolySelected);
    connect(m_viewer, &BwObjectImageViewer::signalMaskPolySelected, this, &D::slotMaskPolySelected);
    connect(m_viewer, &BwObjectImageViewer::signalIndTransChanged, this, &D::slotIndTransChanged);
    connect(m_viewer, &BwObjectImageViewer::signalDewobbleTransformChanged, this, &D::slotDewobbleTransformChanged);
    connect(m_cropParams, &CropParams::signalCropChanged, this, &D::slotCropChanged);
    connect(m_cropParams, &CropParams::signalOrientationChanged, this, &D::slotOrientationChanged);
    connect(m_cropParams, &CropParams::signalBGColorChanged, this, &D::slotBGColorChanged);
    connect(m_cropParams, &CropParams::signalResetCrop, this, &D::slotResetCrop);
    connect(m_cropParams, &CropParams::signalEnableCropChanged, this, &D::slotEnableCropChanged);
    connect(m_levelsParams, &LevelsParams::signalLevelsChanged, this, &D::slotLevelsChanged);
    connect(m_levelsParams, &LevelsParams::signalEnableLevelsChanged, this, &D::slotEnableLevelsChanged);
    connect(m_sharpenParams, &SharpenParams::signalSharpenAmountChanged, this, &D::slotSharpenAmountChanged);
    connect(m_sharpenParams, &SharpenParams::signalSharpenThresholdChanged, this, &D::slotSharpenThresholdChanged);
    connect(m_sharpenParams, &SharpenParams::signalSharpenRadiusChanged, this, &D::slotSharpenRadiusChanged);
    connect(m_sharpenParams, &SharpenParams::signalSharpenValuesChanged, this, &D::slotSharpenValuesChanged);
    connect(m_sharpenParams, &SharpenParams::signalEnableSharpenChanged, this, &D::slotEnableSharpenChanged);
    connect(m_maskParams, &MaskParams::signalModifyMaskPoly, this, &D::slotMaskPolyParamsModified);
    connect(m_maskParams, &MaskParams::signalEnableMasksChanged, this, &D::slotEnableMasksChanged);
    connect(m_maskParams, &MaskParams::signalMaskParamsChanged, this, &D::slotMaskParamsChanged);
    connect(m_maskParams, &MaskParams::signalMaskBordersChanged, this, &D::slotMaskBordersChanged);
    connect(m_maskParams, &MaskParams::signalCopyMaskColumn, this, &D::slotCopyMaskColumn);
    connect(m_maskParams, &MaskParams::signalCopyMaskRow, this, &D::slotCopyMaskRow);
    connect(m_maskParams, &MaskParams::signalCopyMaskState, this, &D::slotCopyMaskState);
    connect(m_transformParams, &TransformParams::signalCropChanged, this, &D::slotCropChanged);
    connect(m_transformParams, &TransformParams::signalDewobbleAnchorImageChanged, this,
            &D::slotDewobbleAnchorImageChanged);
    connect(m_transformParams, &TransformParams::signalDewobbleTransformChanged, this,
            &D::slotDewobbleTransformChanged);
    connect(m_transformParams, &TransformParams::signalIndTransChanged, this, &D::slotIndTransChanged);
    connect(m_transformParams, &TransformParams::signalEnableTransformChanged, this, &D::slotEnableTransformChanged);
}

void DialogImageProcessing::pushEdit(QUndoCommand *command, const QString &text)
{
    command->setText(text);
    m_undoStack->push(command);
}

// dx, dy, dwidth and dheight are added to the current crop. No command is pushed while the stored
// crop has zero width or height, but the viewer, the crop and transform panels and the bounds
// check are refreshed either way. The refresh comes after the push because the push applies the
// change.
void DialogImageProcessing::slotCropChanged(int dx, int dy, int dwidth, int dheight)
{
    const SfgConfigObjectCrop *crop = m_project->config->imageProcessing->crop;
    if (crop->width() != 0 && crop->height() != 0)
        pushEdit(new CropUndoCommand(m_project, dx, dy, dwidth, dheight), tr("Change crop"));
    m_viewer->slotCropChanged();
    m_cropParams->slotCropChanged();
    m_transformParams->slotCropChanged();
    checkCropBounds();
}

void DialogImageProcessing::slotResetCrop(int currentX, int currentY, int currentWidth, int currentHeight)
{
    // Invalid until a picture has been loaded; resetting is then skipped.
    const QSize size = currentImageSize();
    if (!size.isValid())
        return;
    // Picture 640x480 and crop (20, 10, 600, 400) give deltas (-20, -10, 40, 80), which bring the
    // crop to (0, 0, 640, 480).
    slotCropChanged(-currentX, -currentY, size.width() - currentWidth, size.height() - currentHeight);
}

void DialogImageProcessing::slotAutoCrop()
{
    const SfgConfigObjectCrop *crop = m_project->config->imageProcessing->crop;
    const QRect rect(crop->xpos(), crop->ypos(), crop->width(), crop->height());
    const QRect fit = calculateAutoCrop(rect);
    // Current crop (0, 0, 640, 480) and a fit of (12, 8, 610, 460) give deltas (12, 8, -30, -20)
    // through the usual crop path, so auto-crop is undone like any other crop edit.
    slotCropChanged(fit.left() - rect.left(), fit.top() - rect.top(), fit.width() - rect.width(),
                    fit.height() - rect.height());
}

void DialogImageProcessing::slotOrientationChanged(int orientation)
{
    // The command also gets the dialog itself. After the push, the viewer re-reads the crop and is
    // given the current picture again so the new orientation is drawn; the transform panel is not
    // refreshed here.
    pushEdit(new OrientationUndoCommand(m_project, this, orientation), tr("Change Orientation"));
    m_viewer->slotCropChanged();
    m_viewer->setImage(m_currentImage);
    m_cropParams->slotCropChanged();
}

void DialogImageProcessing::slotBGColorChanged(int dred, int dgreen, int dblue, bool changeTransparent)
{
    pushEdit(new BGColorUndoCommand(m_project, dred, dgreen, dblue, changeTransparent),
             tr("Change background color"));
    m_cropParams->slotBGColorChanged();
    m_viewer->updateImage();
}

void DialogImageProcessing::slotLevelsChanged(int dblack, float dgamma, int dwhite, int dtemp, int dtint)
{
    // The undo text depends on which deltas are set: black, gamma and white all zero with dtemp 5
    // gives "Change temperature/tint", while any nonzero levels delta gives "Change levels" even
    // if temperature also moved.
    const bool levels = dblack != 0 || dgamma != 0 || dwhite != 0;
    pushEdit(new LevelsUndoCommand(m_project, dblack, dgamma, dwhite, dtemp, dtint),
             levels ? tr("Change levels") : tr("Change temperature/tint"));
    m_viewer->updateImage();
    m_levelsParams->slotLevelsChanged();
}

void DialogImageProcessing::slotSharpenAmountChanged(double damount)
{
    slotSharpenValuesChanged(damount, 0, 0);
}

void DialogImageProcessing::slotSharpenThresholdChanged(double dthreshold)
{
    slotSharpenValuesChanged(0, dthreshold, 0);
}

void DialogImageProcessing::slotSharpenRadiusChanged(double dradius)
{
    slotSharpenValuesChanged(0, 0, dradius);
}

void DialogImageProcessing::slotSharpenValuesChanged(double damount, double dthreshold, double dradius)
{
    // All three sharpen fields are refreshed, because a combined change may have moved any of
    // them.
    pushEdit(new SharpenUndoCommand(m_project, damount, dthreshold, dradius), tr("Change sharpen"));
    m_viewer->updateImage();
    m_sharpenParams->slotSharpenAmountChanged();
    m_sharpenParams->slotSharpenThresholdChanged();
    m_sharpenParams->slotSharpenRadiusChanged();
}

void DialogImageProcessing::slotMaskParamsChanged(int dred, int dgreen, int dblue, int dfeather)
{
    // A nonzero feather delta names the step as a parameter change; colour-only deltas name it a
    // colour change.
    pushEdit(new MaskParamsUndoCommand(m_project, dred, dgreen, dblue, dfeather),
             dfeather != 0 ? tr("Change Mask Parameter") : tr("Change Mask Color"));
    m_viewer->updateImage();
    m_maskParams->updateParams();
}

void DialogImageProcessing::slotMaskBordersChanged(bool top, bool bottom, bool left, bool right)
{
    pushEdit(new ModifyMaskBordersUndoCommand(m_project, top, bottom, left, right), tr("Modify Mask Borders"));
    m_viewer->updateImage();
    m_maskParams->updateParams();
}

void DialogImageProcessing::slotMaskPolyCreated(BwMaskPoly *maskPoly)
{
    // Only records the command; no view refresh follows here.
    pushEdit(new CreateMaskPolyUndoCommand(m_project, maskPoly), tr("Create Mask Polygon"));
}

void DialogImageProcessing::slotMaskPolyDeleted(BwMaskPoly *maskPoly)
{
    pushEdit(new DeleteMaskPolyUndoCommand(m_project, maskPoly), tr("Delete Mask Polygon"));
    // The viewer re-reads the polygons of the current picture so the deleted one disappears.
    m_viewer->setCurrentPolys();
}

void DialogImageProcessing::slotMaskPolyPointsModified(BwMaskPoly *maskPoly)
{
    // No refresh here; the second connection on the same signal then shows the polygon in the mask
    // panel.
    pushEdit(new ModifyMaskPolyUndoCommand(m_project, maskPoly), tr("Modify Mask Polygon"));
}

void DialogImageProcessing::slotMaskPolyParamsModified(BwMaskPoly *maskPoly)
{
    // Used for changes made in the mask panel, so the viewer must both re-read the polygons and
    // redraw the processed picture.
    pushEdit(new ModifyMaskPolyUndoCommand(m_project, maskPoly), tr("Modify Mask Polygon"));
    m_viewer->setCurrentPolys();
    m_viewer->updateImage();
}

void DialogImageProcessing::slotMaskPolySelected(BwMaskPoly *maskPoly)
{
    m_maskParams->slotMaskPolySelected(maskPoly);
}

// Records the whole copy as one macro, so a single undo removes every copy. If the source reuses
// its slot in the chosen dimension, that flag is first cleared through a modify command. One copy
// with a fresh id is then created for each other index. With 4 columns and a source in column 1,
// copies go to columns 0, 2 and 3.
void DialogImageProcessing::copyMask(BwMaskPoly *maskPoly, int dimension)
{
    const QString texts[] = {tr("Copy mask to columns"), tr("Copy mask to rows"), tr("Copy mask to states")};
    // The panel's copy may be replaced while the commands refresh it.
    BwMaskPoly source = *maskPoly;
    // Member pointers let one loop serve all three dimensions; flags, places and counts are
    // indexed alike by dimension.
    bool BwMaskPoly::*const flags[] = {&BwMaskPoly::reuseColumn, &BwMaskPoly::reuseRow, &BwMaskPoly::reuseState};
    int BwMaskPoly::*const places[] = {&BwMaskPoly::column, &BwMaskPoly::row, &BwMaskPoly::state};
    const int counts[] = {m_project->columns, m_project->rows, m_project->states};
    m_undoStack->beginMacro(texts[dimension]);
    if (source.*flags[dimension]) {
        source.*flags[dimension] = false;
        m_undoStack->push(new ModifyMaskPolyUndoCommand(m_project, &source));
    }
    for (int i = 0; i < counts[dimension]; ++i) {
        if (i == source.*places[dimension])
            continue;
        BwMaskPoly copy = source;
        // Each copy needs its own id; without a new one it would share the source's.
        copy.id = QUuid::createUuid().toString();
        copy.*places[dimension] = i;
        m_undoStack->push(new CreateMaskPolyUndoCommand(m_project, &copy));
    }
    m_undoStack->endMacro();
    m_maskParams->updateParams();
    m_viewer->setCurrentPolys();
}

void DialogImageProcessing::slotCopyMaskColumn(BwMaskPoly *maskPoly)
{
    // Dimension 0 selects columns; the row and state wrappers pass 1 and 2.
    copyMask(maskPoly, 0);
}

void DialogImageProcessing::slotCopyMaskRow(BwMaskPoly *maskPoly)
{
    copyMask(maskPoly, 1);
}

void DialogImageProcessing::slotCopyMaskState(BwMaskPoly *maskPoly)
{
    copyMask(maskPoly, 2);
}

void DialogImageProcessing::slotIndTransChanged(int dx, int dy, int row, int column, int state)
{
    // Offsets and the slot they apply to come together from the viewer or the transform panel;
    // crop bounds are re-checked afterwards, as after crop edits.
    pushEdit(new IndTransUndoCommand(m_project, dx, dy, row, column, state), tr("Change individual transform"));
    m_viewer->slotIndTransChanged();
    m_transformParams->slotIndTransChanged();
    checkCropBounds();
}

void DialogImageProcessing::slotDewobbleTransformChanged(int row, int state, int dMajorX, int dMajorY,
                                                         int dMinorX, int dMinorY, int dRowX, int dRowY)
{
    // The row/state pair picks the dewobble node; after the push the offsets are re-checked for
    // near-equal major and minor values.
    pushEdit(new DewobbleUndoCommand(m_project, row, state, dMajorX, dMajorY, dMinorX, dMinorY, dRowX, dRowY),
             tr("Change dewobble transform"));
    m_viewer->slotDewobbleTransformChanged();
    m_transformParams->slotDewobbleTransformChanged();
    checkCropBounds();
    checkDewobbleValues(row, state);
}

void DialogImageProcessing::slotDewobbleAnchorImageChanged(int row, int state, int dimage)
{
    pushEdit(new SetDewobbleAnchorImageUndoCommand(m_project, row, state, dimage),
             tr("Change dewobble anchor image"));
    // No reload happens here; the flag records that the helper pictures no longer match.
    m_helperImagesDirty = true;
    checkCropBounds();
}

void DialogImageProcessing::checkDewobbleValues(int row, int state)
{
    const auto *node = m_project->config->imageProcessing->transform->getDewobbleTransformByRowState(row, state);
    if (!node)
        return;
    // Counts as near when major/minor lies strictly between 0.8 and 1.2; a zero minor never does.
    // Major 10 and minor 9 give about 1.11, which is near; 12 and 10 give 1.2, which is not.
    auto near = [](int major, int minor) {
        if (minor == 0)
            return false;
        const double ratio = double(major) / double(minor);
        return ratio > 0.8 && ratio < 1.2;
    };
    // Either the X pair or the Y pair being near is enough. When neither is, the function returns
    // and leaves the warnings as they were; it never hides the dewobble warning.
    if (!near(node->majorOffX(), node->minorOffX()) && !near(node->majorOffY(), node->minorOffY()))
        return;
    m_cropWarning->hide();
    m_warningIcon->show();
    m_dewobbleWarning->show();
}

void DialogImageProcessing::slotEnableCropChanged()
{
    // Enabling or disabling a step changes only the processed result, so the viewer redraws and
    // the overview checkboxes re-read; the other four enable slots reuse this.
    m_viewer->updateImage();
    m_allParams->updateCheckboxes();
}

void DialogImageProcessing::slotEnableLevelsChanged()
{
    slotEnableCropChanged();
}

void DialogImageProcessing::slotEnableSharpenChanged()
{
    slotEnableCropChanged();
}

void DialogImageProcessing::slotEnableMasksChanged()
{
    slotEnableCropChanged();
}

void DialogImageProcessing::slotEnableTransformChanged()
{
    slotEnableCropChanged();
}

// Any kind of command may have been undone or redone, so every part of the viewer and every panel
// re-reads the configuration.
void DialogImageProcessing::slotUndoRedo()
{
    m_viewer->slotCropChanged();
    m_viewer->updateImage();
    m_viewer->setCurrentPolys();
    m_viewer->slotDewobbleTransformChanged();
    m_viewer->slotIndTransChanged();
    m_cropParams->slotCropChanged();
    m_cropParams->slotBGColorChanged();
    m_levelsParams->slotLevelsChanged();
    m_sharpenParams->slotSharpenAmountChanged();
    m_sharpenParams->slotSharpenThresholdChanged();
    m_sharpenParams->slotSharpenRadiusChanged();
    m_maskParams->updateParams();
    m_transformParams->slotCropChanged();
    m_transformParams->slotDewobbleTransformChanged();
    m_transformParams->slotIndTransChanged();
}
