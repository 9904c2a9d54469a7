/*
 * Implements the script-facing host object. It stores persistent settings under
 * turntable/settings/ in QSettings, with limits on name length, size and count. It forwards entry
 * calls to the host's script entry functions, and it queues requests that change host state onto
 * the host's thread. Entry calls such as connectPort or step run at once on the calling thread
 * through the host. loadScript, unloadScript, table-position updates and step's position advance
 * are posted and take effect later.
 */
#include "capture/bwscripthostapi.h"

#include "capture/bwscriptevents.h"
#include "capture/bwturntablecontrol.h"

#include <QDataStream>
#include <QFileInfo>
#include <QJSEngine>
#include <QSettings>

namespace {

// All script settings share this one group, which is also what saveSetting counts against
// MaxSettings.
QString settingKey(const QString &key)
{
    return QStringLiteral("turntable/settings/") + key;
}

} // namespace

BwScriptHostApi::BwScriptHostApi(BwTurntableControl *host)
    : m_host(host)
{
}

void BwScriptHostApi::saveSetting(const QString &key, const QVariant &given)
{
    // Arrays and objects arrive as script values: stored as lists and maps.
    const QVariant value = given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>().toVariant()
                                                                              : given;
    // The value is serialised here only to measure its size. QSettings stores the converted value
    // itself.
    QByteArray stored;
    QDataStream stream(&stored, QIODevice::WriteOnly);
    stream << value;
    QSettings settings;
    settings.beginGroup(settingKey(QString()));
    // Replacing an existing key does not count as a new setting, so a full store still accepts
    // updates.
    const bool known = settings.contains(key);
    const bool room = known || settings.allKeys().size() < MaxSettings;
    settings.endGroup();
    QString refusal;
    // The checks run in order: name length, then size, then count. Only the first failing limit is
    // reported; for example, a 101-character name is refused however small its value.
    if (key.isEmpty() || key.size() > MaxSettingKeyLength)
        refusal = tr("A setting's name must have 1 to %1 characters.").arg(MaxSettingKeyLength);
    else if (stored.size() > MaxSettingBytes)
        refusal = tr("The setting '%1' is larger than %2 bytes; it is not stored.").arg(key).arg(MaxSettingBytes);
    else if (!room)
        refusal = tr("A turntable script may keep at most %1 settings; '%2' is not stored.").arg(MaxSettings).arg(key);
    if (refusal.isEmpty())
        settings.setValue(settingKey(key), value);
    else if (QJSEngine *engine = m_host->engine())
        engine->throwError(QJSValue::RangeError, refusal);
}

QVariant BwScriptHostApi::loadSetting(const QString &key, const QVariant &def)
{
    return QSettings().value(settingKey(key), def);
}

QVariant BwScriptHostApi::loadSetting(const QString &key)
{
    return QSettings().value(settingKey(key));
}

bool BwScriptHostApi::loadScript(const QString &fileName)
{
    // Loading replaces the engine this call runs in: done once it returned.
    QMetaObject::invokeMethod(m_host, [host = m_host, fileName] { host->loadScript(fileName); }, Qt::QueuedConnection);
    // The result only says whether the file is readable now. The queued load happens afterwards,
    // and its outcome is not reported here.
    return QFileInfo(fileName).isReadable();
}

void BwScriptHostApi::unloadScript()
{
    QMetaObject::invokeMethod(m_host, &BwTurntableControl::unloadScript, Qt::QueuedConnection);
}

bool BwScriptHostApi::connectPort()
{
    return m_host->callConnect();
}

bool BwScriptHostApi::disconnectPort()
{
    return m_host->callDisconnect();
}

bool BwScriptHostApi::close()
{
    return m_host->callEntry("exClose");
}

bool BwScriptHostApi::isConnected()
{
    return m_host->callEntry("exIsConnected");
}

bool BwScriptHostApi::isMultirow()
{
    return m_host->callEntry("exMultirow");
}

bool BwScriptHostApi::step()
{
    const bool result = m_host->callEntry("exStep");
    // The position advances only when exStep succeeded, and it does so on the host's thread after
    // this call returns.
    if (result)
        QMetaObject::invokeMethod(m_host, [host = m_host] { host->tablePos.step(); }, Qt::QueuedConnection);
    return result;
}

bool BwScriptHostApi::moveTo(int column, int row)
{
    return m_host->callEntry("exMoveTo", {column, row});
}

bool BwScriptHostApi::startSequence(int columns, int rows)
{
    return m_host->callEntry("exStart", {columns, rows});
}

bool BwScriptHostApi::quickShoot(int columns, int rows)
{
    return m_host->callEntry("exQuickShoot", {columns, rows});
}

bool BwScriptHostApi::triggerCamera()
{
    return m_host->callEntry("exTriggerCamera");
}

bool BwScriptHostApi::abort()
{
    return m_host->callEntry("exAbort");
}

bool BwScriptHostApi::updateTablePosition(int column, int row, int state)
{
    QMetaObject::invokeMethod(m_host, [=, host = m_host] { host->updateTablePosition(column, row, state); },
                              Qt::QueuedConnection);
    // Always true, since the update is only queued and its effect is not awaited.
    return true;
}

void BwScriptHostApi::processEvents()
{
    // Lets a long-running script function drain its thread's events whenever it asks, without the
    // 5 ms spacing used in waits.
    BwScriptEvents::handle();
}

QString BwScriptHostApi::language()
{
    return m_host->language();
}
