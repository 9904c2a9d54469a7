/*
 * Runs one serving thread's event loop on epoll: the wake-up eventfd, the shared listening socket
 * and every connection the thread holds sit in one set and are told apart by the event's data
 * pointer. run() waits as long as waitTime() allows and handles each event: a wake-up takes
 * handed-over connections and idle-room requests, the listener accepts, and anything else steps a
 * connection. After each round it closes idle connections past the limit, checks busy deadlines,
 * resumes a paused listener and deletes connections closed in that round. place() turns each
 * step's Wait into an epoll interest and moves the connection between the idle list, the busy
 * list, the server's slot line and m_closed. Other threads touch only m_inbox under its mutex, the
 * atomics and the eventfd.
 */
#include "webserver/bwwebcientthread.h"

#include "webserver/bwhttpserver.h"

#include <QDir>

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <pthread.h>
#include <limits>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// epoll data of the wake-up descriptor and of the listening socket;
// connections are known by their address.
char wakeTag;
// Only the addresses of these tags matter: no connection pointer can equal them, so run() tells
// the three kinds of event apart by data.ptr alone.
char listenTag;

constexpr int MaxEvents = 256;
// Out of descriptors with no idle connection to close: accepting pauses.
constexpr qint64 ListenPauseMs = 100;
constexpr qint64 Never = std::numeric_limits<qint64>::max();
// Published by oldestIdle() when no connection is idle; any real start time compares smaller.
constexpr quint64 NoIdle = std::numeric_limits<quint64>::max();
// URL paths whose names are kept per thread (all are forgotten beyond it).
constexpr qsizetype MaxFolderNames = 4096;
// Answer buffers larger than this are not kept for the next answer.
constexpr qsizetype MaxSpareBuffer = 256 * 1024;

// Waiting for a request or for more of one watches input plus the peer's half-close (EPOLLRDHUP),
// and waiting to write watches output. Timer, Slot and Close watch nothing: place() handles Slot
// and Close itself and registers Timer with 0, so only errors and hang-ups arrive.
quint32 interestOf(BwWebConnection::Wait wait)
{
    switch (wait) {
    case BwWebConnection::Wait::Request:
    case BwWebConnection::Wait::Read:
        return EPOLLIN | EPOLLRDHUP;
    case BwWebConnection::Wait::Write:
        return EPOLLOUT;
    case BwWebConnection::Wait::Timer:
    case BwWebConnection::Wait::Slot:
    case BwWebConnection::Wait::Close:
        break;
    }
    return 0;
}

} // namespace

// The eventfd is a nonblocking counter: any number of wake() calls before the loop reads it
// collapse into one readable event.
BwWebCientThread::BwWebCientThread(BwHttpServer *server)
    : m_server(server)
    , m_epoll(::epoll_create1(EPOLL_CLOEXEC))
    , m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , m_oldestIdle(NoIdle)
{
    epoll_event event = {};
    event.events = EPOLLIN;
    event.data.ptr = &wakeTag;
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wakeFd, &event);
    // Sized once; readBuffer() relies on it holding ReadSize bytes.
    m_read.resize(ReadSize);
}

BwWebCientThread::~BwWebCientThread()
{
    // wait() returns only after run() has closed and deleted its connections. Connections adopted
    // after the loop ended are still in m_inbox and are deleted here.
    wait();
    // What run() did happened before (a hand-over ThreadSanitizer sees).
    [[maybe_unused]] const bool ended = m_ended.load(std::memory_order_acquire);
    qDeleteAll(m_inbox);
    ::close(m_wakeFd);
    ::close(m_epoll);
}

qint64 BwWebCientThread::now()
{
    // Milliseconds from the same monotonic nanoseconds: 5,123,456,789 ns gives 5123 ms.
    return qint64(nowNs() / 1000000);
}

quint64 BwWebCientThread::nowNs()
{
    timespec time;
    ::clock_gettime(CLOCK_MONOTONIC, &time);
    // Nanoseconds since an unspecified start; only differences and ordering between values mean
    // anything.
    return quint64(time.tv_sec) * 1000000000 + quint64(time.tv_nsec);
}

void BwWebCientThread::watchListener(int descriptor)
{
    epoll_event event = {};
    // Each new connection wakes one waiting thread, not all of them.
    event.events = EPOLLIN | EPOLLEXCLUSIVE;
    event.data.ptr = &listenTag;
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, descriptor, &event);
}

void BwWebCientThread::unwatchListener(int descriptor)
{
    ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, descriptor, nullptr);
}

void BwWebCientThread::adopt(BwWebConnection *connection)
{
    {
        std::lock_guard lock(m_inboxMutex);
        m_inbox.push_back(connection);
    }
    wake();
}

void BwWebCientThread::requestIdleRoom()
{
    // The flag is set before the wake-up write so the loop sees it after reading the eventfd.
    // exchange(false) there makes several requests before one wake-up count once.
    m_idleRoomAsked.store(true);
    wake();
}

void BwWebCientThread::wake()
{
    const quint64 one = 1;
    // A failed write is ignored.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

const QMap<QString, QString> &BwWebCientThread::prefixes()
{
    // Each accessor refreshes first, so registry changes reach a connection at its next request.
    refreshRegistry();
    return m_prefixes;
}

const QMap<QString, QSharedPointer<const ZipFile>> &BwWebCientThread::packages()
{
    refreshRegistry();
    return m_packages;
}

const BwFolderName *BwWebCientThread::folderName(const QString &path)
{
    // The returned pointer points into m_folderNames; a later rememberFolderName or refresh may
    // clear or change the hash it points into.
    refreshRegistry();
    const auto it = m_folderNames.constFind(path);
    return it == m_folderNames.cend() ? nullptr : &*it;
}

const BwFolderName &BwWebCientThread::rememberFolderName(const QString &path, BwFolderName name)
{
    // Instead of evicting entries one by one, the cache is emptied once it holds MaxFolderNames
    // entries, and sendFile rebuilds entries on demand. Example: the 4097th distinct path first
    // clears the 4096 kept ones and becomes the only entry.
    if (m_folderNames.size() >= MaxFolderNames)
        m_folderNames.clear();
    // insert replaces an existing entry for the same path; the returned reference points into the
    // hash.
    return *m_folderNames.insert(path, std::move(name));
}

void BwWebCientThread::refreshRegistry()
{
    // An unchanged registryVersion() skips the copy.
    if (m_server->registryVersion() == m_registryVersion)
        return;
    m_server->copyRegistry(&m_prefixes, &m_packages, &m_registryVersion);
    // Cached folder names derive from the old prefixes, so they are dropped; folder access keeps
    // only the cleaned base folders still registered.
    m_folderNames.clear();
    QStringList folders;
    for (const QString &path : std::as_const(m_prefixes))
        folders.append(QDir::cleanPath(path));
    m_folders.keepOnly(folders);
}

QByteArray BwWebCientThread::takeBuffer()
{
    QByteArray buffer;
    // Hands out the kept buffer and leaves m_spare empty, so a second take before a give gets an
    // empty QByteArray without capacity.
    buffer.swap(m_spare);
    return buffer;
}

void BwWebCientThread::giveBuffer(QByteArray &&buffer)
{
    // Keeps only the larger buffer, and none above MaxSpareBuffer. A buffer with 300 KiB capacity
    // is dropped, while one of 64 KiB replaces a kept 16 KiB one; resize(0) empties it for the
    // next answer.
    if (buffer.capacity() > MaxSpareBuffer || buffer.capacity() <= m_spare.capacity())
        return;
    buffer.resize(0);
    m_spare.swap(buffer);
}

void BwWebCientThread::run()
{
    // A file sent to a peer that has gone fails without a signal that would
    // end the program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // The signal mask is per thread, so only this serving thread's handling of SIGPIPE changes.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    epoll_event events[MaxEvents];
    // isStopping() is checked only between rounds, after epoll_wait returns.
    while (!m_server->isStopping()) {
        // A failed or interrupted epoll_wait returns -1: no event is handled, but the housekeeping
        // below still runs.
        const int count = ::epoll_wait(m_epoll, events, MaxEvents, waitTime(now()));
        // One time value, taken after the wait, serves every step of the round.
        const qint64 time = now();
        for (int i = 0; i < count; ++i) {
            void *tag = events[i].data.ptr;
            if (tag == &wakeTag) {
                quint64 value;
                // Reading resets the counter so the eventfd stops being readable before the inbox
                // and the idle-room flag are handled.
                [[maybe_unused]] const ssize_t got = ::read(m_wakeFd, &value, sizeof value);
                takeInbox(time);
                if (m_idleRoomAsked.exchange(false))
                    m_server->makeIdleRoom(this);
            } else if (tag == &listenTag) {
                accept(time);
            } else {
                auto *connection = static_cast<BwWebConnection *>(tag);
                // An earlier event of the same batch may have closed this connection. It is not
                // deleted until the end of the round, so reading m_closed here is valid.
                if (!connection->m_closed)
                    handle(connection, events[i].events, time);
            }
            // Steps connections that received a slot freed by the event just handled, before the
            // next event of the batch.
            startWaiting(time);
        }
        const int idleLimit = m_server->idleLimitMs();
        // The idle list is in order of m_idleSince, since place() appends with the round's time,
        // which never decreases; expiry can therefore stop at the first connection still within
        // the limit.
        while (m_idle.first && time - m_idle.first->m_idleSince >= idleLimit)
            close(m_idle.first);
        // m_nextCheck is the earliest busy deadline known; the full scan runs only once it is
        // reached.
        if (time >= m_nextCheck)
            checkDeadlines(time);
        startWaiting(time);
        // Once ListenPauseMs has passed, the listener is watched again if the server still has
        // one, read under the server's shared listen lock.
        if (m_listenPaused && time >= m_listenPause) {
            std::shared_lock lock(m_server->m_listenLock);
            m_listenPaused = false;
            if (m_server->m_listening >= 0)
                watchListener(m_server->m_listening);
        }
        // Deletion waits until here so that pointers still in this round's events stay valid;
        // close() has already unregistered each one from epoll.
        for (BwWebConnection *connection : m_closed)
            delete connection;
        m_closed.clear();
    }
    // On stop, idle and busy connections and those waiting in m_starting are closed and deleted;
    // m_ended is then published for the destructor.
    while (m_idle.first)
        close(m_idle.first);
    while (m_busy.first)
        close(m_busy.first);
    for (BwWebConnection *connection : m_starting)
        close(connection);
    for (BwWebConnection *connection : m_closed)
        delete connection;
    m_closed.clear();
    m_ended.store(true, std::memory_order_release);
}

int BwWebCientThread::waitTime(qint64 time) const
{
    // Connections in m_starting must be stepped at once, so epoll is only polled.
    if (!m_starting.empty())
        return 0;
    qint64 deadline = m_nextCheck;
    if (m_idle.first)
        deadline = qMin(deadline, m_idle.first->m_idleSince + m_server->idleLimitMs());
    if (m_listenPaused)
        deadline = qMin(deadline, m_listenPause);
    // -1 blocks until an event: there is no busy deadline, no idle connection and no pause.
    if (deadline == Never)
        return -1;
    // Clamped to [0, INT_MAX] ms: a deadline of 1000 at time 1200 gives 0, and a distant one
    // cannot overflow the int epoll_wait takes.
    return int(qBound<qint64>(0, deadline - time, qint64(INT_MAX)));
}

void BwWebCientThread::accept(qint64 time)
{
    sockaddr_storage peer;
    unsigned length = sizeof peer;
    int error = 0;
    const int descriptor = m_server->acceptConnection(reinterpret_cast<sockaddr *>(&peer), &length, &error);
    if (descriptor >= 0) {
        auto *connection = new BwWebConnection(descriptor, peer);
        // A connection for another thread goes through adopt() and that thread's eventfd; one kept
        // here is stepped at once.
        BwWebCientThread *least = m_server->leastBusyThread(this);
        if (least != this)
            least->adopt(connection);
        else
            take(connection, time);
        return;
    }
    // Any other error leaves the listener watched until its next event.
    if (error != EMFILE && error != ENFILE && error != ENOBUFS && error != ENOMEM)
        return;
    // Out of descriptors: an idle connection makes room, or accepting
    // pauses a moment (the listening socket would report the same at once).
    if (m_idle.first) {
        closeOldestIdle();
        return;
    }
    std::shared_lock lock(m_server->m_listenLock);
    if (m_server->m_listening >= 0)
        unwatchListener(m_server->m_listening);
    m_listenPaused = true;
    // While watched, the level-triggered listener would report the pending connection at every
    // wait while accept keeps failing; run() watches it again at m_listenPause.
    m_listenPause = time + ListenPauseMs;
}

// A connection new to this thread. Most clients send their request with the
// connection, so it is read at once.
void BwWebCientThread::take(BwWebConnection *connection, qint64 time)
{
    // Counted here; waitForSlot and close subtract.
    m_connections.fetch_add(1, std::memory_order_relaxed);
    // Set only once, for a connection never registered; advance() counts the first head's deadline
    // from it.
    if (connection->m_accepted < 0 && !connection->m_registered)
        connection->m_accepted = time;
    // Stepped as readable without waiting for epoll: if nothing has arrived, recv reports
    // would-block and the connection goes idle.
    stepConnection(connection, BwWebConnection::Event::Readable, time);
}

void BwWebCientThread::startWaiting(qint64 time)
{
    while (!m_starting.empty()) {
        BwWebConnection *connection = m_starting.back();
        m_starting.pop_back();
        // Connections in m_starting left this thread's count when they entered the line, so they
        // are counted again. m_hasSlot is set because they take over a slot, and readMore answers
        // the request kept in m_in.
        m_connections.fetch_add(1, std::memory_order_relaxed);
        connection->m_hasSlot = true;
        stepConnection(connection, BwWebConnection::Event::Readable, time);
    }
}

void BwWebCientThread::handle(BwWebConnection *connection, quint32 events, qint64 time)
{
    // Any event on an idle connection, hang-up included, takes it off the idle list and steps it
    // as readable; a peer that has closed then reads 0 and the connection closes.
    if (connection->m_isIdle) {
        leaveIdle(connection);
        stepConnection(connection, BwWebConnection::Event::Readable, time);
        return;
    }
    if (connection->m_interest == 0) {
        // Paused for the speed limit, and the peer is gone.
        if (events & (EPOLLERR | EPOLLHUP))
            close(connection);
        return;
    }
    // The event kind follows what the connection waits for, not what epoll reported: an error on a
    // writing connection shows up when its send fails.
    const bool writing = connection->m_interest & EPOLLOUT;
    stepConnection(connection, writing ? BwWebConnection::Event::Writable : BwWebConnection::Event::Readable, time);
}

void BwWebCientThread::stepConnection(BwWebConnection *connection, BwWebConnection::Event event, qint64 time)
{
    place(connection, connection->step(*this, event, time), time);
}

void BwWebCientThread::place(BwWebConnection *connection, BwWebConnection::Wait wait, qint64 time)
{
    // For a Request wait the order matters: the slot is given up first, possibly passing it to a
    // queued connection, and the connection leaves the busy list before joining the end of the
    // idle list.
    if (wait == BwWebConnection::Wait::Slot) {
        waitForSlot(connection, time);
        return;
    }
    // When epoll_ctl fails nothing would ever step the connection again, so it is closed.
    if (wait == BwWebConnection::Wait::Close || !setInterest(connection, interestOf(wait))) {
        close(connection);
        return;
    }
    if (wait == BwWebConnection::Wait::Request) {
        release(connection);
        if (connection->m_isBusy)
            unlink(m_busy, connection);
        connection->m_isIdle = true;
        connection->m_idleSince = time;
        // The nanosecond stamp, finer than m_idleSince, lets idle connections be ordered across
        // threads; publishOldestIdle() exposes the head's stamp.
        connection->m_idleOrder = nowNs();
        link(m_idle, connection);
        // Only this thread writes the count, so a plain load and store suffices instead of a
        // read-modify-write.
        m_idleCount.store(m_idleCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        publishOldestIdle();
        m_server->idleAdded(this);
        return;
    }
    if (!connection->m_isBusy) {
        connection->m_isBusy = true;
        link(m_busy, connection);
    }
    // Read, Write and Timer waits lower m_nextCheck to the connection's deadline so waitTime wakes
    // the loop in time.
    m_nextCheck = qMin(m_nextCheck, connection->deadline());
}

// A connection with a complete request is answered at once when a slot is
// free, else it waits in the server's line, unwatched and off this thread.
void BwWebCientThread::waitForSlot(BwWebConnection *connection, qint64 time)
{
    // With a slot free the request is answered at once in the same step.
    if (m_server->acquireSlot()) {
        connection->m_hasSlot = true;
        stepConnection(connection, BwWebConnection::Event::Readable, time);
        return;
    }
    if (connection->m_isBusy) {
        unlink(m_busy, connection);
        connection->m_isBusy = false;
    }
    // In the server's line the connection is off epoll and off both lists, and no longer counted
    // here. enqueue may hand back another connection at once, which this thread steps next.
    unwatch(connection);
    m_connections.fetch_sub(1, std::memory_order_relaxed);
    if (BwWebConnection *next = m_server->enqueue(connection))
        m_starting.push_back(next);
}

void BwWebCientThread::release(BwWebConnection *connection)
{
    if (!connection->m_hasSlot)
        return;
    connection->m_hasSlot = false;
    // The freed slot may pass straight to a connection waiting in line, which startWaiting then
    // steps on this thread.
    if (BwWebConnection *next = m_server->releaseSlot())
        m_starting.push_back(next);
}

void BwWebCientThread::close(BwWebConnection *connection)
{
    // The connection leaves its list, gives up its slot and leaves epoll before it is counted out.
    // It is deleted at the end of the round in run().
    if (connection->m_isIdle)
        leaveIdle(connection);
    if (connection->m_isBusy) {
        unlink(m_busy, connection);
        connection->m_isBusy = false;
    }
    release(connection);
    // A child process started meanwhile holds a copy of the socket until it
    // runs its program, and the socket stays watched after our close.
    unwatch(connection);
    m_connections.fetch_sub(1, std::memory_order_relaxed);
    connection->m_closed = true;
    m_closed.push_back(connection);
}

void BwWebCientThread::unwatch(BwWebConnection *connection)
{
    if (connection->m_registered)
        ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, connection->descriptor(), nullptr);
    connection->m_registered = false;
    connection->m_interest = 0;
}

bool BwWebCientThread::setInterest(BwWebConnection *connection, quint32 interest)
{
    // Skips the system call when the interest is unchanged; the first registration uses ADD and
    // later changes use MOD. An interest of 0 is still registered, so errors and hang-ups keep
    // arriving.
    if (connection->m_registered && connection->m_interest == interest)
        return true;
    epoll_event event = {};
    event.events = interest;
    event.data.ptr = connection;
    const int operation = connection->m_registered ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
    if (::epoll_ctl(m_epoll, operation, connection->descriptor(), &event) != 0)
        return false;
    connection->m_registered = true;
    connection->m_interest = interest;
    return true;
}

void BwWebCientThread::link(List &list, BwWebConnection *connection)
{
    // Appends at the tail, so list.first is always the entry linked earliest.
    connection->m_prev = list.last;
    connection->m_next = nullptr;
    if (list.last)
        list.last->m_next = connection;
    else
        list.first = connection;
    list.last = connection;
}

void BwWebCientThread::unlink(List &list, BwWebConnection *connection)
{
    // Removes the connection from anywhere in the list in constant time through its own m_prev and
    // m_next, and resets both so a later link starts clean.
    if (connection->m_prev)
        connection->m_prev->m_next = connection->m_next;
    else
        list.first = connection->m_next;
    if (connection->m_next)
        connection->m_next->m_prev = connection->m_prev;
    else
        list.last = connection->m_prev;
    connection->m_prev = nullptr;
    connection->m_next = nullptr;
}

void BwWebCientThread::leaveIdle(BwWebConnection *connection)
{
    unlink(m_idle, connection);
    connection->m_isIdle = false;
    m_idleCount.store(m_idleCount.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
    publishOldestIdle();
}

void BwWebCientThread::publishOldestIdle()
{
    // Relaxed: other threads read the value as a hint, without ordering against the list itself.
    m_oldestIdle.store(m_idle.first ? m_idle.first->m_idleOrder : NoIdle, std::memory_order_relaxed);
}

bool BwWebCientThread::closeOldestIdle()
{
    if (!m_idle.first)
        return false;
    close(m_idle.first);
    return true;
}

void BwWebCientThread::takeInbox(qint64 time)
{
    std::vector<BwWebConnection *> inbox;
    {
        std::lock_guard lock(m_inboxMutex);
        // Swapping under the lock keeps the locked part short; take() runs unlocked, so adopt() on
        // other threads never waits for a step.
        inbox.swap(m_inbox);
    }
    for (BwWebConnection *connection : inbox)
        take(connection, time);
}

void BwWebCientThread::checkDeadlines(qint64 time)
{
    // Rebuilt from scratch as the earliest deadline not yet due. Stepping a due connection can
    // close it or give it a new deadline, which place() folds into m_nextCheck. next is read first
    // because stepping may unlink the connection.
    m_nextCheck = Never;
    for (BwWebConnection *connection = m_busy.first; connection;) {
        BwWebConnection *next = connection->m_next;
        if (connection->deadline() <= time)
            stepConnection(connection, BwWebConnection::Event::Timer, time);
        else
            m_nextCheck = qMin(m_nextCheck, connection->deadline());
        connection = next;
    }
}
