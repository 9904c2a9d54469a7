/*
 * Averages a window of source pixels in linear light, each pixel weighted by its kernel weight and
 * by its alpha. addRun converts the pixels of one row in the picture's format and adds them into a
 * Sums. window() clips or wraps a separable window of horizontal and vertical weights, locks the
 * rectangle it reads and divides the sums out. window2D() does the same for a full 2-D weight
 * array but takes no lock.
 */
#include "image/bwsampler.h"

#include "image/bwlinearrow.h"

#include <algorithm>

namespace {

// weight sums the kernel weights, alpha sums the kernel-weighted alphas, and r, g, b sum the
// colours weighted by those alphas, so dividing colour by alpha undoes the premultiplication.
struct Sums
{
    float weight = 0.0f;
    float alpha = 0.0f;
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

// Adds pixels [x, x + count) of row y, pixel i weighted by rowWeight * w[i].
inline void addRun(BwImage *image, int x, int y, int count, float rowWeight, const float *w, Sums &s)
{
    const bool plain = image->imageData && image->imageData->pixels;
    const BwImageFormat format = image->format;
    const float *gamma = image->gammaTable;
    int i = 0;
    while (i < count) {
        const int cx = x + i;
        // Non-plain pictures are read one 256-pixel tile at a time. Example: x 250 with count 10
        // reads 6 pixels, then 4 more starting at x 256.
        const int run = plain ? count - i : std::min(count - i, 256 - (cx & 255));
        const uchar *p = BwLinearRow::address(image, cx, y, false);
        for (int k = 0; k < run; ++k, ++i) {
            const float wt = rowWeight * w[i];
            if (wt == 0.0f)
                continue;
            float aw, cr, cg, cb;
            if (format == BwImageFormat8) {
                const uchar *q = p + k * 4;
                // Full alpha keeps wt exactly instead of computing 255 * wt / 255.
                aw = q[3] == 255 ? wt : q[3] * wt / 255.0f;
                cr = gamma[q[0]];
                cg = gamma[q[1]];
                cb = gamma[q[2]];
            } else if (format == BwImageFormat16) {
                const quint16 *q = reinterpret_cast<const quint16 *>(p) + k * 4;
                aw = q[3] * wt / 65535.0f;
                cr = gamma[q[0]];
                cg = gamma[q[1]];
                cb = gamma[q[2]];
            } else {
                // Float pictures already hold linear values, so the gamma table is not used.
                const float *q = reinterpret_cast<const float *>(p) + k * 4;
                aw = wt * q[3];
                cr = q[0];
                cg = q[1];
                cb = q[2];
            }
            s.weight += wt;
            s.alpha += aw;
            s.r += cr * aw;
            s.g += cg * aw;
            s.b += cb * aw;
        }
    }
}

} // namespace

BwColor BwSampler::window(BwImage *image, int x, int y, int countX, int countY, const float *hWeights,
                          const float *vWeights, bool fullNormalise, BwRect *lockedRect)
{
    const int width = image->width;
    const int height = image->height;
    if (countX <= 0 || countY <= 0 || x + countX <= 0 || x >= width || y + countY <= 0 || y >= height)
        return BwColor(0, 0, 0, 0);

    float hSum = 0.0f, vSum = 0.0f;
    for (int i = 0; i < countX; ++i)
        hSum += hWeights[i];
    for (int j = 0; j < countY; ++j)
        vSum += vWeights[j];
    const float full = vSum * hSum;

    int sx = x, nx = countX;
    const float *hw = hWeights;
    if (x < 0) {
        if (image->wrap) {
            sx = width + x; // only the part left of column 0, from the right edge
            nx = -x;
            // When the window reaches left of -width, it starts at column 0 and drops the weights
            // further left.
            if (sx < 0) {
                hw -= sx;
                nx += sx;
                sx = 0;
            }
        } else {
            // Without wrap, the weights left of column 0 are skipped. Example: x -3 with countX 8
            // reads columns 0..4 with hWeights[3..7].
            hw -= x;
            nx = countX + x;
            sx = 0;
        }
    }
    nx = std::min(nx, width - sx);
    int sy = y, ny = countY;
    const float *vw = vWeights;
    if (y < 0) {
        vw -= y;
        ny = countY + y;
        sy = 0;
    }
    ny = std::min(ny, height - sy);

    const BwRect rect(sx, sy, sx + nx - 1, sy + ny - 1);
    // The caller's held rectangle is passed to lockRectDiff together with the new one and then
    // replaced. No unlock follows here, so the caller must end the lock.
    if (lockedRect) {
        image->lockRectDiff(*lockedRect, rect);
        *lockedRect = rect;
    } else {
        image->lockRect(rect.x1, rect.y1, rect.x2, rect.y2);
    }

    Sums s;
    for (int j = 0; j < ny; ++j) {
        if (vw[j] != 0.0f)
            addRun(image, sx, sy + j, nx, vw[j], hw, s);
    }

    if (!lockedRect)
        image->unlockRect(rect.x1, rect.y1, rect.x2, rect.y2);

    if (s.alpha <= 0.0f)
        return BwColor(0, 0, 0, 0);
    // With fullNormalise, alpha is divided by the weight of the whole window, so clipped parts
    // count as transparent; otherwise it is divided by the weight actually read.
    const float w = fullNormalise ? full : s.weight;
    return BwColor(s.r / s.alpha, s.g / s.alpha, s.b / s.alpha, w > 0.0f ? s.alpha / w : 0.0f);
}

BwColor BwSampler::window2D(BwImage *image, int x, int y, int w, int h, const float *weights)
{
    const int x1 = std::max(x, 0), y1 = std::max(y, 0);
    const int x2 = std::min(image->width, x + w), y2 = std::min(image->height, y + h);
    Sums s;
    for (int row = y1; row < y2; ++row)
        addRun(image, x1, row, x2 - x1, 1.0f, weights + (row - y) * w + (x1 - x), s);
    if (s.alpha == 0.0f)
        return BwColor(0, 0, 0, 0);
    return BwColor(s.r / s.alpha, s.g / s.alpha, s.b / s.alpha, s.weight > 0.0f ? s.alpha / s.weight : 0.0f);
}
