#include "imagetestsupport.h"

#include "image/bwtiledimage.h"
#include "image/io/bwimagereaderwriterpng.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace imagetest;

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
        fillPattern(source, 300, 260, BwImageFormat(format), opaque);
        source.icc = iccProfile("Spinforge PNG test");
        const QString path = dir.filePath("rt.png");
        QVERIFY(source.save(path, nullptr));
        BwTiledImage tiledTarget;
        BwImage plainTarget;
        BwImage &target = tiled ? static_cast<BwImage &>(tiledTarget) : plainTarget;
        QVERIFY(target.load(path, nullptr));
        QCOMPARE(target.icc, source.icc);
        QCOMPARE(maxDifference(source, target), 0.0);
    }

    // Float pictures are written as 16-bit, gamma-encoded, alpha included.
    void floatIsWrittenAs16Bit()
    {
        BwImage source(3, 1, BwImageFormatFloat, BwColor(0, 0, 0, 0));
        auto *p = reinterpret_cast<float *>(source.data(0, 0, true));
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
        const int half = int(std::floor(std::pow(0.5f, 0.4545454680919647f) * 65536.0f));
        QCOMPARE(int(q[8]), half);
        QCOMPARE(int(q[11]), half);
        QVERIFY(target.icc.isEmpty());
    }

    void qtFiles_data()
    {
        QTest::addColumn<int>("qtFormat");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<int>("alpha");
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
            const QRgb expected = QImage(path).convertToFormat(QImage::Format_ARGB32).pixel(4, 3);
            QCOMPARE(qRgba(p[0], p[1], p[2], p[3]), expected);
            QCOMPARE(int(p[3]), alpha);
        }
    }

    void interlacedFileIsRead()
    {
        SF_REQUIRE_TOOL("convert");
        const QString path = dir.filePath("interlaced.png");
        int code = 0;
        runTool("convert", {"-size", "33x21", "gradient:#ff0000-#0000ff", "-interlace", "PNG", "PNG24:" + path}, &code);
        QCOMPARE(code, 0);
        BwImage picture;
        QVERIFY(picture.load(path, nullptr));
        QImage reference(path);
        for (const QPoint &p : {QPoint(0, 0), QPoint(32, 20), QPoint(7, 13)}) {
            const uchar *d = picture.data(unsigned(p.x()), unsigned(p.y()), false);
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
        const QByteArray raw = runTool("convert", {path, "-depth", "16", "-endian", "LSB", "rgb:-"});
        QCOMPARE(raw.size(), 70 * 40 * 6);
        BwImage picture;
        QVERIFY(picture.load(path, nullptr));
        QCOMPARE(picture.format, BwImageFormat16);
        QCOMPARE(picture.icc, profile);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 70; ++x) {
                const auto *p = reinterpret_cast<const quint16 *>(picture.data(unsigned(x), unsigned(y), false));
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
        QCOMPARE(runTool("identify", {"-format", "%w %h %z %A", path}), QByteArray("61 17 16 True"));
        QCOMPARE(runTool("exiftool", {"-s3", "-ProfileDescription", path}).trimmed(),
                 QByteArray("Spinforge PNG interop"));
        const QByteArray raw = runTool("convert", {path, "-depth", "16", "-endian", "LSB", "rgba:-"});
        QCOMPARE(raw.size(), 61 * 17 * 8);
        for (int y = 0; y < 17; ++y)
            QCOMPARE(raw.mid(y * 61 * 8, 61 * 8),
                     QByteArray(reinterpret_cast<const char *>(source.data(0, unsigned(y), false)), 61 * 8));
    }

    // A profile description that is no valid chunk keyword still gives a file.
    void awkwardProfileDescription()
    {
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
