/*
 * Tests the adjustments of BwImage and BwTiledImage: levels, histogram, crop estimate, sharpening,
 * Gaussian blur and the unsharp mask in threaded, single-thread and row-band forms. The unsharp
 * mask is checked against literalUnsharp, a float reference built from the public
 * filterXYPreLocked and gamma pixel calls, within one code for integer formats. Other slots
 * compare tiled with plain pictures, row bands with whole results, and a thread that ran earlier
 * jobs with a fresh one. Random pictures come from seeded QRandomGenerator, so each run sees the
 * same pixels.
 */
#include "image/bwimage.h"
#include "image/bwimagethread.h"
#include "image/bwtiledimage.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <cstring>
#include <thread>

namespace {

// init with transparent black, then every pixel gets a random colour through setPixel; with
// transparency alpha is k/256 for k in 0..255, otherwise opaque. The fixed seed makes a picture
// repeatable across calls.
void randomImage(BwImage &image, int w, int h, BwImageFormat format, bool transparency, quint32 seed)
{
    image.init(w, h, format, BwColor(0, 0, 0, 0));
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = transparency ? float(rng.bounded(256)) / 256 : 1.0f;
            image.setPixel(x, y, float(rng.generateDouble()), float(rng.generateDouble()),
                           float(rng.generateDouble()), a);
        }
}

int maxDifference(BwImage &a, BwImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const BwColor p = a.pixel(x, y), q = b.pixel(x, y);
            // Differences are measured in codes of the format: values are scaled by 65536 for
            // 16-bit and by 256 otherwise, so for float a result of 1 means about 1/256. b must be
            // at least as large as a.
            const float scale = a.format == BwImageFormat16 ? 65536.0f : 256.0f;
            worst = std::max({ worst, int(std::lround(std::fabs(p.r - q.r) * scale)),
                               int(std::lround(std::fabs(p.g - q.g) * scale)),
                               int(std::lround(std::fabs(p.b - q.b) * scale)),
                               int(std::lround(std::fabs(p.a - q.a) * scale)) });
        }
    return worst;
}

// The unsharp rule written out pixel by pixel with the public filters, in
// floating point: vertical blur into a float work row, horizontal blur of it.
void literalUnsharp(BwImage &src, BwImage &ref, float amount, float radius, float threshold)
{
    const int width = src.width, height = src.height;
    // Worked example: radius 2 gives s = 3, n = ceil(6) + 1 = 7 and centre c = 3, so t = i - 3 and
    // the weights are exp(-k²/2) for k = -3..3.
    const float s = 1.0f + radius;
    int n = int(std::ceil(2 * s)) + 1;
    // Capped at twice the longer side plus one; with radius 1.2, s = 2.2 and n = 6, which the next
    // step makes 7.
    n = std::min(n, 2 * std::max(width, height) + 1);
    if (n % 2 == 0)
        ++n;
    const int c = n / 2;
    QVector<float> w(n);
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        const float t = 3.0f * float(i - c) / s;
        // exp(0) is 1 anyway, so the centre case only pins it exactly; dividing by sum then makes
        // the weights add to 1.
        w[i] = i == c ? 1.0f : std::exp(-t * t / 2);
        sum += w[i];
    }
    for (float &v : w)
        v /= sum;
    // A single float row holds the vertical blur for the current y, so it is not rounded to 8 or
    // 16-bit codes before the horizontal pass.
    BwImage work(width, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Reads an n-tall column centred on y; rows above 0 or past the bottom are left to
            // filterXYPreLocked.
            const BwColor v = src.filterXYPreLocked(x, y - c, 1, n, w.data());
            work.setPixelGamma(x, 0, v.r, v.g, v.b, v.a);
        }
        for (int x = 0; x < width; ++x) {
            const BwColor b = work.filterXYPreLocked(x - c, 0, n, 1, w.data());
            BwColor o = src.pixelGamma(x, y);
            // A pixel is sharpened only when its mean absolute RGB difference from the blur, times
            // amount, exceeds threshold; alpha is never sharpened.
            if ((std::fabs(o.r - b.r) + std::fabs(o.g - b.g) + std::fabs(o.b - b.b)) / 3 * amount > threshold) {
                o.r += amount * (o.r - b.r);
                o.g += amount * (o.g - b.g);
                o.b += amount * (o.b - b.b);
            }
            // Writes back through the gamma curve, matching the gamma read of o.
            ref.setPixelGamma(x, y, o.r, o.g, o.b, o.a);
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(BwImageFormat)

class TestBwImageAdjust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levels8_data();
    void levels8();
    void levels16AndFloat();
    void histogram_data();
    void histogram();
    void cropEstimate();
    void unsharpMatchesLiteralRule_data();
    void unsharpMatchesLiteralRule();
    void unsharpOpaqueRows_data();
    void unsharpOpaqueRows();
    void unsharpThreshold_data();
    void unsharpThreshold();
    void uniformPictureUnchanged_data();
    void uniformPictureUnchanged();
    void sharpeningImpulse();
    void tiledLikePlain_data();
    void tiledLikePlain();
    void unsharpRowsLikeWhole_data();
    void unsharpRowsLikeWhole();
    void unsharpAfterOtherPicture_data();
    void unsharpAfterOtherPicture();
    void wrongDestination();
};

void TestBwImageAdjust::initTestCase()
{
    // Test mode points QStandardPaths' writable locations at test directories, and the names set
    // the application identity those paths use.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
}

// in fills both pixels' RGB; out is the first pixel's expected RGB. Identity levels stretch by
// 256/255: 128 gives 128.5, stored as 129, and 254 rounds to 255. A neutral of alpha 0 leaves the
// factors as grey does, while magenta sets green to 0 and lowers red and blue to 86.
void TestBwImageAdjust::levels8_data()
{
    QTest::addColumn<int>("black");
    QTest::addColumn<float>("gamma");
    QTest::addColumn<int>("white");
    QTest::addColumn<BwColor>("neutral");
    QTest::addColumn<int>("in");
    QTest::addColumn<QVector<int>>("out");
    const BwColor grey(0.5f, 0.5f, 0.5f, 1);
    QTest::newRow("identity 128") << 0 << 1.0f << 255 << grey << 128 << QVector<int> { 129, 129, 129 };
    QTest::newRow("identity 254") << 0 << 1.0f << 255 << grey << 254 << QVector<int> { 255, 255, 255 };
    QTest::newRow("identity 0") << 0 << 1.0f << 255 << grey << 0 << QVector<int> { 0, 0, 0 };
    QTest::newRow("black neutral keeps factors") << 0 << 1.0f << 255 << BwColor(0, 0, 0, 0) << 128
                                                 << QVector<int> { 129, 129, 129 };
    QTest::newRow("magenta neutral kills green") << 0 << 1.0f << 255 << BwColor(1, 0, 1, 1) << 128
                                                 << QVector<int> { 86, 0, 86 };
    QTest::newRow("below black point") << 50 << 1.0f << 255 << grey << 40 << QVector<int> { 0, 0, 0 };
    // (128/256 - 50/256) * 256/255 * 256/206 = 0.3801...; ^(1/2) * 256 = 157.8
    QTest::newRow("black point and gamma") << 50 << 2.0f << 255 << grey << 128 << QVector<int> { 158, 158, 158 };
}

void TestBwImageAdjust::levels8()
{
    QFETCH(int, black);
    QFETCH(float, gamma);
    QFETCH(int, white);
    QFETCH(BwColor, neutral);
    QFETCH(int, in);
    QFETCH(QVector<int>, out);
    BwImage src(2, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
    uchar *p = src.scanLine(0);
    // Alphas 77 and 200 differ so the test can see that each pixel's alpha passes through
    // unchanged.
    const uchar pixel[8] = { uchar(in), uchar(in), uchar(in), 77, uchar(in), uchar(in), uchar(in), 200 };
    std::memcpy(p, pixel, 8);
    BwImage dst(2, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
    // applyLevels returns 0 on success and -1 when it refuses.
    QCOMPARE(src.applyLevels(&dst, black, gamma, white, neutral), 0);
    const uchar *q = dst.scanLine(0);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(int(q[c]), out[c]);
    QCOMPARE(int(q[3]), 77);
    QCOMPARE(int(q[7]), 200);
}

void TestBwImageAdjust::levels16AndFloat()
{
    BwImage src(1, 1, BwImageFormat16, BwColor(0, 0, 0, 0));
    auto *p = reinterpret_cast<quint16 *>(src.scanLine(0));
    // Half, zero and full codes, plus an alpha that must be copied unchanged.
    p[0] = 0x8000;
    p[1] = 0;
    p[2] = 0xFFFF;
    p[3] = 1234;
    BwImage dst(1, 1, BwImageFormat16, BwColor(0, 0, 0, 0));
    QCOMPARE(src.applyLevels(&dst, 0, 1.0f, 255, BwColor(1, 1, 1, 1)), 0);
    const auto *q = reinterpret_cast<const quint16 *>(dst.scanLine(0));
    QCOMPARE(int(q[0]), 32897); // 65536 * 0.5 * 256/255, rounded
    QCOMPARE(int(q[1]), 0);
    QCOMPARE(int(q[2]), 65535);
    QCOMPARE(int(q[3]), 1234);

    BwImage fsrc(1, 1, BwImageFormatFloat, BwColor(0.25f, 0.5f, 0.75f, 1));
    BwImage fdst(1, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0));
    // Float source and target; the return value is not checked, only that nothing was written.
    fsrc.applyLevels(&fdst, 10, 2.0f, 200, BwColor(1, 0, 0, 1));
    QCOMPARE(fdst.pixel(0, 0), BwColor(0, 0, 0, 0)); // float pictures are not written

    BwImage small(1, 2, BwImageFormat8, BwColor(0, 0, 0, 0));
    // A 1 × 2 target does not match the 1 × 1 source and is refused.
    QCOMPARE(src.applyLevels(&small, 0, 1.0f, 255, BwColor()), -1);
    BwImage same(1, 1, BwImageFormat16, BwColor(0, 0, 0, 0));
    QCOMPARE(src.applyLevels(&same, 0, 1.0f, 0, BwColor()), -1); // white point 0 refused
}

void TestBwImageAdjust::histogram_data()
{
    QTest::addColumn<BwImageFormat>("format");
    QTest::addColumn<QVector<float>>("stored"); // r, g, b, a as stored values
    QTest::addColumn<QVector<int>>("bins");
    QTest::newRow("8-bit") << BwImageFormat8 << QVector<float> { 10, 20, 255, 0 } << QVector<int> { 10, 20, 255, 0 };
    QTest::newRow("16-bit high byte") << BwImageFormat16 << QVector<float> { 0x12FF, 0xFFFF, 0x00FF, 0x8000 }
                                      << QVector<int> { 0x12, 0xFF, 0, 0x80 };
    QTest::newRow("float gamma") << BwImageFormatFloat << QVector<float> { 0.5f, 2.0f, -1.0f, 1.0f }
                                 << QVector<int> { 186, 255, 0, 255 };
}

void TestBwImageAdjust::histogram()
{
    QFETCH(BwImageFormat, format);
    QFETCH(QVector<float>, stored);
    QFETCH(QVector<int>, bins);
    for (bool tiled : { false, true }) {
        BwImage plain;
        BwTiledImage tiles;
        // Each case runs on a plain and a tiled picture through the same BwImage reference; data()
        // on the tiled one is bracketed by lockRow and unlockRow.
        BwImage &image = tiled ? static_cast<BwImage &>(tiles) : plain;
        image.init(300, 3, format, BwColor(0, 0, 0, 0));
        image.lockRow(0);
        uchar *p = image.data(299, 2, true);
        for (int c = 0; c < 4; ++c) {
            if (format == BwImageFormat8)
                p[c] = uchar(stored[c]);
            else if (format == BwImageFormat16)
                reinterpret_cast<quint16 *>(p)[c] = quint16(stored[c]);
            else
                reinterpret_cast<float *>(p)[c] = stored[c];
        }
        image.unlockRow(0);
        unsigned int h[4][256];
        // Every counter starts with all bits set, so a bin getHistogram does not reset shows up in
        // its count or in the total.
        std::memset(h, 0xff, sizeof h);
        image.getHistogram(h);
        for (int c = 0; c < 4; ++c) {
            // 300 × 3 = 900 pixels, all but one zero: bin 0 holds 900 when the written value also
            // maps to 0, otherwise the written pixel alone sits in its bin.
            QCOMPARE(h[c][bins[c]], bins[c] == 0 ? 900u : 1u);
            unsigned total = 0;
            for (unsigned v : h[c])
                total += v;
            QCOMPARE(total, 900u);
        }
    }
}

void TestBwImageAdjust::cropEstimate()
{
    BwImage plain(40, 30, BwImageFormat8, BwColor(0, 0, 0, 0));
    // A plain picture estimates its full rect.
    QCOMPARE(plain.getCropEstimate(), QRect(0, 0, 40, 30));

    BwTiledImage tiled;
    tiled.init(300, 600, BwImageFormat8, BwColor(0, 0, 0, 0));
    // A tiled picture estimates the union of written 256-pixel tiles, clipped to the picture: none
    // gives a null rect; (260, 10) marks the tile from (256, 0), clipped to x 299 and y 255; (5,
    // 520) then widens the union to all of 300 × 600.
    QVERIFY(tiled.getCropEstimate().isNull());
    tiled.setPixel(260, 10, 1, 1, 1, 1);
    QCOMPARE(tiled.getCropEstimate(), QRect(QPoint(256, 0), QPoint(299, 255)));
    tiled.setPixel(5, 520, 1, 1, 1, 1);
    QCOMPARE(tiled.getCropEstimate(), QRect(QPoint(0, 0), QPoint(299, 599)));
}

void TestBwImageAdjust::unsharpMatchesLiteralRule_data()
{
    QTest::addColumn<BwImageFormat>("format");
    QTest::addColumn<float>("amount");
    QTest::addColumn<float>("radius");
    QTest::addColumn<float>("threshold");
    // Threshold -1 in the float row sharpens every pixel, since no mean difference is negative;
    // 0.05 in 16-bit leaves small differences alone.
    QTest::newRow("8-bit") << BwImageFormat8 << 0.8f << 2.0f << 0.0f;
    QTest::newRow("16-bit threshold") << BwImageFormat16 << 1.5f << 1.0f << 0.05f;
    QTest::newRow("float wide") << BwImageFormatFloat << 0.5f << 4.5f << -1.0f;
}

// The threaded unsharp mask against the rule written out pixel by pixel with
// the public filters: vertical blur into a float work row, horizontal blur of it.
void TestBwImageAdjust::unsharpMatchesLiteralRule()
{
    QFETCH(BwImageFormat, format);
    QFETCH(float, amount);
    QFETCH(float, radius);
    QFETCH(float, threshold);
    BwImage src;
    // Odd sides and random alpha, so partly transparent pixels and uneven edges are covered.
    randomImage(src, 37, 23, format, true, 9);
    BwImage dst(37, 23, format, BwColor(0, 0, 0, 0));
    src.applyUnsharpMask(&dst, amount, radius, threshold);
    BwImage ref(37, 23, format, BwColor(0, 0, 0, 0));
    literalUnsharp(src, ref, amount, radius, threshold);
    // Float is compared within 1e-4 summed over RGB, with alpha exact; 8 and 16-bit may differ by
    // one code from rounding.
    if (format == BwImageFormatFloat) {
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                const BwColor p = dst.pixel(x, y), q = ref.pixel(x, y);
                QVERIFY(std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) < 1e-4f);
                QCOMPARE(p.a, q.a);
            }
    } else {
        QVERIFY(maxDifference(dst, ref) <= 1);
    }
}

// clear marks a block made partly transparent; top and rows pick the band applyUnsharpMaskRows
// produces. Radius 40 gives s = 41 and n = 83, wider than the 61-pixel picture yet under the 2 ×
// 61 + 1 cap.
void TestBwImageAdjust::unsharpOpaqueRows_data()
{
    QTest::addColumn<float>("amount");
    QTest::addColumn<float>("radius");
    QTest::addColumn<float>("threshold");
    QTest::addColumn<QRect>("clear");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("rows");
    QTest::newRow("opaque") << 0.6f << 1.2f << 0.0f << QRect() << 0 << 45;
    QTest::newRow("opaque, band") << 0.6f << 1.2f << 0.0f << QRect() << 17 << 9;
    QTest::newRow("opaque, threshold") << 1.5f << 2.0f << 0.02f << QRect() << 0 << 45;
    QTest::newRow("opaque, negative amount") << -0.5f << 1.0f << -1.0f << QRect() << 0 << 45;
    QTest::newRow("long kernel, wider than the picture") << 0.8f << 40.0f << 0.0f << QRect() << 0 << 45;
    QTest::newRow("transparent block") << 0.6f << 1.2f << 0.0f << QRect(40, 20, 8, 6) << 0 << 45;
    QTest::newRow("transparent block, band over it") << 0.6f << 1.2f << 0.0f << QRect(40, 20, 8, 6) << 14 << 20;
}

// Opaque 8-bit rows (hard edges, a thin line, a gradient) against the rule
// in floating point, within one code; rows under a transparent block take
// the rule with alpha. A band of rows is the whole picture's rows.
void TestBwImageAdjust::unsharpOpaqueRows()
{
    QFETCH(float, amount);
    QFETCH(float, radius);
    QFETCH(float, threshold);
    QFETCH(QRect, clear);
    QFETCH(int, top);
    QFETCH(int, rows);
    const int w = 61, h = 45;
    // A colour gradient in columns 0–23, a white 20 × 22 block at (30, 8) and a thin line along
    // row 36 and column 55, over a flat background.
    BwImage src(w, h, BwImageFormat8, BwColor(0.1f, 0.2f, 0.3f, 1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = float(x) / float(w - 1);
            if (x < 24)
                src.setPixel(x, y, t, 1 - t, float(y) / float(h - 1), 1);
            else if (x >= 30 && x < 50 && y >= 8 && y < 30)
                src.setPixel(x, y, 1, 1, 1, 1);
            else if (y == 36 || x == 55)
                src.setPixel(x, y, 0.9f, 0.05f, 0.4f, 1);
            if (clear.contains(x, y))
                src.setPixel(x, y, 0.5f, 0.5f, 0.5f, (x - clear.left()) / 8.0f);
        }
    BwImage whole(w, h, BwImageFormat8, BwColor(0, 0, 0, 0));
    src.applyUnsharpMask(&whole, amount, radius, threshold);
    BwImage ref(w, h, BwImageFormat8, BwColor(0, 0, 0, 0));
    literalUnsharp(src, ref, amount, radius, threshold);
    QVERIFY(maxDifference(whole, ref) <= 1);

    BwImage part(w, rows, BwImageFormat8, BwColor(0, 0, 0, 0));
    // part holds rows top to top + rows - 1 only, each compared byte for byte with the same row of
    // whole.
    src.applyUnsharpMaskRows(&part, top, amount, radius, threshold);
    for (int y = 0; y < rows; ++y)
        QVERIFY2(std::memcmp(part.scanLine(y), whole.scanLine(top + y), size_t(src.bytesPerLine())) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(top + y)));
}

void TestBwImageAdjust::unsharpThreshold_data()
{
    QTest::addColumn<BwImageFormat>("format");
    QTest::addColumn<bool>("threaded");
    QTest::newRow("8-bit") << BwImageFormat8 << true;
    QTest::newRow("16-bit") << BwImageFormat16 << true;
    QTest::newRow("8-bit, one thread") << BwImageFormat8 << false;
}

// A threshold above the amount leaves every pixel as it was; below 0 every
// pixel that differs from its blur changes.
void TestBwImageAdjust::unsharpThreshold()
{
    QFETCH(BwImageFormat, format);
    QFETCH(bool, threaded);
    BwImage src;
    randomImage(src, 40, 20, format, true, 4);
    BwImage dst(40, 20, format, BwColor(0, 0, 0, 0));
    // 0.6 is above the amount 0.5: gamma values lie in [0, 1], so mean difference times amount is
    // at most 0.5, no pixel passes, and dst must equal src byte for byte.
    if (threaded)
        src.applyUnsharpMask(&dst, 0.5f, 2.0f, 0.6f);
    else
        src.applyUnsharpMask_nothread(&dst, 0.5f, 2.0f, 0.6f);
    QVERIFY(std::memcmp(src.scanLine(0), dst.scanLine(0), size_t(src.bytesPerLine()) * 20) == 0);
    // With -0.1 even a zero difference passes, so sharpening applies everywhere and the random
    // picture differs by more than 10 codes somewhere.
    if (threaded)
        src.applyUnsharpMask(&dst, 0.5f, 2.0f, -0.1f);
    else
        src.applyUnsharpMask_nothread(&dst, 0.5f, 2.0f, -0.1f);
    QVERIFY(maxDifference(src, dst) > 10);
}

void TestBwImageAdjust::uniformPictureUnchanged_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("sharpening") << 0;
    QTest::newRow("gaussian blur") << 1;
    QTest::newRow("unsharp mask") << 2;
    QTest::newRow("unsharp mask, one thread") << 3;
    QTest::newRow("blur radius 0") << 4;
}

void TestBwImageAdjust::uniformPictureUnchanged()
{
    QFETCH(int, operation);
    // A flat opaque colour must come out byte for byte the same for every operation, a blur of
    // radius 0 included.
    BwImage src(30, 20, BwImageFormat8, BwColor(0.3f, 0.6f, 0.9f, 1));
    BwImage dst(30, 20, BwImageFormat8, BwColor(0, 0, 0, 0));
    switch (operation) {
    case 0: src.applySharpening(&dst, 2.0f); break;
    case 1: src.applyGaussianBlur(&dst, 3.0f); break;
    case 2: src.applyUnsharpMask(&dst, 3.0f, 2.0f, -1.0f); break;
    case 3: src.applyUnsharpMask_nothread(&dst, 3.0f, 2.0f, -1.0f); break;
    case 4: src.applyGaussianBlur(&dst, 0.0f); break;
    }
    QVERIFY(std::memcmp(src.scanLine(0), dst.scanLine(0), size_t(src.bytesPerLine()) * 20) == 0);
}

// One bright pixel on black, float: the 3 x 3 kernel itself comes out.
void TestBwImageAdjust::sharpeningImpulse()
{
    // Float, so the centre's 1 + amount above 1 is stored without clamping.
    BwImage src(5, 5, BwImageFormatFloat, BwColor(0, 0, 0, 1));
    src.setPixel(2, 2, 1, 1, 1, 1);
    BwImage dst(5, 5, BwImageFormatFloat, BwColor(0, 0, 0, 0));
    const float amount = 0.6f;
    src.applySharpening(&dst, amount);
    QVERIFY(std::fabs(dst.pixel(2, 2).r - (1 + amount)) < 1e-6f);
    QCOMPARE(dst.pixel(1, 2).r, 0.0f); // negative values are stored as 0
    QCOMPARE(dst.pixel(0, 0).r, 0.0f);
    // Alpha stays 1 at the impulse.
    QVERIFY(std::fabs(dst.pixel(2, 2).a - 1) < 1e-6f);

    BwImage blurred(5, 5, BwImageFormatFloat, BwColor(0, 0, 0, 0));
    // Blurring the impulse gives a peak falling off with distance and symmetric about it: (1, 2)
    // and (2, 3) are both one step from the centre.
    src.applyGaussianBlur(&blurred, 1.0f);
    const float centre = blurred.pixel(2, 2).r, side = blurred.pixel(1, 2).r, corner = blurred.pixel(1, 1).r;
    QVERIFY(centre > side && side > corner && corner > 0);
    QVERIFY(std::fabs(side - blurred.pixel(2, 3).r) < 1e-7f);
}

void TestBwImageAdjust::tiledLikePlain_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("unsharp mask") << 0;
    QTest::newRow("unsharp mask, one thread") << 1;
    QTest::newRow("sharpening") << 2;
    QTest::newRow("gaussian blur") << 3;
}

// Tiled pictures with sides that are not multiples of 256 give plain results.
void TestBwImageAdjust::tiledLikePlain()
{
    QFETCH(int, operation);
    BwImage plain;
    randomImage(plain, 300, 270, BwImageFormat8, true, 8);
    BwTiledImage tiled;
    tiled.init(300, 270, BwImageFormat8, BwColor(0, 0, 0, 0));
    // The tiled copy holds the same random pixels as plain; sizes of -1 copy the whole picture.
    tiled.copyFrom(&plain, 0, 0, -1, -1, 0, 0);
    BwImage a(300, 270, BwImageFormat8, BwColor(0, 0, 0, 0));
    BwTiledImage b;
    b.init(300, 270, BwImageFormat8, BwColor(0, 0, 0, 0));
    // The same operation runs on plain into a plain target and on tiled into a tiled one.
    const auto apply = [operation](BwImage &src, BwImage &dst) {
        switch (operation) {
        case 0: src.applyUnsharpMask(&dst, 0.7f, 2.0f, 0.0f); break;
        case 1: src.applyUnsharpMask_nothread(&dst, 0.7f, 1.5f, 0.0f); break;
        case 2: src.applySharpening(&dst, 0.5f); break;
        default: src.applyGaussianBlur(&dst, 2.5f); break;
        }
    };
    apply(plain, a);
    apply(tiled, b);
    // Every third row is compared, each locked while its bytes are read.
    for (int y = 0; y < 270; y += 3) {
        b.lockRow(y);
        for (int x = 0; x < 300; ++x)
            QVERIFY(std::memcmp(a.data(x, y, false), b.data(x, y, false), 4) == 0);
        b.unlockRow(y);
    }
}

void TestBwImageAdjust::unsharpRowsLikeWhole_data()
{
    QTest::addColumn<BwImageFormat>("format");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("rows");
    // Bands at the top, in the middle and at the bottom (27 + 6 = 33, the last row), a single
    // 16-bit row, and all rows in float.
    QTest::newRow("first rows") << BwImageFormat8 << 0 << 5;
    QTest::newRow("middle rows") << BwImageFormat8 << 11 << 7;
    QTest::newRow("last rows") << BwImageFormat8 << 27 << 6;
    QTest::newRow("one row, 16-bit") << BwImageFormat16 << 16 << 1;
    QTest::newRow("all rows, float") << BwImageFormatFloat << 0 << 33;
}

// Rows sharpened alone read the rows around them: byte for byte the rows of
// the whole picture's result.
void TestBwImageAdjust::unsharpRowsLikeWhole()
{
    QFETCH(BwImageFormat, format);
    QFETCH(int, top);
    QFETCH(int, rows);
    BwImage src;
    randomImage(src, 41, 33, format, true, 12);
    BwImage whole(41, 33, format, BwColor(0, 0, 0, 0));
    src.applyUnsharpMask(&whole, 1.5f, 3.0f, 0.0f);
    BwImage part(41, rows, format, BwColor(0, 0, 0, 0));
    src.applyUnsharpMaskRows(&part, top, 1.5f, 3.0f, 0.0f);
    for (int y = 0; y < rows; ++y)
        QVERIFY2(std::memcmp(part.scanLine(y), whole.scanLine(top + y), size_t(src.bytesPerLine())) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(top + y)));
}

void TestBwImageAdjust::unsharpAfterOtherPicture_data()
{
    QTest::addColumn<QSize>("before");
    QTest::addColumn<float>("beforeRadius");
    QTest::addColumn<quint32>("beforeSeed");
    QTest::newRow("same size") << QSize(41, 33) << 2.0f << 5u;
    QTest::newRow("shorter") << QSize(41, 6) << 2.0f << 5u;
    QTest::newRow("wider, longer kernel") << QSize(70, 20) << 6.0f << 5u;
    QTest::newRow("narrower") << QSize(9, 50) << 1.0f << 5u;
}

// One thread sharpening picture after picture gives each the result it gets
// on a thread that sharpened nothing before.
void TestBwImageAdjust::unsharpAfterOtherPicture()
{
    QFETCH(QSize, before);
    QFETCH(float, beforeRadius);
    QFETCH(quint32, beforeSeed);
    BwImage src;
    randomImage(src, 41, 33, BwImageFormat16, true, 12);
    BwImage fresh(41, 33, BwImageFormat16, BwColor(0, 0, 0, 0));
    // The reference runs on a new thread with bwImageJobsInline set, one that has run no earlier
    // job.
    std::thread([&] {
        bwImageJobsInline = true;
        src.applyUnsharpMask(&fresh, 1.5f, 2.0f, 0.0f);
    }).join();

    BwImage other;
    randomImage(other, before.width(), before.height(), BwImageFormat16, true, beforeSeed);
    BwImage otherOut(before.width(), before.height(), BwImageFormat16, BwColor(0, 0, 0, 0));
    BwImage out(41, 33, BwImageFormat16, BwColor(0, 0, 0, 0));
    // The flag is saved and restored so later tests keep the value they had before.
    const bool inlined = bwImageJobsInline;
    bwImageJobsInline = true;
    // First a picture of another size and radius, then src with the reference's settings; out must
    // match fresh row for row.
    other.applyUnsharpMask(&otherOut, 0.7f, beforeRadius, 0.0f);
    src.applyUnsharpMask(&out, 1.5f, 2.0f, 0.0f);
    bwImageJobsInline = inlined;
    for (int y = 0; y < 33; ++y)
        QVERIFY2(std::memcmp(out.scanLine(y), fresh.scanLine(y), size_t(src.bytesPerLine())) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(y)));
}

void TestBwImageAdjust::wrongDestination()
{
    // A uniform white source, so the unsharp mask on the full-size target below must leave it
    // unchanged.
    BwImage src(10, 10, BwImageFormat8, BwColor(1, 1, 1, 1));
    BwImage small(5, 10, BwImageFormat8, BwColor(0, 0, 0, 0));
    // Each of these targets does not fit: too narrow, null, or the source itself; the calls must
    // return, and only rows and small are checked afterwards.
    src.applyUnsharpMask(&small, 1, 2, 0);
    src.applySharpening(&small, 1);
    src.applyGaussianBlur(nullptr, 1);
    src.applyUnsharpMask(&src, 1, 2, 0);
    BwImage rows(10, 4, BwImageFormat8, BwColor(0, 0, 0, 0));
    src.applyUnsharpMaskRows(&rows, 7, 1, 2, 0); // reaches below the source
    src.applyUnsharpMaskRows(&rows, -1, 1, 2, 0);
    src.applyUnsharpMaskRows(&small, 0, 1, 2, 0); // narrower
    // rows and small still hold their transparent black fill, so none of the refused calls wrote
    // to them.
    QCOMPARE(rows.pixel(0, 0), BwColor(0, 0, 0, 0));
    QCOMPARE(rows.pixel(9, 3), BwColor(0, 0, 0, 0));
    QCOMPARE(small.pixel(0, 0), BwColor(0, 0, 0, 0));
    BwImage dst(10, 10, BwImageFormat8, BwColor(0, 0, 0, 0));
    src.applyUnsharpMask(&dst, 1, 1e30f, 0); // absurd radius: bounded kernel, same picture
    QCOMPARE(dst.pixelRgb(5, 5), src.pixelRgb(5, 5));
}

QTEST_GUILESS_MAIN(TestBwImageAdjust)
#include "tst_bwimageadjust.moc"
