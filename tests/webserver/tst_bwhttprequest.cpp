/*
 * Checks BwHttpRequestReader against rows of raw request bytes, each fed once whole and once
 * growing a byte at a time. The result must match either way, and so must the head size, path and
 * keep-alive flag where they apply. readAll drives the reader, read_data holds the rows and read
 * compares them.
 */
#include "webserver/bwhttprequest.h"

#include <QTest>

// A request head is read the same whether it arrives whole or a byte at a
// time (the server reads what has come and goes on where it stopped).
class TestBwHttpRequest : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

using Result = BwHttpRequestReader::Result;
Q_DECLARE_METATYPE(Result)

namespace {

// What one feed of a row leaves behind. headSize and request are taken from the reader whatever
// the result, so they hold whatever it had parsed when it stopped.
struct Read
{
    Result result = Result::Incomplete;
    qsizetype headSize = 0;
    BwHttpRequest request;
};

Read readAll(const QByteArray &bytes, bool byteByByte)
{
    BwHttpRequestReader reader;
    Read read;
    // Byte by byte, size runs from 1 up to the full length, and each call passes the same buffer
    // from its start, so the reader has to go on from where it stopped. Fed whole, the loop runs
    // once. With empty bytes and byteByByte set, size starts above the length, read is never
    // called and the result stays Incomplete.
    for (qsizetype size = byteByByte ? 1 : bytes.size(); size <= bytes.size(); ++size) {
        read.result = reader.read(bytes.constData(), size);
        // Fed whole, the reader also sees the bytes past the head. That is why the first row
        // checks that headSize ends at the blank line.
        if (read.result != Result::Incomplete)
            break;
    }
    read.headSize = reader.headSize();
    read.request = reader.request();
    return read;
}

} // namespace

void TestBwHttpRequest::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Result>("result");
    // -1 stands for bytes.size(), so rows whose bytes are the head alone need not count it.
    QTest::addColumn<qsizetype>("headSize"); // when complete; -1: all of bytes
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("keepAlive");

    const QByteArray get = "GET /a/b%20c.html?x=1#top HTTP/1.1\r\nHost: localhost\r\n\r\n";
    // The next request's start follows the head, so headSize must be get.size() and not the full
    // length. %20 is decoded, and the query and fragment are left out of path.
    QTest::newRow("whole head, then the next request") << get + "GET /next HTTP/1.1\r\n" << Result::Complete
                                                        << get.size() << "/a/b c.html" << true;
    // Leading empty lines are skipped and bare line feeds end lines. HTTP/1.0 keeps the connection
    // alive only through the header.
    QTest::newRow("bare line feeds and blank lines first")
        << QByteArray("\r\n\nGET /x HTTP/1.0\nConnection: keep-alive\n\n") << Result::Complete << qsizetype(-1)
        << "/x" << true;
    // A close token among others turns keep-alive off for HTTP/1.1.
    QTest::newRow("close") << QByteArray("GET / HTTP/1.1\r\nConnection: TE, close\r\n\r\n") << Result::Complete
                           << qsizetype(-1) << "/" << false;
    QTest::newRow("head not finished") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n") << Result::Incomplete
                                       << qsizetype(0) << "/" << true;
    // The path is a null QString here, so read does not compare it.
    QTest::newRow("line too long") << "GET /" + QByteArray(9000, 'a') << Result::TooLarge << qsizetype(0)
                                   << QString() << false;
    // Nine lines of about 8000 bytes each: no single line is too long, but the head as a whole is.
    QTest::newRow("head too large")
        << "GET / HTTP/1.1\r\n" + QByteArray("X-A: ").append(QByteArray(8000, 'x')).append("\r\n").repeated(9)
        << Result::TooLarge << qsizetype(0) << "/" << true;
    QTest::newRow("nul byte") << QByteArray("GET / HTTP/1.1\r\nX: a").append('\0').append("b\r\n\r\n") << Result::Malformed
                              << qsizetype(0) << "/" << true;
    // Header names match regardless of case, so this counts as two lengths.
    QTest::newRow("two lengths") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1\r\ncontent-length: 1\r\n\r\n")
                                 << Result::Malformed << qsizetype(0) << "/" << false;
    QTest::newRow("no target") << QByteArray("GET\r\n\r\n") << Result::Malformed << qsizetype(0) << QString()
                               << false;
}

void TestBwHttpRequest::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Result, result);
    QFETCH(qsizetype, headSize);
    QFETCH(QString, path);
    QFETCH(bool, keepAlive);
    for (const bool byteByByte : {false, true}) {
        const Read read = readAll(bytes, byteByByte);
        QCOMPARE(read.result, result);
        if (result == Result::Complete) {
            QCOMPARE(read.headSize, headSize < 0 ? bytes.size() : headSize);
            QCOMPARE(read.request.keepAlive(), keepAlive);
        }
        // Paths are compared for every result except TooLarge with a null expected path.
        if (result != Result::TooLarge || !path.isNull())
            QCOMPARE(read.request.path, path);
    }
}

QTEST_GUILESS_MAIN(TestBwHttpRequest)
#include "tst_bwhttprequest.moc"
