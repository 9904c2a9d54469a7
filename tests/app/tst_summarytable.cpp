/*
 * Checks the HTML that SummaryTable builds for one row of each kind: file, number and text, in
 * both left-to-right and right-to-left layouts. Each data row names a kind, and rows() sends the
 * value to the matching add...Row call. It then compares html() with the expected row wrapped in a
 * single table element.
 */
#include "app/summarytable.h"

#include <QLocale>
#include <QTest>

class TestSummaryTable : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
};

void TestSummaryTable::rows_data()
{
    // rightToLeft is passed to the SummaryTable constructor, and kind selects which add...Row call
    // rows() makes with the value.
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // The "%1" in the file name comes out unchanged in the expected cell, so the value is never
    // filled in as a placeholder. The name sits between the isolate marks U+2066 and U+2069.
    QTest::newRow("file")
        << false << "file" << "cup 100%1.sfgr"
        << "<tr><td style='white-space:pre'>Project File:&nbsp;&nbsp;</td><td  align='left' "
           "style='white-space:pre'>\u2066cup 100%1.sfgr\u2069</td></tr>";
    // Right to left swaps the cells, so the value comes before the caption. The file name still
    // keeps its left-to-right isolate marks.
    QTest::newRow("file, right to left")
        << true << "file" << "cup.sfgr"
        << "<tr><td align='left' style='white-space:pre'>\u2066cup.sfgr\u2069</td><td style='white-space:pre'>"
           "Project File:&nbsp;&nbsp;</td></tr>";
    // 12345 becomes "12,345" because rows() sets the United States English default locale before
    // it builds the table.
    QTest::newRow("number") << false << "number" << "12345"
                            << "<tr><td>Project File:&nbsp;&nbsp;</td><td align='right'>12,345</td></tr>";
    QTest::newRow("number, right to left")
        << true << "number" << "7" << "<tr><td align='right'>7</td><td>Project File:&nbsp;&nbsp;</td></tr>";
    // Markup characters in a text value come out as entities: "<" becomes "&lt;", ">" becomes
    // "&gt;" and "&" becomes "&amp;". The link therefore shows as text.
    QTest::newRow("text is never markup")
        << false << "text" << "<a href='x'>&</a>"
        << "<tr><td style='white-space:pre'>Project File:&nbsp;</td><td style='white-space:pre'>"
           "&lt;a href='x'&gt;&amp;&lt;/a&gt;</td></tr>";
}

void TestSummaryTable::rows()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // The locale is fixed before the table is built, so the digit grouping expected in the number
    // rows does not depend on the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SummaryTable table(rightToLeft);
    const QString caption = QStringLiteral("Project File");
    // Any kind other than "file" or "number" goes to addTextRow. A number value is first parsed
    // with toLongLong.
    if (kind == QLatin1String("file"))
        table.addFileRow(caption, value);
    else if (kind == QLatin1String("number"))
        table.addNumberRow(caption, value.toLongLong());
    else
        table.addTextRow(caption, value);
    // html() holds every added row inside one table element, so only the row markup differs
    // between data rows.
    QCOMPARE(table.html(), QStringLiteral("<table>") + expected + QStringLiteral("</table>"));
}

QTEST_MAIN(TestSummaryTable)
#include "tst_summarytable.moc"
