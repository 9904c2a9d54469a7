#include "webserver/bwhttpserver.h"

#include "foundation/zipfile.h"
#include "webserver/bwhttpserverhandler.h"
#include "webserver/bwwebcientthread.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr uint ConnectionStackSize = 512 * 1024;
constexpr int MaxIdle = 4096;
// Descriptors kept free for files, pipes and the threads' connections.
constexpr int ReservedDescriptors = 64;

// Room for idle connections within the process's descriptor limit, raised
// towards its hard limit where that is low.
int idleRoom(int maxConnections)
{
    const rlim_t wanted = MaxIdle + 2 * rlim_t(maxConnections) + ReservedDescriptors;
    rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 256;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : qMin(wanted, limit.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted)
        return MaxIdle;
    return qMax(16, int(limit.rlim_cur) - 2 * maxConnections - ReservedDescriptors);
}

bool readable(qintptr socketDescriptor)
{
    pollfd entry = {int(socketDescriptor), POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0;
}

} // namespace

BwHttpServer::BwHttpServer(QObject *parent)
    : QTcpServer(parent)
    , m_idle([this](qintptr socketDescriptor) { dispatch(socketDescriptor); })
{
    m_clock.start();
    addMimeTypes();
    m_idle.setCapacity(idleRoom(m_maxConnections));
    m_idle.setIdleTimeout(m_requestTimeout.load());
    m_idle.start();
    connect(this, &QTcpServer::acceptError, this, &BwHttpServer::acceptFailed);
}

BwHttpServer::~BwHttpServer()
{
    close();
    m_stopping.store(true);
    {
        QWriteLocker lock(&m_handlerLock);
        m_handlers.clear();
    }
    m_idle.stop();
    QMutexLocker lock(&m_activeMutex);
    while (!m_ready.isEmpty())
        ::close(int(m_ready.dequeue()));
    for (BwWebCientThread *thread : std::as_const(m_idleThreads))
        thread->m_wake.wakeOne();
    while (m_threads > 0)
        m_threadsDone.wait(&m_activeMutex);
}

QString BwHttpServer::createPrefix(const QString &path)
{
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5);
    const QByteArray text = digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QString::fromLatin1(text.left(8));
}

QString BwHttpServer::prefixOf(const QString &path) const
{
    QReadLocker lock(&m_registryLock);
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
    m_packageMap.remove(prefix);
}

void BwHttpServer::registerPackage(const QString &prefix, const QString &path,
                                   const QSharedPointer<const ZipFile> &archive)
{
    QWriteLocker lock(&m_registryLock);
    m_prefixMap.insert(prefix, path);
    m_packageMap.insert(prefix, archive);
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

QByteArray BwHttpServer::mimeType(const QString &fileName) const
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    if (dot < 0 || dot < slash)
        return QByteArray();
    return m_mimeTypes.value(fileName.mid(dot + 1).toLower());
}

void BwHttpServer::addHandler(BwHttpServerHandler *handler)
{
    QWriteLocker lock(&m_handlerLock);
    if (handler && !m_handlers.contains(handler))
        m_handlers.append(handler);
}

void BwHttpServer::removeHandler(BwHttpServerHandler *handler)
{
    QWriteLocker lock(&m_handlerLock);
    m_handlers.removeAll(handler);
}

bool BwHttpServer::callHandlers(bool post, QTcpSocket *socket, const QString &path,
                                const QMap<QString, QString> &params)
{
    QReadLocker lock(&m_handlerLock);
    for (BwHttpServerHandler *handler : std::as_const(m_handlers)) {
        if (post ? handler->handlePost(socket, path, params) : handler->handleGet(socket, path, params))
            return true;
    }
    return false;
}

quint64 BwHttpServer::requestOutputSize(quint64 requested)
{
    return m_limiter.grant(requested, m_speedLimit.load(), m_clock.elapsed());
}

void BwHttpServer::setMaxConnections(int count)
{
    QMutexLocker lock(&m_activeMutex);
    m_maxConnections = qMax(1, count);
    // Raised: connections in line get threads now.
    while (!m_ready.isEmpty() && m_active < m_maxConnections) {
        const qintptr next = m_ready.dequeue();
        m_waiting.store(int(m_ready.size()));
        lock.unlock();
        dispatch(next);
        lock.relock();
    }
}

int BwHttpServer::activeConnections() const
{
    QMutexLocker lock(&m_activeMutex);
    return m_active;
}

void BwHttpServer::incomingConnection(qintptr socketDescriptor)
{
    // Most clients send their request with the connection; the others wait
    // for it without a thread.
    if (readable(socketDescriptor))
        dispatch(socketDescriptor);
    else
        m_idle.add(socketDescriptor);
}

void BwHttpServer::dispatch(qintptr socketDescriptor)
{
    QMutexLocker lock(&m_activeMutex);
    if (m_stopping) {
        ::close(int(socketDescriptor));
        return;
    }
    if (m_active >= m_maxConnections) {
        m_ready.enqueue(socketDescriptor);
        m_waiting.store(int(m_ready.size()));
        return;
    }
    ++m_active;
    if (!m_idleThreads.isEmpty()) {
        BwWebCientThread *thread = m_idleThreads.takeLast();
        thread->m_socketDescriptor = socketDescriptor;
        thread->m_wake.wakeOne();
        return;
    }
    ++m_threads;
    auto *thread = new BwWebCientThread(this, socketDescriptor);
    // Created on the watching thread too; deleted through the server's.
    if (thread->thread() != this->thread())
        thread->moveToThread(this->thread());
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Small stacks are cheap to create.
    thread->setStackSize(ConnectionStackSize);
    thread->start(QThread::InheritPriority);
}

bool BwHttpServer::nextConnection(BwWebCientThread *thread)
{
    QMutexLocker lock(&m_activeMutex);
    thread->m_socketDescriptor = -1;
    if (!m_ready.isEmpty() && !m_stopping) {
        thread->m_socketDescriptor = m_ready.dequeue();
        m_waiting.store(int(m_ready.size()));
        return true;
    }
    --m_active;
    if (!m_stopping) {
        m_idleThreads.append(thread);
        QDeadlineTimer deadline(IdleThreadMs);
        while (thread->m_socketDescriptor < 0 && !m_stopping && !deadline.hasExpired())
            thread->m_wake.wait(&m_activeMutex, deadline);
        if (thread->m_socketDescriptor >= 0)
            return true;
        m_idleThreads.removeOne(thread);
    }
    --m_threads;
    m_threadsDone.wakeAll();
    return false;
}

// Out of descriptors: an idle connection makes room, or accepting pauses a
// moment (the listening socket would otherwise report the same at once).
void BwHttpServer::acceptFailed(QAbstractSocket::SocketError error)
{
    if (error != QAbstractSocket::SocketResourceError)
        return;
    pauseAccepting();
    m_paused = true;
    if (m_idle.closeOldest())
        resumeIfPaused();
    else
        QTimer::singleShot(100, this, &BwHttpServer::resumeIfPaused);
}

void BwHttpServer::resumeIfPaused()
{
    if (m_paused && !m_stopping) {
        m_paused = false;
        resumeAccepting();
    }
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
    for (const auto &row : table) {
        const QStringList suffixes = QString::fromLatin1(row.suffixes).split(QLatin1Char(' '));
        for (const QString &suffix : suffixes)
            m_mimeTypes.insert(suffix, QByteArray(row.type));
    }
}
