/*
 * Declares the script-facing timer. interval, singleShot and onTimeout are properties; ontimeout
 * is a second name that maps to the same accessors. start and stop are slots. The host stores the
 * script object that wraps the timer through setScriptObject, and timer() exposes the underlying
 * QTimer.
 */
#pragma once

#include <QJSValue>
#include <QObject>

class BwTurntableControl;
class QTimer;

// A timer a turntable script made with createTimer(): calls its onTimeout
// function with the timer's own script object as `this`.
class BwScriptTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool singleShot READ isSingleShot WRITE setSingleShot)
    Q_PROPERTY(QJSValue onTimeout READ onTimeout WRITE setOnTimeout)
    Q_PROPERTY(QJSValue ontimeout READ onTimeout WRITE setOnTimeout)

public:
    BwScriptTimer(BwTurntableControl *host, QObject *parent);

    int interval() const;
    void setInterval(int ms);
    bool isSingleShot() const;
    void setSingleShot(bool singleShot);
    QJSValue onTimeout() const { return m_callback; }
    void setOnTimeout(const QJSValue &callback) { m_callback = callback; }
    // Until this is set, fire() passes a default, undefined QJSValue as the callback's self.
    void setScriptObject(const QJSValue &self) { m_self = self; }
    QTimer *timer() const { return m_timer; }

public slots:
    void start();
    void start(int msec);
    void stop();

private:
    void fire();

    BwTurntableControl *m_host;
    QTimer *m_timer;
    QJSValue m_callback;
    QJSValue m_self;
};
