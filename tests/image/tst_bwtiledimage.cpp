/*
 * Qt tests for the tiled picture and the global tiledImageManager that loads, evicts and swaps its
 * 256 x 256 pixel tiles, covering tile layout, empty pictures from bad sizes, pin counts, fill
 * colour, and region copies checked against the plain BwImage. They also cover eviction under the
 * manager's unit limit, swap-file reuse, lazy band loading alone and across threads, and running
 * out of address space. walkPattern writes or checks a fixed byte pattern one 256-row band at a
 * time, pinning each band with lockRow before touching it. LimitGuard changes the shared limit for
 * one test and puts the old value back. All tests share one manager, so unit counts are measured
 * against a starting value.
 */
#include "image/bwimagetile.h"
#include "image/bwtiledimage.h"
#include "image/bwtiledimagemanager.h"
#include "image/io/bwimagereaderwriter.h"

#include <QAtomicInt>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/resource.h>

#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
// Set when GCC reports ThreadSanitizer or AddressSanitizer; failedAllocationIsHarmless skips
// itself in that case.
#define SPINFORGE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
// The Clang route to the same flag, through __has_feature.
#define SPINFORGE_SANITIZED 1
#endif
#endif

namespace {

// Value of channel c at (x, y) in the test pattern.
inline uchar patternValue(int x, int y, int c)
{
    // The uchar conversion wraps the sum modulo 256. For example (1, 2, 0) gives 7 + 26 = 33, and
    // the channels of one pixel differ by 61 each.
    return uchar(x * 7 + y * 13 + c * 61);
}

// Writes or checks the pattern band by band through the pinning protocol.
// Returns the number of wrong bytes.
int walkPattern(BwImage &image, bool write, int firstRow = 0, int rowStep = 1)
{
    // Both modes share one loop, so a write followed by a check always compares the same bytes.
    int wrong = 0;
    const int bpp = image.bytesPerPixel();
    int pinnedBand = -1;
    for (int y = firstRow; y < image.height; y += rowStep) {
        // A band is 256 rows (y >> 8), so a row step smaller than 256 revisits the pinned band
        // many times before moving on.
        if ((y >> 8) != pinnedBand) {
            if (pinnedBand >= 0) {
                // Unpins by the band's first row while lockRow got the row itself; this relies on
                // both naming the same band. cleanCache then lets the manager evict the finished
                // band before the next one loads.
                image.unlockRow(pinnedBand << 8);
                image.cleanCache();
            }
            pinnedBand = y >> 8;
            image.lockRow(y);
        }
        // Steps one tile width at a time because a pixel pointer is only contiguous within one
        // tile's row.
        for (int x0 = 0; x0 < image.width; x0 += 256) {
            uchar *p = image.data(unsigned(x0), unsigned(y), write);
            // Clamps the last, partial tile. A width of 700 gives runs of 256, 256 and 188.
            const int run = qMin(256, image.width - x0);
            for (int i = 0; i < run; ++i, p += bpp)
                for (int c = 0; c < 4; ++c) {
                    // Only four bytes per pixel are written or checked, whatever bpp is.
                    if (write)
                        p[c] = patternValue(x0 + i, y, c);
                    else if (p[c] != patternValue(x0 + i, y, c))
                        ++wrong;
                }
        }
    }
    // Releases the last band so that totalPins can return to zero.
    if (pinnedBand >= 0)
        image.unlockRow(pinnedBand << 8);
    image.cleanCache();
    return wrong;
}

// Sums the pin counters of all tiles. Tests expect 0 after balanced lock and unlock calls, which
// shows no pin is left behind.
int totalPins(BwTiledImage &image)
{
    int pins = 0;
    for (int ty = 0; ty < image.tilesY; ++ty)
        for (int tx = 0; tx < image.tilesX; ++tx)
            pins += image.tileAt(tx, ty)->pins.load();
    return pins;
}

// A lazy source that writes the pattern into whole bands and counts the calls.
class PatternSource : public BwImageReaderWriter
{
public:
    explicit PatternSource(BwImage *image, QAtomicInt *calls)
        : BwImageReaderWriter(image)
        , calls(calls)
    {
    }
    // Every call is counted, including rejected ones. Only rows that start a band are served; any
    // other row returns false.
    bool readTileRow(unsigned int row) override
    {
        calls->ref();
        if (row % 256 != 0)
            return false;
        // Clamps the band to the picture. With a height of 600, row 512 fills rows 512 to 599.
        const int last = qMin(int(row) + 255, image->height - 1);
        for (int y = int(row); y <= last; ++y)
            for (int x0 = 0; x0 < image->width; x0 += 256) {
                uchar *p = image->data(unsigned(x0), unsigned(y), true);
                // Steps four bytes per pixel; the tests attach this source only to BwImageFormat8
                // pictures.
                for (int i = 0; i < qMin(256, image->width - x0); ++i, p += 4)
                    for (int c = 0; c < 4; ++c)
                        p[c] = patternValue(x0 + i, y, c);
            }
        return true;
    }
    bool keep() override { return true; }
    QAtomicInt *calls;
};

// Runs job(i, n) on n threads (at least 4, one per core) and joins them.
void runOnThreads(const std::function<void(int, int)> &job)
{
    // Uses at least four threads so that tiles are contended even on machines with few cores.
    // Thread i receives (i, n), and the callers use that to take rows i, i + n, i + 2n and so on.
    const int n = qMax(4, QThread::idealThreadCount());
    std::vector<std::thread> workers;
    for (int i = 0; i < n; ++i)
        workers.emplace_back(job, i, n);
    for (std::thread &t : workers)
        t.join();
}

class LimitGuard
{
public:
    // Saves the current limit before overriding it. The destructor restores it even when a failed
    // QCOMPARE returns early from the test.
    explicit LimitGuard(int units)
        : saved(tiledImageManager.limit.load())
    {
        tiledImageManager.limit = units;
    }
    ~LimitGuard() { tiledImageManager.limit = saved; }

private:
    int saved;
};

} // namespace

// Lets BwColor be used as a QTest data column in fillColour_data.
Q_DECLARE_METATYPE(BwColor)

class TestBwTiledImage : public QObject
{
    Q_OBJECT

private slots:
    // Puts QStandardPaths into test mode so that standard locations resolve to test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void layout()
    {
        BwTiledImage image;
        // init returns false on success here and true for the bad sizes below. A 300 x 300 picture
        // needs 2 x 2 tiles of 256 x 256 at 8 bytes per pixel.
        QCOMPARE(image.init(300, 300, BwImageFormat16, BwColor(0, 0, 0, 0)), false);
        QCOMPARE(image.tilesX, 2);
        QCOMPARE(image.tileCount, 4);
        QCOMPARE(image.tileBytes, 2 * 262144);
        image.lock(299, 299);
        BwImageTile *tile = image.tileAt(1, 1);
        QCOMPARE(image.indexOfTile(tile), 3);
        // Pixel 299 lies 43 pixels into the second tile on each axis, so its offset is (43 * 256 +
        // 43) * 8 bytes.
        QCOMPARE(image.data(299, 299, false), tile->data.load() + ((43 * 256) + 43) * 8);
        QCOMPARE(image.data(256, 256, true), tile->data.load());
        // Asking data() for write access marks the tile dirty.
        QCOMPARE(tile->state.load(), int(TileDirty));
        image.unlock(299, 299);
    }

    void badSizesGiveEmptyPicture_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("format");
        QTest::newRow("zero") << 0 << 10 << 1;
        QTest::newRow("negative") << -256 << -256 << 1;
        // 2e9 / 256 rounded up is about 7.8 million tiles per side, and their product does not fit
        // an int.
        QTest::newRow("too many tiles") << 2000000000 << 2000000000 << 1;
        // Format value 8 is out of range.
        QTest::newRow("bad format") << 10 << 10 << 8;
    }

    void badSizesGiveEmptyPicture()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, format);
        BwTiledImage image;
        QVERIFY(image.init(w, h, BwImageFormat(format), BwColor(0, 0, 0, 0)));
        QCOMPARE(image.width, 0);
        QCOMPARE(image.tileCount, 0);
        // Every access is harmless on an empty picture.
        image.lockRow(0);
        image.lockRect(0, 0, 100, 100);
        image.setPixel(0, 0, 1, 1, 1, 1);
        QCOMPARE(image.pixel(0, 0), BwColor(0, 0, 0, 0));
        // Even an empty picture hands out a non-null pointer for writing.
        QVERIFY(image.data(5, 5, true));
        QVERIFY(image.toQImage().isNull());
    }

    void pinsNeverGoNegative()
    {
        BwTiledImage image;
        image.init(10, 10, BwImageFormat8, BwColor(0, 0, 0, 0));
        image.lock(1, 1);
        // Both locks hit the single tile of a 10 x 10 picture. The three unlocks then exceed them
        // by one, and the count must stop at zero.
        image.lock(2, 2);
        for (int i = 0; i < 3; ++i)
            image.unlock(3, 3);
        QCOMPARE(totalPins(image), 0);
    }

    void fillColour_data()
    {
        QTest::addColumn<BwColor>("colour");
        QTest::addColumn<uint>("expected");
        // An alpha this small, once stored, makes the whole pixel zero, colour included, as
        // transparent white does.
        QTest::newRow("alpha rounds to zero") << BwColor(1, 1, 1, 0.003f) << 0u;
        QTest::newRow("transparent white") << BwColor(1, 1, 1, 0) << 0u;
        QTest::newRow("white") << BwColor(1, 1, 1, 1) << 0xFFFFFFFFu;
        QTest::newRow("grey") << BwColor(0.5f, 0.5f, 0.5f, 1) << 0xFF7F7F7Fu;
    }

    void fillColour()
    {
        QFETCH(BwColor, colour);
        QFETCH(uint, expected);
        BwTiledImage image;
        image.init(300, 20, BwImageFormat16, colour);
        // Checks the last pixel of the partial second tile column, so the fill reaches tiles that
        // were never touched.
        QCOMPARE(image.pixelRgb(299, 19), QRgb(expected));
        image.setPixel(0, 0, 0.25f, 0, 0, 1);
        image.fill(colour); // drops the content
        QCOMPARE(image.pixelRgb(0, 0), QRgb(expected));
    }

    void pixelRoundTripAndQImage()
    {
        BwTiledImage image;
        image.init(600, 300, BwImageFormatFloat, BwColor(0, 0, 0, 0));
        image.setPixel(599, 299, 1.0f, 0.5f, 0.0f, 0.5f);
        image.setPixelGamma(300, 10, 0.25f, 0, 0, 1);
        QCOMPARE(image.pixel(599, 299), BwColor(1.0f, 0.5f, 0.0f, 0.5f));
        QCOMPARE(image.pixelGamma(300, 10).r, 0.25f);
        // Reading outside the picture gives transparent black.
        QCOMPARE(image.pixel(600, 0), BwColor(0, 0, 0, 0));
        // The tiled picture truncates float where the plain one rounds.
        const QImage q = image.toQImage();
        // Alpha 0.5 becomes 127, not 128.
        QCOMPARE(q.pixel(599, 299), qRgba(255, 186, 0, 127));
        BwTiledImage back;
        back.fromQImage(q);
        // A picture made from a QImage is 8-bit.
        QCOMPARE(back.format, BwImageFormat8);
        QCOMPARE(back.pixelRgb(599, 299), q.pixel(599, 299));
        QCOMPARE(totalPins(image), 0);
        QCOMPARE(totalPins(back), 0);
    }

    void regionCopiesMatchPlainPicture_data()
    {
        QTest::addColumn<bool>("rotate");
        QTest::newRow("straight") << false;
        QTest::newRow("turned") << true;
    }

    void regionCopiesMatchPlainPicture()
    {
        QFETCH(bool, rotate);
        // 700 x 530 is not a multiple of 256, so partial tiles are covered on both axes.
        BwImage plain(700, 530, BwImageFormat8, BwColor(0, 0, 0, 0));
        walkPattern(plain, true);
        BwTiledImage tiled;
        tiled.init(700, 530, BwImageFormat8, BwColor(0, 0, 0, 0));
        // Fills the tiled picture from the plain one; the check after it must find zero wrong
        // bytes.
        tiled.copyFrom(&plain, 0, 0, -1, -1, 0, 0);
        QCOMPARE(walkPattern(tiled, false), 0);

        BwTiledImage cutTiled;
        cutTiled.copyNewFrom(&tiled, 100, 200, 500, 300, rotate);
        BwImage cutPlain;
        cutPlain.copyNewFrom(&plain, 100, 200, 500, 300, rotate);
        BwTiledImage target;
        target.init(700, 530, BwImageFormat8, BwColor(1, 1, 1, 1));
        target.insertImage(150, 30, &cutTiled, rotate);
        BwImage targetPlain(700, 530, BwImageFormat8, BwColor(1, 1, 1, 1));
        targetPlain.insertImage(150, 30, &cutPlain, rotate);
        QCOMPARE(target.toQImage(), targetPlain.toQImage());
        // The source rectangle starts 10 pixels left of the picture, so that strip comes from the
        // white fill colour in both versions.
        QScopedPointer<BwImage> subTiled(tiled.getSubImage(-10, 250, 300, 300, BwColor(1, 1, 1, 1)));
        QScopedPointer<BwImage> subPlain(plain.getSubImage(-10, 250, 300, 300, BwColor(1, 1, 1, 1)));
        QCOMPARE(subTiled->toQImage(), subPlain->toQImage());
        QCOMPARE(tiled.rot180().toQImage(), plain.rot180().toQImage());
        QCOMPARE(totalPins(tiled) + totalPins(cutTiled) + totalPins(target), 0);
    }

    void passStartsAboveFiveSixths()
    {
        // With 400 units, five sixths is 333.3. The 333 tiles loaded below stay resident, and a
        // 334th pushes the total over that mark so that cleanCache evicts.
        LimitGuard guard(400);
        BwTiledImage image;
        image.init(256 * 40, 256 * 10, BwImageFormat8, BwColor(0, 0, 0, 0));
        const int before = tiledImageManager.loadedUnits();
        for (int i = 0; i < 333; ++i) {
            // lockRawRect takes tile coordinates, here walking the 40 x 10 tile grid one tile at a
            // time.
            image.lockRawRect(i % 40, i / 40, i % 40, i / 40);
            image.unlockRawRect(i % 40, i / 40, i % 40, i / 40);
        }
        image.cleanCache();
        QCOMPARE(tiledImageManager.loadedUnits() - before, 333);
        image.lockRawRect(333 % 40, 333 / 40, 333 % 40, 333 / 40);
        image.unlockRawRect(333 % 40, 333 / 40, 333 % 40, 333 / 40);
        image.cleanCache();
        QVERIFY(tiledImageManager.loadedUnits() < 334);
    }

    void pinnedTilesStay()
    {
        // A limit of 4 units is below the 8 tiles of the row, yet pinned tiles must survive
        // cleanCache.
        LimitGuard guard(4);
        BwTiledImage image;
        image.init(256 * 8, 256, BwImageFormat8, BwColor(0, 0, 0, 0));
        image.lockRow(0);
        image.cleanCache();
        for (int tx = 0; tx < 8; ++tx)
            QVERIFY(image.tileAt(tx, 0)->hasData());
        image.unlockRow(0);
        // Once unpinned, all 8 tiles leave memory.
        image.cleanCache();
        for (int tx = 0; tx < 8; ++tx)
            QVERIFY(!image.tileAt(tx, 0)->hasData());
    }

    void swapWritesOnlyModifiedTiles()
    {
        LimitGuard guard(1000);
        BwTiledImage image;
        image.init(512, 256, BwImageFormat16, BwColor(0, 0, 0, 1));
        BwImageTile *tile = image.tileAt(1, 0);
        image.setPixel(300, 5, 0.5f, 0.25f, 0.125f, 1);
        // A dirty tile is written to its slot; the picture reads it back.
        tiledImageManager.limit = 0;
        const quint64 start = tiledImageManager.swapFileSize();
        image.cleanCache();
        QCOMPARE(tile->state.load(), int(TileSwapped));
        // Only the one dirty tile is written, so the swap file grows by one 16-bit tile of 2 *
        // 262144 bytes.
        QCOMPARE(tiledImageManager.swapFileSize() - start, quint64(2 * 262144));
        const qint64 slot = tile->swapOffset;
        // Alpha 1 comes back as 65535 / 65536 after the round trip through 16-bit storage.
        QCOMPARE(image.pixel(300, 5), BwColor(0.5f, 0.25f, 0.125f, 65535.0f / 65536.0f));
        QCOMPARE(tile->state.load(), int(TileClean));
        // The read loads the tile from swap once and leaves it clean.
        QCOMPARE(tile->loadCount, 1);
        // A clean tile is dropped without writing.
        image.cleanCache();
        QCOMPARE(tile->state.load(), int(TileSwapped));
        QCOMPARE(tiledImageManager.swapFileSize() - start, quint64(2 * 262144));
        // Written again, it reuses its slot.
        image.setPixel(301, 5, 1, 1, 1, 1);
        image.cleanCache();
        QCOMPARE(tile->swapOffset, slot);
        QCOMPARE(tiledImageManager.swapFileSize() - start, quint64(2 * 262144));
        QCOMPARE(image.pixel(300, 5).r, 0.5f);
        QCOMPARE(image.pixelRgb(301, 5), 0xFFFFFFFFu);
        // A never-written tile is dropped and comes back in the fill colour.
        QCOMPARE(image.tileAt(0, 0)->state.load(), int(TileEmpty));
        // Opaque black is the fill colour given to init.
        QCOMPARE(image.pixelRgb(0, 0), 0xFF000000u);
    }

    void pictureLargerThanLimit()
    {
        // At 4 MB per 16 units, one unit is 256 KB, which is one 8-bit tile. The 4000 x 3000
        // picture spans 16 x 12 = 192 tiles.
        LimitGuard guard(16); // 4 MB; the picture needs 48 MB
        BwTiledImage image;
        image.init(4000, 3000, BwImageFormat8, BwColor(0, 0, 0, 0));
        // walkPattern pins one band of 16 tiles at a time and cleans between bands, so at most 16
        // units are loaded.
        walkPattern(image, true);
        QVERIFY2(tiledImageManager.loadedUnits() <= 16, qPrintable(QString::number(tiledImageManager.loadedUnits())));
        QCOMPARE(walkPattern(image, false), 0);
        QCOMPARE(totalPins(image), 0);
    }

    void lazyBandsAreReadOnce()
    {
        LimitGuard guard(8);
        QAtomicInt calls;
        BwTiledImage image;
        // A 700 x 600 picture has 3 x 3 tiles. The limit of 8 units cannot hold all 9, so bands
        // must be evicted.
        image.init(700, 600, BwImageFormat8, BwColor(0, 0, 0, 0));
        image.setLazyLoader(new PatternSource(&image, &calls));
        // After setLazyLoader, tiles start in the lazy state and nothing is read yet.
        QCOMPARE(image.tileAt(2, 2)->state.load(), int(TileLazy));
        QCOMPARE(calls.loadRelaxed(), 0);
        QCOMPARE(image.pixelRgb(650, 300),
                 qRgba(patternValue(650, 300, 0), patternValue(650, 300, 1), patternValue(650, 300, 2),
                       patternValue(650, 300, 3)));
        // Pixel (650, 300) lies in band 1. One call fills all three tiles of that band and leaves
        // band 0 untouched.
        QCOMPARE(calls.loadRelaxed(), 1);
        for (int tx = 0; tx < 3; ++tx)
            QVERIFY(image.tileAt(tx, 1)->hasData());
        QVERIFY(!image.tileAt(0, 0)->hasData());
        // Every band once; evicted bands come back from the swap file.
        QCOMPARE(walkPattern(image, false), 0);
        // The first walk reads the two remaining bands, three calls in all. The second walk adds
        // none, because evicted bands come back from swap.
        QCOMPARE(calls.loadRelaxed(), 3);
        QCOMPARE(walkPattern(image, false), 0);
        QCOMPARE(calls.loadRelaxed(), 3);
    }

    void lazyBandsUnderThreads()
    {
        LimitGuard guard(8);
        QAtomicInt calls;
        BwTiledImage image;
        // A 1500 x 2000 picture has 8 bands of 6 tiles. Threads reading interleaved rows hit the
        // same band at once.
        image.init(1500, 2000, BwImageFormat8, BwColor(0, 0, 0, 0));
        image.setLazyLoader(new PatternSource(&image, &calls));
        QAtomicInt wrong;
        runOnThreads([&image, &wrong](int i, int n) { wrong.fetchAndAddRelaxed(walkPattern(image, false, i, n)); });
        QCOMPARE(wrong.loadRelaxed(), 0);
        // Allows up to two loader calls per band.
        QVERIFY(calls.loadRelaxed() <= image.tilesY * 2);
        QCOMPARE(totalPins(image), 0);
    }

    // Many threads pin, write, read and evict the same pictures with a tiny limit.
    void stress()
    {
        // With 6 units and two pictures of many tiles, eviction runs constantly while other
        // threads hold pins.
        LimitGuard guard(6);
        BwTiledImage a;
        BwTiledImage b;
        a.init(1300, 1100, BwImageFormat8, BwColor(0, 0, 0, 0));
        b.init(1000, 900, BwImageFormat16, BwColor(1, 1, 1, 1));
        QAtomicInt errors;
        runOnThreads([&](int i, int threads) {
            // Own rows of a: write, then read back through other paths.
            walkPattern(a, true, i, threads);
            QRandomGenerator random(quint32(i + 1));
            BwRect pinned;
            for (int n = 0; n < 200; ++n) {
                // A window sliding over b, checked while pinned; white
                // written back so that tiles turn dirty and get swapped.
                // Pixels are touched only in the thread's own rows, tiles
                // are shared by all.
                const int x = int(random.bounded(b.width));
                // Picks a row owned by thread i. For example, with height 900, i = 1 and 4
                // threads, the bound is 902 / 4 = 225, so the largest row is 1 + 4 * 224 = 897.
                const int y = i + threads * int(random.bounded((b.height - i + threads - 1) / threads));
                // The window's right and bottom edges are inclusive and clamped to the last column
                // and row.
                const BwRect window(x, y, qMin(x + 300, b.width - 1), qMin(y + 40, b.height - 1));
                // Moves the pins from the previous window to the new one. The call after the loop,
                // with an empty rectangle, releases the last window.
                b.lockRectDiff(pinned, window);
                pinned = window;
                // b is 16-bit with 8 bytes per pixel, and only white is ever written to it, so all
                // 8 bytes must be 0xFF.
                const uchar *p = b.data(unsigned(x), unsigned(y), false);
                for (int k = 0; k < 8; ++k)
                    if (p[k] != 0xFF)
                        errors.ref();
                b.setPixel(x, y, 1, 1, 1, 1);
                // An unpinned read of a, done only to touch tiles while other threads work.
                a.pixel(int(random.bounded(a.width)), i + threads * int(random.bounded((a.height - i + threads - 1) / threads)));
                // Every 16th step forces an eviction pass while other threads still hold pins.
                if (n % 16 == 0)
                    b.cleanCache();
            }
            b.lockRectDiff(pinned, BwRect());
            if (walkPattern(a, false, i, threads) != 0)
                errors.ref();
        });
        QCOMPARE(errors.loadRelaxed(), 0);
        QCOMPARE(walkPattern(a, false), 0);
        QCOMPARE(totalPins(a), 0);
        QCOMPARE(totalPins(b), 0);
    }

    void oldSwapFilesAreRemoved()
    {
        QTemporaryDir dir;
        // The "tempfiles" setting gives the swap file name template, and tempFileName must return
        // it unchanged.
        QSettings().setValue(QStringLiteral("tempfiles"), dir.filePath(QStringLiteral("swap.XXXXXX")));
        QCOMPARE(BwTiledImage::tempFileName(), dir.filePath(QStringLiteral("swap.XXXXXX")));
        for (const char *name : {"swap.abc123", "swap.x", "swapfile", "other.abc123"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        BwTiledImage::cleanTempFiles();
        QSettings().remove(QStringLiteral("tempfiles"));
        // Only the two names that match the template's "swap." prefix followed by a suffix are
        // deleted.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"other.abc123", "swapfile"}));
        // With the setting removed, the default template applies.
        QVERIFY(BwTiledImage::tempFileName().endsWith(QStringLiteral("/bwimage_temp.XXXXXXXXX")));
    }

    void failedAllocationIsHarmless()
    {
#ifdef SPINFORGE_SANITIZED
        // Sanitizers reserve large address ranges, so a tight RLIMIT_AS would fail for reasons
        // unrelated to the picture.
        QSKIP("address-space limits do not work under sanitizers");
#else
        LimitGuard guard(100000);
        BwTiledImage image;
        // A float picture of 16 x 16 tiles, too large for the little address space left below.
        image.init(256 * 16, 256 * 16, BwImageFormatFloat, BwColor(0, 0, 0, 0));
        rlimit saved {};
        getrlimit(RLIMIT_AS, &saved);
        // Room for little more than what the process maps now.
        QFile status(QStringLiteral("/proc/self/statm"));
        QVERIFY(status.open(QIODevice::ReadOnly));
        // The first field of statm is the process's total size in pages. 4096-byte pages are
        // assumed, and 8 MB of headroom is added.
        const qint64 pages = status.readAll().split(' ').value(0).toLongLong();
        rlimit tight = saved;
        tight.rlim_cur = rlim_t(pages * 4096 + 8 * 1024 * 1024);
        QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);
        image.lockRect(0, 0, image.width - 1, image.height - 1);
        // The limit is restored before any check, so a failing check does not run with the tight
        // limit.
        setrlimit(RLIMIT_AS, &saved);
        int missing = 0;
        for (int i = 0; i < image.tileCount; ++i)
            missing += image.tileAt(i % 16, i / 16)->hasData() ? 0 : 1;
        QVERIFY(missing > 0);
        QVERIFY(tiledImageManager.limit.load() < 100000); // halved while waiting
        QVERIFY(tiledImageManager.memoryExhausted());
        // Writes to tiles without memory go nowhere, reads give something.
        for (int y = 0; y < image.height; y += 97)
            image.setPixel(y, y, 1, 1, 1, 1);
        // Even on a tile without memory, data() returns a writable pointer. The 16 bytes cleared
        // are one float pixel.
        uchar *p = image.data(unsigned(image.width - 1), unsigned(image.height - 1), true);
        QVERIFY(p);
        memset(p, 0, 16);
        image.unlockRect(0, 0, image.width - 1, image.height - 1);
        // Tiles that failed to allocate must still release their pins.
        QCOMPARE(totalPins(image), 0);
#endif
    }
};


// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestBwTiledImage)
#include "tst_bwtiledimage.moc"
