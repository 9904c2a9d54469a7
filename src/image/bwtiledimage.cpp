/*
 * Keeps a picture as a grid of 256 x 256 tiles whose memory is allocated on first access and may
 * be freed again by eviction. loadTile brings a tile in from the swap file, the lazy reader or the
 * fill colour. The lock calls pin tiles so that saveTile leaves them alone, and data() turns
 * coordinates into addresses without locking. A global access counter stamps tiles so eviction can
 * pick old ones. tileListMutex guards the tile list, each tile's mutex guards its memory and
 * state, and lazyMutex serialises band reads.
 */
#include "image/bwtiledimage.h"

#include "foundation/bwsystemhelpers.h"
#include "image/bwimagetile.h"
#include "image/bwtiledimagemanager.h"
#include "image/io/bwimagereaderwriter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

BwTiledImageManager &manager()
{
    return BwTiledImageManager::instance();
}

// Stamps come from one counter shared by all pictures, so a lower stamp means an older access
// anywhere in the cache.
inline void stampTile(BwImageTile *tile)
{
    tile->stamp.store(bwImageAccessCnt.fetch_add(1, std::memory_order_relaxed), std::memory_order_relaxed);
}

// Each pixel takes format * 4 bytes: x = 300, y = 10 with format 1 lands at (10 * 256 + 44) * 4 =
// 10416. A tile without memory maps to the shared sink tile, so the caller still gets an address.
inline uchar *pixelAddress(BwImageTile *tile, int x, int y, int format)
{
    uchar *memory = tile->data.load(std::memory_order_acquire);
    if (Q_UNLIKELY(!memory))
        memory = BwTiledImageManager::sinkTile();
    return memory + (((y & 255) << 8) + (x & 255)) * format * 4;
}

} // namespace

BwTiledImage::BwTiledImage()
{
    manager().addImage(this);
}

BwTiledImage::~BwTiledImage()
{
    manager().removeImage(this);
    clearTiles();
    delete lazyLoader;
    lazyLoader = nullptr;
}

bool BwTiledImage::init(int w, int h, BwImageFormat format, BwColor colour)
{
    width = w;
    height = h;
    this->format = format;
    icc.clear();
    clearTiles();

    // Rounds up: a width of 1000 gives (1000 + 255) / 256 = 4 columns.
    const qint64 columns = w > 0 ? (qint64(w) + 255) / 256 : 0;
    const qint64 rows = h > 0 ? (qint64(h) + 255) / 256 : 0;
    bool ok = columns > 0 && rows > 0 && isValidFormat(format) && columns * rows <= MaxTiles;
    if (!ok && w > 0 && h > 0)
        qWarning() << "BwTiledImage: refusing a picture of" << w << "x" << h << "format" << int(format);
    {
        QMutexLocker locker(&tileListMutex);
        if (ok) {
            tilesX = int(columns);
            tilesY = int(rows);
            // A tile holds 256 * 256 pixels of format * 4 bytes, which is format << 18 bytes.
            tileBytes = format << 18;
            tileCount = tilesX * tilesY;
            tiles.reserve(size_t(tileCount));
            for (int i = 0; i < tileCount && ok; ++i) {
                // Tiles start without pixel memory; their first load fills them with fillColour.
                auto *tile = new (std::nothrow) BwImageTile(this, i, format);
                if (tile)
                    tiles.push_back(tile);
                else
                    ok = false;
            }
            if (!ok) {
                for (BwImageTile *tile : tiles)
                    delete tile;
                tiles.clear();
            }
        }
        // On failure the picture becomes 0 x 0 with no tiles, and the format is forced valid so
        // tileBytes still has a sensible size.
        if (!ok) {
            tilesX = tilesY = tileCount = 0;
            width = height = 0;
            if (!isValidFormat(this->format))
                this->format = BwImageFormat8;
            tileBytes = this->format << 18;
        }
    }
    fillGamma();
    fillColour = colour;
    // Returns true when the picture could not be set up.
    return !ok;
}

void BwTiledImage::clearTiles()
{
    QMutexLocker locker(&tileListMutex);
    tilesX = 0;
    tilesY = 0;
    qint64 loads = 0;
    qint64 pins = 0;
    for (BwImageTile *tile : tiles) {
        loads += tile->loadCount;
        pins += tile->pins.load();
        delete tile;
    }
    // Logs the average number of loads per tile and the pins still held at teardown.
    if (!tiles.empty())
        qDebug() << "Loaded: " << double(loads) / double(tiles.size()) << " ref: " << pins;
    tiles.clear();
    tiles.shrink_to_fit();
    tileCount = 0;
}

int BwTiledImage::indexOfTile(BwImageTile *tile)
{
    // Only a tile that belongs to this picture and still sits in its own slot yields an index.
    if (tile && tile->owner == this && tile->index < tileCount && tiles[size_t(tile->index)] == tile)
        return tile->index;
    return -1;
}

uchar *BwTiledImage::data(unsigned x, unsigned y, bool write)
{
    // No pinning or locking here, so the caller must already hold the tile pinned. Only the tile
    // index is checked, and any index at or past tileCount gets the sink tile.
    const qint64 index = qint64(y >> 8) * tilesX + (x >> 8);
    if (Q_UNLIKELY(index >= tileCount))
        return BwTiledImageManager::sinkTile();
    BwImageTile *tile = tiles[size_t(index)];
    // Dirty tiles are written to the swap file before eviction frees them.
    if (write)
        tile->state.store(TileDirty, std::memory_order_relaxed);
    return pixelAddress(tile, int(x), int(y), format);
}

void BwTiledImage::setLazyLoader(BwImageReaderWriter *reader)
{
    // Passing the current reader again keeps it; passing null deletes the old one and leaves the
    // tile states as they are.
    if (lazyLoader != reader)
        delete lazyLoader;
    lazyLoader = reader;
    if (!reader)
        return;
    QMutexLocker locker(&tileListMutex);
    for (BwImageTile *tile : tiles)
        tile->state.store(TileLazy);
}

// Loading, allocation and eviction

void BwTiledImage::loadTile(BwImageTile *tile, bool pin, bool keepMutex)
{
    // The pin is taken under the tile mutex before loading, so an eviction pass cannot free the
    // tile between loading and use.
    tile->mutex.lock();
    stampTile(tile);
    if (pin)
        tile->pins.fetch_add(1, std::memory_order_acq_rel);
    if (!tile->hasData()) {
        const int state = tile->state.load();
        if (state == TileLazy && lazyLoader) {
            loadLazyBand(tile);
        } else if (state == TileSwapped) {
            allocTile(tile);
            if (tile->hasData()) {
                if (!manager().readTile(tile)) {
                    tile->clearData();
                    // A failed swap read leaves the memory cleared and marked dirty, so it counts
                    // as new content from then on.
                    tile->state.store(TileDirty);
                } else {
                    tile->state.store(TileClean);
                }
                ++tile->loadCount;
            }
        } else {
            // Never written (or its content was lost): show the fill colour.
            allocTile(tile);
            if (tile->hasData()) {
                // Alpha below 1/255 counts as transparent, and the tile gets cleared memory
                // instead.
                if (fillColour.a * 255.0f >= 1.0f)
                    tile->fillData(fillColour);
                else
                    tile->clearData();
                // On eviction an empty tile is only freed, never written, and it is filled again
                // on its next load.
                tile->state.store(TileEmpty);
            }
        }
    }
    if (!keepMutex)
        tile->mutex.unlock();
}

void BwTiledImage::loadLazyBand(BwImageTile *tile)
{
    // Called with the tile's mutex held; returns with it held.
    tile->mutex.unlock();
    // The tile mutex is dropped first so that lazyMutex is always taken before a tile mutex.
    // Another thread may have read this band in the meantime, hence the recheck.
    QMutexLocker lazyLocker(&lazyMutex);
    tile->mutex.lock();
    if (tile->hasData() || tile->state.load() != TileLazy)
        return;

    allocTile(tile);
    // The band is the tile's row of tiles: with 4 columns, tile 9 is in band 2, pixel rows 512 to
    // 767.
    const int band = tile->index / tilesX;
    BwImageTile **row = &tiles[size_t(band) * size_t(tilesX)];
    for (int tx = 0; tx < tilesX; ++tx) {
        BwImageTile *other = row[tx];
        if (other == tile)
            continue;
        // Every other tile of the band is locked and pinned so none is evicted while the reader
        // writes into them through data().
        other->mutex.lock();
        other->pins.fetch_add(1, std::memory_order_acq_rel);
        if (!other->hasData())
            allocTile(other);
    }
    if (!lazyLoader->readTileRow(unsigned(band) * 256)) {
        qWarning() << "Tile cache: the lazy source could not read the band at row" << band * 256;
        for (int tx = 0; tx < tilesX; ++tx)
            row[tx]->clearData();
    }
    for (int tx = 0; tx < tilesX; ++tx) {
        BwImageTile *t = row[tx];
        if (t->hasData()) {
            // Loaded tiles stay lazy, which makes eviction write them to the swap file instead of
            // dropping them.
            t->state.store(TileLazy);
            ++t->loadCount;
        }
        // The requesting tile keeps its mutex and the pin that loadTile took.
        if (t != tile) {
            t->pins.fetch_sub(1, std::memory_order_acq_rel);
            t->mutex.unlock();
        }
    }
}

void BwTiledImage::allocTile(BwImageTile *tile)
{
    tile->allocData();
    if (tile->hasData())
        return;
    cleanCache();
    tile->allocData();
    // Once an allocation has given up, later ones do not wait again until
    // memory has been had once more.
    if (!tile->hasData() && !manager().memoryExhausted()) {
        bwSleep(100);
        cleanCache();
        tile->allocData();
        // Each round halves the manager's tile limit, for example from 4096 to 2048, 1024, 512 and
        // 256, so eviction keeps fewer tiles resident.
        for (int round = 0; round < 4 && !tile->hasData(); ++round) {
            bwSleep(1000);
            const int reduced = manager().limit.load() / 2;
            manager().limit.store(reduced);
            qDebug() << "reducing memory hint to " << reduced << " tiles";
            cleanCache();
            tile->allocData();
        }
    }
    if (!tile->hasData()) {
        qWarning() << "Can not allocate memory!!";
        manager().setMemoryExhausted(true);
    }
}

void BwTiledImage::saveTile(BwImageTile *tile)
{
    if (!tile->hasData() || !tile->mutex.tryLock())
        return; // a busy tile is in use: leave it
    // hasData is checked again now that the lock is held.
    if (!tile->isPinned() && tile->hasData()) {
        switch (tile->state.load()) {
        case TileLazy:
        case TileDirty:
            // Memory is freed only after a successful write; otherwise the tile stays resident in
            // its old state.
            if (manager().writeTile(tile)) {
                tile->freeData();
                tile->state.store(TileSwapped);
            }
            break;
        // A clean tile still matches its swap copy, so it is dropped without writing.
        case TileClean:
            tile->state.store(TileSwapped);
            tile->freeData();
            break;
        case TileEmpty:
            tile->freeData();
            break;
        default:
            break;
        }
    }
    tile->mutex.unlock();
}

int BwTiledImage::countCleanCacheTiles(quint64 threshold)
{
    QMutexLocker locker(&tileListMutex);
    // Counted in format units, so a tile with 4-byte pixels is one unit of 256 KB.
    int units = 0;
    for (BwImageTile *tile : tiles)
        if (tile->hasData() && !tile->isPinned() && tile->stamp.load(std::memory_order_relaxed) <= threshold)
            units += tile->format;
    return units;
}

void BwTiledImage::getTileStatus(quint64 &minStamp, quint64 &maxStamp, int &loaded, int &unpinned)
{
    QMutexLocker locker(&tileListMutex);
    // Adds to the caller's totals rather than resetting them; the stamp range covers unpinned
    // tiles only.
    for (BwImageTile *tile : tiles) {
        if (!tile->hasData())
            continue;
        loaded += tile->format;
        if (tile->isPinned())
            continue;
        unpinned += tile->format;
        const quint64 stamp = tile->stamp.load(std::memory_order_relaxed);
        minStamp = std::min(minStamp, stamp);
        maxStamp = std::max(maxStamp, stamp);
    }
}

void BwTiledImage::cleanCacheTiles(quint64 threshold)
{
    QMutexLocker evictLocker(&evictMutex);
    QMutexLocker listLocker(&tileListMutex);
    // evictMutex keeps two eviction passes on one picture apart. saveTile only tries each tile
    // mutex, so holding tileListMutex here never waits on a busy tile.
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
        BwImageTile *tile = *it;
        if (tile->hasData() && !tile->isPinned() && tile->stamp.load(std::memory_order_relaxed) <= threshold)
            saveTile(tile);
    }
}

void BwTiledImage::cleanCache()
{
    manager().cleanCache();
}

// Pinning

bool BwTiledImage::tileRect(int x1, int y1, int x2, int y2, int &tx1, int &ty1, int &tx2, int &ty2) const
{
    if (tileCount == 0 || y2 < y1 || y2 < 0 || y1 >= height)
        return false;
    // An inverted x range selects every column, so only the rows limit the result. With width
    // 1000, x1 = -10 and x2 = 300 give columns 0 to 1.
    if (x2 < x1) {
        tx1 = 0;
        tx2 = tilesX - 1;
    } else {
        if (x2 < 0 || x1 >= width)
            return false;
        tx1 = std::max(x1, 0) >> 8;
        tx2 = std::min(x2, width - 1) >> 8;
    }
    ty1 = std::max(y1, 0) >> 8;
    ty2 = std::min(y2, height - 1) >> 8;
    return true;
}

template <typename Visit> void BwTiledImage::forTiles(int tx1, int ty1, int tx2, int ty2, Visit visit)
{
    tx1 = std::max(tx1, 0);
    ty1 = std::max(ty1, 0);
    tx2 = std::min(tx2, tilesX - 1);
    ty2 = std::min(ty2, tilesY - 1);
    for (int ty = ty1; ty <= ty2; ++ty)
        for (int tx = tx1; tx <= tx2; ++tx)
            visit(tileAt(tx, ty));
}

void BwTiledImage::lockRawRect(int tx1, int ty1, int tx2, int ty2)
{
    forTiles(tx1, ty1, tx2, ty2, [this](BwImageTile *tile) { loadTile(tile, true, false); });
}

void BwTiledImage::unlockRawRect(int tx1, int ty1, int tx2, int ty2)
{
    forTiles(tx1, ty1, tx2, ty2, [](BwImageTile *tile) { tile->decRef(); });
}

// Pins the whole band of tiles that contains row y.
void BwTiledImage::lockRow(int y)
{
    if (y >= 0 && y < height)
        lockRawRect(0, y >> 8, tilesX - 1, y >> 8);
}

void BwTiledImage::unlockRow(int y)
{
    if (y >= 0 && y < height)
        unlockRawRect(0, y >> 8, tilesX - 1, y >> 8);
}

void BwTiledImage::lock(int x, int y)
{
    if (inside(x, y))
        loadTile(tileOf(x, y), true, false);
}

void BwTiledImage::unlock(int x, int y)
{
    if (inside(x, y))
        tileOf(x, y)->decRef();
}

void BwTiledImage::lockRect(int x1, int y1, int x2, int y2)
{
    int tx1, ty1, tx2, ty2;
    if (tileRect(x1, y1, x2, y2, tx1, ty1, tx2, ty2))
        lockRawRect(tx1, ty1, tx2, ty2);
}

void BwTiledImage::unlockRect(int x1, int y1, int x2, int y2)
{
    int tx1, ty1, tx2, ty2;
    if (tileRect(x1, y1, x2, y2, tx1, ty1, tx2, ty2))
        unlockRawRect(tx1, ty1, tx2, ty2);
}

void BwTiledImage::lockRectDiff(BwRect oldRect, BwRect newRect)
{
    // An empty rectangle is an empty tile rectangle (x2 < x1 = nothing).
    int ox1 = 0, oy1 = 0, ox2 = -1, oy2 = -1;
    int nx1 = 0, ny1 = 0, nx2 = -1, ny2 = -1;
    if (oldRect.isEmpty() || !tileRect(oldRect.x1, oldRect.y1, oldRect.x2, oldRect.y2, ox1, oy1, ox2, oy2))
        ox1 = oy1 = 0, ox2 = oy2 = -1;
    if (newRect.isEmpty() || !tileRect(newRect.x1, newRect.y1, newRect.x2, newRect.y2, nx1, ny1, nx2, ny2))
        nx1 = ny1 = 0, nx2 = ny2 = -1;
    // The same tile rectangle means there is nothing to pin or release.
    if (ox1 == nx1 && oy1 == ny1 && ox2 == nx2 && oy2 == ny2)
        return;
    lockRawRectDiff(ox1, oy1, ox2, oy2, nx1, ny1, nx2, ny2);
}

void BwTiledImage::lockRawRectDiff(int ox1, int oy1, int ox2, int oy2, int nx1, int ny1, int nx2, int ny2)
{
    const bool oldEmpty = ox2 < ox1 || oy2 < oy1;
    const bool newEmpty = nx2 < nx1 || ny2 < ny1;
    // Walks the bounding box of both rectangles. Tiles only in the new one are pinned, tiles only
    // in the old one are released, and shared tiles keep their pin, so they are never left
    // unpinned in between. Old columns 0 to 1 and new columns 1 to 2 release tile 0, pin tile 2
    // and leave tile 1 alone.
    const int x1 = oldEmpty ? nx1 : (newEmpty ? ox1 : std::min(ox1, nx1));
    const int y1 = oldEmpty ? ny1 : (newEmpty ? oy1 : std::min(oy1, ny1));
    const int x2 = oldEmpty ? nx2 : (newEmpty ? ox2 : std::max(ox2, nx2));
    const int y2 = oldEmpty ? ny2 : (newEmpty ? oy2 : std::max(oy2, ny2));
    for (int ty = y1; ty <= y2; ++ty) {
        for (int tx = x1; tx <= x2; ++tx) {
            const bool inOld = !oldEmpty && tx >= ox1 && tx <= ox2 && ty >= oy1 && ty <= oy2;
            const bool inNew = !newEmpty && tx >= nx1 && tx <= nx2 && ty >= ny1 && ty <= ny2;
            if (inOld && !inNew)
                tileAt(tx, ty)->decRef();
            else if (inNew && !inOld)
                loadTile(tileAt(tx, ty), true, false);
        }
    }
}

// Pixel access with pinning built in

template <typename Read> auto BwTiledImage::readPinned(int x, int y, Read read)
{
    // The pin spans the read, so eviction cannot free the memory between the load and the access.
    BwImageTile *tile = tileOf(x, y);
    loadTile(tile, true, false);
    const auto value = read(pixelAddress(tile, x, y, format));
    tile->decRef();
    return value;
}

BwColor BwTiledImage::pixel(int x, int y)
{
    if (!inside(x, y))
        return BwColor(0, 0, 0, 0);
    return readPinned(x, y, [this](const uchar *p) { return loadPixel(p, format); });
}

BwColor BwTiledImage::pixelGamma(int x, int y)
{
    if (!inside(x, y))
        return BwColor(0, 0, 0, 0);
    return readPinned(x, y, [this](const uchar *p) { return loadPixelGamma(p, format, gammaTable); });
}

QRgb BwTiledImage::pixelRgb(int x, int y)
{
    if (!inside(x, y))
        return 0;
    return readPinned(x, y, [this](const uchar *p) { return loadPixelRgb(p, format); });
}

void BwTiledImage::writePixel(int x, int y, float r, float g, float b, float a, bool linear)
{
    if (!inside(x, y))
        return;
    BwImageTile *tile = tileOf(x, y);
    // The mutex is kept through the store, so eviction's tryLock cannot take the tile while the
    // pixel, state and stamp change.
    loadTile(tile, true, true);
    uchar *p = pixelAddress(tile, x, y, format);
    if (linear)
        storePixelGamma(p, format, r, g, b, a);
    else
        storePixel(p, format, r, g, b, a);
    // Marked dirty so eviction writes the change to the swap file; it is also restamped as
    // recently used.
    tile->state.store(TileDirty);
    stampTile(tile);
    tile->pins.fetch_sub(1, std::memory_order_acq_rel);
    tile->mutex.unlock();
}

void BwTiledImage::setPixel(int x, int y, float r, float g, float b, float a)
{
    writePixel(x, y, r, g, b, a, false);
}

void BwTiledImage::setPixelGamma(int x, int y, float r, float g, float b, float a)
{
    writePixel(x, y, r, g, b, a, true);
}

// Filling and conversion

void BwTiledImage::fill(BwColor colour)
{
    // Rebuilds the tiles at the same size; each one is filled with the colour when first loaded.
    init(width, height, format, colour);
}

QImage BwTiledImage::toQImage()
{
    const QImage image = bandedToQImage(false);
    // Gives eviction a chance to free tiles once the conversion is done.
    cleanCache();
    return image;
}

// Swap file names

QString BwTiledImage::tempFileName()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The "tempfiles" setting, when present, overrides the default path in the cache folder.
    return QSettings()
        .value(QStringLiteral("tempfiles"), folder + QStringLiteral("/bwimage_temp.XXXXXXXXX"))
        .toString();
}

void BwTiledImage::cleanTempFiles()
{
    const QFileInfo info(tempFileName());
    // Takes everything before the first dot, so "bwimage_temp.XXXXXXXXX" becomes the pattern
    // "bwimage_temp.*", which also matches hidden files.
    const QString base = info.fileName().section(QLatin1Char('.'), 0, 0);
    QDir dir = info.absoluteDir();
    const QStringList names = dir.entryList({base + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QString path = dir.absoluteFilePath(name);
        if (QFile::remove(path))
            qDebug() << "Old temp file removed: " << path;
    }
}
