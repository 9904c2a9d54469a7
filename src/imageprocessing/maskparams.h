#pragma once

#include "project/bwmaskpoly.h"

#include <QColor>
#include <QWidget>

class BwColorButton;
class BwObjectProject;
class EyedropperButton;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QSpinBox;

// Panel of the mask tool: feather, mask colour, border masks and the reuse
// flags of the polygon selected in the view, with copies of it to every
// column, row or state. Writes only "enable".
class MaskParams : public QWidget
{
    Q_OBJECT

public:
    MaskParams(BwObjectProject *project, QWidget *parent);

    void updateParams();
    void setEyedropperMode(bool state);
    const BwMaskPoly &selectedPoly() const { return m_poly; }

public slots:
    void slotUpdateEnable();
    void setSampledColor(QColor originalColor, QColor processedColor);
    void slotMaskPolySelected(BwMaskPoly *maskPoly);

signals:
    void signalMaskParamsChanged(int dred, int dgreen, int dblue, int dfeather);
    void signalMaskBordersChanged(bool top, bool bottom, bool left, bool right);
    void signalModifyMaskPoly(BwMaskPoly *maskPoly);
    void signalCopyMaskColumn(BwMaskPoly *maskPoly);
    void signalCopyMaskRow(BwMaskPoly *maskPoly);
    void signalCopyMaskState(BwMaskPoly *maskPoly);
    void signalEnableMasksChanged();
    void signalEyedropperMode(bool state);

private slots:
    void slotEnableChanged(int state);
    void slotFeatherChanged();
    void slotColorSwatchClicked(QColor color);
    void slotMaskBordersChanged();
    void slotParamsChanged();

private:
    enum Direction { Columns, Rows, States };
    void emitColourChange(const QColor &colour);
    void showReuseFlags(const BwMaskPoly *stored);
    // Asks before a copy; true for Yes.
    bool confirmCopy(Direction direction);

    BwObjectProject *m_project;
    BwMaskPoly m_poly;
    QColor m_colour;
    QCheckBox *m_enable;
    QSpinBox *m_feather;
    BwColorButton *m_colourButton;
    EyedropperButton *m_eyedropper;
    QGroupBox *m_borders;
    QCheckBox *m_border[4];
    QGroupBox *m_active;
    // Null where the project has a single row or state.
    QCheckBox *m_reuse[3] = {nullptr, nullptr, nullptr};
};
