#pragma once

// Checks of a window's layout for the tests of the interface in other
// languages and on small screens: texts that do not fit their widget, and
// widgets that lie outside their window.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

namespace LayoutFaults {

inline QString widgetName(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), text);
}

// The text a button, label or group box shows; empty for the others.
inline QString shownText(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        auto *tool = qobject_cast<const QToolButton *>(button);
        return tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : button->text();
    }
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    return QString();
}

inline bool insideScrollArea(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(parent))
            return true;
    }
    return false;
}

// Texts that do not fit their widget, and widgets that lie outside their
// window, on the page the window shows now.
inline QStringList layoutFaults(QWidget *window)
{
    QStringList faults;
    const QRect area = window->rect();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString text = shownText(widget);
        if (text.isEmpty() || !widget->isVisibleTo(window) || widget->window() != window)
            continue;
        const QSize needed = widget->minimumSizeHint();
        auto *label = qobject_cast<QLabel *>(widget);
        const int neededHeight = label && label->wordWrap() ? label->heightForWidth(label->width()) : needed.height();
        if (widget->width() < needed.width() || widget->height() < neededHeight)
            faults << QStringLiteral("%1 is %2x%3, needs %4x%5")
                          .arg(widgetName(widget, text))
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(needed.width())
                          .arg(neededHeight);
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!insideScrollArea(widget, window) && !area.contains(place))
            faults << QStringLiteral("%1 at %2,%3 %4x%5 is outside the window's %6x%7")
                          .arg(widgetName(widget, text))
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height())
                          .arg(area.width())
                          .arg(area.height());
    }
    return faults;
}

// The faults of every page of every tab widget of the window.
inline QStringList allLayoutFaults(QWidget *window)
{
    QStringList faults = layoutFaults(window);
    QStringList seen = faults;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown)
                continue;
            tabs->setCurrentIndex(page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QString &fault : layoutFaults(window)) {
                if (seen.contains(fault))
                    continue;
                seen << fault;
                faults << QStringLiteral("page \"%1\": %2").arg(tabs->tabText(page), fault);
            }
        }
        tabs->setCurrentIndex(shown);
    }
    return faults;
}

} // namespace LayoutFaults
