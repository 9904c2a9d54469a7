#include "dialogs/project/sequencepatternpreview.h"
#include "foundation/bwhelppage.h"
#include "foundation/widgets/appprompts.h"
#include "project/sfgconfigobject.h"

#include <QApplication>
#include <QDomDocument>
#include <QTest>
#include <QUrl>

class TestSequencePatternPreview : public QObject
{
    Q_OBJECT

private slots:
    void namesTheGridCorners_data();
    void namesTheGridCorners();
    void helpLinkOpensThePage();
};

void TestSequencePatternPreview::namesTheGridCorners_data()
{
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("one slot") << QSize(1, 1) << 1 << QString() << QStringList{"Column 0, Row 0:", "<b>Cup_0_0_0</b>"};
    QTest::newRow("corners of every dimension")
        << QSize(12, 3) << 2 << QString()
        << QStringList{"Column 0, Row 0:", "Column 11, Row 0:", "<b>Cup_11_0_0</b>", "Column 11, Row 2:",
                       "<b>Cup_11_2_0</b>", "Column 11, Row 2, State 1:", "<b>Cup_11_2_1</b>"};
    QTest::newRow("note, escaped") << QSize(2, 1) << 1 << QStringLiteral("Use <title>")
                                   << QStringList{"<b>Cup_1_0_0</b>", "Use &lt;title&gt;<br/><br/>"};
}

// The user-data texts of the configuration are names a pattern may use.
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
    preview.setNote(note);
    preview.showNames(QStringLiteral("title + '_' + column + '_' + row + '_' + state"), grid.width(), grid.height(),
                      states, &config);
    const QString text = preview.text();
    QCOMPARE(text.count(QStringLiteral("<tr>")), 1 + (grid.width() > 1) + (grid.height() > 1) + (states > 1));
    for (const QString &part : shown)
        QVERIFY2(text.contains(part), qPrintable(text));
    // Without the configuration the name is the pattern's error.
    preview.showNames(QStringLiteral("title + column"), 1, 1, 1);
    QVERIFY2(preview.text().contains(QLatin1String("ReferenceError")), qPrintable(preview.text()));
}

void TestSequencePatternPreview::helpLinkOpensThePage()
{
    QList<QUrl> opened;
    appPrompts().openUrl = [&](const QUrl &url) { opened << url; };
    SequencePatternPreview preview;
    preview.showNames(QStringLiteral("'a.jpg'"), 1, 1, 1);
    const QUrl help = helpPageUrl(QStringLiteral("sequence-pattern"));
    QVERIFY(help.isLocalFile());
    QVERIFY2(preview.text().contains(QStringLiteral("href=\"%1\"").arg(help.toString(QUrl::FullyEncoded))),
             qPrintable(preview.text()));
    emit preview.linkActivated(help.toString());
    QCOMPARE(opened, QList<QUrl>{help});
}

QTEST_MAIN(TestSequencePatternPreview)
#include "tst_sequencepatternpreview.moc"
