/*
 * Checks the band decoder for TIFF and Photoshop files against full loads of the same files
 * through BwImage. Every test writes its pictures into a temporary directory that initTestCase
 * sets up with clean settings, then opens them through a QFile and hands that device to a decoder
 * factory. decodedRows drains a decoder row by row at 4 bytes a pixel, and rgba8Of brings a loaded
 * picture to the same 8-bit RGBA layout, so the two can be compared byte by byte. The tests cover
 * depths and layouts, reduction with regions, files that lack rows, and which decoder each suffix
 * gets.
 */
#include "imagetestsupport.h"

#include "image/io/bwbanddecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace imagetest;

namespace {

// Every row the decoder gives, joined.
QByteArray decodedRows(BwRowDecoder &decoder)
{
    QByteArray rows;
    // One RGBA8 buffer of width * 4 bytes, reused for every row; each pass appends a copy of it.
    QByteArray row(decoder.width() * 4, 0);
    for (int y = 0; y < decoder.height(); ++y) {
        // A failed row turns the whole result empty, so callers can tell a failed read by isEmpty;
        // missingRows depends on this.
        if (!decoder.readRow(reinterpret_cast<uchar *>(row.data())))
            return QByteArray();
        rows += row;
    }
    return rows;
}

// The picture's RGBA at 8 bits: 16-bit values scaled, float colour
// gamma-encoded from linear light.
QByteArray rgba8Of(BwImage &picture)
{
    QByteArray bytes;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uchar *p = picture.data(unsigned(x), unsigned(y), false);
            for (int c = 0; c < 4; ++c) {
                // The 8-bit reading is the default and is replaced for the other formats: a 16-bit
                // 65535 gives 1.0, and float colour is raised to 1/2.2 with alpha kept linear, so
                // a linear 0.5 becomes about 0.73, or 186.
                double v = p[c] / 255.0;
                if (picture.format == BwImageFormat16)
                    v = reinterpret_cast<const quint16 *>(p)[c] / 65535.0;
                else if (picture.format == BwImageFormatFloat)
                    v = std::pow(double(reinterpret_cast<const float *>(p)[c]), c == 3 ? 1.0 : 1 / 2.2);
                // Clamping before scaling keeps float values outside 0..1 from wrapping when cast
                // to a byte.
                bytes += char(qRound(qBound(0.0, v, 1.0) * 255));
            }
        }
    }
    return bytes;
}

} // namespace

class TestBwBandDecoder : public QObject
{
    Q_OBJECT

private slots:
    // A failed QVERIFY here stops the whole run, so no test reads unclean settings.
    void initTestCase() { QVERIFY(startCleanSettings(dir)); }

    // The rows are those of the loaded picture, at 8 bits, for every layout
    // and depth; bands and tiles that straddle them join seamlessly.
    void rowsAreThoseOfTheLoadedPicture_data()
    {
        // Per row: the file name in dir, the largest difference allowed in any byte, and the value
        // opaque() must report.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("opaque");
        BwImage source;
        fillPattern(source, 300, 600, BwImageFormat8, false);
        source.options["compress"] = "lzw";
        QVERIFY(source.save(dir.filePath("rgb8.tif"), nullptr));
        QVERIFY(source.save(dir.filePath("rgb8.psd"), nullptr));
        fillPattern(source, 300, 600, BwImageFormat16, false);
        QVERIFY(source.save(dir.filePath("rgb16.tif"), nullptr));
        QVERIFY(source.save(dir.filePath("rgb16.psb"), nullptr));
        fillPattern(source, 300, 600, BwImageFormatFloat);
        QVERIFY(source.save(dir.filePath("float.tif"), nullptr));
        // 8-bit files must match exactly; 16-bit and float may differ by one level, because the
        // decoder and rgba8Of may round to 8 bits differently.
        QTest::newRow("tiff 8-bit lzw") << "rgb8.tif" << 0 << false;
        QTest::newRow("tiff 16-bit") << "rgb16.tif" << 1 << false;
        QTest::newRow("tiff float") << "float.tif" << 1 << false;
        // Photoshop files made from the same pattern are expected to report opaque, unlike the
        // TIFF rows above.
        QTest::newRow("psd 8-bit") << "rgb8.psd" << 0 << true;
        QTest::newRow("psb 16-bit") << "rgb16.psb" << 1 << true;
        // The rows made with the convert tool are added only when it is installed; the test itself
        // then checks that each file loads.
        if (haveTool("convert")) {
            int code = 0;
            // 600 rows in tiles 48 high make 12.5 tile rows, so the last tile row reaches past the
            // picture and bands must join across tile boundaries.
            runTool("convert", {dir.filePath("rgb8.tif"), "-alpha", "off", "-compress", "Zip", "-define",
                                "tiff:tile-geometry=64x48", dir.filePath("tiles.tif")},
                    &code);
            runTool("convert", {dir.filePath("rgb8.tif"), "-alpha", "off", "-colorspace", "CMYK", "-depth", "8",
                                dir.filePath("cmyk.tif")},
                    &code);
            // Plane interlace stores each channel separately, so the decoder must gather a pixel
            // from several planes.
            runTool("convert", {dir.filePath("rgb8.tif"), "-alpha", "off", "-interlace", "Plane",
                                dir.filePath("planes.tif")},
                    &code);
            QTest::newRow("tiff tiles 48 rows high") << "tiles.tif" << 0 << true;
            QTest::newRow("tiff cmyk") << "cmyk.tif" << 0 << true;
            QTest::newRow("tiff planes") << "planes.tif" << 0 << true;
        }
    }

    void rowsAreThoseOfTheLoadedPicture()
    {
        QFETCH(QString, file);
        QFETCH(int, tolerance);
        QFETCH(bool, opaque);
        const QString path = dir.filePath(file);
        BwImage loaded;
        QVERIFY(loaded.load(path, nullptr));

        QFile device(path);
        QVERIFY(device.open(QIODevice::ReadOnly));
        // The factory chooses by suffix; the QFile is declared first, so it is destroyed after the
        // decoder that reads it.
        const std::unique_ptr<BwRowDecoder> decoder = BwRowDecoder::create(QFileInfo(path).suffix(), &device);
        QVERIFY(decoder);
        // start reads the header; width, height, profile and opacity are asked only after it.
        QVERIFY(decoder->start());
        QCOMPARE(decoder->width(), loaded.width);
        QCOMPARE(decoder->height(), loaded.height);
        // pictureSize works from the path alone, with no decoder, and must agree.
        QCOMPARE(BwRowDecoder::pictureSize(path), QSize(loaded.width, loaded.height));
        QCOMPARE(decoder->iccProfile(), loaded.icc);
        QCOMPARE(decoder->opaque(), opaque);
        const QByteArray rows = decodedRows(*decoder);
        QVERIFY(decoder->finish());
        const QByteArray want = rgba8Of(loaded);
        QCOMPARE(rows.size(), want.size());
        // The largest difference over every byte, alpha included, is reported on failure.
        int worst = 0;
        for (int i = 0; i < rows.size(); ++i)
            worst = qMax(worst, qAbs(int(uchar(rows[i])) - int(uchar(want[i]))));
        QVERIFY2(worst <= tolerance, qPrintable(QString::number(worst)));
    }

    // A reduced pixel is the average of its block; a region beyond the
    // picture is the fill colour.
    void reducedRegion()
    {
        BwImage source;
        fillPattern(source, 300, 600, BwImageFormat8);
        const QString path = dir.filePath("reduced.tif");
        QVERIFY(source.save(path, nullptr));
        QFile device(path);
        QVERIFY(device.open(QIODevice::ReadOnly));
        // The upper-case suffix still gives the band decoder.
        const std::unique_ptr<BwBandDecoder> decoder = BwBandDecoder::create("TIF", &device);
        // With a reduction of 4 the 300 x 600 picture becomes 75 x 150, and the region below is in
        // those reduced coordinates: columns 70..79 and rows 140..159.
        decoder->setReduction(4);
        const uchar fill[4] = {1, 2, 3, 4};
        decoder->setRegion(QRect(70, 140, 10, 20), fill);
        QVERIFY(decoder->start());
        // Width and height are those of the region, not of the picture.
        QCOMPARE(decoder->width(), 10);
        QCOMPARE(decoder->height(), 20);
        const QByteArray rows = decodedRows(*decoder);
        QVERIFY(decoder->finish());
        // Reduced pixel (71, 141) from source pixels 284..287 x 564..567.
        const auto *p = reinterpret_cast<const uchar *>(rows.constData()) + (1 * 10 + 1) * 4;
        for (int c = 0; c < 3; ++c) {
            int sum = 0;
            for (int y = 564; y < 568; ++y)
                for (int x = 284; x < 288; ++x)
                    sum += source.data(unsigned(x), unsigned(y), false)[c];
            // (sum + 8) / 16 is the rounded mean of the 16 source values; one level is allowed for
            // the decoder's rounding.
            QVERIFY(qAbs(int(p[c]) - (sum + 8) / 16) <= 1);
        }
        // Column 75 and row 150 of the reduced picture lie beyond it.
        QCOMPARE(rows.mid((1 * 10 + 5) * 4, 4), QByteArray("\x01\x02\x03\x04"));
        // Region row 10 is reduced row 150, one past the last row of 150.
        QCOMPARE(rows.mid((10 * 10 + 1) * 4, 4), QByteArray("\x01\x02\x03\x04"));
    }

    // Rows the file lacks fail a strict read, and are transparent otherwise.
    void missingRows()
    {
        const QString path = dir.filePath("missing.tif");
        // A 64 x 600 striped LZW file; the checks below expect its data to stop at row 300.
        stripedRgbFile(path, 64, 600, 16, COMPRESSION_LZW, 300);
        // Each mode opens its own device, because a decoder reads its device through.
        for (bool strict : {true, false}) {
            QFile device(path);
            QVERIFY(device.open(QIODevice::ReadOnly));
            const std::unique_ptr<BwBandDecoder> decoder = BwBandDecoder::create("tif", &device);
            decoder->setStrict(strict);
            QVERIFY(decoder->start());
            const QByteArray rows = decodedRows(*decoder);
            // In strict mode a row fails, so decodedRows gives nothing and finish reports failure.
            QCOMPARE(rows.isEmpty(), strict);
            QCOMPARE(decoder->finish(), !strict);
            if (strict) {
                QVERIFY2(decoder->failureText().contains("(rows 300 to 511)"), qPrintable(decoder->failureText()));
            } else {
                // Byte (299 * 64 + 5) * 4 + 3 is the alpha of pixel 5 in the last row present,
                // opaque; the same pixel one row lower is the first missing row, transparent.
                QCOMPARE(rows.at((299 * 64 + 5) * 4 + 3), char(255));
                QCOMPARE(rows.at((300 * 64 + 5) * 4 + 3), char(0));
            }
        }
    }

    // The row decoders' factory gives this decoder for TIFF and Photoshop
    // files, and no decoder for files no row decoder takes.
    void decoderForSuffix_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("band");
        QTest::addColumn<bool>("decoded");
        // Mixed-case suffixes all give the band decoder; "png" has a row decoder of another kind,
        // and "bin" has none.
        for (const char *suffix : {"tif", "TIFF", "btf", "psd", "PSB"})
            QTest::newRow(suffix) << suffix << true << true;
        QTest::newRow("png") << "png" << false << true;
        QTest::newRow("bin") << "bin" << false << false;
    }

    void decoderForSuffix()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, band);
        QFETCH(bool, decoded);
        // A null device is enough here: only the type of decoder the factory returns is checked.
        const std::unique_ptr<BwRowDecoder> decoder = BwRowDecoder::create(suffix, nullptr);
        // dynamic_cast gives null both for another decoder type and for no decoder.
        QCOMPARE(bool(dynamic_cast<BwBandDecoder *>(decoder.get())), band);
        QCOMPARE(BwRowDecoder::decodes(suffix), decoded);
    }

private:
    // Shared by every test; the directory and its files are removed when the test object is
    // destroyed.
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestBwBandDecoder)
#include "tst_bwbanddecoder.moc"
