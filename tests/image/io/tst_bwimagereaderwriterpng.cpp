/*
 * Tests the PNG reader/writer and the row decoder BwPngDecoder against files written by this code,
 * by Qt, by libpng directly and by external tools. writeLibPng writes any 8- or 16-bit picture as
 * RGB or RGBA, plain or Adam7-interlaced, so the reader can be given every layout; value8 gives
 * the 8-bit value the decoder is expected to produce from a pixel. The tests cover round trips
 * with ICC profiles, float export, the Qt pixel formats that are accepted or refused, exchange
 * with ImageMagick and exiftool, reduction and regions in the decoder, truncated files, lazy
 * loading, the size limit on interlaced files and Adam7 edge sizes. All files go into one
 * temporary directory that is reused from test to test.
 */
#include "imagetestsupport.h"

#include "image/bwtiledimage.h"
#include "foundation/bwprogress.h"
#include "image/io/bwimagereaderwriterpng.h"
#include "image/io/bwpngcodec.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <vector>

using namespace imagetest;

namespace {

// `source` (8 or 16-bit) as a PNG file of RGB or RGBA, plain or interlaced,
// written by libpng itself.
bool writeLibPng(const QString &path, BwImage &source, bool alpha, bool interlaced)
{
    // The path goes through QFile::encodeName so that fopen receives it in the local 8-bit file
    // name encoding.
    FILE *f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Any libpng error jumps back to this point, so the cleanup here is the only way out of a
    // failed write.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    const int bytes = source.format == BwImageFormat16 ? 2 : 1;
    png_set_IHDR(png, info, png_uint_32(source.width), png_uint_32(source.height), 8 * bytes,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The source rows always hold four channels; for RGB the filler setting makes libpng drop the
    // fourth one from each pixel while writing.
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    // Pictures keep 16-bit samples low byte first (readsSixteenBitFileWithProfile compares them
    // with LSB output), but PNG stores them high byte first, so libpng swaps them.
    if (bytes == 2)
        png_set_swap(png);
    // This returns 7 for Adam7 and 1 otherwise. Every pass is given all full rows, and libpng
    // picks out the pixels that belong to that pass.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < source.height; ++y)
            png_write_row(png, source.data(0, unsigned(y), false));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// Channel c of pixel (x, y) of `picture` as 8 bits, rounded as libpng
// scales 16-bit samples.
int value8(BwImage &picture, int x, int y, int c)
{
    const uchar *p = picture.data(unsigned(x), unsigned(y), false);
    if (picture.format == BwImageFormat8)
        return p[c];
    // Maps 0..65535 to 0..255 with rounding. For example, 65535 gives (16711425 + 32895) >> 16 =
    // 255 and 0 gives 32895 >> 16 = 0.
    return (reinterpret_cast<const quint16 *>(p)[c] * 255 + 32895) >> 16;
}

} // namespace

class TestBwImageReaderWriterPng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<bool>("tiled");
        QTest::newRow("8-bit") << 1 << true << false;
        QTest::newRow("8-bit translucent, not premultiplied") << 1 << false << false;
        QTest::newRow("16-bit translucent") << 2 << false << false;
        QTest::newRow("16-bit into tiled picture") << 2 << true << true;
    }

    void roundTrip()
    {
        QFETCH(int, format);
        QFETCH(bool, opaque);
        QFETCH(bool, tiled);
        BwImage source;
        // With opaque false, the pattern has translucent pixels, and an exact match then shows
        // that colour is not premultiplied on the way out or back.
        fillPattern(source, 300, 260, BwImageFormat(format), opaque);
        source.icc = iccProfile("Spinforge PNG test");
        const QString path = dir.filePath("rt.png");
        QVERIFY(source.save(path, nullptr));
        BwTiledImage tiledTarget;
        BwImage plainTarget;
        BwImage &target = tiled ? static_cast<BwImage &>(tiledTarget) : plainTarget;
        QVERIFY(target.load(path, nullptr));
        QCOMPARE(target.icc, source.icc);
        // The difference must be zero, so no sample, alpha included, may change on the round trip,
        // whether it lands in a plain or a tiled target.
        QCOMPARE(maxDifference(source, target), 0.0);
    }

    // Float pictures are written as 16-bit, gamma-encoded, alpha included.
    void floatIsWrittenAs16Bit()
    {
        BwImage source(3, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0));
        auto *p = reinterpret_cast<float *>(source.data(0, 0, true));
        // Three RGBA pixels: opaque white, fully transparent black, and grey 0.5 with alpha 0.5.
        const float values[12] = {1, 0, 1, 1, 0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f};
        memcpy(p, values, sizeof(values));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(BwImageReaderWriterPng(&source).save(&buffer, nullptr));
        BwImage target;
        QVERIFY(target.fromData(&buffer.buffer(), nullptr));
        QCOMPARE(target.format, BwImageFormat16);
        const auto *q = reinterpret_cast<const quint16 *>(target.data(0, 0, false));
        QCOMPARE(q[0], quint16(65535));
        QCOMPARE(q[1], quint16(0));
        QCOMPARE(q[3], quint16(65535));
        QCOMPARE(q[7], quint16(0));
        // The exponent is 1/2.2 as a float. 0.5 becomes 0.5^(1/2.2) × 65536 ≈ 47824, floored,
        // while 1.0 is expected as 65535, so the top of the scale is capped.
        const int half = int(std::floor(std::pow(0.5f, 0.4545454680919647f) * 65536.0f));
        QCOMPARE(int(q[8]), half);
        // Alpha 0.5 is expected to give the same code as grey 0.5, so alpha goes through the same
        // curve as the colour channels.
        QCOMPARE(int(q[11]), half);
        // The float source has no profile, and none appears in the output.
        QVERIFY(target.icc.isEmpty());
    }

    void qtFiles_data()
    {
        QTest::addColumn<int>("qtFormat");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<int>("alpha");
        // Grayscale files, 8- or 16-bit, are expected to be refused; palette and RGB files, with
        // or without transparency, are expected to load.
        QTest::newRow("grayscale") << int(QImage::Format_Grayscale8) << false << 0;
        QTest::newRow("grayscale 16") << int(QImage::Format_Grayscale16) << false << 0;
        QTest::newRow("palette") << int(QImage::Format_Indexed8) << true << 255;
        QTest::newRow("palette with transparency") << int(QImage::Format_Indexed8) << true << 0;
        QTest::newRow("rgb") << int(QImage::Format_RGB32) << true << 255;
        QTest::newRow("rgba") << int(QImage::Format_ARGB32) << true << 77;
    }

    void qtFiles()
    {
        QFETCH(int, qtFormat);
        QFETCH(bool, loads);
        QFETCH(int, alpha);
        QImage image(5, 4, QImage::Format_ARGB32);
        image.fill(qRgba(200, 100, 50, alpha));
        image = image.convertToFormat(QImage::Format(qtFormat));
        const QString path = dir.filePath("qt.png");
        QVERIFY(image.save(path, "PNG"));
        BwImage picture;
        QCOMPARE(picture.load(path, nullptr), loads);
        if (loads) {
            const uchar *p = picture.data(4, 3, false);
            // Qt's own decoding of the same file is the reference, so a palette file is checked
            // against what the palette really holds.
            const QRgb expected = QImage(path).convertToFormat(QImage::Format_ARGB32).pixel(4, 3);
            // The picture keeps 8-bit RGBA bytes in that order for each pixel.
            QCOMPARE(qRgba(p[0], p[1], p[2], p[3]), expected);
            QCOMPARE(int(p[3]), alpha);
        }
    }

    void interlacedFileIsRead()
    {
        SF_REQUIRE_TOOL("convert");
        const QString path = dir.filePath("interlaced.png");
        int code = 0;
        // PNG24 makes ImageMagick write 8-bit RGB without alpha, with Adam7 interlacing.
        runTool("convert", {"-size", "33x21", "gradient:#ff0000-#0000ff", "-interlace", "PNG", "PNG24:" + path}, &code);
        QCOMPARE(code, 0);
        BwImage picture;
        QVERIFY(picture.load(path, nullptr));
        QImage reference(path);
        for (const QPoint &p : {QPoint(0, 0), QPoint(32, 20), QPoint(7, 13)}) {
            const uchar *d = picture.data(unsigned(p.x()), unsigned(p.y()), false);
            // The reference pixel is forced to full alpha so that only the colour is compared.
            QCOMPARE(qRgb(d[0], d[1], d[2]), reference.pixel(p) | 0xFF000000u);
        }
    }

    void readsSixteenBitFileWithProfile()
    {
        SF_REQUIRE_TOOL("convert");
        const QString icc = dir.filePath("test.icc");
        const QByteArray profile = iccProfile("Spinforge foreign profile");
        QVERIFY(writeFile(icc, profile));
        const QString path = dir.filePath("foreign.png");
        int code = 0;
        runTool("convert", {"-size", "70x40", "gradient:#102030-#f0e0d0", "-depth", "16", "-profile", icc,
                            "PNG48:" + path},
                &code);
        QCOMPARE(code, 0);
        // ImageMagick dumps its own decoding as 16-bit little-endian RGB, 6 bytes per pixel: 70 ×
        // 40 × 6 = 16800 bytes.
        const QByteArray raw = runTool("convert", {path, "-depth", "16", "-endian", "LSB", "rgb:-"});
        QCOMPARE(raw.size(), 70 * 40 * 6);
        BwImage picture;
        QVERIFY(picture.load(path, nullptr));
        QCOMPARE(picture.format, BwImageFormat16);
        QCOMPARE(picture.icc, profile);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 70; ++x) {
                const auto *p = reinterpret_cast<const quint16 *>(picture.data(unsigned(x), unsigned(y), false));
                // Each picture pixel is 8 bytes; its first 6 must match the dump byte for byte,
                // and alpha, absent from the file, must be full.
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(p), 6), raw.mid((y * 70 + x) * 6, 6));
                QCOMPARE(p[3], quint16(65535));
            }
        }
    }

    void otherProgramsReadWrittenFiles()
    {
        SF_REQUIRE_TOOL("identify");
        SF_REQUIRE_TOOL("exiftool");
        BwImage source;
        fillPattern(source, 61, 17, BwImageFormat16, false);
        source.icc = iccProfile("Spinforge PNG interop");
        const QString path = dir.filePath("ours.png");
        QVERIFY(source.save(path, nullptr));
        // ImageMagick must see 61 × 17, 16 bits per channel and an alpha channel.
        QCOMPARE(runTool("identify", {"-format", "%w %h %z %A", path}), QByteArray("61 17 16 True"));
        QCOMPARE(runTool("exiftool", {"-s3", "-ProfileDescription", path}).trimmed(),
                 QByteArray("Spinforge PNG interop"));
        // Each dumped row is 61 × 8 = 488 bytes, compared with the first 488 bytes of the matching
        // picture row.
        const QByteArray raw = runTool("convert", {path, "-depth", "16", "-endian", "LSB", "rgba:-"});
        QCOMPARE(raw.size(), 61 * 17 * 8);
        for (int y = 0; y < 17; ++y)
            QCOMPARE(raw.mid(y * 61 * 8, 61 * 8),
                     QByteArray(reinterpret_cast<const char *>(source.data(0, unsigned(y), false)), 61 * 8));
    }

    // Rows decoded for the processing: 8-bit, reduced by averaging blocks,
    // cut to a region whose parts beyond the picture are the fill colour.
    void rowDecoder_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("interlaced");
        QTest::addColumn<int>("reduction");
        QTest::addColumn<QRect>("region");
        QTest::newRow("8-bit whole") << 1 << false << false << 1 << QRect();
        QTest::newRow("16-bit to 8-bit") << 2 << false << false << 1 << QRect();
        QTest::newRow("alpha, region over the edges") << 1 << true << false << 1 << QRect(-5, 250, 310, 40);
        QTest::newRow("reduced by 4, partial blocks") << 1 << false << false << 4 << QRect();
        QTest::newRow("16-bit reduced by 8 in a region") << 2 << true << false << 8 << QRect(3, 4, 40, 40);
        QTest::newRow("interlaced, reduced by 2 in a region") << 2 << false << true << 2 << QRect(10, 100, 120, 60);
    }

    void rowDecoder()
    {
        QFETCH(int, format);
        QFETCH(bool, alpha);
        QFETCH(bool, interlaced);
        QFETCH(int, reduction);
        QFETCH(QRect, region);
        BwImage source;
        // The sizes 301 × 283 leave partial blocks: with reduction 4 there are (301 + 3) / 4 = 76
        // columns, and the last block covers only column 300 and rows 280 to 282.
        fillPattern(source, 301, 283, BwImageFormat(format), !alpha);
        const QString path = dir.filePath("rows.png");
        QVERIFY(writeLibPng(path, source, alpha, interlaced));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        BwPngDecoder decoder(&file);
        // The region test uses these bytes for any pixel that lies outside the reduced picture.
        const uchar fill[4] = {9, 8, 7, 6};
        decoder.setReduction(reduction);
        if (region.isValid())
            decoder.setRegion(region, fill);
        QVERIFY(decoder.start());
        QCOMPARE(decoder.opaque(), !alpha);
        // The decoder is expected to give 8-bit channels even for a 16-bit file.
        QCOMPARE(decoder.channelBytes(), 1);
        // The reduced size is rounded up, so a partial block still gives a pixel.
        const QRect reduced(0, 0, (301 + reduction - 1) / reduction, (283 + reduction - 1) / reduction);
        const QRect wanted = region.isValid() ? region : reduced;
        QCOMPARE(QSize(decoder.width(), decoder.height()), wanted.size());
        std::vector<uchar> row(size_t(wanted.width()) * 4);
        // The region is in reduced coordinates: pixel (x, y) stands for the source block starting
        // at (x × reduction, y × reduction).
        for (int y = wanted.top(); y <= wanted.bottom(); ++y) {
            QVERIFY(decoder.readRow(row.data()));
            for (int x = wanted.left(); x <= wanted.right(); ++x) {
                const uchar *got = row.data() + size_t(x - wanted.left()) * 4;
                for (int c = 0; c < 4; ++c) {
                    int expected = fill[c];
                    if (reduced.contains(x, y)) {
                        int sum = 0, count = 0;
                        for (int v = y * reduction; v < qMin(y * reduction + reduction, 283); ++v)
                            for (int u = x * reduction; u < qMin(x * reduction + reduction, 301); ++u, ++count)
                                sum += c == 3 && !alpha ? 255 : value8(source, u, v, c);
                        // The average is rounded to nearest; for a block of 10 and 13 this gives
                        // (23 + 1) / 2 = 12.
                        expected = (sum + count / 2) / count;
                    }
                    // Averages of rounded 16-bit values may round the other way.
                    if (qAbs(int(got[c]) - expected) > (format == 2 && reduction > 1 ? 1 : 0))
                        QFAIL(qPrintable(QStringLiteral("pixel %1, %2 channel %3: %4, expected %5")
                                             .arg(x).arg(y).arg(c).arg(got[c]).arg(expected)));
                }
            }
        }
        // finish has to succeed once every row of the region has been read.
        QVERIFY(decoder.finish());
    }

    // Damage is found and reported wherever it lies: in the last band of
    // rows, after the last row, in an interlaced file's first passes or in
    // its last one; the rows before it were read in bands (an interlaced
    // file's once its first passes were read).
    void damageInLaterBand_data()
    {
        QTest::addColumn<bool>("interlaced");
        QTest::addColumn<int>("keep");
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<bool>("rowsArrive");
        for (bool tiled : {false, true}) {
            const char *target = tiled ? ", tiled" : "";
            QTest::addRow("cut in the last band%s", target) << false << 85 << tiled << true;
            // A negative keep cuts that many bytes from the end; 12 bytes is exactly the IEND
            // chunk (4 length, 4 type, 4 CRC).
            QTest::addRow("end chunk missing%s", target) << false << -12 << tiled << true;
            // Cut at 20%, the file ends before its last pass, so no rows are expected to reach the
            // picture.
            QTest::addRow("interlaced, cut in the first passes%s", target) << true << 20 << tiled << false;
            QTest::addRow("interlaced, cut in the last pass%s", target) << true << 85 << tiled << true;
            QTest::addRow("interlaced, end chunk missing%s", target) << true << -12 << tiled << true;
        }
    }

    void damageInLaterBand()
    {
        QFETCH(bool, interlaced);
        QFETCH(int, keep);
        QFETCH(bool, tiled);
        QFETCH(bool, rowsArrive);
        BwImage source;
        fillPattern(source, 200, 700, BwImageFormat8, false);
        const QString path = dir.filePath("damaged.png");
        QVERIFY(writeLibPng(path, source, true, interlaced));
        QByteArray bytes = readFile(path);
        // A positive keep is the percentage of the file that is kept.
        bytes.truncate(keep > 0 ? bytes.size() * keep / 100 : bytes.size() + keep);
        QVERIFY(writeFile(path, bytes));
        BwTiledImage tiledTarget;
        BwImage plainTarget;
        BwImage &target = tiled ? static_cast<BwImage &>(tiledTarget) : plainTarget;
        BwErrorCollector errors;
        QVERIFY(!target.load(path, &errors));
        QVERIFY2(errors.errors.join('\n').contains("PNG error"), qPrintable(errors.errors.join('\n')));
        // The height still comes from the header even though the load fails.
        QCOMPARE(target.height, 700);
        if (!rowsArrive)
            return;
        // The first band arrived before the damage was found.
        target.lockRow(0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(target.data(0, 0, false)), 4),
                 QByteArray(reinterpret_cast<const char *>(source.data(0, 0, false)), 4));
        target.unlockRow(0);
    }

    // With "lazyload" a tiled picture reads each band when first touched,
    // in any order; an interlaced file is read at once.
    void lazySource_data()
    {
        QTest::addColumn<bool>("interlaced");
        QTest::newRow("plain rows") << false;
        QTest::newRow("interlaced") << true;
    }

    void lazySource()
    {
        QFETCH(bool, interlaced);
        BwImage source;
        fillPattern(source, 300, 700, BwImageFormat16, false);
        const QString path = dir.filePath("lazy.png");
        QVERIFY(writeLibPng(path, source, true, interlaced));
        BwTiledImage picture;
        picture.options["lazyload"] = true;
        QVERIFY(picture.load(path, nullptr));
        QCOMPARE(picture.format, BwImageFormat16);
        // Only a plain-row file leaves a lazy source behind; an interlaced file is decoded during
        // load.
        QCOMPARE(picture.lazySource() != nullptr, !interlaced);
        // The rows are touched from the bottom up, so bands do not have to be read in file order.
        for (int y : {600, 300, 10}) {
            picture.lockRow(y);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(picture.data(299, unsigned(y), false)), 8),
                     QByteArray(reinterpret_cast<const char *>(source.data(299, unsigned(y), false)), 8));
            picture.unlockRow(y);
        }
        QCOMPARE(maxDifference(source, picture), 0.0);
    }

    // An interlaced file holds no odd row before its last pass: up to a limit
    // its even rows are decoded at once, above it the file is refused with
    // the reason.
    void interlacedLimit()
    {
        BwImage source;
        fillPattern(source, 150, 90, BwImageFormat16, true);
        const QString path = dir.filePath("interlaced16.png");
        QVERIFY(writeLibPng(path, source, false, true));
        BwTiledImage picture;
        QVERIFY(picture.load(path, nullptr));
        QCOMPARE(maxDifference(source, picture), 0.0);

        // A header of 7000 x 7000 interlaced pixels: refused before any pixel is read.
        QByteArray bytes = readFile(path);
        // The IHDR chunk type begins at byte 12, after the 8-byte signature and 4-byte length.
        // Type plus 13 data bytes make 17, with width at offset 4 and height at offset 8.
        QByteArray header = bytes.mid(12, 17);
        qToBigEndian(quint32(7000), header.data() + 4);
        qToBigEndian(quint32(7000), header.data() + 8);
        // The chunk CRC covers type and data. It is rewritten at byte 29, right after those 17
        // bytes, so the header stays valid and only the size can cause the refusal.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(header.constData()), 17));
        bytes.replace(12, 17, header);
        qToBigEndian(crc, bytes.data() + 29);
        QVERIFY(writeFile(path, bytes));
        BwErrorCollector errors;
        QVERIFY(!picture.load(path, &errors));
        // The reason given must mention interlacing.
        QVERIFY2(errors.errors.join('\n').contains("interlac"), qPrintable(errors.errors.join('\n')));
    }

    // Adam7 leaves passes empty in small pictures, and an odd height ends
    // on a row of the last pass.
    void interlacedSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");
        // At 1 × 1, only the first Adam7 pass holds a pixel, and every other pass is empty.
        QTest::newRow("1 x 1") << QSize(1, 1) << false;
        QTest::newRow("one row") << QSize(13, 1) << true;
        QTest::newRow("one column, odd height") << QSize(1, 9) << false;
        QTest::newRow("2 x 2") << QSize(2, 2) << true;
        QTest::newRow("odd height") << QSize(37, 21) << true;
        QTest::newRow("even height") << QSize(21, 38) << false;
    }

    void interlacedSizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, alpha);
        // Each size is checked at 8 and 16 bits, using the same file name each time.
        for (const BwImageFormat format : {BwImageFormat8, BwImageFormat16}) {
            BwImage source;
            fillPattern(source, size.width(), size.height(), format, !alpha);
            const QString path = dir.filePath("small-interlaced.png");
            QVERIFY(writeLibPng(path, source, alpha, true));
            BwImage picture;
            QVERIFY(picture.load(path, nullptr));
            QCOMPARE(maxDifference(source, picture), 0.0);
        }
    }

    // A profile description that is no valid chunk keyword still gives a file.
    void awkwardProfileDescription()
    {
        // Leading spaces, non-Latin-1 letters and a length over 79 characters all break the rules
        // for a PNG keyword, yet the save must succeed and the profile bytes must come back
        // unchanged.
        QByteArray profile = iccProfile("  Ünïcode   profile with a name far longer than the seventy-nine characters a keyword may hold ");
        BwImage source(2, 2, BwImageFormat8, BwColor(1, 0, 0, 1));
        source.icc = profile;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(BwImageReaderWriterPng(&source).save(&buffer, nullptr));
        BwImage target;
        QVERIFY(target.fromData(&buffer.buffer(), nullptr));
        QCOMPARE(target.icc, profile);
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestBwImageReaderWriterPng)
#include "tst_bwimagereaderwriterpng.moc"
