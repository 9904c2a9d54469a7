#include "webserver/bwhttprequest.h"

#include <QHostAddress>
#include <QUrl>

#include <cstring>

namespace {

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

bool isToken(const QByteArray &word)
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
        const qsizetype limit = qMin(size, m_offset + MaxLineLength + 1);
        const auto *end = static_cast<const char *>(std::memchr(data + from, '\n', size_t(qMax<qsizetype>(0, limit - from))));
        if (!end) {
            m_scanned = limit;
            return size - m_offset > MaxLineLength ? Result::TooLarge : Result::Incomplete;
        }
        const qsizetype length = end - start + 1;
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
    const QByteArray line = QByteArray::fromRawData(text, length);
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
    if (colon <= 0)
        return Result::Incomplete;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    // One host and one length only: two could be read differently by this
    // server and by a proxy in front of it.
    if (name == "host") {
        if (m_request.hasHost)
            return Result::Malformed;
        m_request.hasHost = true;
        m_request.host = value;
    } else if (name == "content-length") {
        if (m_request.contentLength >= 0 || !readNumber(value, &m_request.contentLength))
            return Result::Malformed;
    } else if (name == "connection") {
        m_request.connection = value;
    } else if (name == "range") {
        m_request.range = value;
    } else if (name == "transfer-encoding") {
        m_request.chunked = true;
    }
    if (m_request.contentLength >= 0 && m_request.chunked)
        return Result::Malformed;
    return Result::Incomplete;
}

bool BwHttpRequestReader::parseRequestLine(const QByteArray &line)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() < 2 || words.size() > 3 || !isToken(words.first()))
        return false;
    if (words.size() == 3 && !words.at(2).startsWith("HTTP/"))
        return false;
    m_request.method = words.first();
    if (words.size() == 3) {
        const QByteArray version = words.at(2).mid(5);
        m_request.version = version == "1.0" ? 10 : (version.startsWith("0.") ? 9 : 11);
    }
    QByteArray target = words.at(1);
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const QUrl url(QString::fromLatin1(target), QUrl::TolerantMode);
        target = url.path(QUrl::FullyEncoded).toLatin1();
        if (url.hasQuery())
            target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    }
    const qsizetype hash = target.indexOf('#');
    if (hash >= 0)
        target.truncate(hash);
    const qsizetype question = target.indexOf('?');
    if (question >= 0) {
        m_request.query = QString::fromLatin1(target.mid(question + 1));
        target.truncate(question);
    }
    m_request.path = QUrl::fromPercentEncoding(target);
    return true;
}

BwByteRange BwByteRange::parse(const QByteArray &header, qint64 size)
{
    BwByteRange range;
    const QByteArray value = header.trimmed();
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
    return address.setAddress(QString::fromLatin1(host)) && address.isLoopback();
}
