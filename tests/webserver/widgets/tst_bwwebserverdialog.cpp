/*
 * Exercises BwWebServerDialog with QtTest. Each test builds a fresh dialog and drives it through
 * its public calls, child widgets, drag-and-drop events or stored settings. It then checks both
 * the text in the dialog's log view and what the embedded server really returns over HTTP on
 * 127.0.0.1. The "webserver" settings group is wiped before every test, so a port or speed limit
 * only comes from what that test writes itself. One temporary directory, shared by all tests,
 * holds the package files and folders that must exist on disk.
 */
#include "foundation/zipfile.h"
#include "webserver/bwhttpserver.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestBwWebServerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startAndShow();
    void setBasePath_data();
    void setBasePath();
    void addPackage_data();
    void addPackage();
    void packageReloaded();
    void restart();
    void speedLimit();
    void drop();
    void portTaken();

private:
    // Assumes the first QPlainTextEdit child found is the log view.
    QString log(BwWebServerDialog &dialog) { return dialog.findChild<QPlainTextEdit *>()->toPlainText(); }
    QByteArray fetch(quint16 port, const QString &path);

    // Created once for the whole run; initTestCase fails the suite if it could not be made.
    QTemporaryDir m_dir;
};

void TestBwWebServerDialog::initTestCase()
{
    // Must run before any QSettings use, so the settings the tests write land in test locations;
    // the organization and application names pick which store a default-constructed QSettings
    // opens.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    QVERIFY(m_dir.isValid());
}

void TestBwWebServerDialog::init()
{
    // Keeps a port or speed limit written by one test from leaking into the next one.
    QSettings().remove(QStringLiteral("webserver"));
}

QByteArray TestBwWebServerDialog::fetch(quint16 port, const QString &path)
{
    // Returns the body even on an HTTP or network error; an error page or an empty array then
    // makes the caller's contains check fail.
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path))));
    QSignalSpy done(reply, &QNetworkReply::finished);
    // If nothing finishes within 20 s, the body read below is whatever has arrived, often empty.
    done.wait(20000);
    const QByteArray body = reply->readAll();
    delete reply;
    return body;
}

void TestBwWebServerDialog::startAndShow()
{
    BwWebServerDialog dialog;
    QVERIFY(dialog.port() > 0);
    // Before the dialog is shown, the log holds only the listening line.
    QCOMPARE(log(dialog), QStringLiteral("Listening on 127.0.0.1 port %1").arg(dialog.port()));
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(dialog.port());
    // The address is wrapped in Unicode directional isolate characters, both inside the link text
    // and in the expected string.
    QCOMPARE(dialog.findChild<QLabel *>()->text(),
             QStringLiteral("Address: <a href=\"%1\">\u2066%1\u2069</a><br>\n").arg(address));
    QVERIFY(fetch(dialog.port(), "/").contains("No prefixes found."));
    dialog.show();
    // Showing the dialog is expected to replace the log text with its heading.
    QCOMPARE(log(dialog), QStringLiteral("Web server log"));
    dialog.hide();
    // Hiding the dialog must not stop the server.
    QVERIFY(fetch(dialog.port(), "/").contains("No prefixes found."));
}

void TestBwWebServerDialog::setBasePath_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("prefixes");
    QTest::addColumn<QStringList>("logLines");
    const QString a = QStringLiteral("/srv/a");
    const QString prefix = BwHttpServer::createPrefix(a);
    // Relative and empty paths yield an empty prefix and log nothing; the same absolute path twice
    // logs once; a trailing slash counts as a different path with its own prefix.
    QTest::newRow("relative") << QStringList{"", "rel/x"} << QStringList{"", ""} << QStringList{};
    QTest::newRow("twice") << QStringList{a, a} << QStringList{prefix, prefix}
                           << QStringList{"New base path: /srv/a -> " + prefix};
    QTest::newRow("trailing slash is another path")
        << QStringList{a, a + "/"} << QStringList{prefix, BwHttpServer::createPrefix(a + "/")}
        << QStringList{"New base path: /srv/a -> " + prefix,
                       "New base path: /srv/a/ -> " + BwHttpServer::createPrefix(a + "/")};
}

void TestBwWebServerDialog::setBasePath()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, prefixes);
    QFETCH(QStringList, logLines);
    BwWebServerDialog dialog;
    const QString start = log(dialog);
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(dialog.setBasePath(paths[i]), prefixes[i]);
    QStringList lines = log(dialog).split('\n');
    // Drops the "Listening on" line written at construction, leaving only base-path lines.
    lines.removeFirst();
    QCOMPARE(lines, logLines);
    // Each logged base path is one prefix map entry, so a repeated path adds none.
    QCOMPARE(dialog.server()->prefixMap().size(), logLines.size());
}

void TestBwWebServerDialog::addPackage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    // The extension check ignores case; relative and empty paths are rejected even with a valid
    // extension.
    QTest::newRow("bwpkg") << "/x/out.bwpkg" << true;
    QTest::newRow("zip in capitals") << "/x/OUT.ZIP" << true;
    QTest::newRow("tar") << "/x/out.tar" << false;
    QTest::newRow("relative") << "out.zip" << false;
    QTest::newRow("empty") << "" << false;
}

void TestBwWebServerDialog::addPackage()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    BwWebServerDialog dialog;
    const QString prefix = dialog.addPackage(path);
    // The package file does not exist, yet an accepted path is still registered.
    QCOMPARE(prefix, accepted ? BwHttpServer::createPrefix(path) : QString());
    QCOMPARE(dialog.server()->prefixMap().size(), accepted ? 1 : 0);
    QCOMPARE(log(dialog).contains("New package path: " + path + " -> " + prefix), accepted);
    if (accepted) // unreadable: the player page says so
        QVERIFY(fetch(dialog.port(), "/" + prefix + "/").contains("alert(\"No player detected!\");"));
}

void TestBwWebServerDialog::packageReloaded()
{
    BwWebServerDialog dialog;
    const QString path = m_dir.filePath("movie.bwpkg");
    // Rewrites the same file, so the second addPackage must report an update and serve the new
    // contents.
    for (const char *content : {"first", "second"}) {
        ZipFile zip;
        zip.addFile(content, "object.xml");
        QCOMPARE(zip.save(path), 0);
        const QString prefix = dialog.addPackage(path);
        QCOMPARE(fetch(dialog.port(), "/" + prefix + "/object.xml"), QByteArray(content));
    }
    QCOMPARE(log(dialog).count("New package path: "), 1);
    QCOMPARE(log(dialog).count("Updated package path: "), 1);
}

void TestBwWebServerDialog::restart()
{
    // Port 0 lets the server take any free port, both at start and after restart.
    QSettings().setValue("webserver/port", 0);
    BwWebServerDialog dialog;
    dialog.setBasePath(m_dir.path());
    BwHttpServer *old = dialog.server();
    QSignalSpy destroyed(old, &QObject::destroyed);
    // The button is found by its caption, so renaming it breaks this test.
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Restart Server"))
            button->click();
    }
    // Restarting must delete the old server object exactly once.
    QCOMPARE(destroyed.size(), 1);
    const QStringList lines = log(dialog).split('\n');
    // The last two log lines show the restart and the new port.
    QCOMPARE(lines.mid(lines.size() - 2),
             (QStringList{"Restarting Server", QStringLiteral("Listening on 127.0.0.1 port %1").arg(dialog.port())}));
    QVERIFY(fetch(dialog.port(), "/").contains("No prefixes found."));
}

void TestBwWebServerDialog::speedLimit()
{
    QSettings().setValue("webserver/speedlimit", 50);
    BwWebServerDialog dialog;
    auto *spin = dialog.findChild<QSpinBox *>();
    // The stored limit reaches both the spin box and the server at construction.
    QCOMPARE(spin->value(), 50);
    QCOMPARE(dialog.server()->speedLimit(), 50);
    spin->setValue(0);
    // Value 0 is shown with the spin box's special text and is saved and applied at once.
    QCOMPARE(spin->text(), QStringLiteral("none"));
    QCOMPARE(QSettings().value("webserver/speedlimit").toInt(), 0);
    QCOMPARE(dialog.server()->speedLimit(), 0);
    spin->setValue(120);
    // The restarted server must take the spin box's current value.
    dialog.restartWebserver();
    QCOMPARE(dialog.server()->speedLimit(), 120);
}

// Drags the URLs onto the window and drops them there.
static void dropUrls(QWidget *target, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    // The drag enter must be accepted, as in a real drag; otherwise a drop would never follow.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

void TestBwWebServerDialog::drop()
{
    BwWebServerDialog dialog;
    QList<QUrl> urls;
    for (int i = 0; i < 32; ++i)
        urls << QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("one/f%1.jpg").arg(i)));
    for (int i = 0; i < 8; ++i)
        urls << QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("two/f%1.jpg").arg(i)));
    dropUrls(&dialog, urls);
    // The files need not exist; only the folder of the 32 files is registered, not the folder of
    // the other 8.
    QCOMPARE(dialog.server()->prefixMap().values(), QStringList{m_dir.filePath("one")});

    // A folder registers itself; a remote address registers nothing.
    QDir(m_dir.path()).mkdir("folder");
    // The remote URL is ignored, so the map grows by exactly one.
    dropUrls(&dialog, {QUrl("https://example.com/x"), QUrl::fromLocalFile(m_dir.filePath("folder"))});
    QCOMPARE(dialog.server()->prefixMap().size(), 2);
    QVERIFY(dialog.server()->prefixMap().values().contains(m_dir.filePath("folder")));
}

void TestBwWebServerDialog::portTaken()
{
    QTcpServer blocker;
    // Holds a free local port, so the dialog's server cannot bind it.
    QVERIFY(blocker.listen(QHostAddress::LocalHost, 0));
    QSettings().setValue("webserver/port", blocker.serverPort());
    QString boxText;
    // Fires inside the message box's modal loop during the dialog's construction; QTRY_VERIFY
    // waits until the box is up, and accepting it lets the constructor return.
    QTimer::singleShot(0, [&boxText] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        boxText = box->text();
        box->accept();
    });
    BwWebServerDialog dialog;
    QVERIFY2(boxText.startsWith("Web Server Error: "), qPrintable(boxText));
    // A failed listen leaves port 0 and an error line at the top of the log.
    QCOMPARE(dialog.port(), quint16(0));
    QVERIFY(log(dialog).startsWith("Error: "));
}

QTEST_MAIN(TestBwWebServerDialog)
#include "tst_bwwebserverdialog.moc"
