/*
 * Checks JPEG reading and writing through BwImageReaderWriterJpeg, the row decoder BwJpegDecoder
 * and the encoder's row helper. Helpers build JPEG data in memory: encode saves a BwImage to a
 * buffer, detailedJpeg makes a sharp-edged pattern that shows decoder shortcuts, claimedSize
 * forges the pixel size in a header, and decode reads data back with an optional reduction, region
 * and progress. Whole-picture decodes serve as the reference for region, reduced, progressive and
 * damaged reads, while external tools, where installed, write files for the reader and read files
 * the writer made. Files go to a temporary directory that initTestCase sets up with clean
 * settings.
 */
#include "imagetestsupport.h"

#include "foundation/bwprogress.h"
#include "damagedjpeg.h"
#include "damagedprofiles.h"
#include "jpegvariants.h"
#include "testprogress.h"
#include "image/io/bwimagereaderwriterjpeg.h"
#include "image/io/bwjpegcodec.h"
#include "image/io/bwpicturefileproblem.h"
#include "../tiffbuilder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace imagetest;

namespace {

// A smooth picture that JPEG keeps closely.
void fillSmooth(BwImage &image, int w, int h, BwImageFormat format)
{
    // init fills opaque black; every pixel is then set to gentle ramps, which survive quantisation
    // closely enough for roundTrip's tolerance of 3 levels.
    image.init(w, h, format, BwColor(0, 0, 0, 1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0.2f + 0.6f * x / w, 0.8f - 0.5f * y / h, 0.5f, 1.0f);
}

QByteArray encode(BwImage &image, int quality, bool subsampling)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BwImageReaderWriterJpeg writer(&image, quality, subsampling);
    // A failed save gives empty data, so any comparison that follows fails visibly.
    return writer.save(&buffer, nullptr) ? buffer.buffer() : QByteArray();
}

// The APP2 ICC markers of a JPEG file: (sequence, count, piece size) each.
QList<QList<int>> iccMarkers(const QByteArray &jpeg)
{
    QList<QList<int>> markers;
    // Starts after the 2-byte start-of-image marker and walks segments for as long as each one
    // begins with 0xFF.
    for (int pos = 2; pos + 4 <= jpeg.size() && uchar(jpeg[pos]) == 0xFF;) {
        const int marker = uchar(jpeg[pos + 1]);
        // The big-endian length counts its own 2 bytes, so the next marker is at pos + 2 + length.
        const int length = uchar(jpeg[pos + 2]) << 8 | uchar(jpeg[pos + 3]);
        // The 12-byte identifier includes its NUL; sequence and count follow at pos + 16 and pos +
        // 17, and the piece is the length less 2 for the length field and 14 for identifier,
        // sequence and count, so a length of 65535 carries 65519 bytes.
        if (marker == 0xE2 && jpeg.mid(pos + 4, 12) == QByteArray("ICC_PROFILE\0", 12))
            markers.append({uchar(jpeg[pos + 16]), uchar(jpeg[pos + 17]), length - 2 - 14});
        // Entropy-coded data follow the start-of-scan marker and are not segments, so the walk
        // ends there.
        if (marker == 0xDA)
            break;
        pos += 2 + length;
    }
    return markers;
}

// A picture with edges and fine detail, so that decoder shortcuts that
// disturb neighbouring pixels show; baseline or progressive data of the
// same coefficients.
QByteArray detailedJpeg(int w, int h, bool subsampling, bool progressive = false)
{
    BwImage image(w, h, BwImageFormat8, BwColor(0, 0, 0, 1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uchar *p = image.data(unsigned(x), unsigned(y), true);
            p[0] = uchar(x * 255 / w);
            // Green alternates between 40 and 200 in 7 x 5 cells, a checkerboard of hard edges on
            // top of the red and blue ramps.
            p[1] = uchar(((x / 7 + y / 5) % 2) * 160 + 40);
            p[2] = uchar(y * 255 / h);
        }
    image.options["progressive"] = progressive;
    // Quality and subsampling are fixed, so the baseline and progressive forms hold the same
    // coefficients.
    return encode(image, 85, subsampling);
}

// Half-transparent blue for every part of a region beyond the picture; tests build a 1 x 1 image
// from it to get its stored bytes.
const BwColor regionFill(0, 0, 1, 0.5f);

// A small JPEG whose header claims `side` x `side` pixels, followed by
// `padding` bytes so that its size makes the claim plausible.
QByteArray claimedSize(int side, bool subsampling, bool progressive, int padding)
{
    BwImage image(16, 16, BwImageFormat8, BwColor(0.3f, 0.5f, 0.7f, 1));
    image.options["progressive"] = progressive;
    QByteArray jpeg = encode(image, 85, subsampling);
    // Finds the baseline or progressive frame header; offset 5 skips the marker, the length and
    // the precision byte to reach the 2-byte height and width.
    const int frame = int(jpeg.indexOf(progressive ? "\xff\xc2" : "\xff\xc0"));
    // Both height and width are written big-endian as `side`.
    const char size[4] = {char(side >> 8), char(side & 255), char(side >> 8), char(side & 255)};
    jpeg.replace(frame + 5, 4, QByteArray(size, 4));
    // The zeros come after the real 16 x 16 data; only the header is read in the tests that use
    // this.
    return jpeg + QByteArray(padding, '\0');
}

bool decode(QByteArray jpeg, BwImage &target, int reduction, QRect region, BwProgress *progress = nullptr)
{
    // jpeg is taken by value because QBuffer attaches to a non-const array.
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::ReadOnly);
    // The quality and subsampling given to the reader play no part in a read.
    BwImageReaderWriterJpeg reader(&target, 90, true);
    reader.setReduction(reduction);
    // An invalid region means the whole picture.
    if (region.isValid())
        reader.setRegion(region, regionFill);
    return reader.load(&buffer, progress);
}

// Cancels when the read reaches row `at`.
class CancelAt : public BwProgress
{
public:
    explicit CancelAt(int at) : at(at) {}
    void setValue(int value) override
    {
        // The base class records the value before cancelling, so its own state stays consistent.
        BwProgress::setValue(value);
        // Cancels only on an exact match, so `at` must be a value the reader reports.
        if (value == at)
            setCanceled(true);
    }
    int at;
};

} // namespace

class TestBwImageReaderWriterJpeg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startCleanSettings(dir)); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        // The integers are cast to BwImageFormat in roundTrip; the row names say which depth each
        // is.
        QTest::newRow("8-bit") << 1;
        QTest::newRow("16-bit") << 2;
        QTest::newRow("float") << 4;
    }

    void roundTrip()
    {
        QFETCH(int, format);
        BwImage source;
        fillSmooth(source, 300, 270, BwImageFormat(format));
        source.icc = iccProfile("Spinforge JPEG test");
        // The upper-case suffix must still be saved and loaded as JPEG.
        const QString path = dir.filePath("rt.JPG");
        // Quality 98 without subsampling keeps colour within the 3 levels checked below.
        QVERIFY(source.save(path, nullptr, 98, false));
        BwImage target;
        QVERIFY(target.load(path, nullptr));
        // Whatever depth was saved, the load gives 8 bits.
        QCOMPARE(target.format, BwImageFormat8);
        QCOMPARE(target.icc, source.icc);
        for (const QPoint &p : {QPoint(0, 0), QPoint(150, 135), QPoint(299, 269)}) {
            // toQImage turns 16-bit and float sources into 8-bit values to compare with; the
            // corners and the centre are tested.
            const QRgb expected = source.toQImage().pixel(p);
            const uchar *d = target.data(unsigned(p.x()), unsigned(p.y()), false);
            QVERIFY(qAbs(d[0] - qRed(expected)) <= 3 && qAbs(d[1] - qGreen(expected)) <= 3
                    && qAbs(d[2] - qBlue(expected)) <= 3);
            QCOMPARE(int(d[3]), 255);
        }
    }

    // Translucent pixels are composited onto black.
    void compositesOntoBlack()
    {
        BwImage source(16, 16, BwImageFormat8, BwColor(0, 0, 0, 0));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                uchar *p = source.data(unsigned(x), unsigned(y), true);
                p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 128;
            }
        QByteArray jpeg = encode(source, 100, false);
        BwImage target;
        QVERIFY(target.fromData(&jpeg, nullptr));
        const uchar *d = target.data(5, 5, false);
        // Alpha 128 is about 0.502, so 200, 100 and 50 become about 100, 50 and 25; quality 100
        // without subsampling keeps each within 1.
        QVERIFY(qAbs(d[0] - 100) <= 1 && qAbs(d[1] - 50) <= 1 && qAbs(d[2] - 25) <= 1);
    }

    void iccProfileSplitOverMarkers_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<QList<int>>>("markers");
        // One APP2 marker carries at most 65519 profile bytes: 65520 needs a second holding 1
        // byte, and 140000 is 2 * 65519 + 8962.
        QTest::newRow("one piece") << 65519 << QList<QList<int>>{{1, 1, 65519}};
        QTest::newRow("two pieces") << 65520 << QList<QList<int>>{{1, 2, 65519}, {2, 2, 1}};
        QTest::newRow("three pieces") << 140000 << QList<QList<int>>{{1, 3, 65519}, {2, 3, 65519}, {3, 3, 8962}};
    }

    void iccProfileSplitOverMarkers()
    {
        QFETCH(int, size);
        QFETCH(QList<QList<int>>, markers);
        BwImage source(8, 8, BwImageFormat8, BwColor(1, 1, 1, 1));
        // A real profile grown to the size, its header giving that size.
        source.icc = iccProfile("Spinforge split profile");
        // The padding bytes follow a fixed pattern, so the round trip is compared byte for byte.
        for (int i = int(source.icc.size()); i < size; ++i)
            source.icc += char(i * 7 + i / 256);
        // The profile's first word gives its size, so it is rewritten after growing.
        source.icc = withWord(source.icc, 0, quint32(size));
        QByteArray jpeg = encode(source, 90, true);
        QCOMPARE(iccMarkers(jpeg), markers);
        BwImage target;
        QVERIFY(target.fromData(&jpeg, nullptr));
        QCOMPARE(target.icc, source.icc);
    }

    // The row decoder gives the profile and the EXIF block after the read as
    // before it, however it ended: the library frees its saved markers when
    // it finishes or abandons a read.
    void rowDecoderKeepsMarkersAfterFinish_data()
    {
        QTest::addColumn<int>("reduction");
        QTest::addColumn<QRect>("region");
        QTest::newRow("whole picture") << 1 << QRect();
        QTest::newRow("region, abandoned below it") << 1 << QRect(8, 4, 40, 20);
        QTest::newRow("reduced region") << 2 << QRect(4, 2, 20, 10);
    }

    void rowDecoderKeepsMarkersAfterFinish()
    {
        QFETCH(int, reduction);
        QFETCH(QRect, region);
        BwImage source;
        fillSmooth(source, 96, 64, BwImageFormat8);
        source.icc = iccProfile("Spinforge row decoder");
        const QByteArray exif = adobeRgbExif();
        // The EXIF block is added to encoded data that already holds the profile.
        QByteArray jpeg = jpegWithExif(encode(source, 90, true), exif);
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        BwJpegDecoder decoder(&buffer);
        decoder.setReduction(reduction);
        const uchar fill[4] = {0, 0, 0, 0};
        if (region.isValid())
            decoder.setRegion(region, fill);
        // Every row is read and finish is called before the markers are asked for, so they are
        // queried after the library has dropped its own copies.
        QVERIFY(decoder.start());
        std::vector<uchar> row(size_t(decoder.width()) * 4);
        for (int y = 0; y < decoder.height(); ++y)
            QVERIFY(decoder.readRow(row.data()));
        QVERIFY(decoder.finish());
        QCOMPARE(decoder.iccProfile(), source.icc);
        QCOMPARE(decoder.exif(), exif);
    }

    void encodingSettings_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("subsampling");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QByteArray>("expected");
        const QVariantMap none;
        // The expected text is identify's sampling factors, quality and X resolution: at 95
        // asked-for subsampling is not used, at 89 it is, and the resolution is 96 unless an
        // option sets it.
        QTest::newRow("high quality never subsamples") << 95 << true << none << QByteArray("1x1,1x1,1x1 95 96");
        QTest::newRow("quality 89 subsamples") << 89 << true << none << QByteArray("2x2,1x1,1x1 89 96");
        QTest::newRow("subsampling refused") << 89 << false << none << QByteArray("1x1,1x1,1x1 89 96");
        QTest::newRow("option refuses subsampling")
            << 50 << true << QVariantMap{{"subsampling", false}} << QByteArray("1x1,1x1,1x1 50 96");
        // A negative quality becomes 75, and a quality over 100 becomes 100, which then drops
        // subsampling like 95 does.
        QTest::newRow("negative quality") << -1 << true << none << QByteArray("2x2,1x1,1x1 75 96");
        QTest::newRow("quality above 100") << 150 << true << none << QByteArray("1x1,1x1,1x1 100 96");
        QTest::newRow("option quality and dpi")
            << 50 << true << QVariantMap{{"quality", 30}, {"dpi", 300}} << QByteArray("2x2,1x1,1x1 30 300");
        // A quality option of 0 leaves the argument's 60 in force, whereas a quality option of 30
        // replaces 50.
        QTest::newRow("option quality 0 ignored") << 60 << true << QVariantMap{{"quality", 0}}
                                                  << QByteArray("2x2,1x1,1x1 60 96");
    }

    void encodingSettings()
    {
        // The test is skipped when the identify tool is not installed.
        SF_REQUIRE_TOOL("identify");
        QFETCH(int, quality);
        QFETCH(bool, subsampling);
        QFETCH(QVariantMap, options);
        QFETCH(QByteArray, expected);
        BwImage source;
        fillSmooth(source, 64, 48, BwImageFormat8);
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            source.options[it.key().toLatin1()] = it.value();
        const QString path = dir.filePath("settings.jpg");
        QVERIFY(source.save(path, nullptr, quality, subsampling));
        QCOMPARE(runTool("identify", {"-format", "%[jpeg:sampling-factor] %Q %x", path}), expected);
    }

    // A region read gives the pixels of the whole read cut out, the part
    // beyond the picture filled; a reduced read the 2 x 2 or 4 x 4 means of
    // the whole read, within the decoder's rounding.
    void regionAndReduction_data()
    {
        QTest::addColumn<bool>("subsampling");
        QTest::addColumn<int>("reduction");
        QTest::addColumn<QRect>("region");
        QTest::newRow("inside, 4:2:0") << true << 1 << QRect(17, 9, 90, 70);
        QTest::newRow("inside, 4:4:4") << false << 1 << QRect(33, 50, 61, 13);
        QTest::newRow("inside, 4:2:0, odd rows") << true << 1 << QRect(33, 50, 61, 13);
        QTest::newRow("on block edges, 4:2:0") << true << 1 << QRect(32, 48, 64, 32);
        QTest::newRow("beyond the edges") << true << 1 << QRect(-9, 100, 60, 40);
        QTest::newRow("beyond the right edge") << true << 1 << QRect(12, 4, 150, 110);
        QTest::newRow("wholly outside") << true << 1 << QRect(200, 0, 10, 10);
        QTest::newRow("whole, halved") << true << 2 << QRect();
        QTest::newRow("region, halved") << true << 2 << QRect(4, 6, 50, 40);
        QTest::newRow("region, quartered, beyond") << false << 4 << QRect(-2, 3, 30, 30);
    }

    void regionAndReduction()
    {
        QFETCH(bool, subsampling);
        QFETCH(int, reduction);
        QFETCH(QRect, region);
        const QByteArray jpeg = detailedJpeg(160, 120, subsampling);
        BwImage whole, part;
        QVERIFY(decode(jpeg, whole, 1, QRect()));
        QVERIFY(decode(jpeg, part, reduction, region));
        BwImage fill(1, 1, BwImageFormat8, regionFill);
        // Without a region, the expected size is the reduced picture, 80 x 60 at a reduction of 2.
        const QRect expected = region.isValid() ? region : QRect(0, 0, 160 / reduction, 120 / reduction);
        QCOMPARE(QSize(part.width, part.height), expected.size());
        // The part that lies in the reduced picture; for QRect(-9, 100, 60, 40) at full size that
        // is x 0..50 and y 100..119.
        const QRect inside = expected & QRect(0, 0, 160 / reduction, 120 / reduction);
        int worst = 0;
        double sum = 0;
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x) {
                const uchar *p = part.data(unsigned(x), unsigned(y), false);
                const QPoint at = expected.topLeft() + QPoint(x, y);
                if (!inside.contains(at)) {
                    // Pixels outside must hold exactly the fill colour's stored bytes.
                    QCOMPARE(*reinterpret_cast<const quint32 *>(p),
                             *reinterpret_cast<const quint32 *>(fill.data(0, 0, false)));
                    continue;
                }
                QCOMPARE(int(p[3]), 255);
                for (int c = 0; c < 3; ++c) {
                    int mean = 0;
                    for (int j = 0; j < reduction; ++j)
                        for (int i = 0; i < reduction; ++i)
                            mean += whole.data(unsigned(at.x() * reduction + i), unsigned(at.y() * reduction + j),
                                               false)[c];
                    // The rounded mean of reduction * reduction pixels of the whole read; at
                    // reduction 1 it is the pixel itself, so region reads must match exactly.
                    mean = (mean + reduction * reduction / 2) / (reduction * reduction);
                    worst = qMax(worst, qAbs(p[c] - mean));
                    sum += qAbs(p[c] - mean);
                }
            }
        // The reduced decoder band-limits rather than averages: about 9 levels
        // off on this hard pattern, against 50 or more for a one-pixel shift.
        if (reduction == 1)
            QCOMPARE(worst, 0);
        else
            QVERIFY2(sum / qMax(1, inside.width() * inside.height() * 3) < 12, qPrintable(QString::number(sum)));
    }

    // A progressive file gives the pixels of the same picture saved as
    // baseline, whole, in regions and reduced, at 4:2:0 and 4:4:4; damage in
    // its later scans is found by a strict region read too.
    void progressiveAsBaseline_data()
    {
        QTest::addColumn<bool>("subsampling");
        QTest::addColumn<int>("reduction");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QString>("damage");
        for (bool subsampling : {true, false}) {
            const char *chroma = subsampling ? "4:2:0" : "4:4:4";
            // Damage names a change DamagedJpeg makes; an empty string leaves the file whole.
            QTest::addRow("whole, %s", chroma) << subsampling << 1 << QRect() << "";
            QTest::addRow("inside, %s", chroma) << subsampling << 1 << QRect(33, 50, 61, 13) << "";
            QTest::addRow("below the first rows, %s", chroma) << subsampling << 1 << QRect(17, 70, 90, 50) << "";
            QTest::addRow("beyond the edges, %s", chroma) << subsampling << 1 << QRect(-9, 100, 60, 40) << "";
            QTest::addRow("halved, %s", chroma) << subsampling << 2 << QRect() << "";
            QTest::addRow("region, eighth, %s", chroma) << subsampling << 8 << QRect(2, 1, 15, 12) << "";
            QTest::addRow("region, cut in half, %s", chroma) << subsampling << 1 << QRect(4, 4, 50, 20) << "cut in half";
            QTest::addRow("region, middle zeroed, %s", chroma)
                << subsampling << 2 << QRect(4, 4, 40, 20) << "middle zeroed";
            QTest::addRow("whole, eighth, %s", chroma) << subsampling << 8 << QRect() << "";
            QTest::addRow("eighth, cut in half, %s", chroma) << subsampling << 8 << QRect() << "cut in half";
            QTest::addRow("eighth, middle zeroed, %s", chroma) << subsampling << 8 << QRect() << "middle zeroed";
        }
    }

    void progressiveAsBaseline()
    {
        QFETCH(bool, subsampling);
        QFETCH(int, reduction);
        QFETCH(QRect, region);
        QFETCH(QString, damage);
        // Only the progressive file is damaged; the baseline reference is decoded whole.
        const QByteArray progressive = DamagedJpeg::damaged(detailedJpeg(160, 120, subsampling, true), damage);
        // Checks for the progressive frame marker, so the test cannot pass on a baseline file.
        QVERIFY(progressive.contains("\xff\xc2"));
        BwImage expected, got;
        QVERIFY(decode(detailedJpeg(160, 120, subsampling, false), expected, reduction, region));
        // A strict read turns damage into a failed load.
        got.options["strict"] = true;
        TestProgress progress;
        const bool loaded = decode(progressive, got, reduction, region, &progress);
        if (!damage.isEmpty()) {
            QVERIFY(!loaded);
            QVERIFY2(progress.errors.join('\n').contains("JPEG error"), qPrintable(progress.errors.join('\n')));
            return;
        }
        QVERIFY(loaded);
        QCOMPARE(QSize(got.width, got.height), QSize(expected.width, expected.height));
        const double difference = maxDifference(expected, got);
        QVERIFY2(difference >= 0 && difference <= 1, qPrintable(QString::number(difference)));
    }

    // The size and what decoding will hold come from the header alone: a
    // multi-scan file is not read to its end for them. At 1/8 of the size,
    // components decoded from their DC coefficient keep that alone, and
    // whole blocks for the rows being decoded.
    void headerOnly_data()
    {
        QTest::addColumn<bool>("subsampling");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<int>("reduction");
        QTest::addColumn<qint64>("held");
        // 400 x 300 pixels: 50 x 38 luma blocks; 4:2:0 chroma 25 x 19 each;
        // 64 coefficients of 2 bytes a block.
        QTest::newRow("baseline 4:2:0") << true << false << 1 << qint64(0);
        QTest::newRow("baseline 4:4:4") << false << false << 1 << qint64(0);
        // Baseline holds nothing; progressive holds every coefficient, (1900 + 950) * 128 = 364800
        // bytes at 4:2:0 and 3 * 1900 * 128 = 729600 at 4:4:4.
        QTest::newRow("progressive 4:2:0") << true << true << 1 << qint64((50 * 38 + 2 * 25 * 19) * 128);
        QTest::newRow("progressive 4:4:4") << false << true << 1 << qint64(3 * 50 * 38 * 128);
        // Per component 1900 blocks of 2-byte DC values plus 250 whole blocks: 3 * (3800 + 32000)
        // = 107400 bytes.
        QTest::newRow("progressive 4:4:4, eighth") << false << true << 8 << qint64(3 * (50 * 38 * 2 + 50 * 5 * 128));
        // Subsampled chroma is decoded from 2 x 2 of its coefficients: whole.
        QTest::newRow("progressive 4:2:0, eighth")
            << true << true << 8 << qint64(50 * 38 * 2 + 50 * 10 * 128 + 2 * 25 * 19 * 128);
        // At a quarter every coefficient is still held, the same as at full size.
        QTest::newRow("progressive 4:2:0, quarter") << true << true << 4 << qint64((50 * 38 + 2 * 25 * 19) * 128);
    }

    void headerOnly()
    {
        QFETCH(bool, subsampling);
        QFETCH(bool, progressive);
        QFETCH(int, reduction);
        QFETCH(qint64, held);
        QByteArray jpeg = detailedJpeg(400, 300, subsampling, progressive);
        // The file must be far larger than the 16384 bytes allowed below, so reading through it
        // would show.
        QVERIFY(jpeg.size() > 40000);
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::ReadOnly);
        BwJpegDecoder decoder(&buffer);
        decoder.setReduction(reduction);
        QVERIFY(decoder.start());
        // Sizes round up: 300 at 1/8 is 37.5, so 38 rows.
        const QSize size((400 + reduction - 1) / reduction, (300 + reduction - 1) / reduction);
        QCOMPARE(QSize(decoder.width(), decoder.height()), size);
        QCOMPARE(decoder.heldBytes(), held);
        QVERIFY2(buffer.pos() < 16384, qPrintable(QString::number(buffer.pos())));
        // The rows still come, and the read ends after the data.
        std::vector<uchar> row(size_t(size.width()) * 4);
        for (int y = 0; y < size.height(); ++y)
            QVERIFY(decoder.readRow(row.data()));
        QVERIFY(decoder.finish());
        // After finish the device stands exactly at the end of the data.
        QCOMPARE(buffer.pos(), qint64(jpeg.size()));
    }

    // A multi-scan file whose coefficients would take more than the decoder
    // may hold at the reduction asked for is refused from its header, with
    // the reason (its size is still told); the same size as baseline, or
    // progressive with subsampled chroma, or at 1/8 of the size (one
    // coefficient a block), is taken.
    void progressiveLimit_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("subsampling");
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<int>("reduction");
        QTest::addColumn<QString>("reason");
        // 11300 x 11300 at 4:4:4: 3 x 1413 x 1413 blocks of 128 bytes.
        const QString over = QStringLiteral("JPEG error: the progressive picture (11300 x 11300 pixels) would need "
                                            "732 MiB to decode, more than the 720 MiB allowed");
        // 1413 * 1413 * 3 * 128 is 766682496 bytes, about 731.2 MiB, shown as 732.
        QTest::newRow("progressive 4:4:4 over the limit") << 11300 << false << true << 1 << over;
        // At a quarter every coefficient is still held, so the same refusal follows.
        QTest::newRow("progressive 4:4:4 over the limit, quarter") << 11300 << false << true << 4 << over;
        QTest::newRow("progressive 4:4:4 over the limit, eighth") << 11300 << false << true << 8 << "";
        // 1374 * 1374 * 3 * 128 for the coefficients alone is about 691 MiB, under the limit.
        QTest::newRow("progressive 4:4:4 at the limit") << 10992 << false << true << 1 << "";
        // At 4:2:0 the coefficients of 12600 x 12600 come to about 454 MiB, under the limit, while
        // baseline holds none.
        QTest::newRow("progressive 4:2:0") << 12600 << true << true << 1 << "";
        QTest::newRow("baseline 4:4:4") << 12600 << false << false << 1 << "";
    }

    void progressiveLimit()
    {
        QFETCH(int, side);
        QFETCH(bool, subsampling);
        QFETCH(bool, progressive);
        QFETCH(int, reduction);
        QFETCH(QString, reason);
        // 200000 zero bytes after the data give a size plausible for the claimed picture.
        QByteArray jpeg = claimedSize(side, subsampling, progressive, 200000);
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::ReadOnly);
        BwJpegDecoder decoder(&buffer);
        decoder.setReduction(reduction);
        QCOMPARE(decoder.start(), reason.isEmpty());
        QCOMPARE(decoder.refused(), !reason.isEmpty());
        // heldBytes is reported even when the read is refused.
        QCOMPARE(decoder.heldBytes() <= BwJpegDecoder::maxHeldBytes, reason.isEmpty());
        const QString path = dir.filePath("large.jpg");
        QVERIFY(writeFile(path, jpeg));
        // The static calls work from the path and give the claimed size and the same held bytes
        // whether or not the read is refused.
        QCOMPARE(BwRowDecoder::pictureSize(path), QSize(side, side));
        QCOMPARE(BwRowDecoder::heldBytes(path, reduction), decoder.heldBytes());
        if (reason.isEmpty())
            return;
        QVERIFY2(decoder.failureText().startsWith(reason), qPrintable(decoder.failureText()));
        BwImage target;
        TestProgress progress;
        // The whole load fails with exactly one error carrying the reason.
        QVERIFY(!target.fromData(&jpeg, &progress));
        QCOMPARE(progress.errors.size(), 1);
        QVERIFY2(progress.errors.first().startsWith(reason), qPrintable(progress.errors.join('\n')));
        // As an output that takes its size from the picture names the fault.
        const QString problem = bwPictureFileProblem(path);
        // The problem text carries the reason without the "JPEG error: " prefix.
        QVERIFY2(problem.startsWith(reason.mid(int(strlen("JPEG error: ")))), qPrintable(problem));
    }

    // A file of many tiny scans, whose decoding grows with their number
    // times the picture, is refused with the reason, in the user's language.
    void tooManyScans()
    {
        QByteArray jpeg = detailedJpeg(64, 48, false, true);
        // The last scan runs from its start-of-scan marker up to the 2-byte end marker.
        const int lastScan = int(jpeg.lastIndexOf("\xff\xda"));
        const QByteArray scan = jpeg.mid(lastScan, jpeg.size() - 2 - lastScan);
        // 510 copies of that scan are inserted before the end marker, taking the count past 500.
        for (int i = 0; i < 510; ++i)
            jpeg.insert(jpeg.size() - 2, scan);
        BwImage target;
        TestProgress progress;
        QVERIFY(!decode(jpeg, target, 1, QRect(), &progress));
        QVERIFY2(progress.errors.join('\n').contains("the picture has more than 500 progressive scans"),
                 qPrintable(progress.errors.join('\n')));
    }

    // A cancelled read fails; the rows it did not reach are transparent black.
    void cancelledReadClearsTheRest_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("progressive");
        for (bool progressive : {false, true}) {
            const char *kind = progressive ? ", progressive" : "";
            QTest::addRow("whole%s", kind) << QRect() << 40 << progressive;
            QTest::addRow("whole, before the first row%s", kind) << QRect() << 0 << progressive;
            QTest::addRow("region%s", kind) << QRect(8, 8, 100, 90) << 40 << progressive;
        }
    }

    void cancelledReadClearsTheRest()
    {
        QFETCH(QRect, region);
        QFETCH(int, at);
        QFETCH(bool, progressive);
        BwImage target;
        CancelAt progress(at);
        // The load fails, yet the target keeps the full size: 90 rows for the region, 120
        // otherwise.
        QVERIFY(!decode(detailedJpeg(160, 120, true, progressive), target, 1, region, &progress));
        QCOMPARE(target.height, region.isValid() ? 90 : 120);
        // With `at` 0 the read is cancelled before any row, so there is no decoded row to check.
        if (at > 0)
            QCOMPARE(int(target.data(3, at - 1, false)[3]), 255);
        // Every row from `at` down must be all zeros, alpha included.
        for (int y = at; y < target.height; ++y)
            for (int x = 0; x < target.width; ++x)
                QCOMPARE(*reinterpret_cast<const quint32 *>(target.data(unsigned(x), unsigned(y), false)), 0u);
    }

    // Rows go to the encoder as they are when every pixel is opaque, else
    // composited onto black, whichever pixel is not (the last of an odd
    // count included).
    void opaqueRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("translucent");
        QTest::newRow("opaque, even") << 6 << -1;
        QTest::newRow("opaque, odd") << 7 << -1;
        QTest::newRow("first") << 6 << 0;
        QTest::newRow("last of odd") << 7 << 6;
        QTest::newRow("inside") << 9 << 3;
    }

    void opaqueRows()
    {
        QFETCH(int, count);
        QFETCH(int, translucent);
        // Every byte starts at 200; alpha is then set to 255 for each pixel.
        std::vector<uchar> row(size_t(count) * 4, 200);
        for (int i = 0; i < count; ++i)
            row[size_t(i) * 4 + 3] = 255;
        if (translucent >= 0)
            row[size_t(translucent) * 4 + 3] = 51;
        std::vector<uchar> scratch(row.size());
        // The row's own pointer comes back when all pixels are opaque; otherwise the composited
        // row is written to scratch.
        const uchar *out = BwJpegEncoder::opaqueRow(row.data(), count, scratch.data());
        QCOMPARE(out == row.data(), translucent < 0);
        for (int i = 0; i < count; ++i)
            QCOMPARE(int(out[4 * i]), i == translucent ? 200 * 51 / 255 : 200);
    }

    void progressiveOption()
    {
        BwImage source;
        fillSmooth(source, 64, 48, BwImageFormat8);
        source.options["progressive"] = true;
        QByteArray jpeg = encode(source, 80, true);
        // The progressive frame marker shows the option was applied.
        QVERIFY(jpeg.contains("\xff\xc2"));
        BwImage target;
        QVERIFY(target.fromData(&jpeg, nullptr));
        QCOMPARE(target.width, 64);
    }

    // The device is left just after the JPEG data.
    void stopsAfterImageData()
    {
        BwImage source(40, 30, BwImageFormat8, BwColor(0, 1, 0, 1));
        const QByteArray jpeg = encode(source, 80, true);
        // The trailer follows the end marker and must stay unread.
        QByteArray data = jpeg + "TRAILER";
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        BwImage target;
        QVERIFY(BwImageReaderWriterJpeg(&target, 90, true).load(&buffer, nullptr));
        QCOMPARE(buffer.pos(), qint64(jpeg.size()));
    }

    void strictReadRefusesDamage_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("refused");
        for (bool progressive : {false, true}) {
            const char *kind = progressive ? "progressive, " : "";
            QTest::addRow("%swhole", kind) << progressive << "whole" << false;
            // A missing end marker is refused only for progressive files.
            QTest::addRow("%send marker missing", kind) << progressive << "end marker missing" << progressive;
            QTest::addRow("%scut in half", kind) << progressive << "cut in half" << true;
            QTest::addRow("%smiddle zeroed", kind) << progressive << "middle zeroed" << true;
        }
    }

    // A strict read fails where the data does not decode to the whole
    // picture (a progressive file without its end marker may lack scans);
    // an ordinary one leaves the rows it spoils grey.
    void strictReadRefusesDamage()
    {
        QFETCH(bool, progressive);
        QFETCH(QString, damage);
        QFETCH(bool, refused);
        QByteArray jpeg;
        {
            // Both encodes start from one decoded picture, so the baseline and progressive forms
            // carry the same pixels.
            const QByteArray detailed = detailedJpeg(160, 120, true);
            BwImage decoded;
            QVERIFY(decode(detailed, decoded, 1, QRect()));
            decoded.options["progressive"] = progressive;
            jpeg = encode(decoded, 85, true);
        }
        jpeg = DamagedJpeg::damaged(jpeg, damage);
        for (bool strict : {false, true}) {
            BwImage target;
            target.options["strict"] = strict;
            TestProgress progress;
            const bool loaded = target.fromData(&jpeg, &progress);
            // Only a strict read of refused damage fails; an ordinary read loads and reports no
            // error.
            QCOMPARE(loaded, !(strict && refused));
            QCOMPARE(progress.errors.size(), strict && refused ? 1 : 0);
            if (loaded)
                QCOMPARE(target.width, 160);
        }
    }

    // A file that ends before its end marker is damaged where that loses
    // data: a progressive one always (its missing scans can't be told from
    // the data it has), one of a single scan when rows are missing; at every
    // reduction, in regions too. An ordinary read shows what there is.
    // Bytes after the end marker harm nothing, nor does a single scan's
    // missing end marker alone.
    void cutShortIsDamaged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("reduction");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<bool>("damaged");
        const QString cut = QStringLiteral("cut after the third scan");
        for (int reduction : {1, 2, 4, 8}) {
            for (const char *kind : {"progressive 4:2:0", "progressive 4:4:4"})
                QTest::addRow("%s, %s, 1/%d", kind, qPrintable(cut), reduction)
                    << kind << cut << reduction << QRect() << true;
        }
        QTest::newRow("progressive, cut after the third scan, region")
            << "progressive 4:2:0" << cut << 1 << QRect(10, 10, 40, 30) << true;
        QTest::newRow("progressive, cut after the third scan, region at 1/8")
            << "progressive 4:4:4" << cut << 8 << QRect(2, 2, 10, 8) << true;
        for (int reduction : {1, 8}) {
            QTest::addRow("progressive, end marker missing, 1/%d", reduction)
                << "progressive 4:2:0" << "end marker missing" << reduction << QRect() << true;
            QTest::addRow("progressive, cut in half, 1/%d", reduction)
                << "progressive 4:4:4" << "cut in half" << reduction << QRect() << true;
            QTest::addRow("progressive, trailing bytes, 1/%d", reduction)
                << "progressive 4:2:0" << "trailing bytes" << reduction << QRect() << false;
            QTest::addRow("restarts, cut after the last restart, 1/%d", reduction)
                << "restarts" << "cut after the last restart" << reduction << QRect() << true;
            QTest::addRow("restarts, cut before the last restart, 1/%d", reduction)
                << "restarts" << "cut before the last restart" << reduction << QRect() << true;
            QTest::addRow("restarts, end marker missing, 1/%d", reduction)
                << "restarts" << "end marker missing" << reduction << QRect() << false;
        }
        QTest::newRow("baseline, end marker missing") << "baseline" << "end marker missing" << 1 << QRect() << false;
        QTest::newRow("baseline, trailing bytes") << "baseline" << "trailing bytes" << 1 << QRect() << false;
    }

    void cutShortIsDamaged()
    {
        QFETCH(QString, kind);
        QFETCH(QString, damage);
        QFETCH(int, reduction);
        QFETCH(QRect, region);
        QFETCH(bool, damaged);
        const QImage picture = DamagedJpeg::detailedPicture(160, 120);
        QByteArray whole;
        if (kind == QLatin1String("restarts")) {
            // withRestarts gives a single-scan file with restart markers, made from the same
            // picture.
            whole = JpegVariants::withRestarts(picture);
        } else {
            BwImage image(picture);
            image.options["progressive"] = kind.startsWith(QLatin1String("progressive"));
            // Rows named 4:4:4 are encoded without subsampling.
            whole = encode(image, 85, !kind.endsWith(QLatin1String("4:4:4")));
        }
        const QByteArray jpeg = DamagedJpeg::damaged(whole, damage);
        // The damage must change the data, or the row would test nothing.
        QVERIFY(jpeg != whole);
        BwImage strict;
        strict.options["strict"] = true;
        TestProgress progress;
        QCOMPARE(decode(jpeg, strict, reduction, region, &progress), !damaged);
        // A damaged file gives exactly this one error text; an undamaged one gives none.
        QCOMPARE(progress.errors, damaged ? QStringList{"JPEG error: the file is cut short"} : QStringList());
        BwImage shown;
        QVERIFY(decode(jpeg, shown, reduction, region));
        // The ordinary read still gives the full width, rounded up at each reduction.
        QCOMPARE(shown.width, region.isValid() ? region.width() : (160 + reduction - 1) / reduction);
    }

    void otherColourModelsFail_data()
    {
        QTest::addColumn<QString>("colorspace");
        QTest::newRow("grayscale") << "Gray";
        QTest::newRow("cmyk") << "CMYK";
    }

    void otherColourModelsFail()
    {
        SF_REQUIRE_TOOL("convert");
        QFETCH(QString, colorspace);
        const QString path = dir.filePath("other.jpg");
        // A 16 x 16 gradient saved in a grey or CMYK colour space.
        runTool("convert", {"-size", "16x16", "gradient:red-blue", "-colorspace", colorspace, path});
        BwImage target;
        // The file must exist, so the failure below is the reader's and not the tool's.
        QVERIFY(QFile::exists(path));
        QVERIFY(!target.load(path, nullptr));
    }

    void readsExifAndProfileOfOtherPrograms()
    {
        SF_REQUIRE_TOOL("convert");
        SF_REQUIRE_TOOL("exiftool");
        const QString icc = dir.filePath("foreign.icc");
        const QByteArray profile = iccProfile("Spinforge foreign JPEG profile");
        QVERIFY(writeFile(icc, profile));
        const QString path = dir.filePath("foreign.jpg");
        int code = 0;
        // The convert tool embeds the profile; its exit code is checked below.
        runTool("convert", {"-size", "80x60", "gradient:#c04020-#2040c0", "-profile", icc, "-quality", "95", path},
                &code);
        QCOMPARE(code, 0);
        // exiftool then writes the text tags the picture must show.
        runTool("exiftool", {"-overwrite_original", "-Artist=Ada Lovelace", "-Copyright=Spinforge tests",
                             "-ImageDescription=Turntable shot", "-DocumentName=Object 7",
                             "-ModifyDate=2024:05:06 07:08:09", path},
                &code);
        QCOMPARE(code, 0);
        BwImage picture;
        QVERIFY(picture.load(path, nullptr));
        QCOMPARE(picture.width, 80);
        QCOMPARE(picture.icc, profile);
        QCOMPARE(picture.artist, QString("Ada Lovelace"));
        QCOMPARE(picture.copyright, QString("Spinforge tests"));
        QCOMPARE(picture.description, QString("Turntable shot"));
        // The DocumentName tag is read as the title.
        QCOMPARE(picture.title, QString("Object 7"));
        QCOMPARE(picture.dateTime, QString("2024:05:06 07:08:09"));
        QVERIFY(picture.ifd);
        const uchar *p = picture.data(0, 0, false);
        // The top-left pixel keeps the red and blue of the gradient's first colour within 6
        // levels.
        QVERIFY(qAbs(p[0] - 0xc0) <= 6 && qAbs(p[2] - 0x20) <= 6);
    }

    // A file whose profile can't be used is read as sRGB, with a warning that
    // names the file and why, by the whole load and by the row decoder the
    // published pictures come from; a good profile is kept by both.
    void unusableProfileIsNamedAndLeftOut_data()
    {
        QTest::addColumn<QList<QByteArray>>("payloads");
        QTest::addColumn<QString>("reason");
        // Each damaged profile gives its APP2 payloads and the reason the warning must name.
        for (const DamagedProfile &damaged : damagedProfiles())
            QTest::newRow(damaged.name) << damaged.payloads << damaged.reason;
        const QByteArray adobe = BwImage::adobeRgbProfile();
        QTest::newRow("Adobe RGB in two pieces")
            << QList<QByteArray>{iccPiece(1, 2, adobe.left(100)), iccPiece(2, 2, adobe.mid(100))} << QString();
        // Pieces in reverse order must still join by their sequence numbers.
        QTest::newRow("Adobe RGB, pieces in reverse order")
            << QList<QByteArray>{iccPiece(2, 2, adobe.mid(100)), iccPiece(1, 2, adobe.left(100))} << QString();
    }

    void unusableProfileIsNamedAndLeftOut()
    {
        QFETCH(QList<QByteArray>, payloads);
        QFETCH(QString, reason);
        BwImage source;
        fillSmooth(source, 48, 32, BwImageFormat8);
        // A path for each data tag keeps the rows' files apart.
        const QString path = dir.filePath(QStringLiteral("profile %1.jpg").arg(QLatin1String(QTest::currentDataTag())));
        QVERIFY(writeFile(path, jpegWithIccPieces(encode(source, 90, true), payloads)));
        // A usable profile is kept; an unusable one leaves an empty profile, meaning sRGB.
        const QByteArray kept = reason.isEmpty() ? BwImage::adobeRgbProfile() : QByteArray();

        BwImage picture;
        TestProgress progress;
        QVERIFY(picture.load(path, &progress));
        QCOMPARE(picture.icc, kept);
        if (reason.isEmpty()) {
            QCOMPARE(progress.errors, QStringList());
        } else {
            QCOMPARE(progress.errors.size(), 1);
            const QString warning = progress.errors.first();
            QVERIFY2(warning.contains(QFileInfo(path).fileName()) && warning.contains(reason), qPrintable(warning));
        }

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        BwJpegDecoder decoder(&file);
        const uchar fill[4] = {0, 0, 0, 0};
        // start alone is enough to get the profile and its problem; the region is set as for the
        // published pictures.
        decoder.setRegion(QRect(4, 4, 20, 10), fill);
        QVERIFY(decoder.start());
        QCOMPARE(decoder.iccProfile(), kept);
        QCOMPARE(decoder.iccProblem(), reason);
    }

    // A profile that can't be used hides no Adobe RGB the EXIF data name:
    // the picture is taken as sRGB, as the warning says.
    void unusableProfileIsNotReplacedByExif_data()
    {
        QTest::addColumn<QList<QByteArray>>("payloads");
        QTest::addColumn<QByteArray>("profile");
        QTest::newRow("no profile: Adobe RGB by EXIF") << QList<QByteArray>() << BwImage::adobeRgbProfile();
        // A grey profile cannot be used for this picture, so no profile is kept, whatever the EXIF
        // data say.
        QTest::newRow("grey profile: sRGB")
            << QList<QByteArray>{iccPiece(1, 1, iccProfile("Spinforge grey", true))} << QByteArray();
    }

    void unusableProfileIsNotReplacedByExif()
    {
        QFETCH(QList<QByteArray>, payloads);
        QFETCH(QByteArray, profile);
        BwImage source;
        fillSmooth(source, 32, 16, BwImageFormat8);
        QByteArray jpeg = jpegWithExif(jpegWithIccPieces(encode(source, 90, true), payloads), adobeRgbExif());
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // The setting is removed before QVERIFY, so a failed read does not leave it set for later
        // tests.
        QSettings().setValue("bwimage/exif/keepall", true);
        BwImage picture;
        BwImageReaderWriterJpeg reader(&picture, 90, true);
        const bool read = reader.load(&buffer, nullptr);
        QSettings().remove("bwimage/exif/keepall");
        QVERIFY(read);
        // Without a profile the EXIF data give Adobe RGB; with the unusable one the picture stays
        // sRGB.
        QCOMPARE(picture.icc, profile);
    }

    void otherProgramsReadWrittenFiles()
    {
        SF_REQUIRE_TOOL("identify");
        SF_REQUIRE_TOOL("exiftool");
        BwImage source;
        fillSmooth(source, 333, 257, BwImageFormat16);
        source.icc = iccProfile("Spinforge JPEG interop");
        const QString path = dir.filePath("ours.jpg");
        QVERIFY(source.save(path, nullptr, 90, true));
        // A 16-bit source is written at 8 bits in sRGB.
        QCOMPARE(runTool("identify", {"-format", "%w %h %z %[colorspace]", path}), QByteArray("333 257 8 sRGB"));
        QCOMPARE(runTool("exiftool", {"-s3", "-ProfileDescription", path}).trimmed(),
                 QByteArray("Spinforge JPEG interop"));
        // With no resolution option the file says 96.
        QCOMPARE(runTool("exiftool", {"-s3", "-XResolution", path}).trimmed(), QByteArray("96"));
    }

private:
    // Shared by every test; the directory and its files are removed when the test object is
    // destroyed.
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestBwImageReaderWriterJpeg)
#include "tst_bwimagereaderwriterjpeg.moc"
