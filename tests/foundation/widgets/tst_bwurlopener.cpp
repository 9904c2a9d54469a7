/*
 * Tests that appPrompts().openUrl tells the user, through appPrompts().warning, when no browser
 * can be started. Each test puts a temporary directory alone on PATH, writes an xdg-open script
 * there for rows that have one, and records every warning as "title/text". cleanup puts PATH back,
 * removes the script and resets appPrompts.
 */
#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwurlopener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The desktop's handler replaced by scripts on PATH: what the user is told
// when no browser can be started.
class TestBwUrlOpener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void failureIsTold_data();
    void failureIsTold();

private:
    // The directory lives as long as the test object and serves every row; the script is removed
    // after each row, so a row without a handler finds none.
    QTemporaryDir m_bin;
    QByteArray m_path;
    QStringList m_warnings;
};

void TestBwUrlOpener::init()
{
    m_path = qgetenv("PATH");
    // PATH holds only this directory, so no other xdg-open can be found.
    qputenv("PATH", QFile::encodeName(m_bin.path()));
    m_warnings.clear();
    appPrompts().warning = [this](QWidget *, const QString &title, const QString &text) {
        m_warnings << title + QLatin1Char('/') + text;
    };
}

void TestBwUrlOpener::cleanup()
{
    qputenv("PATH", m_path);
    QFile::remove(m_bin.filePath(QStringLiteral("xdg-open")));
    appPrompts() = AppPrompts();
}

void TestBwUrlOpener::failureIsTold_data()
{
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<QString>("reason");
    // The script writes a first line, then an error line naming its argument, to stderr and exits
    // with 3; the warning must hold that error line with the URL in it.
    QTest::newRow("the handler finds no browser")
        << QByteArray("#!/bin/sh\necho \"starting\" >&2\necho \"xdg-open: no method available for opening '$1'\" >&2\n"
                      "exit 3\n")
        << "xdg-open: no method available for opening 'http://localhost:8080/out/index.html'";
    // The handler prints nothing, so the warning names its exit code.
    QTest::newRow("the handler fails silently") << QByteArray("#!/bin/sh\nexit 4\n") << "code 4";
    // With no handler, no script is written; the empty reason is contained in any text.
    QTest::newRow("no handler at all") << QByteArray() << QString();
}

void TestBwUrlOpener::failureIsTold()
{
    QFETCH(QByteArray, handler);
    QFETCH(QString, reason);
    if (!handler.isEmpty()) {
        QFile script(m_bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(handler);
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    appPrompts().openUrl(QUrl(QStringLiteral("http://localhost:8080/out/index.html")));
    // The warning may come after openUrl returns, so it is waited for.
    QTRY_COMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().startsWith(QStringLiteral("Web Browser/")), qPrintable(m_warnings.first()));
    // The URL is shown as a left-to-right run, as leftToRightRun makes it.
    QVERIFY2(m_warnings.first().contains(leftToRightRun(QStringLiteral("http://localhost:8080/out/index.html"))),
             qPrintable(m_warnings.first()));
    QVERIFY2(m_warnings.first().contains(reason), qPrintable(m_warnings.first()));
}

QTEST_MAIN(TestBwUrlOpener)
#include "tst_bwurlopener.moc"
