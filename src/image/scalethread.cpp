#include "image/scalethread.h"

#include "image/bwimage.h"
#include "image/bwlinearrow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Taps of one window: start position, weights, and the index range [first,
// last) outside which the weights are 0.
struct Taps
{
    int start = 0;
    int first = 0;
    int last = 0;
};

void makeTaps(BwFilterFunc kernel, float support, int index, float from, int to, float shift, float halfWidth,
              float factor, int count, float *weights, Taps &taps)
{
    // The window sits at index * ratio + 0.5, not at the centre of the
    // destination pixel, and the support is a whole number of source pixels:
    // a deliberate sampling that callers' pictures depend on (at ratio r it
    // lies r/2 - 1 source pixels from a centred resampler's).
    const float c = float(index) * from / float(to) + shift;
    taps.start = int(std::ceil(c - halfWidth));
    taps.first = count;
    taps.last = 0;
    for (int j = 0; j < count; ++j) {
        weights[j] = kernel((float(taps.start + j) - c - 0.5f) * factor, support);
        if (weights[j] != 0.0f) {
            taps.first = std::min(taps.first, j);
            taps.last = j + 1;
        }
    }
}

} // namespace

void ScaleThread::runRows()
{
    BwImage *s = source;
    BwImage *d = destination;
    const int sw = s->width, sh = s->height, dw = d->width, dh = d->height;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || !filterFunc)
        return;
    const float S = filterSupport;
    const float ew = extent.width() > 0 ? float(extent.width()) : float(sw);
    const float eh = extent.height() > 0 ? float(extent.height()) : float(sh);
    const float sx = float(dw) < ew ? std::floor(S * ew / float(dw)) : std::floor(S);
    const float sy = float(dh) < eh ? std::floor(S * eh / float(dh)) : std::floor(S);
    const int nx = 2 * int(sx) + 2, ny = 2 * int(sy) + 2;
    const float fx = std::min(1.0f, float(dw) / ew);
    const float fy = std::min(1.0f, float(dh) / eh);

    std::vector<float> hWeights(size_t(dw) * nx);
    std::vector<Taps> hTaps(dw);
    for (int i = 0; i < dw; ++i)
        makeTaps(filterFunc, S, i, ew, dw, float(shift.x()), sx, fx, nx, &hWeights[size_t(i) * nx], hTaps[i]);
    std::vector<float> vWeights(ny);
    std::vector<BwV4> acc(sw), out(dw);
    const bool wrap = s->wrap;
    BwLinearRowWindow window(s, ny);

    lockedRect = BwRect();
    for (int r = firstRow; r <= lastRow && !aborted(); r += rowStep) {
        d->lockRow(r);
        Taps v;
        makeTaps(filterFunc, S, r, eh, dh, float(shift.y()), sy, fy, ny, vWeights.data(), v);
        const int ys = std::max(v.start, 0), ye = std::min(v.start + ny, sh);
        if (ys >= ye) {
            std::fill(out.begin(), out.end(), BwV4 { 0, 0, 0, 0 });
        } else {
            const BwRect rect(0, ys, sw - 1, ye - 1);
            s->lockRectDiff(lockedRect, rect);
            lockedRect = rect;
            // Vertical pass into one row of premultiplied sums; the window's
            // weight is the product of its two weight sums.
            std::fill(acc.begin(), acc.end(), BwV4 { 0, 0, 0, 0 });
            float vSum = 0.0f;
            for (int y = ys; y < ye; ++y) {
                const float w = vWeights[y - v.start];
                vSum += w;
                if (w != 0.0f)
                    window.accumulate(y, w, acc.data());
            }
            for (int i = 0; i < dw; ++i) {
                const Taps &t = hTaps[i];
                const float *hw = &hWeights[size_t(i) * nx];
                BwV4 sum = { 0, 0, 0, 0 };
                float hSum = 0.0f;
                if (t.start + nx > 0 && t.start < sw) {
                    // Window index range [j0, j1) at source column start + offset.
                    int j0, j1, offset;
                    if (t.start < 0 && wrap) {
                        j0 = std::max(0, -(sw + t.start));
                        j1 = -t.start;
                        offset = sw + t.start;
                    } else {
                        j0 = std::max(0, -t.start);
                        j1 = nx;
                        offset = t.start;
                    }
                    j1 = std::min(j1, sw - offset);
                    for (int j = j0; j < j1; ++j)
                        hSum += hw[j];
                    const int k0 = std::max(j0, t.first), k1 = std::min(j1, t.last);
                    const BwV4 *a = acc.data() + offset;
                    for (int j = k0; j < k1; ++j)
                        sum += a[j] * hw[j];
                }
                const float alpha = sum[3];
                if (alpha <= 0.0f) {
                    out[i] = BwV4 { 0, 0, 0, 0 };
                } else {
                    const float weight = vSum * hSum;
                    BwV4 colour = sum / alpha;
                    colour[3] = weight > 0.0f ? alpha / weight : 0.0f;
                    out[i] = colour;
                }
            }
        }
        BwLinearRow::write(d, 0, r, dw, out.data());
        s->cleanCache();
        cleanCache();
        d->unlockRow(r);
        rowDone();
    }
    s->lockRectDiff(lockedRect, BwRect());
    lockedRect = BwRect();
}
