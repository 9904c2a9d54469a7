#pragma once

#include <QJSValue>
#include <QObject>

class BwTurntableControl;

// The global functions of turntable scripts: createSerialPort, createTimer
// and sleep. The objects they make belong to the host's loaded script.
class BwScriptGlobals : public QObject
{
    Q_OBJECT

public:
    BwScriptGlobals(BwTurntableControl *host, QObject *parent);

    Q_INVOKABLE QJSValue createSerialPort(const QJSValue &name = QJSValue(), const QJSValue &baud = QJSValue(),
                                          const QJSValue &config = QJSValue());
    Q_INVOKABLE QJSValue createTimer(const QJSValue &interval = QJSValue(),
                                     const QJSValue &singleShot = QJSValue());
    // Blocks the script's thread, handling its events meanwhile, at most
    // until the call's limit ends it; -1 at once unless ms is a number above 0.
    Q_INVOKABLE int sleep(const QJSValue &ms = QJSValue());

private:
    BwTurntableControl *m_host;
};
