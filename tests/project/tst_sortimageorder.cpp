/*
 * Checks that sortImageOrder fills a buffer with the indexes 0..count-1 starting at the centre,
 * then alternating one step left and one step right outwards. A centre beyond the last index is
 * treated as the last index, and a negative centre as 0.
 */
#include "project/sortimageorder.h"

#include <QTest>
#include <vector>

class TestSortImageOrder : public QObject
{
    Q_OBJECT

private slots:
    void order_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("centre");
        QTest::addColumn<QList<int>>("expected");
        // Centre 2 of 5 yields 2, then 1 and 3, then 0 and 4; the left neighbour always comes
        // before the right one.
        QTest::newRow("centre in the middle") << 5 << 2 << QList<int>{2, 1, 3, 0, 4};
        QTest::newRow("centre at the start") << 4 << 0 << QList<int>{0, 1, 2, 3};
        QTest::newRow("centre at the end") << 4 << 3 << QList<int>{3, 2, 1, 0};
        // Centre 7 with count 3 behaves like centre 2, so the order runs only leftwards: 2, 1, 0.
        QTest::newRow("centre outside") << 3 << 7 << QList<int>{2, 1, 0};
        QTest::newRow("negative centre") << 3 << -2 << QList<int>{0, 1, 2};
        QTest::newRow("one") << 1 << 5 << QList<int>{0};
        QTest::newRow("none") << 0 << 0 << QList<int>{};
    }

    void order()
    {
        QFETCH(int, count);
        QFETCH(int, centre);
        QFETCH(QList<int>, expected);
        // The buffer has at least one element, so data() is valid when count is 0. Every element
        // starts at -1, so any slot the function leaves unwritten shows up in the comparison.
        std::vector<int> order(std::max(count, 1), -1);
        sortImageOrder(order.data(), count, centre);
        QCOMPARE(QList<int>(order.begin(), order.begin() + count), expected);
    }
};

QTEST_GUILESS_MAIN(TestSortImageOrder)
#include "tst_sortimageorder.moc"
