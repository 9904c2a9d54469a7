/*
 * Draws an exposure scale from -2 to +2 in thirds: 13 ticks spread across the width minus 10 px
 * margins, plus a filled triangle marker for the stored value. setValue stores the value and
 * schedules a repaint. markerTip computes where the marker's tip goes. paintEvent draws the scale,
 * labels and marker, adding a dotted line from the centre whenever the marker is not at zero.
 */
#include "camera/widgets/bwexposureindicatorwidget.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

BwExposureIndicatorWidget::BwExposureIndicatorWidget(QWidget *parent) : QWidget(parent) { setFixedSize(140, 25); }

void BwExposureIndicatorWidget::setValue(double ev)
{
    m_value = ev;
    update(); // the marker must not lag behind the value text
}

QPoint BwExposureIndicatorWidget::markerTip(double v, int w)
{
    // At the fixed 140 px width the step is 10 px. So v=1 lands at 10+round(10·3·3)=100, and v=0
    // lands at 70, the centre.
    const double step = (w - 20) / 12.0;
    // Values beyond either end are pinned to the edge arrow position. NaN is treated like a value
    // over +2.
    if (v < -2)
        return QPoint(4, 21);
    if (v > 2 || std::isnan(v))
        return QPoint(w - 4, 21);
    const int x = 10 + int(std::round(step * (v + 2) * 3));
    // floor(v·100)==0 means 0 ≤ v < 0.01. In that case the tip points up from y 17; all other
    // values point sideways at y 21.
    return QPoint(x, std::floor(v * 100) == 0 ? 17 : 21);
}

void BwExposureIndicatorWidget::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int c = w / 2;
    const int mid = int(w * 0.5);
    const double step = (w - 20) / 12.0;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen thin(Qt::black, 1);
    p.setPen(thin);
    p.drawEllipse(QRect(QPoint(c - 3, 12), QPoint(c + 1, 16)));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(10, 15, c - 3, 15);
    p.drawLine(c + 3, 15, w - 10, 15);
    p.drawLine(10, 11, 10, 15);
    p.drawLine(w - 10, 11, w - 10, 15);
    p.setPen(thin);
    QFont font = p.font();
    font.setPointSize(10);
    p.setFont(font);
    // Only magnitudes are drawn here; the signs appear once, at the two ends.
    static const char *const labels[] = {"2", "1", "0", "1", "2"};
    // Every third tick (j = 0, 3, …, 12) is long and gets a label. The centre tick j=6 is skipped
    // because the small circle marks zero there.
    for (int j = 0; j <= 12; ++j) {
        const int x = 10 + int(j * step);
        if (j != 6)
            p.drawLine(x, j % 3 == 0 ? 11 : 13, x, 15);
        if (j % 3 == 0)
            p.drawText(QRect(x - 4, 1, 8, 8), Qt::AlignCenter, QLatin1String(labels[j / 3]));
    }
    p.drawText(QRect(0, 1, 8, 8), Qt::AlignCenter, QStringLiteral("-"));
    p.drawText(QRect(w - 8, 1, 8, 8), Qt::AlignCenter, QStringLiteral("+"));

    const double v = m_value;
    const QPen dotted(Qt::black, 2, Qt::DotLine);
    QPolygon triangle;
    // The value -1 means no dotted line; it stays that way only for the near-zero marker.
    int lineEnd = -1;
    if (v < -2) {
        lineEnd = 7;
        triangle << QPoint(4, 21) << QPoint(7, 17) << QPoint(7, 24);
    } else if (v > 2 || std::isnan(v)) {
        lineEnd = w - 7;
        triangle << QPoint(w - 4, 21) << QPoint(w - 7, 17) << QPoint(w - 7, 24);
    } else {
        const int x = markerTip(v, w).x();
        if (std::floor(v * 100) == 0) {
            triangle << QPoint(x, 17) << QPoint(x + 3, 22) << QPoint(x - 3, 22);
        } else if (v > 0) {
            lineEnd = x - 3;
            triangle << QPoint(x, 21) << QPoint(x - 3, 17) << QPoint(x - 3, 24);
        } else {
            lineEnd = x + 3;
            triangle << QPoint(x, 21) << QPoint(x + 3, 17) << QPoint(x + 3, 24);
        }
    }
    // The dotted line runs from the centre to the triangle's base, showing the distance from zero.
    if (lineEnd >= 0) {
        p.setPen(dotted);
        p.drawLine(mid, 20, lineEnd, 20);
    }
    p.setPen(thin);
    p.setBrush(Qt::black);
    p.drawPolygon(triangle);
}
