/*
 * Unit tests for BwRect and BwException. BwRect is an inclusive integer rectangle given as left,
 * top, right, bottom. It starts empty, grows by point with include() and by rectangle with
 * united(), and counts as empty whenever its right lies before its left or its bottom lies before
 * its top.
 */
#include "foundation/bwexception.h"
#include "foundation/bwrect.h"

#include <QTest>

class TestBwRect : public QObject
{
    Q_OBJECT

private slots:
    void newRectIsEmpty()
    {
        BwRect r;
        QVERIFY(r.isEmpty());
        QVERIFY(!r.contains(-1, -1));
        QVERIFY(!r.contains(0, 0));
    }

    void includeGrows()
    {
        BwRect r;
        r.include(5, 7);
        QCOMPARE(r, BwRect(5, 7, 5, 7));
        r.include(2, 9);
        // Including (2, 9) moves only the left edge to 2 and the bottom edge to 9. (6, 8) lies
        // right of the right edge 5, so it stays outside.
        QCOMPARE(r, BwRect(2, 7, 5, 9));
        QVERIFY(r.contains(2, 9));
        QVERIFY(!r.contains(6, 8));
    }

    void partlyEmptyCountsAsEmpty()
    {
        BwRect r(1, 1, 3, -1);
        QVERIFY(!r.contains(1, 1));
        r.include(4, 4);
        // An empty rectangle is replaced rather than widened: its edges 1..3 and 1..-1 are
        // dropped, and the result is the single point.
        QCOMPARE(r, BwRect(4, 4, 4, 4));
    }

    void united()
    {
        BwRect r;
        r.united(BwRect(1, 1, 3, 4));
        QCOMPARE(r, BwRect(1, 1, 3, 4));
        r.united(BwRect(0, 2, 2, 6));
        QCOMPARE(r, BwRect(0, 1, 3, 6));
        r.united(BwRect());
        QCOMPARE(r, BwRect(0, 1, 3, 6));
        QCOMPARE(r.asQRect(), QRect(QPoint(0, 1), QPoint(3, 6)));
    }

    void exceptionMessage()
    {
        QCOMPARE(BwException().message(), QStringLiteral("Exception"));
        QCOMPARE(BwException(QStringLiteral("bad")).message(), QStringLiteral("bad"));
    }
};

QTEST_GUILESS_MAIN(TestBwRect)
#include "tst_bwrect.moc"
