#pragma once

#include "webserver/bwbandwidthlimiter.h"
#include "webserver/bwidleconnections.h"

#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QQueue>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QTcpServer>
#include <QWaitCondition>
#include <atomic>

class BwHttpServerHandler;
class BwWebCientThread;
class ZipFile;
class QTcpSocket;

// The preview web server: serves registered folders and packages under
// short URL prefixes. A connection with a request to read gets a thread
// (BwWebCientThread); connections waiting for their next request (or their
// first) are watched together without one (BwIdleConnections), so idle
// clients never hold the threads that others need. A thread whose
// connection has ended or gone idle takes the next ready one, or waits a
// while for one instead of exiting, since creating threads is costly.
// Lives on the GUI thread; registrations may change while connection threads
// read them. Deleting the server stops its connections and waits for their
// threads, so no thread outlives it.
class BwHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit BwHttpServer(QObject *parent = nullptr);
    ~BwHttpServer() override;

    // The 8-character URL prefix of a path: Base64 of its MD5 digest in the
    // URL-safe alphabet, first 8 characters.
    static QString createPrefix(const QString &path);

    // Registries. A prefix holds either a folder or a package file.
    QString prefixOf(const QString &path) const;
    void registerFolder(const QString &prefix, const QString &path);
    void registerPackage(const QString &prefix, const QString &path,
                         const QSharedPointer<const ZipFile> &archive);
    QMap<QString, QString> prefixMap() const;
    QString basePath(const QString &prefix) const;
    QSharedPointer<const ZipFile> package(const QString &prefix) const;

    // MIME type of a file name by its lower-case suffix; empty when unknown.
    QByteArray mimeType(const QString &fileName) const;

    // Request hooks, asked in insertion order. A hook must be removed before
    // it is destroyed; removal waits for calls in progress.
    void addHandler(BwHttpServerHandler *handler);
    void removeHandler(BwHttpServerHandler *handler);
    // Asks the hooks on the calling thread; true when one answered.
    bool callHandlers(bool post, QTcpSocket *socket, const QString &path,
                      const QMap<QString, QString> &params);

    // How many of the requested bytes a connection may send now.
    quint64 requestOutputSize(quint64 requested);

    // Connections served at once (threads); further ones with a request
    // wait in turn. Threads left idle longer than IdleThreadMs end.
    int maxConnections() const { return m_maxConnections; }
    void setMaxConnections(int count);
    int activeConnections() const;
    static constexpr int IdleThreadMs = 10000;

    // Connections waiting for a request without a thread: at most
    // maxIdleConnections (the oldest is closed to make room), each for at
    // most idleTimeout ms (less once half of the room is taken).
    int idleConnections() const { return m_idle.count(); }
    int maxIdleConnections() const { return m_idle.capacity(); }
    void setMaxIdleConnections(int count) { m_idle.setCapacity(count); }
    int idleTimeout() const { return m_idle.idleTimeout(); }
    void setIdleTimeout(int ms) { m_idle.setIdleTimeout(ms); }

    // Time a connection has to send its request head (and a POST body), and
    // within which it must take each further part of an answer.
    int requestTimeout() const { return m_requestTimeout.load(); }
    void setRequestTimeout(int ms) { m_requestTimeout.store(ms); }

    // True once the server is being deleted: connections end early.
    bool isStopping() const { return m_stopping.load(); }

public slots:
    int speedLimit() const { return m_speedLimit.load(); }
    void setSpeedLimit(int kBytePerSecond) { m_speedLimit.store(kBytePerSecond); }

signals:
    void logMsg(const QString &message);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    friend class BwWebCientThread;
    // Called by a thread whose connection has ended or gone idle: waits for
    // another connection for it. False when the thread is to end; it must
    // then not use the server any more.
    bool nextConnection(BwWebCientThread *thread);
    // A connection with a request: to a thread, or in line for one.
    void dispatch(qintptr socketDescriptor);
    // A connection between requests, handed back by its thread.
    void park(qintptr socketDescriptor) { m_idle.add(socketDescriptor); }
    // True while connections with a request wait for a thread.
    bool othersWaiting() const { return m_waiting.load() > 0; }
    void acceptFailed(QAbstractSocket::SocketError error);
    void resumeIfPaused();
    void addMimeTypes();

    QList<BwHttpServerHandler *> m_handlers;
    mutable QReadWriteLock m_handlerLock;

    QMap<QString, QString> m_prefixMap;
    QMap<QString, QSharedPointer<const ZipFile>> m_packageMap;
    mutable QReadWriteLock m_registryLock;

    QMap<QString, QByteArray> m_mimeTypes;

    BwBandwidthLimiter m_limiter;
    QElapsedTimer m_clock;
    std::atomic<int> m_speedLimit{0};
    std::atomic<int> m_requestTimeout{30000};

    // Guards the counts, the idle threads, the ready connections and the
    // threads' waiting descriptors.
    mutable QMutex m_activeMutex;
    QWaitCondition m_threadsDone;
    QList<BwWebCientThread *> m_idleThreads;
    QQueue<qintptr> m_ready; // connections with a request, waiting for a thread
    std::atomic<int> m_waiting{0}; // m_ready's length
    int m_active = 0;  // connections being served
    int m_threads = 0; // connection threads alive
    int m_maxConnections = 256;
    BwIdleConnections m_idle;
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_stopping{false};
};
