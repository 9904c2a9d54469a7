/*
 * Sets the server's descriptor budget, hands the listening socket to the serving threads, and
 * keeps the state those threads share: the prefix and package registries, the hook list, the
 * request slots with their waiting line, and the idle-connection limits. listen() starts the
 * threads, pauses QTcpServer's own accepting and gives each thread the listening descriptor.
 * acceptConnection reads that descriptor under a shared lock, while close() clears it under an
 * exclusive one. A connection that needs an answer takes a slot through acquireSlot or waits
 * through enqueue, and releaseSlot passes a freed slot straight to the head of that line.
 */
#include "webserver/bwhttpserver.h"

#include "foundation/zipfile.h"
#include "webserver/bwhttpserverhandler.h"
#include "webserver/bwwebcientthread.h"
#include "webserver/bwwebconnection.h"

#include <QCryptographicHash>
#include <QMetaMethod>

#include <cerrno>
#include <limits>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Idle connections allowed when the descriptor limit leaves room for them; descriptorRoom lowers
// this otherwise.
constexpr int MaxIdle = 4096;
// Answers in progress: far more than a browser previewing opens, so that
// clients that stop reading (each until it is dropped for making no
// progress) cannot keep others out.
constexpr int MaxAnswers = 4096;
// Descriptors kept free for pipes, the listening socket and the like.
constexpr int ReservedDescriptors = 64;
// Connections the system holds for accepting: many clients may connect at
// once (the system caps it at net.core.somaxconn).
constexpr int ListenBacklog = 4096;

// What descriptorRoom yields: the starting values of m_maxConnections and m_maxIdle.
struct Room
{
    int answers;
    int idle;
};

// Room for answers (a socket and a file each) and idle connections within
// the process's descriptor limit, raised towards its hard limit where that
// is low.
Room descriptorRoom()
{
    // The target counts two descriptors per answer: 4096 + 2 × 4096 + 64 = 12352.
    const rlim_t wanted = MaxIdle + 2 * rlim_t(MaxAnswers) + ReservedDescriptors;
    rlimit limit = {};
    // If the limit cannot be read, the server falls back to 256 answers and 256 idle connections.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return {256, 256};
    // Only a finite soft limit below the target is raised, capped by the hard limit unless that is
    // unlimited; the second getrlimit reads back what was granted, so a refused setrlimit leaves
    // the old value in use.
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : qMin(wanted, limit.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted)
        return {MaxAnswers, MaxIdle};
    // What is left after the reserve is split in thirds: one for idle sockets and two for answers
    // at two descriptors each. A soft limit of 1024 gives 960, so 320 answers and 320 idle
    // connections; the floor of 48 still gives 16 of each when the limit is tiny.
    const int room = qMax(48, int(limit.rlim_cur) - ReservedDescriptors);
    return {room / 3, room / 3};
}

} // namespace

BwHttpServer::BwHttpServer(QObject *parent)
    : QTcpServer(parent)
{
    // The limiter in requestOutputSize reads this clock's elapsed milliseconds, so it runs from
    // construction.
    m_clock.start();
    addMimeTypes();
    const Room room = descriptorRoom();
    m_maxConnections.store(room.answers);
    m_maxIdle.store(room.idle);
    setListenBacklogSize(ListenBacklog);
}

BwHttpServer::~BwHttpServer()
{
    // Closing first stops the threads from accepting; m_stopping then makes enqueue delete
    // arrivals instead of queuing them.
    close();
    m_stopping.store(true);
    {
        // The write lock waits for callHandlers calls in progress, so no hook is called after this
        // block.
        QWriteLocker lock(&m_handlerLock);
        m_handlers.clear();
        m_handlerCount.store(0);
    }
    // Threads look at one another until they all have ended.
    wakeThreads();
    for (BwWebCientThread *thread : m_threads)
        thread->wait();
    // Threads are deleted only after every one has ended.
    qDeleteAll(m_threads);
    m_threads.clear();
    // Connections still in line belong to no thread, so the server deletes them here.
    std::lock_guard lock(m_waitMutex);
    qDeleteAll(m_waiting);
    m_waiting.clear();
}

bool BwHttpServer::listen(const QHostAddress &address, quint16 port)
{
    if (!QTcpServer::listen(address, port))
        return false;
    m_loopbackOnly.store(serverAddress().isLoopback());
    startThreads();
    // The serving threads accept from now on.
    pauseAccepting();
    // The descriptor is published under the exclusive lock, and each thread is told to watch it.
    std::unique_lock lock(m_listenLock);
    m_listening = int(socketDescriptor());
    for (BwWebCientThread *thread : m_threads)
        thread->watchListener(m_listening);
    return true;
}

void BwHttpServer::close()
{
    {
        // The descriptor is withdrawn under the exclusive lock before QTcpServer closes it, so an
        // acceptConnection holding the shared lock never calls accept4 on a closed descriptor
        // number.
        std::unique_lock lock(m_listenLock);
        if (m_listening >= 0) {
            for (BwWebCientThread *thread : m_threads)
                thread->unwatchListener(m_listening);
        }
        m_listening = -1;
    }
    QTcpServer::close();
}

// Returns a non-blocking, close-on-exec descriptor or -1, with errno in *error (EBADF when no
// listener is published); *length carries the address size in and out.
int BwHttpServer::acceptConnection(sockaddr *address, unsigned *length, int *error)
{
    std::shared_lock lock(m_listenLock);
    if (m_listening < 0) {
        *error = EBADF;
        return -1;
    }
    socklen_t size = *length;
    const int descriptor = ::accept4(m_listening, address, &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    *error = descriptor < 0 ? errno : 0;
    *length = size;
    return descriptor;
}

void BwHttpServer::startThreads()
{
    // Returns at once when the threads exist, so nextThread may call it before listen has.
    if (!m_threads.empty())
        return;
    // All made before any starts: the threads read the list.
    const int count = qMax(1, QThread::idealThreadCount());
    for (int i = 0; i < count; ++i) {
        m_threads.push_back(new BwWebCientThread(this));
        m_threads.back()->setObjectName(QStringLiteral("web server %1").arg(i));
    }
    for (BwWebCientThread *thread : m_threads)
        thread->start(QThread::InheritPriority);
}

void BwHttpServer::wakeThreads()
{
    for (BwWebCientThread *thread : m_threads)
        thread->wake();
}

BwWebCientThread *BwHttpServer::leastBusyThread(BwWebCientThread *caller) const
{
    BwWebCientThread *least = caller;
    int total = 0;
    for (BwWebCientThread *thread : m_threads) {
        total += thread->connectionCount();
        if (thread->connectionCount() < least->connectionCount())
            least = thread;
    }
    // Clients that keep their connections are served by whichever thread
    // took them: spread them while they come.
    const int slack = qMax(2, total / (4 * int(m_threads.size())));
    return caller->connectionCount() > least->connectionCount() + slack ? least : caller;
}

BwWebCientThread *BwHttpServer::nextThread()
{
    startThreads();
    // Round robin: the unsigned counter wraps, and the modulo keeps the index in range.
    return m_threads.at(m_nextThread.fetch_add(1) % m_threads.size());
}

QString BwHttpServer::createPrefix(const QString &path)
{
    // The same path always gives the same prefix; eight Base64 characters carry 48 bits of the
    // digest.
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5);
    const QByteArray text = digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QString::fromLatin1(text.left(8));
}

QString BwHttpServer::prefixOf(const QString &path) const
{
    QReadLocker lock(&m_registryLock);
    // Searches by value; when several prefixes map to one path, the first in key order is
    // returned, and an empty string means the path is unregistered.
    for (auto it = m_prefixMap.cbegin(); it != m_prefixMap.cend(); ++it) {
        if (it.value() == path)
            return it.key();
    }
    return QString();
}

void BwHttpServer::registerFolder(const QString &prefix, const QString &path)
{
    QWriteLocker lock(&m_registryLock);
    m_prefixMap.insert(prefix, path);
    // A folder replaces any package under the same prefix, so package() then returns null for it.
    m_packageMap.remove(prefix);
    // The version bump under the write lock tells the threads to copy the registries again; the
    // release store pairs with registryVersion's acquire load.
    m_registryVersion.fetch_add(1, std::memory_order_release);
}

void BwHttpServer::registerPackage(const QString &prefix, const QString &path,
                                   const QSharedPointer<const ZipFile> &archive)
{
    QWriteLocker lock(&m_registryLock);
    m_prefixMap.insert(prefix, path);
    m_packageMap.insert(prefix, archive);
    m_registryVersion.fetch_add(1, std::memory_order_release);
}

QMap<QString, QString> BwHttpServer::prefixMap() const
{
    QReadLocker lock(&m_registryLock);
    return m_prefixMap;
}

QString BwHttpServer::basePath(const QString &prefix) const
{
    QReadLocker lock(&m_registryLock);
    return m_prefixMap.value(prefix);
}

QSharedPointer<const ZipFile> BwHttpServer::package(const QString &prefix) const
{
    QReadLocker lock(&m_registryLock);
    return m_packageMap.value(prefix);
}

void BwHttpServer::copyRegistry(QMap<QString, QString> *prefixes,
                                QMap<QString, QSharedPointer<const ZipFile>> *packages, quint64 *version) const
{
    // The maps and the version are read under one lock, so the copies always match the version
    // returned.
    QReadLocker lock(&m_registryLock);
    *prefixes = m_prefixMap;
    *packages = m_packageMap;
    *version = m_registryVersion.load(std::memory_order_relaxed);
}

QByteArray BwHttpServer::mimeType(const QString &fileName) const
{
    // A dot before the last slash belongs to a folder name, so "a.b/file" has no type; the suffix
    // is lower-cased, so "X.PNG" gives image/png.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    if (dot < 0 || dot < slash)
        return QByteArray();
    return m_mimeTypes.value(fileName.mid(dot + 1).toLower());
}

void BwHttpServer::addHandler(BwHttpServerHandler *handler)
{
    QWriteLocker lock(&m_handlerLock);
    // Null and already-added hooks are ignored; the atomic count lets hasHandlers answer without
    // the lock.
    if (handler && !m_handlers.contains(handler))
        m_handlers.append(handler);
    m_handlerCount.store(int(m_handlers.size()));
}

void BwHttpServer::removeHandler(BwHttpServerHandler *handler)
{
    QWriteLocker lock(&m_handlerLock);
    m_handlers.removeAll(handler);
    m_handlerCount.store(int(m_handlers.size()));
}

bool BwHttpServer::callHandlers(bool post, QTcpSocket *socket, const QString &path,
                                const QMap<QString, QString> &params)
{
    // The read lock is held while hooks run, which is what makes removeHandler wait for them; the
    // first hook returning true ends the search.
    QReadLocker lock(&m_handlerLock);
    for (BwHttpServerHandler *handler : std::as_const(m_handlers)) {
        if (post ? handler->handlePost(socket, path, params) : handler->handleGet(socket, path, params))
            return true;
    }
    return false;
}

quint64 BwHttpServer::requestOutputSize(quint64 requested)
{
    // The limiter is given the current limit in kilobytes per second and the elapsed milliseconds,
    // and returns the bytes allowed now.
    return m_limiter.grant(requested, m_speedLimit.load(), m_clock.elapsed());
}

bool BwHttpServer::isLogging() const
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&BwHttpServer::logMsg);
    return isSignalConnected(signal);
}

void BwHttpServer::setMaxConnections(int count)
{
    // Values below 1 become 1.
    m_maxConnections.store(qMax(1, count));
    // Raised: connections in line try again.
    std::lock_guard lock(m_waitMutex);
    // The whole line is handed out round robin under its mutex, and m_waitingCount falls to 0 as
    // it empties.
    while (!m_waiting.isEmpty())
        nextThread()->adopt(dequeueLocked());
}

int BwHttpServer::activeConnections() const
{
    return m_activeSlots.load();
}

int BwHttpServer::idleConnections() const
{
    return sumOverThreads(&BwWebCientThread::idleCount);
}

// Sums a per-thread counter given as a member-function pointer, reading one thread at a time.
int BwHttpServer::sumOverThreads(int (BwWebCientThread::*count)() const) const
{
    int sum = 0;
    for (const BwWebCientThread *thread : m_threads)
        sum += (thread->*count)();
    return sum;
}

void BwHttpServer::setMaxIdleConnections(int count)
{
    m_maxIdle.store(qMax(1, count));
    // Each thread is asked to trim its own idle connections.
    for (BwWebCientThread *thread : m_threads)
        thread->requestIdleRoom();
}

void BwHttpServer::setIdleTimeout(int ms)
{
    m_idleTimeout.store(qMax(1, ms));
    wakeThreads();
}

void BwHttpServer::setRequestTimeout(int ms)
{
    m_requestTimeout.store(qMax(1, ms));
    wakeThreads();
}

int BwHttpServer::idleLimitMs() const
{
    const int timeout = m_idleTimeout.load(std::memory_order_relaxed);
    // At half the room or more the wait shrinks: with maxIdle 1024 and 512 idle connections, it is
    // min(30000, 2000) = 2000 ms.
    return idleConnections() * 2 >= m_maxIdle.load(std::memory_order_relaxed) ? qMin(timeout, ShortIdleMs) : timeout;
}

// Whichever thread the connection came to looks at all of them: another
// may hold more than its share while the caller holds less.
void BwHttpServer::idleAdded(BwWebCientThread *caller)
{
    if (idleConnections() > m_maxIdle.load(std::memory_order_relaxed))
        makeIdleRoom(caller);
}

// The connection that has waited longest, on whichever thread, goes: the
// caller's own, or the thread that holds it is asked (and looks again).
void BwHttpServer::makeIdleRoom(BwWebCientThread *caller)
{
    // Each pass looks for the thread whose oldest idle connection is the earliest; on a tie the
    // caller is kept.
    while (idleConnections() > m_maxIdle.load(std::memory_order_relaxed)) {
        BwWebCientThread *oldest = caller;
        for (BwWebCientThread *thread : m_threads) {
            if (thread->oldestIdle() < oldest->oldestIdle())
                oldest = thread;
        }
        // Only the thread that holds a connection closes it, so the other thread is asked and this
        // call ends.
        if (oldest != caller) {
            oldest->requestIdleRoom();
            return;
        }
        // Stops when the caller has no idle connection left to close.
        if (!caller->closeOldestIdle())
            return;
    }
}

bool BwHttpServer::acquireSlot()
{
    // Connections in line come first.
    if (m_waitingCount.load() > 0)
        return false;
    return takeFreeSlot();
}

bool BwHttpServer::takeFreeSlot()
{
    const int max = m_maxConnections.load();
    int taken = m_activeSlots.load();
    // A failed exchange reloads taken, so the count never passes max; the result is false once
    // every slot is taken.
    while (taken < max) {
        if (m_activeSlots.compare_exchange_weak(taken, taken + 1))
            return true;
    }
    return false;
}

BwWebConnection *BwHttpServer::dequeueLocked()
{
    // The caller holds m_waitMutex; m_waitingCount mirrors the queue length for checks made
    // without that lock.
    BwWebConnection *connection = m_waiting.dequeue();
    m_waitingCount.store(int(m_waiting.size()));
    return connection;
}

// The slot count and the length of the line are both written before the
// other is read (sequentially consistent), so a slot given back while a
// connection is put in line is taken by one of the two.
BwWebConnection *BwHttpServer::releaseSlot()
{
    // With someone waiting, the slot is handed over instead of given back, so the active count
    // stays the same.
    if (m_waitingCount.load() > 0) {
        std::lock_guard lock(m_waitMutex);
        if (!m_waiting.isEmpty())
            return dequeueLocked(); // the slot passes on
    }
    // After the slot is returned the line is checked again, so a connection queued between the
    // first check and this decrement does not wait while a slot is free.
    m_activeSlots.fetch_sub(1);
    if (m_waitingCount.load() > 0) {
        std::lock_guard lock(m_waitMutex);
        if (!m_waiting.isEmpty() && takeFreeSlot())
            return dequeueLocked();
    }
    return nullptr;
}

BwWebConnection *BwHttpServer::enqueue(BwWebConnection *connection)
{
    std::lock_guard lock(m_waitMutex);
    // While the server is being deleted, arrivals are deleted, so nothing is added to the line
    // after the destructor empties it.
    if (m_stopping.load()) {
        delete connection;
        return nullptr;
    }
    m_waiting.enqueue(connection);
    m_waitingCount.store(int(m_waiting.size()));
    // A slot freed while this connection was being queued is taken here; the head of the line goes
    // on, which may be an older connection than this one.
    return takeFreeSlot() ? dequeueLocked() : nullptr;
}

void BwHttpServer::incomingConnection(qintptr socketDescriptor)
{
    // QTcpServer passes only the descriptor, so the peer address is looked up here.
    sockaddr_storage peer = {};
    socklen_t length = sizeof peer;
    ::getpeername(int(socketDescriptor), reinterpret_cast<sockaddr *>(&peer), &length);
    nextThread()->adopt(new BwWebConnection(int(socketDescriptor), peer));
}

void BwHttpServer::addMimeTypes()
{
    static const struct {
        const char *suffixes;
        const char *type;
    } table[] = {
        {"txt slmr bwt", "text/plain"},
        {"htm html", "text/html"},
        {"xml", "application/xml"},
        {"js", "application/javascript"},
        {"png", "image/png"},
        {"svg", "image/svg+xml"},
        {"jpg jpe jpeg", "image/jpeg"},
        {"mp4", "video/mp4"},
        {"webm", "video/webm"},
        {"mov", "video/quicktime"},
        {"flv", "video/x-flv"},
        {"f4v f4a f4p f4b", "video/mp4"},
        {"swf", "application/x-shockwave-flash"},
        {"pdf", "application/pdf"},
        {"kml", "application/vnd.google-earth.kml+xml"},
        {"kmz", "application/vnd.google-earth.kmz"},
        {"mp3", "audio/mpeg"},
        {"ogg", "audio/ogg"},
        {"manifest", "text/cache-manifest"},
    };
    // Each row lists space-separated suffixes for one type; a suffix listed twice keeps the type
    // of its later row.
    for (const auto &row : table) {
        const QStringList suffixes = QString::fromLatin1(row.suffixes).split(QLatin1Char(' '));
        for (const QString &suffix : suffixes)
            m_mimeTypes.insert(suffix, QByteArray(row.type));
    }
}
