/*
 * Checks BwTurntablePosition, a counter over columns, rows and states within set ranges. step()
 * moves to the next column, then wraps into the next row and after that into the next state.
 * asIndex() flattens the position, giving -1 outside the ranges.
 */
#include "capture/bwturntableposition.h"

#include <QTest>

class TestBwTurntablePosition : public QObject
{
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void outsideRangesHasNoIndex();
};

void TestBwTurntablePosition::step_data()
{
    QTest::addColumn<QList<int>>("ranges");
    QTest::addColumn<QList<int>>("from");
    QTest::addColumn<QList<int>>("to");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("done");
    QTest::newRow("next column") << QList<int>{4, 2, 1} << QList<int>{1, 0, 0} << QList<int>{2, 0, 0} << 2 << false;
    // Stepping past column 3 of 4 wraps to column 0 of row 1, so the index is 0 + 1 × 4 = 4.
    QTest::newRow("wraps into next row") << QList<int>{4, 2, 1} << QList<int>{3, 0, 0} << QList<int>{0, 1, 0} << 4 << false;
    // With one state, leaving the last row gives state 1, which is past the range, so the position
    // is done and has no index.
    QTest::newRow("wraps into next state") << QList<int>{4, 2, 1} << QList<int>{3, 1, 0} << QList<int>{0, 0, 1} << -1 << true;
    // With 2 × 2 slots per state, {0,0,1} is index 0 + 0 × 2 + 1 × 4 = 4.
    QTest::newRow("second state") << QList<int>{2, 2, 3} << QList<int>{1, 1, 0} << QList<int>{0, 0, 1} << 4 << false;
}

void TestBwTurntablePosition::step()
{
    QFETCH(QList<int>, ranges);
    QFETCH(QList<int>, from);
    QFETCH(QList<int>, to);
    QFETCH(int, index);
    QFETCH(bool, done);
    BwTurntablePosition position;
    position.setRange(ranges[0], ranges[1], ranges[2]);
    position.setPos(from[0], from[1], from[2]);
    position.step();
    QCOMPARE((QList<int>{position.column, position.row, position.state}), to);
    QCOMPARE(position.asIndex(), index);
    QCOMPARE(position.done(), done);
}

void TestBwTurntablePosition::outsideRangesHasNoIndex()
{
    BwTurntablePosition position;
    // Before setRange is called, the default position is expected to have index 0.
    QCOMPARE(position.asIndex(), 0);
    position.setRange(3, 1, 1);
    position.setPos(-1, 0, 0);
    QCOMPARE(position.asIndex(), -1);
    // Column 3 is one past the three columns, so the position is done as well as having no index.
    position.setPos(3, 0, 0);
    QVERIFY(position.done());
    QCOMPARE(position.asIndex(), -1);
}

QTEST_GUILESS_MAIN(TestBwTurntablePosition)
#include "tst_bwturntableposition.moc"
