// Mouse, keys, snapping, in-place text editing and the context menu of the canvas.
#include "skineditor/window/skineditor2.h"

#include "skineditor/skinmodel2.h"
#include "skineditor/window/dialogskin2.h"
#include "skineditor/window/textboxedit.h"
#include "skin/skinelementresizable.h"
#include "skin/skinelementtext.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QQueue>
#include <QTextBlock>

#include <cmath>
#include <cstdlib>

namespace {

// A far coordinate for the axis an edge does not move.
constexpr int Far = 10000;
// Handle zones reach 9 skin pixels either side of an edge; within is inclusive, so a zone is 19
// pixels wide.
constexpr int HandleReach = 9;

// Indexed by handleAt's result: 0 top-left, 1 top, 2 top-right, 3 left, 4 right, 5 bottom-left, 6
// bottom, 7 bottom-right.
const Qt::CursorShape handleCursors[8] = {
    Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
    Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor};

bool within(int a, int b)
{
    return std::abs(a - b) <= HandleReach;
}

} // namespace

QPoint SkinEditor2::skinPoint(const QPointF &widgetPoint) const
{
    // Truncates toward zero: at zoom 2, widget x 15 gives skin x 7.
    return QPoint(int(widgetPoint.x() / m_zoom), int(widgetPoint.y() / m_zoom));
}

int SkinEditor2::roundToGrid(int v) const
{
    const int g = std::max(1, m_grid);
    const int q = v / g;
    const int r = v % g;
    return q * g + (r > g / 2 ? g : 0);
}

QPoint SkinEditor2::snapPointToGrid(QPoint p, bool invert) const
{
    // Snaps when the setting is on without Control, or off with Control held.
    if (m_snapToGrid == invert)
        return p;
    return QPoint(roundToGrid(p.x()), roundToGrid(p.y()));
}

// Clears the guide map even when not snapping. Walks every element breadth-first, skipping the
// root, selected elements and those whose parent is selected, so a dragged group never snaps to
// itself. Per axis, a line within 19 pixels shows a guide and one within 9 moves the point onto
// it; later elements and lines overwrite earlier ones, and the map keeps one guide per element,
// the y guide winning over x. Example: x 103 near a left edge at 100 snaps to 100.
QPoint SkinEditor2::snapPointToGuides(QPoint p, bool invert)
{
    m_guides.clear();
    if (m_snapToGuides == invert)
        return p;
    m_centerLineHorizontal = false;
    m_centerLineVertical = false;
    QPoint r = p;
    QQueue<SkinElement *> queue;
    queue.enqueue(m_model->root);
    while (!queue.isEmpty()) {
        SkinElement *e = queue.dequeue();
        for (SkinElement *child : e->children)
            queue.enqueue(child);
        if (e == m_model->root || m_model->selection().contains(e) || m_model->parentSelected(e))
            continue;
        const int x = e->x(), y = e->y(), w = e->w(), h = e->h();
        const int xs[3] = {x, x + w / 2, x + w};
        const int ys[3] = {y, y + h / 2, y + h};
        for (int i = 0; i < 3; ++i) {
            const int d = std::abs(xs[i] - p.x());
            if (d <= 19)
                m_guides.insert(e, GuideType(GuideLeft + i));
            if (d <= 9)
                r.setX(xs[i]);
        }
        for (int i = 0; i < 3; ++i) {
            const int d = std::abs(ys[i] - p.y());
            if (d <= 19)
                m_guides.insert(e, GuideType(GuideTop + i));
            if (d <= 9)
                r.setY(ys[i]);
        }
    }
    // The canvas centre is checked last, so its snap wins over any element line.
    const int dx = std::abs(p.x() - m_width / 2);
    m_centerLineVertical = dx <= 19;
    if (dx <= 9)
        r.setX(m_width / 2);
    const int dy = std::abs(p.y() - m_height / 2);
    m_centerLineHorizontal = dy <= 19;
    if (dy <= 9)
        r.setY(m_height / 2);
    return r;
}

QPoint SkinEditor2::combinedSnap(QPoint target, bool control)
{
    const QPoint q = snapPointToGuides(target, control);
    // Guides take priority; the grid applies only when guides left the point unchanged, which
    // includes a point already exactly on a guide line.
    return q == target ? snapPointToGrid(target, control) : q;
}

// Tools whose element is drawn by dragging a rubber band; the others create at the release point.
bool SkinEditor2::isCurrentToolResizable() const
{
    switch (m_tool) {
    case ToolSelect: case ToolRectangle: case ToolText: case ToolContainer: case ToolSwf:
    case ToolExternal:
        return true;
    default:
        return false;
    }
}

bool SkinEditor2::hasHandles(SkinElement *e) const
{
    // Handles only for resizable elements not locked themselves or through a parent.
    return e && dynamic_cast<SkinElementResizable *>(e) && !e->guilock
        && !m_model->parentGuiLocked(e);
}

// The handle (0..7) whose zone holds p, -1 for none; -2 strictly inside.
int SkinEditor2::handleAt(SkinElement *e, QPoint p) const
{
    const int x = e->x(), y = e->y(), w = e->w(), h = e->h();
    const int px = p.x(), py = p.y();
    // Strict bounds, so points on an edge are not inside. Corners are tested before edges, so
    // corner zones win. Example: element at (100, 100) sized 50 by 40 and point (95, 120) gives 3,
    // the left edge.
    const bool insideX = x < px && px < x + w;
    const bool insideY = y < py && py < y + h;
    if (insideX && insideY)
        return -2;
    if (within(x, px) && within(y, py)) return 0;
    if (within(x + w, px) && within(y, py)) return 2;
    if (within(x, px) && within(y + h, py)) return 5;
    if (within(x + w, px) && within(y + h, py)) return 7;
    if (within(x, px) && insideY) return 3;
    if (within(x + w, px) && insideY) return 4;
    if (within(y, py) && insideX) return 1;
    if (within(y + h, py) && insideX) return 6;
    return -1;
}

void SkinEditor2::changeActiveElement(SkinElement *e)
{
    if (m_model->activeElement() != e)
        m_model->setActiveElement(e);
}

// Elements whose parent is selected are skipped, so only the topmost selected ones are shifted.
void SkinEditor2::moveTopLevelSelected(int dx, int dy)
{
    for (SkinElement *e : m_model->selection()) {
        if (m_model->parentSelected(e))
            continue;
        e->setX(e->x() + dx, false);
        e->setY(e->y() + dy, false);
    }
}

QPoint SkinEditor2::shiftConstrained(int dx, int dy, bool shift) const
{
    // Keeps only the longer axis, ties keeping y: (5, -8) gives (0, -8) and (4, 4) gives (0, 4).
    if (shift) {
        if (std::abs(dx) > std::abs(dy))
            dy = 0;
        else
            dx = 0;
    }
    return QPoint(dx, dy);
}

// A right press only records the point. A resizable tool starts a band at the grid-snapped press,
// Control ignored; other tools stop after that. With the select tool, a press on a handle of the
// active element starts a resize of the whole selection, and a press on an unlocked element
// without Control starts a move.
void SkinEditor2::mousePressEvent(QMouseEvent *event)
{
    m_mouseDown = true;
    m_press = skinPoint(event->position());
    m_rubberBand = QRect();
    if (event->button() == Qt::RightButton)
        return;
    if (isCurrentToolResizable()) {
        const QPoint p = snapPointToGrid(m_press, false);
        m_rubberBand = QRect(p, QSize(0, 0));
        m_rubberBandActive = true;
    }
    if (m_tool != ToolSelect)
        return;

    SkinElement *active = m_model->activeElement();
    m_resizing = false;
    if (hasHandles(active)) {
        m_resizeDx = m_resizeDy = m_resizeDw = m_resizeDh = 0;
        const int handle = handleAt(active, m_press);
        if (handle >= 0) {
            m_resizing = true;
            m_handle = handle;
        }
    }
    if (m_resizing) {
        m_rubberBandActive = false;
        // Every selected element's start geometry is kept, since the resize deltas apply to each
        // of them.
        m_startRects.clear();
        for (SkinElement *e : m_model->selection())
            m_startRects.insert(e, QRect(e->x(), e->y(), e->w(), e->h()));
        return;
    }

    // A locked element, Control or empty canvas leaves the band running for band selection.
    SkinElement *e = findElement(m_press.x(), m_press.y(), true);
    if (!e || e->guilock || m_model->parentGuiLocked(e)
        || (event->modifiers() & Qt::ControlModifier))
        return;
    m_moving = true;
    m_rubberBandActive = false;
    m_moveOffset = QPoint();
    // Pressing an element already selected, or one whose parent is selected, keeps the selection
    // so the whole group moves.
    if (!m_model->selection().contains(e) && !m_model->parentSelected(e)) {
        m_model->deselect();
        changeActiveElement(e);
        m_model->selectElement(e);
        m_pickedElement = e;
    }
}

void SkinEditor2::bandSelect(bool control)
{
    // Without Control the selection is rebuilt on every move; with it the band adds to the
    // existing one.
    if (!control)
        m_model->clearSelection();
    QQueue<SkinElement *> queue;
    queue.enqueue(m_model->root);
    while (!queue.isEmpty()) {
        SkinElement *e = queue.dequeue();
        for (SkinElement *child : e->children)
            queue.enqueue(child);
        // Skips the root, already selected elements, hidden or locked ones (by their own flag or a
        // parent's) and those not meeting the band.
        if (e == m_model->root || m_model->selection().contains(e) || !e->guivisible
            || !m_model->parentGuiVisible(e) || e->guilock || m_model->parentGuiLocked(e)
            || !e->rect().intersects(m_rubberBand))
            continue;
        m_model->selectElement(e);
        // The first element picked becomes active when none is.
        if (!m_model->activeElement())
            m_model->setActiveElement(e);
    }
    // The constructor links changed to update, so the canvas repaints.
    emit m_model->changed();
    SkinElement *active = m_model->activeElement();
    // An active element the rebuild left out loses its active state.
    if (active && !m_model->selection().contains(active))
        m_model->setActiveElement(nullptr);
}

void SkinEditor2::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint c = skinPoint(event->position());
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (m_rubberBandActive) {
        // Corners are the min and max of press and current point, so dragging up or left works;
        // each corner is snapped on its own.
        m_rubberBand.setTopLeft(snapPointToGrid(
            QPoint(std::min(m_press.x(), c.x()), std::min(m_press.y(), c.y())), control));
        m_rubberBand.setBottomRight(snapPointToGrid(
            QPoint(std::max(m_press.x(), c.x()), std::max(m_press.y(), c.y())), control));
        // Only the select and container tools select live; other tools just draw the band.
        if (m_tool == ToolSelect || m_tool == ToolContainer)
            bandSelect(control);
        update();
    } else if (m_moving) {
        SkinElement *a = m_model->activeElement();
        if (!a)
            return;
        // Undoes the previous preview first, so each offset is worked out from the original
        // positions instead of adding up. The active element's new top-left is what snaps: at
        // (100, 100) dragged by (13, 0) with a guide at 110, the offset is (10, 0).
        moveTopLevelSelected(-m_moveOffset.x(), -m_moveOffset.y());
        const QPoint d = shiftConstrained(c.x() - m_press.x(), c.y() - m_press.y(), shift);
        const QPoint q = combinedSnap(QPoint(a->x() + d.x(), a->y() + d.y()), control);
        m_moveOffset = QPoint(q.x() - a->x(), q.y() - a->y());
        moveTopLevelSelected(m_moveOffset.x(), m_moveOffset.y());
        update();
    } else if (m_resizing) {
        applyResize(c, shift, control);
    } else {
        SkinElement *active = m_model->activeElement();
        if (hasHandles(active) && !m_editBox && m_tool == ToolSelect) {
            const int handle = handleAt(active, c);
            setCursor(handle >= 0 ? handleCursors[handle] : Qt::ArrowCursor);
        }
    }
}

void SkinEditor2::applyResize(QPoint c, bool shift, bool control)
{
    SkinElement *active = m_model->activeElement();
    if (!active || !m_startRects.contains(active))
        return;
    const QRect start = m_startRects.value(active);
    const int ox = start.x(), oy = start.y(), ow = start.width(), oh = start.height();
    // Width over height of the start rect, used by proportional corner drags.
    const float ratio = float(ow) / float(oh);
    const int dx = c.x() - m_press.x();
    const int dy = c.y() - m_press.y();
    int px, py;
    // The smaller mouse delta drives both axes: start 200 by 100 (ratio 2) and delta (10, 30) give
    // px 10, py 5.
    if (std::abs(dx) < std::abs(dy)) {
        px = dx;
        py = int(float(dx) / ratio);
    } else {
        px = int(float(dy) * ratio);
        py = dy;
    }
    // Handles 2 and 5 move x and y in opposite directions, so one component is negated.
    if (m_handle == 2 || m_handle == 5) {
        if (std::abs(dx) < std::abs(dy))
            py = -py;
        else
            px = -px;
    }
    // Bound on the proportional height change: start height 100 with ratio 2 gives 95.
    const int limit = int(oh - 10.0 / double(ratio));
    const bool proportional = shift && (m_handle == 0 || m_handle == 2 || m_handle == 5 || m_handle == 7);
    int rdx = 0, rdy = 0, rdw = 0, rdh = 0;
    int a = 0, b = 0;
    QPoint q;
    // A moved left or top edge shifts position and shrinks size by the same amount, keeping the
    // opposite edge still. Unless proportional, the dragged point is snapped, and each moving edge
    // is clamped to leave at least 10 pixels: handle 3 on a 50 wide element dragged 60 right moves
    // 40, leaving width 10.
    switch (m_handle) {
    case 0:
        if (proportional) {
            a = std::min(px, ow - 10); b = std::min(py, limit);
        } else {
            q = combinedSnap(QPoint(ox + dx, oy + dy), control);
            a = std::min(q.x() - ox, ow - 10); b = std::min(q.y() - oy, oh - 10);
        }
        rdx = a; rdy = b; rdw = -a; rdh = -b;
        break;
    case 1:
        q = combinedSnap(QPoint(Far, oy + dy), control);
        b = std::min(q.y() - oy, oh - 10);
        rdy = b; rdh = -b;
        break;
    case 2:
        if (proportional) {
            a = std::max(px, 10 - ow); b = std::min(py, limit);
        } else {
            q = combinedSnap(QPoint(ox + ow + dx, oy + dy), control);
            a = std::max(q.x() - (ox + ow), 10 - ow); b = std::min(q.y() - oy, oh - 10);
        }
        rdy = b; rdw = a; rdh = -b;
        break;
    case 3:
        q = combinedSnap(QPoint(ox + dx, Far), control);
        a = std::min(q.x() - ox, ow - 10);
        rdx = a; rdw = -a;
        break;
    case 4:
        q = combinedSnap(QPoint(ox + ow + dx, Far), control);
        rdw = std::max(q.x() - (ox + ow), 10 - ow);
        break;
    case 5:
        if (proportional) {
            a = std::min(px, ow - 10); b = std::max(py, -limit);
        } else {
            q = combinedSnap(QPoint(ox + dx, oy + oh + dy), control);
            a = std::min(q.x() - ox, ow - 10); b = std::max(q.y() - (oy + oh), 10 - oh);
        }
        rdx = a; rdw = -a; rdh = b;
        break;
    case 6:
        q = combinedSnap(QPoint(Far, oy + oh + dy), control);
        rdh = std::max(q.y() - (oy + oh), 10 - oh);
        break;
    case 7:
        if (proportional) {
            a = std::max(px, 10 - ow); b = std::max(py, -limit);
        } else {
            q = combinedSnap(QPoint(ox + ow + dx, oy + oh + dy), control);
            // No clamp here; the loop below still keeps every width and height at least 10.
            a = q.x() - (ox + ow); b = q.y() - (oy + oh);
        }
        rdw = a; rdh = b;
        break;
    }
    // The same deltas apply to every element in m_startRects, each from its own start rect;
    // non-resizable ones are left alone.
    m_resizeDx = rdx; m_resizeDy = rdy; m_resizeDw = rdw; m_resizeDh = rdh;
    for (auto it = m_startRects.cbegin(); it != m_startRects.cend(); ++it) {
        auto *r = dynamic_cast<SkinElementResizable *>(it.key());
        if (!r)
            continue;
        const QRect s = it.value();
        r->setX(s.x() + rdx, false);
        r->setY(s.y() + rdy, false);
        r->setW(std::max(s.width() + rdw, 10), false);
        r->setH(std::max(s.height() + rdh, 10), false);
    }
    update();
}

// Puts every element back to its start geometry; release calls this before emitting the deltas.
void SkinEditor2::restoreResized()
{
    for (auto it = m_startRects.cbegin(); it != m_startRects.cend(); ++it) {
        auto *r = dynamic_cast<SkinElementResizable *>(it.key());
        if (!r)
            continue;
        const QRect s = it.value();
        r->setX(s.x(), false);
        r->setY(s.y(), false);
        r->setW(s.width(), false);
        r->setH(s.height(), false);
    }
}

// Empty canvas or a parent-locked element clears the selection and the active sound; a plain click
// selects just that element; Control adds an unselected element, making it active if nothing was
// selected, and removes a selected one unless this press picked it, moving the active state to the
// first remaining element.
void SkinEditor2::clickSelect(QPoint c, bool control)
{
    SkinElement *e = findElement(c.x(), c.y(), true);
    if (!e || m_model->parentGuiLocked(e)) {
        m_model->deselect();
        m_model->setActiveSound(nullptr);
    } else if (!control) {
        m_model->deselect();
        changeActiveElement(e);
        m_model->selectElement(e);
    } else if (!m_model->selection().contains(e)) {
        if (m_model->selection().isEmpty())
            changeActiveElement(e);
        m_model->selectElement(e);
    } else if (e != m_pickedElement) {
        m_model->deselectElement(e);
        if (m_model->activeElement() == e)
            m_model->setActiveElement(m_model->selection().value(0));
    }
}

void SkinEditor2::mouseReleaseEvent(QMouseEvent *event)
{
    // Guides, centre lines and the band end on any release, right button included.
    m_guides.clear();
    m_centerLineHorizontal = m_centerLineVertical = false;
    m_mouseDown = false;
    m_rubberBandActive = false;
    if (event->button() == Qt::RightButton)
        return;
    const QPoint c = skinPoint(event->position());
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;

    if (m_tool == ToolSelect) {
        // A move with no travel falls through to click selection, since the band set at press has
        // zero size.
        if (m_moving && c != m_press) {
            if (SkinElement *a = m_model->activeElement()) {
                // The preview is undone first so the emitted delta, computed the same way as in
                // the move, is measured from the original positions.
                moveTopLevelSelected(-m_moveOffset.x(), -m_moveOffset.y());
                m_moveOffset = QPoint();
                const QPoint d = shiftConstrained(c.x() - m_press.x(), c.y() - m_press.y(), shift);
                const QPoint q = combinedSnap(QPoint(a->x() + d.x(), a->y() + d.y()), control);
                m_guides.clear();
                m_centerLineHorizontal = m_centerLineVertical = false;
                emit signalMoveSelectedElements(q.x() - a->x(), q.y() - a->y());
            }
        } else if (m_resizing) {
            setCursor(Qt::ArrowCursor);
            restoreResized();
            m_startRects.clear();
            emit signalResizeSelectedElements(m_resizeDx, m_resizeDy, m_resizeDw, m_resizeDh);
        } else if (m_rubberBand.width() <= 0 && m_rubberBand.height() <= 0) {
            clickSelect(c, control);
        }
        m_pickedElement = nullptr;
        emit signalSelectionChanged();
    } else if (isCurrentToolResizable()) {
        int w = m_rubberBand.width();
        int h = m_rubberBand.height();
        // A band of 4 pixels or less each way becomes a default 100 by 20 from its top-left, then
        // grid-snapped: a click at (10, 10) gives (10, 10) to (109, 29).
        if (w <= 4 && h <= 4) {
            m_rubberBand.setBottomRight(snapPointToGrid(
                QPoint(m_rubberBand.left() + 99, m_rubberBand.top() + 19), control));
            w = m_rubberBand.width();
            h = m_rubberBand.height();
        }
        emit signalCreateElement(m_tool, m_rubberBand.left(), m_rubberBand.top(), w, h);
        emit signalResetTool();
    } else {
        const QPoint p = snapPointToGrid(c, control);
        emit signalCreateElement(m_tool, p.x(), p.y(), 0, 0);
        emit signalResetTool();
    }
    update();
    setCursor(Qt::ArrowCursor);
    m_moving = false;
    m_resizing = false;
}

void SkinEditor2::keyPressEvent(QKeyEvent *event)
{
    // Arrows move by 1, or 10 with Shift.
    const int step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace: emit signalDeleteSelectedElements(); break;
    case Qt::Key_Left: emit signalMoveSelectedElements(-step, 0); break;
    case Qt::Key_Right: emit signalMoveSelectedElements(step, 0); break;
    case Qt::Key_Up: emit signalMoveSelectedElements(0, -step); break;
    case Qt::Key_Down: emit signalMoveSelectedElements(0, step); break;
    default: break;
    }
    // Ignored even when handled, so the key also goes on to the parent widget.
    event->ignore();
}

void SkinEditor2::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_tool != ToolSelect || event->button() != Qt::LeftButton)
        return;
    const QPoint c = skinPoint(event->position());
    SkinElement *e = findElement(c.x(), c.y(), true);
    if (dynamic_cast<SkinElementText *>(e))
        editSkinElementText(e);
}

void SkinEditor2::editSkinElementText(SkinElement *element)
{
    // The box covers the element scaled to widget pixels, and the 10.5 point font is scaled by the
    // zoom to match the painted text.
    auto *t = static_cast<SkinElementText *>(element);
    auto *box = new TextBoxEdit(this);
    m_editBox = box;
    box->setGeometry(int(t->x() * m_zoom), int(t->y() * m_zoom), int(t->w() * m_zoom),
                     int(t->h() * m_zoom));
    QPalette palette = box->palette();
    palette.setBrush(QPalette::Base, QBrush(t->backgroundcolor));
    box->setPalette(palette);
    box->setTextColor(t->textcolor.isValid() ? t->textcolor : QColor(Qt::black));
    QFont font = box->font();
    font.setPointSizeF(10.5 * m_zoom);
    box->setFont(font);
    box->setWordWrapMode(t->wordwrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    box->setAcceptRichText(false);
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                               Qt::AlignJustify};
    const QStringList lines = t->text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Alignment is set before each line so every paragraph takes it; values outside 0 to 3
        // leave the default.
        if (t->textalign >= 0 && t->textalign <= 3)
            box->setAlignment(alignments[t->textalign]);
        // Lines after the first start with a newline so each becomes its own paragraph.
        box->insertPlainText(i == 0 ? lines.at(i) : QLatin1Char('\n') + lines.at(i));
        box->moveCursor(QTextCursor::End);
    }
    box->setCursorWidth(int(m_zoom));
    box->setUndoRedoEnabled(false);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    connect(box, &QTextEdit::textChanged, this, &SkinEditor2::textBoxEditChanged);
    connect(box, &TextBoxEdit::closeEdit, this, &SkinEditor2::closeTextBoxEdit);
    box->setFocus();
    box->show();
}

void SkinEditor2::textBoxEditChanged()
{
    if (!m_editBox)
        return;
    // A fresh text element carries only the new text, and the signal names PropText as the
    // property to apply.
    auto *source = new SkinElementText(m_model);
    source->text = m_editBox->toPlainText();
    emit signalModifySelectedElements(source, SkinPropertyIds::PropText);
}

void SkinEditor2::closeTextBoxEdit()
{
    // deleteLater because closeEdit comes from the box itself, deferring the delete until control
    // leaves the box's own signal.
    if (m_editBox)
        m_editBox->deleteLater();
    m_editBox = nullptr;
}

void SkinEditor2::showContextMenu(const QPoint &pos)
{
    // No menu when nothing is selected; the dialog fills the entries.
    if (m_model->selection().isEmpty())
        return;
    QMenu menu(this);
    m_dialog->fillCanvasContextMenu(&menu);
    menu.exec(mapToGlobal(pos));
}
