/*
 * Tests how mask polygons stored in a project's image-processing config are chosen for a slot,
 * saved and reloaded, and painted into a one-bit mask. The helpers build a minimal project from a
 * column, row and state count, add polygon nodes with their slot and reuse flags, and test single
 * mask pixels. loadMaskPolygons fills a caller-owned list of BwMaskPoly for one slot, and
 * getMaskImage paints that slot's polygons and the chosen border lines, moving the polygons by
 * scale, rectangle and offset.
 */
#include "project/bwmaskpoly.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/polystring.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectmasks.h"

#include <QTest>

#include <memory>

namespace {

// Deletes the polygons of a list when the test leaves.
struct PolyList
{
    QVector<BwMaskPoly *> items;
    ~PolyList() { qDeleteAll(items); }
};

// Returns null when the config text is refused; each test checks this with QVERIFY before using
// the project.
std::unique_ptr<BwObjectProject> newProject(int columns = 6, int rows = 4, int states = 2)
{
    auto project = std::make_unique<BwObjectProject>();
    const QString xml = QStringLiteral("<c><object><input><columns>%1</columns><rows>%2</rows>"
                                       "<states>%3</states></input></object></c>")
                            .arg(columns)
                            .arg(rows)
                            .arg(states);
    if (project->initFromConfigString(xml) != 0)
        return nullptr;
    return project;
}

SfgConfigObjectMasks *masksOf(BwObjectProject *project)
{
    return project->config->imageProcessing->masks;
}

// A polygon on slot (column, row, state); reuse holds the letters c, r and s
// for the flags that are on.
SfgConfigObjectMaskPoly *addPolygon(BwObjectProject *project, QList<int> slot, const QString &reuse,
                                    const QPolygon &points)
{
    // The node is added to the project's config, so the project owns it and the returned pointer
    // only sets its fields.
    SfgConfigObjectMaskPoly *node = masksOf(project)->addNewPolygon();
    node->setColumn(slot[0]);
    node->setRow(slot[1]);
    node->setState(slot[2]);
    node->setReuseColumn(reuse.contains(QLatin1Char('c')));
    node->setReuseRow(reuse.contains(QLatin1Char('r')));
    node->setReuseState(reuse.contains(QLatin1Char('s')));
    // Points are stored as text, the form the save test looks for.
    node->setPolygon(generatePolyString(points));
    return node;
}

QPolygon squareAround(QPoint centre, int half)
{
    // The corners are the centre plus and minus half, so a half of 20 spans 40 pixels from edge to
    // edge.
    return QPolygon(QRect(centre - QPoint(half, half), centre + QPoint(half, half)));
}

bool masked(const QImage &mask, int x, int y)
{
    // Index 1 is the white entry of the mask's colour table, that is a masked pixel.
    return mask.pixelIndex(x, y) == 1;
}

} // namespace

class TestBwMaskPoly : public QObject
{
    Q_OBJECT

private slots:
    // Slot numbers and reuse flags are written through the keyword maps, so the maps are set up
    // once for all tests.
    void initTestCase() { initObjectConfigMaps(); }
    void selection_data();
    void selection();
    void nodesSurviveSaveAndLoad();
    void refillDeletesOldEntries();
    void polygonPlacement_data();
    void polygonPlacement();
    void onlyTheSlotsPolygonsPaint();
    void borders_data();
    void borders();
    void unusableSize();
};

void TestBwMaskPoly::selection_data()
{
    QTest::addColumn<QList<int>>("drawnOn");
    QTest::addColumn<QString>("reuse");
    QTest::addColumn<QList<int>>("slot");
    QTest::addColumn<bool>("applies");

    const QList<int> origin{2, 0, 0};
    // Without flags a polygon reaches only its own slot; with r it reaches any row and state of
    // its column, with c other columns and states of its row, and with s other columns and rows of
    // its state.
    QTest::newRow("own slot") << origin << "" << QList<int>{2, 0, 0} << true;
    QTest::newRow("other state, no reuse") << origin << "" << QList<int>{2, 0, 1} << false;
    QTest::newRow("reuse row: other row") << origin << "r" << QList<int>{2, 1, 0} << true;
    QTest::newRow("reuse row: other state") << origin << "r" << QList<int>{2, 0, 1} << true;
    QTest::newRow("reuse row: other column") << origin << "r" << QList<int>{3, 0, 0} << false;
    QTest::newRow("reuse column: other column") << origin << "c" << QList<int>{5, 0, 1} << true;
    QTest::newRow("reuse column: other row") << origin << "c" << QList<int>{2, 1, 0} << false;
    QTest::newRow("reuse state: other column") << origin << "s" << QList<int>{5, 0, 0} << true;
    QTest::newRow("reuse state: other row") << origin << "s" << QList<int>{2, 3, 0} << true;
    QTest::newRow("reuse state: other state") << origin << "s" << QList<int>{2, 0, 1} << false;
}

void TestBwMaskPoly::selection()
{
    QFETCH(QList<int>, drawnOn);
    QFETCH(QString, reuse);
    QFETCH(QList<int>, slot);
    QFETCH(bool, applies);

    auto project = newProject();
    QVERIFY(project);
    addPolygon(project.get(), drawnOn, reuse, squareAround(QPoint(50, 50), 5));
    PolyList list;
    project->loadMaskPolygons(&list.items, slot[0], slot[1], slot[2]);
    QCOMPARE(list.items.size(), applies ? 1 : 0);
}

void TestBwMaskPoly::nodesSurviveSaveAndLoad()
{
    auto project = newProject();
    QVERIFY(project);
    const QPolygon triangle({QPoint(10, 20), QPoint(200, 20), QPoint(105, 180)});
    // "cs" sets reuseColumn and reuseState but not reuseRow, which is checked after the reload.
    addPolygon(project.get(), {1, 2, 1}, QStringLiteral("cs"), triangle)->setId(QStringLiteral("{a}"));
    addPolygon(project.get(), {1, 2, 1}, QString(), QPolygon())->setId(QStringLiteral("{b}"));
    // {c} lies on another slot without reuse, so slot (1, 2, 1) gets only {a} and {b}, in the
    // order they were added.
    addPolygon(project.get(), {4, 0, 0}, QString(), triangle)->setId(QStringLiteral("{c}"));

    const QString saved = project->saveConfigToString();
    // Points are saved as parenthesised pairs in one text.
    QVERIFY(saved.contains(QLatin1String("<polygon>(10,20)(200,20)(105,180)</polygon>")));
    BwObjectProject reloaded;
    QCOMPARE(reloaded.initFromConfigString(saved), 0);

    PolyList list;
    reloaded.loadMaskPolygons(&list.items, 1, 2, 1);
    QCOMPARE(list.items.size(), 2);
    const BwMaskPoly *first = list.items.at(0);
    QCOMPARE(first->id, QStringLiteral("{a}"));
    QCOMPARE(QList<int>({first->column, first->row, first->state}), QList<int>({1, 2, 1}));
    QVERIFY(first->reuseColumn && !first->reuseRow && first->reuseState);
    QCOMPARE(first->points, triangle);
    // Without a polygon text the polygon has no points.
    QCOMPARE(list.items.at(1)->id, QStringLiteral("{b}"));
    QVERIFY(list.items.at(1)->points.isEmpty());
}

void TestBwMaskPoly::refillDeletesOldEntries()
{
    auto project = newProject();
    QVERIFY(project);
    addPolygon(project.get(), {0, 0, 0}, QString(), squareAround(QPoint(5, 5), 2));
    PolyList list;
    project->loadMaskPolygons(&list.items, 0, 0, 0);
    QCOMPARE(list.items.size(), 1);
    // Run under a leak checker this shows a lost object if the old entry survives.
    project->loadMaskPolygons(&list.items, 3, 3, 1);
    // Reloading into a filled list empties it first, so a slot without polygons leaves it empty.
    QVERIFY(list.items.isEmpty());
}

void TestBwMaskPoly::polygonPlacement_data()
{
    // Every row satisfies lands = (source - offset) * scale - rectTopLeft; in "all three", x is
    // (300 - 200) * 2 - 300 = -100 and y is (250 - 180) * 2 - 100 = 40.
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPoint>("rectTopLeft");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPoint>("lands");

    // Source vertex (300, 250) in every row.
    QTest::newRow("scaled and shifted") << 0.5f << QPoint(0, 0) << QPointF(100, 50) << QPoint(100, 100);
    QTest::newRow("cut out") << 1.0f << QPoint(100, 50) << QPointF(0, 0) << QPoint(200, 200);
    QTest::newRow("all three") << 2.0f << QPoint(300, 100) << QPointF(200, 180) << QPoint(-100, 40);
    QTest::newRow("identity") << 1.0f << QPoint(0, 0) << QPointF(0, 0) << QPoint(300, 250);
}

void TestBwMaskPoly::polygonPlacement()
{
    QFETCH(float, scale);
    QFETCH(QPoint, rectTopLeft);
    QFETCH(QPointF, offset);
    QFETCH(QPoint, lands);

    auto project = newProject();
    QVERIFY(project);
    // A square of 40 source pixels around the vertex.
    addPolygon(project.get(), {0, 0, 0}, QString(), squareAround(QPoint(300, 250), 20));
    const QSize size(400, 300);
    const QImage mask = project->getMaskImage(0, 0, 0, size, QRect(rectTopLeft, size), scale, offset);
    QCOMPARE(mask.format(), QImage::Format_Mono);
    QCOMPARE(mask.size(), size);
    // Two entries, black then white, so a pixel index of 1 is white.
    QCOMPARE(mask.colorTable(), QList<QRgb>({qRgb(0, 0, 0), qRgb(255, 255, 255)}));

    // The square's inside is masked around the landing point, give or take
    // the pixel that aliased drawing rounds at the edge; nothing further out is.
    const int reach = int(20 * scale);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            // The distance is the larger axis difference, so points at equal distance form a
            // square like the polygon.
            const int distance = qMax(qAbs(x - lands.x()), qAbs(y - lands.y()));
            if (distance < reach - 1)
                QVERIFY2(masked(mask, x, y), qPrintable(QStringLiteral("hole at %1,%2").arg(x).arg(y)));
            else if (distance > reach + 1)
                QVERIFY2(!masked(mask, x, y), qPrintable(QStringLiteral("stray pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TestBwMaskPoly::onlyTheSlotsPolygonsPaint()
{
    auto project = newProject();
    QVERIFY(project);
    // This square belongs to slot (1, 1, 0) and the larger one to (0, 0, 0); only the first slot
    // is painted.
    addPolygon(project.get(), {1, 1, 0}, QString(), QPolygon(QRect(QPoint(10, 10), QPoint(30, 30))));
    addPolygon(project.get(), {0, 0, 0}, QString(), QPolygon(QRect(QPoint(0, 0), QPoint(60, 60))));
    // Crossing edges: the middle square is covered twice and stays unmasked.
    addPolygon(project.get(), {1, 1, 0}, QString(),
               QPolygon({QPoint(40, 10), QPoint(60, 10), QPoint(60, 30), QPoint(40, 30), QPoint(40, 10),
                         QPoint(45, 15), QPoint(55, 15), QPoint(55, 25), QPoint(45, 25), QPoint(45, 15)}));
    const QImage mask = project->getMaskImage(1, 1, 0, QSize(64, 64), QRect(0, 0, 64, 64), 1.0f, QPointF());
    QVERIFY(masked(mask, 20, 20));
    QVERIFY(masked(mask, 12, 28));
    // (5, 5) lies only in the square of slot (0, 0, 0), so finding it unmasked shows that other
    // slots do not paint.
    QVERIFY(!masked(mask, 5, 5));
    QVERIFY(!masked(mask, 35, 35));
    // (42, 20) lies between the outer and inner squares, while (50, 20) lies inside both.
    QVERIFY(masked(mask, 42, 20));
    QVERIFY(!masked(mask, 50, 20));
}

void TestBwMaskPoly::borders_data()
{
    QTest::addColumn<QString>("sides");

    // Sides are the letters l, t, r and b; with no sides and no polygons nothing is masked.
    QTest::newRow("none") << "";
    QTest::newRow("left") << "l";
    QTest::newRow("top") << "t";
    QTest::newRow("right") << "r";
    QTest::newRow("bottom") << "b";
    QTest::newRow("frame") << "ltrb";
}

void TestBwMaskPoly::borders()
{
    QFETCH(QString, sides);

    auto project = newProject();
    QVERIFY(project);
    SfgConfigObjectMasks *masks = masksOf(project.get());
    masks->setMaskLeft(sides.contains(QLatin1Char('l')));
    masks->setMaskTop(sides.contains(QLatin1Char('t')));
    masks->setMaskRight(sides.contains(QLatin1Char('r')));
    masks->setMaskBottom(sides.contains(QLatin1Char('b')));
    // The rectangle, scale and offset move polygons only, never the borders.
    const QImage mask =
        project->getMaskImage(0, 0, 0, QSize(37, 21), QRect(100, 80, 37, 21), 0.25f, QPointF(7, 9));
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 37; ++x) {
            // Each border is one pixel line on the image edge: column 0, row 0, column 36 and row
            // 20 of the 37 by 21 image.
            const bool expected = (x == 0 && sides.contains(QLatin1Char('l')))
                                  || (y == 0 && sides.contains(QLatin1Char('t')))
                                  || (x == 36 && sides.contains(QLatin1Char('r')))
                                  || (y == 20 && sides.contains(QLatin1Char('b')));
            QVERIFY2(masked(mask, x, y) == expected, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TestBwMaskPoly::unusableSize()
{
    auto project = newProject();
    QVERIFY(project);
    masksOf(project.get())->setMaskLeft(true);
    addPolygon(project.get(), {0, 0, 0}, QString(), squareAround(QPoint(5, 5), 3));
    // A zero or negative size gives a null image, even with a border and a polygon to paint.
    QVERIFY(project->getMaskImage(0, 0, 0, QSize(0, 10), QRect(), 1.0f, QPointF()).isNull());
    QVERIFY(project->getMaskImage(0, 0, 0, QSize(-4, -4), QRect(), 1.0f, QPointF()).isNull());
}

// No widgets are used, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestBwMaskPoly)
#include "tst_bwmaskpoly.moc"
