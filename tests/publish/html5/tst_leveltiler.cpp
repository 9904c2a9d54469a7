#include "image/bwimage.h"
#include "publish/html5/leveltiler.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>


class TestLevelTiler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Tiles of an sRGB picture leave the profile out, which viewers take as
    // sRGB anyway, and still hold the picture's pixels; a picture in another
    // colour space keeps its profile, or its colours would change.
    void tileProfiles_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("kept");
        QTest::newRow("sRGB") << BwImage::srgbProfile() << false;
        QTest::newRow("no profile") << QByteArray() << false;
        QTest::newRow("Adobe RGB") << BwImage::adobeRgbProfile() << true;
    }

    void tileProfiles()
    {
        QFETCH(QByteArray, profile);
        QFETCH(bool, kept);
        // Smooth colour ramps, so that the JPEG error stays small.
        BwImage picture(40, 40, BwImageFormat8, BwColor(0, 0, 0, 1));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                picture.setPixel(x, y, 0.2f + x * 0.015f, 0.3f + y * 0.015f, 0.6f, 1);
        picture.icc = profile;

        QTemporaryDir dir;
        LevelTiler tiler;
        tiler.folder = dir.path();
        tiler.pattern = QStringLiteral("%x_%y.jpg");
        tiler.tileSize = 16;
        tiler.overlap = 1;
        tiler.quality = 95;
        tiler.tileLevel(&picture, {}, false, QString(), 0);
        QVERIFY2(tiler.errors.isEmpty(), qPrintable(tiler.errors.join('\n')));
        QCOMPARE(tiler.written.size(), 3 * 3);

        // Tile (1, 1), inside the picture, starts at pixel (15, 15) with its border.
        BwImage tile;
        QVERIFY(tile.load(dir.filePath(QStringLiteral("1_1.jpg")), nullptr));
        QCOMPARE(tile.icc.isEmpty(), !kept);
        if (kept)
            QCOMPARE(tile.icc, profile);
        int worst = 0;
        for (int y = 0; y < tile.height; ++y) {
            for (int x = 0; x < tile.width; ++x) {
                const BwColor a = tile.pixel(x, y);
                const BwColor b = picture.pixel(15 + x, 15 + y);
                for (float d : {a.r - b.r, a.g - b.g, a.b - b.b})
                    worst = qMax(worst, qRound(qAbs(d) * 255));
            }
        }
        QVERIFY2(worst <= 4, qPrintable(QStringLiteral("largest difference %1 levels").arg(worst)));
    }
};

QTEST_GUILESS_MAIN(TestLevelTiler)
#include "tst_leveltiler.moc"
