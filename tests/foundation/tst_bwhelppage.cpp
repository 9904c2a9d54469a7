/*
 * Checks that helpPageUrl gives a local file whose fragment is the requested section and whose
 * bytes equal helpPageText in UTF-8, for the page top and each listed section. It also checks that
 * a copy overwritten with other content is rewritten by the next helpPageUrl call.
 */
#include "foundation/bwhelppage.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // Returns an empty array when the file can't be opened, so a missing page fails the comparison
    // with the expected text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The shipped help page, copied where a browser can read it.
class TestBwHelpPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void sections_data();
    void sections();
    void outdatedCopyReplaced();
};

void TestBwHelpPage::sections_data()
{
    QTest::addColumn<QString>("section");
    // An empty section stands for the page top: the fragment must then be empty and the id check
    // is skipped.
    QTest::newRow("top") << QString();
    for (const char *section : {"input", "sequence-pattern", "positions", "drawing", "batch", "updates"})
        QTest::newRow(section) << QString::fromLatin1(section);
}

void TestBwHelpPage::sections()
{
    QFETCH(QString, section);
    const QUrl url = helpPageUrl(section);
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.fragment(), section);
    const QByteArray page = readAll(url.toLocalFile());
    QCOMPARE(page, helpPageText().toUtf8());
    QVERIFY(page.startsWith("<!DOCTYPE html>\n<html lang=\"en\">"));
    if (!section.isEmpty())
        QVERIFY(page.contains("id=\"" + section.toLatin1() + "\""));
    // Nothing on the page leads to a placeholder address.
    QVERIFY(!page.contains(".example"));
    QVERIFY(page.contains("<code>--allowoutside</code>"));
}

void TestBwHelpPage::outdatedCopyReplaced()
{
    const QString path = helpPageUrl().toLocalFile();
    {
        // The inner scope closes the file before helpPageUrl is asked again, so the overwritten
        // content is on disk when the page is checked.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<html>an older page</html>");
    }
    QCOMPARE(helpPageUrl().toLocalFile(), path);
    QCOMPARE(readAll(path), helpPageText().toUtf8());
}

QTEST_MAIN(TestBwHelpPage)
#include "tst_bwhelppage.moc"
