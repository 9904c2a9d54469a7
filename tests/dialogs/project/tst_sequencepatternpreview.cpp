/*
 * Checks the label that previews a sequence-name pattern. It lists the file names the pattern
 * gives for the corner slots of a grid, keeps each caption apart from its name, escapes a note and
 * opens its help link. Each test calls showNames with a pattern, grid size, state count and an
 * optional configuration, then reads the label's HTML text.
 */
#include "dialogs/project/sequencepatternpreview.h"
#include "foundation/bwhelppage.h"
#include "foundation/widgets/appprompts.h"
#include "project/sfgconfigobject.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QDomDocument>
#include <QTest>
#include <QUrl>

class TestSequencePatternPreview : public QObject
{
    Q_OBJECT

private slots:
    void namesTheGridCorners_data();
    void namesTheGridCorners();
    void captionApartFromName();
    void helpLinkOpensThePage();
};

void TestSequencePatternPreview::namesTheGridCorners_data()
{
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("shown");
    // A 1 x 1 grid with one state has a single corner, so there is one table row.
    QTest::newRow("one slot") << QSize(1, 1) << 1 << QString() << QStringList{"Column 0, Row 0:", "<b>Cup_0_0_0</b>"};
    QTest::newRow("corners of every dimension")
        << QSize(12, 3) << 2 << QString()
        << QStringList{"Column 0, Row 0:", "Column 11, Row 0:", "<b>Cup_11_0_0</b>", "Column 11, Row 2:",
                       "<b>Cup_11_2_0</b>", "Column 11, Row 2, State 1:", "<b>Cup_11_2_1</b>"};
    QTest::newRow("thousands in plain decimals")
        << QSize(9999, 1) << 1 << QString() << QStringList{"Column 9998, Row 0:", "<b>Cup_9998_0_0</b>"};
    QTest::newRow("note, escaped") << QSize(2, 1) << 1 << QStringLiteral("Use <title>")
                                   << QStringList{"<b>Cup_1_0_0</b>", "Use &lt;title&gt;<br/><br/>"};
}

// The user-data texts of the configuration are names a pattern may use;
// captions count in plain decimals like the names.
void TestSequencePatternPreview::namesTheGridCorners()
{
    QFETCH(QSize, grid);
    QFETCH(int, states);
    QFETCH(QString, note);
    QFETCH(QStringList, shown);
    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray("<r><object><userdata><title>Cup</title></userdata></object></r>")));
    const SfgConfigObject config(doc.documentElement().firstChild());
    SequencePatternPreview preview;
    // A locale that groups thousands ("9,998") where numbers are shown.
    preview.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    preview.setNote(note);
    // The pattern takes title from the configuration's user data and joins the numbers, so column
    // 11, row 2, state 1 becomes Cup_11_2_1.
    preview.showNames(QStringLiteral("title + '_' + column + '_' + row + '_' + state"), grid.width(), grid.height(),
                      states, &config);
    const QString text = preview.text();
    // One row for slot (0, 0), plus one for each dimension larger than 1. For 12 x 3 with 2 states
    // that makes 4 rows, ending at column 11, row 2, state 1.
    QCOMPARE(text.count(QStringLiteral("<tr>")), 1 + (grid.width() > 1) + (grid.height() > 1) + (states > 1));
    for (const QString &part : shown)
        QVERIFY2(text.contains(part), qPrintable(text));
    // Without the configuration the name is the pattern's error.
    preview.showNames(QStringLiteral("title + column"), 1, 1, 1);
    QVERIFY2(preview.text().contains(QLatin1String("ReferenceError")), qPrintable(preview.text()));
}

// Laid out as the label lays it out, every caption ends at least a space's
// width before its file name starts (also the widest caption).
void TestSequencePatternPreview::captionApartFromName()
{
    SequencePatternPreview preview;
    // 36 columns and 2 rows give three captions: column 0 row 0, column 35 row 0 and column 35 row
    // 1.
    preview.showNames(QStringLiteral("'image_' + column + '0.tif'"), 36, 2, 1);
    QTextDocument document;
    document.setDefaultFont(preview.font());
    document.setHtml(preview.text());
    document.setTextWidth(600);
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const auto textRect = [&](const QTextBlock &block) {
        QTextLine line = block.layout()->lineAt(0);
        // Only the first line of each block is measured, placed where the document layout puts the
        // block.
        return line.naturalTextRect().translated(layout->blockBoundingRect(block).topLeft());
    };
    const qreal space = QFontMetricsF(preview.font()).horizontalAdvance(QLatin1Char(' '));
    int pairs = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QLatin1String("Column")))
            continue;
        const QTextBlock name = block.next();
        QVERIFY(name.text().startsWith(QLatin1String("image_")));
        const QRectF caption = textRect(block);
        const QRectF file = textRect(name);
        // A positive gap means the file name starts to the right of where the caption ends.
        const qreal gap = file.left() - caption.right();
        QVERIFY2(gap >= space, qPrintable(QStringLiteral("%1 | %2: %3 apart").arg(block.text(), name.text()).arg(gap)));
        ++pairs;
    }
    QCOMPARE(pairs, 3);
}

void TestSequencePatternPreview::helpLinkOpensThePage()
{
    QList<QUrl> opened;
    // openUrl is replaced by a recorder, so activating the link is captured instead of opening
    // anything.
    appPrompts().openUrl = [&](const QUrl &url) { opened << url; };
    SequencePatternPreview preview;
    preview.showNames(QStringLiteral("'a.jpg'"), 1, 1, 1);
    const QUrl help = helpPageUrl(QStringLiteral("sequence-pattern"));
    QVERIFY(help.isLocalFile());
    // The href carries the fully encoded form of the help URL.
    QVERIFY2(preview.text().contains(QStringLiteral("href=\"%1\"").arg(help.toString(QUrl::FullyEncoded))),
             qPrintable(preview.text()));
    emit preview.linkActivated(help.toString());
    QCOMPARE(opened, QList<QUrl>{help});
}

QTEST_MAIN(TestSequencePatternPreview)
#include "tst_sequencepatternpreview.moc"
