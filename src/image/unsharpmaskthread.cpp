#include "image/unsharpmaskthread.h"

#include "image/bwimage.h"

#include <algorithm>
#include <vector>

void UnsharpMaskThread::runRows()
{
    BwImage *s = source;
    BwImage *d = destination;
    const int w = s->width, h = s->height, n = kernelLength, c = n / 2;
    if (w <= 0 || h <= 0 || n <= 0 || !kernelWeights)
        return;
    const float *g = kernelWeights;
    float fullSum = 0.0f;
    for (int i = 0; i < n; ++i)
        fullSum += g[i];
    // The rows are kept by the thread from job to job: a picture sharpened
    // band by band would otherwise allocate (and clear) them for every band.
    struct Rows
    {
        std::vector<BwV4> acc, work, orig, out, sums;
        BwLinearRowWindow window;
    };
    thread_local Rows rows;
    const size_t row = static_cast<size_t>(w);
    for (std::vector<BwV4> *v : {&rows.acc, &rows.work, &rows.orig, &rows.out, &rows.sums})
        v->resize(row);
    std::vector<BwV4> &acc = rows.acc, &work = rows.work, &orig = rows.orig, &out = rows.out, &sums = rows.sums;
    BwLinearRowWindow &window = rows.window;
    window.reset(s, n);
    // The pixels whose horizontal window lies inside the row.
    const int inFrom = std::min(c, w), inTo = std::max(inFrom, w - c);
    BwRect pinned;
    for (int row = firstRow; row <= lastRow && !aborted(); row += rowStep) {
        const int y = row + sourceTop;
        const int y1 = std::max(y - c, 0), y2 = std::min(y - c + n, h);
        const BwRect rect(0, y1, w - 1, y2 - 1);
        s->lockRectDiff(pinned, rect);
        pinned = rect;
        d->lockRow(row);

        // Vertical blur into the work row (alpha-weighted colour, clipped weights).
        std::fill(acc.begin(), acc.end(), BwV4 { 0, 0, 0, 0 });
        float vSum = 0.0f;
        for (int yy = y1; yy < y2; ++yy) {
            const float wt = g[yy - (y - c)];
            vSum += wt;
            if (wt != 0.0f)
                window.accumulate(yy, wt, acc.data());
        }
        for (int x = 0; x < w; ++x) {
            const float a = acc[size_t(x)][3];
            if (a == 0.0f) {
                work[size_t(x)] = BwV4 { 0, 0, 0, 0 };
                continue;
            }
            BwV4 v = acc[size_t(x)] / a;
            v[3] = vSum > 0.0f ? a / vSum : 0.0f;
            v = v > 0.0f ? v : BwV4 { 0, 0, 0, 0 }; // stored as a float picture stores
            const float alpha = v[3];
            v *= alpha; // premultiplied for the horizontal pass
            v[3] = alpha;
            work[size_t(x)] = v;
        }

        // Horizontal blur of the work row: inside the row weight by weight
        // over all pixels at once, near its ends pixel by pixel.
        std::fill(sums.begin() + inFrom, sums.begin() + inTo, BwV4 { 0, 0, 0, 0 });
        for (int i = 0; i < n && inTo > inFrom; ++i)
            BwLinearRow::addScaledRow(reinterpret_cast<float *>(sums.data() + inFrom),
                                      reinterpret_cast<const float *>(work.data() + inFrom - c + i), g[i],
                                      4 * (inTo - inFrom));
        for (int x = 0; x < w; ++x) {
            if (x == inFrom && inTo > inFrom) {
                x = inTo - 1;
                continue;
            }
            const int i0 = std::max(0, c - x), i1 = std::min(n, w - x + c);
            BwV4 sum = { 0, 0, 0, 0 };
            const BwV4 *p = work.data() + (x - c);
            for (int i = i0; i < i1; ++i)
                sum += p[i] * g[i];
            sums[size_t(x)] = sum;
        }

        // The rule against the original.
        BwLinearRow::read(s, 0, y, w, orig.data(), BwLinearRow::StoredAlpha, false);
        for (int x = 0; x < w; ++x) {
            const BwV4 sum = sums[size_t(x)];
            BwV4 blur = { 0, 0, 0, 0 };
            const float a = sum[3];
            if (a != 0.0f) {
                float hSum = fullSum;
                const int i0 = std::max(0, c - x), i1 = std::min(n, w - x + c);
                if (i0 > 0 || i1 < n) {
                    hSum = 0.0f;
                    for (int i = i0; i < i1; ++i)
                        hSum += g[i];
                }
                blur = sum / a;
                blur[3] = hSum > 0.0f ? a / hSum : 0.0f;
            }
            out[size_t(x)] = sharpen(orig[size_t(x)], blur, amount, threshold);
        }
        BwLinearRow::write(d, 0, row, w, out.data());
        d->unlockRow(row);
        if (row % 16 == 0)
            cleanCache();
        rowDone();
    }
    s->lockRectDiff(pinned, BwRect());
}
