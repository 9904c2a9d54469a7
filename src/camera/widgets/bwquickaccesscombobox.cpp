/*
 * Lets the user change a QComboBox value by pressing outside the arrow area and dragging sideways;
 * presses on the arrow area fall through to the normal popup. Each move recomputes the index from
 * the press position and the index at press time, so steps are not accumulated.
 */
#include "camera/widgets/bwquickaccesscombobox.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

BwQuickAccessCombobox::BwQuickAccessCombobox(QWidget *parent) : QComboBox(parent)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The arrow width is measured once, from the style at construction.
    m_arrowWidth = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).width();
    setMouseTracking(true);
}

void BwQuickAccessCombobox::mousePressEvent(QMouseEvent *event)
{
    // Pressing outside the arrow records the start point and index instead of opening the list.
    if (event->position().x() < width() - m_arrowWidth) {
        m_dragging = true;
        m_startX = int(event->globalPosition().x());
        m_startIndex = currentIndex();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void BwQuickAccessCombobox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        // Integer division truncates toward zero. For example, 12 px right from index 2 gives 2
        // steps and index 4, while -4 px gives none. The result is clamped into the entries, or to
        // 0 when there are none.
        const int steps = (int(event->globalPosition().x()) - m_startX) / 5;
        setCurrentIndex(qBound(0, m_startIndex + steps * m_direction, qMax(0, count() - 1)));
        return;
    }
    // Outside a drag, mouse tracking lets the cursor mark the draggable region.
    setCursor(event->position().x() < width() - m_arrowWidth ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void BwQuickAccessCombobox::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QComboBox::mouseReleaseEvent(event);
}

void BwQuickAccessCombobox::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QComboBox::leaveEvent(event);
}
