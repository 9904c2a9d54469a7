/*
 * Checks how BwImage::decodeExif turns a TIFF-style EXIF block into text fields and directory
 * pointers. exifBlock uses TiffBuilder to build one block whose top directory holds five text
 * entries and links a nested directory; that nested directory carries a short value 6, which
 * orientation() reports. Each test decodes into a fresh BwImage. cleanup removes the bwimage
 * settings group so that a switch turned off by one data row does not carry into the next.
 */
#include "image/bwimage.h"
#include "image/bwtiffifd.h"

#include "tiffbuilder.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// Each text value carries its terminating zero byte, so each byte count is the visible length plus
// one; the nested directory is linked under tag 34665.
QByteArray exifBlock(bool littleEndian = true)
{
    TiffBuilder first(littleEndian);
    first.ascii(269, QByteArray("Title\0", 6))
        .ascii(270, QByteArray("Description\0", 12))
        .ascii(315, QByteArray("Artist\0", 7))
        .ascii(33432, QByteArray("Copyright\0", 10))
        .ascii(306, QByteArray("2026:12:12 10:00:00\0", 20));
    return first.buildWith(34665, TiffBuilder(littleEndian).shortValue(274, 6));
}

} // namespace

class TestBwImageExif : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QSettings().remove(QStringLiteral("bwimage")); }

    void settingsChooseWhatIsKept_data()
    {
        QTest::addColumn<QString>("disabled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<int>("orientation");
        // Each row turns off one switch under bwimage/exif/; with keepall off the text fields are
        // still read, but the nested directory is dropped and orientation() falls back to 0.
        QTest::newRow("all") << QString() << "Title" << "Artist" << 6;
        QTest::newRow("no title") << "readtitle" << QString() << "Artist" << 6;
        QTest::newRow("no artist") << "readartist" << "Title" << QString() << 6;
        QTest::newRow("no directories") << "keepall" << "Title" << "Artist" << 0;
    }

    void settingsChooseWhatIsKept()
    {
        QFETCH(QString, disabled);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        QFETCH(int, orientation);
        if (!disabled.isEmpty())
            QSettings().setValue(QStringLiteral("bwimage/exif/") + disabled, false);
        BwImage image;
        image.decodeExif(exifBlock());
        QVERIFY(image.ifd);
        QCOMPARE(image.title, title);
        QCOMPARE(image.artist, artist);
        QCOMPARE(image.description, QStringLiteral("Description"));
        QCOMPARE(image.copyright, QStringLiteral("Copyright"));
        QCOMPARE(image.dateTime, QStringLiteral("2026:12:12 10:00:00"));
        QCOMPARE(image.exifIfd != nullptr, orientation != 0);
        QCOMPARE(image.orientation(), orientation);
        QVERIFY(!image.gpsIfd); // the block has none
    }

    void badBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("keepsDirectory");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("no header") << QByteArray("Exif\0\0MM", 8) << false;
        // Keeps 8 + 2 + 12 * 3 + 3 = 49 bytes of a big-endian block. A directory must survive the
        // cut, yet orientation() must still be 0.
        QTest::newRow("cut short") << exifBlock(false).left(8 + 2 + 12 * 3 + 3) << true;
        QTest::newRow("garbage after header") << QByteArray("II*\0\x08\0\0\0", 8) + QByteArray(64, '\xFF') << true;
    }

    void badBlocks()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, keepsDirectory);
        BwImage image;
        image.title = "kept";
        image.decodeExif(block);
        QCOMPARE(image.ifd != nullptr, keepsDirectory);
        QCOMPARE(image.orientation(), 0);
        // When nothing could be decoded, fields set before the call are left alone.
        if (!keepsDirectory)
            QCOMPARE(image.title, QStringLiteral("kept"));
        // Decoding again replaces what was kept without leaking or crashing.
        image.decodeExif(exifBlock());
        QCOMPARE(image.orientation(), 6);
    }

    void gpsDirectoryIsRead()
    {
        const QByteArray block = TiffBuilder(false).buildWith(
            34853, TiffBuilder(false).ascii(1, QByteArray("S\0", 2)).rationals(2, {{10, 1}, {30, 1}, {0, 1}}));
        BwImage image;
        image.decodeExif(block);
        QVERIFY(image.gpsIfd);
        // The latitude comes from 10 + 30/60 + 0/3600 = 10.5, made negative by the S reference.
        QCOMPARE(image.gpsIfd->getLatitude(), -10.5);
    }
};

QTEST_GUILESS_MAIN(TestBwImageExif)
#include "tst_bwimageexif.moc"
