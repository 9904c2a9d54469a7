// Mouse and key editing of ImageWidget: crop handles, offsets, dewobble
// offsets, mask polygons and the eyedropper.
#include "imageprocessing/imagewidget.h"

#include "image/bwimage.h"
#include "project/bwmaskpoly.h"
#include "project/bwobjectproject.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QUuid>

#include <cmath>

namespace {

// Within 5 zoomed pixels on both axes.
bool near5(int a, int b)
{
    // The bound is inclusive, so an offset of exactly 5 on each axis still counts as near.
    return std::abs(a) <= 5 && std::abs(b) <= 5;
}

} // namespace

// Control+Shift deliberately returns false here, so it reaches the editing handlers, where
// cropDragTo treats it like Alt as the square lock.
bool ImageWidget::panning(Qt::KeyboardModifiers modifiers)
{
    // Control+Shift stands in for Alt, which window managers take for dragging windows.
    return (modifiers & Qt::ControlModifier) && !(modifiers & Qt::ShiftModifier);
}

// Returns false only while an editing mode is on and Control is not held alone, letting the caller
// run the mode handlers; every other case is consumed here, either by the pan cursor or by
// ignoring the event so the parent sees it.
bool ImageWidget::pannedOrIgnored(QMouseEvent *event, bool move)
{
    if (editing() && !panning(event->modifiers()))
        return false;
    if (event->modifiers() & Qt::ControlModifier)
        panCursor(event, move);
    else
        event->ignore();
    return true;
}

// Shows a closed hand while the left button is down and an open hand when merely moving; a press
// without the left button keeps the cursor. The event is always ignored so it propagates to the
// parent, which does the scrolling.
void ImageWidget::panCursor(QMouseEvent *event, bool move)
{
    if (event->buttons() & Qt::LeftButton)
        setCursor(Qt::ClosedHandCursor);
    else if (move)
        setCursor(Qt::OpenHandCursor);
    event->ignore();
}

// Works in zoomed coordinates and treats right()+1 and bottom()+1 as the far edges. Corners are
// tested before edge midpoints, so on a tiny rectangle a corner wins. Example: rect left 100,
// right 199, top 50, bottom 149 and a click at (150, 52): dC = 0 and dT = 2 give DragTop. A point
// on the top edge away from the middle, such as (120, 52), gets NoDrag here.
ImageWidget::CropDrag ImageWidget::cropHandleAt(int mx, int my) const
{
    const QRect r = getZoomedCropRect();
    const int l = r.left(), t = r.top(), w = r.right() + 1 - l, h = r.bottom() + 1 - t;
    const int dL = mx - l, dR = mx - (r.right() + 1), dC = mx - (l + w / 2);
    const int dT = my - t, dB = my - (r.bottom() + 1), dM = my - (t + h / 2);
    if (near5(dL, dT))
        return DragTopLeft;
    if (near5(dR, dT))
        return DragTopRight;
    if (near5(dL, dB))
        return DragBottomLeft;
    if (near5(dR, dB))
        return DragBottomRight;
    if (near5(dC, dT))
        return DragTop;
    if (near5(dL, dM))
        return DragLeft;
    if (near5(dR, dM))
        return DragRight;
    if (near5(dC, dB))
        return DragBottom;
    return NoDrag;
}

void ImageWidget::mousePressEvent(QMouseEvent *event)
{
    // Panning and non-editing clicks stop here, before the eyedropper or any mode sees them.
    if (pannedOrIgnored(event, false))
        return;
    const bool crop = cropEnabled(), transform = transformEnabled();
    const QPoint pos = event->position().toPoint();
    if (m_eyedropperMode) {
        sampleColor(event);
        return;
    }
    int mx = 0, my = 0;
    // The modes are tried in a fixed order (crop, individual offset, dewobble, mask), and each
    // needs its configuration flag; crop mode uses the crop flag, while crop-transform mode uses
    // the transform flag.
    if ((m_cropMode && crop) || (m_cropTransformMode && transform)) {
        getMouseCoordinatesOnImage(mx, my, pos, false);
        m_pressPoint = QPoint(mx, my);
        // The press rectangle is kept so each move recomputes the crop from it plus the total
        // mouse delta, instead of adding small steps that would drift.
        m_cropAtPress = m_cropRect;
        const QRect r = getZoomedCropRect();
        // Only plain crop mode offers handles; crop-transform mode can only move the rectangle.
        if (m_cropMode)
            m_cropDrag = cropHandleAt(mx, my);
        // A click strictly inside the zoomed crop rectangle, and not on a handle, starts a move.
        if (m_cropDrag == NoDrag && r.left() < mx && mx < r.right() + 1 && r.top() < my && my < r.bottom() + 1)
            m_cropDrag = DragMove;
        return;
    }
    if (m_indTransMode && transform) {
        getMouseCoordinatesOnImage(mx, my, pos, false);
        m_pressPoint = QPoint(mx, my);
        m_offsetAtPress = QPoint(m_indOffX, m_indOffY);
        QRect r = getZoomedCropRect();
        // The hit rectangle is shifted by the current offset converted to zoomed pixels, so the
        // user grabs the picture where it is drawn; at zoom 2 an offset of 10 moves it 20 pixels.
        r.moveTo(int(float(r.left()) + float(m_indOffX) * m_zoom), int(float(r.top()) + float(m_indOffY) * m_zoom));
        m_offsetDrag = r.left() < mx && mx < r.right() + 1 && r.top() < my && my < r.bottom() + 1;
        return;
    }
    if (m_dewobbleMode && transform) {
        int ax = 0, ay = 0;
        // The active offset is stored before the hit test, and moves are added to this stored
        // value.
        activeDewobbleOffset(ax, ay);
        m_dewobbleAtPress = QPoint(ax, ay);
        getMouseCoordinatesOnImage(mx, my, pos, false);
        m_pressPoint = QPoint(mx, my);
        QRect r = getZoomedCropRect();
        r.moveTo(int(float(r.left()) + float(ax) * m_zoom), int(float(r.top()) + float(ay) * m_zoom));
        m_dewobbleDrag = r.left() < mx && mx < r.right() + 1 && r.top() < my && my < r.bottom() + 1;
        return;
    }
    if (m_maskMode && masksEnabled())
        pressMask(event);
}

void ImageWidget::pressMask(QMouseEvent *event)
{
    int px = 0, py = 0;
    // Mask work is done in picture coordinates, so the tolerance below divides by the zoom to stay
    // about 6 screen pixels (3 picture pixels at zoom 2).
    getMouseCoordinatesOnImage(px, py, event->position().toPoint(), true);
    const double tol = 6.0 / m_zoom;
    auto hits = [&](const QPoint &p) { return std::abs(px - p.x()) <= tol && std::abs(py - p.y()) <= tol; };
    // While a polygon is being drawn, a right click or a click on its first vertex closes it; any
    // other click appends a vertex.
    if (m_drawing && m_selectedPoly) {
        if (event->button() == Qt::RightButton || (!m_selectedPoly->points.isEmpty() && hits(m_selectedPoly->points.first())))
            stopDrawingMaskPoly();
        else
            m_selectedPoly->points.append(QPoint(px, py));
        update();
        return;
    }
    if (m_selectedPoly) {
        QPolygon &points = m_selectedPoly->points;
        // Vertex hits take precedence over edge hits, and the first matching vertex in order is
        // used.
        for (int i = 0; i < points.size(); ++i) {
            if (!hits(points[i]))
                continue;
            if (event->button() == Qt::RightButton) {
                m_vertexDrag = false;
                // Removing a vertex from a triangle would leave no area, so the whole polygon is
                // reported for deletion instead.
                if (points.size() <= 3) {
                    BwMaskPoly *poly = m_selectedPoly;
                    emit signalDeleteMaskPoly(poly);
                    emit signalMaskPolySelected(nullptr);
                } else {
                    points.remove(i);
                    emit signalModifyMaskPoly(m_selectedPoly);
                }
                update();
            } else {
                // A left press on a vertex starts a drag; the move handler updates it and the
                // release reports the change.
                m_vertexDrag = true;
                m_vertexIndex = i;
            }
            return;
        }
        const int n = points.size();
        // The modulo closes the ring, so the edge from the last vertex back to the first can also
        // take a new vertex, inserted after index i and dragged at once.
        for (int i = 0; i < n; ++i) {
            const QPoint a = points[i], b = points[(i + 1) % n];
            if (lineClickTest(a.x(), a.y(), b.x(), b.y(), px, py)) {
                points.insert(i + 1, QPoint(px, py));
                m_vertexDrag = true;
                m_vertexIndex = i + 1;
                update();
                return;
            }
        }
    }
    // With no vertex or edge hit, the first polygon in list order that contains the point becomes
    // selected; a null selection is signalled only if something was selected before.
    const bool hadSelection = m_selectedPoly != nullptr;
    m_selectedPoly = nullptr;
    for (BwMaskPoly *poly : std::as_const(m_polys))
        if (polyPickTest(&poly->points, px, py)) {
            m_selectedPoly = poly;
            break;
        }
    if (m_selectedPoly)
        emit signalMaskPolySelected(m_selectedPoly);
    else if (hadSelection)
        emit signalMaskPolySelected(nullptr);
    update();
}

void ImageWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (pannedOrIgnored(event, true))
        return;
    const bool crop = cropEnabled(), transform = transformEnabled();
    const QPoint pos = event->position().toPoint();
    if (m_eyedropperMode) {
        // The visible image is already zoomed, so view minus the gaps indexes it directly; the
        // borders at 0 are excluded.
        const int vx = pos.x() - m_gapX, vy = pos.y() - m_gapY;
        const bool inside = m_visibleImage && 0 < vx && vx < m_visibleImage->width && 0 < vy
                            && vy < m_visibleImage->height;
        if (inside)
            setCursor(QCursor(QPixmap(QStringLiteral(":/images/eyedropper_cursor.png")), 7, 24));
        else
            setCursor(Qt::ArrowCursor);
        return;
    }
    int mx = 0, my = 0;
    getMouseCoordinatesOnImage(mx, my, pos, false);
    // The zoomed delta since the press is turned into picture pixels with halves rounded away from
    // zero; at zoom 2 a move of 5 zoomed pixels gives 2.5 and so 3.
    const int dx = int(round((mx - m_pressPoint.x()) / double(m_zoom)));
    const int dy = int(round((my - m_pressPoint.y()) / double(m_zoom)));
    if ((m_cropMode && crop) || (m_cropTransformMode && transform)) {
        // Without a drag in progress, the move only sets a cursor that matches the handle or area
        // under the mouse.
        if (m_cropDrag == NoDrag) {
            const QRect r = getZoomedCropRect();
            const bool inside = r.left() < mx && mx < r.right() + 1 && r.top() < my && my < r.bottom() + 1;
            const bool onPicture = mx > 0 && my > 0 && mx < float(m_pictureWidth) * m_zoom
                                   && my < float(m_pictureHeight) * m_zoom;
            CropDrag handle = m_cropMode && onPicture ? cropHandleAt(mx, my) : NoDrag;
            if (!onPicture)
                setCursor(Qt::ArrowCursor);
            else if (handle == DragTopLeft || handle == DragBottomRight)
                setCursor(*m_cursors[CursorFDiag]);
            else if (handle == DragTopRight || handle == DragBottomLeft)
                setCursor(*m_cursors[CursorBDiag]);
            else if (handle == DragTop || handle == DragBottom)
                setCursor(*m_cursors[CursorVer]);
            else if (handle == DragLeft || handle == DragRight)
                setCursor(*m_cursors[CursorHor]);
            else if (inside)
                setCursor(*m_cursors[CursorSizeAll]);
            else
                setCursor(Qt::ArrowCursor);
            return;
        }
        cropDragTo(dx, dy, event->modifiers());
        emit signalCropChanging(m_cropRect);
        return;
    }
    // Shift keeps only the larger axis, and a tie zeroes x, so (3, -3) becomes (0, -3).
    auto shiftLock = [&](int &x, int &y) {
        if (event->modifiers() & Qt::ShiftModifier) {
            if (std::abs(x) <= std::abs(y))
                x = 0;
            else
                y = 0;
        }
    };
    if (m_indTransMode && transform) {
        if (m_offsetDrag) {
            int ox = dx, oy = dy;
            shiftLock(ox, oy);
            // The new offset is the press offset plus the locked delta; it is shown live, and the
            // configuration change is signalled on release.
            m_indOffX = m_offsetAtPress.x() + ox;
            m_indOffY = m_offsetAtPress.y() + oy;
            emit signalIndOffChanged();
            update();
            return;
        }
        int px = 0, py = 0, qx = 0, qy = 0;
        // The hover rectangle also includes the project's dewobble and row offsets for this slot,
        // on top of the individual offset.
        m_project->getDewobbleOffset(px, py, m_row, m_column, m_state);
        m_project->getDewobbleRowOffset(qx, qy, m_row, m_column, m_state);
        QRect r = getZoomedCropRect();
        const float z = m_zoom;
        r.moveTo(int(float(r.left()) + float(m_indOffX) * z + float(px) * z + float(qx) * z),
                 int(float(r.top()) + float(m_indOffY) * z + float(py) * z + float(qy) * z));
        // contains() together with the strict left and top tests leaves the rectangle's left and
        // top border lines outside.
        setCursor(r.contains(mx, my) && r.left() < mx && r.top() < my ? *m_cursors[CursorSizeAll]
                                                                      : QCursor(Qt::ArrowCursor));
        return;
    }
    if (m_dewobbleMode && transform) {
        if (m_dewobbleDrag) {
            int ox = dx, oy = dy;
            shiftLock(ox, oy);
            setActiveDewobbleOffset(m_dewobbleAtPress.x() + ox, m_dewobbleAtPress.y() + oy);
            emit signalDewobbleChanged();
            update();
            return;
        }
        int ax = 0, ay = 0;
        activeDewobbleOffset(ax, ay);
        QRect r = getZoomedCropRect();
        r.moveTo(int(float(r.left()) + float(ax) * m_zoom), int(float(r.top()) + float(ay) * m_zoom));
        setCursor(r.contains(mx, my) && r.left() < mx && r.top() < my ? *m_cursors[CursorSizeAll]
                                                                      : QCursor(Qt::ArrowCursor));
        return;
    }
    if (m_maskMode && masksEnabled()) {
        int px = 0, py = 0;
        getMouseCoordinatesOnImage(px, py, pos, true);
        if (m_drawing) {
            m_rubberBand = QPoint(px, py);
            update();
        } else if ((event->buttons() & Qt::LeftButton) && m_vertexDrag && m_selectedPoly
                   && m_vertexIndex < m_selectedPoly->points.size()) {
            m_selectedPoly->points[m_vertexIndex] = QPoint(px, py);
            update();
        }
    }
}

void ImageWidget::cropDragTo(int dx, int dy, Qt::KeyboardModifiers modifiers)
{
    const QRect p = m_cropAtPress;
    const int pL = p.left(), pT = p.top(), pR = p.right(), pB = p.bottom();
    // W and H are inclusive pixel sizes of the press rectangle, while maxX and maxY are the last
    // valid picture pixels.
    const int W = pR + 1 - pL, H = pB + 1 - pT;
    const int maxX = m_pictureWidth - 1, maxY = m_pictureHeight - 1;
    const bool corner = m_cropDrag == DragTopLeft || m_cropDrag == DragTopRight || m_cropDrag == DragBottomLeft
                        || m_cropDrag == DragBottomRight;
    // Control+Shift stands in for Alt here, matching panning(), which leaves that combination to
    // editing.
    const bool square = (modifiers & Qt::AltModifier)
                        || ((modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier));
    // +1 when dx and dy move together along the corner's constraint, -1 when opposite.
    const int sign = (m_cropDrag == DragTopLeft || m_cropDrag == DragBottomRight) ? 1 : -1;
    const bool left = m_cropDrag == DragTopLeft || m_cropDrag == DragBottomLeft;
    const bool top = m_cropDrag == DragTopLeft || m_cropDrag == DragTopRight;
    // `follow` becomes base + sign * lead; then both slide along that line
    // until the following edge lies on the picture.
    auto squareUp = [&](int &follow, int &lead, int base, bool lowEdge, int low, int high, int max) {
        // Example: bottom-right drag with W 100 and H 80 gives base H - W = -20 and sign 1; dy =
        // 10 makes dx = -10, so both sizes become 90. If the following edge would leave the
        // picture, the excess is added to both axes, which keeps the square.
        follow = base + sign * lead;
        int excess = 0;
        if (lowEdge && low + follow < 0)
            excess = -(low + follow);
        else if (!lowEdge && high + follow > max)
            excess = max - (high + follow);
        follow += excess;
        lead += sign * excess;
    };
    if (square && corner) {
        // The shorter side follows the longer one, so the rectangle squares toward the shorter
        // side first.
        if (W < H)
            squareUp(dy, dx, top ? H - W : W - H, top, pT, pB, maxY);
        else
            squareUp(dx, dy, left ? W - H : H - W, left, pL, pR, maxX);
    } else if (modifiers & Qt::ShiftModifier) {
        if (corner) {
            // Shift on a corner keeps the press aspect ratio, driven by the axis with the larger
            // movement. Example: W 200, H 100 (ratio 2), bottom-right, dx 30, dy 5: dx dominates,
            // so dy = 30 / 2 = 15. The int cast truncates toward zero.
            const float ratio = float(W) / float(H);
            auto fromX = [&] { dy = int(float(sign * dx) / ratio); };
            auto fromY = [&] { dx = int(float(sign * dy) * ratio); };
            if (std::abs(dx) > std::abs(dy))
                fromX();
            else
                fromY();
            auto limitX = [&] {
                if (left && pL + dx < 0) {
                    dx = -pL;
                    fromX();
                } else if (!left && pR + dx > maxX) {
                    dx = maxX - pR;
                    fromX();
                }
            };
            auto limitY = [&] {
                if (top && pT + dy < 0) {
                    dy = -pT;
                    fromY();
                } else if (!top && pB + dy > maxY) {
                    dy = maxY - pB;
                    fromY();
                }
            };
            // Each limit clamps its own axis to the picture and recomputes the other axis from it,
            // so the ratio survives the clamp.
            limitX();
            limitY();
        } else if (m_cropDrag == DragMove) {
            // A Shift move locks to the dominant axis, and a tie keeps the vertical movement.
            if (std::abs(dy) < std::abs(dx))
                dy = 0;
            else
                dx = 0;
        }
    }
    if (m_cropDrag == DragMove) {
        m_cropRect = p.translated(dx, dy);
        update();
        return;
    }
    // Only the edges belonging to the dragged handle move, each clamped to the range 0 through the
    // last pixel.
    int l = pL, t = pT, r = pR, b = pB;
    if (m_cropDrag == DragTopLeft || m_cropDrag == DragBottomLeft || m_cropDrag == DragLeft)
        l = qMax(pL + dx, 0);
    if (m_cropDrag == DragTopRight || m_cropDrag == DragBottomRight || m_cropDrag == DragRight)
        r = qMin(pR + dx, maxX);
    if (m_cropDrag == DragTopLeft || m_cropDrag == DragTopRight || m_cropDrag == DragTop)
        t = qMax(pT + dy, 0);
    if (m_cropDrag == DragBottomLeft || m_cropDrag == DragBottomRight || m_cropDrag == DragBottom)
        b = qMin(pB + dy, maxY);
    // A result with either side of 20 pixels or less is dropped, and the last accepted rectangle
    // stays; a width of 21 passes, 20 does not.
    if (r + 1 - l > 20 && b + 1 - t > 20) {
        m_cropRect = QRect(QPoint(l, t), QPoint(r, b));
        update();
    }
}

void ImageWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!editing() || panning(event->modifiers())) {
        setCursor(Qt::ArrowCursor);
        event->ignore();
        return;
    }
    if ((m_cropMode || m_cropTransformMode) && m_cropDrag != NoDrag) {
        m_cropDrag = NoDrag;
        const QRect p = m_cropAtPress, c = m_cropRect;
        // Reports the whole drag as one change against the press rectangle: the top-left shift and
        // the change in width and height.
        emit signalCropChanged(c.left() - p.left(), c.top() - p.top(),
                               (c.right() - c.left()) - (p.right() - p.left()),
                               (c.bottom() - c.top()) - (p.bottom() - p.top()));
    } else if (m_indTransMode && m_offsetDrag) {
        m_offsetDrag = false;
        // Reports the offset change since the press, together with the slot it applies to.
        emit signalIndTransChanged(m_indOffX - m_offsetAtPress.x(), m_indOffY - m_offsetAtPress.y(), m_row,
                                   m_column, m_state);
    } else if (m_dewobbleMode && m_dewobbleDrag) {
        m_dewobbleDrag = false;
        int ax = 0, ay = 0;
        activeDewobbleOffset(ax, ay);
        emitDewobbleChange(ax - m_dewobbleAtPress.x(), ay - m_dewobbleAtPress.y());
    } else if (m_maskMode && m_vertexDrag && m_selectedPoly) {
        m_vertexDrag = false;
        // Vertex drags change the polygon only locally while moving; the modification is reported
        // once, here.
        emit signalModifyMaskPoly(m_selectedPoly);
    }
}

void ImageWidget::emitDewobbleChange(int dx, int dy)
{
    // The delta goes into the pair chosen by the integer value of m_dewobbleType: 0 fills the
    // major pair, 1 the minor pair and 2 the row pair, matching the signal's parameter order. The
    // other pairs stay zero.
    int d[6] = {0, 0, 0, 0, 0, 0};
    d[2 * int(m_dewobbleType)] = dx;
    d[2 * int(m_dewobbleType) + 1] = dy;
    emit signalDewobbleTransformChanged(m_row, m_state, d[0], d[1], d[2], d[3], d[4], d[5]);
}

void ImageWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Creating polygons needs mask mode with m_polyCreation set and the eyedropper off.
    if (!m_maskMode || !m_polyCreation || m_eyedropperMode)
        return;
    if (m_drawing) {
        stopDrawingMaskPoly();
    } else {
        int px = 0, py = 0;
        getMouseCoordinatesOnImage(px, py, event->position().toPoint(), true);
        // The widget allocates the new polygon and keeps it in m_polys; it is reported only once
        // stopDrawingMaskPoly accepts it.
        auto *poly = new BwMaskPoly;
        poly->id = QUuid::createUuid().toString();
        poly->column = m_column;
        poly->row = m_row;
        poly->state = m_state;
        poly->points.append(QPoint(px, py));
        m_rubberBand = QPoint(px, py);
        m_polys.append(poly);
        m_selectedPoly = poly;
        m_drawing = true;
    }
    update();
}

void ImageWidget::stopDrawingMaskPoly()
{
    m_drawing = false;
    if (!m_selectedPoly)
        return;
    // At least three points are needed for an area; shorter polygons are removed from the list and
    // freed here, never reported.
    if (m_selectedPoly->points.size() >= 3) {
        emit signalCreateMaskPoly(m_selectedPoly);
        emit signalMaskPolySelected(m_selectedPoly);
    } else {
        m_polys.removeOne(m_selectedPoly);
        delete m_selectedPoly;
        m_selectedPoly = nullptr;
    }
}

void ImageWidget::keyPressEvent(QKeyEvent *event)
{
    // Holding Control hints at panning; the release and focus-out handlers reset the cursor.
    if (event->modifiers() & Qt::ControlModifier)
        setCursor(Qt::OpenHandCursor);
    const int step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape ends a polygon being drawn; with none it closes the dialog.
        if (m_drawing)
            stopDrawingMaskPoly();
        else
            event->ignore();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Only the mask tool deletes polygons; elsewhere the key is not ours.
        if (m_maskMode && m_selectedPoly) {
            emit signalDeleteMaskPoly(m_selectedPoly);
            emit signalMaskPolySelected(nullptr);
        } else {
            event->ignore();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is still ignored after the signal, so the parent also receives it.
        if (m_cropMode)
            emit signalCropFinished();
        event->ignore();
        return;
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    default:
        event->ignore();
        return;
    }
    // Arrow keys move by 1 picture pixel, or 10 with Shift. Crop keys move without resizing, and
    // the individual-offset key only signals the step without changing the local offset. The
    // dewobble key updates the local offset and then signals both the step and the change.
    if (m_cropMode || m_cropTransformMode) {
        emit signalCropChanged(dx, dy, 0, 0);
    } else if (m_indTransMode) {
        emit signalIndTransChanged(dx, dy, m_row, m_column, m_state);
    } else if (m_dewobbleMode) {
        int ax = 0, ay = 0;
        activeDewobbleOffset(ax, ay);
        setActiveDewobbleOffset(ax + dx, ay + dy);
        emitDewobbleChange(dx, dy);
        emit signalDewobbleChanged();
    } else {
        event->ignore();
        return;
    }
    update();
}

void ImageWidget::keyReleaseEvent(QKeyEvent *event)
{
    // Resets the cursor on any key release so the Control hand hint does not persist.
    setCursor(Qt::ArrowCursor);
    QWidget::keyReleaseEvent(event);
}

void ImageWidget::focusOutEvent(QFocusEvent *event)
{
    // Losing focus means a later Control release would not reach the widget, so the cursor is
    // reset here.
    setCursor(Qt::ArrowCursor);
    QWidget::focusOutEvent(event);
}

void ImageWidget::sampleColor(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    QColor processed, original;
    // Averages the 3x3 neighbourhood clipped to the image, so a corner pixel such as (0, 0)
    // averages only 4 pixels.
    auto average = [](BwImage *image, int cx, int cy, QColor &colour) {
        if (!image || image->isNull())
            return false;
        float r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = qMax(cy - 1, 0); y <= qMin(cy + 1, image->height - 1); ++y)
            for (int x = qMax(cx - 1, 0); x <= qMin(cx + 1, image->width - 1); ++x) {
                const BwColor c = image->pixel(x, y);
                r += c.r;
                g += c.g;
                b += c.b;
                ++n;
            }
        if (n == 0)
            return false;
        colour.setRgbF(r / n, g / n, b / n);
        return true;
    };
    // The processed colour is read from the zoomed visible image at view coordinates, while the
    // original is read from the unprocessed image at picture coordinates. The signal depends only
    // on the original, so the processed colour can still be invalid when emitted.
    average(m_visibleImage, pos.x() - m_gapX, pos.y() - m_gapY, processed);
    int ox = 0, oy = 0;
    getMouseCoordinatesOnImage(ox, oy, pos, true);
    if (average(m_unprocessedImage, ox, oy, original))
        emit signalColorSampled(original, processed);
}

bool ImageWidget::polyPickTest(QPolygon *polygon, int x, int y) const
{
    // The odd-even rule makes overlapping loops of a self-intersecting polygon count as outside.
    return polygon->containsPoint(QPoint(x, y), Qt::OddEvenFill);
}

bool ImageWidget::lineClickTest(int x1, int y1, int x2, int y2, int px, int py) const
{
    BwVector3d<double> v{double(x2 - x1), double(y2 - y1), 0};
    BwVector3d<double> w{double(px - x1), double(py - y1), 0};
    const double length = std::sqrt(BwVector3d<double>::VectorDotProduct(v, v));
    // t is the projection of the click onto the segment as a fraction of its length; a zero-length
    // segment yields NaN, which fails the next test and returns false.
    const double t = BwVector3d<double>::VectorDotProduct(w, v) / (length * length);
    if (!(t > 0 && t < 1))
        return false;
    // Example: segment (0,0)-(10,0) and click (4,2) give t 0.4, a foot point (4,0) and a distance
    // of 2. That is a hit at zoom 1 (limit 5) but a miss at zoom 4 (limit 1.25).
    const int fx = int(x1 + t * v.x), fy = int(y1 + t * v.y);
    return std::hypot(double(px - fx), double(py - fy)) < 5.0 / m_zoom;
}
