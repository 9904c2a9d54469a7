/*
 * Drives a HotspotPainter with simulated mouse and key events and checks the mask it edits, whose
 * red channel carries an area number. Each case builds a fresh Fixture, picks a tool, clicks or
 * drags, and reads the mask back through area(), touched() and touchedCount(). Other cases check
 * the zoom mapping, the overlay tint of each mask word and which keys reach keyPressed.
 */
#include "hotspots/hotspotpainter.h"
#include "hotspots/hotspotstorage.h"
#include "hotspottestsupport.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A painter on a 100 x 80 grey picture with an untouched mask, at zoom 1.
struct Fixture
{
    Fixture()
    {
        painter.image = QImage(100, 80, QImage::Format_RGB32);
        painter.image.fill(qRgb(100, 100, 100));
        painter.hotspot = QImage(100, 80, QImage::Format_RGB32);
        HotspotStorage::clearMask(&painter.hotspot);
        painter.overlay = QImage(100, 80, QImage::Format_RGB32);
        // A zero zoom keeps the previous one, as zoomMapsToPicture checks, so widget points stay
        // equal to picture points.
        painter.setZoom(0);
        painter.hotspotToOverlay();
        painter.currentHotspot = 5;
    }

    int area(int x, int y) const { return qRed(painter.hotspot.pixel(x, y)); }
    // Any nonzero word counts, so a pixel erased to area 0 is still touched.
    bool touched(int x, int y) const { return maskWord(painter.hotspot, x, y) != 0; }
    int touchedCount() const
    {
        int n = 0;
        for (int y = 0; y < painter.hotspot.height(); ++y)
            for (int x = 0; x < painter.hotspot.width(); ++x)
                n += touched(x, y);
        return n;
    }

    HotspotPainter painter;
};

} // namespace

class tst_HotspotPainter : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void polygonClosedByRightClickOrDoubleClick();
    void escapeDropsShape();
    void erasingPaintsZero();
    void zoomMapsToPicture();
    void overlayTints_data();
    void overlayTints();
    void keysArePassedOn();
};

// Each row gives a tool, a point that the drag from (20,10) to (40,30) must fill and one it must
// leave alone; the rectangle keeps its far corner (40,30) but not (42,32), while the rounded and
// ellipse shapes cut away the top left corner.
void tst_HotspotPainter::shapes_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    QTest::newRow("rectangle corners included") << int(PaintToolRect) << QPoint(40, 30) << QPoint(42, 32);
    QTest::newRow("rectangle inside") << int(PaintToolRect) << QPoint(25, 20) << QPoint(19, 20);
    QTest::newRow("rounded corner cut") << int(PaintToolRoundedRect) << QPoint(30, 25) << QPoint(20, 10);
    QTest::newRow("ellipse corner cut") << int(PaintToolEllipse) << QPoint(30, 20) << QPoint(21, 11);
}

// A drag from (20,10) to (40,30) paints the shape with the current number.
void tst_HotspotPainter::shapes()
{
    QFETCH(int, tool);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    Fixture f;
    f.painter.setTool(PaintTool(tool));
    QTest::mousePress(&f.painter, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(&f.painter, QPoint(40, 30));
    // Nothing reaches the mask while the button is down; the shape is committed only on release.
    QVERIFY(!f.touched(inside.x(), inside.y()));
    QTest::mouseRelease(&f.painter, Qt::LeftButton, {}, QPoint(40, 30));
    QCOMPARE(f.area(inside.x(), inside.y()), 5);
    QCOMPARE(maskWord(f.painter.hotspot, inside.x(), inside.y()), qRgb(5, 5, 5));
    QVERIFY(!f.touched(outside.x(), outside.y()));
    QVERIFY(f.painter.maskPainted);
}

void tst_HotspotPainter::polygonClosedByRightClickOrDoubleClick()
{
    Fixture f;
    f.painter.setTool(PaintToolPolygon);
    for (const QPoint &p : {QPoint(10, 10), QPoint(60, 10)}) {
        QTest::mousePress(&f.painter, Qt::LeftButton, {}, p);
        QTest::mouseRelease(&f.painter, Qt::LeftButton, {}, p);
    }
    QCOMPARE(f.touchedCount(), 0);
    // The right click adds (60,60) and closes the triangle: (50,30) lies between the top edge and
    // the diagonal y = x, while (15,50) lies beyond that diagonal.
    QTest::mousePress(&f.painter, Qt::RightButton, {}, QPoint(60, 60));
    QTest::mouseRelease(&f.painter, Qt::RightButton, {}, QPoint(60, 60));
    QCOMPARE(f.area(50, 30), 5);
    QVERIFY(!f.touched(15, 50));

    // A double click closes the next one; the click after it starts anew.
    f.painter.currentHotspot = 9;
    for (const QPoint &p : {QPoint(70, 70), QPoint(95, 70)}) {
        QTest::mousePress(&f.painter, Qt::LeftButton, {}, p);
        QTest::mouseRelease(&f.painter, Qt::LeftButton, {}, p);
    }
    // (95,79) is the third vertex; (90,73) is inside because the edge from (70,70) to (95,79)
    // crosses x = 90 at y = 77.2.
    QTest::mousePress(&f.painter, Qt::LeftButton, {}, QPoint(95, 79));
    QTest::mouseDClick(&f.painter, Qt::LeftButton, {}, QPoint(95, 79));
    QCOMPARE(f.area(90, 73), 9);
    const int afterFirst = f.touchedCount();
    // A lone vertex at (0,0) paints nothing, so the count stays the same.
    QTest::mousePress(&f.painter, Qt::LeftButton, {}, QPoint(0, 0));
    QTest::mouseRelease(&f.painter, Qt::LeftButton, {}, QPoint(0, 0));
    QCOMPARE(f.touchedCount(), afterFirst);
}

void tst_HotspotPainter::escapeDropsShape()
{
    for (PaintTool tool : {PaintToolPen, PaintToolPolygon}) {
        Fixture f;
        f.painter.setTool(tool);
        QTest::mousePress(&f.painter, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(&f.painter, QPoint(50, 50));
        // Escape drops the unfinished stroke or polygon, so the left and right releases that would
        // otherwise finish one paint nothing.
        QTest::keyClick(&f.painter, Qt::Key_Escape);
        QTest::mouseRelease(&f.painter, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseRelease(&f.painter, Qt::RightButton, {}, QPoint(50, 50));
        QCOMPARE(f.touchedCount(), 0);
    }
}

// Erasing writes area 0 as touched words; a single pen click paints a dot
// of the pen width.
void tst_HotspotPainter::erasingPaintsZero()
{
    Fixture f;
    f.painter.setTool(PaintToolPen);
    QTest::mouseClick(&f.painter, Qt::LeftButton, {}, QPoint(50, 40));
    QCOMPARE(f.area(50, 40), 5);
    QCOMPARE(f.area(53, 40), 5);
    QVERIFY(!f.touched(50, 30));

    f.painter.currentHotspot = 0;
    f.painter.setTool(PaintToolRect);
    QTest::mousePress(&f.painter, Qt::LeftButton, {}, QPoint(48, 38));
    QTest::mouseRelease(&f.painter, Qt::LeftButton, {}, QPoint(60, 60));
    // Current area 0 writes black words, which still count as touched.
    QCOMPARE(maskWord(f.painter.hotspot, 50, 40), qRgb(0, 0, 0));
    QVERIFY(f.touched(50, 40));
    // (46,40) lies left of the erased rectangle and keeps area 5, so with (53,40) painted and
    // (50,30) not, the dot's radius is 4 to 9 pixels.
    QCOMPARE(f.area(46, 40), 5);
}

void tst_HotspotPainter::zoomMapsToPicture()
{
    Fixture f;
    f.painter.setZoom(0.5f);
    QCOMPARE(f.painter.size(), QSize(50, 40));
    // Widget points are divided by the zoom and rounded: 10.25 / 0.5 = 20.5 gives 21 and 0.5 / 0.5
    // gives 1; a negative x still gives 0.
    QCOMPARE(f.painter.toPicture(QPointF(10.25, 0.5)), QPoint(21, 1));
    QCOMPARE(f.painter.toPicture(QPointF(-0.25, 0)), QPoint(0, 0));
    f.painter.setTool(PaintToolRect);
    // At this zoom the drag covers the picture from (20,20) to (40,40).
    QTest::mousePress(&f.painter, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&f.painter, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(f.area(20, 20), 5);
    QCOMPARE(f.area(40, 40), 5);
    QVERIFY(!f.touched(42, 42));
    f.painter.setZoom(0);
    QCOMPARE(f.painter.zoom(), 0.5f);
}

void tst_HotspotPainter::overlayTints_data()
{
    // Touched pixels halve the grey 100 to 50 and add 127 or 87 to some channels; areas 17, 15 and
    // 16 take the tints of areas 1, 14 and 0.
    QTest::addColumn<QRgb>("maskWord");
    QTest::addColumn<QRgb>("expected");
    // Picture pixel (100, 100, 100) halves to (50, 50, 50).
    QTest::newRow("no area, other channels ignored") << QRgb(0xff00ffff) << qRgb(100, 100, 100);
    QTest::newRow("current area") << qRgb(5, 5, 5) << qRgb(127 + 50, 50, 50);
    QTest::newRow("area 1") << qRgb(1, 1, 1) << qRgb(50, 50, 127 + 50);
    QTest::newRow("area 17 like 1") << qRgb(17, 17, 17) << qRgb(50, 50, 127 + 50);
    QTest::newRow("area 14") << qRgb(14, 14, 14) << qRgb(50, 87 + 50, 87 + 50);
    QTest::newRow("area 15 like 14") << qRgb(15, 15, 15) << qRgb(50, 87 + 50, 87 + 50);
    QTest::newRow("area 16 like 0") << qRgb(16, 16, 16) << qRgb(50, 127 + 50, 50);
}

void tst_HotspotPainter::overlayTints()
{
    QFETCH(QRgb, maskWord);
    QFETCH(QRgb, expected);
    Fixture f;
    f.painter.hotspot.setPixel(3, 3, maskWord);
    f.painter.hotspotToOverlayUpdate();
    QCOMPARE(f.painter.overlay.pixel(3, 3), expected);
    // With area 0 current nothing is dark red.
    f.painter.currentHotspot = 0;
    f.painter.hotspot.setPixel(4, 4, qRgb(0, 0, 0));
    f.painter.hotspotToOverlay();
    f.painter.hotspotToOverlayUpdate();
    QCOMPARE(f.painter.overlay.pixel(4, 4), qRgb(100, 100, 100));
}

void tst_HotspotPainter::keysArePassedOn()
{
    Fixture f;
    // Right is forwarded through keyPressed and Escape is not, hence a count of 1.
    QSignalSpy spy(&f.painter, &HotspotPainter::keyPressed);
    QTest::keyClick(&f.painter, Qt::Key_Right);
    QTest::keyClick(&f.painter, Qt::Key_Escape);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(tst_HotspotPainter)
#include "tst_hotspotpainter.moc"
