/*
 * Implements the script global functions on top of the host. createSerialPort and createTimer
 * build objects parented to the host's m_scriptObjects and wrap them with the host's engine. sleep
 * delegates to BwScriptEvents so the script thread's events keep being handled during the wait.
 */
#include "capture/bwscriptglobals.h"

#include "capture/bwscriptevents.h"
#include "capture/bwscriptport.h"
#include "capture/bwscripttimer.h"
#include "capture/bwturntablecontrol.h"

#include <QJSEngine>

BwScriptGlobals::BwScriptGlobals(BwTurntableControl *host, QObject *parent)
    : QObject(parent), m_host(host)
{
}

QJSValue BwScriptGlobals::createSerialPort(const QJSValue &name, const QJSValue &baud, const QJSValue &config)
{
    QJSEngine *engine = m_host->engine();
    // A non-numeric baud is ignored and the port keeps its own rate. Only an unsupported number
    // raises a RangeError, and the call then returns undefined.
    if (baud.isNumber() && !BwScriptPort::supportedBaudRates().contains(baud.toInt())) {
        engine->throwError(QJSValue::RangeError, QStringLiteral("Unsupported baud rate %1").arg(baud.toInt()));
        return QJSValue();
    }
    auto *port = new BwScriptPort(m_host->m_scriptObjects);
    if (name.isString())
        port->setPortName(name.toString());
    if (baud.isNumber())
        port->trySetBaudRate(baud.toInt());
    if (config.isString())
        port->setConfig(config.toString());
    return engine->newQObject(port);
}

QJSValue BwScriptGlobals::createTimer(const QJSValue &interval, const QJSValue &singleShot)
{
    auto *timer = new BwScriptTimer(m_host, m_host->m_scriptObjects);
    if (interval.isNumber())
        timer->setInterval(interval.toInt());
    if (singleShot.isBool())
        timer->setSingleShot(singleShot.toBool());
    QJSValue self = m_host->engine()->newQObject(timer);
    // The timer is given its own script wrapper once that wrapper exists.
    timer->setScriptObject(self);
    return self;
}

int BwScriptGlobals::sleep(const QJSValue &ms)
{
    // Non-numbers, and numbers whose integer part is 0 or less (for example 0.5), return -1
    // without sleeping.
    if (!ms.isNumber() || ms.toInt() <= 0)
        return -1;
    BwScriptEvents::sleep(m_host->engine(), ms.toInt());
    return ms.toInt();
}
