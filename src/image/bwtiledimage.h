#pragma once

#include "image/bwimage.h"

#include <QMutex>

#include <vector>

class BwImageReaderWriter;
class BwImageTile;

// A picture whose pixels live in 256 x 256 tiles that are created on first
// use, written to the shared swap file when memory runs short, read back on
// demand, and, with a lazy source, filled from the file one band of 256 rows
// at a time. Code pins the tiles it touches (lock calls), fetches addresses
// with data(), releases them, and calls cleanCache() at band boundaries.
class BwTiledImage : public BwImage
{
    Q_OBJECT

public:
    BwTiledImage();
    ~BwTiledImage() override;

    bool init(int w, int h, BwImageFormat format, BwColor colour) override;
    uchar *data(unsigned x, unsigned y, bool write) override;
    void getHistogram(unsigned int (&histogram)[4][256]) override;
    QImage toQImage() override;
    void fill(BwColor colour) override;
    QRgb pixelRgb(int x, int y) override;
    BwColor pixel(int x, int y) override;
    void setPixel(int x, int y, float r, float g, float b, float a) override;
    void setPixelGamma(int x, int y, float r, float g, float b, float a) override;
    BwColor pixelGamma(int x, int y) override;
    void lockRow(int y) override;
    void unlockRow(int y) override;
    void lock(int x, int y) override;
    void unlock(int x, int y) override;
    void lockRect(int x1, int y1, int x2, int y2) override;
    void unlockRect(int x1, int y1, int x2, int y2) override;
    void lockRectDiff(BwRect oldRect, BwRect newRect) override;
    void cleanCache() override;
    QRect getCropEstimate() override;
    BwImage *rotate(int quarterTurns) override;

    // Pin and release tiles by tile coordinates (inclusive).
    void lockRawRect(int tx1, int ty1, int tx2, int ty2);
    void unlockRawRect(int tx1, int ty1, int tx2, int ty2);

    // The reader becomes the picture's lazy source (owned); every tile is marked
    // lazy. Its readTileRow runs with the band's tiles pinned and locked: it
    // writes through data() only and must not pin.
    void setLazyLoader(BwImageReaderWriter *reader);
    BwImageReaderWriter *lazySource() const { return lazyLoader; }

    void clearTiles();
    int indexOfTile(BwImageTile *tile);
    BwImageTile *tileAt(int tx, int ty) const { return tiles[size_t(ty) * size_t(tilesX) + size_t(tx)]; }

    // Statistics for the eviction pass, in units of 256 KB.
    int countCleanCacheTiles(quint64 threshold);
    void getTileStatus(quint64 &minStamp, quint64 &maxStamp, int &loaded, int &unpinned);
    void cleanCacheTiles(quint64 threshold);

    // Loads the tile into memory; with `pin` it is pinned first; with
    // `keepMutex` the caller receives the tile's mutex locked.
    void loadTile(BwImageTile *tile, bool pin, bool keepMutex);

    static QString tempFileName();
    static void cleanTempFiles();

    // Most tiles one picture may have (their headers are allocated at init).
    static constexpr qint64 MaxTiles = qint64(1) << 20;

    BwColor fillColour = BwColor(0, 0, 0, 0);
    int tilesX = 0;
    int tilesY = 0;
    int tileCount = 0;
    int tileBytes = 1 << 18;

private:
    void allocTile(BwImageTile *tile);
    void loadLazyBand(BwImageTile *tile);
    void saveTile(BwImageTile *tile);
    void lockRawRectDiff(int ox1, int oy1, int ox2, int oy2, int nx1, int ny1, int nx2, int ny2);
    // Tile rectangle of a pixel rectangle, clipped to the picture; false when empty.
    bool tileRect(int x1, int y1, int x2, int y2, int &tx1, int &ty1, int &tx2, int &ty2) const;
    BwImageTile *tileOf(int x, int y) const { return tileAt(x >> 8, y >> 8); }
    // Calls visit(tile) for the tiles of a tile rectangle clipped to the picture.
    template <typename Visit> void forTiles(int tx1, int ty1, int tx2, int ty2, Visit visit);
    template <typename Read> auto readPinned(int x, int y, Read read);
    void writePixel(int x, int y, float r, float g, float b, float a, bool linear);
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    QMutex tileListMutex;
    std::vector<BwImageTile *> tiles;
    QMutex lazyMutex;
    QMutex evictMutex;
    BwImageReaderWriter *lazyLoader = nullptr;
};
