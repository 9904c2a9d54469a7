/*
 * Fills this thread's rows of the destination by nearest-neighbour sampling of the source. It
 * keeps the 256-row bands of the current destination and source rows pinned, and switches a band
 * only when a row crosses into another one.
 */
#include "image/fastscalethread.h"

#include "image/bwimage.h"
#include "image/bwlinearrow.h"

#include <cstring>
#include <vector>

void FastScaleThread::runRows()
{
    BwImage *s = source;
    BwImage *d = destination;
    const qint64 sw = s->width, sh = s->height, dw = d->width, dh = d->height;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
        return;
    std::vector<int> columns(static_cast<size_t>(dw));
    qint64 acc = 0;
    // The source column of x is floor(x·sw/dw), built by adding sw at each step: with sw 1000 and
    // dw 300, x = 1 maps to 3.
    for (qint64 x = 0; x < dw; ++x, acc += sw)
        columns[size_t(x)] = int(acc / dw);
    const bool sameFormat = s->format == d->format;
    const int bpp = s->format * 4;

    int pinnedDst = -1, pinnedSrc = -1;
    // rowStep lets several threads interleave rows; after an abort, both bands are still unpinned
    // below.
    for (int y = firstRow; y <= lastRow && !aborted(); y += rowStep) {
        const int sy = int(sh * y / dh);
        if (pinnedDst < 0 || (y >> 8) != (pinnedDst >> 8)) {
            if (pinnedDst >= 0)
                d->unlockRow(pinnedDst);
            d->lockRow(y);
            pinnedDst = y;
        }
        if (pinnedSrc < 0 || (sy >> 8) != (pinnedSrc >> 8)) {
            if (pinnedSrc >= 0)
                s->unlockRow(pinnedSrc);
            s->lockRow(sy);
            pinnedSrc = sy;
        }
        if (sameFormat) {
            uchar *dp = nullptr;
            const uchar *sp = nullptr;
            int spTile = -1;
            for (int x = 0; x < dw; ++x) {
                if (!dp || (x & 255) == 0)
                    dp = BwLinearRow::address(d, x, y, true);
                const int sx = columns[size_t(x)];
                // The source address is fetched for the first column of a tile and offset inside
                // it, and is fetched again only when sx enters another 256-column tile.
                if (!sp || (sx >> 8) != spTile) {
                    sp = BwLinearRow::address(s, sx & ~255, sy, false);
                    spTile = sx >> 8;
                }
                std::memcpy(dp, sp + (sx & 255) * bpp, size_t(bpp));
                dp += bpp;
            }
        } else {
            for (int x = 0; x < dw; ++x)
                d->setPixelPreLocked(x, y, s->pixel(columns[size_t(x)], sy));
        }
        if (y % 16 == 0)
            cleanCache();
        rowDone();
    }
    if (pinnedDst >= 0)
        d->unlockRow(pinnedDst);
    if (pinnedSrc >= 0)
        s->unlockRow(pinnedSrc);
}
