/*
 * Checks the text helpers of bwtexthelpers.h with Qt Test data tables: each *_data slot declares
 * columns and rows, and QTest then runs the slot of the same name once per row, which fetches the
 * row and compares the helper's result with it. escapeJson, encodeHtmlEntities, removeHtmlTags,
 * shortenString and textExcerpt are pinned to exact strings, and srcIntend is checked inline.
 * shortenStringToFitWidth is checked against the metrics of a painter's font, so its rows hold
 * width offsets instead of pixel counts.
 */
#include "foundation/bwtexthelpers.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class TestBwTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void escapeJson_data();
    void escapeJson();
    void encodeHtmlEntities_data();
    void encodeHtmlEntities();
    void removeHtmlTags_data();
    void removeHtmlTags();
    void shortenString_data();
    void shortenString();
    void textExcerpt_data();
    void textExcerpt();
    void srcIntend();
    void shortenStringToFitWidth_data();
    void shortenStringToFitWidth();
};

void TestBwTextHelpers::escapeJson_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("plain") << "abc 123" << QByteArray("abc 123");
    QTest::newRow("controls") << "a\nb\tc\rd" << QByteArray("a\\nb\\tc\\rd");
    QTest::newRow("quotes") << "say \"hi\" 'x'" << QByteArray("say \\\"hi\\\" 'x'");
    // The forward slash is escaped too, which is what turns "</script>" into "<\/script>" in the
    // next row.
    QTest::newRow("slash and backslash") << "a/b\\c" << QByteArray("a\\/b\\\\c");
    QTest::newRow("script end tag") << "</script>" << QByteArray("<\\/script>");
    // DEL is written raw, while codes 1 to 31 that have no short escape become two-digit \x forms.
    QTest::newRow("delete kept") << QString(QChar(127)) << QByteArray("\x7f");
    QTest::newRow("other control") << QString(QChar(1)) + QChar(31) << QByteArray("\\x01\\x1f");
    QTest::newRow("latin1") << QString(QChar(0xe9)) + QChar(0x80) << QByteArray("\\xe9\\x80");
    QTest::newRow("bmp") << QString(QChar(0x20ac)) + QChar(0x100) << QByteArray("\\u20ac\\u0100");
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F600") << QByteArray("\\ud83d\\ude00");
}

void TestBwTextHelpers::escapeJson()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    // The leading :: reaches the global helper instead of this slot of the same name.
    QCOMPARE(::escapeJson(text), expected);
}

void TestBwTextHelpers::encodeHtmlEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("markup") << "a<b & 'c'" << "a&lt;b &amp; &#39;c&#39;";
    QTest::newRow("quote and gt") << "\"x\">" << "&quot;x&quot;&gt;";
    // Non-ASCII characters become decimal references: 0xE9 is 233 and 0x20AC is 8364.
    QTest::newRow("non-ascii") << QString(QChar(0xe9)) + QChar(0x20ac) << "&#233;&#8364;";
    // Each UTF-16 unit gets its own reference, so the pair gives two numbers instead of the code
    // point.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F600") << "&#55357;&#56832;";
    QTest::newRow("plain") << "a/b\n" << "a/b\n";
}

void TestBwTextHelpers::encodeHtmlEntities()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::encodeHtmlEntities(text), expected);
}

void TestBwTextHelpers::removeHtmlTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tags") << "<b>bold</b> text" << "bold text";
    QTest::newRow("attributes") << "<a href=\"x\">link</a>" << "link";
    QTest::newRow("empty brackets stay") << "a <> b" << "a <> b";
    QTest::newRow("unclosed stays") << "a < b" << "a < b";
    QTest::newRow("across lines") << "<p\nclass=\"x\">t</p>" << "t";
    // A tag needs at least one character between its brackets, and that character may be '>', so
    // "<>>" goes as one tag while the "<>" above stays.
    QTest::newRow("gt right after lt") << "a<>>b" << "ab";
    QTest::newRow("unpaired surrogate")
        << QStringLiteral("<b>x</b>") + QChar(0xd800) + QStringLiteral("<i>y</i>") << "x" + QString(QChar(0xd800)) + "y";
}

void TestBwTextHelpers::removeHtmlTags()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::removeHtmlTags(text), expected);
}

void TestBwTextHelpers::shortenString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("expected");

    // The cut falls back to a blank so that, with "...", the result stays within 10 characters: "a
    // long..." is 9.
    QTest::newRow("cut at blank") << "a long label text" << 10 << "a long...";
    QTest::newRow("fits") << "a long label text" << 20 << "a long label text";
    QTest::newRow("exact fit") << "abcdefgh" << 8 << "abcdefgh";
    // Without a blank the text is cut hard: 8 minus the 3 dots leaves 5 characters.
    QTest::newRow("no blank") << "abcdefghijkl" << 8 << "abcde...";
    // A blank at index 0 is not taken as a cut point, so the hard cut applies.
    QTest::newRow("blank at start only") << " bcdefghijkl" << 8 << " bcde...";
    // A maximum below 3 still gives "...", which is then longer than the maximum.
    QTest::newRow("tiny maximum") << "abcdef" << 2 << "...";
    QTest::newRow("negative maximum") << "abc" << -4 << "...";
}

void TestBwTextHelpers::shortenString()
{
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(QString, expected);
    QCOMPARE(::shortenString(text, maximum), expected);
}

void TestBwTextHelpers::textExcerpt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // At most three lines of at most ten characters.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short, kept whole") << "  two\nlines " << "  two\nlines ";
    QTest::newRow("line break at the end") << "a\nb\n" << "a\nb";
    QTest::newRow("Windows line breaks") << "a\r\nb" << "a\nb";
    QTest::newRow("exactly three full lines") << "0123456789\n0123456789\n0123456789"
                                              << "0123456789\n0123456789\n0123456789";
    QTest::newRow("lines left out") << "1\n2\n3\n4" << "1\n2\n3...";
    // Empty lines count towards the three, so the third kept line is empty and carries only the
    // dots.
    QTest::newRow("empty lines left out") << "1\n\n\n\n" << "1\n\n...";
    // "one two" stops before " three", which would make 13; "three four" is exactly 10; the dots
    // after "five six" don't count against the width.
    QTest::newRow("long line wrapped at blanks") << "one two three four five six seven"
                                                 << "one two\nthree four\nfive six...";
    QTest::newRow("long word cut") << "abcdefghijklmnopqrstuvwxyz" << "abcdefghij\nklmnopqrst\nuvwxyz";
    // The leading blank is no wrap point, so the first line is cut hard at 10 characters.
    QTest::newRow("blank at the start only") << " abcdefghijklm" << " abcdefghi\njklm";
    // A pair of UTF-16 units stays whole.
    QTest::newRow("pair at the cut") << QStringLiteral("abcdefghi\U0001F600xyz")
                                     << QStringLiteral("abcdefghi\n\U0001F600xyz");
    // The blank after "word" ends the first line; the run of x is then cut hard into lines of 10.
    QTest::newRow("one long line of many") << "word " + QString(QStringLiteral("x")).repeated(1000000)
                                           << "word\nxxxxxxxxxx\nxxxxxxxxxx...";
}

void TestBwTextHelpers::textExcerpt()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::textExcerpt(text, 3, 10), expected);
}

void TestBwTextHelpers::srcIntend()
{
    const QStringList lines{"a", "  b", "", "c\nd"};
    // Every entry, even the empty one, gets one tab in front; a line break inside an entry gets
    // none.
    QCOMPARE(::srcIntend(lines), (QStringList{"\ta", "\t  b", "\t", "\tc\nd"}));
    // The input list is left unchanged.
    QCOMPARE(lines.first(), QStringLiteral("a"));
    QVERIFY(::srcIntend({}).isEmpty());
}

void TestBwTextHelpers::shortenStringToFitWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("extraWidth");

    QTest::newRow("fits") << "label" << 0;
    QTest::newRow("too long") << "a rather long layer name" << -1;
    QTest::newRow("nothing fits") << "abc" << -10000;
    QTest::newRow("empty") << "" << -10000;
}

void TestBwTextHelpers::shortenStringToFitWidth()
{
    QFETCH(QString, text);
    QFETCH(int, extraWidth);

    QImage image(200, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    const QFontMetrics metrics = painter.fontMetrics();
    // The width is the text's own advance plus the row's offset: 0 fits exactly, -1 is one pixel
    // short, and qMax turns -10000 into -1.
    const int width = qMax(-1, metrics.horizontalAdvance(text) + extraWidth);

    QString shortened = text;
    ::shortenStringToFitWidth(shortened, width, &painter);
    if (extraWidth >= 0) {
        QCOMPARE(shortened, text);
    } else if (text.isEmpty()) {
        QCOMPARE(shortened, QString());
    } else {
        QVERIFY(shortened.endsWith(QStringLiteral("...")));
        QVERIFY(text.startsWith(shortened.chopped(3)));
        QVERIFY(shortened == QStringLiteral("...") || metrics.horizontalAdvance(shortened) <= width);
        if (shortened != QStringLiteral("...")) {
            // One more character would not have fitted.
            const QString longer = text.left(shortened.size() - 2) + QStringLiteral("...");
            QVERIFY(metrics.horizontalAdvance(longer) > width);
        }
    }

    QString untouched = text;
    ::shortenStringToFitWidth(untouched, 0, nullptr);
    QCOMPARE(untouched, text);
}

// QTEST_MAIN, unlike the GUI-less form in the other files, makes a GUI application, which painting
// and font metrics need.
QTEST_MAIN(TestBwTextHelpers)
#include "tst_bwtexthelpers.moc"
