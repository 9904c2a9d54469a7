/*
 * Keeps the process's tile cache: a mutex-guarded list of registered tiled pictures, tile memory
 * mapped straight from the system in blocks of format × 256 KB, an eviction pass over the least
 * recently stamped tiles, and one swap file that tiles are written to and read back from.
 * cleanCache gathers stamps and counts from every picture under cacheMutex and then
 * imageListMutex. When tiles exceed the limit, it also holds allocMutex, so requestTileMemory
 * waits until the pass ends. Swap slots are handed out in order of first write, and nextSwapOffset
 * only grows.
 */
#include "image/bwtiledimagemanager.h"

#include "foundation/bwsystemhelpers.h"
#include "image/bwimagetile.h"
#include "image/bwtiledimage.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdlib>

#include <sys/mman.h>

std::atomic<quint64> bwImageAccessCnt{0};

BwTiledImageManager &BwTiledImageManager::instance()
{
    static BwTiledImageManager manager;
    return manager;
}

BwTiledImageManager &tiledImageManager = BwTiledImageManager::instance();

BwTiledImageManager::BwTiledImageManager() = default;

BwTiledImageManager::~BwTiledImageManager()
{
    if (swapFile) {
        swapFile->close();
        delete swapFile;
        swapFile = nullptr;
    }
}

void BwTiledImageManager::addImage(BwTiledImage *image)
{
    QMutexLocker locker(&imageListMutex);
    images.append(image);
}

void BwTiledImageManager::removeImage(BwTiledImage *image)
{
    QMutexLocker locker(&imageListMutex);
    images.removeAll(image);
}

uchar *BwTiledImageManager::requestTileMemory(int format)
{
    // Tiles are mapped directly so that evicted memory goes back to the system
    // at once instead of lingering in the allocator's arenas.
    QMutexLocker locker(&allocMutex);
    // A 256 × 256 tile of format × 4 bytes per pixel takes format << 18 bytes, e.g. 512 KB for
    // format 2; a success clears the exhausted flag, while a failure leaves setting it to the
    // caller.
    void *memory = mmap(nullptr, size_t(format) << 18, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    setMemoryExhausted(false);
    return static_cast<uchar *>(memory);
}

void BwTiledImageManager::freeTileMemory(uchar *memory, int format)
{
    if (memory)
        munmap(memory, size_t(format) << 18);
}

int BwTiledImageManager::defaultCacheSize()
{
    // units is twice the megabytes, which is half the memory in 256 KB units: 16384 MB gives 32768
    // units (8 GB); 399 or fewer becomes 400, and the result is capped at 1 << 30 so it fits an
    // int.
    const qint64 units = 2 * (getTotalSystemMemory() >> 20);
    return units <= 399 ? 400 : int(qMin<qint64>(units, 1 << 30));
}

// Allocated zeroed on the first call and shared by every caller after that.
uchar *BwTiledImageManager::sinkTile()
{
    // Large enough for a float tile.
    static uchar *sink = static_cast<uchar *>(calloc(size_t(4) << 18, 1));
    return sink;
}

BwTiledImageManager::Status BwTiledImageManager::status() const
{
    Status s;
    s.minStamp = bwImageAccessCnt.load();
    for (BwTiledImage *image : images)
        image->getTileStatus(s.minStamp, s.maxStamp, s.loaded, s.unpinned);
    return s;
}

int BwTiledImageManager::loadedUnits()
{
    QMutexLocker locker(&imageListMutex);
    return status().loaded;
}

void BwTiledImageManager::cleanCache()
{
    QMutexLocker cacheLocker(&cacheMutex);
    QMutexLocker listLocker(&imageListMutex);

    const Status s = status();
    const quint64 minStamp = s.minStamp;
    const quint64 maxStamp = s.maxStamp;
    const int loaded = s.loaded;
    const int unpinned = s.unpinned;

    const int currentLimit = limit.load(std::memory_order_relaxed);
    // Nothing happens until loaded exceeds five sixths of the limit: with limit 4000, any count up
    // to 3333 returns here.
    if (qint64(loaded) * 12 <= qint64(currentLimit) * 10)
        return;

    // Only above the limit are new allocations blocked for the pass; the locks are always taken in
    // the order cacheMutex, imageListMutex, allocMutex.
    const bool over = loaded > currentLimit;
    if (over)
        allocMutex.lock();

    quint64 threshold = maxStamp;
    // Binary search for the lowest stamp threshold at which the remaining units still fall under
    // the limit, so the fewest recent tiles are dropped. It runs only when the pinned tiles alone
    // fit and the stamps span a range; otherwise the threshold stays at maxStamp. The step halves
    // until it is 100 or less, so a span of 1000 tries steps 500, 250 and 125.
    if (loaded - unpinned < currentLimit && maxStamp > minStamp) {
        quint64 step = (maxStamp - minStamp) / 2;
        while (step > 100) {
            int evictable = 0;
            for (BwTiledImage *image : qAsConst(images))
                evictable += image->countCleanCacheTiles(threshold - step);
            if (loaded - evictable < currentLimit)
                threshold -= step;
            step /= 2;
        }
    }
    for (BwTiledImage *image : qAsConst(images))
        image->cleanCacheTiles(threshold);

    if (over)
        allocMutex.unlock();
}

// Created on first use but not opened; the folder is made here so that open() can create the file,
// and auto-removal deletes it with the object.
QTemporaryFile *BwTiledImageManager::tempFile()
{
    if (!swapFile) {
        const QString name = BwTiledImage::tempFileName();
        qDebug() << "Global temp file: " << name;
        QDir().mkpath(QFileInfo(name).absolutePath());
        swapFile = new QTemporaryFile(name);
        swapFile->setAutoRemove(true);
    }
    return swapFile;
}

bool BwTiledImageManager::openSwapFile()
{
    QTemporaryFile *file = tempFile();
    if (file->isOpen())
        return true;
    if (!file->open()) {
        qWarning() << "Tile cache: cannot create the swap file" << file->fileTemplate() << file->errorString();
        return false;
    }
    return true;
}

bool BwTiledImageManager::writeTile(BwImageTile *tile)
{
    QMutexLocker locker(&swapMutex);
    const uchar *memory = tile->data.load(std::memory_order_relaxed);
    if (!memory || !openSwapFile())
        return false;
    // A tile gets its slot on its first write and keeps it, so a rewrite overwrites the same
    // bytes; tiles of 256 KB and 1 MB written first get offsets 0 and 262144.
    if (tile->swapOffset == -1) {
        tile->swapOffset = qint64(nextSwapOffset);
        nextSwapOffset += quint64(tile->tileBytes());
    }
    const qint64 bytes = tile->tileBytes();
    if (!swapFile->seek(tile->swapOffset)
        || swapFile->write(reinterpret_cast<const char *>(memory), bytes) != bytes || !swapFile->flush()) {
        qWarning() << "Tile cache: cannot write the swap file:" << swapFile->errorString();
        return false;
    }
    return true;
}

bool BwTiledImageManager::readTile(BwImageTile *tile)
{
    QMutexLocker locker(&swapMutex);
    auto *memory = tile->data.load(std::memory_order_relaxed);
    // A negative offset means the tile was never written, so there is nothing to read back.
    if (!memory || tile->swapOffset < 0 || !openSwapFile())
        return false;
    const qint64 bytes = tile->tileBytes();
    if (!swapFile->seek(tile->swapOffset) || swapFile->read(reinterpret_cast<char *>(memory), bytes) != bytes) {
        qWarning() << "Tile cache: cannot read the swap file:" << swapFile->errorString();
        return false;
    }
    return true;
}

quint64 BwTiledImageManager::swapFileSize()
{
    QMutexLocker locker(&swapMutex);
    return nextSwapOffset;
}
