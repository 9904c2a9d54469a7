#pragma once

#include "image/bwcolor.h"

#include <QMutex>

#include <atomic>

class BwTiledImage;

enum BwTileState {
    TileEmpty = 0,   // never written: shows the fill colour; may hold a filled copy
    TileLazy = 1,    // content comes from the lazy source
    TileClean = 2,   // in memory and equal to its copy in the swap file
    TileSwapped = 3, // only in the swap file
    TileDirty = 4    // in memory and written since it was loaded
};

// One 256 x 256 block of a tiled picture. Pins, state, stamp and the data
// pointer change under the mutex; they are atomic so that the eviction pass
// and data() may read them without it.
class BwImageTile
{
public:
    static constexpr int Size = 256;

    BwImageTile(BwTiledImage *owner, int index, int format);
    ~BwImageTile();

    BwImageTile(const BwImageTile &) = delete;
    BwImageTile &operator=(const BwImageTile &) = delete;

    void incRef();
    void decRef();
    // Takes tileBytes() from the manager; data stays null when that fails.
    void allocData();
    void freeData();
    void clearData();
    void fillData(BwColor colour);

    int tileBytes() const { return format << 18; }
    bool hasData() const { return data.load(std::memory_order_acquire) != nullptr; }
    bool isPinned() const { return pins.load(std::memory_order_acquire) > 0; }

    QMutex mutex;
    std::atomic<int> pins{0};
    int loadCount = 0;
    qint64 swapOffset = -1;
    std::atomic<quint64> stamp{0};
    BwTiledImage *owner = nullptr;
    std::atomic<uchar *> data{nullptr};
    std::atomic<int> state{TileEmpty};
    const int index;
    const int format;
};
