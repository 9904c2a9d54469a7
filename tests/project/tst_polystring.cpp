/*
 * Table-driven tests for the text form of polygons. generatePolyString writes each point as
 * "(x,y)" with nothing between points. parsePolyString reads such text and appends the points it
 * accepts to the polygon it is given. The parse rows show how malformed text comes out: bad points
 * are dropped, an unclosed or doubly closed point still yields a changed point, and a space after
 * the comma yields nothing.
 */
#include "project/polystring.h"

#include <QTest>

class TestPolyString : public QObject
{
    Q_OBJECT

private slots:
    void generate_data();
    void generate();
    void parse_data();
    void parse();
};

void TestPolyString::generate_data()
{
    QTest::addColumn<QPolygon>("polygon");
    QTest::addColumn<QString>("text");

    QTest::newRow("two points") << QPolygon({QPoint(1, 2), QPoint(30, 40)}) << "(1,2)(30,40)";
    QTest::newRow("empty") << QPolygon() << "";
    QTest::newRow("negative") << QPolygon({QPoint(-5, 3)}) << "(-5,3)";
}

void TestPolyString::generate()
{
    QFETCH(QPolygon, polygon);
    QFETCH(QString, text);
    QCOMPARE(generatePolyString(polygon), text);
}

void TestPolyString::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPolygon>("points");

    QTest::newRow("two points") << "(1,2)(30,40)" << QPolygon({QPoint(1, 2), QPoint(30, 40)});
    QTest::newRow("space between") << "(1,2) (30,40)" << QPolygon({QPoint(1, 2), QPoint(30, 40)});
    QTest::newRow("negative") << "(-5,3)(7,-8)" << QPolygon({QPoint(-5, 3), QPoint(7, -8)});
    // A polygon reaching past the left and top edges of a crop.
    QTest::newRow("beyond the crop") << "(-50,10)(200,10)(200,200)(-50,-200)"
                                     << QPolygon({QPoint(-50, 10), QPoint(200, 10), QPoint(200, 200), QPoint(-50, -200)});
    // Both malformed points are skipped and parsing carries on to the well-formed third.
    QTest::newRow("stray minus") << "(-,3)(5,--3)(4,5)" << QPolygon({QPoint(4, 5)});
    // With no closing parenthesis the point still counts, but its y comes back as 34, not 345.
    QTest::newRow("unclosed at end") << "(12,345" << QPolygon({QPoint(12, 34)});
    // An extra closing parenthesis changes the point itself: (1,0) is expected, not (1,2).
    QTest::newRow("double close") << "(1,2))" << QPolygon({QPoint(1, 0)});
    // A space after the comma makes the point unreadable, though a space between points is
    // accepted.
    QTest::newRow("space after comma") << "(1, 2)" << QPolygon();
    QTest::newRow("garbage") << "no points here" << QPolygon();
}

void TestPolyString::parse()
{
    QFETCH(QString, text);
    QFETCH(QPolygon, points);

    // Parsing appends to what the polygon holds.
    QPolygon polygon({QPoint(9, 9)});
    parsePolyString(text, &polygon);
    // The expected polygon is the seed point followed by the row's points, so text with no
    // readable point leaves the seed alone.
    QCOMPARE(polygon, QPolygon({QPoint(9, 9)}) + points);
}

QTEST_GUILESS_MAIN(TestPolyString)
#include "tst_polystring.moc"
