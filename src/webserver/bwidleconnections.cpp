/*
 * Holds connections that wait for their next request in one epoll set watched by its own thread,
 * and hands each to the ready callback once it sends data. Entries are keyed by an increasing
 * counter in an ordered map, so the first entry is always the oldest: overflow, timeouts and
 * closeOldest all remove from the front. Other threads change the set under m_mutex and wake the
 * thread through an eventfd when its wait must shrink. After stop, added descriptors are closed at
 * once.
 */
#include "webserver/bwidleconnections.h"

#include <QDeadlineTimer>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Key of the wake-up descriptor; connection keys count from 1.
constexpr quint64 WakeKey = 0;

qint64 now()
{
    // Milliseconds from the monotonic clock, the unit of the timeouts.
    return QDeadlineTimer::current().deadline();
}

// True when the peer sent something; false when it only closed.
bool hasRequest(int descriptor, quint32 events)
{
    if (!(events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)))
        return events & EPOLLIN;
    // After a hang-up, data may still be queued; peeking one byte without taking it tells a
    // half-closed connection with a request from one that closed empty.
    char byte;
    return ::recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

} // namespace

BwIdleConnections::BwIdleConnections(std::function<void(qintptr)> ready, QObject *parent)
    : QThread(parent)
    , m_ready(std::move(ready))
    , m_epoll(::epoll_create1(EPOLL_CLOEXEC))
    , m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // The eventfd has key 0, so run can tell wake-ups from connections.
    epoll_event event = {};
    event.events = EPOLLIN;
    event.data.u64 = WakeKey;
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wakeFd, &event);
}

BwIdleConnections::~BwIdleConnections()
{
    stop();
    ::close(m_wakeFd);
    ::close(m_epoll);
}

void BwIdleConnections::add(qintptr descriptor)
{
    QMutexLocker lock(&m_mutex);
    if (m_stopped || m_epoll < 0) {
        ::close(int(descriptor));
        return;
    }
    // At capacity, the oldest entries are closed to make room.
    while (int(m_entries.size()) >= m_capacity && !m_entries.empty())
        removeLocked(m_entries.begin()->first, true);
    const quint64 key = m_nextKey++;
    epoll_event event = {};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.u64 = key;
    // A descriptor that epoll refuses is closed, so the caller gives up the descriptor in every
    // case.
    if (::epoll_ctl(m_epoll, EPOLL_CTL_ADD, int(descriptor), &event) != 0) {
        ::close(int(descriptor));
        return;
    }
    const bool first = m_entries.empty();
    m_entries.emplace(key, Entry{int(descriptor), now()});
    // The thread may wait without a time limit while the set is empty, or
    // with the longer limit until the set became half full.
    if (first || int(m_entries.size()) == m_capacity / 2)
        wake();
}

bool BwIdleConnections::closeOldest()
{
    QMutexLocker lock(&m_mutex);
    if (m_entries.empty())
        return false;
    removeLocked(m_entries.begin()->first, true);
    return true;
}

void BwIdleConnections::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        // Set before the entries are closed, so a concurrent add closes its descriptor instead of
        // storing it.
        m_stopped = true;
        while (!m_entries.empty())
            removeLocked(m_entries.begin()->first, true);
    }
    // The wake ends epoll_wait, so the thread sees m_stopped and wait() can return.
    wake();
    wait();
}

int BwIdleConnections::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_entries.size());
}

int BwIdleConnections::capacity() const
{
    QMutexLocker lock(&m_mutex);
    return m_capacity;
}

void BwIdleConnections::setCapacity(int count)
{
    QMutexLocker lock(&m_mutex);
    // Values below 1 become 1; shrinking closes the oldest entries until they fit.
    m_capacity = qMax(1, count);
    while (int(m_entries.size()) > m_capacity)
        removeLocked(m_entries.begin()->first, true);
}

int BwIdleConnections::idleTimeout() const
{
    QMutexLocker lock(&m_mutex);
    return m_idleTimeout;
}

void BwIdleConnections::setIdleTimeout(int ms)
{
    {
        QMutexLocker lock(&m_mutex);
        m_idleTimeout = qMax(1, ms);
    }
    // The new timeout takes effect on the next loop pass, which the wake forces.
    wake();
}

void BwIdleConnections::removeLocked(quint64 key, bool closeIt)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, it->second.descriptor, nullptr);
    if (closeIt)
        ::close(it->second.descriptor);
    m_entries.erase(it);
}

int BwIdleConnections::timeoutLocked() const
{
    // From half full the limit is at most ShortIdleMs: capacity 100 with 50 entries waits at most
    // 2000 ms.
    return int(m_entries.size()) * 2 >= m_capacity ? qMin(m_idleTimeout, ShortIdleMs) : m_idleTimeout;
}

void BwIdleConnections::wake()
{
    const quint64 one = 1;
    // Writing makes the eventfd readable, which ends the thread's epoll_wait.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

void BwIdleConnections::run()
{
    epoll_event events[64];
    for (;;) {
        // -1 makes epoll_wait wait without a limit while the set is empty.
        int waitMs = -1;
        {
            QMutexLocker lock(&m_mutex);
            if (m_stopped)
                return;
            // Entries are ordered by key, and keys by the time they came:
            // the first one is the next to expire.
            const qint64 limit = timeoutLocked();
            const qint64 time = now();
            while (!m_entries.empty() && time - m_entries.begin()->second.since >= limit)
                removeLocked(m_entries.begin()->first, true);
            if (!m_entries.empty())
                waitMs = int(qMax<qint64>(1, m_entries.begin()->second.since + limit - time));
        }
        const int n = ::epoll_wait(m_epoll, events, 64, waitMs);
        for (int i = 0; i < n; ++i) {
            const quint64 key = events[i].data.u64;
            if (key == WakeKey) {
                quint64 value;
                // Reading resets the eventfd counter, so several wakes cost one event.
                [[maybe_unused]] const ssize_t got = ::read(m_wakeFd, &value, sizeof value);
                continue;
            }
            int descriptor = -1;
            {
                QMutexLocker lock(&m_mutex);
                // A connection closed meanwhile (to make room) is gone from
                // the set; its key is never used again.
                const auto it = m_entries.find(key);
                if (it == m_entries.end() || m_stopped)
                    continue;
                descriptor = it->second.descriptor;
                // Removed without closing: the descriptor now goes either to the callback or to
                // close, both outside the lock.
                removeLocked(key, false);
            }
            if (hasRequest(descriptor, events[i].events))
                m_ready(descriptor);
            else
                ::close(descriptor);
        }
    }
}
