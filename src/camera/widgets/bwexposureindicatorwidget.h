#pragma once

#include <QWidget>

// A scale from -2 to +2 EV in thirds with a marker at the metered value.
class BwExposureIndicatorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BwExposureIndicatorWidget(QWidget *parent = nullptr);

    void setValue(double ev);
    double value() const { return m_value; }
    // Tip of the marker triangle for a value, on a scale w pixels wide.
    static QPoint markerTip(double ev, int w);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0.0;
};
