#pragma once

#include "capture/bwturntableposition.h"

#include <QDir>
#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <memory>

class BwScriptGuard;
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
class BwTurntableControl : public QObject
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

    // Panels of later loads; without a factory `setup` and `control` are undefined.
    void setPanelFactory(BwScriptPanelFactory *factory) { m_panelFactory = factory; }
    QObject *controlPanel() const { return m_control; }
    QObject *setupPanel() const { return m_setup; }

    bool hasStep() const;
    bool hasMoveTo() const;
    bool hasTriggerCamera() const;
    bool hasQuickShoot() const;
    bool isLoaded() const { return !m_fileName.isEmpty(); }
    QString fileName() const { return m_fileName; }
    QJSEngine *engine() const { return m_engine.get(); }

    // Calls a script function with `self` as this; an exception is reported
    // as a handler exception. For callbacks of timers and panel widgets.
    QJSValue callHandler(const QJSValue &function, const QJSValue &self, const QJSValueList &args);

    // The turntable script folder: "general/turntable/dir", else
    // "Verhoek/Turntables" in the application data folder (created).
    static QDir defaultScriptDirectory();
    // Copies the scripts shipped with the program into folder, keeping files
    // of the same name that are there already.
    static void installShippedScripts(const QDir &folder);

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

    // Set by the capture window before a script is loaded; not owned.
    QGridLayout *controlLayout = nullptr;
    QGridLayout *setupLayout = nullptr;
    BwTurntablePosition tablePos;

public slots:
    bool loadScript(const QString &fileName);
    void unloadScript();
    bool connectPort();
    bool disconnectPort();
    bool close();
    bool isConnected();
    bool isMultirow();
    bool step();
    bool moveTo(int column, int row);
    bool startSequence(int columns, int rows);
    bool quickShoot(int columns, int rows);
    bool triggerCamera();
    bool abort();
    bool updateTablePosition(int column, int row, int state);
    void processEvents();
    QString language();

signals:
    void debugLog(const QString &str);
    void messageLog(const QString &str);
    void errorLog(const QString &str);
    void connected(bool status);
    void currentTableChanged(int column, int row, int state);

private:
    friend class BwScriptGlobals;

    void createEngine();
    bool hasFunction(const char *name) const;
    // Calls an entry function; false when it is missing, threw or was stopped.
    bool callEntry(const char *name, const QJSValueList &args = {}, int limitMs = 0);
    // Runs function under the time limit (the call limit unless given);
    // false, with the text and line of the exception, when it threw or was
    // stopped. `stopped` tells whether a limit ended this outermost call.
    bool invoke(const QJSValue &function, const QJSValue &self, const QJSValueList &args, int limitMs,
                QJSValue *result, QString *error, int *line, bool *stopped = nullptr);
    void reportException(int line, const QString &text);
    static QString noText();
    void finishPendingUnload();

    std::unique_ptr<QJSEngine> m_engine;
    std::unique_ptr<BwScriptGuard> m_guard;
    QJSValue m_invoker;
    // Parent of the ports and timers the script made.
    QObject *m_scriptObjects = nullptr;
    QObject *m_control = nullptr;
    QObject *m_setup = nullptr;
    BwScriptPanelFactory *m_panelFactory = nullptr;
    QString m_fileName;
    int m_callLimitMs = defaultCallLimitMs;
    int m_longCallLimitMs = defaultLongCallLimitMs;
    int m_depth = 0;
    bool m_unloadPending = false;
};
