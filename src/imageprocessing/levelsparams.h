#pragma once

#include <QColor>
#include <QWidget>

class BwImage;
class BwObjectProject;
class EyedropperButton;
class HistogramWidget;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

// Panel of the levels tool: black point, gamma and white point around a
// histogram, and the white balance as temperature and tint in units of
// 1/200. Writes only "enable"; edits are reported as differences.
class LevelsParams : public QWidget
{
    Q_OBJECT

public:
    LevelsParams(BwObjectProject *project, QWidget *parent);

    void setImage(BwImage *image);
    HistogramWidget *histogram() const { return m_histogram; }
    // Whole-number temperature and tint of a neutral colour.
    static void tempTintUnits(float red, float green, float blue, int &temp, int &tint);

public slots:
    void slotHistogramChanged(int dblack, float dgamma, int dwhite);
    void slotLevelsChanged();
    void slotUpdateEnable();
    void setEyedropperMode(bool state);
    void setSampledColor(QColor originalColor, QColor processedColor);

signals:
    void signalLevelsChanged(int dblack, float dgamma, int dwhite, int dtemp, int dtint);
    void signalEnableLevelsChanged();
    void signalEyedropperMode(bool state);

private slots:
    void blackPointEdited();
    void gammaEdited();
    void whitePointEdited();
    void tempEdited(int value);
    void tintEdited(int value);
    void slotResetLevels();
    void slotEnableChanged(int state);

private:
    void storedUnits(int &temp, int &tint) const;
    QList<QWidget *> editors() const;

    BwObjectProject *m_project;
    QCheckBox *m_enable;
    QPushButton *m_reset;
    HistogramWidget *m_histogram;
    QLineEdit *m_black;
    QLineEdit *m_gamma;
    QLineEdit *m_white;
    QSlider *m_tempSlider;
    QSlider *m_tintSlider;
    QSpinBox *m_tempSpin;
    QSpinBox *m_tintSpin;
    EyedropperButton *m_eyedropper;
};
