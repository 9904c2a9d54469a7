#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// A turntable on a pseudo-terminal that speaks the generic stepper protocol
// of resources/turntables/generic-stepper.qs. Answers on a thread of its
// own, so scripts that wait without processing events still get answers.
class PtyTurntable
{
public:
    PtyTurntable();
    ~PtyTurntable();

    // The device a script opens; empty when no pseudo-terminal could be made.
    QString portName() const { return m_portName; }
    // Every command line received, oldest first.
    QStringList commands() const;
    // Capabilities reported to "CAPS?".
    void setCaps(const QStringList &caps);
    // Time one move takes.
    void setMoveTime(int ms) { m_moveMs = ms; }
    // A silent table reads commands and never answers.
    void setSilent(bool silent) { m_silent = silent; }
    // Called on the table's thread for every camera release (SHOOT, SPIN).
    void setShootHandler(std::function<void()> handler);
    // Position around, in steps of a full turn of StepsPerTurn.
    int position() const { return m_position; }
    static constexpr int StepsPerTurn = 3600;

private:
    void run();
    void handle(const QString &line);
    void reply(const QString &line);
    void pause(int ms);

    int m_master = -1;
    int m_slave = -1;
    QString m_portName;
    mutable std::mutex m_mutex;
    QStringList m_commands;
    QStringList m_caps{QStringLiteral("STEP"), QStringLiteral("GOTO"), QStringLiteral("SHOOT"), QStringLiteral("SPIN")};
    std::function<void()> m_shoot;
    std::atomic<int> m_moveMs{5};
    std::atomic<bool> m_silent{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_position{0};
    std::thread m_thread;
};
