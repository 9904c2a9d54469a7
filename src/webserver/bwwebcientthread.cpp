#include "webserver/bwwebcientthread.h"

#include "foundation/zipfile.h"
#include "webserver/bwhttpserver.h"
#include "webserver/bwindexpage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcWebServer, "spinforge.webserver", QtInfoMsg)

namespace {

constexpr qint64 ChunkSize = 64 * 1024;
constexpr qint64 MaxBuffered = 128 * 1024;
constexpr int WaitSliceMs = 100;
constexpr qint64 MinProgress = 16 * 1024;

const QByteArray HtmlType = "Content-Type: text/html; charset=\"utf-8\"\r\n";
const QByteArray PlainType = "Content-Type: text/plain; charset=\"utf-8\"\r\n";

struct ByteRange
{
    enum Kind { Whole, Partial, Unsatisfiable } kind = Whole;
    qint64 start = 0;
    qint64 end = 0;
};

bool readNumber(const QByteArray &text, qint64 *value)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    *value = text.toLongLong();
    return true;
}

// A single byte range of a "Range" header value. Invalid or multiple ranges
// are ignored: the whole content is sent.
ByteRange parseRange(const QByteArray &header, qint64 size)
{
    ByteRange range;
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes="))
        return range;
    const QByteArray ranges = value.mid(6).trimmed();
    const int dash = ranges.indexOf('-');
    if (dash < 0 || ranges.contains(','))
        return range;
    const QByteArray first = ranges.left(dash).trimmed();
    const QByteArray last = ranges.mid(dash + 1).trimmed();
    qint64 a = 0;
    qint64 b = 0;
    if (first.isEmpty()) {
        if (!readNumber(last, &b))
            return range;
        if (b == 0 || size == 0) {
            range.kind = ByteRange::Unsatisfiable;
            return range;
        }
        range.kind = ByteRange::Partial;
        range.start = qMax<qint64>(0, size - b);
        range.end = size - 1;
        return range;
    }
    if (!readNumber(first, &a))
        return range;
    if (last.isEmpty())
        b = size - 1;
    else if (!readNumber(last, &b) || b < a)
        return range;
    if (a >= size) {
        range.kind = ByteRange::Unsatisfiable;
        return range;
    }
    range.kind = ByteRange::Partial;
    range.start = a;
    range.end = qMin(b, size - 1);
    return range;
}

// True for a Host header naming this machine's loopback interface (or no
// host at all): a browser tricked into sending requests here by a rebound
// DNS name still names that foreign host.
bool isLoopbackHost(const QByteArray &header)
{
    QByteArray host = header.trimmed().toLower();
    if (host.isEmpty())
        return true;
    QByteArray port;
    if (host.startsWith('[')) {
        const int close = host.indexOf(']');
        if (close < 0)
            return false;
        port = host.mid(close + 1);
        if (!port.isEmpty() && !port.startsWith(':'))
            return false;
        host = host.mid(1, close - 1);
    } else if (host.count(':') == 1) {
        port = host.mid(host.indexOf(':'));
        host = host.left(host.indexOf(':'));
    }
    qint64 number = 0;
    if (!port.isEmpty() && !readNumber(port.mid(1), &number))
        return false;
    if (host.endsWith('.'))
        host.chop(1);
    if (host == "localhost")
        return true;
    QHostAddress address;
    return address.setAddress(QString::fromLatin1(host)) && address.isLoopback();
}

// Methods of HTTP this server knows but does not serve (405); any other
// word is not implemented (501).
bool isOtherHttpMethod(const QByteArray &method)
{
    static const QByteArrayList known = {"PUT", "DELETE", "OPTIONS", "PATCH", "TRACE", "CONNECT"};
    return known.contains(method);
}

bool isToken(const QByteArray &word)
{
    if (word.isEmpty())
        return false;
    for (char c : word) {
        if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9')
            && !QByteArray("!#$%&'*+-.^_`|~").contains(c))
            return false;
    }
    return true;
}

bool isInside(const QString &file, const QString &base)
{
    if (base == QLatin1String("/"))
        return file.startsWith(QLatin1Char('/'));
    return file == base || file.startsWith(base + QLatin1Char('/'));
}

QMap<QString, QString> parseForm(QByteArray body)
{
    QMap<QString, QString> params;
    body.replace('+', "%20");
    const QList<QByteArray> pieces = body.split('&');
    for (const QByteArray &piece : pieces) {
        const int eq = piece.indexOf('=');
        if (eq < 0)
            params.insert(QString(), QUrl::fromPercentEncoding(piece));
        else
            params.insert(QUrl::fromPercentEncoding(piece.left(eq)), QUrl::fromPercentEncoding(piece.mid(eq + 1)));
    }
    return params;
}

// True when a comma-separated header value holds the token, in any case.
bool hasToken(const QByteArray &value, const QByteArray &token)
{
    const QList<QByteArray> items = value.split(',');
    for (const QByteArray &item : items) {
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

struct BwWebCientThread::Request
{
    QByteArray method;
    QString path;
    QString query;
    int version = 9; // 9: no version, 10: HTTP/1.0, 11: HTTP/1.1 or later
    QMap<QByteArray, QByteArray> headers; // lower-case names
    qint64 contentLength = -1;           // -1: none

    // HTTP/1.1 keeps the connection unless told to close it, HTTP/1.0
    // closes it unless told to keep it; a body this server does not read
    // ends it too.
    bool keepAlive() const
    {
        const QByteArray connection = headers.value("connection");
        if (hasToken(connection, "close") || headers.contains("transfer-encoding") || contentLength > 0)
            return false;
        return version >= 11 || (version == 10 && hasToken(connection, "keep-alive"));
    }
};

BwWebCientThread::BwWebCientThread(BwHttpServer *server, qintptr socketDescriptor)
    : m_server(server)
    , m_socketDescriptor(socketDescriptor)
    , m_loopbackOnly(server->serverAddress().isLoopback())
{
}

QByteArray BwWebCientThread::defaultHttpHeader(bool cacheable) const
{
    QByteArray header = "Server: Brambleworks Software - local test server\r\n";
    if (cacheable)
        header += "Cache-Control: max-age=120, must-revalidate\r\n";
    else
        header += "Cache-Control: no-cache, must-revalidate\r\nExpires: Fri, 01 Jan 2010 00:00:00 GMT\r\n";
    header += m_keepAlive ? "Accept-Ranges: bytes\r\nConnection: keep-alive\r\n"
                          : "Accept-Ranges: bytes\r\nConnection: close\r\n";
    return header;
}

void BwWebCientThread::run()
{
    do {
        serve();
    } while (m_server->nextConnection(this));
}

void BwWebCientThread::serve()
{
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(m_socketDescriptor)) {
        ::close(int(m_socketDescriptor));
        return;
    }
    m_socket = &socket;
    socket.setReadBufferSize(MaxHeaderSize);
    // The end of an answer must not wait for the peer's delayed
    // acknowledgement of its start: the next request waits for it.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_peer = socket.peerAddress().toString();
    for (;;) {
        const Next next = awaitRequest();
        if (next == Next::Request && handleRequest())
            continue;
        if (next == Next::Idle) {
            // The server watches the connection from now on: a copy of the
            // descriptor outlives the socket object.
            const int descriptor = ::dup(int(socket.socketDescriptor()));
            socket.abort();
            if (descriptor >= 0)
                m_server->park(descriptor);
        } else {
            closeConnection();
        }
        break;
    }
    m_socket = nullptr;
}

// Waits a moment for the next request. Idle: none came, or others need the
// thread; everything answered has left the socket.
BwWebCientThread::Next BwWebCientThread::awaitRequest()
{
    QDeadlineTimer hold(HoldMs);
    bool looked = false; // at what the system has already received
    for (;;) {
        if (m_socket->bytesAvailable() > 0)
            return Next::Request;
        if (m_socket->state() != QAbstractSocket::ConnectedState || m_server->isStopping())
            return Next::Closed;
        if (!looked) {
            looked = true;
            m_socket->waitForReadyRead(0);
            continue;
        }
        if (m_server->othersWaiting() || hold.hasExpired()) {
            startPace();
            return drain(0) ? Next::Idle : Next::Closed;
        }
        m_socket->waitForReadyRead(int(hold.remainingTime()));
    }
}

bool BwWebCientThread::handleRequest()
{
    const QDeadlineTimer deadline(m_server->requestTimeout());
    Request request;
    m_keepAlive = false;
    m_withBody = true;
    m_answered = false;
    switch (readHead(request, deadline)) {
    case HeadResult::Closed:
        return false;
    case HeadResult::TooLarge:
        sendError("431 Request Header Fields Too Large");
        return false;
    case HeadResult::Malformed:
        sendError("400 Bad Request");
        return false;
    case HeadResult::Complete:
        break;
    }
    if (m_loopbackOnly && !isLoopbackHost(request.headers.value("host"))) {
        sendForbidden(QString());
        return false;
    }
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        if (isOtherHttpMethod(request.method))
            sendError("405 Method Not Allowed", "Allow: GET, HEAD, POST\r\n");
        else
            sendError("501 Not Implemented");
        return false;
    }

    // Hooks write answers of their own, which end the connection; so do
    // answers to POST.
    if (request.method == "POST") {
        QByteArray body;
        const qint64 length = request.contentLength;
        if (length > MaxPostBody) {
            sendError("413 Payload Too Large");
            return false;
        }
        if (length > 0) {
            body = m_socket->read(length);
            while (body.size() < length && waitForMore(deadline))
                body += m_socket->read(length - body.size());
        } else if (length < 0) {
            body = m_socket->readAll();
        }
        if (m_server->callHandlers(true, m_socket, request.path, parseForm(body)))
            return false;
        log(m_peer + QLatin1String(" - POST ") + request.path + QLatin1String(" not found"));
        sendNotFound(request.path);
        return false;
    }

    QMap<QString, QString> params;
    const auto items = QUrlQuery(request.query).queryItems(QUrl::FullyDecoded);
    for (const auto &item : items)
        params.insert(item.first, item.second);
    if (m_server->callHandlers(false, m_socket, request.path, params))
        return false;
    m_keepAlive = request.keepAlive();
    m_withBody = request.method == "GET";
    sendFile(request.path, m_withBody, request.headers.value("range"));
    // An answer cut short leaves the peer unable to tell where the next begins.
    return m_keepAlive && m_answered && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool BwWebCientThread::waitForMore(const QDeadlineTimer &deadline)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState || deadline.hasExpired() || m_server->isStopping())
        return false;
    m_socket->waitForReadyRead(int(qMin<qint64>(WaitSliceMs, deadline.remainingTime())));
    return true;
}

BwWebCientThread::HeadResult BwWebCientThread::readHead(Request &request, const QDeadlineTimer &deadline)
{
    int total = 0;
    bool requestLine = true;
    for (;;) {
        if (!m_socket->canReadLine()) {
            if (m_socket->bytesAvailable() > MaxLineLength)
                return HeadResult::TooLarge;
            if (!waitForMore(deadline))
                return HeadResult::Closed;
            continue;
        }
        QByteArray line = m_socket->readLine(MaxLineLength + 1);
        total += line.size();
        if (!line.endsWith('\n') || total > MaxHeaderSize)
            return HeadResult::TooLarge;
        if (line.contains('\0'))
            return HeadResult::Malformed;
        // Lines may end in a bare LF, as some clients send them.
        line.chop(line.endsWith("\r\n") ? 2 : 1);
        if (requestLine) {
            // Blank lines before the request line are skipped.
            if (!line.isEmpty()) {
                if (!parseRequestLine(line, request))
                    return HeadResult::Malformed;
                requestLine = false;
            }
            continue;
        }
        if (line.isEmpty())
            return HeadResult::Complete;
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // One host and one length only: two could be read differently by
        // this server and by a proxy in front of it.
        if ((name == "host" || name == "content-length") && request.headers.contains(name))
            return HeadResult::Malformed;
        if (name == "content-length" && !readNumber(value, &request.contentLength))
            return HeadResult::Malformed;
        request.headers.insert(name, value);
        if (request.contentLength >= 0 && request.headers.contains("transfer-encoding"))
            return HeadResult::Malformed;
    }
}

bool BwWebCientThread::parseRequestLine(const QByteArray &line, Request &request)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() < 2 || words.size() > 3 || !isToken(words.first()))
        return false;
    if (words.size() == 3 && !words.at(2).startsWith("HTTP/"))
        return false;
    request.method = words.first();
    if (words.size() == 3) {
        const QByteArray version = words.at(2).mid(5);
        request.version = version == "1.0" ? 10 : (version.startsWith("0.") ? 9 : 11);
    }
    QByteArray target = words.at(1);
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const QUrl url(QString::fromLatin1(target), QUrl::TolerantMode);
        target = url.path(QUrl::FullyEncoded).toLatin1();
        if (url.hasQuery())
            target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    }
    const int hash = target.indexOf('#');
    if (hash >= 0)
        target.truncate(hash);
    const int question = target.indexOf('?');
    if (question >= 0) {
        request.query = QString::fromLatin1(target.mid(question + 1));
        target.truncate(question);
    }
    request.path = QUrl::fromPercentEncoding(target);
    return true;
}

void BwWebCientThread::sendFile(const QString &path, bool withBody, const QByteArray &range)
{
    const int slash = path.indexOf(QLatin1Char('/'), 1);
    if (slash < 0) {
        sendPage(BwIndexPage::createIndexPage(QString(), QString(), m_server->prefixMap()), withBody);
        return;
    }
    const QString prefix = path.mid(1, slash - 1);
    const QString rest = path.mid(slash + 1);

    if (const QSharedPointer<const ZipFile> package = m_server->package(prefix)) {
        if (rest.isEmpty()) {
            sendPage(BwIndexPage::getPackageIndex(*package), withBody);
            return;
        }
        const int index = package->findFile(rest);
        if (index < 0 || rest.endsWith(QLatin1Char('/'))) {
            sendNotFound(rest);
            return;
        }
        // Streamed a chunk at a time, never held whole.
        const std::unique_ptr<QIODevice> member = package->openMember(index);
        if (!member) {
            log(m_peer + QLatin1String(" - GET ") + path + QLatin1String(" is damaged"));
            sendNotFound(rest);
            return;
        }
        sendContent(member.get(), rest, false, range, withBody);
        return;
    }

    const QString base = m_server->basePath(prefix);
    const QString notFound = m_peer + QLatin1String(" - GET ") + path + QLatin1String(" not found");
    if (base.isEmpty()) {
        log(m_peer + QLatin1String(" - GET ") + rest + QLatin1String(" not found"));
        sendForbidden(prefix);
        return;
    }
    if (rest.contains(QChar(0))) {
        log(notFound);
        sendNotFound(rest);
        return;
    }
    const QString cleanBase = QDir::cleanPath(base);
    const QString file = QDir::cleanPath(QDir(cleanBase).filePath(rest));
    qCDebug(lcWebServer) << "file" << file << "base" << cleanBase;
    const QFileInfo info(file);
    bool inside = isInside(file, cleanBase);
    if (inside && info.exists()) {
        // Symbolic links must not lead out of the folder either.
        const QString canonicalBase = QFileInfo(cleanBase).canonicalFilePath();
        inside = !canonicalBase.isEmpty() && isInside(info.canonicalFilePath(), canonicalBase);
    }
    if (!inside) {
        log(m_peer + QLatin1String(" - GET ") + rest + QLatin1String(" not found"));
        sendForbidden(QString());
        return;
    }
    if (info.isDir()) {
        sendPage(BwIndexPage::createIndexPage(path, file, QMap<QString, QString>()), withBody);
        return;
    }
    QFile source(file);
    if (!info.isFile() || !source.open(QIODevice::ReadOnly)) {
        log(notFound);
        sendNotFound(rest);
        return;
    }
    log(m_peer + QLatin1String(" - GET ") + path + QLatin1String(" --> ") + file);
    sendContent(&source, file, true, range, withBody);
}

void BwWebCientThread::sendContent(QIODevice *source, const QString &name, bool htmlCharset,
                                   const QByteArray &rangeHeader, bool withBody)
{
    const QByteArray type = m_server->mimeType(name);
    const qint64 size = source->size();
    const ByteRange range = rangeHeader.isEmpty() ? ByteRange() : parseRange(rangeHeader, size);
    if (range.kind == ByteRange::Unsatisfiable) {
        sendAnswer("HTTP/1.1 416 Range Not Satisfiable\r\n" + defaultHttpHeader(false)
                   + "Content-Range: bytes */" + QByteArray::number(size) + "\r\nContent-Length: 0\r\n\r\n");
        return;
    }
    const bool partial = range.kind == ByteRange::Partial;
    QByteArray head = partial ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 Ok\r\n";
    head += defaultHttpHeader(type.startsWith("image"));
    if (htmlCharset && (type == "text/html"))
        head += HtmlType;
    else
        head += "Content-Type: " + (type.isEmpty() ? QByteArray("application/octet-stream") : type) + "\r\n";
    qint64 length = size;
    if (partial) {
        length = range.end - range.start + 1;
        head += "Content-Range: bytes " + QByteArray::number(range.start) + '-' + QByteArray::number(range.end)
                + '/' + QByteArray::number(size) + "\r\n";
        if (!source->seek(range.start))
            return;
    }
    head += "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
    sendAnswer(head, withBody ? source : nullptr, length);
}

bool BwWebCientThread::sendAnswer(const QByteArray &head, QIODevice *body, qint64 length)
{
    qint64 left = body ? length : 0;
    qCDebug(lcWebServer) << "answer of" << head.size() + left << "bytes";
    startPace();
    QByteArray buffer = head;
    qint64 offset = 0; // first unsent byte of buffer
    while (offset < buffer.size() || left > 0) {
        if (m_server->isStopping() || m_socket->state() != QAbstractSocket::ConnectedState)
            return false;
        if (offset == buffer.size()) {
            buffer.resize(qMin(left, ChunkSize));
            if (body->read(buffer.data(), buffer.size()) != buffer.size())
                return false;
            left -= buffer.size();
            offset = 0;
        }
        const qint64 unsent = buffer.size() - offset;
        const bool limited = m_server->speedLimit() >= 1;
        const qint64 count = limited ? qint64(m_server->requestOutputSize(quint64(unsent))) : unsent;
        if (count > 0) {
            m_queued += m_socket->write(buffer.constData() + offset, count);
            offset += count;
            m_socket->flush();
        }
        if (!drain(limited ? 0 : MaxBuffered))
            return false;
        if (limited && (offset < buffer.size() || left > 0))
            QThread::msleep(5 + QRandomGenerator::global()->bounded(51));
    }
    m_answered = true;
    return true;
}

// Waits until at most limit bytes wait in the socket's buffer; false when
// the peer is gone, falls behind the pace or the server stops.
bool BwWebCientThread::drain(qint64 limit)
{
    while (m_socket->bytesToWrite() > limit) {
        m_socket->waitForBytesWritten(WaitSliceMs);
        if (m_socket->state() != QAbstractSocket::ConnectedState || m_server->isStopping() || !keepsPace())
            return false;
    }
    return true;
}

void BwWebCientThread::startPace()
{
    m_queued = m_socket->bytesToWrite();
    m_paceMark = 0;
    m_pace.start();
}

// A peer must take at least MinProgress bytes of what is queued for it
// within each request-timeout window, so that one reading a trickle cannot
// hold the connection for ever.
bool BwWebCientThread::keepsPace()
{
    const qint64 sent = m_queued - m_socket->bytesToWrite();
    if (sent - m_paceMark >= MinProgress) {
        m_paceMark = sent;
        m_pace.restart();
        return true;
    }
    return !m_pace.hasExpired(m_server->requestTimeout());
}

// A generated HTML page (headers only for HEAD requests).
void BwWebCientThread::sendPage(const QByteArray &page, bool withBody)
{
    sendAnswer("HTTP/1.1 200 Ok\r\n" + defaultHttpHeader(false) + HtmlType + "Content-Length: "
               + QByteArray::number(page.size()) + "\r\n\r\n" + (withBody ? page : QByteArray()));
}

void BwWebCientThread::sendForbidden(const QString &unknownPrefix)
{
    QByteArray page = "<html><body><pre>\n403 Forbidden\n";
    if (!unknownPrefix.isEmpty())
        page += "unknown prefix '" + unknownPrefix.toHtmlEscaped().toUtf8() + "'\n</ br>\n";
    page += "<a href='/'>go to index</a>\n</pre></body></html>\n";
    sendErrorPage("403 Forbidden", HtmlType, page);
}

void BwWebCientThread::sendNotFound(const QString &what)
{
    sendErrorPage("404 Not Found", PlainType, "File not found: " + what.toHtmlEscaped().toUtf8() + '\n');
}

// An answer to a request that could not be read: the connection ends.
void BwWebCientThread::sendError(const QByteArray &status, const QByteArray &extraHeaders)
{
    m_keepAlive = false;
    sendErrorPage(status, PlainType + extraHeaders, status + '\n');
}

// Error answers name no cache rules and must never be taken for another
// type than the one they state.
void BwWebCientThread::sendErrorPage(const QByteArray &status, const QByteArray &headers,
                                     const QByteArray &page)
{
    sendAnswer("HTTP/1.1 " + status + (m_keepAlive ? "\r\nConnection: keep-alive" : "\r\nConnection: close")
               + "\r\nX-Content-Type-Options: nosniff\r\n" + headers + "Content-Length: "
               + QByteArray::number(page.size()) + "\r\n\r\n" + (m_withBody ? page : QByteArray()));
}

void BwWebCientThread::closeConnection()
{
    startPace();
    m_socket->disconnectFromHost();
    while (m_socket->state() != QAbstractSocket::UnconnectedState && !m_server->isStopping()) {
        if (!keepsPace()) {
            // Reset rather than leave the rest of the answer queued in the
            // system for a peer that does not take it.
            const linger reset = {1, 0};
            ::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            break;
        }
        m_socket->waitForDisconnected(WaitSliceMs);
    }
    m_socket->abort();
}

void BwWebCientThread::log(const QString &message)
{
    emit m_server->logMsg(message);
}
