/*
 * Shows one stored image, drawn centred in the widget at a fixed zoom or, at zoom 0, fitted with
 * its aspect ratio kept. setImage, setZoom and setDisplayMode repaint and emit a signal with the
 * new state. In the Highlights and Shadows modes a red-marked copy is drawn while the stored image
 * stays unchanged. Arrow and page keys emit relative column, row and state steps for the owner to
 * act on.
 */
#include "capture/widgets/bwcapturepreview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTransform>

namespace {

// Pixels at or above (highlights) or below (shadows) the limit become red.
QImage markClipped(const QImage &source, bool highlights)
{
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // All three channels must pass: (252, 251, 255) turns red as a highlight, while (252,
            // 249, 255) does not because green is below 250.
            const bool clipped = highlights ? qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250
                                            : qRed(p) < 6 && qGreen(p) < 6 && qBlue(p) < 6;
            if (clipped)
                line[x] = qRgb(255, 0, 0);
        }
    }
    return image;
}

} // namespace

BwCapturePreview::BwCapturePreview(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
}

QSize BwCapturePreview::sizeHint() const
{
    return QSize(480, 320);
}

void BwCapturePreview::setImage(const QImage &image, int column, int row, int state)
{
    m_image = image;
    // At a fixed zoom the widget asks for room for the whole scaled picture, e.g. 640x480 at zoom
    // 0.5 needs 320x240; at zoom 0 the minimum is left as it is.
    if (m_zoom > 0)
        setMinimumSize(m_image.size() * m_zoom);
    update();
    emit isReviewImage(column, row, state);
}

void BwCapturePreview::setZoom(double zoom)
{
    m_zoom = zoom;
    setMinimumSize(zoom > 0 && !m_image.isNull() ? m_image.size() * zoom : QSize(160, 120));
    update();
    emit changeZoom(zoom);
}

void BwCapturePreview::setDisplayMode(DisplayMode mode)
{
    m_mode = mode;
    update();
    emit changeDisplayMode(mode);
}

void BwCapturePreview::rotateImage(int degrees)
{
    if (m_image.isNull())
        return;
    // Integer division keeps only whole quarter turns: 135 becomes 90 and -100 becomes -90.
    m_image = m_image.transformed(QTransform().rotate(degrees / 90 * 90));
    update();
}

QImage BwCapturePreview::shown() const
{
    if (m_mode == Normal)
        return m_image;
    return markClipped(m_image, m_mode == Highlights);
}

void BwCapturePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (m_image.isNull())
        return;
    QSizeF size = m_image.size();
    if (m_zoom > 0)
        size *= m_zoom;
    else
        size.scale(this->size(), Qt::KeepAspectRatio);
    // Fitting 640x480 into a 480x320 widget gives about 426.7x320, placed at x ≈ 26.7 and y = 0.
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, shown());
}

void BwCapturePreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: emit changeColumnRowState(-1, 0, 0); break;
    case Qt::Key_Right: emit changeColumnRowState(1, 0, 0); break;
    case Qt::Key_Up: emit changeColumnRowState(0, -1, 0); break;
    case Qt::Key_Down: emit changeColumnRowState(0, 1, 0); break;
    case Qt::Key_PageUp: emit changeColumnRowState(0, 0, -1); break;
    case Qt::Key_PageDown: emit changeColumnRowState(0, 0, 1); break;
    default: QWidget::keyPressEvent(event); return;
    }
}
