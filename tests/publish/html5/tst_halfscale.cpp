/*
 * Tests halveImage, which scales a BwImage down to a given width and height by merging each 2 x 2
 * block of pixels. picture() fills an 8-bit RGBA image from a function of x and y.
 * referencePixel() works out the expected pixel for a block straight from the source bytes. The
 * tests compare against these expectations for stripes, for random pictures of even and odd size
 * with and without transparency, and for a block with one opaque pixel.
 */
#include "image/bwimage.h"
#include "publish/html5/halfscale.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The halved pixel worked out directly: each stored code to linear light,
// colour weighed by alpha, the mean, and back; alpha is the plain mean.
QVector<int> referencePixel(const QVector<const uchar *> &block)
{
    // Colour sums are kept in linear light and weighted by alpha; alphaCodes keeps the raw codes,
    // so the alpha mean is rounded from integers.
    double sum[3] = {0, 0, 0}, alpha = 0;
    int alphaCodes = 0;
    for (const uchar *p : block) {
        const double a = p[3] / 255.0;
        alpha += a;
        alphaCodes += p[3];
        for (int c = 0; c < 3; ++c)
            sum[c] += std::pow(p[c] / 255.0, 2.2) * a;
    }
    QVector<int> out(4);
    for (int c = 0; c < 3; ++c)
        out[c] = alpha > 0 ? int(std::floor(std::pow(sum[c] / alpha, 1 / 2.2) * 255.0 + 0.5)) : 0;
    // Divides by the number of pointers, which is four even at odd edges, where one pixel appears
    // twice.
    out[3] = int(std::floor(double(alphaCodes) / block.size() + 0.5));
    return out;
}

std::unique_ptr<BwImage> picture(int w, int h, const std::function<QRgb(int, int)> &pixel)
{
    auto image = std::make_unique<BwImage>(w, h, BwImageFormat8, BwColor(0, 0, 0, -1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = pixel(x, y);
            // Channels are stored in the order red, green, blue, alpha, four bytes per pixel.
            uchar *p = image->scanLine(y) + 4 * x;
            p[0] = uchar(qRed(c));
            p[1] = uchar(qGreen(c));
            p[2] = uchar(qBlue(c));
            p[3] = uchar(qAlpha(c));
        }
    return image;
}

} // namespace

class TestHalfScale : public QObject
{
    Q_OBJECT

private slots:
    // Fine detail keeps its brightness from level to level: black and white
    // stripes one pixel wide halve to the grey of half the light (186), not
    // to the mean of the codes (128).
    void stripesKeepTheirLight_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("columns") << true;
        QTest::newRow("rows") << false;
    }

    void stripesKeepTheirLight()
    {
        QFETCH(bool, vertical);
        const auto source = picture(8, 6, [&](int x, int y) {
            return ((vertical ? x : y) % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        });
        // Each 2 x 2 block holds two white and two black pixels: the linear mean is 0.5, and
        // 0.5^(1/2.2) * 255 is about 186.1, so 186.
        const std::unique_ptr<BwImage> half(halveImage(source.get(), 4, 3));
        QVERIFY(half);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const uchar *p = half->scanLine(y) + 4 * x;
                QCOMPARE(int(p[0]), 186);
                QCOMPARE(int(p[1]), 186);
                QCOMPARE(int(p[2]), 186);
                QCOMPARE(int(p[3]), 255);
            }
    }

    // Any picture, odd sizes and partly transparent pixels included, halves
    // to the pixels the direct computation gives.
    void matchesDirectComputation_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("transparency");
        QTest::newRow("even, opaque") << 16 << 10 << false;
        QTest::newRow("odd, opaque") << 15 << 9 << false;
        QTest::newRow("odd, transparent") << 13 << 7 << true;
        QTest::newRow("one pixel") << 1 << 1 << true;
    }

    void matchesDirectComputation()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, transparency);
        // Seeding from the size makes every row draw the same pixels on each run.
        QRandomGenerator random(width * 131 + height);
        const auto source = picture(width, height, [&](int, int) {
            // Alpha is one of 0, 85, 170 and 255.
            const int a = transparency ? int(random.bounded(4)) * 85 : 255;
            return qRgba(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256)), a);
        });
        // Odd sizes round up, so 15 x 9 halves to 8 x 5.
        const int w = (width + 1) / 2, h = (height + 1) / 2;
        const std::unique_ptr<BwImage> half(halveImage(source.get(), w, h));
        QVERIFY(half);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // On an odd edge the last column or row stands in for the missing one: with width
                // 15 and x = 7, 2x + 1 = 15 is clamped to 14, so column 14 is taken twice.
                const int x1 = qMin(2 * x + 1, width - 1), y1 = qMin(2 * y + 1, height - 1);
                // 8 * x is the byte offset of column 2x at four bytes per pixel.
                const QVector<const uchar *> block = {
                    source->scanLine(2 * y) + 8 * x, source->scanLine(2 * y) + 4 * x1,
                    source->scanLine(y1) + 8 * x, source->scanLine(y1) + 4 * x1};
                const QVector<int> expected = referencePixel(block);
                const uchar *p = half->scanLine(y) + 4 * x;
                // A difference of one code is allowed for rounding.
                for (int c = 0; c < 4; ++c)
                    QVERIFY2(qAbs(int(p[c]) - expected[c]) <= 1,
                             qPrintable(QStringLiteral("pixel %1,%2 channel %3: %4, expected %5")
                                            .arg(x).arg(y).arg(c).arg(p[c]).arg(expected[c])));
            }
    }

    // A transparent pixel gives no colour to its block.
    void transparentPixelsAddNoColour()
    {
        const auto source = picture(2, 2, [](int x, int y) {
            return x == 0 && y == 0 ? qRgba(200, 60, 30, 255) : qRgba(0, 0, 0, 0);
        });
        const std::unique_ptr<BwImage> half(halveImage(source.get(), 1, 1));
        QVERIFY(half);
        const uchar *p = half->scanLine(0);
        QCOMPARE(int(p[0]), 200);
        QCOMPARE(int(p[1]), 60);
        QCOMPARE(int(p[2]), 30);
        // Alpha is (255 + 0 + 0 + 0) / 4 = 63.75, rounded to 64, while the colour comes from the
        // opaque pixel alone.
        QCOMPARE(int(p[3]), 64);
    }
};

QTEST_GUILESS_MAIN(TestHalfScale)
#include "tst_halfscale.moc"
