/*
 * Declares the crop tool's panel. Its private slots turn edits of the spin boxes, the orientation
 * combo, the check boxes and the colour swatch into the public signals. Its public slots refresh
 * the controls from the project or from a colour sampled in the image view.
 */
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class BwColorButton;
class BwObjectProject;
class EyedropperButton;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

// Panel of the crop tool: enable flag, crop rectangle, orientation and
// background. Writes only "enable"; every other edit is reported as a
// difference (the orientation as its new value) for an undo command.
class CropParams : public QWidget
{
    Q_OBJECT

public:
    // The image processing dialog passes a null parent, keeps the panel out of the scroll area
    // while another panel shows, and deletes it itself.
    CropParams(BwObjectProject *project, QWidget *parent);

public slots:
    void slotCropChanged();
    void slotBGColorChanged();
    void slotUpdateEnable();
    void setEyedropperMode(bool state);
    // Connected to the viewer's colour sample signal; the levels and mask panels get the same
    // samples.
    void setSampledColor(QColor originalColor, QColor processedColor);

signals:
    void signalCropChanged(int dx, int dy, int dwidth, int dheight);
    void signalOrientationChanged(int orientation);
    // Unlike signalCropChanged, this carries the rectangle's current values, not differences.
    void signalResetCrop(int currentX, int currentY, int currentWidth, int currentHeight);
    void signalEnableCropChanged();
    // The colour channels are differences like the crop's; the flag travels with them in the same
    // signal.
    void signalBGColorChanged(int dred, int dgreen, int dblue, bool changeTransparent);
    void signalEyedropperMode(bool state);

private slots:
    void slotCropXChanged();
    void slotCropYChanged();
    void slotCropWidthChanged();
    void slotCropHeightChanged();
    void slotOrientationChanged(int index);
    void slotResetCrop();
    void slotEnableChanged(int state);
    void slotColorSwatchClicked(QColor color);
    void slotBGTransparentChanged(int state);

private:
    void emitColourChange(const QColor &colour);

    BwObjectProject *m_project;
    QRect m_shown;
    QColor m_colour;
    QCheckBox *m_enable;
    QPushButton *m_reset;
    QSpinBox *m_x;
    QSpinBox *m_y;
    QSpinBox *m_width;
    QSpinBox *m_height;
    QComboBox *m_orientation;
    BwColorButton *m_colourButton;
    EyedropperButton *m_eyedropper;
    QCheckBox *m_transparent;
};
