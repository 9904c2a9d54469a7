/*
 * Tests the automatic updater: reading the build's version text, choosing a release from an
 * appcast feed, which feed URLs are accepted, and whole checks against a local HTTP server. feed
 * and item build the RSS documents, FeedServer serves one body to every request and records each
 * request line, and check runs one non-interactive check and waits for its finished signal. init
 * clears the settings before each test, so a version skipped in one test cannot silence a check in
 * another.
 */
#include "app/bwautoupdater.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

QByteArray feed(const QByteArray &items)
{
    return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" xmlns:sparkle=\"urn:appcast\">"
           "<channel><title>Updates</title>"
           + items + "</channel></rss>";
}

// The version number goes into the title, the description ("Notes N") and sparkle:version, so a
// test can tell which item was picked; extra is spliced raw into the enclosure tag.
QByteArray item(int version, const QByteArray &extra, const QByteArray &url = "https://example.org/a.tar.gz")
{
    return "<item><title>Version " + QByteArray::number(version) + "</title><description>Notes "
           + QByteArray::number(version) + "</description><enclosure url=\"" + url + "\" sparkle:version=\""
           + QByteArray::number(version) + "\" " + extra + "/></item>";
}

// Answers every request with one feed and remembers the request lines.
class FeedServer : public QTcpServer
{
public:
    FeedServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since one newConnection signal can stand for
            // several sockets.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // Keeps only the request line, up to the first carriage return, e.g. "GET
                    // /appcast.xml?os=linux64& HTTP/1.1".
                    requests.append(request.left(request.indexOf('\r')));
                    // Connection: close with an exact Content-Length lets the client end the body
                    // without chunking; the socket then deletes itself once disconnected.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nConnection: close\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/appcast.xml?old=1").arg(serverPort())); }

    QByteArray body;
    QList<QByteArray> requests;
};

} // namespace

class TestBwAutoUpdater : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void currentVersion_data();
    void currentVersion();
    void parse_data();
    void parse();
    void allowedFeed_data();
    void allowedFeed();
    void checkOffersNewerVersion();
    void skippedVersionStaysQuiet();

private:
    // Runs one automatic check against server; the update window or null.
    QDialog *check(BwAutoUpdater &updater);
};

void TestBwAutoUpdater::currentVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("version");
    QTest::newRow("plain") << "10618" << 10618;
    QTest::newRow("modified mark") << "10618M" << 10618;
    // Letters are dropped wherever they stand: "106s18m" reads as 10618, while a colon makes the
    // whole text unreadable and gives 0.
    QTest::newRow("switched and mixed marks") << "106s18m" << 10618;
    QTest::newRow("not a number") << "10618:10620" << 0;
}

void TestBwAutoUpdater::currentVersion()
{
    QFETCH(QString, text);
    BwAutoUpdater updater(QStringLiteral("https://example.org/feed"), text);
    QTEST(updater.currentVersion(), "version");
}

void TestBwAutoUpdater::parse_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("displayVersion");
    QTest::addColumn<QString>("description");

    // Every row is parsed against a current version of 10618, so only a newer https enclosure for
    // this system yields a release; all other rows expect 0 and empty strings.
    QTest::newRow("enclosure for one system only is skipped")
        << feed(item(20000, "sparkle:os=\"mac\" sparkle:shortVersionString=\"2.0\"")
                + item(11000, "sparkle:shortVersionString=\"1.4\""))
        << 11000 << "1.4" << "Notes 11000";
    QTest::newRow("equal versions: first wins")
        << feed(item(11000, "") + "<item><title>Other</title><description>Second</description>"
                "<enclosure url=\"https://example.org/b\" sparkle:version=\"11000\"/></item>")
        << 11000 << "11000" << "Notes 11000";
    QTest::newRow("newest of several") << feed(item(10700, "") + item(12000, "") + item(11000, "")) << 12000 << "12000"
                                       << "Notes 12000";
    QTest::newRow("same version is not offered") << feed(item(10618, "")) << 0 << "" << "";
    QTest::newRow("plain HTTP download refused")
        << feed(item(12000, "", "http://example.org/a.tar.gz")) << 0 << "" << "";
    QTest::newRow("no rss root") << QByteArray("<feed><channel>" + item(12000, "") + "</channel></feed>") << 0 << "" << "";
    QTest::newRow("not XML") << QByteArray("<rss><channel>") << 0 << "" << "";
}

void TestBwAutoUpdater::parse()
{
    QFETCH(QByteArray, document);
    const UpdateRelease release = BwAutoUpdater::parseFeed(document, 10618);
    QTEST(release.version, "version");
    QTEST(release.displayVersion, "displayVersion");
    QTEST(release.description, "description");
}

void TestBwAutoUpdater::allowedFeed_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://updates.example.org/appcast.xml" << true;
    QTest::newRow("plain http elsewhere") << "http://updates.example.org/appcast.xml" << false;
    QTest::newRow("plain http on loopback") << "http://127.0.0.1:8080/appcast.xml" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
}

void TestBwAutoUpdater::allowedFeed()
{
    QFETCH(QString, url);
    QTEST(BwAutoUpdater::isAllowedFeedUrl(QUrl(url)), "allowed");
}

QDialog *TestBwAutoUpdater::check(BwAutoUpdater &updater)
{
    // The spy is made before the check starts, so a checkFinished emitted early is still caught.
    QSignalSpy finished(&updater, &BwAutoUpdater::checkFinished);
    updater.interactive = false;
    updater.checkForUpdates();
    // Waits up to ten seconds; a timeout gives null, which the callers treat the same as no window
    // offered.
    if (!finished.wait(10000))
        return nullptr;
    return updater.updateWindow();
}

void TestBwAutoUpdater::checkOffersNewerVersion()
{
    FeedServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    server.body = feed(item(10700, "sparkle:shortVersionString=\"1.4\""));
    BwAutoUpdater updater(server.url().toString(), QStringLiteral("10618M"));

    QDialog *window = check(updater);
    QVERIFY(window);
    // The updater is expected to swap the feed's query for its own os parameter.
    QCOMPARE(server.requests.value(0), QByteArray("GET /appcast.xml?os=linux64& HTTP/1.1"));
    QStringList texts;
    for (QLabel *label : window->findChildren<QLabel *>())
        texts.append(label->text());
    // The labels are joined so the message can be found whichever label holds it; 1.4 comes from
    // shortVersionString, not from the number 10700.
    QVERIFY2(texts.join(QLatin1Char('|')).contains(QLatin1String("Version 1.4 is now available.")),
             qPrintable(texts.join(QLatin1Char('|'))));
    window->close();
}

void TestBwAutoUpdater::skippedVersionStaysQuiet()
{
    FeedServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    server.body = feed(item(10700, ""));
    BwAutoUpdater updater(server.url().toString(), QStringLiteral("10618"));

    QVERIFY(check(updater));
    updater.skipVersion();
    // Skipping stores the offered number, 10700, in the settings.
    QCOMPARE(QSettings().value(QStringLiteral("versioncheck/skipversion")).toInt(), 10700);
    // Polls until the update window is gone.
    QTRY_VERIFY(!updater.updateWindow());

    // The same 10700 is now quiet, but 10701 is newer than the skipped number and is offered
    // again.
    QVERIFY(!check(updater));
    server.body = feed(item(10701, ""));
    QDialog *window = check(updater);
    QVERIFY(window);
    window->close();
}

QTEST_MAIN(TestBwAutoUpdater)
#include "tst_bwautoupdater.moc"
