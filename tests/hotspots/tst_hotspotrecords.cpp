/*
 * Checks HotspotRecords without a window: how new ids and area numbers are chosen, how
 * hotspotPlainTitle strips markup, and where a poly item shows under its reuse switches. Most
 * cases are rows of fixed input paired with an expected result.
 */
#include "hotspots/hotspotrecords.h"

#include <QTest>

class tst_HotspotRecords : public QObject
{
    Q_OBJECT

private slots:
    void newIdsFillGapsPerKind();
    void newAreaNumber_data();
    void newAreaNumber();
    void plainTitle_data();
    void plainTitle();
    void polyItemReuse_data();
    void polyItemReuse();
};

void tst_HotspotRecords::newIdsFillGapsPerKind()
{
    HotspotRecords records;
    for (const char *id : {"Point01", "Point03"}) {
        records.points.append(new BwPointHotspot);
        records.points.last()->id = QLatin1String(id);
    }
    records.polys.append(new BwPolyHotspot);
    records.polys.last()->id = QStringLiteral("Point02");
    // Ids are counted per kind: the poly named Point02 does not fill the points' gap, and with no
    // poly id yet the next one is Poly01.
    QCOMPARE(records.newPointId(), QStringLiteral("Point02"));
    QCOMPARE(records.newPolyId(), QStringLiteral("Poly01"));

    for (int n = 1; n <= 99; ++n) {
        records.polys.append(new BwPolyHotspot);
        records.polys.last()->id = QStringLiteral("Poly%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    // Past Poly99 the number simply grows to three digits.
    QCOMPARE(records.newPolyId(), QStringLiteral("Poly100"));
}

void tst_HotspotRecords::newAreaNumber_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("expected");
    // The result is one above the highest number in use, gaps stay unused, -3 and 300 are ignored,
    // and 0 means none is left once 255 is taken.
    QTest::newRow("none") << QList<int>{} << 1;
    QTest::newRow("gap not reused") << QList<int>{2, 5} << 6;
    QTest::newRow("out of range ignored") << QList<int>{-3, 0, 4, 300} << 5;
    QTest::newRow("255 taken") << QList<int>{1, 255} << 0;
}

void tst_HotspotRecords::newAreaNumber()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, expected);
    HotspotRecords records;
    for (int n : numbers)
        records.areas.insert(n, HotspotItem());
    QCOMPARE(records.newAreaNumber(), expected);
}

void tst_HotspotRecords::plainTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    // Tags are removed and <br/> becomes a space; a lone < that opens no tag stays.
    QTest::newRow("line break and bold") << "one<br/>two <b>three</b>" << "one two three";
    QTest::newRow("only markup") << "<i></i>" << "";
    QTest::newRow("plain") << "a < b" << "a < b";
}

void tst_HotspotRecords::plainTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(hotspotPlainTitle(title), expected);
}

void tst_HotspotRecords::polyItemReuse_data()
{
    QTest::addColumn<bool>("reuseColumn");
    QTest::addColumn<bool>("reuseRow");
    QTest::addColumn<bool>("reuseState");
    QTest::addColumn<QPoint>("columnRow");
    QTest::addColumn<bool>("shown");
    // The item sits at column 2, row 1, state 0.
    QTest::newRow("own picture") << false << false << false << QPoint(2, 1) << true;
    QTest::newRow("other column") << false << false << false << QPoint(3, 1) << false;
    QTest::newRow("all columns") << true << false << false << QPoint(5, 1) << true;
    QTest::newRow("all columns, other row") << true << false << false << QPoint(5, 0) << false;
    QTest::newRow("all rows") << false << true << false << QPoint(2, 4) << true;
    QTest::newRow("all states") << false << false << true << QPoint(7, 7) << true;
}

void tst_HotspotRecords::polyItemReuse()
{
    QFETCH(bool, reuseColumn);
    QFETCH(bool, reuseRow);
    QFETCH(bool, reuseState);
    QFETCH(QPoint, columnRow);
    QFETCH(bool, shown);
    BwPolyHotspot poly;
    poly.reuseColumn = reuseColumn;
    poly.reuseRow = reuseRow;
    poly.reuseState = reuseState;
    BwPolyHotspotItem item;
    item.column = 2;
    item.row = 1;
    // The last argument is the state, which is 0 in every row.
    QCOMPARE(poly.itemShownOn(&item, columnRow.x(), columnRow.y(), 0), shown);
}

QTEST_GUILESS_MAIN(tst_HotspotRecords)
#include "tst_hotspotrecords.moc"
