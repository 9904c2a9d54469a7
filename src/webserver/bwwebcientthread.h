#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QThread>
#include <QWaitCondition>

class BwHttpServer;
class QDeadlineTimer;
class QIODevice;
class QTcpSocket;

// Handles an accepted connection of a BwHttpServer on a thread of its own:
// reads a request, lets the server's hooks answer it, otherwise answers it
// from the registered folders and packages. A connection kept alive (the
// default of HTTP/1.1) is served request after request while they follow
// quickly; when none follows within HoldMs, or others wait for a thread, it
// goes back to the server to wait without a thread. Afterwards the server
// may hand the thread the next connection; once it gets none the thread
// ends and deletes itself.
class BwWebCientThread : public QThread
{
    Q_OBJECT

public:
    BwWebCientThread(BwHttpServer *server, qintptr socketDescriptor);

    // Header lines that follow the status line of every served answer.
    QByteArray defaultHttpHeader(bool cacheable) const;

    // Limits of the request head and body.
    static constexpr int MaxLineLength = 8192;
    static constexpr int MaxHeaderSize = 65536;
    static constexpr qint64 MaxPostBody = 1 << 20;
    // How long a thread waits for the next request on its connection.
    static constexpr int HoldMs = 50;

protected:
    void run() override;

private:
    struct Request;
    enum class HeadResult { Complete, Closed, TooLarge, Malformed };
    enum class Next { Request, Idle, Closed };

    friend class BwHttpServer;
    void serve();
    Next awaitRequest();
    // True when the connection stays open for another request.
    bool handleRequest();
    HeadResult readHead(Request &request, const QDeadlineTimer &deadline);
    static bool parseRequestLine(const QByteArray &line, Request &request);
    bool waitForMore(const QDeadlineTimer &deadline);
    void sendFile(const QString &path, bool withBody, const QByteArray &range);
    void sendContent(QIODevice *source, const QString &name, bool htmlCharset,
                     const QByteArray &range, bool withBody);
    bool sendAnswer(const QByteArray &head, QIODevice *body = nullptr, qint64 length = 0);
    bool drain(qint64 limit);
    void startPace();
    bool keepsPace();
    void sendPage(const QByteArray &page, bool withBody = true);
    void sendForbidden(const QString &unknownPrefix);
    void sendNotFound(const QString &what);
    void sendError(const QByteArray &status, const QByteArray &extraHeaders = QByteArray());
    void sendErrorPage(const QByteArray &status, const QByteArray &headers, const QByteArray &page);
    void closeConnection();
    void log(const QString &message);

    BwHttpServer *m_server;
    qintptr m_socketDescriptor; // -1 while waiting for a connection
    QWaitCondition m_wake;      // with the server's connection mutex
    bool m_loopbackOnly;
    bool m_keepAlive = false; // of the request being answered
    bool m_withBody = true;   // false for HEAD
    bool m_answered = false;  // the whole answer went out
    QTcpSocket *m_socket = nullptr;
    QString m_peer;
    QElapsedTimer m_pace;     // since the pace last was kept
    qint64 m_queued = 0;      // bytes queued on the socket since startPace()
    qint64 m_paceMark = 0;    // bytes sent when the pace last was kept
};
