#pragma once

#include <QHash>
#include <QMutex>
#include <QThread>

#include <functional>
#include <map>

// Connections that wait for a request (new ones, and kept-alive ones between
// requests), watched together on one thread, so that waiting costs a
// descriptor and a few bytes instead of a thread. A connection whose peer
// sends something goes to the ready function; one whose peer closes, or that
// waits longer than the idle time, is closed. When the set is full, the
// connection that has waited longest makes room for a new one; once the set
// is half full, connections wait a shorter time.
class BwIdleConnections : public QThread
{
    Q_OBJECT

public:
    // ready is called on this object's thread and owns the descriptor.
    explicit BwIdleConnections(std::function<void(qintptr)> ready, QObject *parent = nullptr);
    ~BwIdleConnections() override;

    // Takes the descriptor: watches it, or closes it once stopped.
    void add(qintptr descriptor);
    // Closes the connection that has waited longest; false when none waits.
    bool closeOldest();
    // Closes every waiting connection and ends the thread; later ones are closed at once.
    void stop();

    int count() const;
    int capacity() const;
    void setCapacity(int count);
    int idleTimeout() const;
    void setIdleTimeout(int ms);
    // Waiting time once the set is half full.
    static constexpr int ShortIdleMs = 2000;

protected:
    void run() override;

private:
    struct Entry
    {
        int descriptor;
        qint64 since; // ms on m_clock
    };
    void removeLocked(quint64 key, bool closeIt);
    int timeoutLocked() const;
    void wake();

    std::function<void(qintptr)> m_ready;
    mutable QMutex m_mutex;
    std::map<quint64, Entry> m_entries; // by key: the oldest first
    quint64 m_nextKey = 1;
    int m_capacity = 1024;
    int m_idleTimeout = 30000;
    bool m_stopped = false;
    int m_epoll = -1;
    int m_wakeFd = -1;
};
