#pragma once

#include "capture/bwturntablehost.h"
#include "capture/bwturntableposition.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJSValue>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class BwScriptGuard;
class BwScriptHostApi;
class BwScriptPanelFactory;
class QGridLayout;
class QJSEngine;

// Host of one turntable device script ("*.qs"): gives the script its
// globals (host, setup, control, createSerialPort, createTimer, sleep) and
// calls its entry functions (exConnect, exStep, exMoveTo, ...) by name. A
// missing entry function answers false. A script exception counts as false,
// is logged and cleared; every call from the host into the script runs under
// a time limit and the scripts' memory budget. A call stopped by its limit
// is followed by exAbort, so that the table stops. Also keeps the table
// position.
//
// The script runs on a thread of its own: while an entry function works,
// the caller's thread keeps handling its events (the capture window, live
// view and camera stay alive, and may call into the script again; such
// calls wait their turn, or run inside the working function when it handles
// its events: in its sleeps, port reads and host.processEvents(), see
// BwScriptEvents). The script reaches the panels' widgets on the window's
// thread; their callbacks, its timers and its ports run on the script's
// thread.
class BwTurntableControl : public BwTurntableHost
{
    Q_OBJECT

public:
    explicit BwTurntableControl(QObject *parent = nullptr);
    ~BwTurntableControl() override;

    // Time limit of one call into the script (entry function, handler or
    // the script's top level).
    static constexpr int defaultCallLimitMs = 120000;
    void setCallLimit(int ms) { m_callLimitMs = ms; }
    int callLimit() const { return m_callLimitMs; }
    // Time limit of a quick shoot, which turns the table a whole revolution
    // in one call: the longest time-out a device script offers (an hour)
    // and the ordinary limit on top.
    static constexpr int defaultLongCallLimitMs = 3600000 + defaultCallLimitMs;
    void setLongCallLimit(int ms) { m_longCallLimitMs = ms; }
    int longCallLimit() const { return m_longCallLimitMs; }

    // Time an abort of the window waits for a busy script to handle its
    // events (and so run exAbort inside the busy call) before the call is
    // interrupted; exAbort then runs right after it.
    static constexpr int defaultAbortGraceMs = 250;
    void setAbortGrace(int ms) { m_abortGraceMs = ms; }

    // Panels of later loads; without a factory `setup` and `control` are undefined.
    void setPanelFactory(BwScriptPanelFactory *factory) { m_panelFactory = factory; }
    QObject *controlPanel() const { return m_control; }
    QObject *setupPanel() const { return m_setup; }

    bool hasStep();
    bool hasMoveTo();
    bool hasTriggerCamera();
    bool hasQuickShoot();
    bool isLoaded() const { return !m_fileName.isEmpty(); }
    QString fileName() const { return m_fileName; }

    // For the script's own objects, on the script's thread only: the engine,
    // and calls of script functions with `self` as this (an exception is
    // reported as a handler exception), for callbacks of timers.
    QJSEngine *engine() const { return m_engine.get(); }
    QJSValue callHandler(const QJSValue &function, const QJSValue &self, const QJSValueList &args);
    // From the window's thread: runs handler on the script's thread (a
    // callback of a panel widget), unless the script is being unloaded.
    void postHandler(std::function<void()> handler);

    // Copies the scripts shipped with the program into folder, keeping files
    // of the same name that are there already.
    static void installShippedScripts(const QDir &folder);

    // Set by the capture window before a script is loaded; not owned.
    QGridLayout *controlLayout = nullptr;
    QGridLayout *setupLayout = nullptr;
    BwTurntablePosition tablePos;

public slots:
    BW_TURNTABLE_HOST_CALLS

private:
    friend class BwScriptGlobals;
    friend class BwScriptHostApi;

    // Runs f on the script's thread and returns its result; the calling
    // thread handles its events meanwhile. At once on the script's thread.
    template <typename F>
    auto onScriptThread(F f) -> decltype(f());

    // On the script's thread:
    void createEngine();
    // False, with the script told to stop, while a script function runs.
    bool destroyEngine();
    // Defines the globals and runs the script's top level; true when it
    // ran without error.
    bool evaluate(const QString &text, const QString &fileName);
    bool hasFunction(const char *name) const;
    // Calls an entry function; false when it is missing, threw or was stopped.
    bool callEntry(const char *name, const QJSValueList &args = {}, int limitMs = 0);
    bool callConnect();
    bool callDisconnect();
    // How a call into the script ended.
    enum class CallEnd { Returned, Threw, Limited, Aborted, Unloaded };
    // Runs function under the time limit (the call limit unless given); the
    // text and line of the exception unless it returned. Limited: a limit
    // ended this outermost call.
    CallEnd invoke(const QJSValue &function, const QJSValue &self, const QJSValueList &args, int limitMs,
                   QJSValue *result, QString *error, int *line);
    // On the script's thread, before exAbort runs: false while a call the
    // abort interrupted still unwinds; the engine runs again after it.
    bool takeAbort(const std::shared_ptr<std::atomic<bool>> &queued);
    void reportException(int line, const QString &text);
    static QString noText();

    // On the host's thread: the unload asked for while a call was under way.
    void finishPendingUnload();
    // Stops what the script runs now.
    void interruptScript();

    QThread m_thread;
    // Lives on the script's thread: the context of the calls sent there.
    QObject *m_context = nullptr;
    BwScriptHostApi *m_api = nullptr;
    std::unique_ptr<QJSEngine> m_engine;
    std::unique_ptr<BwScriptGuard> m_guard;
    QJSValue m_invoker;
    // Parent of the ports and timers the script made.
    QObject *m_scriptObjects = nullptr;
    QObject *m_control = nullptr;
    QObject *m_setup = nullptr;
    BwScriptPanelFactory *m_panelFactory = nullptr;
    QString m_fileName;
    std::atomic<int> m_callLimitMs{defaultCallLimitMs};
    std::atomic<int> m_longCallLimitMs{defaultLongCallLimitMs};
    int m_abortGraceMs = defaultAbortGraceMs;
    // Guards the hand-over of an abort between the threads: the script takes
    // it, or the window interrupts the call that keeps it waiting.
    std::mutex m_abortMutex;
    bool m_abortInterrupt = false;
    // Script functions on the script thread's stack.
    int m_depth = 0;
    // Calls of the host's thread waiting for the script's thread.
    int m_waiting = 0;
    bool m_unloadPending = false;
    bool m_acceptHandlers = false;
};

template <typename F>
auto BwTurntableControl::onScriptThread(F f) -> decltype(f())
{
    using Result = decltype(f());
    if (QThread::currentThread() == &m_thread)
        return f();
    Result result{};
    const auto done = std::make_shared<std::atomic<bool>>(false);
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    ++m_waiting;
    QMetaObject::invokeMethod(m_context, [&result, &f, done, dispatcher] {
        result = f();
        *done = true;
        if (dispatcher)
            dispatcher->wakeUp();
    }, Qt::QueuedConnection);
    const QPointer<BwTurntableControl> alive(this);
    while (!*done && alive) {
        // Posted events too when this call comes from one, whose delivery the
        // event loop does not enter again: the script may wait for a widget.
        QCoreApplication::sendPostedEvents();
        if (!*done && alive)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!alive)
        return result;
    // What the script said during the call is told before the call returns.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (--m_waiting == 0 && m_unloadPending)
        finishPendingUnload();
    return result;
}
