/*
 * Fills the job's destination rows by mapping each pixel through the matrix into the source. It
 * then either filters a kernel window there or copies the nearest source pixel. The destination is
 * held locked per band of 256 rows, and on the nearest path the source per 256-by-256 block, so
 * per-pixel calls use the pre-locked variants. The filtered path leaves source pinning to
 * BwSampler::window through lockedRect, which is released at the end.
 */
#include "image/transformationthread.h"

#include "image/bwimage.h"
#include "image/bwlinearrow.h"
#include "image/bwsampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Sampling positions beyond this are treated as outside any picture.
const float FarAway = 1e8f;

} // namespace

void TransformationThread::runRows()
{
    BwImage *s = source;
    BwImage *d = destination;
    const int sw = s->width, sh = s->height, dw = d->width;
    if (dw <= 0 || !filterFunc)
        return;
    const float(&m)[3][3] = matrix.m;
    const float S = filterSupport;
    // The window grows with the reduction; it never needs to be wider than the picture.
    const float reach = float(std::max(sw, sh) + 1);
    // ex and ey measure how far the source x and y positions move per destination pixel. For
    // example, a reduction by 3 gives ex 3 and fx 1/3, and with support 2, supX 6 and nx 14 taps.
    // The negated tests also turn NaN into 1.
    float ex = std::sqrt(m[0][0] * m[0][0] + m[1][0] * m[1][0]);
    float ey = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]);
    float fx = 1.0f, fy = 1.0f;
    if (!(ex >= 1.0f))
        ex = 1.0f;
    else
        fx = 1.0f / ex;
    if (!(ey >= 1.0f))
        ey = 1.0f;
    else
        fy = 1.0f / ey;
    // The support is capped at the picture's larger side plus one.
    const int supX = int(std::min(std::floor(S * ex), reach));
    const int supY = int(std::min(std::floor(S * ey), reach));
    const int nx = 2 * supX + 2, ny = 2 * supY + 2;
    std::vector<float> hWeights(static_cast<size_t>(nx)), vWeights(static_cast<size_t>(ny));
    const bool sameFormat = s->format == d->format;
    const int bpp = s->format * 4;

    lockedRect = BwRect();
    int pinnedRow = -1;
    int pinnedX = -1, pinnedY = -1;
    for (int y = firstRow; y <= lastRow && !aborted(); y += rowStep) {
        // Relocks only when y enters another 256-row band, that is, when y >> 8 changes.
        if (pinnedRow < 0 || (y >> 8) != (pinnedRow >> 8)) {
            if (pinnedRow >= 0)
                d->unlockRow(pinnedRow);
            d->lockRow(y);
            pinnedRow = y;
        }
        for (int x = 0; x < dw; ++x) {
            const float sx = x * m[0][0] + y * m[1][0] + m[2][0];
            const float sy = x * m[0][1] + y * m[1][1] + m[2][1];
            // Written so that NaN or infinite positions also count as far.
            const bool far = !(std::fabs(sx) < FarAway && std::fabs(sy) < FarAway);
            if (filtered) {
                BwColor c(0, 0, 0, 0);
                if (!far) {
                    // The window starts at the first whole position within supY of sy. Far pixels
                    // are written as transparent black.
                    const int y0 = int(std::ceil(sy - float(supY)));
                    for (int i = 0; i < ny; ++i)
                        vWeights[size_t(i)] = filterFunc((float(y0 + i) - sy) * fy - 0.5f, S);
                    const int x0 = int(std::ceil(sx - float(supX)));
                    for (int i = 0; i < nx; ++i)
                        hWeights[size_t(i)] = filterFunc((float(x0 + i) - sx) * fx - 0.5f, S);
                    c = BwSampler::window(s, x0, y0, nx, ny, hWeights.data(), vWeights.data(), false, &lockedRect);
                }
                d->setPixelGammaPreLocked(x, y, c.r, c.g, c.b, c.a);
                continue;
            }
            // Outside the source, the nearest path writes transparent black.
            if (far || !(sx >= 0.0f && sx < float(sw) && sy >= 0.0f && sy < float(sh))) {
                d->setPixelPreLocked(x, y, 0.0f, 0.0f, 0.0f, 0.0f);
                continue;
            }
            const int px = std::min(int(std::floor(sx)), sw - 1), py = std::min(int(std::floor(sy)), sh - 1);
            // The source lock is swapped only when the pixel leaves the held 256-by-256 block.
            if (pinnedX < 0 || (px >> 8) != (pinnedX >> 8) || (py >> 8) != (pinnedY >> 8)) {
                if (pinnedX >= 0)
                    s->unlock(pinnedX, pinnedY);
                s->lock(px, py);
                pinnedX = px;
                pinnedY = py;
            }
            // Equal formats copy the raw bpp bytes. Otherwise the pixel goes through pixel() and
            // setPixelPreLocked.
            if (sameFormat)
                std::memcpy(BwLinearRow::address(d, x, y, true), BwLinearRow::address(s, px, py, false),
                            size_t(bpp));
            else
                d->setPixelPreLocked(x, y, s->pixel(px, py));
        }
        rowDone();
    }
    // Releases the locks still held, also after an abort.
    if (pinnedX >= 0)
        s->unlock(pinnedX, pinnedY);
    if (pinnedRow >= 0)
        d->unlockRow(pinnedRow);
    s->lockRectDiff(lockedRect, BwRect());
    lockedRect = BwRect();
}
