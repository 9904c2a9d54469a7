/*
 * Tests reading and writing PSD and PSB documents with BwImageReaderWriterPsb. Some cases go
 * through BwImage and BwTiledImage load and save, which pick the format by suffix. Others call the
 * reader on a QBuffer directly. The helper document() builds minimal version 1 or 2 documents byte
 * by byte, with be() writing each big-endian field, so that colour modes, PackBits rows, cut files
 * and damaged rows can be checked against known pixel values. Further cases exchange files with
 * the external convert, identify, compare and exiftool programs when they are installed; every
 * case writes into the temporary directory dir.
 */
#include "imagetestsupport.h"

#include "foundation/bwprogress.h"
#include "image/bwtiledimage.h"
#include "image/io/bwimagereaderwriterpsb.h"

#include <QBuffer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

using namespace imagetest;

namespace {

// Writes the low `bytes` bytes of value, most significant first, and drops any higher bytes:
// be(0x10203, 2) gives 02 03.
QByteArray be(quint64 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char(value >> (8 * i));
    return out;
}

// A document of one row per channel plane: raw rows, or PackBits rows; an
// RGB one unless colorMode says otherwise (1 grey, 2 indexed with the
// colour table in colorModeData, 4 CMYK); `height` rows a channel.
QByteArray document(int version, int depth, int width, const QList<QByteArray> &rows, bool packBits,
                    int colorMode = 3, const QByteArray &colorModeData = QByteArray(), int height = 1)
{
    // The 26-byte header has the signature, version, six reserved bytes, channel count at offset
    // 12, height at 14, width at 18, depth at 22 and colour mode at 24; the channel count is
    // rows.size() / height, so rows must hold `height` rows for every channel, plane after plane.
    QByteArray out = QByteArray("8BPS") + be(quint64(version), 2) + QByteArray(6, 0)
                     + be(quint64(rows.size() / height), 2) + be(quint64(height), 4) + be(quint64(width), 4)
                     + be(quint64(depth), 2) + be(quint64(colorMode), 2);
    // Colour mode data comes with its 4-byte length, then empty image resources, then an empty
    // layer section whose length field takes 4 bytes in version 1 and 8 in version 2.
    out += be(quint64(colorModeData.size()), 4) + colorModeData + be(0, 4) + be(0, version == 1 ? 4 : 8);
    // Compression 1 is PackBits and 0 is raw; with PackBits, every row's encoded size comes before
    // the row data, 2 bytes each in version 1 and 4 in version 2.
    out += be(packBits ? 1 : 0, 2);
    if (packBits)
        for (const QByteArray &row : rows)
            out += be(quint64(row.size()), version == 1 ? 2 : 4);
    for (const QByteArray &row : rows)
        out += row;
    return out;
}

} // namespace

class TestBwImageReaderWriterPsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startCleanSettings(dir)); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("lazy");
        QTest::newRow("psd 8-bit") << "psd" << 1 << false;
        QTest::newRow("psd 16-bit lazy") << "psd" << 2 << true;
        QTest::newRow("psb float") << "psb" << 4 << false;
        QTest::newRow("psb 8-bit lazy") << "psb" << 1 << true;
    }

    void roundTrip()
    {
        QFETCH(QString, suffix);
        QFETCH(int, format);
        QFETCH(bool, lazy);
        BwImage source;
        fillPattern(source, 300, 520, BwImageFormat(format));
        source.icc = iccProfile("Spinforge PSD test");
        const QString path = dir.filePath("rt." + suffix);
        QVERIFY(source.save(path, nullptr));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The signature is followed by the big-endian version, 0x0001 for .psd and 0x0002 for
        // .psb.
        QCOMPARE(file.read(6), QByteArray("8BPS\0", 5) + char(suffix == "psb" ? 2 : 1));
        file.close();

        BwTiledImage target;
        target.options["lazyload"] = lazy;
        QVERIFY(target.load(path, nullptr));
        // The lazyload option alone decides whether the tiled picture keeps a lazy source, and the
        // pixels must match exactly either way.
        QCOMPARE(target.lazySource() != nullptr, lazy);
        QCOMPARE(int(target.format), format);
        QCOMPARE(target.icc, source.icc);
        QCOMPARE(maxDifference(source, target), 0.0);
    }

    void writtenLayout()
    {
        BwImage source;
        fillPattern(source, 7, 5, BwImageFormat16);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // This is a version 2 writer, so the layer section length below takes 8 bytes.
        QVERIFY(BwImageReaderWriterPsb(&source, 2).save(&buffer, nullptr));
        const QByteArray bytes = buffer.buffer();
        // Offsets follow the layout document() builds: 12 is the channel count, 22 the depth, and
        // 30 the resource length after the 4-byte empty colour mode length.
        QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 12), quint16(3));
        QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 22), quint16(16));
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 30), 0u); // no profile: no resources
        // colour mode, resources, 8-byte layer length, compression, planes
        QCOMPARE(bytes.size(), 26 + 4 + 4 + 8 + 2 + 3 * 5 * 7 * 2);
        // Offset 44 = 26 + 4 + 4 + 8 + 2 is the first big-endian sample of the red plane, which
        // must equal the source's first 16-bit value in memory.
        const quint16 red = qFromBigEndian<quint16>(bytes.constData() + 44);
        QCOMPARE(red, *reinterpret_cast<const quint16 *>(source.data(0, 0, false)));
    }

    void unpack()
    {
        const uchar packed[] = {0xFE, 0xAA, 0x02, 0x01, 0x02, 0x03, 0x80, 0x00, 0x07};
        uchar out[8] = {};
        // PackBits: 0xFE (-2) repeats 0xAA three times, 0x02 copies the next three bytes, 0x80
        // (-128) is skipped, and 0x00 copies the single byte 0x07, so 9 input bytes give the 7
        // returned.
        QCOMPARE(BwImageReaderWriterPsb::unpack(packed, out, 9, 8), 7);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 7), QByteArray("\xaa\xaa\xaa\x01\x02\x03\x07"));
        // Runs never write past the capacity.
        const uchar run[] = {0x81, 0x55};
        uchar small[4] = {};
        // 0x81 (-127) asks for 128 copies of 0x55; with a capacity of 3, only three are written
        // and 3 is returned.
        QCOMPARE(BwImageReaderWriterPsb::unpack(run, small, 2, 3), 3);
        QCOMPARE(small[3], uchar(0));
    }

    void decodedChannels_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("pixel");
        // Three 8-bit channels: alpha full.
        QTest::newRow("rgb 8-bit") << document(1, 8, 1, {"\x10", "\x20", "\x30"}, false) << QList<int>{16, 32, 48, 255};
        // The white background is taken out of 16-bit colour by the alpha.
        QTest::newRow("rgba 16-bit")
            << document(1, 16, 1, {be(65535, 2), be(32768, 2), be(65535, 2), be(32768, 2)}, false)
            << QList<int>{65535, 1, 65535, 32768};
        // This is a PSB with 4-byte row counts and width 3: 0xFE repeats a byte three times, the
        // green literal row starts with 1, and the fourth channel gives alpha 128.
        QTest::newRow("psb packbits")
            << document(2, 8, 3, {"\xfe\x11", "\x02\x01\x02\x03", "\xfe\x33", "\xfe\x80"}, true)
            << QList<int>{17, 1, 51, 128};
        // A grey channel gives red, green and blue; a second one is alpha.
        QTest::newRow("grey 8-bit") << document(1, 8, 1, {"\x40"}, false, 1) << QList<int>{64, 64, 64, 255};
        QTest::newRow("grey with alpha, 16-bit")
            << document(1, 16, 1, {be(20000, 2), be(65535, 2)}, false, 1) << QList<int>{20000, 20000, 20000, 65535};
        // CMYK planes hold what is left of each ink (255 none); alpha
        // follows the four inks.
        QTest::newRow("cmyk 8-bit") << document(1, 8, 1, {"\xff", "\x4d", "\x26", "\xc8"}, false, 4)
                                    << QList<int>{200, 60, 29, 255};
        // Width 2 with PackBits: cyan is a run of two 0x00 (full ink), magenta and black are runs
        // of 0xFF (no ink), and yellow is the literal 0xFF 0x00, so the first pixel is 0, 255, 255
        // with the fifth plane as alpha 64; the explicit lengths keep the zero bytes.
        QTest::newRow("cmyk with alpha, packbits")
            << document(1, 8, 2,
                        {QByteArray("\xff\x00", 2), "\xff\xff", QByteArray("\x01\xff\x00", 3), "\xff\xff", "\xff\x40"},
                        true, 4)
            << QList<int>{0, 255, 255, 64};
        // Each colour is its plane times the black plane over the full value, rounded down: 19789
        // × 51400 / 65535 ≈ 15520.8 gives 15520, just as 77 × 200 / 255 ≈ 60.4 gives 60 in the
        // 8-bit row.
        QTest::newRow("cmyk 16-bit") << document(1, 16, 1, {be(65535, 2), be(19789, 2), be(9766, 2), be(51400, 2)},
                                                 false, 4)
                                     << QList<int>{51400, 15520, 7659, 65535};
        // The 768-byte colour table holds all 256 reds, then the greens, then the blues, so entry
        // 5 sits at bytes 5, 261 and 517.
        QByteArray table(768, 0);
        table[5] = char(200), table[256 + 5] = char(60), table[512 + 5] = char(29);
        QTest::newRow("indexed") << document(1, 8, 1, {"\x05"}, false, 2, table) << QList<int>{200, 60, 29, 255};
    }

    // Takes the first pixel's four channels, as 16-bit values when the loaded picture is 16-bit
    // and as bytes otherwise.
    void decodedChannels()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, pixel);
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        BwImage picture;
        QVERIFY(BwImageReaderWriterPsb(&picture, 1).load(&buffer, nullptr));
        const uchar *p = picture.data(0, 0, false);
        QList<int> values;
        for (int c = 0; c < 4; ++c)
            values << (picture.format == BwImageFormat16 ? reinterpret_cast<const quint16 *>(p)[c] : p[c]);
        QCOMPARE(values, pixel);
    }

    // Colour modes that have no RGB reading are refused with the reason,
    // not read as if they were RGB.
    void unsupportedColourModeIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("lab") << document(1, 8, 1, {"\x80", "\x80", "\x80"}, false, 9)
                             << "Lab colour in 8 bits per channel is not supported";
        // Mode 0 at depth 1 packs the row's eight pixels into one byte.
        QTest::newRow("bitmap") << document(1, 1, 8, {"\x0f"}, false, 0)
                                << "bitmap colour in 1 bits per channel is not supported";
        // Mode 2 with empty colour mode data has no table and is reported as damage, not as an
        // unsupported mode.
        QTest::newRow("indexed without colour table") << document(1, 8, 1, {"\x05"}, false, 2)
                                                      << "Damaged Photoshop document";
    }

    void unsupportedColourModeIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        BwImage picture;
        BwErrorCollector errors;
        // A refusal returns false with exactly one error, whose text ends with the reason.
        QVERIFY(!BwImageReaderWriterPsb(&picture, 1).load(&buffer, &errors));
        QCOMPARE(errors.errors.size(), 1);
        QVERIFY2(errors.errors[0].endsWith(reason), qPrintable(errors.errors[0]));
    }

    // A document missing the end of its file is refused with the reason,
    // before any row is read; the rows it still holds make no picture.
    void cutDocumentIsRefused_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("percentCut");
        for (int percent : {5, 30}) {
            QTest::addRow("psd 8-bit, %d%% missing", percent) << "psd" << 1 << percent;
            QTest::addRow("psb 16-bit, %d%% missing", percent) << "psb" << 2 << percent;
            QTest::addRow("psd of other program, %d%% missing", percent) << "packbits" << 1 << percent;
        }
    }

    void cutDocumentIsRefused()
    {
        QFETCH(QString, suffix);
        QFETCH(int, format);
        QFETCH(int, percentCut);
        QByteArray bytes;
        // The "packbits" rows have convert write an RLE-compressed PSD, and the suffix is then set
        // back to psd for the cut file's name.
        if (suffix == "packbits") {
            SF_REQUIRE_TOOL("convert");
            const QString psd = dir.filePath("other.psd");
            int code = 0;
            runTool("convert", {"-size", "120x300", "gradient:#ff8000-#0080ff", "-depth", "8", "-compress", "RLE", psd},
                    &code);
            QCOMPARE(code, 0);
            bytes = readFile(psd);
            suffix = "psd";
        } else {
            BwImage source;
            fillPattern(source, 120, 300, BwImageFormat(format));
            QVERIFY(source.save(dir.filePath("whole." + suffix), nullptr));
            bytes = readFile(dir.filePath("whole." + suffix));
        }
        const QString path = dir.filePath("cut." + suffix);
        // Keeps all but the last percentCut percent: of 1000 bytes at 30, the first 700 are
        // written.
        QVERIFY(writeFile(path, bytes.left(bytes.size() - bytes.size() * percentCut / 100)));
        // Both the lazy and the full loading path must fail with a single error saying where the
        // file ends.
        for (bool lazy : {false, true}) {
            BwTiledImage picture;
            picture.options["lazyload"] = lazy;
            BwErrorCollector errors;
            QVERIFY(!picture.load(path, &errors));
            QCOMPARE(errors.errors.size(), 1);
            QVERIFY2(errors.errors[0].contains("the file ends after"), qPrintable(errors.errors[0]));
        }
    }

    // Rows whose data is damaged are reported by number; a strict load
    // fails, another keeps what could be read.
    void damagedRowsAreReported()
    {
        QList<QByteArray> rows;
        for (int c = 0; c < 3; ++c)
            for (int y = 0; y < 300; ++y)
                rows << QByteArray("\x03\x11\x22\x33\x44");
        // Three channels of 300 rows, width 4; each row is 0x03 followed by four literal bytes,
        // five encoded bytes in all.
        QByteArray file = document(1, 8, 4, rows, true, 3, QByteArray(), 300);
        // Row 290 of green decodes to three bytes of four.
        const int data = 26 + 4 + 4 + 4 + 2 + 2 * 900;
        // Row 590 in plane order is green row 290; its header byte becomes 0x02, a literal of
        // three bytes, so that row decodes to 3 of its 4 bytes.
        file[data + 5 * (300 + 290)] = char(2);
        for (bool strict : {false, true}) {
            QBuffer buffer(&file);
            buffer.open(QIODevice::ReadOnly);
            BwImage picture;
            picture.options["strict"] = strict;
            BwErrorCollector errors;
            // Strict loading returns false and the other returns true, with the same single error
            // either way.
            QCOMPARE(BwImageReaderWriterPsb(&picture, 1).load(&buffer, &errors), !strict);
            QCOMPARE(errors.errors, QStringList{"1 rows of the Photoshop document could not be read (rows 290 to 290)"});
            // Green at x 3 on row 289, just above the damaged row, still holds the fourth literal
            // byte 0x44.
            QCOMPARE(int(picture.data(3, 289, false)[1]), 0x44);
        }
    }

    // Documents of other programs in CMYK show the colour they were made of.
    void cmykDocumentOfOtherProgram_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("8-bit") << 8;
        QTest::newRow("16-bit") << 16;
    }

    void cmykDocumentOfOtherProgram()
    {
        SF_REQUIRE_TOOL("convert");
        QFETCH(int, depth);
        const QString psd = dir.filePath("cmyk.psd");
        int code = 0;
        // convert writes a solid rgb(200,60,29) converted to CMYK at the given depth; the loaded
        // format is depth / 8, and the pixel on row 290 must come back within 2 of each value on
        // the 256 scale, and opaque.
        runTool("convert", {"-size", "40x300", "xc:rgb(200,60,29)", "-colorspace", "CMYK", "-depth",
                            QString::number(depth), psd},
                &code);
        QCOMPARE(code, 0);
        BwImage picture;
        QVERIFY(picture.load(psd, nullptr));
        QCOMPARE(int(picture.format), depth / 8);
        const BwColor c = picture.pixel(20, 290);
        QVERIFY2(qAbs(c.r * 256 - 200) <= 2 && qAbs(c.g * 256 - 60) <= 2 && qAbs(c.b * 256 - 29) <= 2 && c.a > 0.99f,
                 qPrintable(QString("%1 %2 %3 %4").arg(c.r * 256).arg(c.g * 256).arg(c.b * 256).arg(c.a)));
    }

    void layeredDocumentOfOtherProgram()
    {
        SF_REQUIRE_TOOL("convert");
        const QString composite = dir.filePath("composite.png");
        const QString layer = dir.filePath("layer.png");
        const QString psd = dir.filePath("layered.psd");
        int code = 0;
        runTool("convert", {"-size", "90x70", "gradient:#ff8000-#0080ff", "-type", "TrueColor", "PNG24:" + composite},
                &code);
        QCOMPARE(code, 0);
        runTool("convert", {"-size", "30x20", "xc:#00ff00", "PNG24:" + layer}, &code);
        // Two copies of the gradient and a small green square are written into one PSD.
        runTool("convert", {composite, composite, layer, psd}, &code);
        QCOMPARE(code, 0);
        // identify listing at least two images shows the file holds layers.
        QVERIFY(runTool("identify", {psd}).count('\n') >= 2);
        BwImage reference, picture;
        QVERIFY(reference.load(composite, nullptr));
        QVERIFY(picture.load(psd, nullptr));
        // The loaded picture must equal the gradient exactly, not any layer.
        QCOMPARE(maxDifference(reference, picture), 0.0);
    }

    void otherProgramsReadWrittenFiles_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("format");
        QTest::newRow("psd 16-bit") << "psd" << 2;
        QTest::newRow("psb 8-bit") << "psb" << 1;
    }

    void otherProgramsReadWrittenFiles()
    {
        SF_REQUIRE_TOOL("identify");
        SF_REQUIRE_TOOL("compare");
        SF_REQUIRE_TOOL("exiftool");
        QFETCH(QString, suffix);
        QFETCH(int, format);
        BwImage source;
        fillPattern(source, 130, 90, BwImageFormat(format));
        source.icc = iccProfile("Spinforge PSD interop");
        const QString path = dir.filePath("ours." + suffix);
        const QString png = dir.filePath("ours.png");
        QVERIFY(source.save(path, nullptr));
        QVERIFY(source.save(png, nullptr));
        // identify prints width, height and depth, 8 or 16 bits here.
        QCOMPARE(runTool("identify", {"-format", "%w %h %z", path}), QByteArray("130 90 ") + QByteArray::number(8 * format));
        QByteArray errors;
        // compare writes the number of differing pixels to standard error; 0 means the document
        // matches the PNG saved beside it.
        runTool("compare", {"-metric", "AE", path, png, "null:"}, nullptr, &errors);
        QCOMPARE(errors.trimmed(), QByteArray("0"));
        // exiftool must find the ICC profile's description in the written file.
        QCOMPARE(runTool("exiftool", {"-s3", "-ProfileDescription", path}).trimmed(), QByteArray("Spinforge PSD interop"));

        // EXIF added by another program is read from the image resources.
        int code = 0;
        // exiftool rewrites the file in place; loading it afterwards must still keep the profile
        // and every pixel.
        runTool("exiftool", {"-overwrite_original", "-EXIF:Artist=Ada", "-EXIF:Copyright=Spinforge tests", path}, &code);
        QCOMPARE(code, 0);
        BwImage picture;
        QVERIFY(picture.load(path, nullptr));
        QCOMPARE(picture.artist, QString("Ada"));
        QCOMPARE(picture.copyright, QString("Spinforge tests"));
        QCOMPARE(picture.icc, source.icc);
        QCOMPARE(maxDifference(source, picture), 0.0);
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestBwImageReaderWriterPsb)
#include "tst_bwimagereaderwriterpsb.moc"
