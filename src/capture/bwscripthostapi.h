#pragma once

#include "capture/bwturntablehost.h"

#include <QString>
#include <QVariant>

class BwTurntableControl;

// The global `host` of a turntable script. Lives on the script's thread:
// entry functions a script calls through it run there at once, what changes
// the host's own state is handed to the host's thread, and its signals reach
// the host's signals through the host's event queue.
class BwScriptHostApi : public BwTurntableHost
{
    Q_OBJECT

public:
    explicit BwScriptHostApi(BwTurntableControl *host);

    // Settings a script keeps in the program's settings file: names of up to
    // MaxSettingKeyLength characters, values of up to MaxSettingBytes,
    // MaxSettings of them; a setting past a limit is refused with a script
    // error.
    static constexpr int MaxSettingKeyLength = 100;
    static constexpr int MaxSettingBytes = 16 * 1024;
    static constexpr int MaxSettings = 256;
    Q_INVOKABLE void saveSetting(const QString &key, const QVariant &value);
    Q_INVOKABLE QVariant loadSetting(const QString &key, const QVariant &def);
    Q_INVOKABLE QVariant loadSetting(const QString &key);

public slots:
    BW_TURNTABLE_HOST_CALLS

private:
    BwTurntableControl *m_host;
};
