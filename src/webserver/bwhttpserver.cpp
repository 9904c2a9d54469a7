#include "webserver/bwhttpserver.h"

#include "foundation/zipfile.h"
#include "webserver/bwhttpserverhandler.h"
#include "webserver/bwwebcientthread.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>

namespace {
constexpr uint ConnectionStackSize = 512 * 1024;
}

BwHttpServer::BwHttpServer(QObject *parent)
    : QTcpServer(parent)
{
    m_clock.start();
    addMimeTypes();
}

BwHttpServer::~BwHttpServer()
{
    close();
    m_stopping.store(true);
    {
        QWriteLocker lock(&m_handlerLock);
        m_handlers.clear();
    }
    QMutexLocker lock(&m_activeMutex);
    for (BwWebCientThread *thread : std::as_const(m_idle))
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
    m_maxConnections = qMax(1, count);
    resumeIfPaused();
}

int BwHttpServer::activeConnections() const
{
    QMutexLocker lock(&m_activeMutex);
    return m_active;
}

void BwHttpServer::incomingConnection(qintptr socketDescriptor)
{
    QMutexLocker lock(&m_activeMutex);
    const int active = ++m_active;
    if (!m_idle.isEmpty()) {
        BwWebCientThread *thread = m_idle.takeLast();
        thread->m_socketDescriptor = socketDescriptor;
        thread->m_wake.wakeOne();
    } else {
        ++m_threads;
        auto *thread = new BwWebCientThread(this, socketDescriptor);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        // Small stacks are cheap to create.
        thread->setStackSize(ConnectionStackSize);
        thread->start(QThread::InheritPriority);
    }
    lock.unlock();
    if (active >= m_maxConnections && !m_paused) {
        pauseAccepting();
        m_paused = true;
    }
}

bool BwHttpServer::nextConnection(BwWebCientThread *thread)
{
    QMutexLocker lock(&m_activeMutex);
    --m_active;
    if (m_paused)
        QMetaObject::invokeMethod(this, &BwHttpServer::resumeIfPaused, Qt::QueuedConnection);
    thread->m_socketDescriptor = -1;
    if (!m_stopping) {
        m_idle.append(thread);
        QDeadlineTimer deadline(IdleThreadMs);
        while (thread->m_socketDescriptor < 0 && !m_stopping && !deadline.hasExpired())
            thread->m_wake.wait(&m_activeMutex, deadline);
        if (thread->m_socketDescriptor >= 0)
            return true;
        m_idle.removeOne(thread);
    }
    --m_threads;
    m_threadsDone.wakeAll();
    return false;
}

void BwHttpServer::resumeIfPaused()
{
    if (m_paused && activeConnections() < m_maxConnections) {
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
