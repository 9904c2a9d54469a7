#pragma once

#include <QWidget>

class BwObjectProject;
class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class QSlider;

// Panel of the sharpen tool: amount, radius and threshold, each as a slider
// (value x 10) and a spin box. Writes only "enable"; edits are reported as
// differences to the stored values.
class SharpenParams : public QWidget
{
    Q_OBJECT

public:
    SharpenParams(BwObjectProject *project, QWidget *parent);

public slots:
    void slotSharpenAmountChanged();
    void slotSharpenThresholdChanged();
    void slotSharpenRadiusChanged();
    void slotUpdateEnable();

signals:
    void signalSharpenAmountChanged(double damount);
    void signalSharpenThresholdChanged(double dthreshold);
    void signalSharpenRadiusChanged(double dradius);
    void signalSharpenValuesChanged(double damount, double dthreshold, double dradius);
    void signalEnableSharpenChanged();

private slots:
    void slotEnableChanged(int state);
    void slotResetSharpen();

private:
    // One value: its element, default, slider and spin box.
    struct Value
    {
        const char *key;
        double defaultValue;
        QSlider *slider;
        QDoubleSpinBox *spin;
    };
    enum { Amount, Radius, Threshold };

    double stored(const Value &value) const;
    void spinChanged(const Value &value, double x);
    void reread(const Value &value);

    BwObjectProject *m_project;
    QCheckBox *m_enable;
    QPushButton *m_reset;
    Value m_values[3];
};
