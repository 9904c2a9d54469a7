#include "foundation/widgets/bwwindowplacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

QRect availableArea(const QPoint &position)
{
    QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QSize initialWindowSize(const QWidget *window, const QSize &preferred)
{
    QSize size = preferred.expandedTo(window->sizeHint()).expandedTo(window->minimumSizeHint());
    const QRect area = availableArea(window->pos());
    if (area.isValid())
        size = size.boundedTo(area.size());
    return size;
}

QPoint keptOnScreen(const QPoint &position, const QSize &size)
{
    const QRect area = availableArea(position);
    if (!area.isValid())
        return position;
    const QSize fitting = size.boundedTo(area.size());
    return QPoint(qBound(area.left(), position.x(), area.right() + 1 - fitting.width()),
                  qBound(area.top(), position.y(), area.bottom() + 1 - fitting.height()));
}
