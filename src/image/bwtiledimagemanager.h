#pragma once

#include <QMutex>
#include <QVector>

#include <atomic>

class BwImageTile;
class BwTiledImage;
class QTemporaryFile;

// Process-wide LRU clock of tile accesses.
extern std::atomic<quint64> bwImageAccessCnt;

// The tile cache: lists every tiled picture, hands out tile memory, evicts the
// least recently used unpinned tiles when the memory held by tiles nears the
// limit, and keeps the one swap file that evicted tiles are written to.
class BwTiledImageManager
{
public:
    BwTiledImageManager();
    ~BwTiledImageManager();

    BwTiledImageManager(const BwTiledImageManager &) = delete;
    BwTiledImageManager &operator=(const BwTiledImageManager &) = delete;

    // The one manager; usable during static initialisation.
    static BwTiledImageManager &instance();

    // Memory limit in units of 256 KB; set by the application shell.
    std::atomic<int> limit{4000};

    void addImage(BwTiledImage *image);
    void removeImage(BwTiledImage *image);

    uchar *requestTileMemory(int format);
    void freeTileMemory(uchar *memory, int format);

    // Half the physical memory in units of 256 KB, at least 400 (100 MB).
    static int defaultCacheSize();

    // The eviction pass.
    void cleanCache();

    // Writes a tile's bytes to its slot (assigning one on first use); reads
    // them back. Both return false on an I/O error. The caller holds the tile's mutex.
    bool writeTile(BwImageTile *tile);
    bool readTile(BwImageTile *tile);

    // Where pixel addresses of a tile without memory point, so that a failed
    // allocation never leads to a write through null.
    static uchar *sinkTile();

    // Units of tile memory held, for statistics.
    int loadedUnits();
    // True after an allocation gave up, until one succeeds again.
    bool memoryExhausted() const { return exhausted.load(std::memory_order_relaxed); }
    void setMemoryExhausted(bool on) { exhausted.store(on, std::memory_order_relaxed); }

    quint64 swapFileSize();

private:
    struct Status
    {
        quint64 minStamp = 0;
        quint64 maxStamp = 0;
        int loaded = 0;
        int unpinned = 0;
    };
    // Over every registered picture; the caller holds imageListMutex.
    Status status() const;
    QTemporaryFile *tempFile();
    bool openSwapFile();

    QTemporaryFile *swapFile = nullptr;
    QMutex cacheMutex;
    QMutex imageListMutex;
    QMutex allocMutex;
    QVector<BwTiledImage *> images;
    QMutex swapMutex;
    quint64 nextSwapOffset = 0;
    std::atomic<bool> exhausted{false};
};

extern BwTiledImageManager &tiledImageManager;
