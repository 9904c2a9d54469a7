#include "image/bwimage.h"
#include "foundation/bwwriteguard.h"
#include "publish/html5/leveltiler.h"

#include <QDir>
#include <QFile>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>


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
    // Held tiles are written on the helpers' threads as on the caller's:
    // each named in `written` or `errors` in the order they were held, under
    // the caller's write guard, a folder that cannot be made failing only
    // its own tiles.
    void heldTilesWrittenInOrder_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("caller only") << 0;
        QTest::newRow("three helpers") << 3;
    }

    void heldTilesWrittenInOrder()
    {
        QFETCH(int, threads);
        BwImage picture(200, 40, BwImageFormat8, BwColor(0.2f, 0.5f, 0.7f, 1));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Row 3's folder is taken by a file; tile 7 of row 5 is a file the export reads.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("5")));
        for (const QString &name : {QStringLiteral("3"), QStringLiteral("5/7.jpg")}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("input");
        }
        BwWriteGuard guard;
        guard.allowFolder(dir.path());
        guard.protect(dir.filePath(QStringLiteral("5/7.jpg")));

        LevelTiler tiler;
        tiler.folder = dir.path();
        tiler.pattern = QStringLiteral("%y/%x.jpg");
        tiler.tileSize = 4;
        tiler.hold = true;
        tiler.tileLevel(&picture, {}, false, QString(), 0);
        tiler.hold = false;
        QCOMPARE(tiler.held.size(), 50 * 10);
        QVERIFY(tiler.written.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("0/0.jpg"))));
        QStringList good;
        QStringList bad;
        for (const LevelTiler::HeldTile &tile : std::as_const(tiler.held)) {
            const QString relative = QDir(dir.path()).relativeFilePath(tile.name);
            (relative.startsWith(QLatin1String("3/")) || relative == QLatin1String("5/7.jpg") ? bad : good)
                .append(tile.name);
        }

        QThreadPool pool;
        pool.setMaxThreadCount(qMax(1, threads));
        tiler.writeHeld(threads > 0 ? &pool : nullptr);
        QVERIFY(tiler.held.isEmpty());
        QCOMPARE(tiler.written, good);
        QCOMPARE(tiler.errors.size(), bad.size());
        for (int i = 0; i < bad.size(); ++i)
            QVERIFY2(tiler.errors.at(i).contains(QDir::toNativeSeparators(bad.at(i))), qPrintable(tiler.errors.at(i)));
        QFile input(dir.filePath(QStringLiteral("5/7.jpg")));
        QVERIFY(input.open(QIODevice::ReadOnly));
        QCOMPARE(input.readAll(), QByteArray("input"));
        BwImage tile;
        QVERIFY(tile.load(dir.filePath(QStringLiteral("9/49.jpg")), nullptr));
        QCOMPARE(QSize(tile.width, tile.height), QSize(6, 6));
        const QRgb a = tile.pixelRgb(2, 2);
        const QRgb b = picture.pixelRgb(197, 37);
        QVERIFY(qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2);
    }
};

QTEST_GUILESS_MAIN(TestLevelTiler)
#include "tst_leveltiler.moc"
