#include "capture/bwscriptevents.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr qint64 IntervalMs = 5;

struct ThreadState
{
    bool running = false;
    QElapsedTimer sinceHandled;
};

ThreadState &state()
{
    thread_local ThreadState current;
    return current;
}

} // namespace

void BwScriptEvents::callStarted()
{
    state().running = true;
    state().sinceHandled.start();
}

void BwScriptEvents::callEnded()
{
    state().running = false;
}

void BwScriptEvents::handlePending()
{
    ThreadState &current = state();
    if (!current.running || current.sinceHandled.elapsed() < IntervalMs)
        return;
    current.sinceHandled.start();
    // Also inside a call the thread's event loop delivered, which it does
    // not enter again by itself.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
