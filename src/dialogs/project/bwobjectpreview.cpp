/*
 * Turns mouse and key input into moves through the project's grid of columns, rows and states, and
 * paints the thumbnail of the current cell centred on a white background. Key presses and grabber
 * drags go through moveImage, which applies swap and reverse, lets handleOverflow wrap or clamp,
 * then repaints and emits moved(). Absolute mode maps the pointer straight to a cell. Joystick
 * mode relies on a timer started in the constructor that steps while the button is held. A press
 * stores the reference point that grabber and joystick measure from.
 */
#include "dialogs/project/bwobjectpreview.h"

#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {

// The step along one axis: the sign of d once |d| passes the step distance.
int stepOf(int d)
{
    // Exactly stepDistance is not enough: d = 20 gives 0 and d = 25 gives 1. However far the mouse
    // went, one call yields at most one step.
    if (d > BwObjectPreview::stepDistance)
        return 1;
    if (d < -BwObjectPreview::stepDistance)
        return -1;
    return 0;
}

// Wraps to the opposite end or clamps.
int fitIntoRange(int value, int count, bool wrap)
{
    // Example with count 36: 36 becomes 0 when wrapping and 35 when clamping; -1 becomes 35 when
    // wrapping and 0 when clamping.
    if (value >= count)
        return wrap ? 0 : count - 1;
    if (value < 0)
        return wrap ? count - 1 : 0;
    return value;
}

} // namespace

BwObjectPreview::BwObjectPreview(BwObjectProject *project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
    , m_timer(new QTimer(this))
{
    // Strong focus lets the widget take keyboard focus by click or Tab, so the arrow keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    connect(m_timer, &QTimer::timeout, this, &BwObjectPreview::joystickStep);
    // The timer runs for the widget's whole life; joystickStep ignores every tick that comes
    // without a held button in joystick mode.
    m_timer->start(joystickIntervalMs);
}

void BwObjectPreview::moveImage(int dx, int dy, int dstate)
{
    // No change means no repaint and no moved().
    if (dx == 0 && dy == 0 && dstate == 0)
        return;
    // The swap comes first, so reverseHorizontal then governs the motion that arrived on the
    // vertical axis.
    if (swapVerticalHorizontal)
        std::swap(dx, dy);
    // Unreversed, the column moves against the input: Right (dx = 1) takes column 5 to 4.
    currentColumn += reverseHorizontal ? dx : -dx;
    currentRow += reverseVertical ? dy : -dy;
    // The state is never swapped or reversed.
    currentState += dstate;
    handleOverflow();
    update();
    emit moved();
}

void BwObjectPreview::handleOverflow()
{
    currentColumn = fitIntoRange(currentColumn, m_project->columns, wrapHorizontal);
    currentRow = fitIntoRange(currentRow, m_project->rows, wrapVertical);
    // States are always clamped, never wrapped.
    currentState = fitIntoRange(currentState, m_project->states, false);
}

QImage BwObjectPreview::currentThumbnail() const
{
    // With no picture for the cell, the empty image makes paintEvent show plain white and
    // absolutePosition fall back to the widget's size.
    const QSharedPointer<BwObjectImage> picture =
        m_project->image(currentColumn, currentRow, currentState, currentAnimation);
    return picture ? picture->thumbnail : QImage();
}

void BwObjectPreview::absolutePosition(QMouseEvent *event)
{
    const QImage thumbnail = currentThumbnail();
    int w = thumbnail.width();
    int h = thumbnail.height();
    int ox = 0;
    int oy = 0;
    // Without a thumbnail, the whole widget width becomes the mapped area with no offset.
    if (w != 0)
        ox = (width() - w) / 2;
    else
        w = width();
    if (h != 0)
        oy = (height() - h) / 2;
    else
        h = height();
    const QPoint position = event->position().toPoint();
    // fx runs from 0 at the thumbnail's left edge to 1 at its right edge; a point outside gives a
    // value below 0 or above 1, which handleOverflow later wraps or clamps.
    float fx = float(position.x() - ox) / float(w);
    float fy = float(position.y() - oy) / float(h);
    if (swapVerticalHorizontal)
        std::swap(fx, fy);
    // Unreversed, the mapping runs right to left, as moveImage does. Example: 36 columns, a
    // 200-pixel thumbnail at offset 0, a click at x = 50: fx = 0.25, flipped to 0.75, column =
    // floor(36 × 0.75) = 27.
    if (!reverseHorizontal)
        fx = 1.0f - fx;
    if (!reverseVertical)
        fy = 1.0f - fy;
    const int column = int(std::floor(float(m_project->columns) * fx));
    const int row = int(std::floor(float(m_project->rows) * fy));
    // Dragging within one cell emits nothing.
    if (column == currentColumn && row == currentRow)
        return;
    currentColumn = column;
    currentRow = row;
    handleOverflow();
    update();
    emit moved();
}

void BwObjectPreview::joystickStep()
{
    if (!m_buttonDown || controlType != ObjectControlJoystick)
        return;
    // In joystick mode the reference stays at the press point, so holding the mouse off centre
    // keeps stepping once per tick.
    const QPoint d = m_currentPoint - m_referencePoint;
    moveImage(stepOf(d.x()), stepOf(d.y()), 0);
}

void BwObjectPreview::mousePressEvent(QMouseEvent *event)
{
    m_buttonDown = true;
    // Both points start at the press, so a joystick tick before any movement takes no step.
    m_referencePoint = event->position().toPoint();
    m_currentPoint = m_referencePoint;
    if (controlType == ObjectControlAbsolute)
        absolutePosition(event);
}

void BwObjectPreview::mouseReleaseEvent(QMouseEvent *)
{
    m_buttonDown = false;
}

void BwObjectPreview::mouseMoveEvent(QMouseEvent *event)
{
    m_currentPoint = event->position().toPoint();
    if (!m_buttonDown)
        return;
    if (controlType == ObjectControlAbsolute) {
        absolutePosition(event);
    } else if (controlType == ObjectControlGrabber) {
        const QPoint d = m_currentPoint - m_referencePoint;
        const int sx = stepOf(d.x());
        const int sy = stepOf(d.y());
        // The reference advances by one step distance per step, keeping the remainder. Press at x
        // = 0, move to 45: one step, reference 20; a move to 46 gives d = 26 and another step.
        m_referencePoint += QPoint(sx, sy) * stepDistance;
        moveImage(sx, sy, 0);
    }
}

void BwObjectPreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // dx = -1, which moveImage turns into column + 1 unless horizontally reversed.
        moveImage(-1, 0, 0);
        break;
    case Qt::Key_Right:
        moveImage(1, 0, 0);
        break;
    case Qt::Key_Up:
        moveImage(0, -1, 0);
        break;
    case Qt::Key_Down:
        moveImage(0, 1, 0);
        break;
    // The state steps by one and is clamped at both ends.
    case Qt::Key_PageUp:
    case Qt::Key_Minus:
        moveImage(0, 0, -1);
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Plus:
        moveImage(0, 0, 1);
        break;
    default:
        // Escape, Enter and the rest belong to the dialog.
        QWidget::keyPressEvent(event);
        return;
    }
    // Handled keys are marked accepted so they do not travel on to the parent dialog.
    event->accept();
}

void BwObjectPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The white fill comes first so a missing thumbnail leaves a plain background; the image is
    // centred by the same offsets absolutePosition uses.
    painter.fillRect(rect(), Qt::white);
    const QImage thumbnail = currentThumbnail();
    if (!thumbnail.isNull())
        painter.drawImage((width() - thumbnail.width()) / 2, (height() - thumbnail.height()) / 2, thumbnail);
}
