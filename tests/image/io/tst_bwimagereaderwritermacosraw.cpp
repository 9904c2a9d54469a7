/*
 * Tests the macOS raw reader/writer, which is reached through BwImage's load and fromData rather
 * than called directly apart from supportedFileExt. suffixList checks that extensions read from
 * the settings are put in front of the built-in ones. decodesDng decodes a small generated DNG
 * into a plain or tiled picture, from a path or from bytes in memory. notARawFile expects a file
 * with a raw suffix but arbitrary content to be refused. Every test uses the one temporary
 * directory that initTestCase hands to startCleanSettings, so that step must pass before the
 * others run.
 */
#include "imagetestsupport.h"

#include "image/bwtiledimage.h"
#include "image/io/bwimagereaderwritermacosraw.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace imagetest;


class TestBwImageReaderWriterMacosRaw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startCleanSettings(dir)); }

    void suffixList()
    {
        // Extra extensions come from this settings key; "nef" is listed here as well, so the count
        // check below shows that a name appearing in both the setting and the built-in list is
        // kept only once.
        QSettings().setValue("bwimage/rawextentions", QStringList{"rw2", "nef"});
        const QStringList list = BwImageReaderWriterMacosRaw::supportedFileExt();
        // The key is removed at once so later tests see no extra extensions; the check at the end
        // then shows the list is rebuilt from the settings on every call rather than kept from the
        // first one.
        QSettings().remove("bwimage/rawextentions");
        QCOMPARE(list.first(), QString("rw2"));
        QCOMPARE(list.count("nef"), 1);
        QVERIFY(list.contains("dng") && list.contains("arw") && list.contains("3fr"));
        QVERIFY(!BwImageReaderWriterMacosRaw::supportedFileExt().contains("rw2"));
    }

    void decodesDng_data()
    {
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<bool>("fromData");
        QTest::newRow("plain picture") << false << false;
        QTest::newRow("tiled picture") << true << false;
        QTest::newRow("from memory") << false << true;
    }

    void decodesDng()
    {
        QFETCH(bool, tiled);
        QFETCH(bool, fromData);
        const QString path = dir.filePath("small.dng");
        QVERIFY(writeDng(path, 300, 270));
        BwTiledImage tiledTarget;
        BwImage plainTarget;
        // A single BwImage reference lets both data rows run the same code, whichever of the two
        // targets is chosen.
        BwImage &picture = tiled ? static_cast<BwImage &>(tiledTarget) : plainTarget;
        if (fromData) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            // Bytes in memory come with no path, so the test sets the suffix itself before calling
            // fromData.
            picture.suffix = "dng";
            QVERIFY(picture.fromData(&bytes, nullptr));
        } else {
            QVERIFY(picture.load(path, nullptr));
        }
        QCOMPARE(picture.width, 300);
        QCOMPARE(picture.height, 270);
        QCOMPARE(picture.format, BwImageFormat16);
        QVERIFY(!picture.icc.isEmpty());
        const BwColor dark = picture.pixel(2, 2);
        const BwColor bright = picture.pixel(297, 267);
        // Full alpha is expected as 65535 / 65536 rather than 1, so 16-bit samples are read as
        // value / 65536.
        QCOMPARE(bright.a, 65535 / 65536.0f);
        // The check relies on writeDng giving a picture that is brighter near its far corner than
        // near its origin.
        QVERIFY(bright.g > dark.g);
    }

    void notARawFile()
    {
        const QString path = dir.filePath("broken.nef");
        QVERIFY(writeFile(path, "not a raw file at all"));
        BwImage picture;
        QVERIFY(!picture.load(path, nullptr));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestBwImageReaderWriterMacosRaw)
#include "tst_bwimagereaderwritermacosraw.moc"
