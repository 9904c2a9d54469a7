#include "capture/bwscriptevents.h"

#include "foundation/bwscriptguard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJSEngine>

namespace {

constexpr qint64 IntervalMs = 5;

} // namespace

void BwScriptEvents::handle()
{
    // Posted events first: inside an event the thread's loop delivered, the
    // loop does not deliver posted events again by itself.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BwScriptEvents::handleWhileWaiting(QJSEngine *engine)
{
    thread_local QElapsedTimer sinceHandled;
    if (!engine || engine->isInterrupted())
        return;
    if (sinceHandled.isValid() && sinceHandled.elapsed() < IntervalMs)
        return;
    handle();
    sinceHandled.start();
}

void BwScriptEvents::sleep(QJSEngine *engine, qint64 milliseconds)
{
    BwScriptGuard::sleep(engine, milliseconds, [engine] { handleWhileWaiting(engine); });
}
