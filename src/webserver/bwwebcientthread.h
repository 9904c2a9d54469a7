#pragma once

#include "webserver/bwfolderaccess.h"
#include "webserver/bwwebconnection.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSharedPointer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <vector>

class BwHttpServer;
class ZipFile;

// One of the preview server's serving threads. It waits on one epoll set
// for the listening socket (shared with the other serving threads, each
// connection woken into one of them) and for every connection it holds, and
// steps each connection along as it becomes readable or writable or its
// time runs out. Connections waiting for a request sit in an idle list,
// oldest first, closed once they waited too long; the others in a busy list
// whose deadlines are checked as they come due.
class BwWebCientThread : public QThread
{
    Q_OBJECT

public:
    explicit BwWebCientThread(BwHttpServer *server);
    ~BwWebCientThread() override;

    // From any thread.
    void watchListener(int descriptor);
    void unwatchListener(int descriptor);
    // Hands over a connection without a slot: a new one, or one that waited
    // for a slot and tries again.
    void adopt(BwWebConnection *connection);
    // Asks the thread to see that the server holds no more idle connections
    // than it may.
    void requestIdleRoom();
    // On this thread: closes its oldest idle connection; false when none waits.
    bool closeOldestIdle();
    void wake();
    // When the idle connection this thread holds longest began to wait, in
    // ns on the monotonic clock (max when none waits).
    quint64 oldestIdle() const { return m_oldestIdle.load(std::memory_order_relaxed); }
    // Connections this thread holds: all of them, and those waiting for a
    // request. Written by this thread only.
    int connectionCount() const { return m_connections.load(std::memory_order_relaxed); }
    int idleCount() const { return m_idleCount.load(std::memory_order_relaxed); }

    // For the connections, on this thread.
    BwHttpServer &server() { return *m_server; }
    BwFolderAccess &folders() { return m_folders; }
    // The registries as last copied from the server.
    const QMap<QString, QString> &prefixes();
    const QMap<QString, QSharedPointer<const ZipFile>> &packages();
    // What a URL path in a registered folder names, as worked out before;
    // null while the path has not been seen since the registries changed.
    const BwFolderName *folderName(const QString &path);
    const BwFolderName &rememberFolderName(const QString &path, BwFolderName name);
    // A buffer to read into, of at least ReadSize bytes.
    char *readBuffer() { return m_read.data(); }
    // An empty buffer for an answer, given back once it is sent.
    QByteArray takeBuffer();
    void giveBuffer(QByteArray &&buffer);
    static constexpr qsizetype ReadSize = 64 * 1024;

    // Milliseconds on a monotonic clock, as steps and deadlines take them.
    static qint64 now();
    static quint64 nowNs();

protected:
    void run() override;

private:
    struct List
    {
        BwWebConnection *first = nullptr;
        BwWebConnection *last = nullptr;
    };
    void handle(BwWebConnection *connection, quint32 events, qint64 now);
    void accept(qint64 now);
    void take(BwWebConnection *connection, qint64 now);
    void startWaiting(qint64 now);
    void stepConnection(BwWebConnection *connection, BwWebConnection::Event event, qint64 now);
    void place(BwWebConnection *connection, BwWebConnection::Wait wait, qint64 now);
    void waitForSlot(BwWebConnection *connection, qint64 time);
    void release(BwWebConnection *connection);
    void close(BwWebConnection *connection);
    bool setInterest(BwWebConnection *connection, quint32 interest);
    void unwatch(BwWebConnection *connection);
    void link(List &list, BwWebConnection *connection);
    void unlink(List &list, BwWebConnection *connection);
    void leaveIdle(BwWebConnection *connection);
    void takeInbox(qint64 now);
    void checkDeadlines(qint64 now);
    int waitTime(qint64 now) const;
    void publishOldestIdle();
    void refreshRegistry();

    BwHttpServer *m_server;
    int m_epoll = -1;
    int m_wakeFd = -1;
    bool m_listenPaused = false; // out of descriptors: not accepting
    qint64 m_listenPause = 0;    // until then
    List m_idle;
    List m_busy;
    qint64 m_nextCheck = 0; // deadlines of busy connections come due from then on
    std::vector<BwWebConnection *> m_closed;   // deleted after each round of events
    std::vector<BwWebConnection *> m_starting; // took over a slot, to be stepped next
    std::atomic<quint64> m_oldestIdle;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_idleCount{0};

    std::mutex m_inboxMutex;
    std::vector<BwWebConnection *> m_inbox;
    std::atomic<bool> m_idleRoomAsked{false};
    std::atomic<bool> m_ended{false};

    BwFolderAccess m_folders;
    QMap<QString, QString> m_prefixes;
    QMap<QString, QSharedPointer<const ZipFile>> m_packages;
    QHash<QString, BwFolderName> m_folderNames;
    quint64 m_registryVersion = 0;
    QByteArray m_read;
    QByteArray m_spare;
};
