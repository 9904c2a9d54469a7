#include "capture/bwturntablecontrol.h"

#include "capture/bwscriptglobals.h"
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
#include <QDataStream>
#include <QSettings>

namespace {

// Calls f with this = self; reports whether it threw, so that thrown values
// that are no Error objects are seen as exceptions too.
const char *const invokerSource =
    "(function (f, self, args) {\n"
    "    try { return { ok: true, value: f.apply(self, args) }; }\n"
    "    catch (e) { return { ok: false, error: e }; }\n"
    "})";

QString settingKey(const QString &key)
{
    return QStringLiteral("turntable/settings/") + key;
}

} // namespace

BwTurntableControl::BwTurntableControl(QObject *parent)
    : QObject(parent)
{
    createEngine();
}

BwTurntableControl::~BwTurntableControl()
{
    delete m_scriptObjects;
    delete m_control;
    delete m_setup;
    m_guard.reset();
    m_engine.reset();
}

void BwTurntableControl::createEngine()
{
    m_engine = std::make_unique<QJSEngine>();
    m_guard = std::make_unique<BwScriptGuard>(m_engine.get());
    m_invoker = m_engine->evaluate(QString::fromLatin1(invokerSource));
    m_scriptObjects = new QObject;
}

QDir BwTurntableControl::defaultScriptDirectory()
{
    const QString configured = QSettings().value(QStringLiteral("general/turntable/dir")).toString();
    if (!configured.isEmpty())
        return QDir(configured);
    QDir dir = getAppDataDirectory();
    for (const QString &name : {QStringLiteral("Verhoek"), QStringLiteral("Turntables")}) {
        if (!dir.cd(name)) {
            dir.mkpath(name);
            dir.cd(name);
        }
    }
    return dir;
}

void BwTurntableControl::installShippedScripts(const QDir &folder)
{
    QDirIterator shipped(QStringLiteral(":/turntables"), {QStringLiteral("*.qs")}, QDir::Files);
    while (shipped.hasNext()) {
        shipped.next();
        const QString target = folder.absoluteFilePath(shipped.fileName());
        if (!QFileInfo::exists(target) && BwSafeFile::copyFile(shipped.filePath(), target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

void BwTurntableControl::saveSetting(const QString &key, const QVariant &given)
{
    // Arrays and objects arrive as script values: stored as lists and maps.
    const QVariant value = given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>().toVariant()
                                                                              : given;
    QByteArray stored;
    QDataStream stream(&stored, QIODevice::WriteOnly);
    stream << value;
    QSettings settings;
    settings.beginGroup(settingKey(QString()));
    const bool known = settings.contains(key);
    const bool room = known || settings.allKeys().size() < MaxSettings;
    settings.endGroup();
    QString refusal;
    if (key.isEmpty() || key.size() > MaxSettingKeyLength)
        refusal = tr("A setting's name must have 1 to %1 characters.").arg(MaxSettingKeyLength);
    else if (stored.size() > MaxSettingBytes)
        refusal = tr("The setting '%1' is larger than %2 bytes; it is not stored.").arg(key).arg(MaxSettingBytes);
    else if (!room)
        refusal = tr("A turntable script may keep at most %1 settings; '%2' is not stored.").arg(MaxSettings).arg(key);
    if (refusal.isEmpty())
        settings.setValue(settingKey(key), value);
    else if (m_engine)
        m_engine->throwError(QJSValue::RangeError, refusal);
}

QVariant BwTurntableControl::loadSetting(const QString &key, const QVariant &def)
{
    return QSettings().value(settingKey(key), def);
}

QVariant BwTurntableControl::loadSetting(const QString &key)
{
    return QSettings().value(settingKey(key));
}

bool BwTurntableControl::loadScript(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    if (m_depth > 0) {
        emit errorLog(QStringLiteral("Script: busy, cannot load '%1'").arg(fileName));
        return false;
    }
    unloadScript();
    m_fileName = fileName;

    QJSValue global = m_engine->globalObject();
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    global.setProperty(QStringLiteral("host"), m_engine->newQObject(this));
    if (m_panelFactory) {
        m_control = m_panelFactory->createPanel(this);
        m_setup = m_panelFactory->createPanel(this);
        QJSEngine::setObjectOwnership(m_control, QJSEngine::CppOwnership);
        QJSEngine::setObjectOwnership(m_setup, QJSEngine::CppOwnership);
        global.setProperty(QStringLiteral("control"), m_engine->newQObject(m_control));
        global.setProperty(QStringLiteral("setup"), m_engine->newQObject(m_setup));
    }
    QJSValue globals = m_engine->newQObject(new BwScriptGlobals(this, m_scriptObjects));
    for (const QString &name : {QStringLiteral("createSerialPort"), QStringLiteral("createTimer"), QStringLiteral("sleep")})
        global.setProperty(name, globals.property(name));

    // Compiled inside a function that is never called: syntax only.
    const QJSValue syntax = m_engine->evaluate(QStringLiteral("(function(){") + text + QStringLiteral("\n})"), fileName, 1);
    if (syntax.isError()) {
        emit errorLog(QStringLiteral("Script: syntax error line %1, %2: %3")
                          .arg(syntax.property(QStringLiteral("lineNumber")).toInt())
                          .arg(syntax.property(QStringLiteral("columnNumber")).toInt())
                          .arg(syntax.property(QStringLiteral("message")).toString()));
        return true;
    }

    QStringList trace;
    ++m_depth;
    m_guard->arm(m_callLimitMs);
    const QJSValue result = m_engine->evaluate(text, fileName, 1, &trace);
    const bool failed = result.isError() || !trace.isEmpty();
    QString error = failed ? m_guard->text(result, noText()) : QString();
    const int line = failed ? m_guard->lineNumber(result) : 0;
    const BwScriptWatchdog::Stop stop = m_guard->disarm();
    --m_depth;
    if (failed || stop != BwScriptWatchdog::NotStopped) {
        if (stop != BwScriptWatchdog::NotStopped)
            error = BwScriptGuard::stopMessage(stop, m_callLimitMs);
        reportException(line, error);
        finishPendingUnload();
        return true;
    }
    if (m_panelFactory) {
        m_panelFactory->layOut(m_setup, setupLayout);
        m_panelFactory->layOut(m_control, controlLayout);
    }
    connectPort();
    finishPendingUnload();
    return true;
}

void BwTurntableControl::unloadScript()
{
    if (m_depth > 0) {
        // A script function is on the stack: stop it, unload once it returned.
        m_unloadPending = true;
        m_engine->setInterrupted(true);
        return;
    }
    m_unloadPending = false;
    if (isLoaded()) {
        abort();
        disconnectPort();
    }
    if (m_panelFactory) {
        m_panelFactory->clear(setupLayout);
        m_panelFactory->clear(controlLayout);
    }
    delete m_scriptObjects;
    m_scriptObjects = nullptr;
    delete m_control;
    m_control = nullptr;
    delete m_setup;
    m_setup = nullptr;
    m_invoker = QJSValue();
    m_guard.reset();
    m_engine.reset();
    m_fileName.clear();
    createEngine();
}

void BwTurntableControl::finishPendingUnload()
{
    if (m_depth == 0 && m_unloadPending) {
        m_engine->setInterrupted(false);
        unloadScript();
    }
}

bool BwTurntableControl::invoke(const QJSValue &function, const QJSValue &self, const QJSValueList &args, int limitMs,
                                QJSValue *result, QString *error, int *line, bool *stopped)
{
    QJSValue argArray = m_engine->newArray(uint(args.size()));
    for (int i = 0; i < args.size(); ++i)
        argArray.setProperty(quint32(i), args.at(i));
    const bool outermost = m_depth++ == 0;
    if (outermost)
        m_guard->arm(limitMs > 0 ? limitMs : m_callLimitMs);
    const QJSValue outcome = m_invoker.call({function, self, argArray});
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
    if (stopped)
        *stopped = stop != BwScriptWatchdog::NotStopped;
    if (stop != BwScriptWatchdog::NotStopped || interrupted) {
        *error = m_unloadPending ? QStringLiteral("unloaded")
                                 : BwScriptGuard::stopMessage(stop, limitMs > 0 ? limitMs : m_callLimitMs);
        *line = 0;
        return false;
    }
    return ok;
}

void BwTurntableControl::reportException(int line, const QString &text)
{
    emit errorLog(QStringLiteral("Script: uncaught exception at line %1: %2").arg(line).arg(text));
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
    if (!invoke(function, self, args, 0, &result, &error, &line))
        emit errorLog(QStringLiteral("Script: uncaught handler exception: %1").arg(error));
    finishPendingUnload();
    return result;
}

bool BwTurntableControl::hasFunction(const char *name) const
{
    return m_engine->globalObject().property(QLatin1String(name)).isCallable();
}

bool BwTurntableControl::callEntry(const char *name, const QJSValueList &args, int limitMs)
{
    const QJSValue function = m_engine->globalObject().property(QLatin1String(name));
    if (!function.isCallable())
        return false;
    QJSValue result;
    QString error;
    int line = 0;
    bool stopped = false;
    const bool ok = invoke(function, m_engine->globalObject(), args, limitMs, &result, &error, &line, &stopped);
    if (!ok)
        reportException(line, error);
    finishPendingUnload();
    // An abandoned call may have left the table turning.
    if (stopped && qstrcmp(name, "exAbort") != 0 && isLoaded())
        abort();
    return ok && result.toBool();
}

bool BwTurntableControl::hasStep() const
{
    return hasFunction("exStep");
}

bool BwTurntableControl::hasMoveTo() const
{
    return hasFunction("exMoveTo");
}

bool BwTurntableControl::hasTriggerCamera() const
{
    return hasFunction("exTriggerCamera");
}

bool BwTurntableControl::hasQuickShoot() const
{
    return hasFunction("exQuickShoot");
}

bool BwTurntableControl::connectPort()
{
    if (!hasFunction("exConnect"))
        return false;
    const bool result = callEntry("exConnect");
    emit connected(result);
    return result;
}

bool BwTurntableControl::disconnectPort()
{
    if (!hasFunction("exDisconnect"))
        return false;
    const bool result = callEntry("exDisconnect");
    emit connected(false);
    return result;
}

bool BwTurntableControl::close()
{
    return callEntry("exClose");
}

bool BwTurntableControl::isConnected()
{
    return callEntry("exIsConnected");
}

bool BwTurntableControl::isMultirow()
{
    return callEntry("exMultirow");
}

bool BwTurntableControl::step()
{
    const bool result = callEntry("exStep");
    if (result)
        tablePos.step();
    return result;
}

bool BwTurntableControl::moveTo(int column, int row)
{
    return callEntry("exMoveTo", {column, row});
}

bool BwTurntableControl::startSequence(int columns, int rows)
{
    return callEntry("exStart", {columns, rows});
}

bool BwTurntableControl::quickShoot(int columns, int rows)
{
    try {
        return callEntry("exQuickShoot", {columns, rows}, m_longCallLimitMs);
    } catch (...) {
        return false;
    }
}

bool BwTurntableControl::triggerCamera()
{
    return callEntry("exTriggerCamera");
}

bool BwTurntableControl::abort()
{
    return callEntry("exAbort");
}

bool BwTurntableControl::updateTablePosition(int column, int row, int state)
{
    tablePos.setPos(column, row, state);
    emit currentTableChanged(column, row, state);
    return true;
}

void BwTurntableControl::processEvents()
{
    QCoreApplication::processEvents();
}

QString BwTurntableControl::language()
{
    const QString configured = QSettings().value(QStringLiteral("general/language"), QLocale::system().name()).toString();
    return configured.section(QLatin1Char('_'), 0, 0);
}
