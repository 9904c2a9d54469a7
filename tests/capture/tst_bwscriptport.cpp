/*
 * Qt Test cases for BwScriptPort, run against a PtyPair. The port opens the slave side by its
 * name, and the test writes to and reads from the master side. The cases cover the baud rate
 * table, the parsing of config text, line reads with several terminators, the window that hasLine
 * and getLineBytes look at, raw sending and reading, a port that is not open, and the refusal to
 * open anything but a character device.
 */
#include "capture/bwscriptport.h"

#include <QDeadlineTimer>
#include <QTemporaryFile>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal whose master side the test writes and reads.
class PtyPair
{
public:
    PtyPair()
    {
        // If any step fails, name stays empty, and opening a port with that name fails in the
        // test.
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            name = QString::fromLocal8Bit(ptsname(master));
    }
    ~PtyPair()
    {
        if (master >= 0)
            ::close(master);
    }
    void send(const QByteArray &bytes) { QVERIFY(::write(master, bytes.constData(), size_t(bytes.size())) == bytes.size()); }
    // Reads until size bytes arrived, or five seconds passed without them.
    QByteArray receive(int size)
    {
        QByteArray bytes;
        QDeadlineTimer deadline(5000);
        while (bytes.size() < size) {
            pollfd ready{master, POLLIN, 0};
            // The remaining time shrinks on each pass, so all the waits together stay within the
            // five seconds.
            if (::poll(&ready, 1, int(deadline.remainingTime())) <= 0)
                break;
            char buffer[256];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            bytes.append(buffer, n);
        }
        return bytes;
    }

    int master = -1;
    QString name;
};

class TestBwScriptPort : public QObject
{
    Q_OBJECT

private slots:
    void baudRates_data();
    void baudRates();
    void config_data();
    void config();
    void readLine_data();
    void readLine();
    void getLineLooksAtFirstBytesOnly();
    void sendsAndReadsRaw();
    void closedPortRefuses();
    void opensCharacterDevicesOnly();
};

void TestBwScriptPort::baudRates_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("stored");
    QTest::newRow("standard") << 19200 << 19200;
    QTest::newRow("fast") << 115200 << 115200;
    // A refused rate returns false and leaves the default 9600. 14400 lies between rates in the
    // table.
    QTest::newRow("between standards refused") << 14400 << 9600;
    QTest::newRow("above the table refused") << 230401 << 9600;
    QTest::newRow("below the table refused") << 50 << 9600;
}

void TestBwScriptPort::baudRates()
{
    QFETCH(int, rate);
    QFETCH(int, stored);
    BwScriptPort port;
    QCOMPARE(port.trySetBaudRate(rate), rate == stored);
    QCOMPARE(port.boudRate(), stored);
}

void TestBwScriptPort::config_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("seven even two") << "7e2" << "7E2";
    QTest::newRow("odd") << "8O1" << "8O1";
    QTest::newRow("space parity") << "6s1" << "6S1";
    // Each unlisted part falls back separately: 9 becomes 8 data bits, X becomes N and 3 becomes 1
    // stop bit. Lowercase letters are accepted and read back in uppercase.
    QTest::newRow("all unlisted") << "9X3" << "8N1";
    // Parts missing from the text take the defaults, N and 1.
    QTest::newRow("short text") << "5" << "5N1";
}

void TestBwScriptPort::config()
{
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    BwScriptPort port;
    port.setConfig(text);
    QCOMPARE(port.config(), readBack);
}

void TestBwScriptPort::readLine_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("keepEnd");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("rest"); // left for the next read; nothing when the read timed out
    QTest::newRow("terminator cut") << QByteArray("b1\rxx") << "\r" << false << QByteArray("b1") << QByteArray("xx");
    QTest::newRow("terminator kept") << QByteArray("b1\rxx") << "\r" << true << QByteArray("b1\r") << QByteArray("xx");
    // With "\r\n" as the end, the first "\r" starts a match that the second "\r" breaks. The line
    // is all three bytes and nothing is left.
    QTest::newRow("restart does not rematch") << QByteArray("\r\r\n") << "\r\n" << true << QByteArray("\r\r\n") << QByteArray();
    QTest::newRow("two-byte end") << QByteArray("ok\r\nnext") << "\r\n" << false << QByteArray("ok") << QByteArray("next");
    // An empty terminator returns a single byte, "a", and leaves "bc".
    QTest::newRow("empty end takes one byte") << QByteArray("abc") << "" << true << QByteArray("a") << QByteArray("bc");
}

void TestBwScriptPort::readLine()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, end);
    QFETCH(bool, keepEnd);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, rest);
    PtyPair pty;
    BwScriptPort port;
    port.setPortName(pty.name);
    QVERIFY(port.open());
    pty.send(input);
    QCOMPARE(port.readLineBytes(300, end, keepEnd), line);
    QByteArray left;
    // The comma expression adds each readAll result to left, so bytes that arrive in pieces across
    // the QTRY retries still add up.
    QTRY_COMPARE((left += port.readAll().toLatin1(), left), rest);
}

void TestBwScriptPort::getLineLooksAtFirstBytesOnly()
{
    PtyPair pty;
    BwScriptPort port;
    port.setPortName(pty.name);
    QVERIFY(port.open());
    // 120 'a', a newline and 29 'b' make 150 bytes. The newline sits at offset 120, outside the
    // bytes hasLine looks at.
    pty.send(QByteArray(120, 'a') + '\n' + QByteArray(29, 'b'));
    QTRY_COMPARE(port.bytesAvailable(), 150);
    QVERIFY(!port.hasLine());
    // With no line found, getLineBytes returns empty and consumes nothing, so all 150 bytes
    // remain.
    QVERIFY(port.getLineBytes(QStringLiteral("\n"), true).isEmpty());
    // Taking 30 bytes moves the newline to offset 90, where it is seen. That leaves 90 'a' for the
    // line and 29 bytes after it.
    QCOMPARE(port.readRawBytes(100, 30).size(), 30);
    QVERIFY(port.hasLine());
    QCOMPARE(port.getLineBytes(QStringLiteral("\n"), false), QByteArray(90, 'a'));
    QCOMPARE(port.bytesAvailable(), 29);
}

void TestBwScriptPort::sendsAndReadsRaw()
{
    PtyPair pty;
    BwScriptPort port;
    port.setPortName(pty.name);
    QVERIFY(port.trySetBaudRate(57600));
    QVERIFY(port.open());
    // Each send returns its byte count: 10 for the ASCII command and 2 for é encoded in UTF-8.
    QCOMPARE(port.sendString(QStringLiteral("GOTO 36 4\n")), 10);
    QCOMPARE(port.sendUtf8String(QStringLiteral("\u00e9")), 2);
    const QByteArray sent("GOTO 36 4\n\xc3\xa9");
    QCOMPARE(pty.receive(sent.size()), sent);
    pty.send(QByteArray("\x01\xff", 2));
    QTRY_COMPARE(port.bytesAvailable(), 2);
    // The bytes come back as unsigned numbers, so 0xff reads as 255.
    QCOMPARE(port.readRawDataArray(100, 5), (QVariantList{1, 255}));
}

void TestBwScriptPort::closedPortRefuses()
{
    BwScriptPort port;
    // Before open, sending returns -1 and reads return empty.
    QCOMPARE(port.sendString(QStringLiteral("x")), -1);
    QVERIFY(port.readAll().isEmpty());
    QVERIFY(port.readLineBytes(10, QStringLiteral("\n"), true).isEmpty());
    port.setPortName(QStringLiteral("/nonexistent/tty"));
    QVERIFY(!port.open());
}

void TestBwScriptPort::opensCharacterDevicesOnly()
{
    // A regular temporary file exists and can be opened, yet the port refuses it and stays closed.
    QTemporaryFile file;
    QVERIFY(file.open());
    BwScriptPort port;
    port.setPortName(file.fileName());
    QVERIFY(!port.open());
    QVERIFY(!port.isOpen());
}

QTEST_GUILESS_MAIN(TestBwScriptPort)
#include "tst_bwscriptport.moc"
