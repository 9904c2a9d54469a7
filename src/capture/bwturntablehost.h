#pragma once

#include <QObject>
#include <QString>

// The calls of a turntable script's host, declared once for the two objects
// that answer them: the program's turntable control and the `host` a script
// sees on its own thread. Each puts the list under `public slots:`, so that
// a script reaches every call by name. The entry-function calls answer what
// the script's function returned (false when it is missing or failed).
#define BW_TURNTABLE_HOST_CALLS                                                                    \
    bool loadScript(const QString &fileName);                                                      \
    void unloadScript();                                                                           \
    bool connectPort();                                                                            \
    bool disconnectPort();                                                                         \
    bool close();                                                                                  \
    bool isConnected();                                                                            \
    bool isMultirow();                                                                             \
    bool step();                                                                                   \
    bool moveTo(int column, int row);                                                              \
    bool startSequence(int columns, int rows);                                                     \
    bool quickShoot(int columns, int rows);                                                        \
    bool triggerCamera();                                                                          \
    bool abort();                                                                                  \
    bool updateTablePosition(int column, int row, int state);                                      \
    /* Handles the calling thread's events. */                                                     \
    void processEvents();                                                                          \
    QString language();

// What both hosts tell; a script tells it through its `host`, and the
// control passes on what the script's host tells.
class BwTurntableHost : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void debugLog(const QString &str);
    void messageLog(const QString &str);
    void errorLog(const QString &str);
    void connected(bool status);
    void currentTableChanged(int column, int row, int state);
};
