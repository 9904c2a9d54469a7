#pragma once

#include <QImage>
#include <QWidget>

class BwImage;
class BwObjectProject;

// Histogram of the picture on show (red + green + blue per level) with the
// black-point, gamma and white-point handles underneath. Dragging a handle
// reports a difference to the stored levels; nothing is written here.
class HistogramWidget : public QWidget
{
    Q_OBJECT

public:
    HistogramWidget(BwObjectProject *project, QWidget *parent);

    void setImage(BwImage *image);
    int scale() const { return m_scale; }
    int bin(int level) const { return m_bins[level]; }

    static int gammaAsValue(float gamma, int black, int white);
    static float gammaFromValue(int value, int black, int white);

signals:
    void signalLevelsChanged(int dblack, float dgamma, int dwhite);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum Handle { HandleBlack, HandleGamma, HandleWhite, HandleNone };
    static constexpr int barHeight = 120;

    // The handle under (x, y): gamma first, then white, then black.
    Handle handleAt(int x, int y) const;
    int handleX(int value) const;

    BwObjectProject *m_project;
    int m_bins[256] = {};
    int m_scale = 0;
    int m_drawWidth;
    QImage m_pictures[3];
    QImage m_faded[3];
    Handle m_drag = HandleNone;
    int m_start = 0;
    int m_current = 0;
    int m_pressX = 0;
};
