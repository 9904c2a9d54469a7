#pragma once

#include "webserver/bwbandwidthlimiter.h"

#include <QElapsedTimer>
#include <QMap>
#include <QQueue>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QTcpServer>
#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <vector>

class BwHttpServerHandler;
class BwWebCientThread;
class BwWebConnection;
class ZipFile;
class QTcpSocket;

// The preview web server: serves registered folders and packages under
// short URL prefixes. A few serving threads (BwWebCientThread, one per
// processor) accept the connections themselves and serve all of them, each
// thread many at once: a connection waiting for its next request, or for
// room in the peer's window, costs a descriptor and a little memory, never
// a thread. Lives on the GUI thread; registrations may change while the
// serving threads read them. Deleting the server stops its threads, so no
// thread outlives it.
class BwHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit BwHttpServer(QObject *parent = nullptr);
    ~BwHttpServer() override;

    // As QTcpServer's, with the serving threads accepting the connections.
    bool listen(const QHostAddress &address = QHostAddress::Any, quint16 port = 0);
    void close();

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
    bool hasHandlers() const { return m_handlerCount.load(std::memory_order_relaxed) > 0; }

    // How many of the requested bytes a connection may send now.
    quint64 requestOutputSize(quint64 requested);

    // Serving threads: one per processor the process may run on.
    int servingThreads() const { return int(m_threads.size()); }

    // Connections being answered (from their complete request head until
    // the answer has left), thousands by default; further ones with a
    // complete request wait in turn, while heads still coming in take no
    // slot. An answer the peer takes too slowly is dropped (requestTimeout).
    int maxConnections() const { return m_maxConnections.load(); }
    void setMaxConnections(int count);
    int activeConnections() const;
    int waitingConnections() const { return m_waitingCount.load(); }

    // Connections waiting for a request: at most maxIdleConnections (the
    // oldest is closed to make room), each for at most idleTimeout ms (less
    // once half of the room is taken).
    int idleConnections() const;
    int maxIdleConnections() const { return m_maxIdle.load(); }
    void setMaxIdleConnections(int count);
    int idleTimeout() const { return m_idleTimeout.load(); }
    void setIdleTimeout(int ms);
    // Waiting time once half of the room is taken.
    static constexpr int ShortIdleMs = 2000;

    // Time a connection has to send its request head (from its acceptance,
    // or from the first byte of a later request) and a POST body, and
    // within which it must take each further part of an answer.
    int requestTimeout() const { return m_requestTimeout.load(); }
    void setRequestTimeout(int ms);

    // True once the server is being deleted: connections end early.
    bool isStopping() const { return m_stopping.load(std::memory_order_relaxed); }

public slots:
    int speedLimit() const { return m_speedLimit.load(); }
    void setSpeedLimit(int kBytePerSecond) { m_speedLimit.store(kBytePerSecond); }

signals:
    void logMsg(const QString &message);

protected:
    // Connections QTcpServer accepted itself go to a serving thread.
    void incomingConnection(qintptr socketDescriptor) override;

private:
    friend class BwWebCientThread;
    friend class BwWebConnection;

    // What the serving threads read of the registries: a copy, taken again
    // whenever the version changes.
    quint64 registryVersion() const { return m_registryVersion.load(std::memory_order_acquire); }
    void copyRegistry(QMap<QString, QString> *prefixes, QMap<QString, QSharedPointer<const ZipFile>> *packages,
                      quint64 *version) const;

    // Request slots, one count for all threads: true when a connection may
    // go on with its request.
    bool acquireSlot();
    // A connection gives its slot back; returns a waiting connection that
    // takes it over on the calling thread.
    BwWebConnection *releaseSlot();
    // A connection with a request but no slot waits in line; returns one
    // from the line that may go on after all on the calling thread (a slot
    // came free meanwhile).
    BwWebConnection *enqueue(BwWebConnection *connection);
    bool takeFreeSlot();
    BwWebConnection *dequeueLocked();

    // A thread holds one more idle connection; makeIdleRoom closes the
    // oldest idle connections of all threads while there are too many.
    void idleAdded(BwWebCientThread *caller);
    void makeIdleRoom(BwWebCientThread *caller);
    int idleLimitMs() const;
    int sumOverThreads(int (BwWebCientThread::*count)() const) const;

    // accept() on the listening socket, or -1.
    int acceptConnection(sockaddr *address, unsigned *length, int *error);
    // The thread a connection that caller accepted goes to: caller, unless
    // it holds clearly more connections than another.
    BwWebCientThread *leastBusyThread(BwWebCientThread *caller) const;
    bool isLogging() const;
    void log(const QString &message) { emit logMsg(message); }
    void startThreads();
    void wakeThreads();
    BwWebCientThread *nextThread();
    void addMimeTypes();

    QList<BwHttpServerHandler *> m_handlers;
    mutable QReadWriteLock m_handlerLock;
    std::atomic<int> m_handlerCount{0};

    QMap<QString, QString> m_prefixMap;
    QMap<QString, QSharedPointer<const ZipFile>> m_packageMap;
    mutable QReadWriteLock m_registryLock;
    std::atomic<quint64> m_registryVersion{1};

    QMap<QString, QByteArray> m_mimeTypes;

    BwBandwidthLimiter m_limiter;
    QElapsedTimer m_clock;
    std::atomic<int> m_speedLimit{0};
    std::atomic<int> m_requestTimeout{30000};
    std::atomic<int> m_idleTimeout{30000};
    std::atomic<int> m_maxIdle{1024};
    std::atomic<int> m_maxConnections{0};
    std::atomic<int> m_activeSlots{0};

    // std locks, which ThreadSanitizer sees (it does not see Qt's).
    std::mutex m_waitMutex; // guards m_waiting
    QQueue<BwWebConnection *> m_waiting;
    std::atomic<int> m_waitingCount{0};

    std::vector<BwWebCientThread *> m_threads;
    std::atomic<unsigned> m_nextThread{0};
    // The listening descriptor while the threads accept from it.
    std::shared_mutex m_listenLock;
    int m_listening = -1;
    std::atomic<bool> m_loopbackOnly{false};
    std::atomic<bool> m_stopping{false};
};
