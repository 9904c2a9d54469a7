#include "image/bwimage.h"
#include "publish/html5/halfscale.h"

#include <QSize>
#include <QStandardPaths>
#include <QTest>

#include <cstring>
#include <memory>

// The next level of a tile pyramid: halved, halved with the remainder
// resampled, or resampled, by how near the level is to half its source.
class TestHalfScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void nextLevelRoutes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("level");
        QTest::addColumn<int>("route");
        QTest::newRow("even half") << QSize(64, 48) << QSize(32, 24) << 0;
        QTest::newRow("odd half, rounded up") << QSize(65, 47) << QSize(33, 24) << 0;
        // The tile task's heights are scaled from the width and rounded down.
        QTest::newRow("a row short of half") << QSize(76, 51) << QSize(38, 25) << 1;
        QTest::newRow("a column short of half") << QSize(51, 76) << QSize(25, 38) << 1;
        QTest::newRow("a row over half") << QSize(64, 48) << QSize(32, 25) << 1;
        QTest::newRow("a third") << QSize(90, 60) << QSize(30, 20) << 2;
        QTest::newRow("two rows short of half") << QSize(64, 48) << QSize(32, 22) << 2;
    }

    // 0: the halved picture itself; 1: the halved picture resampled to the
    // level; 2: the source resampled to the level.
    void nextLevelRoutes()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, level);
        QFETCH(int, route);
        BwImage picture(source.width(), source.height(), BwImageFormat8, BwColor(0, 0, 0, 1));
        quint32 seed = 5;
        for (int y = 0; y < picture.height; ++y) {
            uchar *row = picture.scanLine(y);
            for (int x = 0; x < picture.width; ++x) {
                seed = seed * 1664525u + 1013904223u;
                row[4 * x] = uchar(seed >> 24);
                row[4 * x + 1] = uchar(x * 3 + y);
                row[4 * x + 2] = uchar(seed >> 16);
                row[4 * x + 3] = 255;
            }
        }
        const std::unique_ptr<BwImage> made(nextLevel(&picture, level.width(), level.height()));
        QVERIFY(made);
        QCOMPARE(QSize(made->width, made->height), level);

        const QSize half((source.width() + 1) / 2, (source.height() + 1) / 2);
        std::unique_ptr<BwImage> expected;
        if (route == 0) {
            expected.reset(halveImage(&picture, half.width(), half.height()));
        } else {
            std::unique_ptr<BwImage> halved;
            if (route == 1)
                halved.reset(halveImage(&picture, half.width(), half.height()));
            expected = std::make_unique<BwImage>();
            QVERIFY(expected->scaled(halved ? halved.get() : &picture, nullptr, unsigned(level.width()),
                                     unsigned(level.height())));
        }
        QVERIFY(expected);
        QCOMPARE(QSize(expected->width, expected->height), level);
        for (int y = 0; y < level.height(); ++y)
            QVERIFY2(std::memcmp(made->scanLine(y), expected->scanLine(y), size_t(level.width()) * 4) == 0,
                     qPrintable(QStringLiteral("row %1").arg(y)));
    }
};

QTEST_GUILESS_MAIN(TestHalfScale)
#include "tst_halfscale.moc"
