#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>

// Runs f on the application's (GUI) thread and returns its result; at once
// when called there. Turntable scripts run on a thread of their own and
// reach their panels' widgets through this.
template <typename F>
auto bwOnGuiThread(F f) -> decltype(f())
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return f();
    if constexpr (std::is_void_v<decltype(f())>) {
        QMetaObject::invokeMethod(app, f, Qt::BlockingQueuedConnection);
    } else {
        decltype(f()) result{};
        QMetaObject::invokeMethod(app, [&result, &f] { result = f(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}
