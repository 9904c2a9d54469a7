/*
 * Exercises BwImage, a picture of four channels per pixel stored as 8-bit, 16-bit or float values,
 * through Qt Test slots, most of them data-driven. Most slots build a small image, write colours
 * or raw channels, and read them back through pixel, pixelGamma, pixelRgb or the raw helper to pin
 * the exact code each format stores. Others cover init failures, buffer sharing between copies,
 * conversion to and from QImage, sub-images and block copies with clipping, the per-row channel
 * helpers and premultiplication. The int value of a format serves as its bytes per channel, so 1,
 * 2 and 4 are the formats used and 3 is rejected.
 */
#include "image/bwimage.h"

#include <QTest>

#include <climits>
#include <cstring>

namespace {

// Raw channel value c of pixel (x, y), whatever the format.
double raw(BwImage &image, int x, int y, int c)
{
    // Passes false, as the other read-only helpers here do, while every writer in this file passes
    // true; the pointer is then cast to the format's channel type so c counts channels, not bytes.
    const uchar *p = image.data(unsigned(x), unsigned(y), false);
    switch (image.format) {
    case BwImageFormat8:
        return p[c];
    case BwImageFormat16:
        return reinterpret_cast<const quint16 *>(p)[c];
    case BwImageFormatFloat:
        return reinterpret_cast<const float *>(p)[c];
    }
    // Reached only for a format outside the three handled cases; no test expects -1.
    return -1;
}

// A picture whose pixel (x, y) holds distinct 8-bit values.
void paintPattern(BwImage &image)
{
    // Writes four bytes per pixel, which covers every channel only for 8-bit images, the only
    // format it is given here. Red and green are the coordinates modulo 256, blue their sum, and
    // alpha is always 200, so on sides up to 100 neighbouring pixels differ.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uchar *p = image.data(unsigned(x), unsigned(y), true);
            p[0] = uchar(x);
            p[1] = uchar(y);
            p[2] = uchar(x + y);
            p[3] = 200;
        }
}

// Counts calls to the virtual fill so a test can see whether init painted the buffer; the base
// fill still runs, so the pixels are as usual.
class CountingImage : public BwImage
{
public:
    int fills = 0;
    void fill(BwColor colour) override
    {
        ++fills;
        BwImage::fill(colour);
    }
};

} // namespace

Q_DECLARE_METATYPE(BwImageFormat)

class TestBwImage : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a value written to all four channels, the raw code stored and what pixel()
    // reads back. In 8-bit, 1.0 stores 255 but reads 255/256 = 0.99609375, and 0.5 stores 128, so
    // writing scales by 256 and clamps to the top code while reading divides by 256. Negative and
    // NaN store 0; float keeps values above 1 but still stores negatives as 0.
    void storedValues_data()
    {
        QTest::addColumn<BwImageFormat>("format");
        QTest::addColumn<float>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<float>("readBack");
        QTest::newRow("8 one") << BwImageFormat8 << 1.0f << 255.0 << 0.99609375f;
        QTest::newRow("8 half") << BwImageFormat8 << 0.5f << 128.0 << 0.5f;
        QTest::newRow("8 negative") << BwImageFormat8 << -0.3f << 0.0 << 0.0f;
        QTest::newRow("8 nan") << BwImageFormat8 << float(qQNaN()) << 0.0 << 0.0f;
        QTest::newRow("16 one") << BwImageFormat16 << 1.0f << 65535.0 << 65535.0f / 65536.0f;
        QTest::newRow("16 half") << BwImageFormat16 << 0.5f << 32768.0 << 0.5f;
        QTest::newRow("float above one") << BwImageFormatFloat << 3.0f << 3.0 << 3.0f;
        QTest::newRow("float negative") << BwImageFormatFloat << -2.0f << 0.0 << 0.0f;
    }

    void storedValues()
    {
        QFETCH(BwImageFormat, format);
        QFETCH(float, value);
        QFETCH(double, stored);
        QFETCH(float, readBack);
        // A 3 × 2 image, so (2, 1) is the last pixel and (1, 1) its left neighbour, which must
        // keep the fill value 0.
        BwImage image(3, 2, format, BwColor(0, 0, 0, 0));
        image.setPixel(2, 1, value, value, value, value);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(raw(image, 2, 1, c), stored);
        const BwColor p = image.pixel(2, 1);
        QCOMPARE(p.r, readBack);
        QCOMPARE(p.a, readBack);
        QCOMPARE(raw(image, 1, 1, 0), 0.0); // neighbour untouched
    }

    // setPixelGamma stores colour through a curve with exponent 0.45454547, as the 16-bit row
    // computes it: 0.5 gives 0.5^0.4545 ≈ 0.730, times 255 ≈ 186 in 8-bit. Inputs above one clamp
    // to the top code, and float keeps the linear value.
    void linearLight_data()
    {
        QTest::addColumn<BwImageFormat>("format");
        QTest::addColumn<float>("colour");
        QTest::addColumn<double>("storedColour");
        QTest::newRow("8 one") << BwImageFormat8 << 1.0f << 255.0;
        QTest::newRow("8 half") << BwImageFormat8 << 0.5f << 186.0;
        QTest::newRow("8 above one") << BwImageFormat8 << 4.0f << 255.0;
        QTest::newRow("16 half") << BwImageFormat16 << 0.5f << floor(pow(0.5f, 0.45454547f) * 65535.0f + 0.5);
        QTest::newRow("float") << BwImageFormatFloat << 0.5f << 0.5;
    }

    void linearLight()
    {
        QFETCH(BwImageFormat, format);
        QFETCH(float, colour);
        QFETCH(double, storedColour);
        BwImage image(2, 2, format, BwColor(0, 0, 0, 0));
        image.setPixelGamma(1, 0, colour, colour, colour, 1.0f);
        QCOMPARE(raw(image, 1, 0, 0), storedColour);
        // Alpha is stored linearly: 1.0 gives the format's full code, 255, 65535 or 1.0. The test
        // format == 1 stands for BwImageFormat8, whose int value is its one byte per channel.
        QCOMPARE(raw(image, 1, 0, 3), format == BwImageFormatFloat ? 1.0 : (format == 1 ? 255.0 : 65535.0));
        // Reading back through the gamma table comes close to the value written.
        const BwColor back = image.pixelGamma(1, 0);
        // Compared with the input clamped to 1, since the 8-bit row written with 4.0 can only read
        // back as full.
        QVERIFY(qAbs(back.g - qMin(colour, 1.0f)) < 0.01f);
    }

    void pixelGammaOfFullCode()
    {
        // Filling with 1 stores code 255; pixelGamma maps that colour code through the table to
        // exactly 1.0, while alpha is read linearly as 255/256.
        BwImage image(1, 1, BwImageFormat8, BwColor(1, 1, 1, 1));
        const BwColor c = image.pixelGamma(0, 0);
        QCOMPARE(c.r, 1.0f);
        QCOMPARE(c.a, 0.99609375f);
    }

    void outsideReadsTransparentBlack()
    {
        BwImage image(4, 4, BwImageFormat8, BwColor(1, 1, 1, 1));
        // One step past each of the four edges.
        for (const QPoint &p : {QPoint(-1, 0), QPoint(0, -1), QPoint(4, 0), QPoint(0, 4)}) {
            QCOMPARE(image.pixel(p.x(), p.y()), BwColor(0, 0, 0, 0));
            QCOMPARE(image.pixelGamma(p.x(), p.y()), BwColor(0, 0, 0, 0));
            // Must be ignored; the loop only shows that the call returns normally.
            image.setPixel(p.x(), p.y(), 0, 0, 0, 0); // ignored, no stray write
        }
    }

    // fill codes differ from setPixel's: 0.5 becomes 127 in 8-bit where setPixel stores 128, and
    // in 16-bit 32639 = 127 × 257, the 8-bit code in both bytes; white gives 255 × 257 = 65535.
    // Values above one clamp and float stores the value as given.
    void fill_data()
    {
        QTest::addColumn<BwImageFormat>("format");
        QTest::addColumn<float>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("16 white") << BwImageFormat16 << 1.0f << 65535.0;
        QTest::newRow("16 half") << BwImageFormat16 << 0.5f << 32639.0;
        QTest::newRow("8 half") << BwImageFormat8 << 0.5f << 127.0;
        QTest::newRow("8 above") << BwImageFormat8 << 7.0f << 255.0;
        QTest::newRow("float half") << BwImageFormatFloat << 0.5f << 0.5;
    }

    void fill()
    {
        QFETCH(BwImageFormat, format);
        QFETCH(float, value);
        QFETCH(double, stored);
        // 300 pixels wide, so first, last and middle pixels span long rows; all must carry the
        // constructor's fill colour, checked in the green channel.
        BwImage image(300, 3, format, BwColor(value, value, value, 1));
        for (const QPoint &p : {QPoint(0, 0), QPoint(299, 2), QPoint(150, 1)})
            QCOMPARE(raw(image, p.x(), p.y(), 1), stored);
    }

    // format is a plain int so that the invalid value 3 can be passed. INT_MAX by INT_MAX in float
    // format is a size whose byte count exceeds what int can hold, and it must be reported as
    // failure.
    void initSizes_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("failed");
        QTest::newRow("normal") << 10 << 7 << 2 << false;
        QTest::newRow("zero width") << 0 << 5 << 1 << true;
        QTest::newRow("zero height") << 5 << 0 << 1 << true;
        QTest::newRow("negative") << -3 << -4 << 1 << true;
        QTest::newRow("one negative") << -3 << 4 << 1 << true;
        QTest::newRow("absurd") << INT_MAX << INT_MAX << 4 << true;
        QTest::newRow("bad format") << 4 << 4 << 3 << true;
    }

    void initSizes()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, format);
        QFETCH(bool, failed);
        BwImage image(2, 2, BwImageFormat8, BwColor(1, 1, 1, 1));
        image.icc = "profile";
        // init returns true on failure. In every row icc, set just before, comes back empty, so
        // the profile never outlives a re-init, whether it succeeds or fails.
        QCOMPARE(image.init(w, h, BwImageFormat(format), BwColor(0, 0, 0, 1)), failed);
        QVERIFY(image.icc.isEmpty());
        if (failed) {
            // A failed init leaves an empty, null image: reads give transparent black and toQImage
            // returns a null QImage.
            QCOMPARE(image.width, 0);
            QCOMPARE(image.height, 0);
            QVERIFY(image.isNull());
            QCOMPARE(image.pixel(0, 0), BwColor(0, 0, 0, 0));
            QVERIFY(image.toQImage().isNull());
        } else {
            QCOMPARE(image.width, w);
            QCOMPARE(image.format, BwImageFormat(format));
            // A successful init leaves a gamma table in place.
            QVERIFY(image.gammaTable);
        }
    }

    void negativeAlphaDoesNotFill()
    {
        CountingImage image;
        // Negative alpha in the init colour skips fill and leaves the new buffer unpainted; alpha
        // 0 still fills, so the sign decides, not zero.
        image.init(4, 4, BwImageFormat8, BwColor(1, 1, 1, -1));
        QCOMPARE(image.fills, 0);
        image.init(4, 4, BwImageFormat8, BwColor(1, 1, 1, 0));
        QCOMPARE(image.fills, 1);
    }

    void clearGivesEmpty8Bit()
    {
        BwImage image(5, 5, BwImageFormatFloat, BwColor(0, 0, 0, 0));
        // clear resets to a 0-sized 8-bit image whatever the format before, and the gamma table
        // pointer stays set.
        image.clear();
        QCOMPARE(image.width, 0);
        QCOMPARE(image.format, BwImageFormat8);
        QVERIFY(image.gammaTable);
    }

    void cloneSharesPixels()
    {
        auto *original = new BwImage(4, 4, BwImageFormat16, BwColor(0, 0, 0, 1));
        original->icc = "icc";
        original->wrap = true;
        original->title = "not copied";
        // Copy construction shares the pixel buffer: imageData's refCount goes to 2 and a write
        // through the copy shows in the original. icc and wrap are copied, title is not.
        BwImage copy(*original);
        QCOMPARE(copy.width, 4);
        QCOMPARE(copy.format, BwImageFormat16);
        QCOMPARE(copy.icc, QByteArray("icc"));
        QVERIFY(copy.wrap);
        QVERIFY(copy.title.isEmpty());
        copy.setPixel(1, 1, 0.5f, 0, 0, 1);
        QCOMPARE(original->pixel(1, 1).r, 0.5f);
        QCOMPARE(original->imageData->refCount, 2);
        delete original; // the copy keeps the buffer
        QCOMPARE(copy.pixel(1, 1).r, 0.5f);
        // With the original gone the count drops back to 1 and the copy's pixels stay readable.
        QCOMPARE(copy.imageData->refCount, 1);
        copy = copy; // self-assignment keeps the buffer
        QCOMPARE(copy.pixel(1, 1).r, 0.5f);
    }

    // expected is a QRgb, alpha in the top byte, then red, green, blue. 16-bit keeps each
    // channel's high byte, so 0x12FF gives 0x12. Float colour goes through the gamma curve, 0.5
    // giving 0xBA, while float alpha is linear, 0.5 giving 0x80; out-of-range floats clamp, -1 to
    // 0 and 7 to 0xFF.
    void toQImage_data()
    {
        QTest::addColumn<BwImageFormat>("format");
        QTest::addColumn<QByteArray>("pixel");
        QTest::addColumn<uint>("expected");
        const auto bytes = [](const void *p, int n) { return QByteArray(static_cast<const char *>(p), n); };
        const uchar p8[4] = {10, 20, 30, 40};
        const quint16 p16[4] = {0x12FF, 0x3400, 0xFFFF, 0x8080};
        const float pf[4] = {1.0f, 0.5f, 0.0f, 0.5f};
        const float pfOut[4] = {-1.0f, 2.0f, 0.0f, 7.0f};
        QTest::newRow("8-bit") << BwImageFormat8 << bytes(p8, 4) << 0x280A141Eu;
        QTest::newRow("16-bit high bytes") << BwImageFormat16 << bytes(p16, 8) << 0x801234FFu;
        QTest::newRow("float") << BwImageFormatFloat << bytes(pf, 16) << 0x80FFBA00u;
        QTest::newRow("float clamped") << BwImageFormatFloat << bytes(pfOut, 16) << 0xFF00FF00u;
    }

    void toQImage()
    {
        QFETCH(BwImageFormat, format);
        QFETCH(QByteArray, pixel);
        QFETCH(uint, expected);
        BwImage image(300, 2, format, BwColor(0, 0, 0, 0));
        // Copies one pixel's raw channels into the last pixel; pixel.size() is the format's bytes
        // per pixel, 4, 8 or 16.
        memcpy(image.data(299, 1, true), pixel.constData(), size_t(pixel.size()));
        const QImage q = image.toQImage();
        QCOMPARE(q.format(), QImage::Format_ARGB32);
        QCOMPARE(q.size(), QSize(300, 2));
        QCOMPARE(q.pixel(299, 1), QRgb(expected));
        // Everything else stays transparent black, checked at the first pixel.
        QCOMPARE(q.pixel(0, 0), QRgb(0));
    }

    void fromQImageKeepsStraightAlpha()
    {
        QImage q(3, 2, QImage::Format_ARGB32);
        q.fill(0);
        q.setPixel(2, 1, qRgba(200, 100, 50, 128));
        // An ARGB32 QImage becomes an 8-bit image holding straight, not premultiplied, channels;
        // the stored bytes are compared with the expected sequence and converting back gives the
        // same QRgb.
        BwImage image(q);
        QCOMPARE(image.format, BwImageFormat8);
        const uchar *p = image.data(2, 1, false);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(p), 4), QByteArray("\xC8\x64\x32\x80", 4));
        QCOMPARE(image.toQImage().pixel(2, 1), q.pixel(2, 1));
        // Other formats are converted first.
        QImage rgb(1, 1, QImage::Format_RGB888);
        rgb.setPixel(0, 0, qRgb(1, 2, 3));
        // Any other QImage format is converted first, so an RGB888 pixel reads back with opaque
        // alpha; a null QImage leaves a 0-wide image.
        image.fromQImage(rgb);
        QCOMPARE(image.pixelRgb(0, 0), qRgba(1, 2, 3, 255));
        image.fromQImage(QImage());
        QCOMPARE(image.width, 0);
    }

    void pixelRgbOfFloat()
    {
        BwImage image(1, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0));
        const float v[4] = {0.5f, 0.999f, 2.0f, -1.0f};
        memcpy(image.data(0, 0, true), v, sizeof v);
        // pixelRgb on float data is linear, unlike toQImage: 0.5 × 256 = 128, 0.999 and 2.0 clamp
        // to 255, -1 clamps to 0.
        QCOMPARE(image.pixelRgb(0, 0), qRgba(128, 255, 255, 0));
    }

    // copiedAt and copiedSize mark the part of the sub-image that lies inside the 100 × 100
    // source. At (-10, -10) with 20 × 20, source (0, 0)–(9, 9) lands at (10, 10); at (95, 90) only
    // 5 columns by 10 rows remain; wholly outside, nothing is copied.
    void subImage_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("copiedAt");
        QTest::addColumn<QSize>("copiedSize");
        QTest::newRow("top-left overlap") << QRect(-10, -10, 20, 20) << QPoint(10, 10) << QSize(10, 10);
        QTest::newRow("inside") << QRect(5, 6, 7, 8) << QPoint(0, 0) << QSize(7, 8);
        QTest::newRow("bottom-right overlap") << QRect(95, 90, 20, 20) << QPoint(0, 0) << QSize(5, 10);
        QTest::newRow("outside") << QRect(200, 200, 4, 4) << QPoint(0, 0) << QSize(0, 0);
    }

    void subImage()
    {
        QFETCH(QRect, rect);
        QFETCH(QPoint, copiedAt);
        QFETCH(QSize, copiedSize);
        BwImage image(100, 100, BwImageFormat8, BwColor(0, 0, 0, 0));
        paintPattern(image);
        image.icc = "icc";
        // getSubImage returns a new heap image of the full requested size with icc copied, which
        // the caller deletes; pixels outside the source take the given colour, here opaque white.
        BwImage *sub = image.getSubImage(rect.x(), rect.y(), unsigned(rect.width()), unsigned(rect.height()),
                                         BwColor(1, 1, 1, 1));
        QCOMPARE(sub->width, rect.width());
        QCOMPARE(sub->icc, QByteArray("icc"));
        const QRect copied(copiedAt, copiedSize);
        for (int y = 0; y < sub->height; ++y)
            for (int x = 0; x < sub->width; ++x) {
                const QRgb expected = copied.contains(x, y)
                    ? image.pixelRgb(x + rect.x(), y + rect.y())
                    : qRgba(255, 255, 255, 255);
                QCOMPARE(sub->pixelRgb(x, y), expected);
            }
        delete sub;
    }

    void subImageOfAbsurdSizeIsEmpty()
    {
        BwImage image(10, 10, BwImageFormat8, BwColor(0, 0, 0, 0));
        // A size that cannot be allocated still returns an image, a null one, which must be
        // deleted like any other.
        BwImage *sub = image.getSubImage(0, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, BwColor(0, 0, 0, 0));
        QVERIFY(sub->isNull());
        delete sub;
    }

    void rowHelpers_data()
    {
        QTest::addColumn<BwImageFormat>("format");
        QTest::newRow("8") << BwImageFormat8;
        QTest::newRow("16") << BwImageFormat16;
        QTest::newRow("float") << BwImageFormatFloat;
    }

    void rowHelpers()
    {
        QFETCH(BwImageFormat, format);
        BwImage image(1, 1, format, BwColor(0, 0, 0, 0));
        // int(format) is the bytes per channel, 1, 2 or 4, and scales every offset below.
        const int cb = int(format);
        // RGB to RGBA and back restores the packed row.
        QByteArray row(5 * 4 * cb, '\0');
        for (int i = 0; i < 5 * 3 * cb; ++i)
            row[i] = char(i * 7 + 1);
        const QByteArray packed = row.left(5 * 3 * cb);
        // Expanding in place: pixel 0 gets the format's opaque alpha value, and pixel 1's RGB
        // moves from offset 3·cb to 4·cb.
        image.RGBtoRGBA(reinterpret_cast<uchar *>(row.data()), 5);
        const QByteArray max = format == BwImageFormat8 ? QByteArray("\xFF", 1)
            : format == BwImageFormat16                 ? QByteArray("\xFF\xFF", 2)
                                                        : QByteArray("\x00\x00\x80\x3F", 4);
        QCOMPARE(row.mid(3 * cb, cb), max);
        QCOMPARE(row.mid(4 * cb, 3 * cb), packed.mid(3 * cb, 3 * cb));
        // Packing back restores the first 15 channel values exactly.
        image.RGBAtoRGB(reinterpret_cast<uchar *>(row.data()), 5);
        QCOMPARE(row.left(5 * 3 * cb), packed);
        // Swapping twice restores the bytes; once reverses each value.
        QByteArray swap = packed;
        image.RGBASwapByte(reinterpret_cast<uchar *>(swap.data()), 1);
        // An 8-bit value is one byte, so a swap leaves it as is; in wider formats the first byte
        // becomes the last byte of the first value.
        if (format != BwImageFormat8) {
            QCOMPARE(swap.at(0), packed.at(cb - 1));
            QVERIFY(swap != packed);
        }
        image.RGBASwapByte(reinterpret_cast<uchar *>(swap.data()), 1);
        QCOMPARE(swap, packed);
    }

    void premultiply()
    {
        BwImage image(1, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
        uchar row[12] = {200, 100, 50, 255, 200, 100, 50, 0, 200, 100, 50, 128};
        // RGBAtoRGBAmul scales colour by alpha: at 128, 200 becomes 100 and 50 becomes 25; alpha
        // 255 leaves colour as is and alpha 0 zeroes it.
        image.RGBAtoRGBAmul(row, 3);
        const uchar mul[12] = {200, 100, 50, 255, 0, 0, 0, 0, 100, 50, 25, 128};
        QCOMPARE(QByteArray(reinterpret_cast<char *>(row), 12), QByteArray(reinterpret_cast<const char *>(mul), 12));
        row[4] = 9; // colour under zero alpha becomes 0
        // Unpremultiplying does not restore every code: 100 at alpha 128 comes back as 199, not
        // 200.
        image.RGBAmulToRGBA(row, 3);
        const uchar back[12] = {200, 100, 50, 255, 0, 0, 0, 0, 199, 99, 49, 128};
        QCOMPARE(QByteArray(reinterpret_cast<char *>(row), 12), QByteArray(reinterpret_cast<const char *>(back), 12));
        uchar invalid[4] = {255, 0, 0, 10}; // colour above alpha stays in range
        image.RGBAmulToRGBA(invalid, 1);
        QCOMPARE(int(invalid[0]), 255);
        // RGBAinv inverts alpha: 255 - 10 = 245.
        image.RGBAinv(invalid, 1);
        QCOMPARE(int(invalid[3]), 245);
    }

    void copies_data()
    {
        QTest::addColumn<bool>("rotate");
        QTest::newRow("straight") << false;
        QTest::newRow("turned") << true;
    }

    void copies()
    {
        QFETCH(bool, rotate);
        BwImage src(40, 30, BwImageFormat8, BwColor(0, 0, 0, 0));
        paintPattern(src);
        src.icc = "src";

        BwImage cut;
        // copyNewFrom sizes this image to the 10 × 6 region at (5, 4) and copies icc; with rotate
        // the region is turned 180°, so cut (0, 0) is source (14, 9).
        cut.copyNewFrom(&src, 5, 4, 10, 6, rotate);
        QCOMPARE(cut.width, 10);
        QCOMPARE(cut.icc, QByteArray("src"));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x) {
                const int sx = rotate ? 5 + 9 - x : 5 + x;
                const int sy = rotate ? 4 + 5 - y : 4 + y;
                QCOMPARE(cut.pixelRgb(x, y), src.pixelRgb(sx, sy));
            }

        BwImage dst(50, 50, BwImageFormat8, BwColor(0, 0, 0, 0));
        // insertImage writes cut at (3, 7), turned when rotate, but leaves icc empty; pixels
        // beside the block, such as (2, 7), keep the fill.
        dst.insertImage(3, 7, &cut, rotate);
        QVERIFY(dst.icc.isEmpty());
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x) {
                const int dx = rotate ? 3 + 9 - x : 3 + x;
                const int dy = rotate ? 7 + 5 - y : 7 + y;
                QCOMPARE(dst.pixelRgb(dx, dy), cut.pixelRgb(x, y));
            }
        QCOMPARE(dst.pixelRgb(2, 7), QRgb(0));
    }

    void copyFromBlock()
    {
        BwImage src(40, 30, BwImageFormat16, BwColor(0, 0, 0, 0));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                src.setPixel(x, y, x / 64.0f, y / 64.0f, 0, 1);
        src.icc = "src";
        BwImage dst(20, 20, BwImageFormat16, BwColor(1, 1, 1, 1));
        // Copies the 10 × 5 block at (30, 25), which ends at the source corner (39, 29), to (2,
        // 3); its last pixel lands at (11, 7), (12, 7) keeps the white fill, and icc comes along.
        dst.copyFrom(&src, 30, 25, 10, 5, 2, 3);
        QCOMPARE(dst.icc, QByteArray("src"));
        QCOMPARE(dst.pixel(2, 3), src.pixel(30, 25));
        QCOMPARE(dst.pixel(11, 7), src.pixel(39, 29));
        QCOMPARE(dst.pixel(12, 7), dst.pixel(0, 0));
        BwImage whole(40, 30, BwImageFormat16, BwColor(0, 0, 0, 0));
        // Width and height of -1 copy the whole source.
        whole.copyFrom(&src, 0, 0, -1, -1, 0, 0);
        QCOMPARE(whole.pixel(39, 29), src.pixel(39, 29));
    }

    // Each case must be refused as a whole: a block past column 39, a 10-wide block at x 15 in a
    // 20-wide target, a negative origin, and a 16-bit source (format 2) into an 8-bit target.
    void badCopiesChangeNothing_data()
    {
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<int>("format");
        QTest::newRow("source outside") << QRect(35, 0, 10, 5) << QPoint(0, 0) << 1;
        QTest::newRow("target outside") << QRect(0, 0, 10, 5) << QPoint(15, 0) << 1;
        QTest::newRow("negative") << QRect(-1, 0, 10, 5) << QPoint(0, 0) << 1;
        QTest::newRow("formats differ") << QRect(0, 0, 4, 4) << QPoint(0, 0) << 2;
    }

    void badCopiesChangeNothing()
    {
        QFETCH(QRect, source);
        QFETCH(QPoint, target);
        QFETCH(int, format);
        BwImage src(40, 30, BwImageFormat(format), BwColor(1, 1, 1, 1));
        src.icc = "src";
        BwImage dst(20, 20, BwImageFormat8, BwColor(0, 0, 0, 0));
        dst.copyFrom(&src, source.x(), source.y(), source.width(), source.height(), target.x(), target.y());
        BwImage inserted(20, 20, BwImageFormat8, BwColor(0, 0, 0, 0));
        // The 40 × 30 source never fits the 20 × 20 target, so insertImage must also change
        // nothing.
        inserted.insertImage(target.x(), target.y(), &src, false);
        for (BwImage *image : {&dst, &inserted}) {
            QVERIFY(image->icc.isEmpty());
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    QCOMPARE(image->pixelRgb(x, y), QRgb(0));
        }
        BwImage cut;
        cut.copyNewFrom(&src, source.x(), source.y(), source.width(), source.height(), false);
        // copyNewFrom has no target to overflow, so it fails, with width 0, only when the rect
        // leaves the 40 × 30 source.
        QCOMPARE(cut.width, QRect(0, 0, 40, 30).contains(source) ? source.width() : 0);
    }

    void rot180()
    {
        BwImage image(7, 3, BwImageFormatFloat, BwColor(0, 0, 0, 0));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x)
                image.setPixel(x, y, float(x), float(y), 0, 1);
        // rot180 returns a new image: pixel (x, y) of the result is (6 - x, 2 - y) of the 7 × 3
        // source. pixel is non-const, hence the const_cast.
        const BwImage turned = image.rot180();
        QCOMPARE(turned.width, 7);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x)
                QCOMPARE(const_cast<BwImage &>(turned).pixel(x, y), image.pixel(6 - x, 2 - y));
    }

    void blendKeepsAlpha()
    {
        BwImage image(1, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0.25f));
        // blendPixel mixes colour by the given alpha and leaves the stored alpha: half of red 1
        // over 0 gives 0.5, half of green 0.5 gives 0.25, and alpha stays 0.25.
        image.blendPixel(0, 0, 1, 0.5f, 0, 0.5f);
        QCOMPARE(image.pixel(0, 0), BwColor(0.5f, 0.25f, 0, 0.25f));
    }

    void orientationWithoutExif()
    {
        BwImage image;
        // A default image has no EXIF data and reports orientation 0.
        QCOMPARE(image.orientation(), 0);
    }
};

// Builds main on a QCoreApplication; no GUI is needed for QImage work here.
QTEST_GUILESS_MAIN(TestBwImage)
#include "tst_bwimage.moc"
