#include "imagetestsupport.h"

#include "image/bwtiledimage.h"
#include "image/io/bwimagereaderwriterpsb.h"

#include <QBuffer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

using namespace imagetest;

namespace {

QByteArray be(quint64 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char(value >> (8 * i));
    return out;
}

// A document of one row per channel plane: raw rows, or PackBits rows; an
// RGB one unless colorMode says otherwise (1 grey).
QByteArray document(int version, int depth, int width, const QList<QByteArray> &rows, bool packBits,
                    int colorMode = 3)
{
    QByteArray out = QByteArray("8BPS") + be(quint64(version), 2) + QByteArray(6, 0) + be(quint64(rows.size()), 2)
                     + be(1, 4) + be(quint64(width), 4) + be(quint64(depth), 2) + be(quint64(colorMode), 2);
    out += be(0, 4) + be(0, 4) + be(0, version == 1 ? 4 : 8);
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
        QCOMPARE(file.read(6), QByteArray("8BPS\0", 5) + char(suffix == "psb" ? 2 : 1));
        file.close();

        BwTiledImage target;
        target.options["lazyload"] = lazy;
        QVERIFY(target.load(path, nullptr));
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
        QVERIFY(BwImageReaderWriterPsb(&source, 2).save(&buffer, nullptr));
        const QByteArray bytes = buffer.buffer();
        QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 12), quint16(3));
        QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 22), quint16(16));
        QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 30), 0u); // no profile: no resources
        // colour mode, resources, 8-byte layer length, compression, planes
        QCOMPARE(bytes.size(), 26 + 4 + 4 + 8 + 2 + 3 * 5 * 7 * 2);
        const quint16 red = qFromBigEndian<quint16>(bytes.constData() + 44);
        QCOMPARE(red, *reinterpret_cast<const quint16 *>(source.data(0, 0, false)));
    }

    void unpack()
    {
        const uchar packed[] = {0xFE, 0xAA, 0x02, 0x01, 0x02, 0x03, 0x80, 0x00, 0x07};
        uchar out[8] = {};
        QCOMPARE(BwImageReaderWriterPsb::unpack(packed, out, 9, 8), 7);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 7), QByteArray("\xaa\xaa\xaa\x01\x02\x03\x07"));
        // Runs never write past the capacity.
        const uchar run[] = {0x81, 0x55};
        uchar small[4] = {};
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
        QTest::newRow("psb packbits")
            << document(2, 8, 3, {"\xfe\x11", "\x02\x01\x02\x03", "\xfe\x33", "\xfe\x80"}, true)
            << QList<int>{17, 1, 51, 128};
        // A grey channel gives red, green and blue; a second one is alpha.
        QTest::newRow("grey 8-bit") << document(1, 8, 1, {"\x40"}, false, 1) << QList<int>{64, 64, 64, 255};
        QTest::newRow("grey with alpha, 16-bit")
            << document(1, 16, 1, {be(20000, 2), be(65535, 2)}, false, 1) << QList<int>{20000, 20000, 20000, 65535};
    }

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
        runTool("convert", {composite, composite, layer, psd}, &code);
        QCOMPARE(code, 0);
        QVERIFY(runTool("identify", {psd}).count('\n') >= 2);
        BwImage reference, picture;
        QVERIFY(reference.load(composite, nullptr));
        QVERIFY(picture.load(psd, nullptr));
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
        QCOMPARE(runTool("identify", {"-format", "%w %h %z", path}), QByteArray("130 90 ") + QByteArray::number(8 * format));
        QByteArray errors;
        runTool("compare", {"-metric", "AE", path, png, "null:"}, nullptr, &errors);
        QCOMPARE(errors.trimmed(), QByteArray("0"));
        QCOMPARE(runTool("exiftool", {"-s3", "-ProfileDescription", path}).trimmed(), QByteArray("Spinforge PSD interop"));

        // EXIF added by another program is read from the image resources.
        int code = 0;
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
