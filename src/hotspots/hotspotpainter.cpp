/*
 * Paints area hotspots into a mask image and shows them as a tinted overlay of the picture. Mouse
 * events collect a shape in picture coordinates (m_start, m_end and m_vertices) for the selected
 * tool. commitShape paints that shape into hotspot in the grey of currentHotspot with antialiasing
 * off, and adds the touched rectangle to m_staleRect. paintEvent first rebuilds the stale part of
 * overlay with hotspotOverlay, then draws the exposed part scaled by the zoom, with a translucent
 * red preview of a shape still being drawn.
 */
#include "hotspots/hotspotpainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Clears the bit each channel would take from the channel above when a pixel is shifted right by
// one.
constexpr quint32 halfMask = 0x7f7f7f;

// Area colours, halved for tinting.
const quint32 areaColours[16] = {
    0x00ff00, 0x0000ff, 0x00ff7f, 0x007fff, 0x00cf00, 0x0000cf, 0x00cf7f, 0x007fcf,
    0x00af00, 0x0000af, 0x00af7f, 0x007faf, 0x00cf40, 0x0040cf, 0x00afaf, 0x00afaf,
};

// Halves each colour channel and makes the pixel opaque: 0x204060 becomes 0xff102030.
quint32 halved(quint32 colour)
{
    return ((colour >> 1) & halfMask) | 0xff000000u;
}

int roundHalfUp(double value)
{
    // Rounds halves upward: 2.5 gives 3 and -2.5 gives -2.
    return int(std::floor(value + 0.5));
}

} // namespace

// Rebuilds rect of overlay from picture and mask, reading all three as 32-bit pixels. The area
// number is bits 16 to 23 of the mask pixel. Zero copies the picture pixel; any other number adds
// half the picture pixel to a half-strength colour. That colour is currentColour for the current
// number, else the table entry picked by the low four bits, so 17 uses entry 1. Each channel sums
// at most 0x7f + 0x7f, so nothing carries between channels, and alpha stays 0xff.
void hotspotOverlay(const QImage &picture, const QImage &mask, quint8 current, const QRect &rect, QImage *overlay)
{
    quint32 table[16];
    for (int i = 0; i < 16; ++i)
        table[i] = halved(areaColours[i]);
    const quint32 currentColour = 0xff7f0000u;
    // The rect is clipped to all three images so scan-line access stays inside each of them.
    const QRect area = rect.intersected(picture.rect()).intersected(mask.rect()).intersected(overlay->rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *p = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        const auto *m = reinterpret_cast<const quint32 *>(mask.constScanLine(y));
        auto *o = reinterpret_cast<quint32 *>(overlay->scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const quint32 a = (m[x] >> 16) & 0xff;
            if (a == 0)
                o[x] = p[x];
            else
                o[x] = (a == current ? currentColour : table[a & 15]) + ((p[x] >> 1) & halfMask);
        }
    }
}

HotspotPainter::HotspotPainter()
{
    // Mouse tracking delivers moves without a button, so m_end follows the pointer; the fixed size
    // holds until setZoom sizes the widget to the image.
    setMouseTracking(true);
    setFixedSize(300, 300);
}

void HotspotPainter::setTool(PaintTool tool)
{
    m_tool = tool;
    // A tool change discards any shape in progress.
    dropShape();
    update();
}

void HotspotPainter::setZoom(float zoom)
{
    if (zoom == m_zoom)
        return;
    // A non-positive zoom is ignored, yet the shape is still dropped and the size is recomputed
    // with the old zoom. Sizes round up: a width of 301 at zoom 0.5 gives 151.
    if (zoom > 0)
        m_zoom = zoom;
    dropShape();
    setFixedSize(int(std::ceil(float(image.width()) * m_zoom)), int(std::ceil(float(image.height()) * m_zoom)));
    update();
}

void HotspotPainter::hotspotToOverlay()
{
    // Only marks the overlay stale; the rebuild happens in the next paintEvent, and no repaint is
    // requested here.
    m_staleRect = overlay.rect();
}

void HotspotPainter::hotspotToOverlayUpdate()
{
    hotspotOverlay(image, hotspot, currentHotspot, m_staleRect, &overlay);
    m_staleRect = QRect();
}

QPoint HotspotPainter::toPicture(const QPointF &position) const
{
    // At zoom 2, a widget x of 5 gives 2.5, which rounds to picture x 3.
    return QPoint(roundHalfUp(position.x() / double(m_zoom)), roundHalfUp(position.y() / double(m_zoom)));
}

void HotspotPainter::paintWithTool(QPainter *painter) const
{
    switch (m_tool) {
    case PaintToolNone:
        break;
    case PaintToolPen:
        // A stroke without length still leaves a dot of the pen's width.
        if (std::all_of(m_vertices.cbegin(), m_vertices.cend(), [&](const QPoint &p) { return p == m_vertices.first(); }))
            painter->drawPoints(m_vertices.constData(), qMin(1, int(m_vertices.size())));
        else
            painter->drawPolyline(m_vertices.constData(), int(m_vertices.size()));
        break;
    case PaintToolRect:
        painter->drawRect(QRect(m_start, m_end));
        break;
    case PaintToolRoundedRect:
        // Width and height include both corners, and the corner radii are 25 percent of half the
        // rectangle's width and height.
        painter->drawRoundedRect(QRect(m_start.x(), m_start.y(), m_end.x() - m_start.x() + 1,
                                       m_end.y() - m_start.y() + 1),
                                 25, 25, Qt::RelativeSize);
        break;
    case PaintToolEllipse:
        painter->drawEllipse(QRect(m_start, m_end));
        break;
    case PaintToolPolygon:
        // Odd-even fill leaves holes where the outline crosses itself.
        painter->drawPolygon(m_vertices.constData(), int(m_vertices.size()), Qt::OddEvenFill);
        break;
    }
}

QRect HotspotPainter::shapeBounds() const
{
    // Covers start, end and every vertex, then grows by the pen width on each side, plus one more
    // pixel right and bottom. Start (10,10), end (20,15) and pen width 3 give x from 7 to 24 and y
    // from 7 to 19.
    QRect bounds = QRect(m_start, m_end).normalized();
    for (const QPoint &point : m_vertices)
        bounds |= QRect(point, QSize(1, 1));
    const int margin = penWidth;
    return bounds.adjusted(-margin, -margin, margin + 1, margin + 1);
}

QRect HotspotPainter::toWidget(const QRect &pictureRect) const
{
    // Scales by the zoom, rounds outward to whole pixels and adds two widget pixels on each side.
    const QRectF scaled(pictureRect.x() * m_zoom, pictureRect.y() * m_zoom, pictureRect.width() * m_zoom,
                        pictureRect.height() * m_zoom);
    return scaled.toAlignedRect().adjusted(-2, -2, 2, 2);
}

void HotspotPainter::commitShape()
{
    // Nothing is painted without a mask or a tool, but the vertices are cleared in every case.
    if (!hotspot.isNull() && m_tool != PaintToolNone) {
        QPainter painter(&hotspot);
        // Antialiasing stays off so every painted pixel holds exactly currentHotspot in each
        // channel; blended edges would read as other area numbers in hotspotOverlay.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QColor colour(currentHotspot, currentHotspot, currentHotspot, 255);
        painter.setBrush(colour);
        // Width 0 is a one-pixel cosmetic pen for the outline tools; only the pen tool uses
        // penWidth, with round caps and joins.
        QPen pen(colour, 0, Qt::SolidLine);
        if (m_tool == PaintToolPen) {
            pen.setWidth(penWidth);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        painter.setPen(pen);
        paintWithTool(&painter);
        painter.end();
        const QRect bounds = shapeBounds();
        // Stale rectangles accumulate until paintEvent rebuilds the overlay, and only the shape's
        // widget rectangle is repainted.
        m_staleRect = m_staleRect.isNull() ? bounds : (m_staleRect | bounds);
        maskPainted = true;
        update(toWidget(bounds));
    }
    m_vertices.clear();
}

void HotspotPainter::dropShape()
{
    m_vertices.clear();
    m_drawing = false;
}

void HotspotPainter::paintEvent(QPaintEvent *event)
{
    // The overlay is rebuilt before drawing whenever a shape or hotspotToOverlay has left it
    // stale.
    if (!m_staleRect.isNull())
        hotspotToOverlayUpdate();
    QPainter painter(this);
    // Only the exposed part of the overlay is drawn.
    const QRect exposed = event->rect();
    // The exposed widget rectangle is mapped to picture pixels, widened by one on each side to
    // cover partly exposed pixels, and clipped to the overlay.
    const QRect source = QRectF(exposed.x() / m_zoom, exposed.y() / m_zoom, exposed.width() / m_zoom,
                                exposed.height() / m_zoom)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1)
                             .intersected(overlay.rect());
    painter.scale(m_zoom, m_zoom);
    // Where the paint engine supports it, Source composition copies overlay pixels as they are
    // instead of blending them; the mode goes back to SourceOver for the preview.
    const bool sourceMode = painter.paintEngine()->hasFeature(QPaintEngine::PorterDuff);
    if (sourceMode)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!source.isEmpty())
        painter.drawImage(source.topLeft(), overlay, source);
    if (sourceMode)
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The shape still being drawn is previewed in translucent red over the overlay.
    if (m_drawing) {
        painter.setBrush(QColor(255, 0, 0, 20));
        if (m_tool == PaintToolPen) {
            QPen pen(QColor(255, 0, 0, 128), penWidth);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.setPen(pen);
        } else {
            painter.setPen(QPen());
        }
        paintWithTool(&painter);
    }
}

void HotspotPainter::mousePressEvent(QMouseEvent *event)
{
    m_start = toPicture(event->position());
    setFocus();
    // The first press stores the start twice, giving pen and polygon a first segment whose end
    // then follows the pointer; each later polygon press adds one more vertex.
    m_vertices.append(m_start);
    if (m_vertices.size() == 1)
        m_vertices.append(m_start);
    m_drawing = true;
}

void HotspotPainter::mouseMoveEvent(QMouseEvent *event)
{
    m_end = toPicture(event->position());
    if (!m_drawing)
        return;
    if (m_tool == PaintToolPen) {
        const QPoint last = m_vertices.isEmpty() ? m_end : m_vertices.last();
        m_vertices.append(m_end);
        // Only the new segment needs painting.
        const int margin = penWidth;
        update(toWidget(QRect(last, m_end).normalized().adjusted(-margin, -margin, margin + 1, margin + 1)));
        return;
    }
    if (m_tool == PaintToolPolygon && !m_vertices.isEmpty())
        m_vertices.last() = m_end;
    update();
}

void HotspotPainter::mouseReleaseEvent(QMouseEvent *event)
{
    m_end = toPicture(event->position());
    if (!m_drawing)
        return;
    if (m_tool == PaintToolPolygon) {
        if (!m_vertices.isEmpty())
            m_vertices.last() = m_end;
        // A polygon stays open after a left release and is committed on a right release or a
        // double-click.
        if (event->button() != Qt::RightButton)
            return;
    }
    m_drawing = false;
    commitShape();
}

void HotspotPainter::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_end = toPicture(event->position());
    if (m_tool != PaintToolPolygon || m_vertices.isEmpty())
        return;
    // The double-click commits the polygon with its last vertex at the click.
    m_vertices.last() = m_end;
    commitShape();
}

void HotspotPainter::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape ends a shape being drawn; with none it closes the dialog.
        if (!m_drawing) {
            QWidget::keyPressEvent(event);
            return;
        }
        dropShape();
        update();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Minus:
    case Qt::Key_Plus:
        // Arrow, page and zoom keys go to the owner through keyPressed and are accepted here.
        emit keyPressed(event);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
