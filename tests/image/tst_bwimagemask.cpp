/*
 * Checks BwImageMask, which takes a one-bit picture of masked pixels, builds a distance map with
 * calcDistanceMap, and then blends a colour into a picture with maskImage. Each test first calls
 * init with a mask from monoMask, then calcDistanceMap, then reads distance or calls maskImage.
 * The distance tests compare against exact Euclidean distances. The painting tests compare against
 * a feathered blend. The last test checks that maskImage leaves the picture alone when init was
 * skipped, when the mask size differs from the picture, or when the mask is not indexed.
 */
#include "image/bwimage.h"
#include "image/bwimagemask.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>

namespace {

// Builds a w by h one-bit mask in which only the listed points hold index 1 (white) and all others
// index 0 (black), so masked pixels are the white ones.
QImage monoMask(int w, int h, const QVector<QPoint> &masked)
{
    QImage mask(w, h, QImage::Format_Mono);
    mask.setColorCount(2);
    mask.setColor(0, qRgb(0, 0, 0));
    mask.setColor(1, qRgb(255, 255, 255));
    // A new QImage's pixel data is uninitialised, so fill(0) is needed to clear every pixel before
    // the listed points are set.
    mask.fill(0);
    for (const QPoint &p : masked)
        mask.setPixel(p, 1);
    return mask;
}

} // namespace

class TestBwImageMask : public QObject
{
    Q_OBJECT

private slots:
    void distances_data();
    void distances();
    void matchesBruteForce();
    void paint_data();
    void paint();
    void noMaskLeavesPicture();
    void wrongPictureSize();
};

void TestBwImageMask::distances_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<QPoint>>("masked");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<float>("distance");
    // One masked pixel in the middle of an 11 x 11 mask, so each expected value is the
    // straight-line distance to (5, 5); for the corner (0, 10) that is sqrt(5 * 5 + 5 * 5) =
    // sqrt(50).
    const QVector<QPoint> centre { QPoint(5, 5) };
    QTest::newRow("on the mask") << QSize(11, 11) << centre << QPoint(5, 5) << 0.0f;
    QTest::newRow("edge neighbour") << QSize(11, 11) << centre << QPoint(5, 4) << 1.0f;
    QTest::newRow("left neighbour") << QSize(11, 11) << centre << QPoint(4, 5) << 1.0f;
    QTest::newRow("diagonal") << QSize(11, 11) << centre << QPoint(6, 6) << float(M_SQRT2);
    QTest::newRow("knight") << QSize(11, 11) << centre << QPoint(7, 6) << std::sqrt(5.0f);
    QTest::newRow("corner") << QSize(11, 11) << centre << QPoint(0, 10) << std::sqrt(50.0f);
    QTest::newRow("1 x 1 masked") << QSize(1, 1) << QVector<QPoint> { QPoint(0, 0) } << QPoint(0, 0) << 0.0f;
    // With nothing masked, the map is expected to hold the far value 100000 rather than an
    // infinity.
    QTest::newRow("1 x 1 free") << QSize(1, 1) << QVector<QPoint>() << QPoint(0, 0) << 100000.0f;
}

void TestBwImageMask::distances()
{
    QFETCH(QSize, size);
    QFETCH(QVector<QPoint>, masked);
    QFETCH(QPoint, at);
    QFETCH(float, distance);
    BwImageMask mask;
    mask.init(monoMask(size.width(), size.height(), masked));
    mask.calcDistanceMap();
    QVERIFY(std::fabs(mask.distance(at.x(), at.y()) - distance) < 1e-5f);
}

void TestBwImageMask::matchesBruteForce()
{
    // Fixed seed 17 keeps the twelve random points the same on every run; a point may repeat,
    // which the brute-force minimum below handles.
    QRandomGenerator rng(17);
    QVector<QPoint> masked;
    for (int i = 0; i < 12; ++i)
        masked << QPoint(rng.bounded(37), rng.bounded(23));
    BwImageMask mask;
    mask.init(monoMask(37, 23, masked));
    mask.calcDistanceMap();
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            // Brute force: the smallest Euclidean distance from (x, y) to any masked point is the
            // exact answer the map must match within 1e-4.
            double best = 1e9;
            for (const QPoint &p : masked)
                best = std::min(best, std::hypot(double(p.x() - x), double(p.y() - y)));
            QVERIFY2(std::fabs(mask.distance(x, y) - best) < 1e-4, qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
}

void TestBwImageMask::paint_data()
{
    QTest::addColumn<float>("feather");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<BwColor>("expected");
    // Picture (0, 0.5, 1, 1) with one masked pixel at (5, 5); colour (1, 0, 0, 1).
    QTest::newRow("masked pixel") << 4.0f << QPoint(5, 5) << BwColor(1, 0, 0, 1);
    // (7, 5) is 2 pixels from the mask, half of feather 4, so colour (1, 0, 0) and picture (0,
    // 0.5, 1) mix half and half to give (0.5, 0.25, 0.5).
    QTest::newRow("half feather") << 4.0f << QPoint(7, 5) << BwColor(0.5f, 0.25f, 0.5f, 1);
    // Distance 5 is past feather 4, so the picture keeps its own colour.
    QTest::newRow("beyond feather") << 4.0f << QPoint(10, 5) << BwColor(0, 0.5f, 1, 1);
    QTest::newRow("feather 0, mask") << 0.0f << QPoint(5, 5) << BwColor(1, 0, 0, 1);
    // With feather 0 only the masked pixel takes the colour; its neighbour at distance 1 is
    // untouched.
    QTest::newRow("feather 0, neighbour") << 0.0f << QPoint(6, 5) << BwColor(0, 0.5f, 1, 1);
}

void TestBwImageMask::paint()
{
    QFETCH(float, feather);
    QFETCH(QPoint, at);
    QFETCH(BwColor, expected);
    BwImage picture(11, 11, BwImageFormatFloat, BwColor(0, 0.5f, 1, 1));
    BwImageMask mask;
    mask.init(monoMask(11, 11, { QPoint(5, 5) }));
    mask.calcDistanceMap();
    mask.maskImage(&picture, feather, BwColor(1, 0, 0, 1));
    const BwColor c = picture.pixel(at.x(), at.y());
    QVERIFY2(std::fabs(c.r - expected.r) < 1e-6f && std::fabs(c.g - expected.g) < 1e-6f &&
                 std::fabs(c.b - expected.b) < 1e-6f && std::fabs(c.a - expected.a) < 1e-6f,
             qPrintable(c.toString() + QString::number(c.a)));
}

void TestBwImageMask::noMaskLeavesPicture()
{
    BwImage picture(20, 10, BwImageFormat8, BwColor(0.2f, 0.4f, 0.6f, 0.8f));
    BwImage before(20, 10, BwImageFormat8, BwColor(0.2f, 0.4f, 0.6f, 0.8f));
    BwImageMask mask;
    mask.init(monoMask(20, 10, {}));
    mask.calcDistanceMap();
    mask.maskImage(&picture, 50.0f, BwColor(1, 1, 1, 1));
    QVERIFY(std::memcmp(picture.scanLine(0), before.scanLine(0), 20 * 10 * 4) == 0);
}

void TestBwImageMask::wrongPictureSize()
{
    BwImage picture(5, 5, BwImageFormat8, BwColor(0, 0, 0, 1));
    BwImageMask mask;
    mask.maskImage(&picture, 3.0f, BwColor(1, 1, 1, 1)); // no init: nothing to do
    mask.init(monoMask(6, 5, { QPoint(0, 0) }));
    mask.calcDistanceMap();
    mask.maskImage(&picture, 3.0f, BwColor(1, 1, 1, 1));
    // The 6 x 5 mask does not fit the 5 x 5 picture, so the pixel stays black; 255 / 256 is the
    // alpha that pixel() reads back here for a stored full opacity.
    QCOMPARE(picture.pixel(0, 0), BwColor(0, 0, 0, 255.0f / 256));
    // ARGB32 is not an indexed format, so init is expected to refuse it, and the following
    // maskImage again leaves the picture as it was.
    mask.init(QImage(5, 5, QImage::Format_ARGB32)); // not indexed: refused
    mask.calcDistanceMap();
    mask.maskImage(&picture, 3.0f, BwColor(1, 1, 1, 1));
    QCOMPARE(picture.pixel(0, 0), BwColor(0, 0, 0, 255.0f / 256));
}

QTEST_GUILESS_MAIN(TestBwImageMask)
#include "tst_bwimagemask.moc"
