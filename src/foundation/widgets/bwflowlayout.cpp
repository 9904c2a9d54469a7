/*
 * Flow layout that keeps its own item list and places items in rows, wrapping when the next item
 * would pass the right edge. setGeometry runs the pass for real and caches the resulting size,
 * which minimumSize and sizeHint return; heightForWidth runs the same pass without moving items.
 * Spacing comes from the constructor, or when negative from the parent and then the item's style.
 */
#include "foundation/widgets/bwflowlayout.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

BwFlowLayout::BwFlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

BwFlowLayout::BwFlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

BwFlowLayout::~BwFlowLayout()
{
    // takeAt removes each item from the list, so each is deleted once.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void BwFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

Qt::Orientations BwFlowLayout::expandingDirections() const
{
    return {};
}

QSize BwFlowLayout::minimumSize() const
{
    // Stays -1 by -1 until the first setGeometry.
    return m_lastSize;
}

void BwFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    m_lastSize = doLayout(rect, false);
}

QLayoutItem *BwFlowLayout::itemAt(int index) const
{
    return m_items.value(index, nullptr);
}

QLayoutItem *BwFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int BwFlowLayout::count() const
{
    return m_items.size();
}

bool BwFlowLayout::hasHeightForWidth() const
{
    return true;
}

int BwFlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true).height();
}

QSize BwFlowLayout::sizeHint() const
{
    return minimumSize();
}

int BwFlowLayout::horizontalSpacing() const
{
    return m_hSpacing >= 0 ? m_hSpacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int BwFlowLayout::verticalSpacing() const
{
    return m_vSpacing >= 0 ? m_vSpacing : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int BwFlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    // -1 means no gap was found; doLayout then asks the item's style.
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(pm, nullptr, widget);
    }
    // A parent that is not a widget is taken to be a layout, and its spacing is used.
    return static_cast<QLayout *>(owner)->spacing();
}

QSize BwFlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    int widest = 0;

    for (QLayoutItem *item : m_items) {
        const QWidget *widget = item->widget();
        const QStyle *style = widget ? widget->style() : QApplication::style();
        int spaceX = horizontalSpacing();
        if (spaceX == -1)
            spaceX = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1)
            spaceY = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);

        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // Wraps only when the line already holds an item, so an item wider than the area still
        // gets a line of its own. Area 0..99, items 40 wide, gap 10: x goes 0, 50, 100; the third
        // item would end at 140 and starts a new line.
        if (x + hint.width() > area.right() && lineHeight > 0) {
            // widest keeps the line's end x, trailing gap included.
            widest = std::max(widest, x);
            x = area.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // Width and height are measured from the rect's origin, with the right and bottom margins
    // added.
    return QSize(std::max(widest, x) + m.right() - rect.x(),
                 y + lineHeight + m.bottom() - rect.y());
}
