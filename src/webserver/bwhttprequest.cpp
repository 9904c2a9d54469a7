/*
 * Parses an HTTP request head incrementally and answers questions about it. Each call to read gets
 * the whole buffered input from its first byte. It cuts complete lines starting at m_offset,
 * bounds each line and the whole head, and hands every line to readLine, which takes the request
 * line first and then headers until a blank line. reset starts over for the next request. Range
 * parsing, keep-alive and the loopback Host check work on the values gathered here.
 */
#include "webserver/bwhttprequest.h"

#include <QHostAddress>
#include <QUrl>

#include <cctype>
#include <cstring>

namespace {

// Accepts only ASCII digits, at most 18 of them, so the value always fits a qint64; signs, spaces
// and empty text are refused.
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

bool isToken(QByteArrayView word)
{
    if (word.isEmpty())
        return false;
    for (char c : word) {
        if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9')
            && !std::strchr("!#$%&'*+-.^_`|~", c))
            return false;
    }
    return true;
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

bool BwHttpRequest::keepAlive() const
{
    // A request that announces a body, chunked or with a positive length, never keeps the
    // connection. Otherwise HTTP/1.1 and later stay open unless told to close, HTTP/1.0 stays open
    // only with keep-alive, and 0.9 never does.
    if (hasToken(connection, "close") || chunked || contentLength > 0)
        return false;
    return version >= 11 || (version == 10 && hasToken(connection, "keep-alive"));
}

void BwHttpRequestReader::reset()
{
    m_request = BwHttpRequest();
    m_offset = 0;
    m_scanned = 0;
    m_requestLine = true;
}

BwHttpRequestReader::Result BwHttpRequestReader::read(const char *data, qsizetype size)
{
    for (;;) {
        const char *start = data + m_offset;
        // A line arriving in pieces is searched once.
        const qsizetype from = qMax(m_offset, m_scanned);
        // The search stops one byte past the longest allowed line, so an over-long line is noticed
        // without scanning the rest of the buffer.
        const qsizetype limit = qMin(size, m_offset + MaxLineLength + 1);
        const auto *end = static_cast<const char *>(std::memchr(data + from, '\n', size_t(qMax<qsizetype>(0, limit - from))));
        if (!end) {
            m_scanned = limit;
            // With no newline, more than MaxLineLength bytes after the line's start is TooLarge;
            // fewer means waiting for more data.
            return size - m_offset > MaxLineLength ? Result::TooLarge : Result::Incomplete;
        }
        const qsizetype length = end - start + 1;
        // The whole head, counted from the buffer's start, is bounded by MaxHeadSize.
        if (m_offset + length > MaxHeadSize)
            return Result::TooLarge;
        m_offset += length;
        const Result result = readLine(start, length);
        if (result != Result::Incomplete)
            return result;
    }
}

BwHttpRequestReader::Result BwHttpRequestReader::readLine(const char *text, qsizetype length)
{
    if (std::memchr(text, '\0', size_t(length)))
        return Result::Malformed;
    // Lines may end in a bare LF, as some clients send them.
    length -= length > 1 && text[length - 2] == '\r' ? 2 : 1;
    const QByteArrayView line(text, length);
    if (m_requestLine) {
        // Blank lines before the request line are skipped.
        if (line.isEmpty())
            return Result::Incomplete;
        if (!parseRequestLine(line))
            return Result::Malformed;
        m_requestLine = false;
        return Result::Incomplete;
    }
    if (line.isEmpty())
        return Result::Complete;
    const qsizetype colon = line.indexOf(':');
    // A line without a colon, or one that begins with a colon, is ignored.
    if (colon <= 0)
        return Result::Incomplete;
    const QByteArrayView name = line.first(colon).trimmed();
    const QByteArrayView value = line.sliced(colon + 1).trimmed();
    const auto is = [&name](const char *known) { return name.compare(known, Qt::CaseInsensitive) == 0; };
    // One host and one length only: two could be read differently by this
    // server and by a proxy in front of it.
    if (is("host")) {
        if (m_request.hasHost)
            return Result::Malformed;
        m_request.hasHost = true;
        m_request.host = value.toByteArray();
    } else if (is("content-length")) {
        // A length already read, or one that is not plain digits, makes the head malformed.
        if (m_request.contentLength >= 0 || !readNumber(value.toByteArray(), &m_request.contentLength))
            return Result::Malformed;
    } else if (is("connection")) {
        m_request.connection = value.toByteArray();
    } else if (is("range")) {
        m_request.range = value.toByteArray();
    } else if (is("transfer-encoding")) {
        m_request.chunked = true;
    }
    if (m_request.contentLength >= 0 && m_request.chunked)
        return Result::Malformed;
    return Result::Incomplete;
}

bool BwHttpRequestReader::parseRequestLine(QByteArrayView line)
{
    // Words between runs of white space.
    QByteArrayView words[3];
    int count = 0;
    for (qsizetype i = 0; i < line.size();) {
        if (std::isspace(uchar(line[i]))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && !std::isspace(uchar(line[end])))
            ++end;
        if (count == 3)
            return false;
        words[count++] = line.sliced(i, end - i);
        i = end;
    }
    // Two words give a request without a version, which keeps its default.
    if (count < 2 || !isToken(words[0]))
        return false;
    if (count == 3 && !words[2].startsWith("HTTP/"))
        return false;
    m_request.method = words[0].toByteArray();
    if (count == 3) {
        const QByteArrayView version = words[2].sliced(5);
        // "HTTP/1.0" gives 10, any "HTTP/0.x" gives 9, and every other version, "HTTP/2" included,
        // gives 11.
        m_request.version = version == "1.0" ? 10 : (version.startsWith("0.") ? 9 : 11);
    }
    QByteArrayView target = words[1];
    QByteArray absolute;
    // An absolute target keeps only its path and query; its host is dropped.
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const QUrl url(QString::fromLatin1(target), QUrl::TolerantMode);
        absolute = url.path(QUrl::FullyEncoded).toLatin1();
        if (url.hasQuery())
            absolute += '?' + url.query(QUrl::FullyEncoded).toLatin1();
        target = absolute;
    }
    // The fragment is cut first, so a "?" that comes after "#" does not start a query.
    const qsizetype hash = target.indexOf('#');
    if (hash >= 0)
        target.truncate(hash);
    const qsizetype question = target.indexOf('?');
    if (question >= 0) {
        m_request.query = QString::fromLatin1(target.sliced(question + 1));
        target.truncate(question);
    }
    // Only a target that holds "%" is percent-decoded, as UTF-8; the query stays encoded.
    m_request.path = target.contains('%') ? QUrl::fromPercentEncoding(target.toByteArray())
                                          : QString::fromUtf8(target);
    return true;
}

BwByteRange BwByteRange::parse(const QByteArray &header, qint64 size)
{
    BwByteRange range;
    const QByteArray value = header.trimmed();
    // Anything other than a single "bytes=" range, lists included, leaves the range at its default
    // kind.
    if (!value.startsWith("bytes="))
        return range;
    const QByteArray ranges = value.mid(6).trimmed();
    const qsizetype dash = ranges.indexOf('-');
    if (dash < 0 || ranges.contains(','))
        return range;
    const QByteArray first = ranges.left(dash).trimmed();
    const QByteArray last = ranges.mid(dash + 1).trimmed();
    qint64 a = 0;
    qint64 b = 0;
    if (first.isEmpty()) {
        if (!readNumber(last, &b))
            return range;
        // Suffix form with size 1000: "-300" gives 700 to 999 and "-5000" gives 0 to 999, while
        // "-0" or an empty file cannot be satisfied.
        if (b == 0 || size == 0) {
            range.kind = Unsatisfiable;
            return range;
        }
        range.kind = Partial;
        range.start = qMax<qint64>(0, size - b);
        range.end = size - 1;
        return range;
    }
    if (!readNumber(first, &a))
        return range;
    // With size 1000, "200-" and "200-5000" both give 200 to 999, while "1000-" is Unsatisfiable.
    if (last.isEmpty())
        b = size - 1;
    else if (!readNumber(last, &b) || b < a)
        return range;
    if (a >= size) {
        range.kind = Unsatisfiable;
        return range;
    }
    range.kind = Partial;
    range.start = a;
    range.end = qMin(b, size - 1);
    return range;
}

bool bwIsLoopbackHost(const QByteArray &header)
{
    QByteArray host = header.trimmed().toLower();
    if (host.isEmpty())
        return true;
    QByteArray port;
    // A bracketed address such as "[::1]:8080" splits into "::1" and ":8080"; after the bracket
    // only a port may follow.
    if (host.startsWith('[')) {
        const qsizetype close = host.indexOf(']');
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
    // Any other name, such as a domain, fails to parse as an address and is not loopback.
    return address.setAddress(QString::fromLatin1(host)) && address.isLoopback();
}
