/*
 * Tests the image widget alone: rounding, zoomed and shifted crop rectangles, helper alpha,
 * dewobble partner choice, crop editing by mouse and keys, mask polygon drawing and editing, and
 * the eyedropper. Each Fixture builds a project from an XML fragment, gives the widget a 1200x1000
 * view and says its picture is 1000x800. Tests drive the widget with QTest or hand-built events,
 * catch its signals with QSignalSpy, and read back its rectangles and polygons. Positions use
 * view(), which adds the margin to a picture point and so assumes zoom 1 with no scroll.
 */
#include "imageprocessing/imagewidget.h"

#include "imageprocessingtestsupport.h"
#include "project/bwmaskpoly.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Filled with x, y, width and height through four arg() calls.
const QString cropXml = QStringLiteral("<crop><enable>1</enable><xpos>%1</xpos><ypos>%2</ypos>"
                                       "<width>%3</width><height>%4</height></crop>");

// A widget of 1000 x 800 picture pixels on a project with the given processing settings.
struct Fixture
{
    // Four columns and three rows by default; dewobblePartner asks for 36 columns.
    explicit Fixture(const QString &processing, int columns = 4, int rows = 3)
        : project(processingProject(processing, columns, rows))
        , widget(project.get(), nullptr)
    {
        widget.resize(1200, 1000);
        // The picture size is set without loading an image.
        widget.setImageDimensions(1000, 800);
    }
    std::unique_ptr<BwObjectProject> project;
    ImageWidget widget;
};

// View position of a zoomed point in the full framing of crop editing.
QPoint view(int zx, int zy)
{
    return QPoint(zx + ImageWidget::margin, zy + ImageWidget::margin);
}

} // namespace

// Lets data rows carry Qt::KeyboardModifiers through addColumn and QFETCH.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void roundsHalvesAwayFromZero_data();
    void roundsHalvesAwayFromZero();
    void zoomedCropRect_data();
    void zoomedCropRect();
    void enabledCropRectFollowsOffsets();
    void helperAlphaLeavesTransparentPixels();
    void dewobblePartner_data();
    void dewobblePartner();
    void cropHandlesHitInOrder_data();
    void cropHandlesHitInOrder();
    void cropDrag_data();
    void cropDrag();
    void cropResizeKeepsLastAcceptedSize();
    void controlPressPansInsteadOfEditing();
    void arrowKeys_data();
    void arrowKeys();
    void returnFinishesCropAndTravelsOn();
    void drawsPolygonAndClosesOnFirstVertex();
    void rightClickRemovesVertexOrPolygon_data();
    void rightClickRemovesVertexOrPolygon();
    void deleteKeyOnlyInMaskMode();
    void vertexDragMovesPoint();
    void edgeClickInsertsVertex_data();
    void edgeClickInsertsVertex();
    void eyedropperAveragesNeighbourhood();
};

void TestImageWidget::roundsHalvesAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("2.5") << 2.5 << 3.0;
    // Negative halves round away from zero too: -2.5 gives -3, not -2.
    QTest::newRow("-2.5") << -2.5 << -3.0;
    QTest::newRow("0.4") << 0.4 << 0.0;
    QTest::newRow("-0.4") << -0.4 << 0.0;
}

void TestImageWidget::roundsHalvesAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(ImageWidget::round(value), rounded);
}

void TestImageWidget::zoomedCropRect_data()
{
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QRect>("zoomed");
    // At zoom 0.5 the left and top halve: 10 and 20 become 5 and 10.
    QTest::newRow("half") << QRect(10, 20, 100, 50) << 0.5f << QRect(QPoint(5, 10), QPoint(53, 33));
    // At zoom 1 the zoomed rectangle ends at 298 and 198, one pixel inside the crop's own right
    // and bottom edges of 299 and 199.
    QTest::newRow("one") << QRect(100, 100, 200, 100) << 1.0f << QRect(QPoint(100, 100), QPoint(298, 198));
}

void TestImageWidget::zoomedCropRect()
{
    QFETCH(QRect, crop);
    QFETCH(float, zoom);
    QFETCH(QRect, zoomed);
    Fixture f(cropXml.arg(crop.x()).arg(crop.y()).arg(crop.width()).arg(crop.height()));
    f.widget.setZoom(zoom);
    QCOMPARE(f.widget.getZoomedCropRect(), zoomed);
}

void TestImageWidget::enabledCropRectFollowsOffsets()
{
    Fixture f(QStringLiteral("<transform><enable>1</enable><individualtransform><column>0</column><row>0</row>"
                             "<state>0</state><offx>5</offx><offy>-3</offy></individualtransform></transform>"));
    f.widget.setImageDimensions(100, 80);
    // With no crop, the whole 100x80 picture shifted by (5, -3) spans (5, -3) to (104, 76).
    QCOMPARE(f.widget.getEnabledCropRect(false, -1, -1, -1), QRect(QPoint(5, -3), QPoint(104, 76)));
    // With the first flag true, the right edge is held at 99 inside the picture; the bottom stays
    // 76.
    QCOMPARE(f.widget.getEnabledCropRect(true, -1, -1, -1), QRect(QPoint(5, -3), QPoint(99, 76)));
    // Another slot has no offset.
    QCOMPARE(f.widget.getEnabledCropRect(true, 0, 1, 0), QRect(0, 0, 100, 80));
}

void TestImageWidget::helperAlphaLeavesTransparentPixels()
{
    Fixture f{QString()};
    // Each pair is a helper alpha and the expected alpha byte. The pairs match a percentage scaled
    // to 255: 20 gives 51, and 33 gives 84.15, kept as 84.
    const QList<QPair<int, int>> cases = {{20, 51}, {33, 84}, {100, 255}};
    for (const auto &c : cases) {
        BwImage back(2, 1, BwImageFormat8, BwColor(1, 0, 0, 1));
        // The second pixel is all zero and must stay fully transparent.
        back.setPixel(1, 0, 0, 0, 0, 0);
        f.widget.setHelperAlpha(c.first);
        f.widget.setVisibleDewobbleBackImage(&back);
        // Byte 3 is read for the first, opaque pixel and byte 7 for the second.
        QCOMPARE(int(back.scanLine(0)[3]), c.second);
        QCOMPARE(int(back.scanLine(0)[7]), 0);
        // Cleared in every round because `back` is local to the loop body.
        f.widget.setVisibleDewobbleBackImage(nullptr);
    }
}

void TestImageWidget::dewobblePartner_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("backColumn");
    QTest::addColumn<int>("backRow");
    QTest::addColumn<QPoint>("backOffset");
    QTest::newRow("minor") << int(DewobbleMinor) << 30 << 1 << 21 << 1 << QPoint(0, 0);
    // Minor with anchor 30 expects back column 21; major with anchor 20 expects back column 2.
    // Both stay on row 1 without offset.
    QTest::newRow("major") << int(DewobbleMajor) << 20 << 1 << 2 << 1 << QPoint(0, 0);
    // Row 0 looks at the last row and adds that row's row offset.
    QTest::newRow("row") << int(DewobbleRow) << 0 << 0 << 5 << 2 << QPoint(7, 8);
}

void TestImageWidget::dewobblePartner()
{
    QFETCH(int, type);
    QFETCH(int, anchor);
    QFETCH(int, row);
    QFETCH(int, backColumn);
    QFETCH(int, backRow);
    QFETCH(QPoint, backOffset);
    const QString dewobble = QStringLiteral("<dewobbletransform><row>%1</row><state>0</state>"
                                            "<anchorimage>%2</anchorimage><rowoffx>%3</rowoffx>"
                                            "<rowoffy>%4</rowoffy></dewobbletransform>");
    // Two dewobble entries: one for the tested row with zero offsets, and one for row 2 with row
    // offsets 7 and 8.
    Fixture f(QStringLiteral("<transform><enable>1</enable>") + dewobble.arg(row).arg(anchor).arg(0).arg(0)
                  + dewobble.arg(2).arg(anchor).arg(7).arg(8) + QStringLiteral("</transform>"),
              36, 3);
    // Every case stands at column 5 with state 0.
    f.widget.setRowColumnState(row, 5, 0);
    f.widget.setDewobbleMode(true, DewobbleType(type));
    QCOMPARE(f.widget.backColumn(), backColumn);
    QCOMPARE(f.widget.backRow(), backRow);
    int x = 0, y = 0;
    // The expected (7, 8) for the row case is row 2's offset, as three rows make row 2 the last.
    f.widget.getDewobbleBackIndOffset(x, y);
    QCOMPARE(QPoint(x, y), backOffset);
}

void TestImageWidget::cropHandlesHitInOrder_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QRect>("expected");
    // Crop (100, 100) to (299, 199); each press drags by (+10, +10).
    QTest::newRow("top-left") << QPoint(96, 104) << QRect(QPoint(110, 110), QPoint(299, 199));
    // (105, 105) lies inside the crop yet grabs the corner, so corners are tested before the move
    // area.
    QTest::newRow("top-left at distance 5") << QPoint(105, 105) << QRect(QPoint(110, 110), QPoint(299, 199));
    // x 300 is one past the right edge 299; the drag moves the top and the right.
    QTest::newRow("top-right") << QPoint(300, 104) << QRect(QPoint(100, 110), QPoint(309, 199));
    QTest::newRow("top") << QPoint(200, 100) << QRect(QPoint(100, 110), QPoint(299, 199));
    QTest::newRow("left") << QPoint(100, 150) << QRect(QPoint(110, 100), QPoint(299, 199));
    // Only an inside press that misses every handle moves the whole rectangle by (10, 10).
    QTest::newRow("move") << QPoint(150, 150) << QRect(QPoint(110, 110), QPoint(309, 209));
    // A press outside every handle changes nothing and must emit no signal.
    QTest::newRow("outside") << QPoint(50, 50) << QRect(QPoint(100, 100), QPoint(299, 199));
}

void TestImageWidget::cropHandlesHitInOrder()
{
    QFETCH(QPoint, press);
    QFETCH(QRect, expected);
    Fixture f(cropXml.arg(100).arg(100).arg(200).arg(100));
    f.widget.setCropMode(true);
    QSignalSpy changed(&f.widget, &ImageWidget::signalCropChanged);
    QTest::mousePress(&f.widget, Qt::LeftButton, Qt::NoModifier, view(press.x(), press.y()));
    QTest::mouseMove(&f.widget, view(press.x() + 10, press.y() + 10));
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, view(press.x() + 10, press.y() + 10));
    QCOMPARE(f.widget.cropRect(), expected);
    const QRect before(QPoint(100, 100), QPoint(299, 199));
    if (expected == before) {
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(changed.count(), 1);
    // The signal carries differences. For top-left: left +10, top +10, width 190 - 200 = -10,
    // height -10.
    QCOMPARE(changed[0][0].toInt(), expected.left() - before.left());
    QCOMPARE(changed[0][1].toInt(), expected.top() - before.top());
    QCOMPARE(changed[0][2].toInt(), expected.width() - before.width());
    QCOMPARE(changed[0][3].toInt(), expected.height() - before.height());
}

void TestImageWidget::cropDrag_data()
{
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QRect>("expected");
    // From the bottom-right corner, a drag of (100, 10) keeps 2:1: the width drives the size to
    // 500, so the height becomes 250.
    QTest::newRow("shift keeps ratio") << QRect(0, 0, 400, 200) << QPoint(400, 200) << QPoint(100, 10)
                                       << Qt::KeyboardModifiers(Qt::ShiftModifier) << QRect(0, 0, 500, 250);
    // The top-left corner moves down 20, making the height 180. The width becomes 180 too, with
    // the right edge kept at 399, so x = 400 - 180 = 220.
    QTest::newRow("alt squares") << QRect(100, 100, 300, 200) << QPoint(100, 100) << QPoint(0, 20)
                                 << Qt::KeyboardModifiers(Qt::AltModifier) << QRect(220, 120, 180, 180);
    // Control with Shift squares like Alt.
    QTest::newRow("control shift squares")
        << QRect(100, 100, 300, 200) << QPoint(100, 100) << QPoint(0, 20)
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << QRect(220, 120, 180, 180);
    // A Shift move keeps only the larger axis. A (30, 30) tie moves vertically, while (31, 30)
    // moves horizontally.
    QTest::newRow("shift move vertical") << QRect(100, 100, 300, 200) << QPoint(200, 200) << QPoint(30, 30)
                                         << Qt::KeyboardModifiers(Qt::ShiftModifier) << QRect(100, 130, 300, 200);
    QTest::newRow("shift move horizontal") << QRect(100, 100, 300, 200) << QPoint(200, 200) << QPoint(31, 30)
                                           << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                           << QRect(131, 100, 300, 200);
    // Dragging the corner by 200 stops at the 1000x800 picture: right 999 and bottom 799 give
    // 100x100.
    QTest::newRow("corner stops at picture") << QRect(900, 700, 50, 50) << QPoint(950, 750) << QPoint(200, 200)
                                             << Qt::KeyboardModifiers() << QRect(900, 700, 100, 100);
}

void TestImageWidget::cropDrag()
{
    QFETCH(QRect, crop);
    QFETCH(QPoint, press);
    QFETCH(QPoint, drag);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QRect, expected);
    Fixture f(cropXml.arg(crop.x()).arg(crop.y()).arg(crop.width()).arg(crop.height()));
    f.widget.setCropMode(true);
    QSignalSpy changing(&f.widget, &ImageWidget::signalCropChanging);
    QTest::mousePress(&f.widget, Qt::LeftButton, modifiers, view(press.x(), press.y()));
    // A hand-built move carries the modifiers and the held left button, which QTest::mouseMove
    // does not pass.
    QMouseEvent move(QEvent::MouseMove, QPointF(view(press.x() + drag.x(), press.y() + drag.y())),
                     QPointF(view(press.x() + drag.x(), press.y() + drag.y())), Qt::NoButton, Qt::LeftButton,
                     modifiers);
    QApplication::sendEvent(&f.widget, &move);
    QCOMPARE(f.widget.cropRect(), expected);
    // A single move emits exactly one live change carrying the new rectangle.
    QCOMPARE(changing.count(), 1);
    QCOMPARE(changing[0][0].toRect(), expected);
}

void TestImageWidget::cropResizeKeepsLastAcceptedSize()
{
    Fixture f(cropXml.arg(100).arg(100).arg(100).arg(100));
    f.widget.setCropMode(true);
    // x 200 is one past the right edge 199, so the press takes the right edge.
    QTest::mousePress(&f.widget, Qt::LeftButton, Qt::NoModifier, view(200, 150));
    // The edge is moved left one pixel at a time, through every step down to x 120.
    for (int x = 199; x >= 120; --x)
        QTest::mouseMove(&f.widget, view(x, 150));
    // Width 21 puts the right edge at 120, since 100 + 21 - 1 = 120.
    QCOMPARE(f.widget.cropRect().width(), 21);
    // The spy is created after the moves, so it sees only what the release emits.
    QSignalSpy changed(&f.widget, &ImageWidget::signalCropChanged);
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, view(120, 150));
    // The release reports the whole resize as one difference: 21 - 100 = -79.
    QCOMPARE(changed[0], (QVariantList{0, 0, -79, 0}));
}

void TestImageWidget::controlPressPansInsteadOfEditing()
{
    Fixture f(cropXml.arg(100).arg(100).arg(200).arg(100));
    f.widget.setCropMode(true);
    QSignalSpy changed(&f.widget, &ImageWidget::signalCropChanged);
    // A hand-built press, because the press must carry Control.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(view(150, 150)), QPointF(view(150, 150)), Qt::LeftButton,
                      Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(&f.widget, &press);
    // The press is left unaccepted so another widget can pan, and the widget shows a closed hand.
    QVERIFY(!press.isAccepted());
    QCOMPARE(f.widget.cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, view(170, 170));
    QCOMPARE(changed.count(), 0);
    // Releasing after a Control press edits nothing.
    QCOMPARE(f.widget.cropRect(), QRect(100, 100, 200, 100));
}

void TestImageWidget::arrowKeys_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QVariantList>("cropArgs");
    QTest::addColumn<QVariantList>("indArgs");
    QTest::addColumn<QVariantList>("dewobbleArgs");
    // A row's lists are empty for signals that must not be sent.
    const QVariantList none;
    // Shift+Left moves the crop by 10 pixels.
    QTest::newRow("crop shift left") << "crop" << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                     << QVariantList{-10, 0, 0, 0} << none << none;
    // In individual transform mode, the arguments end with the row 1, column 2 and state 0 set in
    // the test.
    QTest::newRow("offset shift left") << "ind" << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                       << none << QVariantList{-10, 0, 1, 2, 0} << none;
    // Dewobble arrows without Shift step one pixel; the eight arguments are compared whole.
    QTest::newRow("dewobble row down") << "row" << int(Qt::Key_Down) << Qt::KeyboardModifiers() << none << none
                                       << QVariantList{1, 0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("dewobble major up") << "major" << int(Qt::Key_Up) << Qt::KeyboardModifiers() << none << none
                                       << QVariantList{1, 0, 0, -1, 0, 0, 0, 0};
}

void TestImageWidget::arrowKeys()
{
    QFETCH(QString, mode);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QVariantList, cropArgs);
    QFETCH(QVariantList, indArgs);
    QFETCH(QVariantList, dewobbleArgs);
    Fixture f{QString()};
    f.widget.setRowColumnState(1, 2, 0);
    if (mode == QLatin1String("crop"))
        f.widget.setCropMode(true);
    else if (mode == QLatin1String("ind"))
        f.widget.setIndividualTransformMode(true);
    else
        f.widget.setDewobbleMode(true, mode == QLatin1String("row") ? DewobbleRow : DewobbleMajor);
    QSignalSpy crop(&f.widget, &ImageWidget::signalCropChanged);
    QSignalSpy ind(&f.widget, &ImageWidget::signalIndTransChanged);
    QSignalSpy dewobble(&f.widget, &ImageWidget::signalDewobbleTransformChanged);
    QSignalSpy dewobbleLive(&f.widget, &ImageWidget::signalDewobbleChanged);
    QTest::keyClick(&f.widget, Qt::Key(key), modifiers);
    // Only the first emission of each signal is compared; an empty list stands for no emission.
    QCOMPARE(crop.isEmpty() ? QVariantList() : crop[0], cropArgs);
    QCOMPARE(ind.isEmpty() ? QVariantList() : ind[0], indArgs);
    QCOMPARE(dewobble.isEmpty() ? QVariantList() : dewobble[0], dewobbleArgs);
    // The live dewobble signal fires once exactly when the dewobble transform signal does.
    QCOMPARE(dewobbleLive.count(), dewobbleArgs.isEmpty() ? 0 : 1);
    if (!dewobbleArgs.isEmpty()) {
        // The widget's own offset moved at once.
        int x = 0, y = 0;
        f.widget.getDewobbleOffset(x, y);
        // Down moves the widget's offset by +1 on y and Up by -1.
        QCOMPARE(QPoint(x, y), QPoint(0, key == Qt::Key_Down ? 1 : -1));
    }
}

void TestImageWidget::returnFinishesCropAndTravelsOn()
{
    Fixture f{QString()};
    QSignalSpy finished(&f.widget, &ImageWidget::signalCropFinished);
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&f.widget, &plain);
    // Outside crop mode, Return is ignored and no finish is signalled.
    QVERIFY(!plain.isAccepted());
    QCOMPARE(finished.count(), 0);
    f.widget.setCropMode(true);
    QKeyEvent inCrop(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&f.widget, &inCrop);
    // In crop mode, Return signals the finish but stays unaccepted, so a parent still receives the
    // key.
    QVERIFY(!inCrop.isAccepted());
    QCOMPARE(finished.count(), 1);
}

void TestImageWidget::drawsPolygonAndClosesOnFirstVertex()
{
    Fixture f(QStringLiteral("<masks><enable>1</enable></masks>"));
    f.widget.setZoom(2.0f);
    f.widget.setMaskMode(true);
    QSignalSpy created(&f.widget, &ImageWidget::signalCreateMaskPoly);
    QSignalSpy selected(&f.widget, &ImageWidget::signalMaskPolySelected);
    // Picture point p lies at view M + 2p (no crop, no scroll).
    auto at = [](int x, int y) { return QPoint(ImageWidget::margin + 2 * x, ImageWidget::margin + 2 * y); };
    // The double-click starts the polygon at (10, 10).
    QTest::mouseDClick(&f.widget, Qt::LeftButton, Qt::NoModifier, at(10, 10));
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, at(100, 10));
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, at(100, 100));
    // Three vertices alone do not make a polygon.
    QCOMPARE(created.count(), 0);
    // Four pixels from the first vertex adds one; three pixels closes the polygon.
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, at(14, 10));
    QCOMPARE(created.count(), 0);
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, at(13, 10));
    QCOMPARE(created.count(), 1);
    auto *poly = created[0][0].value<BwMaskPoly *>();
    // The closing click adds no vertex; the fourth point stays the earlier click at (14, 10).
    QCOMPARE(poly->points, QPolygon({QPoint(10, 10), QPoint(100, 10), QPoint(100, 100), QPoint(14, 10)}));
    // New polygons get an id starting with a brace.
    QVERIFY(poly->id.startsWith(QLatin1Char('{')));
    // The new polygon becomes the selected one.
    QCOMPARE(selected.last()[0].value<BwMaskPoly *>(), poly);
}

void TestImageWidget::rightClickRemovesVertexOrPolygon_data()
{
    QTest::addColumn<QString>("polygon");
    QTest::addColumn<bool>("deleted");
    // Removing a vertex from a triangle leaves too few points, so the whole polygon is deleted
    // instead.
    QTest::newRow("triangle") << "(10,10)(100,10)(100,100)" << true;
    // A square loses its vertex and remains a triangle.
    QTest::newRow("square") << "(10,10)(100,10)(100,100)(10,100)" << false;
}

void TestImageWidget::rightClickRemovesVertexOrPolygon()
{
    QFETCH(QString, polygon);
    QFETCH(bool, deleted);
    Fixture f(QStringLiteral("<masks><enable>1</enable><maskpoly><id>{a}</id><column>0</column><row>0</row>"
                             "<state>0</state><polygon>%1</polygon></maskpoly></masks>")
                  .arg(polygon));
    f.widget.setMaskMode(true);
    QCOMPARE(f.widget.currentPolys().size(), 1);
    QSignalSpy del(&f.widget, &ImageWidget::signalDeleteMaskPoly);
    QSignalSpy modified(&f.widget, &ImageWidget::signalModifyMaskPoly);
    QSignalSpy selected(&f.widget, &ImageWidget::signalMaskPolySelected);
    // The left click selects the polygon first.
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, view(50, 50));
    QCOMPARE(f.widget.selectedPoly(), f.widget.currentPolys().first());
    // (101, 11) is one pixel from vertex (100, 10).
    QTest::mouseClick(&f.widget, Qt::RightButton, Qt::NoModifier, view(101, 11));
    QCOMPARE(del.count(), deleted ? 1 : 0);
    QCOMPARE(modified.count(), deleted ? 0 : 1);
    if (deleted)
        QCOMPARE(selected.last()[0].value<BwMaskPoly *>(), nullptr);
    else
        QCOMPARE(f.widget.selectedPoly()->points.size(), 3);
}

void TestImageWidget::deleteKeyOnlyInMaskMode()
{
    Fixture f(QStringLiteral("<masks><enable>1</enable><maskpoly><id>{a}</id><column>0</column><row>0</row>"
                             "<state>0</state><polygon>(10,10)(100,10)(100,100)</polygon></maskpoly></masks>"));
    f.widget.setMaskMode(true);
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, view(80, 30));
    QVERIFY(f.widget.selectedPoly());
    QSignalSpy del(&f.widget, &ImageWidget::signalDeleteMaskPoly);
    // A selection made in mask mode survives into crop mode, where Delete must still do nothing.
    f.widget.setMaskMode(false);
    f.widget.setCropMode(true);
    QTest::keyClick(&f.widget, Qt::Key_Delete);
    QCOMPARE(del.count(), 0);
    f.widget.setCropMode(false);
    f.widget.setMaskMode(true);
    // Backspace deletes like Delete.
    QTest::keyClick(&f.widget, Qt::Key_Backspace);
    QCOMPARE(del.count(), 1);
}

void TestImageWidget::vertexDragMovesPoint()
{
    Fixture f(QStringLiteral("<masks><enable>1</enable><maskpoly><id>{a}</id><column>0</column><row>0</row>"
                             "<state>0</state><polygon>(10,10)(100,10)(100,100)</polygon></maskpoly></masks>"));
    f.widget.setMaskMode(true);
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, view(80, 30));
    QSignalSpy modified(&f.widget, &ImageWidget::signalModifyMaskPoly);
    // The press at (102, 98) is near vertex (100, 100), so it grabs that vertex.
    QTest::mousePress(&f.widget, Qt::LeftButton, Qt::NoModifier, view(102, 98));
    QMouseEvent move(QEvent::MouseMove, QPointF(view(130, 140)), QPointF(view(130, 140)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.widget, &move);
    // Moving the vertex emits nothing; the one modification comes on release.
    QCOMPARE(modified.count(), 0);
    QTest::mouseRelease(&f.widget, Qt::LeftButton, Qt::NoModifier, view(130, 140));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified[0][0].value<BwMaskPoly *>()->points,
             QPolygon({QPoint(10, 10), QPoint(100, 10), QPoint(130, 140)}));
}

void TestImageWidget::edgeClickInsertsVertex_data()
{
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("vertices");
    // (50, 12) lies 2 pixels off the edge (10, 10)-(100, 10) and between its ends, so a vertex is
    // inserted and one modification emitted.
    QTest::newRow("middle of an edge") << QPoint(50, 12) << 4;
    // (120, 10) lies on the edge's line but past its end at (100, 10), so nothing is inserted.
    QTest::newRow("beyond an end point") << QPoint(120, 10) << 3;
}

void TestImageWidget::edgeClickInsertsVertex()
{
    QFETCH(QPoint, click);
    QFETCH(int, vertices);
    Fixture f(QStringLiteral("<masks><enable>1</enable><maskpoly><id>{a}</id><column>0</column><row>0</row>"
                             "<state>0</state><polygon>(10,10)(100,10)(100,100)</polygon></maskpoly></masks>"));
    f.widget.setMaskMode(true);
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, view(80, 30));
    QSignalSpy modified(&f.widget, &ImageWidget::signalModifyMaskPoly);
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, view(click.x(), click.y()));
    QCOMPARE(f.widget.currentPolys().first()->points.size(), vertices);
    QCOMPARE(modified.count(), vertices == 4 ? 1 : 0);
}

void TestImageWidget::eyedropperAveragesNeighbourhood()
{
    Fixture f{QString()};
    BwImage picture(1000, 800, BwImageFormat8, BwColor(0, 0, 0, 1));
    // Only pixel (0, 0) of the black unprocessed picture is lit.
    picture.setPixel(0, 0, 1, 1, 1, 1);
    BwImage visible(10, 10, BwImageFormat8, BwColor(0, 0, 0, 1));
    // The visible image is 10x10 and red only at (0, 0), so its green stays 0.
    visible.setPixel(0, 0, 1, 0, 0, 1);
    f.widget.setUnprocessedImage(&picture);
    f.widget.setVisibleImage(&visible);
    f.widget.setEyedropperMode(true);
    QSignalSpy sampled(&f.widget, &ImageWidget::signalColorSampled);
    // At the visible image's top-left pixel a 2 x 2 block is averaged.
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(f.widget.gapX(), f.widget.gapY()));
    QCOMPARE(sampled.count(), 1);
    QVERIFY(qAbs(sampled[0][0].value<QColor>().redF() - 0.25f) < 0.01f);
    QVERIFY(qAbs(sampled[0][1].value<QColor>().redF() - 0.25f) < 0.01f);
    QVERIFY(sampled[0][1].value<QColor>().greenF() < 0.01f);
    // Beside the visible image the processed colour stays invalid.
    QTest::mouseClick(&f.widget, Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
    QCOMPARE(sampled.count(), 2);
    QVERIFY(!sampled[1][1].value<QColor>().isValid());
    QVERIFY(sampled[1][0].value<QColor>().isValid());
    // Cleared before `visible` goes out of scope, as the fixture's widget is destroyed after it.
    f.widget.setVisibleImage(nullptr);
}

QTEST_MAIN(TestImageWidget)
#include "tst_imagewidget.moc"
