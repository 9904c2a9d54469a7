#include "image/unsharpmaskthread.h"

#include "image/bwimage.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Eight floats, as wide as the processor's vectors go (two halves where they
// are four wide).
typedef float BwV8 __attribute__((vector_size(32)));

// acc[0..7] += in[0..7] * f, unaligned.
#define BW_ADD_SCALED_V8(acc, in, f)                                                                                  \
    do {                                                                                                               \
        BwV8 a_, b_;                                                                                                   \
        memcpy(&a_, (acc), sizeof a_);                                                                                 \
        memcpy(&b_, (in), sizeof b_);                                                                                  \
        a_ += b_ * (f);                                                                                                \
        memcpy((acc), &a_, sizeof a_);                                                                                 \
    } while (false)

// acc[j] += in[j] * w over `count` floats: the blur's sums, in the order of
// the weights, so that every pixel's sum is the same however it is computed.
// Built for wider vectors too; never with fused multiply-adds, which round
// differently.
__attribute__((target_clones("avx2", "default"))) void addScaled(float *__restrict acc, const float *__restrict in,
                                                                 float w, int count)
{
    const BwV8 weight = {w, w, w, w, w, w, w, w};
    int j = 0;
    for (; j + 8 <= count; j += 8)
        BW_ADD_SCALED_V8(acc + j, in + j, weight);
    for (; j < count; ++j)
        acc[j] += in[j] * w;
}

// acc[4 i + k] += in[4 i + k] * (alpha[i] * w) over `pixels` pixels.
__attribute__((target_clones("avx2", "default"))) void addScaledAlpha(float *__restrict acc,
                                                                      const float *__restrict in,
                                                                      const float *alpha, float w, int pixels)
{
    int i = 0;
    for (; i + 2 <= pixels; i += 2) {
        const float f0 = alpha[i] * w, f1 = alpha[i + 1] * w;
        const BwV8 f = {f0, f0, f0, f0, f1, f1, f1, f1};
        BW_ADD_SCALED_V8(acc + 4 * i, in + 4 * i, f);
    }
    for (; i < pixels; ++i) {
        const float f = alpha[i] * w;
        for (int k = 0; k < 4; ++k)
            acc[4 * i + k] += in[4 * i + k] * f;
    }
}

// One source row in linear light, read once for all the output rows whose
// blur weighs it: colour with 1 in the alpha lane, the weighing alpha apart.
struct LinearRow
{
    int y = -1;
    bool opaque = true;
    std::vector<BwV4> colour;
    std::vector<float> alpha;
};

void readLinearRow(BwImage *image, int y, LinearRow &row)
{
    const int w = image->width;
    BwLinearRow::read(image, 0, y, w, row.colour.data(), BwLinearRow::WeightAlpha, false);
    bool opaque = true;
    for (int x = 0; x < w; ++x) {
        BwV4 &v = row.colour[size_t(x)];
        row.alpha[size_t(x)] = v[3];
        opaque = opaque && v[3] == 1.0f;
        v[3] = 1.0f;
    }
    row.opaque = opaque;
    row.y = y;
}

} // namespace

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
    const size_t row = static_cast<size_t>(w);
    std::vector<BwV4> acc(row), work(row), orig(row), out(row), sums(row);
    // The rows of the vertical window, each converted once, by row number modulo n.
    std::vector<LinearRow> ring(static_cast<size_t>(n));
    for (LinearRow &r : ring) {
        r.colour.resize(row);
        r.alpha.resize(row);
    }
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
            if (wt == 0.0f)
                continue;
            LinearRow &r = ring[size_t(yy % n)];
            if (r.y != yy)
                readLinearRow(s, yy, r);
            float *a = reinterpret_cast<float *>(acc.data());
            const float *in = reinterpret_cast<const float *>(r.colour.data());
            // An opaque row weighs every pixel by 1 * wt, which is wt.
            if (r.opaque)
                addScaled(a, in, wt, 4 * w);
            else
                addScaledAlpha(a, in, r.alpha.data(), wt, w);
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
            addScaled(reinterpret_cast<float *>(sums.data() + inFrom),
                      reinterpret_cast<const float *>(work.data() + inFrom - c + i), g[i], 4 * (inTo - inFrom));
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
