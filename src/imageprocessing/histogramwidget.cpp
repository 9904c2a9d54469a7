/*
 * Draws a 256-bin histogram summed over red, green and blue, with black-point, gamma and
 * white-point handles below it. Drags and double clicks on those handles become level differences
 * sent through signalLevelsChanged. Levels are read from the project config on each event and
 * paint. During a drag only m_current changes, so the handle moves on screen while the stored
 * levels stay as they are until release. A level's screen x is value * m_drawWidth / 256 + 10,
 * which leaves a 10-pixel margin on each side.
 */
#include "imageprocessing/histogramwidget.h"

#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectlevels.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

HistogramWidget::HistogramWidget(BwObjectProject *project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
    , m_drawWidth(width() - 20)
{
    // Loaded in Handle order (black 0, gamma 1, white 2) because paintEvent indexes m_pictures and
    // m_faded by Handle value. The faded copies are drawn while the widget is disabled.
    const char *files[] = {":/images/blackpoint.png", ":/images/gamma.png", ":/images/whitepoint.png"};
    for (int i = 0; i < 3; ++i) {
        m_pictures[i] = QImage(QString::fromLatin1(files[i])).convertToFormat(QImage::Format_ARGB32);
        m_faded[i] = m_pictures[i];
        fadeImage(&m_faded[i], 0.4f);
    }
}

void HistogramWidget::setImage(BwImage *image)
{
    // m_scale ends as the second-largest bin, so the tallest bar is clipped at full height instead
    // of flattening the rest. For bins 5, 900, 40 it becomes 5, then 40. It stays 0 when fewer
    // than two levels are non-zero.
    m_scale = 0;
    std::fill(std::begin(m_bins), std::end(m_bins), 0);
    if (image && !image->isNull()) {
        unsigned int histogram[4][256];
        image->getHistogram(histogram);
        int largest = 0;
        for (int i = 0; i < 256; ++i) {
            m_bins[i] = int(histogram[0][i] + histogram[1][i] + histogram[2][i]);
            if (m_bins[i] > largest) {
                m_scale = largest;
                largest = m_bins[i];
            } else if (m_bins[i] > m_scale) {
                m_scale = m_bins[i];
            }
        }
    }
    update();
}

int HistogramWidget::gammaAsValue(float gamma, int black, int white)
{
    // Level where the gamma handle sits: black + (white - black) * 0.5^gamma. With 0..255, gamma 1
    // gives 127 and gamma 2 gives 63.
    return int(black + (white - black) * std::pow(10.0, double(gamma) * std::log10(0.5)));
}

float HistogramWidget::gammaFromValue(int value, int black, int white)
{
    // Inverse of gammaAsValue. A value equal to black gives log(0), an infinite gamma that
    // mouseReleaseEvent does not emit.
    const float ratio = (float(value) - float(black)) / float(white - black);
    return float(std::log(double(ratio)) / std::log(0.5));
}

int HistogramWidget::handleX(int value) const
{
    return int(value * (m_drawWidth / 256.0) + 10);
}

HistogramWidget::Handle HistogramWidget::handleAt(int x, int y) const
{
    const SfgConfigObjectLevels *levels = m_project->config->imageProcessing->levels;
    const int black = levels->blackPoint(), white = levels->whitePoint();
    const int gamma = gammaAsValue(levels->gamma(), black, white);
    // Only the band where the handle pictures are drawn hits (y 126 to 140). Within it, a handle
    // hits when x is within 7 pixels of its level's x, tested gamma first.
    if (y - barHeight - 6 < 0 || y - barHeight - 6 > 14)
        return HandleNone;
    auto hit = [&](int value) {
        const int d = int(x - (value * (m_drawWidth / 256.0) + 10));
        return d >= -7 && d <= 7;
    };
    if (hit(gamma))
        return HandleGamma;
    if (hit(white))
        return HandleWhite;
    if (hit(black))
        return HandleBlack;
    return HandleNone;
}

void HistogramWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_drag = handleAt(pos.x(), pos.y());
    if (m_drag == HandleNone)
        return;
    const SfgConfigObjectLevels *levels = m_project->config->imageProcessing->levels;
    const int black = levels->blackPoint(), white = levels->whitePoint();
    m_start = m_drag == HandleBlack   ? black
              : m_drag == HandleWhite ? white
                                      : gammaAsValue(levels->gamma(), black, white);
    m_current = m_start;
    m_pressX = pos.x();
}

void HistogramWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag == HandleNone || m_drawWidth <= 0)
        return;
    const SfgConfigObjectLevels *levels = m_project->config->imageProcessing->levels;
    const int black = levels->blackPoint(), white = levels->whitePoint();
    // Mouse travel is scaled to levels: with m_drawWidth 512, a 20-pixel move shifts 10 levels.
    // Black is kept at least 10 below white, white at least 10 above black, and gamma strictly
    // between them.
    int value = int(m_start + (event->position().x() - m_pressX) * (256.0 / m_drawWidth));
    if (m_drag == HandleBlack)
        value = qMin(qMax(value, 0), white - 10);
    else if (m_drag == HandleWhite)
        value = qMax(qMin(value, 255), black + 10);
    else
        value = qBound(black + 1, value, white - 1);
    m_current = value;
    update();
}

void HistogramWidget::mouseReleaseEvent(QMouseEvent *)
{
    // The drag is ended before any emit, so later paints draw the stored levels instead of
    // m_current.
    const Handle drag = m_drag;
    m_drag = HandleNone;
    // A press without a move leaves the levels as they are.
    if (drag == HandleNone || m_current == m_start)
        return;
    const SfgConfigObjectLevels *levels = m_project->config->imageProcessing->levels;
    const int black = levels->blackPoint(), white = levels->whitePoint();
    // Each signal carries one non-zero difference from the stored level, with the other two
    // arguments zero.
    if (drag == HandleBlack) {
        emit signalLevelsChanged(m_current - black, 0, 0);
    } else if (drag == HandleWhite) {
        emit signalLevelsChanged(0, 0, m_current - white);
    } else {
        const float gamma = gammaFromValue(m_current, black, white);
        const float d = float(double(gamma) - double(levels->gamma()));
        if (std::isfinite(gamma) && d != 0)
            emit signalLevelsChanged(0, d, 0);
    }
}

void HistogramWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const SfgConfigObjectLevels *levels = m_project->config->imageProcessing->levels;
    switch (handleAt(pos.x(), pos.y())) {
    case HandleGamma:
        // A double click resets a handle by emitting the difference: gamma to 1, white to 255,
        // black to 0. Nothing is emitted when the handle is already there.
        if (1.0f - levels->gamma() != 0)
            emit signalLevelsChanged(0, 1.0f - levels->gamma(), 0);
        break;
    case HandleWhite:
        if (levels->whitePoint() != 255)
            emit signalLevelsChanged(0, 0, 255 - levels->whitePoint());
        break;
    case HandleBlack:
        if (levels->blackPoint() != 0)
            emit signalLevelsChanged(-levels->blackPoint(), 0, 0);
        break;
    case HandleNone:
        break;
    }
}

void HistogramWidget::resizeEvent(QResizeEvent *event)
{
    // Recomputed here because the constructor's value was taken before the widget had its final
    // size.
    m_drawWidth = width() - 20;
    QWidget::resizeEvent(event);
}

void HistogramWidget::paintEvent(QPaintEvent *)
{
    const SfgConfigObjectLevels *levels = m_project->config->imageProcessing->levels;
    const int black = m_drag == HandleBlack ? m_current : levels->blackPoint();
    const int white = m_drag == HandleWhite ? m_current : levels->whitePoint();
    const int gamma = m_drag == HandleGamma ? m_current : gammaAsValue(levels->gamma(), black, white);
    const int d = m_drawWidth, h = barHeight;
    const bool on = isEnabled();
    QPainter painter(this);
    const QColor line = on ? QColor(Qt::darkGray) : QColor(Qt::lightGray);
    painter.setPen(line);
    painter.drawLine(9, 0, d + 10, 0);
    painter.drawLine(9, 0, 9, h);
    painter.setPen(Qt::white);
    painter.drawLine(d + 10, 1, d + 10, h);
    painter.drawLine(10, h, d + 10, h);
    painter.setPen(line);
    painter.drawLine(10, h + 5, d + 9, h + 5);
    const int values[3] = {black, white, gamma};
    const int pictures[3] = {HandleBlack, HandleWhite, HandleGamma};
    for (int i = 0; i < 3; ++i) {
        const QImage &picture = on ? m_pictures[pictures[i]] : m_faded[pictures[i]];
        // Each picture is centred on its level's x and drawn 16x16, whatever its own size.
        const int x = int(10 - picture.width() / 2 + values[i] * (d / 256.0));
        painter.drawImage(QRect(x, h + 5, 16, 16), picture);
    }
    // Nothing to scale against before a picture with two or more levels.
    if (m_scale <= 0)
        return;
    const QColor bar = on ? QColor(Qt::black) : QColor(Qt::gray);
    // Bars are at least one pixel wide and can overlap a neighbour when the width is not a
    // multiple of 256. A bin equal to m_scale fills the full 120-pixel height.
    const int barWidth = int(std::ceil(d / 256.0));
    for (int i = 0; i < 256; ++i) {
        const int height = int(qMin(float(m_bins[i]) * (float(h) / float(m_scale)), float(h)));
        const int x = 10 + int(std::floor(i * d / 256.0));
        painter.fillRect(x, h - height, barWidth, height, bar);
    }
}
