/*
 * Declares the image-processing dialog, which holds the project pointer, the picture on show and a
 * helper picture, the navigation widgets (column/row/state spin boxes, zoom box, rulers), the
 * viewer and one parameter panel per tool. The viewer and panels report edits as deltas through
 * signals, and connectEdits routes them to the edit slots. Each edit slot wraps the change in a
 * command on m_undoStack, then makes the viewer and the affected panels re-read the project
 * configuration. The accessors return the dialog's own widgets and panels. slotUndoRedo makes
 * every view re-read at once, whichever command ran.
 */
#pragma once

#include "foundation/widgets/bwdialog.h"
#include "imageprocessing/imageprocessingtypes.h"
#include "project/bwmaskpoly.h"

#include <QRect>
#include <QSize>

#include <memory>

class AddGuideWidget;
class AllParams;
class BwImage;
class BwObjectImageViewer;
class BwObjectProject;
class BwProgress;
class CropParams;
class Guide;
class LevelsParams;
class MaskParams;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTimer;
class QToolButton;
class QUndoCommand;
class QUndoStack;
class RulerWidget;
class SharpenParams;
class TransformParams;
class UntouchedCrop;

// The image-processing editor: one picture of the grid at a time, processed
// live with the project's settings, with five tools whose edits become
// commands on the dialog's own undo stack. There is no Cancel: edits stay
// in the project.
class DialogImageProcessing : public BwDialog
{
    Q_OBJECT

public:
    DialogImageProcessing(BwObjectProject *project, QWidget *parent);
    ~DialogImageProcessing() override;

    void setCurrentImage();
    void setImageWithProgress(int row, int column, int state);
    // Size of the picture on show; invalid before the first load.
    QSize currentImageSize() const;
    // Re-run by the edit slots after each crop, individual-transform, dewobble-transform and
    // anchor-image change, so it sees the geometry left by the command just pushed.
    void checkCropBounds();
    // Given the current crop rectangle, returns the rectangle slotAutoCrop moves the crop to; the
    // slot turns the difference into crop deltas.
    QRect calculateAutoCrop(QRect rect);

    QUndoStack *undoStack() const { return m_undoStack; }
    BwObjectImageViewer *viewer() const { return m_viewer; }
    RulerWidget *horizontalRuler() const { return m_horizontalRuler; }
    RulerWidget *verticalRuler() const { return m_verticalRuler; }
    CropParams *cropParams() const { return m_cropParams; }
    LevelsParams *levelsParams() const { return m_levelsParams; }
    SharpenParams *sharpenParams() const { return m_sharpenParams; }
    MaskParams *maskParams() const { return m_maskParams; }
    TransformParams *transformParams() const { return m_transformParams; }
    AllParams *allParams() const { return m_allParams; }
    // Expects a Tool value, 0 to 4, since m_toolActions has five entries and the index is used as
    // given.
    QAction *toolAction(int tool) const { return m_toolActions[tool]; }
    QAction *showRulersAction() const { return m_showRulers; }
    QComboBox *zoomBox() const { return m_zoomBox; }
    QGroupBox *toolBox() const { return m_toolBox; }
    QLabel *cropWarning() const { return m_cropWarning; }
    QLabel *dewobbleWarning() const { return m_dewobbleWarning; }
    // May return null, under the same rule as m_spins, so callers must check before use.
    QSpinBox *columnSpin() const { return m_spins[0]; }

    // The values 0 to 4 are used directly as indices into m_toolActions through toolAction, so
    // this order and the order of the stored actions go together.
    enum Tool { ToolCrop, ToolLevels, ToolSharpen, ToolMask, ToolTransform };

public slots:
    void setHelperImages();
    void slotTimer();

protected slots:
    void slotToolChanged();
    void slotCrop();
    void slotLevels();
    void slotSharpen();
    void slotMask();
    void slotTransform();
    void slotAllParamsCrop();
    void slotAllParamsLevels();
    void slotALlParamsSharpen();
    void slotAllParamsMasks();
    void slotAllParamsTransform();
    void slotCropFinished();
    void slotZoomChanged(int index);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom100();
    void slotZoomFit();
    void slotShowRulers(bool show);
    void slotAddGuide();
    void slotGuideAdded(Guide *guide);
    void slotColumnChanged(int step);
    void slotRowChanged(int step);
    void slotStateChanged(int step);
    void slotColumnRowStateChanged(int);
    void slotDisplayNormal();
    void slotDisplayHighlights();
    void slotDisplaySeethrough();
    void slotEyedropperMode(bool on);
    void setIndividualTransformMode(bool on);
    void setDewobbleMode(bool on, DewobbleType type);
    void slotFocusDewobbleAnchorImage();

    // Edits turned into undo commands.
    void slotCropChanged(int dx, int dy, int dwidth, int dheight);
    // Takes the current crop rectangle, not deltas, and turns it into deltas that make the crop
    // cover the whole picture.
    void slotResetCrop(int currentX, int currentY, int currentWidth, int currentHeight);
    void slotAutoCrop();
    void slotOrientationChanged(int orientation);
    void slotBGColorChanged(int dred, int dgreen, int dblue, bool changeTransparent);
    void slotLevelsChanged(int dblack, float dgamma, int dwhite, int dtemp, int dtint);
    void slotSharpenAmountChanged(double damount);
    void slotSharpenThresholdChanged(double dthreshold);
    void slotSharpenRadiusChanged(double dradius);
    // The amount, threshold and radius slots forward here with zero for the two values they do not
    // carry, so one command type covers all four.
    void slotSharpenValuesChanged(double damount, double dthreshold, double dradius);
    void slotMaskParamsChanged(int dred, int dgreen, int dblue, int dfeather);
    void slotMaskBordersChanged(bool top, bool bottom, bool left, bool right);
    void slotMaskPolyCreated(BwMaskPoly *maskPoly);
    void slotMaskPolyDeleted(BwMaskPoly *maskPoly);
    void slotMaskPolyPointsModified(BwMaskPoly *maskPoly);
    void slotMaskPolyParamsModified(BwMaskPoly *maskPoly);
    void slotMaskPolySelected(BwMaskPoly *maskPoly);
    // The three copy slots share copyMask, passing 0, 1 or 2 for column, row or state.
    void slotCopyMaskColumn(BwMaskPoly *maskPoly);
    void slotCopyMaskRow(BwMaskPoly *maskPoly);
    void slotCopyMaskState(BwMaskPoly *maskPoly);
    void slotIndTransChanged(int dx, int dy, int row, int column, int state);
    void slotDewobbleTransformChanged(int row, int state, int dMajorX, int dMajorY, int dMinorX, int dMinorY,
                                      int dRowX, int dRowY);
    void slotDewobbleAnchorImageChanged(int row, int state, int dimage);
    void slotEnableCropChanged();
    void slotEnableLevelsChanged();
    void slotEnableSharpenChanged();
    void slotEnableMasksChanged();
    void slotEnableTransformChanged();
    void slotUndoRedo();

private:
    void buildMenusAndToolBar(QLayout *layout, bool showRulers);
    void buildPanels();
    void connectEdits();
    // Shows the tool's panel when its action is checked, the overview otherwise.
    void switchPanel(Tool tool, const QString &title, QWidget *panel);
    void showPanel(QWidget *panel);
    void stepSpin(int dimension, int step);
    // Position of the spin boxes; 0 for a missing one.
    int position(int dimension) const;
    // Sets the command's undo text and pushes it onto m_undoStack; QUndoStack takes the command
    // over and runs its redo() on push.
    void pushEdit(QUndoCommand *command, const QString &text);
    // dimension must be 0, 1 or 2 (column, row, state), as it indexes three-element tables.
    void copyMask(BwMaskPoly *maskPoly, int dimension);
    // Shows the dewobble warning when a row/state's major and minor offsets come close to each
    // other.
    void checkDewobbleValues(int row, int state);
    // A picture of slot (column, row, state); with a placeholder when asked.
    BwImage *loadPicture(int column, int row, int state, bool placeholder, BwProgress *progress);

    BwObjectProject *m_project;
    BwImage *m_currentImage = nullptr;
    BwImage *m_helperImage = nullptr;
    bool m_imageDirty = false;
    // Set when a dewobble anchor image changes; the edit slot marks the helper pictures instead of
    // reloading them.
    bool m_helperImagesDirty = false;
    bool m_timerBusy = false;
    bool m_eyedropperActive = false;
    bool m_firstImage = false;
    // The dialog's own stack; pushEdit and copyMask push every edit onto it.
    QUndoStack *m_undoStack;
    std::unique_ptr<UntouchedCrop> m_untouchedCrop;
    // Column, row, state; null where the project has a single one.
    QSpinBox *m_spins[3] = {nullptr, nullptr, nullptr};
    QComboBox *m_zoomBox = nullptr;
    QToolButton *m_displayButton = nullptr;
    QAction *m_showRulers = nullptr;
    // Indexed by Tool; see toolAction.
    QAction *m_toolActions[5] = {};
    BwObjectImageViewer *m_viewer = nullptr;
    RulerWidget *m_horizontalRuler = nullptr;
    RulerWidget *m_verticalRuler = nullptr;
    AddGuideWidget *m_addGuide = nullptr;
    QSplitter *m_splitter = nullptr;
    QGroupBox *m_toolBox = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    AllParams *m_allParams = nullptr;
    CropParams *m_cropParams = nullptr;
    LevelsParams *m_levelsParams = nullptr;
    SharpenParams *m_sharpenParams = nullptr;
    MaskParams *m_maskParams = nullptr;
    TransformParams *m_transformParams = nullptr;
    QLabel *m_warningIcon = nullptr;
    // Hidden by checkDewobbleValues whenever the dewobble warning is shown, so the two do not
    // appear together.
    QLabel *m_cropWarning = nullptr;
    QLabel *m_dewobbleWarning = nullptr;
    QTimer *m_timer = nullptr;
};
