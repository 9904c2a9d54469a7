#include "webserver/bwwebcientthread.h"

#include "skin/zipfile.h"
#include "webserver/bwhttpserver.h"
#include "webserver/bwindexpage.h"

#include <QBuffer>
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

#include <unistd.h>

Q_LOGGING_CATEGORY(lcWebServer, "spinforge.webserver", QtInfoMsg)

namespace {

constexpr qint64 ChunkSize = 64 * 1024;
constexpr qint64 MaxBuffered = 128 * 1024;
constexpr int WaitSliceMs = 100;
constexpr int StallTimeoutMs = 30000;

const QByteArray HtmlType = "Content-Type: text/html; charset=\"utf-8\"\r\n";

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
    if (host.startsWith('[')) {
        const int close = host.indexOf(']');
        if (close < 0)
            return false;
        host = host.mid(1, close - 1);
    } else if (host.count(':') == 1) {
        host = host.left(host.indexOf(':'));
    }
    if (host.endsWith('.'))
        host.chop(1);
    if (host == "localhost")
        return true;
    QHostAddress address;
    return address.setAddress(QString::fromLatin1(host)) && address.isLoopback();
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

} // namespace

struct BwWebCientThread::Request
{
    QByteArray method;
    QString path;
    QString query;
    QMap<QByteArray, QByteArray> headers; // lower-case names
};

BwWebCientThread::BwWebCientThread(BwHttpServer *server, qintptr socketDescriptor)
    : m_server(server)
    , m_socketDescriptor(socketDescriptor)
    , m_loopbackOnly(server->serverAddress().isLoopback())
{
}

QByteArray BwWebCientThread::defaultHttpHeader(bool cacheable)
{
    QByteArray header = "Server: Brambleworks Software - local test server\r\n";
    if (cacheable)
        header += "Cache-Control: max-age=120, must-revalidate\r\n";
    else
        header += "Cache-Control: no-cache, must-revalidate\r\nExpires: Fri, 01 Jan 2010 00:00:00 GMT\r\n";
    header += "Accept-Ranges: bytes\r\nConnection: close\r\n";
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
    if (socket.setSocketDescriptor(m_socketDescriptor)) {
        m_socket = &socket;
        socket.setReadBufferSize(MaxHeaderSize);
        m_peer = socket.peerAddress().toString();
        handleRequest();
        closeConnection();
        m_socket = nullptr;
    } else {
        ::close(int(m_socketDescriptor));
    }
}

void BwWebCientThread::handleRequest()
{
    const QDeadlineTimer deadline(m_server->requestTimeout());
    Request request;
    switch (readHead(request, deadline)) {
    case HeadResult::Closed:
        return;
    case HeadResult::TooLarge:
        sendError("431 Request Header Fields Too Large");
        return;
    case HeadResult::Complete:
        break;
    }
    if (request.method.isEmpty())
        return;
    if (m_loopbackOnly && !isLoopbackHost(request.headers.value("host"))) {
        sendForbidden(QString());
        return;
    }

    if (request.method == "POST") {
        QByteArray body;
        bool ok = true;
        const qint64 length = request.headers.value("content-length").trimmed().toLongLong(&ok);
        if (ok && length > MaxPostBody) {
            sendError("413 Payload Too Large");
            return;
        }
        if (ok && length > 0) {
            body = m_socket->read(length);
            while (body.size() < length && waitForMore(deadline))
                body += m_socket->read(length - body.size());
        } else {
            body = m_socket->readAll();
        }
        if (m_server->callHandlers(true, m_socket, request.path, parseForm(body)))
            return;
        log(m_peer + QLatin1String(" - POST ") + request.path + QLatin1String(" not found"));
        sendNotFound(request.path);
        return;
    }

    QMap<QString, QString> params;
    const auto items = QUrlQuery(request.query).queryItems(QUrl::FullyDecoded);
    for (const auto &item : items)
        params.insert(item.first, item.second);
    if (m_server->callHandlers(false, m_socket, request.path, params))
        return;
    sendFile(request.path, request.method == "GET", request.headers.value("range"));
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
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        if (line == "\r\n")
            return HeadResult::Complete;

        const QList<QByteArray> words = line.simplified().split(' ');
        const QByteArray &first = words.first();
        if (first == "GET" || first == "HEAD" || first == "POST") {
            request.method = first;
            request.path.clear();
            request.query.clear();
            if (words.size() < 2)
                continue;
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
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
}

void BwWebCientThread::sendFile(const QString &path, bool withBody, const QByteArray &range)
{
    const int slash = path.indexOf(QLatin1Char('/'), 1);
    if (slash < 0) {
        sendPage(withBody ? BwIndexPage::createIndexPage(QString(), QString(), m_server->prefixMap()) : QByteArray());
        return;
    }
    const QString prefix = path.mid(1, slash - 1);
    const QString rest = path.mid(slash + 1);

    if (const QSharedPointer<const ZipFile> package = m_server->package(prefix)) {
        if (rest.isEmpty()) {
            sendPage(withBody ? BwIndexPage::getPackageIndex(*package) : QByteArray());
            return;
        }
        const int index = package->findFile(rest);
        if (index < 0 || rest.endsWith(QLatin1Char('/'))) {
            sendNotFound(rest);
            return;
        }
        QByteArray data = package->fileData(index);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        sendContent(&buffer, rest, false, range, withBody);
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
        sendPage(withBody ? BwIndexPage::createIndexPage(path, file, QMap<QString, QString>()) : QByteArray());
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
            m_socket->write(buffer.constData() + offset, count);
            offset += count;
            m_socket->flush();
        }
        if (!drain(limited ? 0 : MaxBuffered))
            return false;
        if (limited && (offset < buffer.size() || left > 0))
            QThread::msleep(5 + QRandomGenerator::global()->bounded(51));
    }
    return true;
}

// Waits until at most limit bytes wait in the socket's buffer; false when
// the peer is gone, stalls too long or the server stops.
bool BwWebCientThread::drain(qint64 limit)
{
    QElapsedTimer stalled;
    stalled.start();
    while (m_socket->bytesToWrite() > limit) {
        const qint64 before = m_socket->bytesToWrite();
        m_socket->waitForBytesWritten(WaitSliceMs);
        if (m_socket->bytesToWrite() < before)
            stalled.restart();
        if (m_socket->state() != QAbstractSocket::ConnectedState || m_server->isStopping()
            || stalled.hasExpired(StallTimeoutMs))
            return false;
    }
    return true;
}

// A generated HTML page (empty for HEAD requests).
void BwWebCientThread::sendPage(const QByteArray &page)
{
    sendAnswer("HTTP/1.1 200 Ok\r\n" + defaultHttpHeader(false) + HtmlType + "\r\n" + page);
}

void BwWebCientThread::sendForbidden(const QString &unknownPrefix)
{
    QByteArray answer = "HTTP/1.0 403 Forbidden\r\nConnection: close\r\n" + HtmlType + "\r\n"
                        "<html><body><pre>\n403 Forbidden\n";
    if (!unknownPrefix.isEmpty())
        answer += "unknown prefix '" + unknownPrefix.toHtmlEscaped().toUtf8() + "'\n</ br>\n";
    answer += "<a href='/'>go to index</a>\n</pre></body></html>\n";
    sendAnswer(answer);
}

void BwWebCientThread::sendNotFound(const QString &what)
{
    sendAnswer("HTTP/1.0 404 Not Found\r\nConnection: close\r\n"
               "Content-Type: text/plain; charset=\"utf-8\"\r\n\r\nFile not found: "
               + what.toUtf8() + '\n');
}

void BwWebCientThread::sendError(const QByteArray &status)
{
    sendAnswer("HTTP/1.0 " + status + "\r\nConnection: close\r\n"
               "Content-Type: text/plain; charset=\"utf-8\"\r\n\r\n" + status + '\n');
}

void BwWebCientThread::closeConnection()
{
    m_socket->disconnectFromHost();
    QElapsedTimer stalled;
    stalled.start();
    while (m_socket->state() != QAbstractSocket::UnconnectedState && !m_server->isStopping()
           && !stalled.hasExpired(StallTimeoutMs)) {
        const qint64 before = m_socket->bytesToWrite();
        m_socket->waitForDisconnected(WaitSliceMs);
        if (m_socket->bytesToWrite() < before)
            stalled.restart();
    }
    m_socket->abort();
}

void BwWebCientThread::log(const QString &message)
{
    emit m_server->logMsg(message);
}
