/*
 * Runs BwHttpServer on a loopback port and serves from a temporary tree of files, links, a named
 * pipe and zip packages. Its answers are checked byte by byte over raw sockets, curl and
 * QNetworkAccessManager. One server made in initTestCase serves every test. init waits for its
 * idle, active and waiting counts to reach zero, and cleanup restores the settings tests change.
 * Blocking clients run on a QtConcurrent worker through exchange or waitFor while this thread
 * spins an event loop. Rows write /F/ for the folder and /P/ for the package, and the registered
 * prefixes replace them before sending.
 */
#include "foundation/zipfile.h"
#include "webserver/bwhttpserver.h"
#include "webserver/bwhttpserverhandler.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// head keeps the status line and headers up to the last header's CRLF. body is everything after
// the blank line.
struct Reply
{
    int status = 0; // 0: no answer
    QByteArray head;
    QByteArray body;
};

// With no blank line in raw, status stays 0 and head and body stay empty. That is also what a
// connection closed without an answer gives. For "HTTP/1.1 206 Partial Content" status is 206, the
// second space-separated word.
Reply parseReply(const QByteArray &raw)
{
    Reply reply;
    const int end = raw.indexOf("\r\n\r\n");
    if (end < 0)
        return reply;
    // end + 2 keeps the final header's CRLF, so rows can match a header together with its line end
    // and be sure nothing follows it.
    reply.head = raw.left(end + 2);
    reply.body = raw.mid(end + 4);
    const QList<QByteArray> words = raw.left(raw.indexOf("\r\n")).split(' ');
    reply.status = words.value(1).toInt();
    return reply;
}

// Runs a local event loop until the future ends, so this thread keeps handling events while a
// worker blocks. The finished check skips the loop when the result is already there.
template <typename T>
T waitFor(const QFuture<T> &future)
{
    QFutureWatcher<T> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
    return future.result();
}

// Size of the first complete answer in raw, or -1 while it is incomplete
// or ends only when the server closes the connection.
qsizetype answerSize(const QByteArray &raw, bool head)
{
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (end < 0)
        return -1;
    // A lower-cased copy of the head, ending with its last CRLF. The search then matches any case
    // and never looks into the body. Because the pattern starts with CRLF, it cannot match the
    // status line.
    const QByteArray lower = raw.left(end + 2).toLower();
    const qsizetype at = lower.indexOf("\r\ncontent-length:");
    if (at < 0)
        return -1;
    // 17 is the length of "\r\ncontent-length:".
    const qsizetype from = at + 17;
    const qint64 length = lower.mid(from, lower.indexOf("\r\n", from) - from).trimmed().toLongLong();
    // A HEAD answer has no body, whatever its Content-Length says. For a head ending at index 40
    // with Content-Length: 10, a GET answer is 40 + 4 + 10 = 54 bytes.
    const qsizetype size = end + 4 + (head ? 0 : length);
    return raw.size() >= size ? size : -1;
}

// Reads one answer: until it is complete or the server closes. Bytes that
// follow it stay in buffer.
QByteArray readAnswer(QTcpSocket &socket, bool head, QByteArray *buffer = nullptr)
{
    QByteArray own;
    // With a caller's buffer, bytes past this answer stay there for the next call, as pipelined
    // requests need. Without one they are dropped.
    QByteArray &all = buffer ? *buffer : own;
    all += socket.readAll();
    // Takes what is already queued before waiting, then waits up to 15 s for each further chunk. A
    // close or a timeout ends the loop.
    while (answerSize(all, head) < 0 && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(15000)))
        all += socket.readAll();
    const qsizetype size = answerSize(all, head);
    // An incomplete or close-ended answer is returned whole and the buffer is emptied.
    const QByteArray answer = size < 0 ? all : all.left(size);
    all = size < 0 ? QByteArray() : all.mid(size);
    return answer;
}

// Sends the bytes on a connection of its own and reads the answer, blocking
// the calling thread.
QByteArray exchangeHere(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // "no connection" has no blank line, so parseReply turns it into status 0.
    if (!socket.waitForConnected(5000))
        return QByteArray("no connection");
    socket.write(request);
    socket.waitForBytesWritten(5000);
    return readAnswer(socket, request.startsWith("HEAD "));
}

// As exchangeHere, from a worker thread while this thread's event loop runs.
// (Never from a worker itself: with one processor the pool has a single
// thread, which would wait for itself.)
QByteArray exchange(quint16 port, const QByteArray &request)
{
    return waitFor(QtConcurrent::run(exchangeHere, port, request));
}

QByteArray runCurl(const QStringList &args)
{
    QProcess curl;
    // -i puts the answer's head into the output so parseReply can read it. --path-as-is stops curl
    // from removing dot segments.
    curl.start(QStringLiteral("curl"),
               QStringList{"-s", "-i", "--path-as-is", "--max-time", "30"} + args);
    // If curl cannot start, the result is empty and parses as status 0.
    if (!curl.waitForStarted())
        return QByteArray();
    QEventLoop loop;
    QObject::connect(&curl, &QProcess::finished, &loop, &QEventLoop::quit);
    // The state check keeps the loop from waiting on a finished signal that has already gone by.
    if (curl.state() != QProcess::NotRunning)
        loop.exec();
    return curl.readAllStandardOutput();
}

// Byte i is i % 251. Since 251 divides no power of two, a body taken from a wrong offset such as
// 256 or 1024 differs from the expected one.
QByteArray pattern(int size)
{
    QByteArray data(size, 0);
    for (int i = 0; i < size; ++i)
        data[i] = char(i % 251);
    return data;
}

// Connects a client that takes little of an answer at a time: small
// buffers in the system too, set before connecting, or they would take a
// whole answer.
bool connectSlowReader(QTcpSocket &socket, quint16 port)
{
    // A raw socket, so the receive buffer can be set before connect is called.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int size = 8192;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Qt's own buffer is capped too, so the socket object does not drain the system's buffer on
    // its own.
    socket.setReadBufferSize(1024);
    // On success QTcpSocket takes over the descriptor; on failure it is closed here.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && socket.setSocketDescriptor(fd))
        return true;
    ::close(fd);
    return false;
}

// Threads of this process that serve connections.
int servingThreadsRunning()
{
    int count = 0;
    // Each thread of the process has an entry under /proc/self/task, and its comm file holds the
    // thread's name.
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("web server"))
            ++count;
    }
    return count;
}

void writeFile(const QString &path, const QByteArray &data)
{
    // Creates the parent folders first. A failed open records a failure and returns from this
    // helper only, so the caller goes on.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Answers GET and HEAD of /hook and POST of /form with the form echoed.
class EchoHook : public BwHttpServerHandler
{
public:
    // Returning false leaves the request to the server's own handling. The answer says Connection:
    // close, so readers take it to end at the close.
    bool handleGet(QTcpSocket *socket, const QString &path, const QMap<QString, QString> &params) override
    {
        if (path != QLatin1String("/hook"))
            return false;
        socket->write("HTTP/1.0 200 Ok\r\nConnection: close\r\n\r\nhook " + params.value("q").toUtf8());
        return true;
    }
    bool handlePost(QTcpSocket *socket, const QString &path, const QMap<QString, QString> &params) override
    {
        if (path != QLatin1String("/form"))
            return false;
        QByteArray body;
        // params is a QMap, so keys come out sorted: "a=1;" before "b=...;", whatever order the
        // form gave them.
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            body += it.key().toUtf8() + '=' + it.value().toUtf8() + ';';
        socket->write("HTTP/1.0 200 Ok\r\nConnection: close\r\n\r\n" + body);
        return true;
    }
};

} // namespace

// Slots run in declaration order against the one shared server. m_maxConnections keeps the cap the
// server started with, so cleanup can restore it.
class TestBwHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void requests_data();
    void requests();
    void curlClient();
    void folderPage();
    void playerPage_data();
    void playerPage();
    void prefix_data();
    void prefix();
    void hooks();
    void speedLimit();
    void concurrentRegistration();
    void connectionCap();
    void slowClientsDoNotBlock();
    void nonReadingClientsDoNotLockOut();
    void keepAlive_data();
    void keepAlive();
    void idleClientsDoNotStarve();
    void idleRoom();
    void slowHeader();
    void tricklingClientIsCut_data();
    void tricklingClientIsCut();
    void stopWithOpenConnections();
    void closedWhileChildHoldsSockets();
    void folderChanges();
    void threadsBoundedByCores();
    void manyPipelinedRequests();
    void logLines();

private:
    QString registerPackage(const QString &name, const QStringList &members);

    // Holds the site, the second site, the link targets and the packages. Everything is removed
    // when the test object goes.
    QTemporaryDir m_dir;
    QString m_site;
    QString m_folderPrefix;
    QString m_packagePrefix;
    BwHttpServer *m_server = nullptr;
    quint16 m_port = 0;
    int m_maxConnections = 0;
};

void TestBwHttpServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_site = m_dir.filePath("site");
    writeFile(m_site + "/index.html", "<html>hi</html>");
    writeFile(m_site + "/data.bin", pattern(1000));
    // 16 << 20 bytes is 16 MiB, far more than socket buffers hold, so an answer to a client that
    // does not read stays in progress.
    writeFile(m_site + "/huge.bin", pattern(16 << 20));
    writeFile(m_site + "/pic.JPG", "jpeg");
    writeFile(m_site + "/name with space.txt", "spaced");
    writeFile(m_site + "/list/X.HTML", "x");
    writeFile(m_site + "/list/y.gif", "y");
    writeFile(m_site + "/list/z.png", "z");
    // A dot-file, which the folder page must not list.
    writeFile(m_site + "/list/.hidden.png", "h");
    // Folder names include HTML and URL special characters, so folderPage can check how they are
    // escaped.
    for (const char *sub : {"b", "A", "c", "a&b\"<q>"})
        QVERIFY(QDir().mkpath(m_site + "/list/" + sub));
    writeFile(m_dir.filePath("site2/secret.txt"), "secret");
    writeFile(m_dir.filePath("outside/secret.txt"), "secret");
    // Absolute links lead out of the site; alias.bin below is a link that stays inside it.
    QVERIFY(QFile::link(m_dir.filePath("outside/secret.txt"), m_site + "/leak.txt"));
    QVERIFY(QFile::link(m_dir.filePath("outside"), m_site + "/leakdir"));
    QVERIFY(QFile::link(m_site + "/data.bin", m_site + "/alias.bin"));
    // Relative targets resolve from the link's own folder: this one stays inside and the next one
    // leads out.
    QCOMPARE(::symlink("data.bin", QFile::encodeName(m_site + "/relative.bin").constData()), 0);
    QCOMPARE(::symlink("../outside/secret.txt", QFile::encodeName(m_site + "/relative-out.txt").constData()), 0);
    // A named pipe: opening it for reading would wait for a writer, so the server must not read
    // it.
    QCOMPARE(::mkfifo(QFile::encodeName(m_site + "/pipe.txt").constData(), 0600), 0);

    m_server = new BwHttpServer;
    // Port 0 lets the system pick a free port, and serverPort reports which one.
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    m_port = m_server->serverPort();
    m_maxConnections = m_server->maxConnections();
    // The prefix is derived from the folder's path. Requests name it as the first path segment.
    m_folderPrefix = BwHttpServer::createPrefix(m_site);
    m_server->registerFolder(m_folderPrefix, m_site);
    // Only the names in this list are members. playerPage registers other packages with other
    // member lists.
    m_packagePrefix = registerPackage("pkg.bwpkg", {"spinforge_player.js", "skin.js", "object.xml",
                                                    "index.html", "images/p.png", "video.mp4", "damaged.txt",
                                                    "large.bin"});
}

void TestBwHttpServer::cleanupTestCase()
{
    delete m_server;
}

// Connections of the test before may still be on their way out (a client's
// close reaches the server later): counts start from none.
void TestBwHttpServer::init()
{
    // QTRY_COMPARE polls while running the event loop, so the server can process the closes it has
    // yet to see.
    QTRY_COMPARE(m_server->idleConnections(), 0);
    QTRY_COMPARE(m_server->activeConnections(), 0);
    QTRY_COMPARE(m_server->waitingConnections(), 0);
}

// Settings a test changed, also when it failed halfway.
void TestBwHttpServer::cleanup()
{
    // Speed 0 means no limit.
    m_server->setSpeedLimit(0);
    m_server->setMaxConnections(m_maxConnections);
    m_server->setRequestTimeout(30000);
    m_server->setIdleTimeout(30000);
}

QString TestBwHttpServer::registerPackage(const QString &name, const QStringList &members)
{
    ZipFile writer;
    for (const QString &member : members) {
        // Most members hold their own name as content, so a body check equals the member's name.
        // video.mp4 and large.bin hold pattern data, and damaged.txt holds text that is altered
        // below.
        if (member == "video.mp4")
            writer.addFile(pattern(1000), member);
        else if (member == "large.bin")
            writer.addFile(pattern(3 << 20), member);
        else if (member == "damaged.txt")
            writer.addFile("intact contents", member);
        else
            writer.addFile(member.toUtf8(), member);
    }
    const QString path = m_dir.filePath(name);
    // damaged.txt no longer matches its checksum.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(writer.toByteArray().replace("intact contents", "broken contents"));
    file.close();
    // The server gets the opened archive as a shared pointer, alongside the path.
    QSharedPointer<ZipFile> archive(new ZipFile);
    archive->open(path);
    // The prefix comes from the archive's path, so each package name gets its own prefix.
    const QString prefix = BwHttpServer::createPrefix(path);
    m_server->registerPackage(prefix, path, archive);
    return prefix;
}

void TestBwHttpServer::requests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArrayList>("headers");
    QTest::addColumn<QByteArray>("body"); // "*" = any
    // Extra headers must end with their own CRLF; the final CRLF closes the head.
    const auto get = [](const QByteArray &path, const QByteArray &extra = QByteArray()) {
        return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
    };
    const QByteArray range1000 = pattern(1000);
    const QByteArray any = "*";

    // Files, types and caching.
    QTest::newRow("html file") << get("/F/index.html") << 200
        << QByteArrayList{"Content-Type: text/html; charset=\"utf-8\"", "Content-Length: 15",
                          "Cache-Control: no-cache, must-revalidate", "Expires: Fri, 01 Jan 2010 00:00:00 GMT",
                          "Accept-Ranges: bytes", "Connection: keep-alive"}
        << QByteArray("<html>hi</html>");
    // Images may be cached for 120 s, while the HTML row above must revalidate.
    QTest::newRow("image is cacheable") << get("/F/pic.JPG") << 200
        << QByteArrayList{"Content-Type: image/jpeg", "Cache-Control: max-age=120, must-revalidate"} << QByteArray("jpeg");
    QTest::newRow("unknown type") << get("/F/data.bin") << 200
        << QByteArrayList{"Content-Type: application/octet-stream", "Content-Length: 1000"} << range1000;
    QTest::newRow("escaped space") << get("/F/name%20with%20space.txt") << 200
        << QByteArrayList{"Content-Type: text/plain"} << QByteArray("spaced");
    // The head alone comes back, even though Content-Length still says 1000.
    QTest::newRow("head has headers only") << QByteArray("HEAD /F/data.bin HTTP/1.1\r\n\r\n") << 200
        << QByteArrayList{"Content-Length: 1000"} << QByteArray();
    QTest::newRow("symlink inside folder") << get("/F/alias.bin") << 200 << QByteArrayList{} << range1000;
    QTest::newRow("missing file") << get("/F/nope.txt") << 404 << QByteArrayList{}
        << QByteArray("File not found: nope.txt\n");
    QTest::newRow("root page") << get("/") << 200 << QByteArrayList{"Content-Type: text/html"} << any;
    // requests turns "/F " into the bare prefix with no trailing slash.
    QTest::newRow("prefix without slash is root") << get("/F") << 200 << QByteArrayList{} << any;

    // Package members.
    QTest::newRow("player page") << get("/P/") << 200 << QByteArrayList{"Content-Type: text/html"} << any;
    // Content-Length 10 is the length of the member's content, "object.xml".
    QTest::newRow("member") << get("/P/object.xml") << 200
        << QByteArrayList{"Content-Type: application/xml", "Content-Length: 10"} << QByteArray("object.xml");
    // Matched with its CRLF, so no charset parameter may follow, unlike the HTML file row.
    QTest::newRow("html member") << get("/P/index.html") << 200
        << QByteArrayList{"Content-Type: text/html\r\n"} << QByteArray("index.html");
    QTest::newRow("member in folder") << get("/P/images/p.png") << 200
        << QByteArrayList{"Content-Type: image/png", "max-age=120"} << QByteArray("images/p.png");
    QTest::newRow("missing member") << get("/P/none.js") << 404 << QByteArrayList{}
        << QByteArray("File not found: none.js\n");
    // A path ending in a slash inside a package names no member.
    QTest::newRow("folder member") << get("/P/images/") << 404 << QByteArrayList{} << any;
    QTest::newRow("damaged member") << get("/P/damaged.txt") << 404 << QByteArrayList{} << any;
    // Both ends of a range are inclusive: 10 through 19 is 10 bytes.
    QTest::newRow("member range") << get("/P/video.mp4", "Range: bytes=10-19\r\n") << 206
        << QByteArrayList{"Content-Type: video/mp4", "Content-Range: bytes 10-19/1000"} << range1000.mid(10, 10);
    // A member of many chunks, unpacked while it is sent.
    const QByteArray large = pattern(3 << 20);
    // 3 << 20 is 3145728 bytes, unpacked piece by piece while it is sent.
    QTest::newRow("large member") << get("/P/large.bin") << 200
        << QByteArrayList{"Content-Length: 3145728"} << large;
    // 2000000 through 2099999 is 100000 bytes from the middle of the member.
    QTest::newRow("large member range") << get("/P/large.bin", "Range: bytes=2000000-2099999\r\n") << 206
        << QByteArrayList{"Content-Range: bytes 2000000-2099999/3145728"} << large.mid(2000000, 100000);
    // A suffix of 10 on 3145728 bytes gives 3145718 through 3145727.
    QTest::newRow("large member tail") << get("/P/large.bin", "Range: bytes=-10\r\n") << 206
        << QByteArrayList{"Content-Range: bytes 3145718-3145727/3145728"} << large.right(10);

    // Ranges.
    QTest::newRow("range") << get("/F/data.bin", "Range: bytes=100-199\r\n") << 206
        << QByteArrayList{"Content-Range: bytes 100-199/1000", "Content-Length: 100"} << range1000.mid(100, 100);
    // An open end runs to the last byte, 999.
    QTest::newRow("open range") << get("/F/data.bin", "Range: bytes=500-\r\n") << 206
        << QByteArrayList{"Content-Range: bytes 500-999/1000"} << range1000.mid(500);
    QTest::newRow("first byte") << get("/F/data.bin", "Range: bytes=0-0\r\n") << 206
        << QByteArrayList{"Content-Range: bytes 0-0/1000", "Content-Length: 1"} << range1000.left(1);
    QTest::newRow("suffix range") << get("/F/data.bin", "Range: bytes=-100\r\n") << 206
        << QByteArrayList{"Content-Range: bytes 900-999/1000"} << range1000.mid(900);
    // A suffix longer than the file gives the whole file as a 206.
    QTest::newRow("suffix longer than file") << get("/F/data.bin", "Range: bytes=-5000\r\n") << 206
        << QByteArrayList{"Content-Range: bytes 0-999/1000"} << range1000;
    // An end beyond the file is clamped to 999: 100 bytes.
    QTest::newRow("end clamped") << get("/F/data.bin", "Range: bytes=900-5000\r\n") << 206
        << QByteArrayList{"Content-Range: bytes 900-999/1000", "Content-Length: 100"} << range1000.mid(900);
    QTest::newRow("start beyond end") << get("/F/data.bin", "Range: bytes=1000-\r\n") << 416
        << QByteArrayList{"Content-Range: bytes */1000"} << QByteArray();
    // A zero-length suffix selects nothing and is not satisfiable.
    QTest::newRow("empty suffix") << get("/F/data.bin", "Range: bytes=-0\r\n") << 416
        << QByteArrayList{"Content-Range: bytes */1000"} << QByteArray();
    // A list of several ranges is not honoured: the whole file comes back as 200.
    QTest::newRow("several ranges ignored") << get("/F/data.bin", "Range: bytes=0-99,200-299\r\n") << 200
        << QByteArrayList{"Content-Length: 1000"} << range1000;
    // A start after the end makes the range invalid; it is ignored rather than refused.
    QTest::newRow("reversed range ignored") << get("/F/data.bin", "Range: bytes=5-2\r\n") << 200
        << QByteArrayList{} << range1000;
    // Header names match regardless of case, and the value may follow the colon without a space.
    QTest::newRow("lower-case header name") << get("/F/data.bin", "range:bytes=1-2\r\n") << 206
        << QByteArrayList{} << range1000.mid(1, 2);
    // The generated index page ignores Range.
    QTest::newRow("range on index page ignored") << get("/", "Range: bytes=0-5\r\n") << 200
        << QByteArrayList{} << any;

    // Leaving the folder.
    QTest::newRow("dot dot") << get("/F/../outside/secret.txt") << 403 << QByteArrayList{} << any;
    // Dot segments are refused after percent-decoding too.
    QTest::newRow("encoded dot dot") << get("/F/%2e%2e/outside/secret.txt") << 403 << QByteArrayList{} << any;
    QTest::newRow("encoded slash") << get("/F/..%2f..%2foutside/secret.txt") << 403 << QByteArrayList{} << any;
    // A decoded backslash stays part of a name on this platform, so the lookup finds no such file:
    // 404, not 403.
    QTest::newRow("backslash is a name") << get("/F/..%5coutside%5csecret.txt") << 404 << QByteArrayList{} << any;
    QTest::newRow("sibling folder") << get("/F/../site2/secret.txt") << 403 << QByteArrayList{} << any;
    // The empty segment before etc makes the rest look absolute; that is refused.
    QTest::newRow("absolute path") << get("/F//etc/passwd") << 403 << QByteArrayList{} << any;
    // A decoded NUL ends in a 404, not in the file before it.
    QTest::newRow("embedded nul") << get("/F/data.bin%00.html") << 404 << QByteArrayList{} << any;
    // Links are judged by where they point: leak.txt points outside the site.
    QTest::newRow("symlink out") << get("/F/leak.txt") << 403 << QByteArrayList{} << any;
    QTest::newRow("symlinked folder out") << get("/F/leakdir/secret.txt") << 403 << QByteArrayList{} << any;
    QTest::newRow("relative symlink inside") << get("/F/relative.bin") << 200 << QByteArrayList{} << range1000;
    QTest::newRow("relative symlink out") << get("/F/relative-out.txt") << 403 << QByteArrayList{} << any;
    // Not waited on for a writer, not read.
    QTest::newRow("named pipe") << get("/F/pipe.txt") << 404 << QByteArrayList{} << any;
    // The error page echoes the unknown prefix.
    QTest::newRow("unknown prefix") << get("/zzzzzzzz/x") << 403 << QByteArrayList{}
        << QByteArray("<html><body><pre>\n403 Forbidden\nunknown prefix 'zzzzzzzz'\n</ br>\n"
                      "<a href='/'>go to index</a>\n</pre></body></html>\n");
    // The echoed prefix is decoded and then HTML-escaped.
    QTest::newRow("prefix is escaped") << get("/%3Cb%3Ex/y") << 403 << QByteArrayList{}
        << QByteArray("<html><body><pre>\n403 Forbidden\nunknown prefix '&lt;b&gt;x'\n</ br>\n"
                      "<a href='/'>go to index</a>\n</pre></body></html>\n");

    // Host names on a loopback binding.
    QTest::newRow("foreign host") << QByteArray("GET /F/index.html HTTP/1.1\r\nHost: evil.example:80\r\n\r\n")
        << 403 << QByteArrayList{} << any;
    // Only loopback names are accepted in Host; any other address gets 403.
    QTest::newRow("foreign address") << QByteArray("GET / HTTP/1.1\r\nHost: 192.168.1.2\r\n\r\n")
        << 403 << QByteArrayList{} << any;
    QTest::newRow("localhost") << QByteArray("GET /F/pic.JPG HTTP/1.1\r\nHost: localhost:8080\r\n\r\n")
        << 200 << QByteArrayList{} << QByteArray("jpeg");
    // A bracketed IPv6 loopback with a port is accepted.
    QTest::newRow("ipv6 loopback") << QByteArray("GET /F/pic.JPG HTTP/1.1\r\nHost: [::1]:8080\r\n\r\n")
        << 200 << QByteArrayList{} << QByteArray("jpeg");
    // With no Host header, the HTTP/1.0 request is served.
    QTest::newRow("no host") << QByteArray("GET /F/pic.JPG HTTP/1.0\r\n\r\n") << 200 << QByteArrayList{}
        << QByteArray("jpeg");

    // Malformed requests.
    QTest::newRow("other method") << QByteArray("PUT /F/x HTTP/1.1\r\n\r\n") << 405
        << QByteArrayList{"Allow: GET, HEAD, POST"} << any;
    // A method the server knows but does not serve gets 405 with Allow; an unknown one gets 501.
    QTest::newRow("unknown method") << QByteArray("BREW /F/x HTTP/1.1\r\n\r\n") << 501 << QByteArrayList{} << any;
    // The server also accepts bare line feeds.
    QTest::newRow("bare line feeds") << QByteArray("GET /F/pic.JPG HTTP/1.1\nHost: localhost\n\n") << 200
        << QByteArrayList{} << QByteArray("jpeg");
    // A NUL in the request line or a header makes the request a 400, not a lookup.
    QTest::newRow("nul in request line") << (QByteArray("GET /F/pic.JPG") + '\0' + ".html HTTP/1.1\r\n\r\n") << 400
        << QByteArrayList{} << any;
    QTest::newRow("nul in header") << (QByteArray("GET /F/pic.JPG HTTP/1.1\r\nX-A: ") + '\0' + "\r\n\r\n") << 400
        << QByteArrayList{} << any;
    QTest::newRow("request line without target") << QByteArray("GET\r\n\r\n") << 400 << QByteArrayList{} << any;
    // The name in the not-found page is HTML-escaped, and nosniff is set, so browsers keep it as
    // plain text.
    QTest::newRow("not found page escapes the name") << get("/F/%3Cimg%20src=x%3E.txt") << 404
        << QByteArrayList{"X-Content-Type-Options: nosniff", "Content-Type: text/plain"}
        << QByteArray("File not found: &lt;img src=x&gt;.txt\n");
    // Anything after the bracket, or after the port, makes the host foreign.
    QTest::newRow("text after ipv6 host") << QByteArray("GET /F/pic.JPG HTTP/1.1\r\nHost: [::1]evil.com\r\n\r\n")
        << 403 << QByteArrayList{} << any;
    QTest::newRow("text after port") << QByteArray("GET /F/pic.JPG HTTP/1.1\r\nHost: localhost:80.evil.com\r\n\r\n")
        << 403 << QByteArrayList{} << any;
    // An unhandled POST is a 404 naming the path without its query.
    QTest::newRow("unhandled post") << QByteArray("POST /no/x?y HTTP/1.1\r\nContent-Length: 3\r\n\r\na=1")
        << 404 << QByteArrayList{} << QByteArray("File not found: /no/x\n");
    // A 9000-byte request line and an 72000-byte head are both answered with 431.
    QTest::newRow("long line") << get("/" + QByteArray(9000, 'a')) << 431 << QByteArrayList{} << any;
    QTest::newRow("huge head")
        << get("/", QByteArray("X-Filler: ").append(QByteArray(8000, 'x')).append("\r\n").repeated(9)) << 431
        << QByteArrayList{} << any;
    // A declared body too large is refused before any of it arrives.
    QTest::newRow("oversized post") << QByteArray("POST /form HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n")
        << 413 << QByteArrayList{} << any;
    // Malformed requests are answered with Connection: close.
    QTest::newRow("two hosts") << get("/F/pic.JPG", "Host: evil.example\r\n") << 400
        << QByteArrayList{"Connection: close"} << any;
    // A length that is not all digits is malformed, as is a negative one.
    QTest::newRow("length not a number") << QByteArray("POST /no HTTP/1.1\r\nContent-Length: 3x\r\n\r\na=1") << 400
        << QByteArrayList{} << any;
    QTest::newRow("negative length") << get("/F/pic.JPG", "Content-Length: -1\r\n") << 400 << QByteArrayList{} << any;
    // Two lengths, or a length together with chunked transfer coding, are malformed, as the body's
    // end would be ambiguous.
    QTest::newRow("two lengths") << QByteArray("POST /no HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 5\r\n\r\na=1")
        << 400 << QByteArrayList{} << any;
    QTest::newRow("length and chunks")
        << QByteArray("POST /no HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\na=1") << 400
        << QByteArrayList{} << any;
}

void TestBwHttpServer::requests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QByteArrayList, headers);
    QFETCH(QByteArray, body);
    // "/F " covers the row that names the bare prefix, followed by a space and not a slash.
    request.replace("/F/", "/" + m_folderPrefix.toLatin1() + "/")
        .replace("/F ", "/" + m_folderPrefix.toLatin1() + " ")
        .replace("/P/", "/" + m_packagePrefix.toLatin1() + "/");
    const Reply reply = parseReply(exchange(m_port, request));
    QCOMPARE(reply.status, status);
    for (const QByteArray &header : headers)
        QVERIFY2(reply.head.contains(header), reply.head + " lacks " + header);
    // "*" in the body column means the body is not checked.
    if (body != "*")
        QCOMPARE(reply.body, body);
}

void TestBwHttpServer::curlClient()
{
    const QString base = QStringLiteral("http://127.0.0.1:%1/%2/").arg(m_port).arg(m_folderPrefix);
    // -r makes curl send a Range header; the answer is a 206 with bytes 100 to 199.
    Reply reply = parseReply(runCurl({"-r", "100-199", base + "data.bin"}));
    QCOMPARE(reply.status, 206);
    QCOMPARE(reply.body, pattern(1000).mid(100, 100));

    // -I makes curl send a HEAD request, so the body must be empty.
    reply = parseReply(runCurl({"-I", base + "pic.JPG"}));
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.head.contains("Content-Type: image/jpeg"));
    QVERIFY(reply.body.isEmpty());

    QNetworkAccessManager manager;
    // QUrl keeps %20 escaped in the request, and the server decodes it to the space in the file
    // name.
    QNetworkReply *network = manager.get(QNetworkRequest(QUrl(base + "name%20with%20space.txt")));
    QSignalSpy done(network, &QNetworkReply::finished);
    // QSignalSpy::wait runs the event loop until the reply finishes, for up to 20 s.
    QVERIFY(done.wait(20000));
    QCOMPARE(network->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(network->readAll(), QByteArray("spaced"));
    delete network;
}

void TestBwHttpServer::folderPage()
{
    const QByteArray url = "/" + m_folderPrefix.toLatin1() + "/list";
    // The folder page is the same with and without a trailing slash.
    const QByteArray page = parseReply(exchange(m_port, "GET " + url + "/ HTTP/1.0\r\n\r\n")).body;
    QCOMPARE(parseReply(exchange(m_port, "GET " + url + " HTTP/1.0\r\n\r\n")).body, page);

    const auto item = [&url](const QByteArray &href, const QByteArray &text) {
        // Links carry the percent-encoded name, while the visible text carries the HTML-escaped
        // name.
        return "<li><a href=\"" + url + "/" + href + "\">" + text + "</a></li>\n";
    };
    // Directories come in this order: A, then a&b"<q>, then b and c.
    const QByteArray directories = "<div class=\"directories\">\n<ul>\n" + item("A", "A")
                                   + item("a%26b%22%3Cq%3E", "a&amp;b&quot;&lt;q&gt;") + item("b", "b")
                                   + item("c", "c") + "</ul>\n";
    QVERIFY2(page.contains(directories), page);
    // X.HTML is listed under files and z.png under images. y.gif is on neither list.
    QVERIFY(page.contains("<div class=\"files\">\n<ul>\n" + item("X.HTML", "X.HTML") + "</ul>\n"));
    QVERIFY(page.contains("<div class=\"images\">\n<ul>\n" + item("z.png", "z.png") + "</ul>\n"));
    QVERIFY(!page.contains("y.gif"));
    // Dot-files are left out.
    QVERIFY(!page.contains("hidden"));
    QVERIFY(page.contains("font-family")); // style sheet embedded

    const QByteArray root = parseReply(exchange(m_port, "GET / HTTP/1.0\r\n\r\n")).body;
    // Each root entry links to its prefix, shows the folder's path escaped, and gives the prefix
    // in parentheses.
    QVERIFY(root.contains("<li><a href=\"/" + m_folderPrefix.toLatin1() + "/\">"
                          + m_site.toHtmlEscaped().toUtf8() + "</a> - (" + m_folderPrefix.toLatin1() + ")</li>"));
    // Folders and packages are listed in the order of their prefixes.
    QCOMPARE(root.indexOf(m_folderPrefix.toLatin1() + ")") < root.indexOf(m_packagePrefix.toLatin1() + ")"),
             m_folderPrefix < m_packagePrefix);
    // One name, one version and the platform the program runs on.
    QVERIFY2(root.contains("<div class=\"version\">KARVEL Wheelcraft Version 1.3.0 64bit Linux</div>"), root);
}

void TestBwHttpServer::playerPage_data()
{
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Each row gives a package's members, then texts the generated player page must contain and
    // texts it must not.
    QTest::newRow("object player with skin")
        << QStringList{"spinforge_player.js", "skin.js"}
        << QStringList{"src=\"spinforge_player.js\">\n\t\t\t</script>", "\t\t\t\tobj=new spinforgePlayer(\"container\");\n",
                       "skin=new spinforgeSkin(obj);", "obj.readConfigUrl(\"object.xml\");"}
        << QStringList{"alert", "pano"};
    QTest::newRow("both players") << QStringList{"skyloom_player.js", "spinforge_player.js"}
        << QStringList{"pano=new skyloomPlayer(\"container\");", "pano.readConfigUrl(\"pano.xml\");"}
        << QStringList{"obj=new", "skin=new"};
    // Without a player script the page alerts instead of reading a configuration.
    QTest::newRow("skin only") << QStringList{"skin.js"}
        << QStringList{"alert(\"No player detected!\");", "src=\"skin.js\""} << QStringList{"readConfigUrl"};
}

void TestBwHttpServer::playerPage()
{
    QFETCH(QStringList, members);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // A new package is registered per row, named after the row's tag, so each row gets its own
    // prefix.
    const QString prefix = registerPackage(QString(QTest::currentDataTag()) + ".zip", members);
    const QByteArray page = parseReply(exchange(m_port, "GET /" + prefix.toLatin1() + "/ HTTP/1.0\r\n\r\n")).body;
    QVERIFY(page.startsWith("<!DOCTYPE html>\n\t<html>\n\t\t<head>\n"));
    QVERIFY(page.contains("content=\"IE=edge\" /> \t\t\t<title>Park</title>\n"));
    for (const QString &text : present)
        QVERIFY2(page.contains(text.toUtf8()), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!page.contains(text.toUtf8()), qPrintable(text));
}

void TestBwHttpServer::prefix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("prefix");
    // Fixed expected values. A trailing slash already changes the result, so the path is used
    // exactly as given.
    QTest::newRow("folder") << "/a" << "Bjl2fz6e";
    QTest::newRow("trailing slash differs") << "/a/" << "osGARS0K";
    QTest::newRow("utf-8 and url-safe alphabet") << "/home/\u00e9t\u00e9" << "KzBhS_IR";
    QTest::newRow("minus sign") << "/tmp/out0" << "1F-DasJ7";
}

void TestBwHttpServer::prefix()
{
    QFETCH(QString, path);
    QFETCH(QString, prefix);
    QCOMPARE(BwHttpServer::createPrefix(path), prefix);
}

void TestBwHttpServer::hooks()
{
    EchoHook hook;
    // The handler is an object on the stack; it is removed before the function returns.
    m_server->addHandler(&hook);
    // Query values are percent-decoded before the handler sees them.
    QCOMPARE(parseReply(exchange(m_port, "GET /hook?q=a%20b HTTP/1.0\r\n\r\n")).body, QByteArray("hook a b"));
    // The HEAD request reaches handleGet too, and the body the hook writes comes back. q is
    // absent, which gives "hook ".
    QCOMPARE(parseReply(exchange(m_port, "HEAD /hook HTTP/1.0\r\n\r\n")).body, QByteArray("hook "));
    // The form body is 12 bytes. In it, + decodes to a space and %21 to "!".
    QCOMPARE(parseReply(exchange(m_port, "POST /form HTTP/1.0\r\nContent-Length: 12\r\n\r\na=1&b=x+y%21")).body,
             QByteArray("a=1;b=x y!;"));
    // 100002 is the 2 bytes of "v=" plus 100000.
    const QByteArray big(100000, 'x'); // more than the head may take
    QCOMPARE(parseReply(exchange(m_port, "POST /form HTTP/1.0\r\nContent-Length: 100002\r\n\r\nv=" + big)).body,
             "v=" + big + ';');
    // A body sent after the head still reaches the hook.
    const QByteArray late = waitFor(QtConcurrent::run([port = m_port] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(5000);
        socket.write("POST /form HTTP/1.1\r\nContent-Length: 3\r\n\r\n");
        socket.waitForBytesWritten(5000);
        // The pause makes the body arrive in a read of its own, after the head.
        QThread::msleep(200);
        socket.write("c=3");
        QByteArray all;
        // Reads until the server closes the connection, which the hook's Connection: close asks
        // for.
        while (socket.waitForReadyRead(15000))
            all += socket.readAll();
        return all;
    }));
    QCOMPARE(parseReply(late).body, QByteArray("c=3;"));
    // The next request on a connection kept alive reaches the hooks too.
    const QByteArray pair = waitFor(QtConcurrent::run([port = m_port, prefix = m_folderPrefix.toLatin1()] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(5000);
        // Two requests in one write: the server answers the first from the folder, and the hook
        // answers the second.
        socket.write("GET /" + prefix + "/pic.JPG HTTP/1.1\r\n\r\nGET /hook?q=2 HTTP/1.1\r\n\r\n");
        QByteArray buffer;
        const QByteArray first = parseReply(readAnswer(socket, false, &buffer)).body;
        return first + '|' + parseReply(readAnswer(socket, false, &buffer)).body;
    }));
    QCOMPARE(pair, QByteArray("jpeg|hook 2"));
    QCOMPARE(parseReply(exchange(m_port, "GET /F HTTP/1.0\r\n\r\n")).status, 200);

    m_server->removeHandler(&hook);
    // Once the handler is removed, the server's own page answers /hook.
    QCOMPARE(parseReply(exchange(m_port, "GET /hook HTTP/1.0\r\n\r\n")).body.left(15), QByteArray("<!DOCTYPE HTML>"));
}

void TestBwHttpServer::speedLimit()
{
    writeFile(m_site + "/big.bin", pattern(250000));
    // At 100, the server sends 100000 bytes/s. Of 250000 bytes, 100000 go at once and 150000 take
    // 1.5 s, so at least 1 s passes.
    m_server->setSpeedLimit(100);
    QElapsedTimer timer;
    timer.start();
    const Reply reply = parseReply(exchange(m_port, "GET /" + m_folderPrefix.toLatin1() + "/big.bin HTTP/1.0\r\n\r\n"));
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(reply.body, pattern(250000));
    // One second's allowance, then 100000 bytes/s for the rest.
    QVERIFY2(elapsed >= 1000, qPrintable(QString::number(elapsed)));
}

void TestBwHttpServer::concurrentRegistration()
{
    QNetworkAccessManager manager;
    QList<QNetworkReply *> replies;
    const QString url = QStringLiteral("http://127.0.0.1:%1/%2/object.xml").arg(m_port).arg(m_packagePrefix);
    // All 40 requests are in flight before the registrations below begin.
    for (int i = 0; i < 40; ++i)
        replies.append(manager.get(QNetworkRequest(QUrl(url))));
    const QString path = m_dir.filePath("pkg.bwpkg");
    int pending = replies.size();
    for (QNetworkReply *reply : replies)
        connect(reply, &QNetworkReply::finished, this, [&pending] { --pending; });
    // Re-registers the package and adds one more folder every 5 ms, until every reply has finished
    // or 2000 rounds have run.
    for (int i = 0; pending > 0 && i < 2000; ++i) {
        QSharedPointer<ZipFile> archive(new ZipFile);
        archive->load(path);
        m_server->registerPackage(m_packagePrefix, path, archive);
        // These folders are only registered, never requested.
        m_server->registerFolder(BwHttpServer::createPrefix(QString::number(i)), "/tmp/" + QString::number(i));
        QTest::qWait(5);
    }
    QTRY_COMPARE_WITH_TIMEOUT(pending, 0, 30000);
    for (QNetworkReply *reply : replies) {
        // Every reply must hold the member's content, despite the registrations made while it was
        // served.
        QCOMPARE(reply->readAll(), QByteArray("object.xml"));
        delete reply;
    }
}

// Answers being sent are capped; a request over the cap waits for a slot and
// is answered once one is given back.
void TestBwHttpServer::connectionCap()
{
    writeFile(m_site + "/slow.bin", pattern(250000));
    m_server->setMaxConnections(2);
    // At 10, 10000 bytes/s, so 250000 bytes would take 25 s.
    m_server->setSpeedLimit(10); // each answer would take many seconds
    QTcpSocket sending1, sending2;
    for (QTcpSocket *socket : {&sending1, &sending2}) {
        socket->connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(socket->waitForConnected(5000));
        socket->write("GET /" + m_folderPrefix.toLatin1() + "/slow.bin HTTP/1.0\r\n\r\n");
    }
    QTRY_COMPARE(m_server->activeConnections(), 2);
    // Run directly rather than through exchange, so this thread stays free to poll the counts.
    QFuture<QByteArray> third = QtConcurrent::run(exchangeHere, m_port, QByteArray("GET / HTTP/1.0\r\n\r\n"));
    QTRY_COMPARE(m_server->waitingConnections(), 1);
    QVERIFY(!third.isFinished());
    // Aborting one sender gives its slot back, and the waiting request is then answered.
    sending1.abort();
    QCOMPARE(parseReply(waitFor(third)).status, 200);
    sending2.abort();
    QTRY_COMPARE(m_server->activeConnections(), 0);
}

// Clients that send their request heads a line at a time hold no slot while
// they do: with many times the slots' worth of them trickling in, a client
// with a whole request is answered at once, and they go on undisturbed
// until their heads are overdue.
void TestBwHttpServer::slowClientsDoNotBlock()
{
    // 40 slow clients against 4 slots: ten times the cap.
    m_server->setMaxConnections(4);
    // A long request time, so no slow head becomes overdue during the test.
    m_server->setRequestTimeout(120000);
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<QTcpSocket>());
        slow.back()->connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(slow.back()->waitForConnected(5000));
        slow.back()->write("GET / HTTP/1.1\r\n");
        slow.back()->flush();
    }
    // No slot is taken while heads are still coming in.
    QTRY_COMPARE(m_server->activeConnections() + m_server->waitingConnections(), 0);
    for (const auto &socket : slow) {
        socket->write("X-Slow: 1\r\n");
        socket->flush();
    }
    const Reply reply = parseReply(exchange(m_port, "GET /" + m_folderPrefix.toLatin1() + "/pic.JPG HTTP/1.0\r\n\r\n"));
    QCOMPARE(reply.status, 200);
    // The slow clients are still connected after the other client was served.
    for (const auto &socket : slow)
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    // Each is answered once its head is complete.
    for (const auto &socket : slow)
        socket->write("\r\n");
    for (const auto &socket : slow)
        QTRY_VERIFY(socket->bytesAvailable() > 0 || socket->waitForReadyRead(10));
    // Only the first answer's status line is checked.
    QVERIFY(slow.front()->readAll().startsWith("HTTP/1.1 200"));
    // Destroying the sockets closes them, which frees the server's connections.
    slow.clear();
    QTRY_COMPARE(m_server->activeConnections(), 0);
}

// Clients that ask for a large file and never read it each hold an answer
// waiting for room: more of them than a small cap of answers would allow
// must not keep a new client waiting, and an answer that makes no progress
// is dropped once the request time has passed.
void TestBwHttpServer::nonReadingClientsDoNotLockOut()
{
    // The default cap must leave room for the 300 stalled answers below.
    QVERIFY(m_server->maxConnections() >= 1024);
    const QByteArray request = "GET /" + m_folderPrefix.toLatin1() + "/huge.bin HTTP/1.0\r\n\r\n";
    const auto stall = [&](std::vector<std::unique_ptr<QTcpSocket>> &clients, int count) {
        for (int i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(connectSlowReader(*clients.back(), m_port));
            clients.back()->write(request);
            clients.back()->flush();
        }
    };
    // Hundreds of connections opened and closed at once take their time on a
    // loaded machine.
    constexpr int LoadedWait = 60000;
    m_server->setRequestTimeout(120000);
    constexpr int Stalled = 300;
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    stall(stalled, Stalled);
    // Each stalled client holds an answer being sent; none is left waiting for a slot.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->activeConnections(), Stalled, LoadedWait);
    QCOMPARE(m_server->waitingConnections(), 0);
    const Reply reply = parseReply(exchange(m_port, "GET /" + m_folderPrefix.toLatin1() + "/pic.JPG HTTP/1.0\r\n\r\n"));
    QCOMPARE(reply.body, QByteArray("jpeg"));
    // Serving the new client dropped none of the stalled ones.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->activeConnections(), Stalled, LoadedWait);
    stalled.clear();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->activeConnections(), 0, LoadedWait);

    // With 300 ms, an answer that makes no progress is dropped.
    m_server->setRequestTimeout(300);
    std::vector<std::unique_ptr<QTcpSocket>> dropped;
    stall(dropped, 20);
    // (A full read buffer hides the server's reset until it is read.)
    for (const auto &socket : dropped)
        QTRY_VERIFY_WITH_TIMEOUT((socket->readAll(), socket->state() == QAbstractSocket::UnconnectedState), LoadedWait);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->activeConnections(), 0, LoadedWait);
}

void TestBwHttpServer::keepAlive_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("connection"); // header of the answer
    QTest::addColumn<bool>("open");            // the next request is answered on it
    QTest::addColumn<bool>("afterIdle");       // sent once the connection waits without a thread
    // Without a final CRLF, so rows can add headers before the blank line.
    const QByteArray file = "GET /F/pic.JPG HTTP/1.1\r\nHost: localhost\r\n";
    QTest::newRow("http/1.1") << file + "\r\n" << QByteArray("keep-alive") << true << false;
    // The next request is sent only after the server reports the connection as idle.
    QTest::newRow("http/1.1 after a pause") << file + "\r\n" << QByteArray("keep-alive") << true << true;
    QTest::newRow("http/1.1 close") << file + "Connection: close\r\n\r\n" << QByteArray("close") << false << false;
    QTest::newRow("http/1.1 close among tokens") << file + "Connection: TE, Close\r\n\r\n" << QByteArray("close")
                                                << false << false;
    QTest::newRow("http/1.0") << QByteArray("GET /F/pic.JPG HTTP/1.0\r\n\r\n") << QByteArray("close") << false
                              << false;
    QTest::newRow("http/1.0 keep-alive") << QByteArray("GET /F/pic.JPG HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n")
                                         << QByteArray("keep-alive") << true << false;
    QTest::newRow("head") << QByteArray("HEAD /F/data.bin HTTP/1.1\r\n\r\n") << QByteArray("keep-alive") << true
                          << false;
    QTest::newRow("not found") << QByteArray("GET /F/nope.txt HTTP/1.1\r\n\r\n") << QByteArray("keep-alive") << true
                               << false;
    QTest::newRow("index page") << QByteArray("GET / HTTP/1.1\r\n\r\n") << QByteArray("keep-alive") << true << true;
    QTest::newRow("range") << QByteArray("GET /F/data.bin HTTP/1.1\r\nRange: bytes=0-9\r\n\r\n")
                           << QByteArray("keep-alive") << true << false;
    // A GET with a body is answered, but the connection is then closed.
    QTest::newRow("body on a get") << QByteArray("GET /F/pic.JPG HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc")
                                   << QByteArray("close") << false << false;
    // A malformed request is answered with 400 and close.
    QTest::newRow("malformed") << QByteArray("GET /F/pic.JPG HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n")
                               << QByteArray("close") << false << false;
    // Both in one piece: answered in turn.
    QTest::newRow("pipelined") << file + "\r\n" + file + "\r\n" << QByteArray("keep-alive") << true << false;
}

// Answers carry the connection's fate, and a connection kept alive serves
// the next request, also after it waited without a thread.
void TestBwHttpServer::keepAlive()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, connection);
    QFETCH(bool, open);
    QFETCH(bool, afterIdle);
    request.replace("/F/", "/" + m_folderPrefix.toLatin1() + "/");
    // The next request asks for close, so a connection kept open must end after its answer.
    const QByteArray next = "GET /" + m_folderPrefix.toLatin1() + "/data.bin HTTP/1.1\r\nConnection: close\r\n\r\n";
    // One answer per " HTTP/1." beyond the first: 1 for the pipelined row, 0 for every other row.
    const int pipelined = int(request.count(" HTTP/1.")) - 1;
    struct Result
    {
        QByteArray first;
        QList<QByteArray> more;
        bool parked = false;
        bool closed = false;
    };
    // The server pointer and port are captured by value. idleConnections is polled from the worker
    // thread.
    const Result result = waitFor(QtConcurrent::run([=, server = m_server, port = m_port] {
        Result r;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(5000))
            return r;
        socket.write(request);
        QByteArray buffer;
        r.first = readAnswer(socket, request.startsWith("HEAD "), &buffer);
        for (int i = 0; i < pipelined; ++i)
            r.more.append(readAnswer(socket, false, &buffer));
        // Waits up to 15 s for the server to report an idle connection.
        if (afterIdle) {
            QDeadlineTimer deadline(15000);
            while (server->idleConnections() == 0 && !deadline.hasExpired())
                QThread::msleep(5);
            r.parked = server->idleConnections() == 1;
        }
        socket.write(next);
        socket.waitForBytesWritten(5000);
        const QByteArray answer = readAnswer(socket, false, &buffer);
        // A connection already closed yields an empty answer, which is not counted.
        if (!answer.isEmpty())
            r.more.append(answer);
        // The connection must end, either closed already or closed within 15 s.
        r.closed = socket.state() != QAbstractSocket::ConnectedState || socket.waitForDisconnected(15000);
        return r;
    }));
    const Reply first = parseReply(result.first);
    // A malformed request yields 400, the range row 206, and the not-found row 404.
    QVERIFY2(first.status == 200 || first.status == 404 || first.status == 206 || first.status == 400,
             result.first);
    QVERIFY2(first.head.contains("Connection: " + connection + "\r\n"), first.head);
    if (afterIdle)
        QVERIFY(result.parked);
    // Open connections give the pipelined answers plus the one to next: 2 for the pipelined row, 1
    // for the other open rows. Closed connections give none.
    QCOMPARE(result.more.size(), open ? pipelined + 1 : 0);
    for (int i = 0; i < pipelined; ++i)
        QCOMPARE(parseReply(result.more.at(i)).body, QByteArray("jpeg"));
    if (open)
        QCOMPARE(parseReply(result.more.last()).body, pattern(1000));
    QVERIFY(result.closed); // after the last answer, which asked for it
}

// Connections that never send a request hold no thread: with every thread
// taken by them before, a client with a request waited for the request
// timeout.
void TestBwHttpServer::idleClientsDoNotStarve()
{
    // 6 silent connections against a cap of 2.
    m_server->setMaxConnections(2);
    m_server->setRequestTimeout(120000);
    QList<QTcpSocket *> silent;
    for (int i = 0; i < 6; ++i) {
        auto *socket = new QTcpSocket(this);
        socket->connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(socket->waitForConnected(5000));
        silent.append(socket);
    }
    // Connections that have sent nothing are counted as idle.
    QTRY_COMPARE(m_server->idleConnections(), 6);
    const Reply reply = parseReply(exchange(m_port, "GET /" + m_folderPrefix.toLatin1() + "/pic.JPG HTTP/1.0\r\n\r\n"));
    QCOMPARE(reply.status, 200);
    // A silent one that finally asks is answered too.
    silent.first()->write("GET /" + m_folderPrefix.toLatin1() + "/pic.JPG HTTP/1.0\r\n\r\n");
    // The request is HTTP/1.0, so the server closes after the answer. The close shows that the
    // answer is complete.
    QTRY_COMPARE(silent.first()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(parseReply(silent.first()->readAll()).body, QByteArray("jpeg"));
    // The silent sockets are children of this object, so they are deleted here explicitly.
    qDeleteAll(silent);
    QTRY_COMPARE(m_server->idleConnections(), 0);
}

// Idle connections are bounded in number (the oldest makes room) and in time.
void TestBwHttpServer::idleRoom()
{
    // A server of its own, so its idle limit and idle timeout leave the shared server alone.
    BwHttpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    server.setMaxIdleConnections(3);
    QTcpSocket sockets[4];
    for (int i = 0; i < 4; ++i) {
        sockets[i].connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(sockets[i].waitForConnected(5000));
        // The idle count rises to 3 and stays there when the fourth connection arrives.
        QTRY_COMPARE(server.idleConnections(), qMin(i + 1, 3));
    }
    // The oldest idle connection is the one closed.
    QTRY_COMPARE(sockets[0].state(), QAbstractSocket::UnconnectedState);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(sockets[i].state(), QAbstractSocket::ConnectedState);
    QCOMPARE(server.idleConnections(), 3);
    // The newest still gets its answer.
    sockets[3].write("GET / HTTP/1.1\r\n\r\n");
    QByteArray answer;
    // Adds to the answer on each poll until it begins with the status line.
    QTRY_VERIFY2((answer += sockets[3].readAll()).startsWith("HTTP/1.1 200 Ok\r\n"), answer.constData());

    // A 200 ms idle timeout closes every idle connection.
    server.setIdleTimeout(200);
    QTRY_COMPARE(server.idleConnections(), 0);
    for (int i = 1; i < 3; ++i)
        QTRY_COMPARE(sockets[i].state(), QAbstractSocket::UnconnectedState);
}

void TestBwHttpServer::tricklingClientIsCut_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("chunk");
    QTest::newRow("head") << QByteArray("GET / HTTP/1.1\r\n") << QByteArray("X-Slow: 1\r\n");
    QTest::newRow("body") << QByteArray("POST /form HTTP/1.1\r\nContent-Length: 100000\r\n\r\n")
                          << QByteArray("a=1&");
    // The chunk is empty: the client sends nothing more, and reads at most 1024 bytes every 100
    // ms.
    QTest::newRow("answer") << QByteArray("GET /F/huge.bin HTTP/1.1\r\n\r\n") << QByteArray();
}

// A client sending or reading a little at a time is cut off once it falls
// behind the pace the request time sets, however steadily it goes on.
void TestBwHttpServer::tricklingClientIsCut()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, chunk);
    start.replace("/F/", "/" + m_folderPrefix.toLatin1() + "/");
    // A 400 ms request time sets the pace a client must keep.
    m_server->setRequestTimeout(400);
    const bool cut = waitFor(QtConcurrent::run([this, start, chunk] {
        QTcpSocket socket;
        if (!connectSlowReader(socket, m_port))
            return false;
        socket.write(start);
        // 150 rounds of about 100 ms each, so about 15 s. The body row sends 4 bytes a round, 40
        // bytes/s, for a 100000-byte body.
        for (int i = 0; i < 150; ++i) {
            socket.write(chunk);
            socket.waitForBytesWritten(1000);
            QThread::msleep(100);
            socket.waitForReadyRead(10);
            // The answer row reads at most 1024 bytes a round, about 10 kB/s, against a 16 MiB
            // file.
            socket.read(1024);
            if (socket.state() != QAbstractSocket::ConnectedState)
                return true;
        }
        // Still connected after every round means the client was never cut.
        return false;
    }));
    QVERIFY(cut);
}

void TestBwHttpServer::slowHeader()
{
    m_server->setRequestTimeout(300);
    // The head never ends, so after 300 ms the server closes without answering, and readAnswer
    // returns nothing.
    const QByteArray answer = exchange(m_port, "GET / HTTP/1.0\r\nX-Slow: 1\r\n");
    QCOMPARE(answer, QByteArray());
}

// A child process started meanwhile (the program opening a browser, say)
// holds copies of the server's sockets until it runs its program, so a
// connection the server closed stays open there and its peer can still
// send: the server must no longer watch it, and goes on serving.
void TestBwHttpServer::closedWhileChildHoldsSockets()
{
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(client.waitForConnected(5000));
    client.write("GET / HTTP/1.1\r\n\r\n");
    QVERIFY(readAnswer(client, false).startsWith("HTTP/1.1 200"));
    // After its answer, the kept-alive connection waits as idle.
    QTRY_COMPARE(m_server->idleConnections(), 1);

    // The child blocks reading this pipe until the parent closes its write end.
    int hold[2];
    QCOMPARE(::pipe(hold), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(hold[1]);
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(hold[0], &byte, 1);
        ::_exit(0);
    }
    ::close(hold[0]);
    QVERIFY(child > 0);
    // A 1 ms idle timeout makes the server close the connection. The child's copies keep it open
    // at the system level.
    m_server->setIdleTimeout(1);
    QTRY_COMPARE(m_server->idleConnections(), 0);
    // Restored at once, so no other idle connection is closed during the loop.
    m_server->setIdleTimeout(30000);
    for (int i = 0; i < 3; ++i) {
        client.write("GET / HTTP/1.1\r\n\r\n");
        QVERIFY(client.waitForBytesWritten(5000));
        // Called on this thread with no event loop running: the answer must come without it.
        QCOMPARE(parseReply(exchangeHere(m_port, "GET / HTTP/1.0\r\n\r\n")).status, 200);
    }
    ::close(hold[1]);
    // Closing the pipe lets the child exit; waitpid collects it.
    QCOMPARE(::waitpid(child, nullptr, 0), child);
}

void TestBwHttpServer::stopWithOpenConnections()
{
    writeFile(m_site + "/slow.bin", pattern(250000));
    auto *server = new BwHttpServer;
    QVERIFY(server->listen(QHostAddress::LocalHost, 0));
    // A fixed prefix "x", since this server is separate from the shared one.
    server->registerFolder("x", m_site);
    server->setSpeedLimit(10); // the file would take 25 s
    QTcpSocket stalled, sending;
    for (QTcpSocket *socket : {&stalled, &sending}) {
        socket->connectToHost(QHostAddress::LocalHost, server->serverPort());
        QVERIFY(socket->waitForConnected(5000));
    }
    // The head is left unfinished.
    stalled.write("GET /x/data.bin HTTP/1.0\r\n");
    sending.write("GET /x/slow.bin HTTP/1.0\r\n\r\n");
    // The answer to sending has started before the server is deleted.
    QTRY_VERIFY(sending.bytesAvailable() > 0);
    // The one still sending its head holds no slot.
    QCOMPARE(server->activeConnections(), 1);
    delete server; // returns once the connection threads are done with it
    QTRY_COMPARE(stalled.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(sending.state(), QAbstractSocket::UnconnectedState);
    // The transfer was cut off, so less than the whole file arrived.
    QVERIFY(sending.readAll().size() < 250000);
}

// Folders and names are looked up anew for every request: what the server
// keeps of a folder never serves one that has changed, nor leads out of it.
void TestBwHttpServer::folderChanges()
{
    const QString folder = m_dir.filePath("changing");
    writeFile(folder + "/sub/a.txt", "one");
    writeFile(folder + "/swap.txt", "swap");
    const QByteArray prefix = BwHttpServer::createPrefix(folder).toLatin1();
    m_server->registerFolder(QString::fromLatin1(prefix), folder);
    const auto get = [&](const QByteArray &name) {
        return parseReply(exchange(m_port, "GET /" + prefix + "/" + name + " HTTP/1.1\r\nConnection: close\r\n\r\n"));
    };
    // Asked twice per serving thread, so the same names have been served many times before the
    // change.
    for (int i = 0; i < 2 * m_server->servingThreads(); ++i) {
        QCOMPARE(get("sub/a.txt").body, QByteArray("one"));
        QCOMPARE(get("swap.txt").body, QByteArray("swap"));
    }
    // A folder inside, and a file, replaced by links out of the folder.
    QVERIFY(QDir(folder).rename("sub", "sub.old"));
    // sub now leads to the outside folder, and swap.txt to the secret file there.
    QVERIFY(QFile::link(m_dir.filePath("outside"), folder + "/sub"));
    QVERIFY(QFile::remove(folder + "/swap.txt"));
    QVERIFY(QFile::link(m_dir.filePath("outside/secret.txt"), folder + "/swap.txt"));
    // Both links lead out of the folder and are refused with 403.
    for (int i = 0; i < 2 * m_server->servingThreads(); ++i) {
        QCOMPARE(get("sub/secret.txt").status, 403);
        QCOMPARE(get("swap.txt").status, 403);
    }
    // The folder moved away and another made in its place.
    QVERIFY(QDir().rename(folder, folder + ".old"));
    // A new folder with the old path and new content.
    writeFile(folder + "/sub/a.txt", "two");
    for (int i = 0; i < 2 * m_server->servingThreads(); ++i)
        QCOMPARE(get("sub/a.txt").body, QByteArray("two"));
    QVERIFY(QDir(folder).removeRecursively());
    // With the folder gone, the names are not found.
    QCOMPARE(get("sub/a.txt").status, 404);
}

// Connections cost no thread, whatever they wait for: a request, the rest
// of one, or room for an answer.
void TestBwHttpServer::threadsBoundedByCores()
{
    // The serving threads never exceed the cores, with at least one.
    QVERIFY(m_server->servingThreads() <= qMax(1, QThread::idealThreadCount()));
    // (Those of servers deleted before may still be on their way out.)
    QTRY_COMPARE(servingThreadsRunning(), m_server->servingThreads());
    const QByteArray prefix = "/" + m_folderPrefix.toLatin1();
    // 30 connections that send nothing, 30 with half a head, and 4 slow readers of the 16 MiB
    // file.
    constexpr int Silent = 30, Started = 30, Reading = 4;
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < Silent + Started + Reading; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket &socket = *clients.back();
        if (i < Silent + Started) {
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            QVERIFY(socket.waitForConnected(5000));
            if (i >= Silent)
                socket.write("GET " + prefix + "/index.html HTTP/1.1\r\n");
        } else {
            QVERIFY(connectSlowReader(socket, m_port));
            socket.write("GET " + prefix + "/huge.bin HTTP/1.1\r\n\r\n");
        }
        socket.flush();
    }
    // The 30 silent connections are idle.
    QTRY_COMPARE(m_server->idleConnections(), Silent);
    // Heads still coming in take no slot; answers being sent do.
    QTRY_COMPARE(m_server->activeConnections(), Reading);
    QCOMPARE(parseReply(exchange(m_port, "GET " + prefix + "/pic.JPG HTTP/1.0\r\n\r\n")).body, QByteArray("jpeg"));
    // Serving all 64 connections added no threads.
    QCOMPARE(servingThreadsRunning(), m_server->servingThreads());
    clients.clear();
    QTRY_COMPARE(m_server->activeConnections(), 0);
    QTRY_COMPARE(m_server->idleConnections(), 0);
}

// Requests sent back to back, the last one cut in two, are answered in turn.
void TestBwHttpServer::manyPipelinedRequests()
{
    const QByteArray prefix = "/" + m_folderPrefix.toLatin1();
    QByteArray requests;
    QList<QByteArray> expected;
    for (int i = 0; i < 300; ++i) {
        // Every third request is for data.bin and the others are for pic.JPG: 100 and 200 of the
        // 300.
        const bool small = i % 3 != 0;
        requests += "GET " + prefix + (small ? "/pic.JPG" : "/data.bin") + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
        expected.append(small ? QByteArray("jpeg") : pattern(1000));
    }
    // The last request asks for close.
    const QByteArray last = "GET " + prefix + "/index.html HTTP/1.1\r\nConnection: close\r\n\r\n";
    expected.append("<html>hi</html>");
    const QList<QByteArray> bodies = waitFor(QtConcurrent::run([=, port = m_port] {
        QList<QByteArray> got;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(5000))
            return got;
        // The first 10 bytes of the last request go out with the batch; the rest follows after the
        // 300 answers.
        socket.write(requests + last.left(10));
        QByteArray buffer;
        for (int i = 0; i < 300; ++i)
            got.append(parseReply(readAnswer(socket, false, &buffer)).body);
        socket.write(last.mid(10));
        got.append(parseReply(readAnswer(socket, false, &buffer)).body);
        return got;
    }));
    QCOMPARE(bodies, expected);
}

// Each served file, missing file, path out of the folders and unanswered
// POST is logged (the same for a path served before).
void TestBwHttpServer::logLines()
{
    QStringList lines;
    const QMetaObject::Connection logging =
        connect(m_server, &BwHttpServer::logMsg, this, [&lines](const QString &line) { lines.append(line); });
    const QByteArray file = "GET /" + m_folderPrefix.toLatin1() + "/";
    const QByteArrayList requests = {file + "pic.JPG", file + "pic.JPG", file + "nope.txt",
                                     file + "../outside/secret.txt", file + "leak.txt", "GET /zzzzzzzz/x",
                                     "POST /no/x", file + "list/"};
    for (const QByteArray &request : requests)
        QVERIFY(parseReply(exchange(m_port, request + " HTTP/1.0\r\nContent-Length: 0\r\n\r\n")).status > 0);
    // The served line names the file by its cleaned path.
    const QString served = "127.0.0.1 - GET /" + m_folderPrefix + "/pic.JPG --> " + QDir::cleanPath(m_site) + "/pic.JPG";
    // Eight requests give seven lines: the folder page for list/ is not logged. Refused paths are
    // logged as not found, by their part after the prefix.
    QTRY_COMPARE(lines, (QStringList{served, served, "127.0.0.1 - GET /" + m_folderPrefix + "/nope.txt not found",
                                     "127.0.0.1 - GET ../outside/secret.txt not found",
                                     "127.0.0.1 - GET leak.txt not found", "127.0.0.1 - GET x not found",
                                     "127.0.0.1 - POST /no/x not found"}));
    // The connection was kept, so that it can be removed before lines goes out of scope.
    disconnect(logging);
}

QTEST_GUILESS_MAIN(TestBwHttpServer)
#include "tst_bwhttpserver.moc"
