/*
 * Tests BwImageReaderWriterRaw, which stores bare pixels with no header. The reader therefore
 * needs width and height options and works out the pixel layout from the file size. Round trips
 * check the byte count and sample order written for each format under the alpha and swap options,
 * and a failed write must be reported.
 */
#include "imagetestsupport.h"

#include "image/io/bwimagereaderwriterraw.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace imagetest;

class TestBwImageReaderWriterRaw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void layoutFromFileSize_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("alphaFull");
        QTest::newRow("8-bit rgba") << 20000 << 1 << false;
        QTest::newRow("8-bit rgb") << 15000 << 1 << true;
        QTest::newRow("16-bit rgb") << 30000 << 2 << true;
        QTest::newRow("16-bit rgba") << 40000 << 2 << false;
        QTest::newRow("float rgba") << 80000 << 4 << false;
        QTest::newRow("five bytes a pixel") << 25000 << 1 << false;
    }

    void layoutFromFileSize()
    {
        QFETCH(int, bytes);
        QFETCH(int, format);
        QFETCH(bool, alphaFull);
        // 100 × 50 is 5000 pixels, so the byte count fixes the bytes per pixel: 20000 gives 4
        // (8-bit RGBA), 30000 gives 6 (16-bit RGB), and 25000 gives 5, which is read as 8-bit with
        // alpha.
        QByteArray data(bytes, '\x40');
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        BwImage picture;
        picture.options["width"] = 100;
        picture.options["height"] = 50;
        QVERIFY(BwImageReaderWriterRaw(&picture).load(&buffer, nullptr));
        QCOMPARE(int(picture.format), format);
        const BwColor c = picture.pixel(99, 49);
        if (alphaFull)
            QVERIFY(c.a >= 0.99f);
        else
            QVERIFY(c.a < 0.999f);
    }

    void missingSizeFails()
    {
        const QString path = dir.filePath("nosize.bin");
        QVERIFY(writeFile(path, QByteArray(300, 0)));
        BwImage picture;
        // Loading fails with neither size set and with the width alone.
        QVERIFY(!picture.load(path, nullptr));
        picture.options["width"] = 10;
        QVERIFY(!picture.load(path, nullptr));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<qint64>("size");
        QTest::newRow("8-bit rgb") << 1 << false << false << qint64(300 * 260 * 3);
        QTest::newRow("8-bit rgba") << 1 << true << false << qint64(300 * 260 * 4);
        QTest::newRow("16-bit rgb") << 2 << false << false << qint64(300 * 260 * 6);
        QTest::newRow("16-bit rgba swapped") << 2 << true << true << qint64(300 * 260 * 8);
        QTest::newRow("float rgba") << 4 << true << false << qint64(300 * 260 * 16);
        QTest::newRow("float rgb swapped") << 4 << false << true << qint64(300 * 260 * 12);
    }

    void roundTrip()
    {
        QFETCH(int, format);
        QFETCH(bool, alpha);
        QFETCH(bool, swap);
        QFETCH(qint64, size);
        BwImage source;
        // The picture is opaque unless alpha is written, so that RGB files can be compared with
        // the source.
        fillPattern(source, 300, 260, BwImageFormat(format), !alpha);
        source.options["alpha"] = alpha;
        source.options["swap"] = swap;
        const QString path = dir.filePath("dump.bin");
        QVERIFY(source.save(path, nullptr));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The size is width × height × channels × bytes per sample, for example 300 × 260 × 4 × 2
        // = 624000 for swapped 16-bit RGBA.
        QCOMPARE(file.size(), size);
        const QByteArray head = file.read(format * 4);
        const uchar *p = source.data(0, 0, false);
        // With swap, the first byte written is the last byte of the first sample in memory, so
        // each sample's byte order is reversed.
        if (swap)
            QCOMPARE(uchar(head[0]), p[format - 1]);
        else
            QCOMPARE(uchar(head[0]), p[0]);
        // Unswapped 8-bit alpha is stored inverted, as 255 minus the alpha.
        if (alpha && !swap && format == 1)
            QCOMPARE(uchar(head[3]), uchar(255 - p[3]));
        file.close();
        // Swapped files are not read back.
        if (swap)
            return;
        BwImage target;
        target.options["width"] = 300;
        target.options["height"] = 260;
        QVERIFY(target.load(path, nullptr));
        QCOMPARE(maxDifference(source, target), 0.0);
    }

    void failedWriteIsReported()
    {
        BwImage source(10, 10, BwImageFormat8, BwColor(1, 1, 1, 1));
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        // A device opened read-only makes save return false.
        QVERIFY(!BwImageReaderWriterRaw(&source).save(&readOnly, nullptr));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestBwImageReaderWriterRaw)
#include "tst_bwimagereaderwriterraw.moc"
