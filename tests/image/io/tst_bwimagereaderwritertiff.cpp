/*
 * Tests BwImageReaderWriterTiff through BwImage and BwTiledImage loading and saving, and by
 * calling the reader on a device directly. Test files come from the library's own save, from
 * libtiff through solidTiff() for grey, palette and CMYK pixels in strips, tiles or separate
 * planes, from stripedRgbFile() for large striped RGB, and from the external convert tool.
 * damageStripOfRow() spoils one strip or tile to check how lost rows are counted. CountingBuffer
 * records reads and seeks, so lazy loading and the handling of short strips are judged by how much
 * of the device was touched. Written files are checked with libtiff, tiffinfo, identify, compare
 * and exiftool.
 */
#include "imagetestsupport.h"
#include "testprogress.h"

#include "image/bwtiffifd.h"
#include "image/bwtiledimage.h"
#include "image/io/bwimagereaderwritertiff.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <tiffio.h>

using namespace imagetest;

namespace {

// A buffer that counts the bytes read from it and the reads and seeks.
class CountingBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    // Total of the bytes returned by readData calls.
    qint64 bytesRead = 0;
    int reads = 0;
    int seeks = 0;

    bool seek(qint64 pos) override
    {
        ++seeks;
        return QBuffer::seek(pos);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = QBuffer::readData(data, maxSize);
        // A failed read returns -1, which must not lower the total.
        bytesRead += qMax<qint64>(n, 0);
        ++reads;
        return n;
    }
};

// The layouts a file's pixels come in.
enum class Layout { Strips, Tiles, Planes };

// A w x h file of one colour: `samples` values a pixel (packed when below 8
// bits), Deflate strips of 16 rows, 64 x 64 tiles, or planes of strips. Palette
// files map index 5 to (200, 60, 29); a second grey or fifth CMYK sample is
// alpha.
bool solidTiff(const QString &path, int photometric, int bits, const QVector<int> &samples, Layout layout, int w,
               int h)
{
    TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "w");
    if (!tif)
        return false;
    const int n = samples.size();
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, n);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, layout == Layout::Planes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    // A second grey sample or a fifth CMYK sample is marked as unassociated alpha, so the colour
    // is stored without premultiplying.
    if (n == 2 || n == 5) {
        const quint16 alpha = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &alpha);
    }
    // The colour map has one entry per possible value, 2^bits, all black except index 5; 200 × 257
    // = 51400 widens 8-bit 200 to the map's 16-bit range.
    QVector<quint16> map(1 << bits, 0);
    QVector<quint16> red = map, green = map, blue = map;
    if (photometric == PHOTOMETRIC_PALETTE) {
        red[5] = 200 * 257, green[5] = 60 * 257, blue[5] = 29 * 257;
        TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
    }
    // One pixel's bytes, host order as libtiff takes them.
    const auto pixelBytes = [&](const QVector<int> &values) {
        QByteArray bytes;
        for (int v : values) {
            // 16-bit values go in host byte order, and every other depth takes the value's low
            // byte.
            const quint16 wide = quint16(v);
            bits == 16 ? bytes.append(reinterpret_cast<const char *>(&wide), 2) : bytes.append(char(v));
        }
        return bytes;
    };
    // Rows of `columns` pixels of the values; packed values fill whole bytes.
    const auto rowBytes = [&](const QVector<int> &values, int columns) {
        // Below 8 bits the first value is repeated across a byte (4-bit 6 gives 0x66, 1-bit 1
        // gives 0xFF), so only single-sample files can be packed; a row is rounded up to whole
        // bytes, so 80 pixels of 4 bits take 40 bytes.
        if (bits < 8) {
            int byte = 0;
            for (int i = 0; i < 8; i += bits)
                byte = byte << bits | values[0];
            return QByteArray((columns * bits + 7) / 8, char(byte));
        }
        return pixelBytes(values).repeated(columns);
    };
    bool ok = true;
    if (layout == Layout::Tiles) {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, 64);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, 64);
        // Every tile is the same 64 rows of 64 pixels, written at each tile origin, including
        // tiles that reach past the right or bottom edge.
        const QByteArray tile = rowBytes(samples, 64).repeated(64);
        for (int ty = 0; ty < h; ty += 64)
            for (int tx = 0; tx < w; tx += 64)
                ok = ok && TIFFWriteTile(tif, const_cast<char *>(tile.constData()), quint32(tx), quint32(ty), 0, 0) > 0;
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
        // Separate planes write each sample as its own run of h rows, with the plane index passed
        // to TIFFWriteScanline; contiguous files write all samples in one pass.
        const int planes = layout == Layout::Planes ? n : 1;
        for (int plane = 0; plane < planes; ++plane) {
            const QByteArray row = layout == Layout::Planes ? rowBytes({samples[plane]}, w) : rowBytes(samples, w);
            for (int y = 0; y < h; ++y)
                ok = ok && TIFFWriteScanline(tif, const_cast<char *>(row.constData()), quint32(y), quint16(plane)) == 1;
        }
    }
    // The file is closed even after a failed write, and the result comes from ok alone.
    TIFFClose(tif);
    return ok;
}

// Overwrites the start of the strip or tile that holds row y (of the first
// plane) with bytes no decoder takes.
bool damageStripOfRow(const QString &path, int y)
{
    TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "r");
    if (!tif)
        return false;
    // Takes the tile or strip holding column 0, row y, sample 0; with 16-row strips, row 320 is
    // strip 20, covering rows 320 to 335.
    const quint32 strile = TIFFIsTiled(tif) ? TIFFComputeTile(tif, 0, quint32(y), 0, 0)
                                            : TIFFComputeStrip(tif, quint32(y), 0);
    // The offset is read through libtiff, which is then closed, and the first 8 data bytes at that
    // offset become 0xFF.
    const qint64 offset = qint64(TIFFGetStrileOffset(tif, strile));
    TIFFClose(tif);
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(QByteArray(8, '\xff')) == 8;
}

// Reads a tag as a single 16-bit value, falling back to libtiff's default when the tag is absent;
// an empty string means neither exists, and only tags of one 16-bit value fit.
QString tiffValue(TIFF *tif, ttag_t tag)
{
    quint16 v = 0;
    return TIFFGetFieldDefaulted(tif, tag, &v) ? QString::number(v) : QString();
}

} // namespace

class TestBwImageReaderWriterTiff : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startCleanSettings(dir)); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("compress");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("8-bit plain") << 1 << "none" << true << false << 0.0;
        QTest::newRow("8-bit lzw tiled picture") << 1 << "LZW" << true << true << 0.0;
        QTest::newRow("16-bit deflate") << 2 << "deflate" << true << false << 0.0;
        QTest::newRow("16-bit packbits tiled picture") << 2 << "packbits" << true << true << 0.0;
        QTest::newRow("float lzw") << 4 << "lzw" << true << false << 0.0;
        // Premultiplied storage rounds colour of translucent pixels.
        QTest::newRow("8-bit alpha") << 1 << "none" << false << false << 2.0;
        QTest::newRow("16-bit alpha") << 2 << "lzw" << false << false << 2.0;
        QTest::newRow("float alpha") << 4 << "none" << false << false << 1e-5;
    }

    void roundTrip()
    {
        QFETCH(int, format);
        QFETCH(QString, compress);
        QFETCH(bool, opaque);
        QFETCH(bool, tiled);
        QFETCH(double, tolerance);
        BwImage source;
        fillPattern(source, 300, 270, BwImageFormat(format), opaque);
        source.icc = iccProfile("Spinforge TIFF test");
        source.options["compress"] = compress;
        // Each data row writes its own file, named by its tag.
        const QString path = dir.filePath(QStringLiteral("rt_%1.tif").arg(QTest::currentDataTag()));
        QVERIFY(source.save(path, nullptr));

        BwTiledImage tiledTarget;
        BwImage plainTarget;
        // Both kinds of picture are loaded through the BwImage interface, with BwTiledImage cast
        // to its base.
        BwImage &target = tiled ? static_cast<BwImage &>(tiledTarget) : plainTarget;
        QVERIFY(target.load(path, nullptr));
        QCOMPARE(int(target.format), format);
        QCOMPARE(target.icc, source.icc);
        QVERIFY2(maxDifference(source, target) <= tolerance, qPrintable(QString::number(maxDifference(source, target))));
    }

    void writtenTags_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("compress");
        QTest::addColumn<int>("compression");
        // Compression names are matched regardless of case, as "Deflate" here and "deflate"
        // elsewhere show.
        QTest::newRow("8-bit deflate") << 1 << "Deflate" << COMPRESSION_ADOBE_DEFLATE;
        QTest::newRow("16-bit packbits") << 2 << "packbits" << COMPRESSION_PACKBITS;
        // An empty compress option writes the file uncompressed.
        QTest::newRow("float none") << 4 << "" << COMPRESSION_NONE;
    }

    void writtenTags()
    {
        QFETCH(int, format);
        QFETCH(QString, compress);
        QFETCH(int, compression);
        BwImage source;
        fillPattern(source, 40, 30, BwImageFormat(format), false);
        source.options["compress"] = compress;
        const QString path = dir.filePath(QStringLiteral("tags.tif"));
        QVERIFY(source.save(path, nullptr));
        // Without strip chopping, so that the stored RowsPerStrip shows.
        TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "rc");
        QVERIFY(tif);
        float xres = 0;
        QVERIFY(TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres));
        // XResolution is written as 150.
        QCOMPARE(xres, 150.0f);
        QCOMPARE(tiffValue(tif, TIFFTAG_ORIENTATION), QString("1"));
        QCOMPARE(tiffValue(tif, TIFFTAG_COMPRESSION), QString::number(compression));
        QCOMPARE(tiffValue(tif, TIFFTAG_BITSPERSAMPLE), QString::number(8 * format));
        // SampleFormat 3 is IEEE floating point and 1 is unsigned integer.
        QCOMPARE(tiffValue(tif, TIFFTAG_SAMPLEFORMAT), QString::number(format == 4 ? 3 : 1));
        quint32 rowsPerStrip = 0;
        TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        // The writer puts 256 rows in each strip.
        QCOMPARE(rowsPerStrip, 256u);
        quint16 count = 0;
        quint16 *types = nullptr;
        QVERIFY(TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &count, &types));
        QCOMPARE(count, quint16(1));
        // A picture with alpha gets one associated extra sample, so its colour is stored
        // premultiplied.
        QCOMPARE(types[0], quint16(EXTRASAMPLE_ASSOCALPHA));
        TIFFClose(tif);
    }

    void premultipliedPixelAndCompressSetting()
    {
        BwImage source(1, 1, BwImageFormat8, BwColor(0, 0, 0, 0));
        uchar *p = source.data(0, 0, true);
        // The pixel is colour 200, 100, 50 at alpha 128.
        p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 128;
        source.options["compress"] = "deflate";
        // The compresstiff setting overrides the deflate option: the file comes out LZW.
        QSettings().setValue("general/compresstiff", true);
        const QString path = dir.filePath(QStringLiteral("premultiplied.tif"));
        const bool saved = source.save(path, nullptr);
        // The setting is removed before any check can end the test, so a failure leaves it behind
        // for no later case.
        QSettings().remove("general/compresstiff");
        QVERIFY(saved);
        TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "r");
        QCOMPARE(tiffValue(tif, TIFFTAG_COMPRESSION), QString::number(COMPRESSION_LZW));
        uchar row[4];
        QCOMPARE(TIFFReadScanline(tif, row, 0, 0), 1);
        TIFFClose(tif);
        // Colour is premultiplied and rounded down: 200 × 128 / 255 ≈ 100.4 gives 0x64, 100 gives
        // 50 (0x32) and 50 gives 25 (0x19), while alpha stays 0x80.
        QCOMPARE(QByteArray(reinterpret_cast<char *>(row), 4), QByteArray("\x64\x32\x19\x80", 4));
    }

    void lazyLoading_data()
    {
        QTest::addColumn<int>("rowsPerStrip");
        QTest::addColumn<int>("compression");
        QTest::addColumn<bool>("lazy");
        QTest::newRow("uncompressed one strip") << 800 << COMPRESSION_NONE << true;
        QTest::newRow("lzw 64 rows") << 64 << COMPRESSION_LZW << true;
        QTest::newRow("lzw 100 rows") << 100 << COMPRESSION_LZW << false;
    }

    // A large file fills the tiled picture band by band on first use.
    void lazyLoading()
    {
        QFETCH(int, rowsPerStrip);
        QFETCH(int, compression);
        QFETCH(bool, lazy);
        const int w = 300, h = 800;
        CountingBuffer device;
        // An 800-row RGB file with the row's strip height and compression, held in memory so every
        // read is counted.
        device.setData(stripedRgbFile(dir.filePath("lazy.tif"), w, h, rowsPerStrip, quint16(compression)));
        device.open(QIODevice::ReadOnly);
        BwTiledImage picture;
        picture.options["lazyload"] = true;
        // On the heap, because a reader kept as the lazy source is not deleted here; otherwise the
        // test deletes it.
        auto *reader = new BwImageReaderWriterTiff(&picture);
        QVERIFY(reader->load(&device, nullptr));
        // One uncompressed strip and 64-row LZW strips are kept for lazy reading; with 100-row LZW
        // strips, keep() is false and the picture gets no lazy source.
        QCOMPARE(reader->keep(), lazy);
        QCOMPARE(picture.lazySource() != nullptr, lazy);
        if (!lazy) {
            delete reader;
        } else {
            // Loading alone read less than a quarter of the file.
            QVERIFY(device.bytesRead < device.size() / 4);
        }
        const qint64 before = device.bytesRead;
        const BwColor c = picture.pixel(17, 700);
        QCOMPARE(int(c.r * 256), int(sample(17, 700, 0) & 255));
        QCOMPARE(int(c.b * 256), int(sample(17, 700, 2) & 255));
        // Colours map to floats as value / 256, so opaque 255 reads as 255/256.
        QCOMPARE(c.a, 255 / 256.0f);
        if (lazy) {
            // A band is 256 rows of 300 RGB pixels at 3 bytes each, 230400 bytes; reading pixel
            // (17, 700) must cost between half a band and two bands.
            const qint64 band = qint64(w) * 3 * 256;
            QVERIFY(device.bytesRead - before >= band / 2);
            QVERIFY2(device.bytesRead - before < 2 * band,
                     qPrintable(QString("%1 of %2").arg(device.bytesRead - before).arg(band)));
        }
        // A pixel on the first row, far from the band just read, must also be right.
        QCOMPARE(int(picture.pixel(299, 0).g * 256), int(sample(299, 0, 1) & 255));
    }

    void stripCutShortIsGivenUpAtOnce_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("keptRows");
        // libtiff reads an uncompressed strip in pieces, each whole or not at all.
        QTest::newRow("lzw") << COMPRESSION_LZW << 6000 << 5;
        // Too little data for the rows claimed: refused before reading.
        QTest::newRow("uncompressed") << COMPRESSION_NONE << 60000 << -1;
        QTest::newRow("lzw of many rows") << COMPRESSION_LZW << 60000 << -1;
    }

    // A strip whose data ends early is given up once, not tried again row by
    // row: a small file of many rows costs no more than its data. The rows
    // it lacks stay empty and are counted. A file whose data can't hold the
    // rows it claims is not read at all.
    void stripCutShortIsGivenUpAtOnce()
    {
        QFETCH(int, compression);
        QFETCH(int, height);
        QFETCH(int, keptRows);
        const int w = 64, h = height;
        CountingBuffer device;
        // A single strip holds all h rows, 64 pixels wide.
        device.setData(stripedRgbFile(dir.filePath("cut.tif"), w, h, h, quint16(compression), 5));
        device.open(QIODevice::ReadOnly);
        BwImage picture;
        BwImageReaderWriterTiff reader(&picture);
        TestProgress progress;
        // A negative keptRows marks files whose data is too small for the size they claim: the
        // load fails with one error naming 64 x h, after reading less than 64 KiB.
        if (keptRows < 0) {
            QVERIFY(!reader.load(&device, &progress));
            QCOMPARE(progress.errors.size(), 1);
            QVERIFY2(progress.errors[0].contains("too few for 64 x " + QString::number(h)), qPrintable(progress.errors[0]));
            QVERIFY2(device.bytesRead < 64 * 1024, qPrintable(QString::number(device.bytesRead)));
            return;
        }
        QVERIFY(reader.load(&device, &progress));
        QCOMPARE(picture.height, h);
        QCOMPARE(int(picture.pixel(5, keptRows - 1).g * 256), int(sample(5, keptRows - 1, 1) & 255));
        // Row keptRows and every row below it stay transparent.
        QCOMPARE(picture.pixel(5, keptRows).a, 0.0f);
        // Fewer than h / 10 seeks, that is 600 for 6000 rows, show that the strip was not retried
        // row by row.
        QVERIFY2(device.seeks < h / 10, qPrintable(QString::number(device.seeks)));
        QCOMPARE(progress.errors.size(), 1);
        // The error starts with the number of missing rows, for example 6000 - 5 = 5995.
        QVERIFY2(progress.errors[0].startsWith(QString::number(h - keptRows) + QStringLiteral(" rows")),
                 qPrintable(progress.errors[0]));
    }

    void plainPictureIsReadCompletely()
    {
        stripedRgbFile(dir.filePath("plain.tif"), 50, 300, 300, COMPRESSION_NONE);
        BwImage picture;
        // A plain BwImage with lazyload set still gets every row, down to the last pixel.
        picture.options["lazyload"] = true;
        QVERIFY(picture.load(dir.filePath("plain.tif"), nullptr));
        QCOMPARE(int(picture.pixel(49, 299).r * 256), int(sample(49, 299, 0) & 255));
    }

    // Files other programs write, in strips and tiles with every compression.
    void readsFilesOfOtherPrograms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("format");
        QTest::newRow("lzw strips") << QStringList{"-compress", "LZW"} << "tif:" << 1;
        QTest::newRow("deflate strips 16-bit") << QStringList{"-compress", "Zip", "-depth", "16"} << "tif:" << 2;
        QTest::newRow("packbits strips") << QStringList{"-compress", "RLE"} << "tif:" << 1;
        QTest::newRow("lzw tiles") << QStringList{"-compress", "LZW", "-define", "tiff:tile-geometry=64x64"} << "tif:"
                                   << 1;
        QTest::newRow("deflate tiles 16-bit")
            << QStringList{"-compress", "Zip", "-depth", "16", "-define", "tiff:tile-geometry=32x48"} << "tif:" << 2;
        QTest::newRow("packbits tiles") << QStringList{"-compress", "RLE", "-define", "tiff:tile-geometry=128x128"}
                                        << "tif:" << 1;
        QTest::newRow("bigtiff lzw") << QStringList{"-compress", "LZW"} << "tiff64:" << 1;
        QTest::newRow("bigtiff tiles 16-bit")
            << QStringList{"-depth", "16", "-define", "tiff:tile-geometry=64x64"} << "tiff64:" << 2;
    }

    void readsFilesOfOtherPrograms()
    {
        SF_REQUIRE_TOOL("convert");
        QFETCH(QStringList, arguments);
        QFETCH(QString, target);
        QFETCH(int, format);
        const QString png = dir.filePath("reference.png");
        const QString tif = dir.filePath("other.tif");
        int code = 0;
        // The reference gradient is written as PNG24 for 8 bits or PNG48 for 16, then converted to
        // TIFF with the row's arguments.
        runTool("convert", QStringList{"-size", "290x200", "gradient:#203040-#e0c0a0", "-type", "TrueColor",
                                       "-depth", QString::number(8 * format), "PNG" + QString::number(24 * format) + ":" + png},
                &code);
        QCOMPARE(code, 0);
        runTool("convert", QStringList{png} + arguments + QStringList{target + tif}, &code);
        QCOMPARE(code, 0);
        // In this little-endian file, version 43 (0x2B) follows the byte order mark, as BigTIFF
        // requires.
        if (target == "tiff64:") {
            QFile file(tif);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.read(4).mid(2), QByteArray("\x2b\x00", 2));
        }
        BwImage reference, picture;
        QVERIFY(reference.load(png, nullptr));
        QVERIFY(picture.load(tif, nullptr));
        QCOMPARE(int(picture.format), format);
        // The TIFF must match the PNG pixel for pixel, at the depth it was written with.
        QCOMPARE(maxDifference(reference, picture), 0.0);
    }

    // Grey, palette and CMYK files become RGB of the colour they show, in
    // strips, tiles or planes; the profiles of grey and CMYK files describe
    // no RGB pixels and are left out.
    void greyAndCmykFiles_data()
    {
        QTest::addColumn<int>("photometric");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QVector<int>>("samples");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("grey") << int(PHOTOMETRIC_MINISBLACK) << 8 << QVector<int>{128} << QColor(128, 128, 128);
        QTest::newRow("16-bit grey") << int(PHOTOMETRIC_MINISBLACK) << 16 << QVector<int>{128 * 257}
                                     << QColor(128, 128, 128);
        // MinIsWhite inverts the value: 255 - 200 = 55.
        QTest::newRow("white is zero") << int(PHOTOMETRIC_MINISWHITE) << 8 << QVector<int>{200} << QColor(55, 55, 55);
        QTest::newRow("1-bit grey") << int(PHOTOMETRIC_MINISBLACK) << 1 << QVector<int>{1} << QColor(255, 255, 255);
        // 4-bit values widen by 17 (255 / 15), so 6 × 17 = 102.
        QTest::newRow("4-bit grey") << int(PHOTOMETRIC_MINISBLACK) << 4 << QVector<int>{6} << QColor(102, 102, 102);
        QTest::newRow("grey with alpha") << int(PHOTOMETRIC_MINISBLACK) << 8 << QVector<int>{100, 128}
                                         << QColor(100, 100, 100, 128);
        QTest::newRow("palette") << int(PHOTOMETRIC_PALETTE) << 8 << QVector<int>{5} << QColor(200, 60, 29);
        QTest::newRow("4-bit palette") << int(PHOTOMETRIC_PALETTE) << 4 << QVector<int>{5} << QColor(200, 60, 29);
        // Colour is (255 - ink) × (255 - black) / 255: red 255 × 191 / 255 = 191, green 127 × 191
        // / 255 ≈ 95, blue 0.
        QTest::newRow("cmyk") << int(PHOTOMETRIC_SEPARATED) << 8 << QVector<int>{0, 128, 255, 64}
                              << QColor(191, 95, 0);
        QTest::newRow("16-bit cmyk") << int(PHOTOMETRIC_SEPARATED) << 16
                                     << QVector<int>{0, 128 * 257, 65535, 64 * 257} << QColor(191, 95, 0);
        // Black 55 leaves 200, and inks 178 and 217 leave 77 and 38, giving 200, about 60 and
        // about 29; the fifth sample is alpha 77.
        QTest::newRow("cmyk with alpha") << int(PHOTOMETRIC_SEPARATED) << 8 << QVector<int>{0, 178, 217, 55, 77}
                                         << QColor(200, 60, 29, 77);
    }

    void greyAndCmykFiles()
    {
        QFETCH(int, photometric);
        QFETCH(int, bits);
        QFETCH(QVector<int>, samples);
        QFETCH(QColor, expected);
        const QString path = dir.filePath("other.tif");
        const int w = 80, h = 300;
        for (Layout layout : {Layout::Strips, Layout::Tiles, Layout::Planes}) {
            // Planes go through libtiff's own reader, which takes 8-bit ones
            // of up to four samples.
            if (layout == Layout::Planes && (samples.size() == 1 || samples.size() > 4 || bits != 8))
                continue;
            QVERIFY(solidTiff(path, photometric, bits, samples, layout, w, h));
            // Every file except the palette ones gets a profile written into its directory in
            // place, and the load must drop it.
            if (photometric != PHOTOMETRIC_PALETTE) {
                TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "r+");
                const QByteArray icc = iccProfile("Spinforge grey profile", true);
                TIFFSetField(tif, TIFFTAG_ICCPROFILE, quint32(icc.size()), icc.constData());
                TIFFRewriteDirectory(tif);
                TIFFClose(tif);
            }
            BwImage picture;
            QVERIFY(picture.load(path, nullptr));
            QCOMPARE(picture.width, w);
            QCOMPARE(picture.format, BwImageFormat8);
            QVERIFY(picture.icc.isEmpty());
            // The last pixel lies in a partial tile and the partial last strip, so edges are
            // covered too.
            for (QPoint at : {QPoint(3, 2), QPoint(w - 1, h - 1)}) {
                const uchar *p = picture.data(unsigned(at.x()), unsigned(at.y()), false);
                const QColor decoded(p[0], p[1], p[2], p[3]);
                // Colour may be off by 1 from rounding, but alpha must match exactly.
                QVERIFY2(qAbs(decoded.red() - expected.red()) <= 1 && qAbs(decoded.green() - expected.green()) <= 1
                             && qAbs(decoded.blue() - expected.blue()) <= 1 && decoded.alpha() == expected.alpha(),
                         qPrintable(decoded.name(QColor::HexArgb)));
            }
        }
    }

    // Rows whose data is damaged are reported by number, whatever kind of
    // pixels the file holds; a strict load refuses the picture, another keeps
    // the rows that could be read.
    void damagedRowsAreReported_data()
    {
        QTest::addColumn<int>("photometric");
        QTest::addColumn<QVector<int>>("samples");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("rows");
        const int strips = int(Layout::Strips), tiles = int(Layout::Tiles), planes = int(Layout::Planes);
        // With 16-row strips, row 320 starts strip 20, so rows 320 to 335 are lost.
        QTest::newRow("rgb") << int(PHOTOMETRIC_RGB) << QVector<int>{9, 99, 199} << strips << "320 to 335";
        QTest::newRow("grey") << int(PHOTOMETRIC_MINISBLACK) << QVector<int>{99} << strips << "320 to 335";
        QTest::newRow("palette") << int(PHOTOMETRIC_PALETTE) << QVector<int>{5} << strips << "320 to 335";
        QTest::newRow("cmyk") << int(PHOTOMETRIC_SEPARATED) << QVector<int>{9, 99, 199, 0} << strips << "320 to 335";
        // Tiles are 64 rows tall, so tile row 5 covers rows 320 to 383.
        QTest::newRow("grey tiles") << int(PHOTOMETRIC_MINISBLACK) << QVector<int>{99} << tiles << "320 to 383";
        // libtiff's own reader gives up the whole band of 256 rows.
        QTest::newRow("rgb planes") << int(PHOTOMETRIC_RGB) << QVector<int>{9, 99, 199} << planes << "256 to 511";
    }

    void damagedRowsAreReported()
    {
        QFETCH(int, photometric);
        QFETCH(QVector<int>, samples);
        QFETCH(int, layout);
        QFETCH(QString, rows);
        const QString path = dir.filePath("damaged.tif");
        // 600 rows, so the lost band ends well before the last row.
        QVERIFY(solidTiff(path, photometric, 8, samples, Layout(layout), 64, 600));
        QVERIFY(damageStripOfRow(path, 320));
        for (bool strict : {true, false}) {
            BwImage picture;
            picture.options["strict"] = strict;
            TestProgress progress;
            QCOMPARE(picture.load(path, &progress), !strict);
            QCOMPARE(progress.errors.size(), 1);
            // The error names the lost rows in parentheses, followed by a colon.
            QVERIFY2(progress.errors[0].contains("(rows " + rows + "):"), qPrintable(progress.errors[0]));
            if (!strict) {
                // Non-strict loading leaves lost rows transparent and keeps the last row opaque.
                QCOMPARE(picture.pixel(10, 330).a, 0.0f);
                QVERIFY(picture.pixel(10, 599).a > 0.99f);
            }
        }
    }

    void grayscaleGoesThroughWholeImagePath()
    {
        SF_REQUIRE_TOOL("convert");
        const QString tif = dir.filePath("gray.tif");
        // A 16-bit grey gradient of 300 rows, white at the top and black at the bottom.
        runTool("convert", {"-size", "20x300", "gradient:", "-depth", "16", "-colorspace", "Gray", tif});
        BwImage picture;
        QVERIFY(picture.load(tif, nullptr));
        // It loads as 8-bit: the top is 255, the bottom 0, and alpha is opaque.
        QCOMPARE(picture.format, BwImageFormat8);
        QCOMPARE(picture.height, 300);
        const uchar *top = picture.data(0, 0, false);
        const uchar *bottom = picture.data(0, 299, false);
        QCOMPARE(int(top[0]), 255);
        QCOMPARE(int(bottom[0]), 0);
        QCOMPARE(int(bottom[3]), 255);
    }

    // Files written here as other programs see them.
    void otherProgramsReadWrittenFiles_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("compress");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("8-bit lzw") << 1 << "lzw" << "LZW";
        QTest::newRow("16-bit deflate") << 2 << "deflate" << "AdobeDeflate";
        QTest::newRow("8-bit packbits") << 1 << "packbits" << "PackBits";
    }

    void otherProgramsReadWrittenFiles()
    {
        SF_REQUIRE_TOOL("identify");
        SF_REQUIRE_TOOL("compare");
        SF_REQUIRE_TOOL("tiffinfo");
        SF_REQUIRE_TOOL("exiftool");
        QFETCH(int, format);
        QFETCH(QString, compress);
        QFETCH(QString, scheme);
        BwImage source;
        fillPattern(source, 300, 260, BwImageFormat(format));
        source.icc = iccProfile("Spinforge TIFF interop");
        source.options["compress"] = compress;
        const QString tif = dir.filePath("ours.tif");
        const QString png = dir.filePath("ours.png");
        QVERIFY(source.save(tif, nullptr));
        QVERIFY(source.save(png, nullptr));
        QCOMPARE(runTool("identify", {"-format", "%w %h %z", tif}), QByteArray("300 260 ") + QByteArray::number(8 * format));
        int code = 0;
        QByteArray errors;
        runTool("compare", {"-metric", "AE", tif, png, "null:"}, &code, &errors);
        // compare reports the number of differing pixels on standard error.
        QCOMPARE(errors.trimmed(), QByteArray("0"));
        const QByteArray info = runTool("tiffinfo", {tif});
        // tiffinfo names the compression scheme and shows the alpha as one associated extra
        // sample.
        QVERIFY2(info.contains("Compression Scheme: " + scheme.toLatin1()), info.constData());
        QVERIFY(info.contains("Extra Samples: 1<assoc-alpha>"));
        QCOMPARE(runTool("exiftool", {"-s3", "-ProfileDescription", tif}).trimmed(),
                 QByteArray("Spinforge TIFF interop"));
    }

    void readsTextTagsAndExifDirectories()
    {
        SF_REQUIRE_TOOL("exiftool");
        BwImage source;
        fillPattern(source, 20, 10, BwImageFormat8);
        const QString path = dir.filePath("exif.tif");
        QVERIFY(source.save(path, nullptr));
        int code = 0;
        // exiftool adds text tags, an EXIF directory and a GPS directory to the saved file,
        // rewriting it in place.
        runTool("exiftool", {"-overwrite_original", "-Artist=Ada", "-Copyright=Spinforge tests",
                             "-ImageDescription=Turntable", "-DocumentName=Object 7", "-ModifyDate=2024:05:06 07:08:09",
                             "-ExposureTime=1/60", "-GPSLatitude=48.5", "-GPSLatitudeRef=N", path},
                &code);
        QCOMPARE(code, 0);
        BwImage picture;
        QVERIFY(picture.load(path, nullptr));
        QCOMPARE(picture.artist, QString("Ada"));
        QCOMPARE(picture.copyright, QString("Spinforge tests"));
        QCOMPARE(picture.description, QString("Turntable"));
        // DocumentName is read as the title.
        QCOMPARE(picture.title, QString("Object 7"));
        QCOMPARE(picture.dateTime, QString("2024:05:06 07:08:09"));
        // 33434 is the EXIF ExposureTime tag, set to 1/60 above.
        QVERIFY(picture.exifIfd && picture.exifIfd->tag(33434));
        QVERIFY(picture.gpsIfd);
        QCOMPARE(picture.gpsIfd->getLatitude(), 48.5);
        // The pixels read back must still equal the source after exiftool's rewrite.
        QCOMPARE(maxDifference(source, picture), 0.0);

        // With readartist off only the artist is skipped, and the setting is removed before any
        // check, with the load result kept in loaded.
        QSettings().setValue("bwimage/exif/readartist", false);
        BwImage withoutArtist;
        const bool loaded = withoutArtist.load(path, nullptr);
        QSettings().remove("bwimage/exif/readartist");
        QVERIFY(loaded);
        QVERIFY(withoutArtist.artist.isEmpty());
        QCOMPARE(withoutArtist.copyright, QString("Spinforge tests"));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestBwImageReaderWriterTiff)
#include "tst_bwimagereaderwritertiff.moc"
