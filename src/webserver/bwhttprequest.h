#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One request head of the preview web server, as far as the server reads it.
struct BwHttpRequest
{
    QByteArray method;
    QString path;  // percent-decoded, without query and fragment
    QString query; // still encoded
    int version = 9; // 9: no version, 10: HTTP/1.0, 11: HTTP/1.1 or later
    // Header values the server looks at (names are matched in any case;
    // a repeated one keeps its last value).
    QByteArray host;
    QByteArray connection;
    QByteArray range;
    bool hasHost = false;
    bool chunked = false;     // a Transfer-Encoding header came
    qint64 contentLength = -1; // -1: none

    // HTTP/1.1 keeps the connection unless told to close it, HTTP/1.0
    // closes it unless told to keep it; a body this server does not read
    // ends it too.
    bool keepAlive() const;
};

// Reads a request head line by line as its bytes arrive: blank lines before
// the request line are skipped, lines may end in a bare LF. Each call goes
// on where the last one stopped, so a head that arrives a byte at a time
// is still read once.
class BwHttpRequestReader
{
public:
    static constexpr int MaxLineLength = 8192;
    static constexpr int MaxHeadSize = 65536;

    enum class Result { Incomplete, Complete, TooLarge, Malformed };

    // data holds the bytes received since the request began (the same
    // bytes as before, with more appended).
    Result read(const char *data, qsizetype size);
    // Bytes the head took, its blank line included, once Complete.
    qsizetype headSize() const { return m_offset; }
    const BwHttpRequest &request() const { return m_request; }
    // Ready for the next request.
    void reset();

private:
    Result readLine(const char *line, qsizetype length);
    bool parseRequestLine(QByteArrayView line);

    BwHttpRequest m_request;
    qsizetype m_offset = 0;  // first byte not yet read as a line
    qsizetype m_scanned = 0; // bytes searched for the end of that line
    bool m_requestLine = true;
};

// A single byte range of a "Range" header value. Invalid or multiple ranges
// are ignored: the whole content is sent.
struct BwByteRange
{
    enum Kind { Whole, Partial, Unsatisfiable } kind = Whole;
    qint64 start = 0;
    qint64 end = 0;

    static BwByteRange parse(const QByteArray &header, qint64 size);
};

// True for a Host header naming this machine's loopback interface (or no
// host at all): a browser tricked into sending requests here by a rebound
// DNS name still names that foreign host.
bool bwIsLoopbackHost(const QByteArray &header);
