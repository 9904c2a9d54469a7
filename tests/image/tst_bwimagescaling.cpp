/*
 * Tests BwImage's four resampling paths (scaled, scaleImage, scaled_nothread and fastScaled) and
 * the window filter they build on. The kernel is chosen through the image/filter setting, so each
 * test calls useKernel before scaling. Results are compared in several ways: with a reference
 * built from setupFilter and filter, with hand-worked values on one-line grey pictures, between
 * threaded and single-thread runs, and between tiled and plain runs. The 8-bit gamma encoder is
 * checked against the pixel store. The last tests check edge handling, wrapping, refused sizes and
 * cancelling through progress.
 */
#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/bwlinearrow.h"
#include "image/bwresamplekernels.h"
#include "image/bwtiledimage.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Stores the kernel number in the setting the scalers read; it stays in force for later tests
// until changed.
void useKernel(int number)
{
    QSettings().setValue(QStringLiteral("image/filter"), number);
}

// Fills a w x h 8-bit picture with random bytes from seed; without transparency, every fourth byte
// (the alpha) is set to 255. The same seed always gives the same picture.
void randomImage(BwImage &image, int w, int h, bool transparency, quint32 seed)
{
    image.init(w, h, BwImageFormat8, BwColor(0, 0, 0, 0));
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y) {
        uchar *p = image.scanLine(y);
        for (int i = 0; i < w * 4; ++i)
            p[i] = uchar(rng.bounded(256));
        if (!transparency)
            for (int x = 0; x < w; ++x)
                p[x * 4 + 3] = 255;
    }
}

// Float picture of one row (or column) of grey values, opaque.
void greyLine(BwImage &image, const QVector<float> &values, bool vertical)
{
    const int n = values.size();
    // A horizontal line is n x 1, a vertical one 1 x n.
    image.init(vertical ? 1 : n, vertical ? n : 1, BwImageFormatFloat, BwColor(0, 0, 0, 1));
    for (int i = 0; i < n; ++i)
        image.setPixel(vertical ? 0 : i, vertical ? i : 0, values[i], values[i], values[i], 1.0f);
}

// Cancels on the first progress value it receives, so a scaler that reports progress must then
// give up.
class CancellingProgress : public BwProgress
{
public:
    void setValue(int) override { setCanceled(true); }
};

} // namespace

class TestBwImageScaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scaledMatchesWindowFilter_data();
    void scaledMatchesWindowFilter();
    void scaledTriangleAveragesBlock();
    void scaleImageSameSize_data();
    void scaleImageSameSize();
    void scaleImageWholeRatio_data();
    void scaleImageWholeRatio();
    void scaleImageFractionalRatio_data();
    void scaleImageFractionalRatio();
    void scaleImageThreadsAgree();
    void tiledLikePlain_data();
    void tiledLikePlain();
    void encoderMatchesPixelStore();
    void fastScaledRepeats();
    void filterWindow_data();
    void filterWindow();
    void filterWrap_data();
    void filterWrap();
    void badSizes();
    void cancel();
};

void TestBwImageScaling::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
}

void TestBwImageScaling::scaledMatchesWindowFilter_data()
{
    QTest::addColumn<int>("kernel");
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<bool>("wrap");
    QTest::newRow("lanczos3 down") << 14 << QSize(97, 61) << QSize(23, 17) << false;
    QTest::newRow("mitchell up") << 12 << QSize(13, 11) << QSize(40, 29) << false;
    QTest::newRow("box mixed") << 1 << QSize(50, 8) << QSize(20, 30) << false;
    QTest::newRow("blackman-bessel down wrap") << 15 << QSize(300, 40) << QSize(70, 13) << true;
}

// The row-separable scaler must give what the plain window filter gives.
void TestBwImageScaling::scaledMatchesWindowFilter()
{
    QFETCH(int, kernel);
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(bool, wrap);
    useKernel(kernel);
    BwImage src;
    randomImage(src, from.width(), from.height(), true, 7);
    src.wrap = wrap;
    BwImage dst;
    QVERIFY(dst.scaled(&src, nullptr, unsigned(to.width()), unsigned(to.height())));
    QCOMPARE(dst.width, to.width());

    BwFilterFunc f;
    float S;
    // setupFilter gives the kernel function f and its support S for the chosen kernel number.
    setupFilter(kernel, f, S);
    const int sw = from.width(), sh = from.height(), dw = to.width(), dh = to.height();
    // When shrinking, the window widens with the ratio: 97 to 23 with S = 3 gives floor(3 * 97 /
    // 23) = floor(12.65) = 12, so nx = 26 taps. When enlarging, it stays floor(S).
    const float sx = dw < sw ? std::floor(S * sw / dw) : std::floor(S);
    const float sy = dh < sh ? std::floor(S * sh / dh) : std::floor(S);
    const int nx = 2 * int(sx) + 2, ny = 2 * int(sy) + 2;
    // fx squeezes the kernel by the ratio when shrinking (23 / 97 in the first row) and is 1 when
    // enlarging.
    const float fx = std::min(1.0f, float(dw) / sw), fy = std::min(1.0f, float(dh) / sh);
    BwImage ref(dw, dh, BwImageFormat8, BwColor(0, 0, 0, 0));
    QVector<float> h(nx), v(ny);
    int worst = 0;
    for (int r = 0; r < dh; ++r) {
        // The output row's centre in source pixels; each tap's offset from it, less half a pixel
        // and scaled by fy, is the argument given to f.
        const float cy = float(r) * sh / dh;
        const int y0 = int(std::ceil(cy - sy));
        for (int j = 0; j < ny; ++j)
            v[j] = f((float(y0 + j) - cy - 0.5f) * fy, S);
        for (int i = 0; i < dw; ++i) {
            const float c = float(i) * sw / dw;
            const int x0 = int(std::ceil(c - sx));
            for (int j = 0; j < nx; ++j)
                h[j] = f((float(x0 + j) - c - 0.5f) * fx, S);
            // filter sums the window with these weights; setPixelGamma then turns the result into
            // bytes the same way the scaler's output was stored.
            const BwColor col = src.filter(x0, y0, nx, ny, h.data(), v.data(), false, nullptr);
            ref.setPixelGamma(i, r, col.r, col.g, col.b, col.a);
            const uchar *a = ref.data(i, r, false), *b = dst.data(i, r, false);
            for (int k = 0; k < 4; ++k)
                worst = std::max(worst, std::abs(int(a[k]) - int(b[k])));
        }
    }
    // Both sides use the same weights and differ only in the order of summation, so at most one
    // step in 255 is allowed.
    QVERIFY2(worst <= 1, qPrintable(QString::number(worst))); // summation order only
}

// Triangle at the same size: each pixel is the mean of itself and its right,
// lower and lower-right neighbours; missing ones at the edges are left out.
void TestBwImageScaling::scaledTriangleAveragesBlock()
{
    // Worked values: for (0, 0), the block 0.1, 0.2, 0.8 and 0.3 gives 1.4 / 4 = 0.35; for (2, 0)
    // only 0.4 and 0.6 exist, giving 0.5.
    useKernel(FilterTriangle);
    BwImage src(3, 2, BwImageFormatFloat, BwColor(0, 0, 0, 1));
    const float values[2][3] = { { 0.1f, 0.2f, 0.4f }, { 0.8f, 0.3f, 0.6f } };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            src.setPixel(x, y, values[y][x], 0, 0, 1);
    BwImage dst;
    // dst starts at 1 x 1, so scaled must resize it to 3 x 2 and leave it in float.
    dst.init(1, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0));
    QVERIFY(dst.scaled(&src, nullptr, 3, 2));
    QCOMPARE(dst.format, BwImageFormatFloat);
    const float expected[2][3] = { { (0.1f + 0.2f + 0.8f + 0.3f) / 4, (0.2f + 0.4f + 0.3f + 0.6f) / 4, 0.5f },
                                   { 0.55f, 0.45f, 0.6f } };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            QVERIFY(std::fabs(dst.pixel(x, y).r - expected[y][x]) < 1e-6f);
            QVERIFY(std::fabs(dst.pixel(x, y).a - 1.0f) < 1e-6f);
        }
}

void TestBwImageScaling::scaleImageSameSize_data()
{
    QTest::addColumn<int>("kernel");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<float>("side");
    QTest::newRow("triangle reproduces") << 2 << false << 0.0f;
    // At the same size Mitchell gives each neighbour 1/18 of a lone 1 and keeps (6 - 2/3) / 6 =
    // 8/9 = 1 - 2/18 in the centre.
    QTest::newRow("mitchell softens") << 12 << false << 1.0f / 18;
    QTest::newRow("mitchell softens vertically") << 12 << true << 1.0f / 18;
}

void TestBwImageScaling::scaleImageSameSize()
{
    QFETCH(int, kernel);
    QFETCH(bool, vertical);
    QFETCH(float, side);
    useKernel(kernel);
    BwImage src;
    greyLine(src, { 0, 0, 0, 1, 0, 0, 0 }, vertical);
    BwImage dst;
    dst.init(1, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0));
    QVERIFY(dst.scaleImage(&src, nullptr, unsigned(src.width), unsigned(src.height)));
    // The centre keeps whatever the two sides do not take, so the row sums to 1.
    const float centre = 1.0f - 2 * side;
    const float expected[] = { 0, 0, side, centre, side, 0, 0 };
    for (int i = 0; i < 7; ++i) {
        const BwColor c = vertical ? dst.pixel(0, i) : dst.pixel(i, 0);
        QVERIFY2(std::fabs(c.r - expected[i]) < 1e-6f, qPrintable(QString::number(c.r)));
    }
}

void TestBwImageScaling::scaleImageWholeRatio_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("averaged"); // source pixels averaged per output pixel
    QTest::newRow("600 to 200: ratio 3") << 600 << 3;
    QTest::newRow("300 to 200: ratio 1") << 300 << 1;
}

// With the box kernel the whole ratio decides how many pixels are averaged.
void TestBwImageScaling::scaleImageWholeRatio()
{
    QFETCH(int, from);
    QFETCH(int, averaged);
    useKernel(FilterBox);
    // (i * 37) % 11 / 10 gives a repeating pattern of values from 0 to 1.
    QVector<float> values(from);
    for (int i = 0; i < from; ++i)
        values[i] = float((i * 37) % 11) / 10.0f;
    BwImage src;
    greyLine(src, values, false);
    BwImage dst;
    dst.init(1, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0));
    QVERIFY(dst.scaleImage(&src, nullptr, 200, 1));
    for (int x = 0; x < 200; ++x) {
        const float c = (x + 0.5f) * from / 200;
        // At ratio 3, output x averages source pixels 3x, 3x + 1 and 3x + 2. For 300 to 200 the
        // whole ratio is 1, so only the pixel at floor((x + 0.5) * 1.5) counts; for x = 1 that is
        // floor(2.25) = 2.
        const int first = averaged == 3 ? 3 * x : int(std::floor(c));
        float mean = 0;
        for (int k = 0; k < averaged; ++k)
            mean += values[first + k] / averaged;
        QVERIFY2(std::fabs(dst.pixel(x, 0).r - mean) < 1e-5f, qPrintable(QString::number(x)));
    }
}

void TestBwImageScaling::scaleImageFractionalRatio_data()
{
    QTest::addColumn<int>("kernel");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("mitchell, vertical pass starts at ceil") << int(FilterMitchell) << true;
    QTest::newRow("mitchell, horizontal pass starts at floor") << int(FilterMitchell) << false;
    // The box's window holds no weight at ratio 1: the nearest pixel, not black.
    QTest::newRow("box, vertical") << int(FilterBox) << true;
    QTest::newRow("box, horizontal") << int(FilterBox) << false;
}

// 300 to 200: ratio 1, centre (i + 0.5) * 1.5 falls between pixels, so the
// rounding of the first tap decides whether Mitchell's far negative lobe is
// sampled.
void TestBwImageScaling::scaleImageFractionalRatio()
{
    QFETCH(int, kernel);
    QFETCH(bool, vertical);
    useKernel(kernel);
    const int from = 300, to = 200;
    QVector<float> values(from);
    for (int i = 0; i < from; ++i)
        values[i] = (i % 3 == 0) ? 0.9f : 0.1f + 0.02f * float(i % 7);
    BwImage src;
    greyLine(src, values, vertical);
    BwImage dst;
    dst.init(1, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0));
    QVERIFY(vertical ? dst.scaleImage(&src, nullptr, 1, to) : dst.scaleImage(&src, nullptr, to, 1));

    // Mitchell-Netravali with B = C = 1/3, and the box of support 0.5.
    const auto weight = [kernel](double x) {
        const double a = std::fabs(x), b = 1.0 / 3, c = 1.0 / 3;
        if (kernel == FilterBox)
            return x >= -0.5 && x < 0.5 ? 1.0 : 0.0;
        if (a < 1)
            return ((12 - 9 * b - 6 * c) * a * a * a + (-18 + 12 * b + 6 * c) * a * a + (6 - 2 * b)) / 6;
        if (a < 2)
            return ((-b - 6 * c) * a * a * a + (6 * b + 30 * c) * a * a + (-12 * b - 48 * c) * a + (8 * b + 24 * c)) / 6;
        return 0.0;
    };
    // Mitchell reaches 2 pixels each side of the centre; with support 0 the box's window holds
    // only the floor or ceil of the centre and the ceil.
    const int support = kernel == FilterBox ? 0 : 2;
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * from / to;
        // The two passes differ here: for i = 1 the centre is 2.25, so the vertical pass starts at
        // ceil(0.25) = 1 and the horizontal at floor(0.25) = 0. Pixel 0's offset of -1.75 then
        // falls in Mitchell's negative lobe.
        const double start = vertical ? std::ceil(centre - support) : std::floor(centre - support);
        const int lo = std::max(int(start), 0);
        const int hi = std::min(int(std::ceil(centre + support)), from - 1);
        double sum = 0, weightSum = 0;
        for (int k = lo; k <= hi; ++k) {
            // Clipping at the ends drops taps, so the sum is divided by the weights actually used
            // rather than by 1.
            const double w = weight(k - (centre - 0.5));
            sum += w * values[k];
            weightSum += w;
        }
        // Negative results clamp to 0. When no tap has weight, the nearest pixel is expected: for
        // the vertical box at i = 0, only pixel 1 is in the window, at offset 0.75, so values[0]
        // is expected.
        const double expected = weightSum != 0 ? std::max(sum / weightSum, 0.0) : values[int(centre)];
        const float got = vertical ? dst.pixel(0, i).r : dst.pixel(i, 0).r;
        QVERIFY2(std::fabs(got - expected) < 1e-5, qPrintable(QStringLiteral("%1: %2 against %3").arg(i).arg(got).arg(expected)));
    }
}

void TestBwImageScaling::scaleImageThreadsAgree()
{
    useKernel(FilterLanczos_3);
    BwImage src;
    randomImage(src, 123, 77, true, 3);
    BwImage a, b;
    QVERIFY(a.scaleImage(&src, nullptr, 50, 31));
    QVERIFY(b.scaled_nothread(&src, nullptr, 50, 31));
    QCOMPARE(a.width, 50);
    // Threaded and single-thread scaling must give identical bytes over all 31 lines, with no
    // tolerance.
    QVERIFY(std::memcmp(a.scanLine(0), b.scanLine(0), size_t(a.bytesPerLine()) * 31) == 0);
}

void TestBwImageScaling::tiledLikePlain_data()
{
    QTest::addColumn<int>("scaler");
    QTest::newRow("scaled") << 0;
    QTest::newRow("scaleImage") << 1;
    QTest::newRow("scaled_nothread") << 2;
    QTest::newRow("fastScaled") << 3;
}

// Tiled pictures, with sides that are not multiples of 256, give the bytes
// of plain ones.
void TestBwImageScaling::tiledLikePlain()
{
    QFETCH(int, scaler);
    useKernel(FilterCatrom);
    BwImage plain;
    // 600 x 290 scaled to 270 x 520 shrinks one way and enlarges the other.
    randomImage(plain, 600, 290, true, 21);
    BwTiledImage tiled;
    tiled.init(600, 290, BwImageFormat8, BwColor(0, 0, 0, 0));
    tiled.copyFrom(&plain, 0, 0, -1, -1, 0, 0);
    BwImage a;
    BwTiledImage b;
    const auto scale = [scaler](BwImage &dst, BwImage *src) {
        switch (scaler) {
        case 0: return dst.scaled(src, nullptr, 270, 520);
        case 1: return dst.scaleImage(src, nullptr, 270, 520);
        case 2: return dst.scaled_nothread(src, nullptr, 270, 520);
        default: return dst.fastScaled(src, nullptr, 270, 520);
        }
    };
    QVERIFY(scale(a, &plain));
    QVERIFY(scale(b, &tiled));
    // Every seventh row is checked, and each checked row of the tiled result is locked around its
    // reads.
    for (int y = 0; y < 520; y += 7) {
        b.lockRow(y);
        for (int x = 0; x < 270; ++x)
            QVERIFY(std::memcmp(a.data(x, y, false), b.data(x, y, false), 4) == 0);
        b.unlockRow(y);
    }
}

// The table-driven 8-bit encoder gives setPixelGamma's bytes for every value.
void TestBwImageScaling::encoderMatchesPixelStore()
{
    BwImage probe(1, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
    const uchar *p = probe.scanLine(0);
    quint32 bits = 0;
    // Steps through float bit patterns from 0 to just past 1.0 in strides of 997. That is about a
    // million values, covering zero, denormals and every exponent up to 1 without trying them all.
    const float one = 1.0f;
    quint32 oneBits;
    std::memcpy(&oneBits, &one, 4);
    for (bits = 0; bits <= oneBits + 64; bits += 997) {
        float c;
        std::memcpy(&c, &bits, 4);
        probe.setPixelGammaPreLocked(0, 0, c, c, c, c);
        // Byte 0 holds the gamma-encoded colour and byte 3 the alpha, so both table encoders are
        // checked against what the pixel store wrote.
        if (p[0] != BwLinearRow::encodeGamma8(c) || p[3] != BwLinearRow::encodeAlpha8(c))
            QFAIL(qPrintable(QString::number(double(c), 'g', 9)));
    }
    // Out-of-range, NaN and infinite inputs must also encode the same way the pixel store encodes
    // them.
    for (float c : { -1.0f, 0.0f, 1.0f, 2.0f, float(NAN), float(INFINITY) }) {
        probe.setPixelGammaPreLocked(0, 0, c, c, c, c);
        QCOMPARE(BwLinearRow::encodeGamma8(c), p[0]);
    }
}

void TestBwImageScaling::fastScaledRepeats()
{
    BwImage src;
    randomImage(src, 5, 3, true, 11);
    BwImage dst;
    // Doubling 5 x 3 to 10 x 6 must copy each source pixel into a 2 x 2 block with no blending, so
    // dst (x, y) equals src (x / 2, y / 2).
    QVERIFY(dst.fastScaled(&src, nullptr, 10, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            QVERIFY(std::memcmp(dst.data(x, y, false), src.data(x / 2, y / 2, false), 4) == 0);
}

void TestBwImageScaling::filterWindow_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<float>("alpha"); // alpha of the source pixels
    QTest::addColumn<bool>("fullNormalise");
    QTest::addColumn<BwColor>("expected");
    // A 2 x 1 window of weights 1, 1 on a 4 x 1 picture of colour 0.5.
    QTest::newRow("inside") << 1 << 1.0f << false << BwColor(0.5f, 0.5f, 0.5f, 1.0f);
    // The window covers x = -1 and 0. Without full normalisation the missing pixel is left out and
    // alpha stays 1; with it, the missing pixel counts and alpha halves to 0.5.
    QTest::newRow("half outside keeps alpha") << -1 << 1.0f << false << BwColor(0.5f, 0.5f, 0.5f, 1.0f);
    QTest::newRow("half outside full normalise") << -1 << 1.0f << true << BwColor(0.5f, 0.5f, 0.5f, 0.5f);
    // x = 4 starts past the last column, so no pixel contributes and the result is all zero.
    QTest::newRow("wholly outside") << 4 << 1.0f << false << BwColor(0, 0, 0, 0);
    // Fully transparent pixels contribute no colour, so the result is all zero rather than 0.5.
    QTest::newRow("transparent") << 1 << 0.0f << false << BwColor(0, 0, 0, 0);
}

void TestBwImageScaling::filterWindow()
{
    QFETCH(int, x);
    QFETCH(float, alpha);
    QFETCH(bool, fullNormalise);
    QFETCH(BwColor, expected);
    BwImage image(4, 1, BwImageFormatFloat, BwColor(0.5f, 0.5f, 0.5f, alpha));
    float h[] = { 1, 1 }, v[] = { 1 };
    const BwColor c = image.filter(x, 0, 2, 1, h, v, fullNormalise, nullptr);
    QCOMPARE(c, expected);
    float w[] = { 1, 1 };
    // filterXYPreLocked takes one weight list and no full-normalise flag, so it is compared only
    // on the other rows.
    if (!fullNormalise)
        QCOMPARE(image.filterXYPreLocked(x, 0, 2, 1, w), expected);
}

void TestBwImageScaling::filterWrap_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<float>("expected");
    // Columns hold 0.1, 0.2, 0.3, 0.4; a window of weights 1.
    QTest::newRow("left edge, no wrap: column 0") << -1 << 2 << false << 0.1f;
    QTest::newRow("left edge, wrap: only the wrapped column 3") << -1 << 2 << true << 0.4f;
    QTest::newRow("two left, wrap: columns 2 and 3") << -2 << 3 << true << 0.35f;
    QTest::newRow("wholly left, wrap: nothing") << -2 << 2 << true << 0.0f;
    QTest::newRow("right edge: column 3") << 3 << 2 << true << 0.4f;
}

void TestBwImageScaling::filterWrap()
{
    QFETCH(int, x);
    QFETCH(int, count);
    QFETCH(bool, wrap);
    QFETCH(float, expected);
    BwImage image(4, 1, BwImageFormatFloat, BwColor(0, 0, 0, 1));
    for (int i = 0; i < 4; ++i)
        image.setPixel(i, 0, 0.1f * (i + 1), 0, 0, 1);
    image.wrap = wrap;
    float h[] = { 1, 1, 1 }, v[] = { 1 };
    // Only the first count weights of h are used.
    QVERIFY(std::fabs(image.filter(x, 0, count, 1, h, v, false, nullptr).r - expected) < 1e-6f);
}

void TestBwImageScaling::badSizes()
{
    useKernel(FilterMitchell);
    BwImage empty;
    BwImage dst(3, 3, BwImageFormat8, BwColor(1, 1, 1, 1));
    // An empty source is refused, and dst keeps its 3 x 3 size.
    QVERIFY(!dst.scaleImage(&empty, nullptr, 2, 2));
    QCOMPARE(dst.width, 3); // untouched
    QVERIFY(!dst.scaled(&empty, nullptr, 2, 2));
    QVERIFY(!dst.fastScaled(&empty, nullptr, 2, 2));
    // Scaling a picture into itself is refused.
    QVERIFY(!dst.scaled(&dst, nullptr, 2, 2));

    BwImage src(4, 4, BwImageFormat8, BwColor(1, 1, 1, 1));
    QVERIFY(!dst.scaleImage(&src, nullptr, 5, 0));
    // 0x80000000 is 2^31, past the largest int, and is refused.
    QVERIFY(!dst.scaled(&src, nullptr, 0x80000000u, 2));
    QVERIFY(!dst.scaled(&src, nullptr, 200000, 200000)); // refused, not allocated
    // scaled accepts a zero height and gives an empty picture, whereas scaleImage refused a zero
    // side above.
    QVERIFY(dst.scaled(&src, nullptr, 3, 0)); // an empty result
    QCOMPARE(dst.height, 0);
}

void TestBwImageScaling::cancel()
{
    useKernel(FilterLanczos_3);
    BwImage src;
    randomImage(src, 800, 600, false, 5);
    CancellingProgress progress;
    BwImage dst;
    // Each scaler must return false once progress cancels it; a fresh progress is used for each,
    // so its first value triggers the cancel.
    QVERIFY(!dst.scaled(&src, &progress, 700, 500));
    CancellingProgress again;
    QVERIFY(!dst.scaleImage(&src, &again, 700, 500));
    QVERIFY(!dst.scaleImage(&src, &again, 700, 500)); // already cancelled: refused at once
    CancellingProgress third;
    QVERIFY(!dst.scaled_nothread(&src, &third, 700, 500));
}

QTEST_GUILESS_MAIN(TestBwImageScaling)
#include "tst_bwimagescaling.moc"
