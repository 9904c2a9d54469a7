/*
 * Tests geometry on BwImage and BwTiledImage: quarter-turn rotation, affine resampling through
 * transform(), and filtered single-pixel reads. Each case fills a source with seeded random pixels
 * through randomImage, runs the operation, and compares pixels one by one against positions worked
 * out in the test. The matrix helper sets six entries used as a 2D affine map, sending destination
 * pixel (x, y) to source point (x*m00 + y*m10 + m20, x*m01 + y*m11 + m21). The filter comes from
 * the image/filter setting, so initTestCase sets test-mode paths and the application identity
 * before any QSettings use.
 */
#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/bwmatrix3d.h"
#include "image/bwresamplekernels.h"
#include "image/bwtiledimage.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The fixed seed makes each run produce the same pixels, and each row is locked around
// setPixelPreLocked. Alpha is bounded(257)/256, one of 257 steps from 0 up to exactly 1, so fully
// opaque pixels do occur.
void randomImage(BwImage &image, int w, int h, BwImageFormat format, quint32 seed)
{
    image.init(w, h, format, BwColor(0, 0, 0, 0));
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y) {
        image.lockRow(y);
        for (int x = 0; x < w; ++x)
            image.setPixelPreLocked(x, y, float(rng.generateDouble()), float(rng.generateDouble()),
                                    float(rng.generateDouble()), float(rng.bounded(257)) / 256);
        image.unlockRow(y);
    }
}

bool samePixel(BwImage &a, int ax, int ay, BwImage &b, int bx, int by)
{
    return a.pixel(ax, ay) == b.pixel(bx, by);
}

// Row 2 holds the translation: matrix(1, 0, 0, 1, 10.5, -3) moves every sample point by 10.5 in x
// and -3 in y.
BwMatrix3d<float> matrix(float m00, float m01, float m10, float m11, float m20, float m21)
{
    BwMatrix3d<float> m;
    m.m[0][0] = m00;
    m.m[0][1] = m01;
    m.m[1][0] = m10;
    m.m[1][1] = m11;
    m.m[2][0] = m20;
    m.m[2][1] = m21;
    return m;
}

} // namespace

class TestBwImageGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rotate_data();
    void rotate();
    void rotateSmall();
    void rotateTwiceTwo();
    void transformNearest_data();
    void transformNearest();
    void transformFilteredMatchesWindow();
    void transformBadInput();
    void pixelFilteredBox();
};

void TestBwImageGeometry::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
}

void TestBwImageGeometry::rotate_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<bool>("tiled");
    QTest::addColumn<int>("format");
    // Turns 4 and 5 lie outside the quarter-turn range. The tiled rows alternate between two
    // formats.
    for (int turns = 0; turns <= 5; ++turns) {
        QTest::addRow("plain %d", turns) << turns << false << 1;
        QTest::addRow("tiled %d", turns) << turns << true << (turns % 2 ? 2 : 4);
    }
}

void TestBwImageGeometry::rotate()
{
    QFETCH(int, turns);
    QFETCH(bool, tiled);
    QFETCH(int, format);
    std::unique_ptr<BwImage> src(tiled ? new BwTiledImage : new BwImage);
    const int W = tiled ? 300 : 7, H = tiled ? 520 : 5; // tiled: sides that are not multiples of 256
    randomImage(*src, W, H, BwImageFormat(format), 1);
    src->icc = "profile";
    std::unique_ptr<BwImage> r(src->rotate(turns));
    QVERIFY(r);
    QCOMPARE(bool(dynamic_cast<BwTiledImage *>(r.get())), tiled);
    const bool odd = turns % 2;
    QCOMPARE(r->width, odd ? H : W);
    QCOMPARE(r->height, odd ? W : H);
    QCOMPARE(r->format, src->format);
    QCOMPARE(r->iccProfile(), QByteArray("profile"));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int tx = x, ty = y;
            // Where source (x, y) should land. One turn sends it to (H-1-y, x), a clockwise
            // quarter turn; for example, pixel (0, 0) of a 3x2 source lands at (1, 0) of the 2x3
            // result.
            switch (turns) {
            case 1: tx = H - 1 - y; ty = x; break;
            case 2: tx = W - 1 - x; ty = H - 1 - y; break;
            case 3: tx = y; ty = W - 1 - x; break;
            }
            // For 4 or 5 turns the result is expected to be cleared to transparent black. The
            // modulo keeps x and y inside its possibly swapped size.
            if (turns > 3)
                QCOMPARE(r->pixel(x % r->width, y % r->height), BwColor(0, 0, 0, 0));
            else if (!samePixel(*src, x, y, *r, tx, ty))
                QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
}

void TestBwImageGeometry::rotateSmall()
{
    BwImage src(3, 2, BwImageFormat8, BwColor(0, 0, 0, 1));
    src.setPixel(0, 0, 1, 0, 0, 1);
    std::unique_ptr<BwImage> r(src.rotate(1));
    QCOMPARE(r->width, 2);
    QCOMPARE(r->height, 3);
    QCOMPARE(r->pixel(1, 0), src.pixel(0, 0)); // top-right is the source's top-left
}

void TestBwImageGeometry::rotateTwiceTwo()
{
    BwImage src;
    randomImage(src, 9, 4, BwImageFormat16, 2);
    std::unique_ptr<BwImage> once(src.rotate(2));
    std::unique_ptr<BwImage> twice(once->rotate(2));
    // Compares all four rows as one block starting at row 0, which relies on the rows lying back
    // to back in memory.
    QVERIFY(std::memcmp(twice->scanLine(0), src.scanLine(0), size_t(src.bytesPerLine()) * 4) == 0);
}

void TestBwImageGeometry::transformNearest_data()
{
    QTest::addColumn<bool>("tiled");
    QTest::newRow("plain") << false;
    QTest::newRow("tiled") << true;
}

void TestBwImageGeometry::transformNearest()
{
    QFETCH(bool, tiled);
    // With the last argument false, each sample takes a single source pixel. The identity matrix
    // must then copy every pixel exactly, even though a filter is set.
    QSettings().setValue(QStringLiteral("image/filter"), int(FilterMitchell)); // support 2
    std::unique_ptr<BwImage> src(tiled ? new BwTiledImage : new BwImage);
    randomImage(*src, 270, 40, BwImageFormat8, 3);
    std::unique_ptr<BwImage> dst(tiled ? new BwTiledImage : new BwImage);
    dst->init(270, 40, BwImageFormat8, BwColor(1, 1, 1, 1));
    QVERIFY(dst->transform(src.get(), BwMatrix3d<float>(), nullptr, false));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 270; ++x)
            QVERIFY(samePixel(*src, x, y, *dst, x, y));

    // Shift by (10.5, -3): columns beyond the source are transparent black.
    QVERIFY(dst->transform(src.get(), matrix(1, 0, 0, 1, 10.5f, -3), nullptr, false));
    // Destination (0, 3) maps to source (10.5, 0), which is taken as pixel 10.
    QVERIFY(samePixel(*src, 10, 0, *dst, 0, 3));
    QCOMPARE(dst->pixel(0, 0), BwColor(0, 0, 0, 0));
    // Column 265 maps to x = 275.5, past the 270-wide source.
    QCOMPARE(dst->pixel(265, 20), BwColor(0, 0, 0, 0));
    QVERIFY(dst->transform(src.get(), matrix(1, 0, 0, 1, 10.5f, -3), nullptr, true));
    QCOMPARE(dst->pixel(0, 0), BwColor(0, 0, 0, 0));
    // In filtered mode, column 268 maps to 278.5, still beyond the source plus the filter's reach
    // of 2, so it stays transparent.
    QCOMPARE(dst->pixel(268, 20), BwColor(0, 0, 0, 0));
}

// Each filtered destination pixel is the window filter with the weights of a
// rotated and reduced sampling grid.
void TestBwImageGeometry::transformFilteredMatchesWindow()
{
    QSettings().setValue(QStringLiteral("image/filter"), int(FilterCatrom));
    BwImage src;
    randomImage(src, 60, 50, BwImageFormat8, 4);
    const float a = 0.5f, c = std::cos(a) * 1.7f, s = std::sin(a) * 1.7f;
    const BwMatrix3d<float> m = matrix(c, s, -s, c, 20, -5);
    BwImage dst(30, 25, BwImageFormat8, BwColor(0, 0, 0, 0));
    QVERIFY(dst.transform(&src, m, nullptr, true));

    BwFilterFunc K;
    float S;
    setupFilter(FilterCatrom, K, S);
    // Scale 1.7 at angle 0.5. ex = sqrt(c*c + s*s) = 1.7 is how far the source moves per
    // destination pixel, and fx = 1/1.7 shrinks distances into filter units. If S were 2, then sup
    // = floor(3.4) = 3 and n = 8 taps.
    const float ex = std::sqrt(c * c + s * s), fx = 1 / ex;
    const int sup = int(std::floor(S * ex)), n = 2 * sup + 2;
    QVector<float> h(n), v(n);
    BwImage ref(1, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 30; ++x) {
            const float sx = x * c + y * -s + 20, sy = x * s + y * c - 5;
            const int x0 = int(std::ceil(sx - sup)), y0 = int(std::ceil(sy - sup));
            for (int i = 0; i < n; ++i) {
                // Each weight samples the kernel at the tap's distance from the mapped point,
                // scaled by fx and shifted by half a pixel.
                h[i] = K((x0 + i - sx) * fx - 0.5f, S);
                v[i] = K((y0 + i - sy) * fx - 0.5f, S);
            }
            const BwColor col = src.filter(x0, y0, n, n, h.data(), v.data(), false, nullptr);
            // Passing the reference colour through a 1x1 image's setPixelGamma and pixelRgb lets
            // it be compared at the same 8-bit precision as dst.
            ref.setPixelGamma(0, 0, col.r, col.g, col.b, col.a);
            QCOMPARE(dst.pixelRgb(x, y), ref.pixelRgb(0, 0));
        }
}

void TestBwImageGeometry::transformBadInput()
{
    BwImage src(10, 10, BwImageFormat8, BwColor(1, 1, 1, 1));
    BwImage dst(5, 5, BwImageFormat8, BwColor(0, 0, 0, 1));
    BwImage empty;
    // An empty source, or the destination itself used as source, is refused with false.
    QVERIFY(!dst.transform(&empty, BwMatrix3d<float>(), nullptr, true));
    QVERIFY(!dst.transform(&dst, BwMatrix3d<float>(), nullptr, true));
    // Enormous scale and far translation: bounded windows, transparent results.
    QVERIFY(dst.transform(&src, matrix(1e7f, 0, 0, 1e7f, 0, 0), nullptr, true));
    QVERIFY(dst.transform(&src, matrix(1, 0, 0, 1, 1e30f, NAN), nullptr, true));
    QCOMPARE(dst.pixel(2, 2), BwColor(0, 0, 0, 0));
    // The unfiltered path must handle the NaN offset in the same way.
    QVERIFY(dst.transform(&src, matrix(1, 0, 0, 1, 1e30f, NAN), nullptr, false));
    QCOMPARE(dst.pixel(2, 2), BwColor(0, 0, 0, 0));
}

void TestBwImageGeometry::pixelFilteredBox()
{
    BwImage image;
    randomImage(image, 6, 6, BwImageFormat8, 5);
    image.setPixel(3, 2, 0.5f, 0.25f, 0.75f, 1.0f);
    image.setDefaultFilter(FilterBox);
    // With the box filter at an integer position, the result should equal that pixel's own value
    // as pixelGamma reports it, to within 1e-6.
    const BwColor c = image.pixelFiltered(3, 2, false);
    const BwColor g = image.pixelGamma(3, 2);
    QVERIFY(std::fabs(c.r - g.r) < 1e-6f && std::fabs(c.g - g.g) < 1e-6f && std::fabs(c.b - g.b) < 1e-6f);
    // A NaN coordinate yields transparent black.
    QCOMPARE(image.pixelFiltered(NAN, 2, false), BwColor(0, 0, 0, 0));
}

QTEST_GUILESS_MAIN(TestBwImageGeometry)
#include "tst_bwimagegeometry.moc"
