/*
 * Runs one turntable script in a QJSEngine on a dedicated thread and turns the host's calls into
 * calls of the script's ex* functions. Public methods send their work to m_context through
 * onScriptThread. callEntry then looks up the global function and runs it through invoke, which
 * uses the JavaScript invoker so that thrown values of any kind are caught. The guard's time limit
 * is armed only at the outermost depth. m_depth counts script frames on that thread and m_waiting
 * counts host calls blocked on it: unload and teardown wait for both, then build a fresh engine.
 */
#include "capture/bwturntablecontrol.h"

#include "capture/bwscriptglobals.h"
#include "capture/bwscripthostapi.h"
#include "capture/bwscriptpanelfactory.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwscriptguard.h"
#include "foundation/bwscriptwatchdog.h"
#include "foundation/bwsystemhelpers.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QJSEngine>
#include <QLocale>
#include <QMetaMethod>
#include <QSettings>
#include <QTimer>

#include <optional>

namespace {

// Calls f with this = self; reports whether it threw, so that thrown values
// that are no Error objects are seen as exceptions too.
const char *const invokerSource =
    "(function (f, self, args) {\n"
    "    try { return { ok: true, value: f.apply(self, args) }; }\n"
    "    catch (e) { return { ok: false, error: e }; }\n"
    "})";

// Time limit of the calls that stop the table when the host goes.
constexpr int FinalCallLimitMs = 2000;

// Room for deep script recursion before the engine's own stack check.
constexpr uint ScriptThreadStackBytes = 16 * 1024 * 1024;

} // namespace

BwTurntableControl::BwTurntableControl(QObject *parent)
    : BwTurntableHost(parent)
{
    m_thread.setObjectName(QStringLiteral("turntable script"));
    // setStackSize only applies to a thread that has not started yet, so it must come before
    // start().
    m_thread.setStackSize(ScriptThreadStackBytes);
    m_thread.start();
    // m_context has no parent so that it can be moved to the other thread; the destructor deletes
    // it only after that thread has ended.
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    // Nothing runs on the new thread yet, so waiting without events is safe.
    QMetaObject::invokeMethod(m_context, [this] {
        // Created inside the blocking call, so m_api and the engine have the script thread's
        // affinity and both exist before the connect loop below uses m_api.
        m_api = new BwScriptHostApi(this);
        createEngine();
    }, Qt::BlockingQueuedConnection);
    // Every signal of the script's host is passed on as this one's.
    const QMetaObject &told = BwTurntableHost::staticMetaObject;
    // methodOffset skips QObject's own methods, so only the methods BwTurntableHost declares are
    // forwarded; queued, so the re-emitted signals arrive on this object's thread.
    for (int i = told.methodOffset(); i < told.methodCount(); ++i)
        connect(m_api, told.method(i), this, told.method(i), Qt::QueuedConnection);
}

BwTurntableControl::~BwTurntableControl()
{
    // From here on, postHandler drops widget callbacks.
    m_acceptHandlers = false;
    // The interrupt makes a running script call unwind, so that m_depth can fall to 0.
    interruptScript();
    // Torn down on the script's thread once no script function runs there;
    // the thread ends after it.
    std::function<void()> tearDown;
    // tearDown posts itself again while destroyEngine refuses. It captures itself by reference,
    // and that local lives long enough because the destructor does not return before the thread
    // has ended.
    tearDown = [this, &tearDown] {
        if (m_depth == 0 && m_engine && isLoaded()) {
            // A table that turns while the program ends is stopped first.
            m_engine->setInterrupted(false);
            callEntry("exAbort", {}, FinalCallLimitMs);
            callEntry("exDisconnect", {}, FinalCallLimitMs);
            // isLoaded() becomes false, so a re-posted tearDown does not call exAbort and
            // exDisconnect a second time.
            m_fileName.clear();
        }
        if (!destroyEngine()) {
            QMetaObject::invokeMethod(m_context, tearDown, Qt::QueuedConnection);
            return;
        }
        delete m_api;
        m_api = nullptr;
        // Ending the thread's event loop lets the wait loop below return.
        m_thread.quit();
    };
    QMetaObject::invokeMethod(m_context, tearDown, Qt::QueuedConnection);
    // The script may wait for a widget of this thread meanwhile.
    while (!m_thread.wait(QDeadlineTimer(10)))
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    // The panels and context are deleted only after the engine that wrapped them is gone and the
    // thread has stopped.
    delete m_context;
    delete m_control;
    delete m_setup;
}

void BwTurntableControl::createEngine()
{
    m_engine = std::make_unique<QJSEngine>();
    // The guard watches this engine, so it is made after it; m_invoker is the compiled
    // invokerSource function, which invoke runs for every call.
    m_guard = std::make_unique<BwScriptGuard>(m_engine.get());
    m_invoker = m_engine->evaluate(QString::fromLatin1(invokerSource));
    // A fresh, parentless holder for the ports and timers of the next script.
    m_scriptObjects = new QObject;
}

bool BwTurntableControl::destroyEngine()
{
    // The engine is never deleted under a running script function; the interrupt makes that
    // function unwind, so a later retry succeeds.
    if (m_depth > 0) {
        m_engine->setInterrupted(true);
        return false;
    }
    // The ports and timers first: they hold the script's functions.
    delete m_scriptObjects;
    m_scriptObjects = nullptr;
    // Handles into the engine and the guard are released before the engine itself.
    m_invoker = QJSValue();
    m_guard.reset();
    m_engine.reset();
    return true;
}

void BwTurntableControl::interruptScript()
{
    // Thread-safe: the engine only changes while this thread waits for it.
    if (m_engine)
        m_engine->setInterrupted(true);
}

void BwTurntableControl::installShippedScripts(const QDir &folder)
{
    // Only *.qs files at the top level of the resource folder are copied.
    QDirIterator shipped(QStringLiteral(":/turntables"), {QStringLiteral("*.qs")}, QDir::Files);
    while (shipped.hasNext()) {
        shipped.next();
        const QString target = folder.absoluteFilePath(shipped.fileName());
        // A file already present in folder is left untouched; new copies get owner read-write and
        // read-only for group and others.
        if (!QFileInfo::exists(target) && BwSafeFile::copyFile(shipped.filePath(), target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

bool BwTurntableControl::loadScript(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file returns false before the current script is touched.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    // While a host call is blocked on the script thread, reloading would tear down the engine
    // under it, so the load is refused and the current script stays.
    if (m_waiting > 0) {
        emit errorLog(QStringLiteral("Script: busy, cannot load '%1'").arg(fileName));
        return false;
    }
    unloadScript();
    m_fileName = fileName;
    if (m_panelFactory) {
        // Both panels exist before evaluation, so the script's top level can already fill them.
        m_control = m_panelFactory->createPanel(this);
        m_setup = m_panelFactory->createPanel(this);
    }
    // Set before evaluate, so widget callbacks posted while the top level runs are accepted.
    m_acceptHandlers = true;
    const bool evaluated = onScriptThread([&] { return evaluate(text, fileName); });
    // Unless the script was unloaded meanwhile.
    if (evaluated && m_fileName == fileName) {
        if (m_panelFactory) {
            m_panelFactory->layOut(m_setup, setupLayout);
            m_panelFactory->layOut(m_control, controlLayout);
        }
        connectPort();
    }
    // True once the file was read, even if evaluation failed; failures reach the log through
    // errorLog.
    return true;
}

bool BwTurntableControl::evaluate(const QString &text, const QString &fileName)
{
    QJSValue global = m_engine->globalObject();
    // CppOwnership keeps the engine's garbage collector from deleting m_api and the panels, which
    // this class deletes itself.
    QJSEngine::setObjectOwnership(m_api, QJSEngine::CppOwnership);
    global.setProperty(QStringLiteral("host"), m_engine->newQObject(m_api));
    for (const auto &[name, panel] : {std::pair{QStringLiteral("control"), m_control}, std::pair{QStringLiteral("setup"), m_setup}}) {
        if (!panel)
            continue;
        QJSEngine::setObjectOwnership(panel, QJSEngine::CppOwnership);
        global.setProperty(name, m_engine->newQObject(panel));
    }
    // The globals object is parented to m_scriptObjects and dies with it; only its three functions
    // are copied onto the global object.
    QJSValue globals = m_engine->newQObject(new BwScriptGlobals(this, m_scriptObjects));
    for (const QString &name : {QStringLiteral("createSerialPort"), QStringLiteral("createTimer"), QStringLiteral("sleep")})
        global.setProperty(name, globals.property(name));

    // Compiled inside a function that is never called: syntax only.
    const QJSValue syntax = m_engine->evaluate(QStringLiteral("(function(){") + text + QStringLiteral("\n})"), fileName, 1);
    if (syntax.isError()) {
        emit m_api->errorLog(QStringLiteral("Script: syntax error line %1, %2: %3")
                                 .arg(syntax.property(QStringLiteral("lineNumber")).toInt())
                                 .arg(syntax.property(QStringLiteral("columnNumber")).toInt())
                                 .arg(syntax.property(QStringLiteral("message")).toString()));
        return false;
    }

    QStringList trace;
    // Counting the top level in m_depth makes destroyEngine refuse while it runs; the guard limits
    // it to m_callLimitMs.
    ++m_depth;
    m_guard->arm(m_callLimitMs);
    const QJSValue result = m_engine->evaluate(text, fileName, 1, &trace);
    // A non-empty stack trace counts as failure even when result is no Error object, as with a
    // thrown string.
    const bool failed = result.isError() || !trace.isEmpty();
    // Text and line are taken before disarm, while the guard's limits still hold.
    QString error = failed ? m_guard->text(result, noText()) : QString();
    const int line = failed ? m_guard->lineNumber(result) : 0;
    const BwScriptWatchdog::Stop stop = m_guard->disarm();
    --m_depth;
    if (failed || stop != BwScriptWatchdog::NotStopped) {
        // A watchdog stop replaces the exception text with the guard's stop message.
        if (stop != BwScriptWatchdog::NotStopped)
            error = BwScriptGuard::stopMessage(stop, m_callLimitMs);
        reportException(line, error);
        return false;
    }
    return true;
}

void BwTurntableControl::unloadScript()
{
    if (m_waiting > 0) {
        // A call into the script is under way: stop it, unload once it returned.
        m_unloadPending = true;
        interruptScript();
        return;
    }
    m_unloadPending = false;
    if (isLoaded()) {
        // The table is stopped and its port released while the old engine still exists.
        abort();
        disconnectPort();
    }
    m_acceptHandlers = false;
    if (m_panelFactory) {
        m_panelFactory->clear(setupLayout);
        m_panelFactory->clear(controlLayout);
    }
    // The engine goes before the panels it wraps.
    while (!onScriptThread([this] { return destroyEngine(); })) {
    }
    delete m_control;
    m_control = nullptr;
    delete m_setup;
    m_setup = nullptr;
    m_fileName.clear();
    // A new engine is made at once, so hasFunction and callEntry find an engine after an unload.
    onScriptThread([this] {
        createEngine();
        return true;
    });
}

void BwTurntableControl::finishPendingUnload()
{
    m_unloadPending = false;
    onScriptThread([this] {
        // Clears the interrupt that stopped the earlier call; otherwise unloadScript's exAbort and
        // exDisconnect would stop at once.
        m_engine->setInterrupted(false);
        return true;
    });
    unloadScript();
}

void BwTurntableControl::postHandler(std::function<void()> handler)
{
    // m_acceptHandlers is false outside a load, so widget callbacks that arrive during an unload
    // or teardown are dropped.
    if (m_acceptHandlers)
        QMetaObject::invokeMethod(m_context, std::move(handler), Qt::QueuedConnection);
}

BwTurntableControl::CallEnd BwTurntableControl::invoke(const QJSValue &function, const QJSValue &self,
                                                       const QJSValueList &args, int limitMs, QJSValue *result,
                                                       QString *error, int *line)
{
    // The arguments travel as one JS array to match the invoker's f.apply(self, args).
    QJSValue argArray = m_engine->newArray(uint(args.size()));
    for (int i = 0; i < args.size(); ++i)
        argArray.setProperty(quint32(i), args.at(i));
    // Only the outermost call arms the guard, so a handler run while an entry function waits
    // shares the outer limit; limitMs 0 means m_callLimitMs.
    const bool outermost = m_depth++ == 0;
    if (outermost)
        m_guard->arm(limitMs > 0 ? limitMs : m_callLimitMs.load());
    const QJSValue outcome = m_invoker.call({function, self, argArray});
    // When the engine itself stopped the call, outcome is not the invoker's result object, and the
    // else branch treats outcome itself as the thrown value.
    const bool ok = outcome.isObject() && !outcome.isError() && outcome.property(QStringLiteral("ok")).toBool();
    if (ok) {
        *result = outcome.property(QStringLiteral("value"));
    } else {
        // Turned into text while the limits still hold: toString() is script too.
        const QJSValue thrown = outcome.isObject() && outcome.hasOwnProperty(QStringLiteral("error"))
            ? outcome.property(QStringLiteral("error")) : outcome;
        *error = m_guard->text(thrown, noText());
        *line = m_guard->lineNumber(thrown);
    }
    BwScriptWatchdog::Stop stop = BwScriptWatchdog::NotStopped;
    const bool interrupted = m_engine->isInterrupted();
    if (--m_depth == 0)
        stop = m_guard->disarm();
    if (stop != BwScriptWatchdog::NotStopped) {
        *error = BwScriptGuard::stopMessage(stop, limitMs > 0 ? limitMs : m_callLimitMs.load());
        *line = 0;
        return CallEnd::Limited;
    }
    // Otherwise an interrupt came either from the abort grace timer (m_abortInterrupt set,
    // Aborted) or from an unload or teardown (Unloaded); the mutex pairs with the timer's write of
    // the flag.
    if (interrupted) {
        std::lock_guard lock(m_abortMutex);
        *error = QStringLiteral("unloaded");
        *line = 0;
        return m_abortInterrupt ? CallEnd::Aborted : CallEnd::Unloaded;
    }
    return ok ? CallEnd::Returned : CallEnd::Threw;
}

void BwTurntableControl::reportException(int line, const QString &text)
{
    emit m_api->errorLog(QStringLiteral("Script: uncaught exception at line %1: %2").arg(line).arg(text));
}

QString BwTurntableControl::noText()
{
    return tr("(an exception without text)");
}

QJSValue BwTurntableControl::callHandler(const QJSValue &function, const QJSValue &self, const QJSValueList &args)
{
    QJSValue result;
    QString error;
    int line = 0;
    // limitMs 0: the call limit, or the outer call's limit when nested; result stays undefined
    // unless the handler returned.
    const CallEnd end = invoke(function, self, args, 0, &result, &error, &line);
    // A callback stopped because its script goes failed in nothing.
    if (end == CallEnd::Threw || end == CallEnd::Limited)
        emit m_api->errorLog(QStringLiteral("Script: uncaught handler exception: %1").arg(error));
    return result;
}

bool BwTurntableControl::hasFunction(const char *name) const
{
    return m_engine->globalObject().property(QLatin1String(name)).isCallable();
}

bool BwTurntableControl::callEntry(const char *name, const QJSValueList &args, int limitMs)
{
    const QJSValue function = m_engine->globalObject().property(QLatin1String(name));
    // A missing global, or one that is not a function, gives false without a log entry.
    if (!function.isCallable())
        return false;
    QJSValue result;
    QString error;
    int line = 0;
    const CallEnd end = invoke(function, m_engine->globalObject(), args, limitMs, &result, &error, &line);
    // A call the window's abort interrupted is followed by that abort.
    if (end != CallEnd::Returned && end != CallEnd::Aborted)
        reportException(line, error);
    // An abandoned call may have left the table turning.
    if (end == CallEnd::Limited && qstrcmp(name, "exAbort") != 0)
        callEntry("exAbort");
    // Only a normal return whose value is truthy in JS counts: returning 1 gives true, returning
    // undefined gives false.
    return end == CallEnd::Returned && result.toBool();
}

bool BwTurntableControl::callConnect()
{
    // Without exConnect no connected signal is emitted.
    if (!hasFunction("exConnect"))
        return false;
    const bool result = callEntry("exConnect");
    emit m_api->connected(result);
    return result;
}

bool BwTurntableControl::callDisconnect()
{
    if (!hasFunction("exDisconnect"))
        return false;
    const bool result = callEntry("exDisconnect");
    // connected(false) is emitted whatever exDisconnect returned.
    emit m_api->connected(false);
    return result;
}

bool BwTurntableControl::hasStep()
{
    return onScriptThread([this] { return hasFunction("exStep"); });
}

bool BwTurntableControl::hasMoveTo()
{
    return onScriptThread([this] { return hasFunction("exMoveTo"); });
}

bool BwTurntableControl::hasTriggerCamera()
{
    return onScriptThread([this] { return hasFunction("exTriggerCamera"); });
}

bool BwTurntableControl::hasQuickShoot()
{
    return onScriptThread([this] { return hasFunction("exQuickShoot"); });
}

bool BwTurntableControl::connectPort()
{
    return onScriptThread([this] { return callConnect(); });
}

bool BwTurntableControl::disconnectPort()
{
    return onScriptThread([this] { return callDisconnect(); });
}

bool BwTurntableControl::close()
{
    return onScriptThread([this] { return callEntry("exClose"); });
}

bool BwTurntableControl::isConnected()
{
    // Like the calls around it, false when the entry function is missing, threw or was stopped.
    return onScriptThread([this] { return callEntry("exIsConnected"); });
}

bool BwTurntableControl::isMultirow()
{
    return onScriptThread([this] { return callEntry("exMultirow"); });
}

bool BwTurntableControl::step()
{
    const bool result = onScriptThread([this] { return callEntry("exStep"); });
    // The position advances only when exStep reported success.
    if (result)
        tablePos.step();
    return result;
}

bool BwTurntableControl::moveTo(int column, int row)
{
    // [=] copies column and row into the lambda, which runs on the script thread; they reach the
    // script as numbers.
    return onScriptThread([=] { return callEntry("exMoveTo", {column, row}); });
}

bool BwTurntableControl::startSequence(int columns, int rows)
{
    return onScriptThread([=] { return callEntry("exStart", {columns, rows}); });
}

bool BwTurntableControl::quickShoot(int columns, int rows)
{
    return onScriptThread([=] {
        try {
            // A quick shoot gets the long limit, and the catch turns any C++ exception on the
            // script thread into false.
            return callEntry("exQuickShoot", {columns, rows}, m_longCallLimitMs);
        } catch (...) {
            return false;
        }
    });
}

bool BwTurntableControl::triggerCamera()
{
    return onScriptThread([this] { return callEntry("exTriggerCamera"); });
}

// A script handles its events while it waits for its table, and then runs
// exAbort inside the waiting call. A call that keeps it from running for
// the grace time is interrupted: exAbort runs once it has returned.
bool BwTurntableControl::abort()
{
    if (QThread::currentThread() == &m_thread)
        return callEntry("exAbort");
    // queued is shared by the grace timer and the script-thread lambda: whichever sets it to false
    // first owns the abort, by running exAbort or by interrupting the busy call.
    const auto queued = std::make_shared<std::atomic<bool>>(true);
    QTimer grace;
    grace.setSingleShot(true);
    // The timer fires on this thread, while onScriptThread's wait below handles events.
    connect(&grace, &QTimer::timeout, this, [this, queued] {
        std::lock_guard lock(m_abortMutex);
        if (queued->exchange(false)) {
            m_abortInterrupt = true;
            interruptScript();
        }
    });
    grace.start(m_abortGraceMs);
    const QPointer<BwTurntableControl> alive(this);
    // While an interrupted call still unwinds, takeAbort yields nullopt and the abort is posted
    // again, until exAbort has run or this object is gone.
    for (;;) {
        const std::optional<bool> result = onScriptThread([this, &queued]() -> std::optional<bool> {
            if (!takeAbort(queued))
                return std::nullopt;
            return callEntry("exAbort");
        });
        if (result || !alive)
            return result.value_or(false);
    }
}

bool BwTurntableControl::takeAbort(const std::shared_ptr<std::atomic<bool>> &queued)
{
    std::lock_guard lock(m_abortMutex);
    // The script claimed the abort before the grace ran out, or no interrupt is pending: exAbort
    // may run now.
    if (queued->exchange(false) || !m_abortInterrupt)
        return true;
    // The interrupted call is still on the stack, so exAbort must wait for it to return.
    if (m_depth > 0)
        return false;
    // The last frame has unwound: the interrupt is cleared so that exAbort itself can run.
    m_abortInterrupt = false;
    m_engine->setInterrupted(false);
    return true;
}

bool BwTurntableControl::updateTablePosition(int column, int row, int state)
{
    tablePos.setPos(column, row, state);
    emit currentTableChanged(column, row, state);
    return true;
}

void BwTurntableControl::processEvents()
{
    // Handles events of whichever thread calls it.
    QCoreApplication::processEvents();
}

QString BwTurntableControl::language()
{
    // A setting of "de_DE" gives "de"; without a setting, the system locale's name is used.
    const QString configured = QSettings().value(QStringLiteral("general/language"), QLocale::system().name()).toString();
    return configured.section(QLatin1Char('_'), 0, 0);
}
