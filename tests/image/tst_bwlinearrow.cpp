/*
 * Checks BwLinearRow in both directions on single-row eight-bit images. read is compared channel
 * by channel against powf with exponent 2.2, with alpha either divided by 255 or by 256 and
 * optionally multiplied into the colour. write and writeOpaque8 are compared byte for byte with
 * setPixelGammaPreLocked on a one-pixel probe image. The inputs are edge values, values a few
 * floats either side of every code step, and random values. Sentinel elements past the requested
 * width show that no converter writes beyond it.
 */
#include "image/bwimage.h"
#include "image/bwlinearrow.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Row conversions into and out of linear light against a pixel-at-a-time
// reference: the stored value through powf, as setPixelGamma and the gamma
// definition give it.
class TestBwLinearRow : public QObject
{
    Q_OBJECT

private slots:
    void readMatchesReference_data();
    void readMatchesReference();
    void writeMatchesPixelStore_data();
    void writeMatchesPixelStore();
};

namespace {

// Steps sets byte i to i % 256, so the 64-pixel row holds every byte value once before the alpha
// bytes are overwritten.
enum Fill { Random, Black, White, Steps };

// Eight-bit RGBA bytes of `width` pixels; alpha opaque, clear or random.
std::vector<uchar> bytesOf(int width, Fill fill, int alphaKind, quint32 seed)
{
    QRandomGenerator rng(seed);
    std::vector<uchar> bytes(size_t(width) * 4);
    for (int i = 0; i < 4 * width; ++i) {
        switch (fill) {
        case Random: bytes[size_t(i)] = uchar(rng.bounded(256)); break;
        case Black: bytes[size_t(i)] = 0; break;
        case White: bytes[size_t(i)] = 255; break;
        case Steps: bytes[size_t(i)] = uchar(i % 256); break;
        }
    }
    // Alpha is overwritten after the fill: kind 0 gives 255, kind 1 gives 0, and kind 2 draws from
    // the same generator, continuing after the fill.
    for (int x = 0; x < width; ++x)
        bytes[size_t(4 * x + 3)] = alphaKind == 0 ? 255 : alphaKind == 1 ? 0 : uchar(rng.bounded(256));
    return bytes;
}

float linear(uchar v)
{
    // The reference for read: the byte scaled by the double 1/255, then raised to 2.2 in float.
    return powf(float(v * (1.0 / 255)), 2.2f);
}

// Moves v by whole representable floats through its bit pattern; for positive v, nextUp(1.0f, 1)
// is 1 + 2^-23 and nextUp(1.0f, -1) is 1 - 2^-24.
float nextUp(float v, int steps)
{
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    // Widening to qint64 lets a negative step be added without signed overflow before the sum is
    // cut back to 32 bits.
    bits = quint32(qint64(bits) + steps);
    std::memcpy(&v, &bits, 4);
    return v;
}

} // namespace

void TestBwLinearRow::readMatchesReference_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("weight");
    QTest::addColumn<bool>("premultiplied");
    QTest::newRow("one pixel") << 1 << int(Random) << 0 << true << false;
    QTest::newRow("seven, opaque, premultiplied") << 7 << int(Random) << 0 << true << true;
    QTest::newRow("eight, black") << 8 << int(Black) << 0 << true << true;
    QTest::newRow("nine, white, stored alpha") << 9 << int(White) << 0 << false << false;
    QTest::newRow("every code") << 64 << int(Steps) << 0 << false << false;
    QTest::newRow("clear") << 33 << int(Random) << 1 << true << true;
    QTest::newRow("random alpha, weighed, premultiplied") << 301 << int(Random) << 2 << true << true;
    QTest::newRow("random alpha, stored") << 301 << int(Random) << 2 << false << false;
}

void TestBwLinearRow::readMatchesReference()
{
    QFETCH(int, width);
    QFETCH(int, fill);
    QFETCH(int, alpha);
    QFETCH(bool, weight);
    QFETCH(bool, premultiplied);
    BwImage image(width, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
    const std::vector<uchar> bytes = bytesOf(width, Fill(fill), alpha, 11);
    std::memcpy(image.scanLine(0), bytes.data(), bytes.size());
    // One element past the row, preset to -7, shows whether read writes beyond width.
    std::vector<BwV4> out(size_t(width) + 1, BwV4{-7, -7, -7, -7});
    BwLinearRow::read(&image, 0, 0, width, out.data(),
                      weight ? BwLinearRow::WeightAlpha : BwLinearRow::StoredAlpha, premultiplied);
    for (int x = 0; x < width; ++x) {
        const uchar *p = bytes.data() + 4 * x;
        // WeightAlpha divides by 255, so a stored 255 reads as exactly 1; StoredAlpha divides by
        // 256, so 255 reads as 0.99609375.
        const float a = p[3] / (weight ? 255.0f : 256.0f);
        for (int c = 0; c < 4; ++c) {
            const float expected = c == 3 ? a : premultiplied ? linear(p[c]) * a : linear(p[c]);
            // The tolerance is absolute 1e-6 for values up to 1 and relative above that.
            if (std::fabs(out[size_t(x)][c] - expected) > 1e-6f * qMax(1.0f, expected))
                QFAIL(qPrintable(QStringLiteral("pixel %1 channel %2: %3, not %4")
                                     .arg(x).arg(c).arg(double(out[size_t(x)][c])).arg(double(expected))));
        }
    }
    QCOMPARE(out[size_t(width)][0], -7.0f); // nothing beyond the row
}

void TestBwLinearRow::writeMatchesPixelStore_data()
{
    QTest::addColumn<QVector<float>>("values");
    const float one = 1.0f;
    QTest::newRow("edges") << QVector<float>{0.0f, -0.0f, -1.0f, float(NAN), float(INFINITY), -float(INFINITY),
                                             one, nextUp(one, 1), nextUp(one, -1), 2.0f, 1e-30f, 1e-40f,
                                             std::ldexp(1.0f, -24), 5.9604645e-08f};
    // Around each step of the code: the values that encode to the codes
    // k - 1 and k, found from the reference.
    QVector<float> steps;
    for (int k = 1; k < 256; ++k) {
        // (k - 0.5) / 255 is midway between codes k - 1 and k in gamma space; e.g. k = 128 gives
        // 0.5, and 0.5^2.2 is about 0.2176 in linear light.
        float v = powf((k - 0.5f) / 255.0f, 2.2f);
        for (int s = -3; s <= 3; ++s)
            steps << nextUp(v, s * 2);
    }
    QTest::newRow("around every step") << steps;
    QRandomGenerator rng(23);
    QVector<float> random;
    for (int i = 0; i < 4099; ++i)
        random << float(rng.generateDouble() * 1.2 - 0.1);
    QTest::newRow("random") << random;
    QVector<float> small;
    for (int i = 0; i < 1027; ++i)
        small << float(std::pow(10.0, -8 + 8.0 * rng.generateDouble()));
    QTest::newRow("small, spread over decades") << small;
}

void TestBwLinearRow::writeMatchesPixelStore()
{
    QFETCH(QVector<float>, values);
    // Pixels of four consecutive values each, alpha included, so that every
    // value passes through a colour channel and through alpha.
    const int width = int((values.size() + 3) / 4);
    std::vector<BwV4> in(static_cast<size_t>(width));
    for (int i = 0; i < 4 * width; ++i)
        in[size_t(i / 4)][i % 4] = values.value(i, 0.5f);
    // Rotating the channels four times puts each value once in every position, alpha included.
    for (int shift = 0; shift < 4; ++shift) {
        std::vector<BwV4> row(in);
        for (BwV4 &v : row)
            v = BwV4{v[(shift) % 4], v[(shift + 1) % 4], v[(shift + 2) % 4], v[(shift + 3) % 4]};
        BwImage image(width, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
        BwLinearRow::write(&image, 0, 0, width, row.data());
        BwImage probe(1, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
        for (int x = 0; x < width; ++x) {
            const BwV4 v = row[size_t(x)];
            // The same four values stored through the single-pixel path are the reference, and the
            // bytes must match exactly.
            probe.setPixelGammaPreLocked(0, 0, v[0], v[1], v[2], v[3]);
            if (std::memcmp(image.scanLine(0) + 4 * x, probe.scanLine(0), 4) != 0)
                QFAIL(qPrintable(QStringLiteral("pixel %1 (%2 %3 %4 %5)")
                                     .arg(x)
                                     .arg(double(v[0]), 0, 'g', 9)
                                     .arg(double(v[1]), 0, 'g', 9)
                                     .arg(double(v[2]), 0, 'g', 9)
                                     .arg(double(v[3]), 0, 'g', 9)));
        }
    }
    // The opaque writer, three values a pixel, at every count up to a few
    // vectors past the end so that the tail after whole vectors is taken too.
    const int pixels = int((values.size() + 2) / 3);
    // Slots past the end of values keep 0.5 when the count is not a multiple of three.
    std::vector<float> rgb(size_t(3 * pixels), 0.5f);
    std::copy(values.begin(), values.end(), rgb.begin());
    for (int count : {pixels, pixels - 1, pixels - 2, pixels - 3}) {
        // Short rows make the smaller counts zero or negative, and those are skipped.
        if (count <= 0)
            continue;
        // Four bytes of 7 after the run show whether writeOpaque8 writes beyond count.
        std::vector<uchar> out(size_t(4 * count) + 4, 7);
        BwLinearRow::writeOpaque8(out.data(), rgb.data(), count);
        BwImage probe(1, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
        for (int x = 0; x < count; ++x) {
            const float *v = rgb.data() + 3 * x;
            // Alpha 1 makes the probe the opaque reference.
            probe.setPixelGammaPreLocked(0, 0, v[0], v[1], v[2], 1.0f);
            if (std::memcmp(out.data() + 4 * x, probe.scanLine(0), 4) != 0)
                QFAIL(qPrintable(QStringLiteral("opaque pixel %1 of %2 (%3 %4 %5)")
                                     .arg(x)
                                     .arg(count)
                                     .arg(double(v[0]), 0, 'g', 9)
                                     .arg(double(v[1]), 0, 'g', 9)
                                     .arg(double(v[2]), 0, 'g', 9)));
        }
        QCOMPARE(int(out[size_t(4 * count)]), 7); // nothing beyond the run
    }
}

QTEST_GUILESS_MAIN(TestBwLinearRow)
#include "tst_bwlinearrow.moc"
