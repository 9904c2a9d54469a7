/*
 * Handles the pixel memory of one tile: pins counted under the tile's mutex, memory taken from and
 * returned to the tiled image manager, and clearing or filling that memory with one colour.
 */
#include "image/bwimagetile.h"

#include "image/bwimage.h"
#include "image/bwtiledimagemanager.h"

#include <cstring>

namespace {

// BwImage's fill arithmetic, reachable from a tile.
class PixelFill : public BwImage
{
public:
    using BwImage::fillPixelBytes;
};

} // namespace

BwImageTile::BwImageTile(BwTiledImage *owner, int index, int format)
    : owner(owner)
    , index(index)
    , format(format)
{
}

BwImageTile::~BwImageTile()
{
    freeData();
}

void BwImageTile::incRef()
{
    QMutexLocker locker(&mutex);
    pins.fetch_add(1, std::memory_order_acq_rel);
}

void BwImageTile::decRef()
{
    QMutexLocker locker(&mutex);
    // Keeps the pin count from dropping below 0 on an unmatched decRef.
    if (pins.load(std::memory_order_relaxed) > 0)
        pins.fetch_sub(1, std::memory_order_acq_rel);
}

void BwImageTile::allocData()
{
    if (!hasData())
        data.store(BwTiledImageManager::instance().requestTileMemory(format), std::memory_order_release);
}

void BwImageTile::freeData()
{
    uchar *memory = data.exchange(nullptr, std::memory_order_acq_rel);
    if (memory)
        BwTiledImageManager::instance().freeTileMemory(memory, format);
}

void BwImageTile::clearData()
{
    if (uchar *memory = data.load(std::memory_order_relaxed))
        memset(memory, 0, size_t(tileBytes()));
}

void BwImageTile::fillData(BwColor colour)
{
    uchar *memory = data.load(std::memory_order_relaxed);
    if (!memory)
        return;
    // A pixel takes 4 * format bytes, matching tileBytes() = format * 4 * 256 * 256, and pixel
    // holds up to 16.
    const int bpp = format * 4;
    uchar pixel[16];
    PixelFill::fillPixelBytes(pixel, BwImageFormat(format), colour);
    // One row of pixels, then doubling copies.
    for (int x = 0; x < Size; ++x)
        memcpy(memory + x * bpp, pixel, size_t(bpp));
    const size_t total = size_t(tileBytes());
    // Each copy doubles the filled part, 1, 2, 4, ... rows, so a 256-row tile needs 8 copies after
    // the first row.
    for (size_t done = size_t(Size) * bpp; done < total;) {
        const size_t n = std::min(done, total - done);
        memcpy(memory + done, memory, n);
        done += n;
    }
}
