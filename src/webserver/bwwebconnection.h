#pragma once

#include "webserver/bwhttprequest.h"

#include <QByteArray>
#include <QMap>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <sys/socket.h>

class BwWebCientThread;
struct BwFolderName;
class QIODevice;
class ZipFile;

// One accepted connection of the preview web server, served a step at a
// time by whichever serving thread holds it: reads requests (several may
// come back to back), lets the server's hooks answer them, otherwise
// answers them from the registered folders and packages, and sends the
// answers without ever waiting: a step ends when the connection would
// block, telling the thread what it waits for next.
class BwWebConnection
{
public:
    BwWebConnection(int descriptor, const sockaddr_storage &peer);
    ~BwWebConnection(); // closes the connection and what its answer held
    BwWebConnection(const BwWebConnection &) = delete;
    BwWebConnection &operator=(const BwWebConnection &) = delete;

    // What the connection waits for after a step.
    enum class Wait {
        Request, // idle: the first byte of a request
        Read,    // more of a request, or the peer's close after the last answer
        Slot,    // a complete request waits for a slot to be answered in
        Write,   // room to send more of an answer
        Timer,   // the end of a pause the speed limit asks for
        Close,   // nothing: the connection is to be closed
    };
    enum class Event { Readable, Writable, Timer };

    // A step on the thread that holds the connection; now in ms on the
    // threads' monotonic clock.
    Wait step(BwWebCientThread &thread, Event event, qint64 now);
    // When a step with Event::Timer is due (while waiting for Read, Write
    // or Timer): the request time runs out, the peer falls behind the pace,
    // or a pause ends.
    qint64 deadline() const { return m_deadline; }
    int descriptor() const { return m_descriptor; }

    // Limits of the request head and body.
    static constexpr qint64 MaxPostBody = 1 << 20;

private:
    friend class BwWebCientThread;
    enum class State { Idle, Head, Body, Sending, Lingering };
    enum class Sent { Done, Write, Timer, Close };
    enum class Outcome { Answer, NeedBody, Hooked };

    static Wait waitOf(Sent sent);
    Wait readMore(BwWebCientThread &thread, qint64 now);
    Wait advance(BwWebCientThread &thread, qint64 now, const char *data, qsizetype size);
    void keep(const char *data, qsizetype used, qsizetype size);
    Wait afterAnswer(BwWebCientThread &thread, qint64 now);
    Wait closeOrLinger(BwWebCientThread &thread, qint64 now);

    // Sets up the answer to the complete request at data; *used: the bytes
    // the request took.
    Outcome answerRequest(BwWebCientThread &thread, const char *data, qsizetype available, qsizetype *used);
    bool callHooks(BwWebCientThread &thread, bool post, const QString &path, const QMap<QString, QString> &params);
    void sendFile(BwWebCientThread &thread, const QString &path, const QByteArray &range);
    void sendFolderFile(BwWebCientThread &thread, const QString &path, const BwFolderName &name,
                        const QByteArray &range);
    void sendBody(BwWebCientThread &thread, qint64 size, const QByteArray &type, bool htmlCharset,
                  const QByteArray &rangeHeader);
    void beginAnswer(BwWebCientThread &thread, const char *status);
    void appendDefaultHeader(bool cacheable);
    void appendNumber(const char *name, qint64 value);
    void sendPage(BwWebCientThread &thread, const QByteArray &page);
    void sendForbidden(BwWebCientThread &thread, const QString &unknownPrefix);
    void sendNotFound(BwWebCientThread &thread, const QString &what);
    void sendError(BwWebCientThread &thread, const char *status, const QByteArray &extraHeaders = QByteArray());
    void sendErrorPage(BwWebCientThread &thread, const char *status, const QByteArray &headers,
                       const QByteArray &page);

    Sent send(BwWebCientThread &thread, qint64 now);
    bool readBody(qint64 count);
    Sent pause(qint64 now);
    Sent waitForRoom(BwWebCientThread &thread);
    void progress(qint64 bytes, qint64 now);
    void dropBody();
    void endAnswer(BwWebCientThread &thread);
    void log(BwWebCientThread &thread, const QString &text);
    void logForbidden(BwWebCientThread &thread, const QString &path);
    void logNotFound(BwWebCientThread &thread, const QString &path);
    QString peer() const;

    int m_descriptor;
    sockaddr_storage m_peer;
    State m_state = State::Idle;
    qint64 m_deadline = 0;

    // Bytes of the current request (and of any that followed it) kept
    // between steps; empty when the last read was used up.
    QByteArray m_in;
    BwHttpRequestReader m_reader;

    // The answer: m_out (head, and the body or a chunk of it), then
    // m_bodyLeft bytes from the file or the package member.
    bool m_keepAlive = false; // of the request being answered
    bool m_withBody = true;   // false for HEAD
    bool m_linger = false;    // the peer may have sent more than was read
    bool m_failed = false;    // the body could not be read: the answer is cut short
    bool m_pausing = false;   // for the speed limit
    bool m_noDelay = false;
    QByteArray m_out;
    qsizetype m_outSent = 0;
    int m_file = -1;
    qint64 m_fileOffset = 0;
    qint64 m_bodyLeft = 0;
    std::unique_ptr<QIODevice> m_device;
    QSharedPointer<const ZipFile> m_package; // the member's archive, while it is sent
    qint64 m_granted = 0; // of the speed limit, not yet sent
    // The pace: bytes sent in all, at the last mark, and when it was set.
    qint64 m_sent = 0;
    qint64 m_paceBytes = 0;
    qint64 m_paceTime = 0;

    // Kept by the serving thread.
    BwWebConnection *m_prev = nullptr;
    BwWebConnection *m_next = nullptr;
    qint64 m_idleSince = 0;
    qint64 m_accepted = -1;  // ms; the first request's head is due from then
    quint64 m_idleOrder = 0; // ns when it began to wait, to find the oldest of all threads
    quint32 m_interest = 0;
    bool m_registered = false;
    bool m_hasSlot = false;
    bool m_isIdle = false; // in the thread's idle list
    bool m_isBusy = false; // in its busy list
    bool m_closed = false;
};
