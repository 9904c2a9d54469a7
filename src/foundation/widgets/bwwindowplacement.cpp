#include "foundation/widgets/bwwindowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStyle>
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

void fitOnScreen(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is known once the window manager has framed the window;
    // before that room is kept for a title bar and borders.
    QSize frameSize = frame.size() - inner.size();
    if (frameSize.isNull() && !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        frameSize = QSize(2 * border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + 2 * border);
    }
    // A window nobody sized has the size Qt gives it (at most two thirds of
    // the screen): it gets room for all it shows, as far as the screen allows.
    const QSize wanted = window->testAttribute(Qt::WA_Resized) ? inner.size() : window->sizeHint();
    const QSize size = wanted.boundedTo(area.size() - frameSize).expandedTo(window->minimumSize());
    if (size != inner.size())
        window->resize(size);
    // A window placed by nobody yet is placed by its dialog or the window
    // manager, both within the screen.
    if (!window->testAttribute(Qt::WA_Moved))
        return;
    const QSize outer = size + frameSize;
    const QPoint topLeft(qBound(area.left(), frame.left(), qMax(area.left(), area.right() + 1 - outer.width())),
                         qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() + 1 - outer.height())));
    if (topLeft != frame.topLeft())
        window->move(topLeft);
}

namespace {

class WindowFitter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen
                && !widget->isMaximized() && !widget->isFullScreen())
                fitOnScreen(widget);
        }
        return false;
    }
};

} // namespace

void fitWindowsOnScreen(QCoreApplication *application)
{
    application->installEventFilter(new WindowFitter(application));
}
