#pragma once

#include "imageprocessing/imageprocessingtypes.h"

#include <QRect>
#include <QSpinBox>
#include <QWidget>

class BwObjectProject;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QSlider;

// A spin box that reports gaining the keyboard focus.
class FocusSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

signals:
    void focusIn();

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// Panel of the transform tool: the crop window over all pictures, the
// individual offset of the shown picture, the dewobble values of its row
// and state, and the editing mode that tells the view what a drag changes.
// Writes only "enable"; edits are reported as differences.
class TransformParams : public QWidget
{
    Q_OBJECT

public:
    TransformParams(BwObjectProject *project, QWidget *parent);

    void setRowColumnState(int row, int column, int state);
    void setCurrentData();

    // Exactly one of the five modes is set.
    bool cropTransformMode = true;
    bool individualTransformMode = false;
    bool dewobbleMajorMode = false;
    bool dewobbleMinorMode = false;
    bool dewobbleRowMode = false;
    // The dialog shows this panel.
    bool toolActive = false;

public slots:
    void slotCropChanged();
    void slotIndTransChanged();
    void slotDewobbleTransformChanged();
    void slotUpdateEnable();
    void slotFocusDewobbleAnchorImage();

signals:
    void signalEnableTransformChanged();
    void signalToggleCropTransformMode(bool on);
    void signalToggleIndividualTransformMode(bool on);
    void signalToggleDewobbleMode(bool on, DewobbleType type);
    void signalCropChanged(int dx, int dy, int dwidth, int dheight);
    void signalIndTransChanged(int dx, int dy, int row, int column, int state);
    void signalDewobbleAnchorImageChanged(int row, int state, int dimage);
    void signalDewobbleTransformChanged(int row, int state, int dMajorX, int dMajorY, int dMinorX, int dMinorY,
                                        int dRowX, int dRowY);
    void signalHelperAlphaChanged(int alpha);

private slots:
    void slotEnableChanged(int state);
    void slotEditCropToggled(bool on);
    void slotEditIndTransformToggled(bool on);
    void slotEditDewobbleMajorToggled(bool on);
    void slotEditDewobbleMinorToggled(bool on);
    void slotEditDewobbleRowToggled(bool on);

private:
    enum Button { EditCrop, EditIndividual, EditMajor, EditMinor, EditRow };
    void dewobbleToggled(DewobbleType type, bool on);
    bool &dewobbleFlag(DewobbleType type);
    // Checks `button` and, when on, unchecks the others, under the guard.
    void exclusive(Button button, bool on);
    void individualChanged(int axis);
    void dewobbleChanged(int index);
    // A spin box whose focus switches the view to `edit`.
    FocusSpinBox *focusSpin(QWidget *parent, void (TransformParams::*edit)(bool));

    BwObjectProject *m_project;
    int m_row = 0;
    int m_column = 0;
    int m_state = 0;
    QRect m_shown;
    bool m_guard = false;
    QCheckBox *m_enable;
    FocusSpinBox *m_cropX;
    FocusSpinBox *m_cropY;
    FocusSpinBox *m_ind[2];
    FocusSpinBox *m_anchor;
    // Major x, y, minor x, y, row x, y; the row pair is null with one row.
    FocusSpinBox *m_offsets[6] = {};
    QPushButton *m_buttons[5] = {};
    QList<QGroupBox *> m_groups;
    QSlider *m_alphaSlider;
};
