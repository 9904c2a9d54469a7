/*
 * Draws a three by three grid of cells and lets a press, or a drag with the left button held, pick
 * one of them. setCurrentId is the one place where the id is stored and idChanged is emitted;
 * painting reads the stored id only.
 */
#include "foundation/widgets/bwanchorwidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Cells of 7 pixels with a 1 pixel gap: three of them span 8 + 8 + 7 = 23 pixels, the widget's
// fixed size.
constexpr int CellPitch = 8;
constexpr int CellSize = 7;
}

BwAnchorWidget::BwAnchorWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(23, 23);
}

void BwAnchorWidget::setCurrentId(int id)
{
    if (id < 0 || id > 8)
        id = -1;
    if (id != m_currentId) {
        m_currentId = id;
        emit idChanged(id);
    }
    update();
}

void BwAnchorWidget::pickAt(const QPoint &pos)
{
    // Example: a press at (17, 9) gives row 9 / 8 = 1 and column 17 / 8 = 2, so id 3 + 2 = 5. A
    // gap pixel belongs to the cell before it.
    const int id = 3 * (pos.y() / CellPitch) + pos.x() / CellPitch;
    // An id outside 0..8, such as one from dragging below the grid, leaves the current id as it
    // is.
    if (id >= 0 && id <= 8)
        setCurrentId(id);
    update();
}

void BwAnchorWidget::mousePressEvent(QMouseEvent *event)
{
    pickAt(event->position().toPoint());
}

void BwAnchorWidget::mouseReleaseEvent(QMouseEvent *)
{
}

void BwAnchorWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position().toPoint());
}

void BwAnchorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // When the widget is disabled, every cell is Mid and the choice is not shown;
            // otherwise the chosen cell is WindowText and the others Dark.
            QPalette::ColorRole role = QPalette::Dark;
            if (!isEnabled())
                role = QPalette::Mid;
            else if (3 * row + col == m_currentId)
                role = QPalette::WindowText;
            painter.fillRect(CellPitch * col, CellPitch * row, CellSize, CellSize, pal.brush(role));
        }
    }
}
