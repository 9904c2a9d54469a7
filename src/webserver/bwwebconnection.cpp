/*
 * Implements one HTTP/1.1 connection as a state machine that its serving thread steps: step()
 * takes a Readable, Writable or Timer event and returns what to wait for next. advance() reads
 * requests through m_reader, handles several pipelined requests from one buffer and keeps the
 * unused bytes in m_in. A complete head needs a server slot before answerRequest() builds the
 * answer in m_out, with small bodies placed behind the head. send() writes m_out and streams
 * larger bodies from a file or package member, obeying the server's speed limit and checking
 * progress against the request time. After the last answer the connection either closes or
 * lingers, discarding input until the peer closes.
 */
#include "webserver/bwwebconnection.h"

#include "foundation/zipfile.h"
#include "webserver/bwhttpserver.h"
#include "webserver/bwindexpage.h"
#include "webserver/bwwebcientthread.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QIODevice>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/sendfile.h>
#include <unistd.h>

// At QtInfoMsg, debug messages such as the resolved-path line in sendFile appear only when the
// category is enabled explicitly.
Q_LOGGING_CATEGORY(lcWebServer, "spinforge.webserver", QtInfoMsg)

namespace {

// Bodies up to this size are read whole, into the answer behind its head;
// larger ones are sent from the file by the system, or a chunk at a time.
constexpr qint64 SmallBody = 64 * 1024;
constexpr qint64 ChunkSize = 64 * 1024;
// One sendfile call sends at most 1 MiB (1 << 20 bytes); send() loops while the socket takes more.
constexpr qint64 SendfileChunk = 1 << 20;
// A peer must take this much of an answer within each request time.
constexpr qint64 MinProgress = 16 * 1024;
// The hook wait below rechecks stopping and pace every 100 ms.
constexpr int WaitSliceMs = 100;
// Reads of a lingering connection in one step.
constexpr int MaxDiscards = 16;

const QByteArray HtmlType = "Content-Type: text/html; charset=\"utf-8\"\r\n";
const QByteArray PlainType = "Content-Type: text/plain; charset=\"utf-8\"\r\n";

// Methods of HTTP this server knows but does not serve (405); any other
// word is not implemented (501).
bool isOtherHttpMethod(const QByteArray &method)
{
    static const QByteArrayList known = {"PUT", "DELETE", "OPTIONS", "PATCH", "TRACE", "CONNECT"};
    return known.contains(method);
}

QMap<QString, QString> parseForm(QByteArray body)
{
    QMap<QString, QString> params;
    // '+' stands for a space, so it becomes %20 before decoding, while a literal plus arrives as
    // %2B. Example: "a=1+2&b=%2B" gives a = "1 2" and b = "+".
    body.replace('+', "%20");
    const QList<QByteArray> pieces = body.split('&');
    for (const QByteArray &piece : pieces) {
        const qsizetype eq = piece.indexOf('=');
        // A piece without '=' is stored under the empty key; for a duplicate key the last value
        // wins, since insert replaces.
        if (eq < 0)
            params.insert(QString(), QUrl::fromPercentEncoding(piece));
        else
            params.insert(QUrl::fromPercentEncoding(piece.left(eq)), QUrl::fromPercentEncoding(piece.mid(eq + 1)));
    }
    return params;
}

bool wouldBlock()
{
    // EINTR counts as would-block: the caller waits for the next readiness event instead of
    // retrying.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

BwWebConnection::BwWebConnection(int descriptor, const sockaddr_storage &peer)
    : m_descriptor(descriptor)
    , m_peer(peer)
{
}

BwWebConnection::~BwWebConnection()
{
    // The body file, if one is still open, and the socket are closed only here.
    if (m_file >= 0)
        ::close(m_file);
    ::close(m_descriptor);
}

BwWebConnection::Wait BwWebConnection::step(BwWebCientThread &thread, Event event, qint64 now)
{
    switch (m_state) {
    case State::Idle:
    case State::Head:
    case State::Body:
        // Timer: the request took longer than it may.
        return event == Event::Timer ? Wait::Close : readMore(thread, now);
    case State::Sending: {
        // A Timer while m_pausing ends a speed-limit pause rather than a missed deadline, so
        // sending resumes.
        if (event == Event::Timer && !m_pausing) {
            // Behind the pace: reset rather than leave the rest of the
            // answer queued in the system for a peer that does not take it.
            const linger reset = {1, 0};
            ::setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            return Wait::Close;
        }
        m_pausing = false;
        const Sent sent = send(thread, now);
        return sent == Sent::Done ? afterAnswer(thread, now) : waitOf(sent);
    }
    case State::Lingering:
        if (event == Event::Timer)
            return Wait::Close;
        // At most 16 reads of ReadSize (1 MiB) are discarded per step; would-block ends the loop
        // early and the connection waits again.
        for (int i = 0; i < MaxDiscards; ++i) {
            const ssize_t got = ::recv(m_descriptor, thread.readBuffer(), BwWebCientThread::ReadSize, 0);
            if (got == 0 || (got < 0 && !wouldBlock()))
                return Wait::Close;
            if (got < 0)
                break;
        }
        // The deadline set by closeOrLinger stays, so lingering ends when the peer closes or that
        // time runs out.
        return Wait::Read;
    }
    return Wait::Close;
}

BwWebConnection::Wait BwWebConnection::waitOf(Sent sent)
{
    // Done maps to Close here; callers test for Done before calling.
    switch (sent) {
    case Sent::Write:
        return Wait::Write;
    case Sent::Timer:
        return Wait::Timer;
    case Sent::Done:
    case Sent::Close:
        break;
    }
    return Wait::Close;
}

BwWebConnection::Wait BwWebConnection::readMore(BwWebCientThread &thread, qint64 now)
{
    char *buffer = thread.readBuffer();
    const ssize_t got = ::recv(m_descriptor, buffer, BwWebCientThread::ReadSize, 0);
    // recv returns 0 when the peer has closed; any error other than would-block also ends the
    // connection.
    if (got == 0 || (got < 0 && !wouldBlock()))
        return Wait::Close;
    if (got < 0) {
        // A request that waited for its slot is answered from what was kept.
        if (m_state == State::Idle && !m_in.isEmpty())
            return advance(thread, now, m_in.constData(), m_in.size());
        // When idle with nothing read, the connection keeps waiting for a request; in mid-request
        // it waits to read more under its deadline.
        return m_state == State::Idle ? Wait::Request : Wait::Read;
    }
    // With nothing kept, the request is parsed straight from the thread's read buffer; keep()
    // copies only what is left over.
    if (m_in.isEmpty())
        return advance(thread, now, buffer, got);
    m_in.append(buffer, got);
    return advance(thread, now, m_in.constData(), m_in.size());
}

// Reads and answers the requests in data, which is m_in or the thread's
// read buffer, as far as they go.
BwWebConnection::Wait BwWebConnection::advance(BwWebCientThread &thread, qint64 now, const char *data, qsizetype size)
{
    qsizetype used = 0;
    for (;;) {
        const char *request = data + used;
        const qsizetype available = size - used;
        if (m_state == State::Idle) {
            // Every byte was used at a request boundary, so the connection goes idle with nothing
            // kept.
            if (available == 0) {
                keep(data, used, size);
                return Wait::Request;
            }
            m_state = State::Head;
            m_reader.reset();
            // The head is due within the request time of the connection's
            // acceptance (of the first byte, for later requests).
            m_deadline = (m_accepted >= 0 ? m_accepted : now) + thread.server().requestTimeout();
            // Cleared so that only the first request counts from acceptance. Example: accepted at
            // 1000 ms with a 30000 ms request time, the head is due at 31000 even if its first
            // byte came at 1400.
            m_accepted = -1;
        }
        // By default all available bytes are consumed, as after the error answers below, which end
        // the connection; answerRequest narrows taken to the head plus any body it used.
        qsizetype taken = available;
        if (m_state == State::Head) {
            switch (m_reader.read(request, available)) {
            case BwHttpRequestReader::Result::Incomplete:
                keep(data, used, size);
                return Wait::Read;
            case BwHttpRequestReader::Result::TooLarge:
                // After an unreadable head the error carries a body and the connection lingers,
                // since unread request bytes may follow.
                m_withBody = true;
                m_linger = true;
                sendError(thread, "431 Request Header Fields Too Large");
                break;
            case BwHttpRequestReader::Result::Malformed:
                m_withBody = true;
                m_linger = true;
                sendError(thread, "400 Bad Request");
                break;
            case BwHttpRequestReader::Result::Complete:
                // Reading a head takes no slot; answering it does: taken
                // here when one is free, else the request waits in line.
                if (!m_hasSlot && !thread.server().acquireSlot()) {
                    // Back to Idle with the bytes kept in m_in. Once a slot comes, the step's recv
                    // finds would-block and readMore parses the kept request again.
                    m_state = State::Idle;
                    keep(data, used, size);
                    return Wait::Slot;
                }
                // The thread releases the slot when the connection next waits for a request or
                // closes.
                m_hasSlot = true;
                m_state = State::Body;
                break;
            }
        }
        if (m_state == State::Body) {
            switch (answerRequest(thread, request, available, &taken)) {
            case Outcome::NeedBody:
                keep(data, used, size);
                return Wait::Read;
            case Outcome::Hooked:
                // The hooks wrote the whole answer on their own socket, so the connection just
                // closes.
                return Wait::Close;
            case Outcome::Answer:
                break;
            }
        }
        used += taken;
        if (m_keepAlive && !m_noDelay) {
            // The end of an answer must not wait for the peer's delayed
            // acknowledgement of its start: the next request waits for it.
            const int on = 1;
            ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            // Set at most once per connection.
            m_noDelay = true;
        }
        // The progress counters restart for each answer, so the deadline from waitForRoom counts
        // from this answer's progress.
        m_sent = 0;
        m_paceBytes = 0;
        m_paceTime = now;
        const Sent sent = send(thread, now);
        keep(data, used, size);
        // An answer still being sent returns here; later steps resume in State::Sending and, once
        // Done, afterAnswer goes on with any pipelined request in m_in.
        if (sent != Sent::Done)
            return waitOf(sent);
        endAnswer(thread);
        if (!m_keepAlive)
            return closeOrLinger(thread, now);
        m_state = State::Idle;
        // Further requests are read from m_in, which keep() filled with the unused bytes, starting
        // again at used 0.
        data = m_in.constData();
        size = m_in.size();
        used = 0;
    }
}

// Keeps the bytes of data from used on for the next step.
void BwWebConnection::keep(const char *data, qsizetype used, qsizetype size)
{
    // Three cases: all bytes used empties m_in; data inside m_in drops the used prefix in place;
    // data in the read buffer is copied, since the next recv overwrites it. Example: 100 bytes
    // read and 60 used, so the last 40 are copied to m_in.
    if (used == size)
        m_in = QByteArray();
    else if (data == m_in.constData())
        m_in.remove(0, used);
    else
        m_in = QByteArray(data + used, size - used);
}

BwWebConnection::Wait BwWebConnection::afterAnswer(BwWebCientThread &thread, qint64 now)
{
    endAnswer(thread);
    if (!m_keepAlive)
        return closeOrLinger(thread, now);
    m_state = State::Idle;
    if (m_in.isEmpty())
        return Wait::Request;
    return advance(thread, now, m_in.constData(), m_in.size());
}

// After the last answer: closed at once, unless the peer may have sent more
// than was read, which closing would answer with a reset that can destroy
// the answer on its way. Then the peer gets time to read it and close.
BwWebConnection::Wait BwWebConnection::closeOrLinger(BwWebCientThread &thread, qint64 now)
{
    // SHUT_WR sends the end of the answer while reading stays open. Kept input will never be
    // answered, so it is dropped, and the deadline bounds the lingering.
    if (!m_linger && m_in.isEmpty())
        return Wait::Close;
    ::shutdown(m_descriptor, SHUT_WR);
    m_in = QByteArray();
    m_state = State::Lingering;
    m_deadline = now + thread.server().requestTimeout();
    return Wait::Read;
}

BwWebConnection::Outcome BwWebConnection::answerRequest(BwWebCientThread &thread, const char *data,
                                                        qsizetype available, qsizetype *used)
{
    const BwHttpRequest &request = m_reader.request();
    const qsizetype head = m_reader.headSize();
    BwHttpServer &server = thread.server();
    // Defaults for each request: no keep-alive, a body and no lingering. Only a GET or HEAD served
    // from files or pages takes keep-alive from the request.
    m_keepAlive = false;
    m_withBody = true;
    m_linger = false;
    *used = head;
    // Loopback-only mode checks the Host header of the request, not the peer's address.
    if (server.m_loopbackOnly.load(std::memory_order_relaxed) && !bwIsLoopbackHost(request.host)) {
        m_linger = true;
        sendForbidden(thread, QString());
        return Outcome::Answer;
    }
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        m_linger = true;
        if (isOtherHttpMethod(request.method))
            sendError(thread, "405 Method Not Allowed", "Allow: GET, HEAD, POST\r\n");
        else
            sendError(thread, "501 Not Implemented");
        return Outcome::Answer;
    }

    // Hooks write answers of their own, which end the connection; so do
    // answers to POST.
    if (request.method == "POST") {
        const qint64 length = request.contentLength;
        if (length > MaxPostBody) {
            m_linger = true;
            sendError(thread, "413 Payload Too Large");
            return Outcome::Answer;
        }
        // With the body not all there, NeedBody keeps the bytes and waits under the request
        // deadline. Example: a 200-byte head, Content-Length 1000 and 700 bytes available leave
        // 500 body bytes, so it waits.
        if (length > 0 && available - head < length)
            return Outcome::NeedBody;
        // Without a length, the body is what came with the head.
        const qsizetype bodySize = length >= 0 ? qsizetype(length) : available - head;
        const QByteArray body(data + head, bodySize);
        *used = head + bodySize;
        // A POST gets an answer only from hooks; otherwise it gets a 404 with Connection: close,
        // since m_keepAlive stayed false.
        if (callHooks(thread, true, request.path, parseForm(body)))
            return Outcome::Hooked;
        if (server.isLogging())
            log(thread, peer() + QLatin1String(" - POST ") + request.path + QLatin1String(" not found"));
        sendNotFound(thread, request.path);
        return Outcome::Answer;
    }

    if (server.hasHandlers()) {
        QMap<QString, QString> params;
        // Query values are fully decoded; for a repeated key the last value wins.
        const auto items = QUrlQuery(request.query).queryItems(QUrl::FullyDecoded);
        for (const auto &item : items)
            params.insert(item.first, item.second);
        if (callHooks(thread, false, request.path, params))
            return Outcome::Hooked;
    }
    m_keepAlive = request.keepAlive();
    // HEAD gets the same headers, Content-Length included, without the body.
    m_withBody = request.method == "GET";
    sendFile(thread, request.path, request.range);
    return Outcome::Answer;
}

// The hooks get a socket of their own on the connection; what one writes
// leaves before the connection closes, at the pace the request time sets.
bool BwWebConnection::callHooks(BwWebCientThread &thread, bool post, const QString &path,
                                const QMap<QString, QString> &params)
{
    BwHttpServer &server = thread.server();
    // The copy is close-on-exec and is handed to the stack QTcpSocket; m_descriptor stays with
    // this connection.
    const int copy = ::fcntl(m_descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return false;
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(copy)) {
        ::close(copy);
        return false;
    }
    // When callHandlers returns false, the request is served as a file below.
    if (!server.callHandlers(post, &socket, path, params))
        return false;
    socket.flush();
    QElapsedTimer pace;
    pace.start();
    qint64 mark = socket.bytesToWrite();
    // Blocks this serving thread while output is still queued, the peer is connected and the
    // server runs; it gives up when less than 16 KiB leaves within one request time.
    while (socket.bytesToWrite() > 0 && socket.state() == QAbstractSocket::ConnectedState && !server.isStopping()) {
        socket.waitForBytesWritten(WaitSliceMs);
        if (mark - socket.bytesToWrite() >= MinProgress) {
            mark = socket.bytesToWrite();
            pace.restart();
        } else if (pace.hasExpired(server.requestTimeout())) {
            break;
        }
    }
    return true;
}

void BwWebConnection::sendFile(BwWebCientThread &thread, const QString &path, const QByteArray &range)
{
    // A path seen before skips the prefix lookup and path checks and opens through the cached
    // name.
    if (const BwFolderName *known = thread.folderName(path)) {
        sendFolderFile(thread, path, *known, range);
        return;
    }
    BwHttpServer &server = thread.server();
    const bool logging = server.isLogging();
    const qsizetype slash = path.indexOf(QLatin1Char('/'), 1);
    // A path without a second slash, such as "/" or "/abc", gets the root page that lists the
    // prefixes.
    if (slash < 0) {
        sendPage(thread, BwIndexPage::createIndexPage(QString(), QString(), thread.prefixes()));
        return;
    }
    const QString prefix = path.mid(1, slash - 1);
    // "/pkg/a/b.js" gives prefix "pkg" and rest "a/b.js".
    const QString rest = path.mid(slash + 1);

    if (const QSharedPointer<const ZipFile> package = thread.packages().value(prefix)) {
        if (rest.isEmpty()) {
            sendPage(thread, BwIndexPage::getPackageIndex(*package));
            return;
        }
        const int index = package->findFile(rest);
        // A rest ending in '/' gets a 404 even when findFile matched it.
        if (index < 0 || rest.endsWith(QLatin1Char('/'))) {
            sendNotFound(thread, rest);
            return;
        }
        // Streamed a chunk at a time, never held whole.
        std::unique_ptr<QIODevice> member = package->openMember(index);
        if (!member) {
            if (logging)
                log(thread, peer() + QLatin1String(" - GET ") + path + QLatin1String(" is damaged"));
            sendNotFound(thread, rest);
            return;
        }
        m_package = package;
        m_device = std::move(member);
        // htmlCharset is false, so package HTML is sent with its plain MIME type and no charset
        // line.
        sendBody(thread, m_device->size(), server.mimeType(rest), false, range);
        return;
    }

    const QString base = thread.prefixes().value(prefix);
    if (base.isEmpty()) {
        logForbidden(thread, path);
        sendForbidden(thread, prefix);
        return;
    }
    // A NUL character is refused before any file path is built.
    if (rest.contains(QChar(0))) {
        logNotFound(thread, path);
        sendNotFound(thread, rest);
        return;
    }
    const QString folder = QDir::cleanPath(base);
    // A rest starting with '/' (from "//" in the URL) is taken as an absolute path; any other rest
    // is joined to the folder. cleanPath resolves ".." before the isBelow check: "/srv/site" +
    // "/../x" gives "/srv/x", which is refused.
    const QString file = QDir::cleanPath(rest.startsWith(QLatin1Char('/')) ? rest
                                                                           : folder + QLatin1Char('/') + rest);
    qCDebug(lcWebServer) << "file" << file << "base" << folder;
    if (!BwFolderAccess::isBelow(file, folder)) {
        logForbidden(thread, path);
        sendForbidden(thread, QString());
        return;
    }
    // The path below the folder, empty for the folder itself; with folder "/" only the leading
    // slash is skipped. Example: folder "/srv/site" and file "/srv/site/img/a.png" give
    // "img/a.png".
    const QString relative = file.size() == folder.size()
                                 ? QString()
                                 : file.mid(folder == QLatin1String("/") ? 1 : folder.size() + 1);
    const BwFolderName &name = thread.rememberFolderName(
        path, {folder, file, QFile::encodeName(relative), server.mimeType(file)});
    sendFolderFile(thread, path, name, range);
}

void BwWebConnection::sendFolderFile(BwWebCientThread &thread, const QString &path,
                                     const BwFolderName &name, const QByteArray &range)
{
    int descriptor = -1;
    struct stat status;
    switch (thread.folders().open(name.folder, name.relative, &descriptor, &status)) {
    case BwFolderAccess::Result::Outside:
        // Symbolic links must not lead out of the folder either.
        logForbidden(thread, path);
        sendForbidden(thread, QString());
        return;
    case BwFolderAccess::Result::Folder:
        // A folder gets a generated listing whose links lie under the request path.
        sendPage(thread, BwIndexPage::createIndexPage(path, name.file, QMap<QString, QString>()));
        return;
    case BwFolderAccess::Result::Missing:
        logNotFound(thread, path);
        // The 404 names only the part after the prefix.
        sendNotFound(thread, path.mid(path.indexOf(QLatin1Char('/'), 1) + 1));
        return;
    case BwFolderAccess::Result::File:
        break;
    }
    if (thread.server().isLogging())
        log(thread, peer() + QLatin1String(" - GET ") + path + QLatin1String(" --> ") + name.file);
    // The connection now owns the descriptor; dropBody or the destructor closes it.
    m_file = descriptor;
    sendBody(thread, status.st_size, name.type, true, range);
}

// The answer of the open file or package member, whole or the range asked.
void BwWebConnection::sendBody(BwWebCientThread &thread, qint64 size, const QByteArray &type, bool htmlCharset,
                               const QByteArray &rangeHeader)
{
    // An empty header uses the default range, which is not Partial, so the whole body is
    // announced.
    const BwByteRange range = rangeHeader.isEmpty() ? BwByteRange() : BwByteRange::parse(rangeHeader, size);
    if (range.kind == BwByteRange::Unsatisfiable) {
        beginAnswer(thread, "416 Range Not Satisfiable");
        appendDefaultHeader(false);
        appendNumber("Content-Range: bytes */", size);
        appendNumber("Content-Length: ", 0);
        m_out += "\r\n";
        // A 416 answer has no body, so the opened file or member is released at once.
        dropBody();
        return;
    }
    const bool partial = range.kind == BwByteRange::Partial;
    beginAnswer(thread, partial ? "206 Partial Content" : "200 Ok");
    // Only image types are marked cacheable.
    appendDefaultHeader(type.startsWith("image"));
    if (htmlCharset && type == "text/html") {
        m_out += HtmlType;
    } else {
        m_out += "Content-Type: ";
        m_out += type.isEmpty() ? QByteArrayView("application/octet-stream") : QByteArrayView(type);
        m_out += "\r\n";
    }
    qint64 length = size;
    if (partial) {
        // The end is inclusive: bytes 100-199 give a length of 100.
        length = range.end - range.start + 1;
        m_out += "Content-Range: bytes " + QByteArray::number(range.start) + '-' + QByteArray::number(range.end)
                 + '/' + QByteArray::number(size) + "\r\n";
        // Only package members need seeking; files are read from m_fileOffset with pread or
        // sendfile. A failed seek marks the answer failed, and send() then closes before writing
        // anything.
        if (m_device && !m_device->seek(range.start))
            m_failed = true;
    }
    appendNumber("Content-Length: ", length);
    m_out += "\r\n";
    if (!m_withBody || m_failed) {
        dropBody();
        return;
    }
    m_fileOffset = range.start;
    m_bodyLeft = length;
    // Bodies up to 64 KiB are read into m_out behind the head and their source is closed at once;
    // larger ones stay open for send().
    if (length <= SmallBody) {
        m_failed = !readBody(length);
        // A short read marks the answer failed.
        dropBody();
    }
}

void BwWebConnection::beginAnswer(BwWebCientThread &thread, const char *status)
{
    m_state = State::Sending;
    m_failed = false;
    // Starts from the thread's spare buffer, if it has one.
    m_out = thread.takeBuffer();
    m_outSent = 0;
    m_granted = 0;
    m_out += "HTTP/1.1 ";
    m_out += status;
    m_out += "\r\n";
}

// Header lines that follow the status line of every served answer.
void BwWebConnection::appendDefaultHeader(bool cacheable)
{
    m_out += "Server: Brambleworks Software - local test server\r\n";
    if (cacheable)
        m_out += "Cache-Control: max-age=120, must-revalidate\r\n";
    else
        m_out += "Cache-Control: no-cache, must-revalidate\r\nExpires: Fri, 01 Jan 2010 00:00:00 GMT\r\n";
    m_out += m_keepAlive ? "Accept-Ranges: bytes\r\nConnection: keep-alive\r\n"
                         : "Accept-Ranges: bytes\r\nConnection: close\r\n";
}

void BwWebConnection::appendNumber(const char *name, qint64 value)
{
    char digits[24];
    // 24 characters hold any 64-bit signed value in decimal, which needs at most 20.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_out += name;
    m_out.append(digits, end - digits);
    m_out += "\r\n";
}

// A generated HTML page (headers only for HEAD requests).
void BwWebConnection::sendPage(BwWebCientThread &thread, const QByteArray &page)
{
    beginAnswer(thread, "200 Ok");
    appendDefaultHeader(false);
    m_out += HtmlType;
    appendNumber("Content-Length: ", page.size());
    m_out += "\r\n";
    if (m_withBody)
        m_out += page;
}

void BwWebConnection::sendForbidden(BwWebCientThread &thread, const QString &unknownPrefix)
{
    QByteArray page = "<html><body><pre>\n403 Forbidden\n";
    if (!unknownPrefix.isEmpty())
        page += "unknown prefix '" + unknownPrefix.toHtmlEscaped().toUtf8() + "'\n</ br>\n";
    page += "<a href='/'>go to index</a>\n</pre></body></html>\n";
    sendErrorPage(thread, "403 Forbidden", HtmlType, page);
}

void BwWebConnection::sendNotFound(BwWebCientThread &thread, const QString &what)
{
    sendErrorPage(thread, "404 Not Found", PlainType, "File not found: " + what.toHtmlEscaped().toUtf8() + '\n');
}

// An answer to a request that could not be read: the connection ends.
void BwWebConnection::sendError(BwWebCientThread &thread, const char *status, const QByteArray &extraHeaders)
{
    m_keepAlive = false;
    sendErrorPage(thread, status, PlainType + extraHeaders, QByteArray(status) + '\n');
}

// Error answers name no cache rules and must never be taken for another
// type than the one they state.
void BwWebConnection::sendErrorPage(BwWebCientThread &thread, const char *status, const QByteArray &headers,
                                    const QByteArray &page)
{
    beginAnswer(thread, status);
    m_out += m_keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    m_out += "X-Content-Type-Options: nosniff\r\n";
    m_out += headers;
    appendNumber("Content-Length: ", page.size());
    m_out += "\r\n";
    if (m_withBody)
        m_out += page;
}

// Sends what the socket takes: Done once the whole answer has left.
BwWebConnection::Sent BwWebConnection::send(BwWebCientThread &thread, qint64 now)
{
    BwHttpServer &server = thread.server();
    for (;;) {
        if (m_failed || server.isStopping())
            return Sent::Close;
        // A speed limit of 1 or more sends only what requestOutputSize grants, and sendfile is not
        // used.
        const bool limited = server.speedLimit() >= 1;
        if (!limited)
            m_granted = 0;
        // All of m_out has gone: either the answer is done, or the next part of the body comes
        // from the file or is read into m_out.
        if (m_outSent == m_out.size()) {
            if (m_bodyLeft == 0)
                return Sent::Done;
            if (m_file >= 0 && !limited) {
                off_t offset = m_fileOffset;
                // sendfile advances offset, not the file's own position, and sends at most 1 MiB
                // per call.
                const ssize_t sent = ::sendfile(m_descriptor, m_file, &offset, size_t(qMin(m_bodyLeft, SendfileChunk)));
                if (sent > 0) {
                    m_fileOffset = offset;
                    m_bodyLeft -= sent;
                    progress(sent, now);
                    continue;
                }
                if (sent < 0 && wouldBlock())
                    return waitForRoom(thread);
                return Sent::Close; // the peer has gone, or the file shrank
            }
            // Package members, and files under a speed limit, reuse m_out for the next chunk of up
            // to 64 KiB.
            m_out.resize(0);
            m_outSent = 0;
            if (!readBody(qMin(m_bodyLeft, ChunkSize)))
                return Sent::Close;
        }
        const qsizetype unsent = m_out.size() - m_outSent;
        qsizetype count = unsent;
        if (limited) {
            if (m_granted == 0) {
                // Asks for at most the unsent bytes; a grant of 0 pauses.
                m_granted = qint64(server.requestOutputSize(quint64(unsent)));
                if (m_granted == 0)
                    return pause(now);
            }
            count = qsizetype(qMin<qint64>(count, m_granted));
        }
        // More of the body follows: the system may fill whole packets.
        const int more = m_bodyLeft > 0 && !limited ? MSG_MORE : 0;
        // MSG_NOSIGNAL keeps a gone peer from raising SIGPIPE; MSG_MORE is set only while more
        // body follows and no speed limit applies.
        const ssize_t sent = ::send(m_descriptor, m_out.constData() + m_outSent, size_t(count), MSG_NOSIGNAL | more);
        if (sent < 0)
            return wouldBlock() ? waitForRoom(thread) : Sent::Close;
        m_outSent += sent;
        progress(sent, now);
        if (limited) {
            m_granted -= sent;
            // A spent grant with more to send pauses; a grant ending exactly at the end of the
            // answer lets the loop reach Done.
            if (m_granted == 0 && (m_outSent < m_out.size() || m_bodyLeft > 0))
                return pause(now);
        }
    }
}

// Appends count bytes of the body to m_out.
bool BwWebConnection::readBody(qint64 count)
{
    const qsizetype at = m_out.size();
    m_out.resize(at + qsizetype(count));
    // pread reads at m_fileOffset without moving the file position, while a package member reads
    // from its own position; any short read fails.
    const qint64 got = m_file >= 0 ? qint64(::pread(m_file, m_out.data() + at, size_t(count), m_fileOffset))
                                   : m_device->read(m_out.data() + at, count);
    if (got != count)
        return false;
    m_fileOffset += count;
    m_bodyLeft -= count;
    return true;
}

BwWebConnection::Sent BwWebConnection::pause(qint64 now)
{
    m_pausing = true;
    // bounded(51) gives 0 to 50, so the pause lasts 5 to 55 ms.
    m_deadline = now + 5 + QRandomGenerator::global()->bounded(51);
    return Sent::Timer;
}

BwWebConnection::Sent BwWebConnection::waitForRoom(BwWebCientThread &thread)
{
    // Counted from the last progress mark: with progress at 5000 ms and a 30000 ms request time, a
    // peer still not taking data at 35000 is reset and closed in step().
    m_deadline = m_paceTime + thread.server().requestTimeout();
    return Sent::Write;
}

void BwWebConnection::progress(qint64 bytes, qint64 now)
{
    m_sent += bytes;
    // The mark moves only after each further 16 KiB, so a peer taking less than that per request
    // time reaches the deadline.
    if (m_sent - m_paceBytes >= MinProgress) {
        m_paceBytes = m_sent;
        m_paceTime = now;
    }
}

void BwWebConnection::dropBody()
{
    if (m_file >= 0)
        ::close(m_file);
    m_file = -1;
    m_device.reset();
    m_package.reset();
}

void BwWebConnection::endAnswer(BwWebCientThread &thread)
{
    dropBody();
    m_bodyLeft = 0;
    // The buffer goes back to the thread for the next answer; m_out starts empty again.
    thread.giveBuffer(std::move(m_out));
    m_out = QByteArray();
    m_outSent = 0;
    m_granted = 0;
}

void BwWebConnection::log(BwWebCientThread &thread, const QString &text)
{
    thread.server().log(text);
}

// A path that leads out of the registered folders (or to none).
void BwWebConnection::logForbidden(BwWebCientThread &thread, const QString &path)
{
    // Only the part after the prefix is logged.
    if (thread.server().isLogging())
        log(thread, peer() + QLatin1String(" - GET ") + path.mid(path.indexOf(QLatin1Char('/'), 1) + 1)
                        + QLatin1String(" not found"));
}

void BwWebConnection::logNotFound(BwWebCientThread &thread, const QString &path)
{
    if (thread.server().isLogging())
        log(thread, peer() + QLatin1String(" - GET ") + path + QLatin1String(" not found"));
}

QString BwWebConnection::peer() const
{
    // QHostAddress reads the stored address whether it is IPv4 or IPv6.
    return QHostAddress(reinterpret_cast<const sockaddr *>(&m_peer)).toString();
}
