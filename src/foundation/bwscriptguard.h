#pragma once

#include "foundation/bwscriptwatchdog.h"

#include <QJSValue>
#include <QString>

#include <functional>

class QJSEngine;

// Keeps the scripts of one engine within bounds: a watchdog for time and
// memory, checks that refuse single calls making huge strings or buffers
// before they allocate, and conversions of script values to text that run
// under the armed limits (a value's toString() is script too). Made before
// the engine runs any script; the engine must outlive it.
class BwScriptGuard
{
public:
    explicit BwScriptGuard(QJSEngine *engine, BwScriptWatchdog::Clock clock = BwScriptWatchdog::RealTime);

    // memoryBytes: 0 for the watchdog's memory budget.
    void arm(int milliseconds, qint64 memoryBytes = 0) { m_watchdog.arm(milliseconds, memoryBytes); }
    BwScriptWatchdog::Stop disarm() { return m_watchdog.disarm(); }
    void pause() { m_watchdog.pause(); }
    void resume() { m_watchdog.resume(); }

    // The value's text, or fallback when turning it into text throws, gives
    // no text or is stopped. Call while armed.
    QString text(const QJSValue &value, const QString &fallback) const;
    // The line an error object names; 0 for other values. Call while armed.
    int lineNumber(const QJSValue &value) const;

    // Sleeps for ms milliseconds, or until the engine is interrupted: the
    // native waits of scripts stay within their limits. between, when given,
    // runs after each slice of at most 5 ms.
    static void sleep(QJSEngine *engine, qint64 milliseconds, const std::function<void()> &between = {});

    // The message for a stopped script: the time limit in milliseconds, the
    // memory limit in bytes (0 for the watchdog's memory budget).
    static QString stopMessage(BwScriptWatchdog::Stop stop, int milliseconds, qint64 memoryBytes = 0);

private:
    BwScriptWatchdog m_watchdog;
    QJSValue m_text;
    QJSValue m_line;
};
