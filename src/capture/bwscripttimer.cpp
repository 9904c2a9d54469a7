/*
 * Wraps a QTimer owned by this object so that a turntable script can drive it through properties
 * and slots. Each timeout goes to fire(), which passes the stored callback and script object to
 * the host's callHandler, so timer callbacks run under the host's time limit and error reporting.
 */
#include "capture/bwscripttimer.h"

#include "capture/bwturntablecontrol.h"

#include <QTimer>

BwScriptTimer::BwScriptTimer(BwTurntableControl *host, QObject *parent)
    : QObject(parent), m_host(host), m_timer(new QTimer(this))
{
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &BwScriptTimer::fire);
}

int BwScriptTimer::interval() const
{
    return m_timer->interval();
}

void BwScriptTimer::setInterval(int ms)
{
    // Negative intervals are clamped, so setInterval(-5) gives 0: a timer that fires as soon as
    // the event loop is free.
    m_timer->setInterval(qMax(0, ms));
}

bool BwScriptTimer::isSingleShot() const
{
    return m_timer->isSingleShot();
}

void BwScriptTimer::setSingleShot(bool singleShot)
{
    m_timer->setSingleShot(singleShot);
}

void BwScriptTimer::start()
{
    m_timer->start();
}

void BwScriptTimer::start(int msec)
{
    setInterval(msec);
    m_timer->start();
}

void BwScriptTimer::stop()
{
    m_timer->stop();
}

void BwScriptTimer::fire()
{
    // A timeout with no callable onTimeout is dropped without a log entry.
    if (m_callback.isCallable())
        m_host->callHandler(m_callback, m_self, {});
}
