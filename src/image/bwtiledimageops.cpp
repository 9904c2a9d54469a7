/*
 * Whole-picture queries of the tiled picture: the histogram comes from the base's band-wise walk,
 * and the crop estimate is the pixel bounding box of the non-empty tiles.
 */
#include "image/bwtiledimage.h"

#include "image/bwimagetile.h"

#include <algorithm>

void BwTiledImage::getHistogram(unsigned int (&histogram)[4][256])
{
    // The band-wise walk of the base pins each band and fetches addresses per tile.
    BwImage::getHistogram(histogram);
}

QRect BwTiledImage::getCropEstimate()
{
    int tx1 = tilesX, ty1 = tilesY, tx2 = -1, ty2 = -1;
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx)
            if (tileAt(tx, ty)->state != TileEmpty) {
                tx1 = std::min(tx1, tx);
                ty1 = std::min(ty1, ty);
                tx2 = std::max(tx2, tx);
                ty2 = std::max(ty2, ty);
            }
    // With no non-empty tile, the result is an invalid rectangle of width and height 0.
    if (tx2 < 0)
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    const int left = tx1 * 256, top = ty1 * 256;
    // Edge tiles are clipped to the picture: width 600 with tiles 0 to 2 gives right = min(768,
    // 600) − 1 = 599.
    const int right = left + std::min((tx2 - tx1 + 1) * 256, width - left) - 1;
    const int bottom = top + std::min((ty2 - ty1 + 1) * 256, height - top) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
