/*
 * Shows a camera picture in a widget. setImage stores the shot, then sizes the widget for the
 * zoom, counts per-channel histograms, derives the shown image (the shot itself or a highlight or
 * shadow mask) and repaints. Painting draws the shown image into the area pictureArea computes,
 * fitted and centred when zoom is 0 or scaled otherwise, adds quarter and centre guide lines and
 * the histogram near the top-right corner, and records the drawn size. Mouse clicks use that
 * recorded size to toggle the histogram or report a focus point, and arrow keys and a context menu
 * for zoom and display mode become signals.
 */
#include "camera/widgets/bwcamerapreview.h"

#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <cmath>
#include <memory>

namespace {

// Halves round upward: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double value) { return int(std::floor(value + 0.5)); }

QImage rotated(const QImage &image, int quarterTurns)
{
    if (image.isNull())
        return image;
    BwImage source(image);
    std::unique_ptr<BwImage> turned(source.rotate(quarterTurns));
    return turned->toQImage();
}

} // namespace

BwCameraPreview::BwCameraPreview(QWidget *parent) : QWidget(parent)
{
    setFixedSize(640, 480);
    setFocusPolicy(Qt::StrongFocus);
}

void BwCameraPreview::setImage(const QImage &image, int column, int row, int state)
{
    // Emitted before the new image is stored, so receivers still see the previous one.
    emit isReviewImage(column, row, state);
    m_shot = image;
    updateSize();
    countHistograms();
    updateShown();
    update();
}

void BwCameraPreview::updateSize()
{
    // Zoom 0 means fit: the widget may grow up to four times the shot, or without bound when there
    // is none.
    if (m_zoom == 0) {
        setMinimumSize(100, 100);
        setMaximumSize(m_shot.isNull() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : m_shot.size() * 4);
        // A scroll area fits its widget only when one of them is resized: the
        // new bounds take the holder's size at once, also while it is hidden.
        if (const QWidget *holder = parentWidget())
            resize(holder->size().expandedTo(minimumSize()).boundedTo(maximumSize()));
    } else if (!m_shot.isNull()) {
        // A 6000x4000 shot at zoom 0.05 fixes the widget at 300x200.
        setFixedSize(roundHalfUp(m_shot.width() * m_zoom), roundHalfUp(m_shot.height() * m_zoom));
    }
}

void BwCameraPreview::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    updateSize();
    update();
    emit changeZoom(zoom);
}

void BwCameraPreview::setDisplayMode(DisplayMode mode)
{
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    updateShown();
    update();
}

void BwCameraPreview::updateShown()
{
    if (m_shot.isNull() || m_displayMode == Normal) {
        m_shown = m_shot;
        return;
    }
    const QImage shot32 = m_shot.convertToFormat(QImage::Format_RGB32);
    m_shown = m_displayMode == Highlights ? highKeyMask(shot32) : lowKeyMask(shot32);
}

void BwCameraPreview::rotateImage(int degrees)
{
    // Division truncates: 270 gives 3 turns, 45 gives none, -90 gives -1. The histograms are kept,
    // since rotation does not change the counts.
    const int turns = degrees / 90;
    m_shot = rotated(m_shot, turns);
    m_shown = rotated(m_shown, turns);
    update();
}

void BwCameraPreview::toggleHistogramSize()
{
    m_largeHistogram = !m_largeHistogram;
    countHistograms();
    update();
}

void BwCameraPreview::countHistograms()
{
    // One counter per 8-bit level for red, green and blue, refilled from scratch for each shot.
    for (auto &channel : m_histograms)
        channel.fill(0);
    if (!m_shot.isNull()) {
        const QImage image = m_shot.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                ++m_histograms[0][qRed(line[x])];
                ++m_histograms[1][qGreen(line[x])];
                ++m_histograms[2][qBlue(line[x])];
            }
        }
    }
    renderHistogram();
}

void BwCameraPreview::renderHistogram()
{
    const int w = m_largeHistogram ? 256 : 128;
    const int h = m_largeHistogram ? 128 : 64;
    // The large histogram is 256x128 with one level per column, the small one 128x64 with two
    // levels per column.
    const int perBin = 256 / w;
    m_histogramImage = QImage(w, h, QImage::Format_ARGB32);
    m_histogramImage.fill(qRgba(0, 0, 0, 128));
    std::array<std::array<quint64, 256>, 3> bins{};
    quint64 peak = 0;
    for (int c = 0; c < 3; ++c)
        for (int level = 0; level < 256; ++level) {
            bins[c][level / perBin] += m_histograms[c][level];
            peak = qMax(peak, bins[c][level / perBin]);
        }
    // The scale is the highest column, capped at a tenth of the pixel count so one towering column
    // does not flatten the rest; taller columns clip at full height. A 640x480 shot caps it at
    // 30720. With no shot the scale is 0 and only the half-transparent background remains.
    const quint64 limit = quint64(m_shot.width()) * quint64(m_shot.height()) / 10;
    const quint64 scale = qMin(peak, limit);
    if (scale == 0)
        return;
    static const QRgb masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < w; ++k) {
            // Bars run from 0 to h-1 rows: a column at half the scale with h 64 gives 31 rows,
            // filled from row 32 to 62, leaving the bottom row bare. Channels OR into the same
            // pixels, so overlapping red and green show yellow and all three show white.
            const int bar = int(qMin(bins[c][k], scale) * quint64(h - 1) / scale);
            for (int y = h - 1 - bar; bar > 0 && y <= h - 2; ++y) {
                QRgb *pixel = reinterpret_cast<QRgb *>(m_histogramImage.scanLine(y)) + k;
                *pixel |= masks[c];
            }
        }
}

QRect BwCameraPreview::pictureArea(const QSize &size) const
{
    // When zoomed, the picture starts at the top-left corner at its scaled size.
    if (m_zoom != 0)
        return QRect(0, 0, roundHalfUp(m_shot.width() * m_zoom), roundHalfUp(m_shot.height() * m_zoom));
    if (m_shown.isNull() || m_shot.width() <= 0 || m_shot.height() <= 0)
        return QRect(QPoint(0, 0), size);
    // Fitting a 6000x4000 shot into 640x480 gives a height of 426 at full width, so the area is
    // 640x426 starting 27 pixels down. A 3000x4000 shot would be 853 high, so the width shrinks to
    // 360 and the area starts 140 pixels in.
    const int heightAtWidth = m_shot.height() * size.width() / m_shot.width();
    if (heightAtWidth > size.height()) {
        const int w = m_shot.width() * size.height() / m_shot.height();
        return QRect((size.width() - w) / 2, 0, w, size.height());
    }
    return QRect(0, (size.height() - heightAtWidth) / 2, size.width(), heightAtWidth);
}

void BwCameraPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect area = pictureArea(size());
    const int x0 = area.x(), y0 = area.y(), w = area.width(), h = area.height();
    if (!m_shown.isNull())
        p.drawImage(area, m_shown);
    p.setPen(QPen(QColor(0, 255, 0, 128), 1, Qt::DashDotLine));
    p.drawLine(x0 + w / 4, y0, x0 + w / 4, y0 + h);
    p.drawLine(x0 + 3 * w / 4, y0, x0 + 3 * w / 4, y0 + h);
    p.drawLine(x0, y0 + h / 4, x0 + w, y0 + h / 4);
    p.drawLine(x0, y0 + 3 * h / 4, x0 + w, y0 + 3 * h / 4);
    p.setPen(QPen(QColor(255, 0, 0, 128), 1, Qt::DashLine));
    p.drawLine(x0 + w / 2, y0, x0 + w / 2, y0 + h);
    p.drawLine(x0, y0 + h / 2, x0 + w, y0 + h / 2);
    if (!m_histogramImage.isNull())
        p.drawImage(QPoint(x0 + w - 1 - 7 - m_histogramImage.width(), y0 + 7), m_histogramImage);
    // Clicks need the size last painted, so they are ignored until the first paint.
    m_drawnWidth = w;
    m_drawnHeight = h;
}

void BwCameraPreview::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_drawnWidth <= 0 || m_drawnHeight <= 0)
        return;
    const QPoint pos = event->position().toPoint();
    // The click is taken relative to a picture centred in the widget; a click in the histogram's
    // corner box toggles its size instead of moving the focus point.
    const int x = pos.x() - (width() - m_drawnWidth) / 2;
    const int y = pos.y() - (height() - m_drawnHeight) / 2;
    if (x > m_drawnWidth - 7 - m_histogramImage.width() && y < m_histogramImage.height() + 7) {
        toggleHistogramSize();
        return;
    }
    // The focus point scales the widget position by the focus range over the drawn size.
    emit changeFocusPoint(pos.x() * m_focusRangeX / m_drawnWidth, pos.y() * m_focusRangeY / m_drawnHeight);
}

void BwCameraPreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: emit changeColumnRowState(-1, 0, 0); break;
    case Qt::Key_Right: emit changeColumnRowState(1, 0, 0); break;
    // Up moves one row up (+1) and Down one row down (-1); handled keys are accepted so they go no
    // further.
    case Qt::Key_Up: emit changeColumnRowState(0, 1, 0); break;
    case Qt::Key_Down: emit changeColumnRowState(0, -1, 0); break;
    default:
        // Escape, Enter and the rest belong to the window.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BwCameraPreview::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QMenu *zoomMenu = menu.addMenu(tr("Zoom"));
    // Each entry keeps its zoom in its data, and exact comparison with the current zoom checks the
    // active one; 0 is labelled Fit.
    for (double value : {0.0, 0.05, 0.1, 0.25, 0.5, 1.0, 2.0, 4.0}) {
        const QString label = value == 0 ? tr("Fit") : percentText(value, locale());
        QAction *action = zoomMenu->addAction(label, this, &BwCameraPreview::setZoomMenu);
        action->setCheckable(true);
        action->setChecked(value == m_zoom);
        action->setData(value);
    }
    QMenu *modeMenu = menu.addMenu(tr("Display mode"));
    const QList<QPair<DisplayMode, QString>> modes = {
        {Normal, tr("Normal")}, {Highlights, tr("Highlights")}, {Shadows, tr("Shadows")}};
    for (const auto &mode : modes) {
        QAction *action = modeMenu->addAction(mode.second, this, &BwCameraPreview::setDisplayModeMenu);
        action->setCheckable(true);
        action->setChecked(mode.first == m_displayMode);
        action->setData(int(mode.first));
    }
    // Runs the menu to completion before returning, so the stack-held menus outlive their actions.
    menu.exec(event->globalPos());
}

void BwCameraPreview::setZoomMenu()
{
    // Calls not made by an action are ignored.
    if (auto *action = qobject_cast<QAction *>(sender()))
        setZoom(action->data().toDouble());
}

void BwCameraPreview::setDisplayModeMenu()
{
    if (auto *action = qobject_cast<QAction *>(sender())) {
        const auto mode = DisplayMode(action->data().toInt());
        setDisplayMode(mode);
        // Emitted even when the mode was already set, unlike setZoom, which signals only a change.
        emit changeDisplayMode(mode);
    }
}
