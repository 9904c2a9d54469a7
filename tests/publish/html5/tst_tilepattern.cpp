/*
 * Tests expandTilePattern, which fills %-placeholders in tile names from a map of letters to
 * numbers.
 */
#include "publish/html5/tilepattern.h"

#include <QTest>

class TestTilePattern : public QObject
{
    Q_OBJECT

private slots:
    void expand_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // Variables: c 7, r 0, l 2, x 2, y 1.
        QTest::newRow("default pattern") << "tiles/c%c_l%r_%y_%x.jpg" << "tiles/c7_l0_1_2.jpg";
        // Each zero sets one more digit of width, so %00c gives 007; upper case adds one, so %R
        // gives 1 where r is 0.
        QTest::newRow("padding and upper case") << "t/%00c_%R_%y_%x.png" << "t/007_1_1_2.png";
        QTest::newRow("narrowest level") << "%l/%0x" << "2/02";
        // Unknown letters give 0, so the second % counts as one, and a trailing % also gives 0.
        QTest::newRow("two percent signs") << "a%%b" << "a0b";
        QTest::newRow("percent at the end") << "a%" << "a0";
        QTest::newRow("unknown letters") << "%q%Q" << "01";
        QTest::newRow("no placeholders") << "plain/ü.jpg" << "plain/ü.jpg";
    }

    void expand()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        const QMap<QChar, int> variables{{'c', 7}, {'r', 0}, {'l', 2}, {'x', 2}, {'y', 1}};
        QCOMPARE(expandTilePattern(pattern, variables), expected);
    }
};

QTEST_APPLESS_MAIN(TestTilePattern)
#include "tst_tilepattern.moc"
