#include "image/unsharpmaskthread.h"

#include "image/bwimage.h"
#include "image/bwopaquerowwindow.h"

#include <algorithm>
#include <vector>

namespace {

bool plain8(const BwImage *image)
{
    return image->format == BwImageFormat8 && image->imageData && image->imageData->pixels;
}

} // namespace

// The rows are kept by the thread from job to job: a picture sharpened band
// by band would otherwise allocate (and clear) them for every band.
struct UnsharpMaskThread::Rows
{
    std::vector<BwV4> acc, work, orig, out, sums;
    BwLinearRowWindow window;
    bool general = false;
    BwOpaqueRowWindow opaque;
    std::vector<float> weights;
    std::vector<const float *> in;
};

void UnsharpMaskThread::runRows()
{
    BwImage *s = source;
    BwImage *d = destination;
    const int w = s->width, h = s->height, n = kernelLength, c = n / 2;
    if (w <= 0 || h <= 0 || n <= 0 || !kernelWeights)
        return;
    thread_local Rows rows;
    rows.general = false;
    // Opaque 8-bit rows take three floats a pixel and no alpha weighing.
    const bool opaqueRows = plain8(s) && plain8(d);
    if (opaqueRows)
        rows.opaque.reset(s, n, kernelWeights);
    BwRect pinned;
    for (int row = firstRow; row <= lastRow && !aborted(); row += rowStep) {
        const int y = row + sourceTop;
        const int y1 = std::max(y - c, 0), y2 = std::min(y - c + n, h);
        const BwRect rect(0, y1, w - 1, y2 - 1);
        s->lockRectDiff(pinned, rect);
        pinned = rect;
        d->lockRow(row);
        bool opaque = opaqueRows;
        for (int yy = y1; yy < y2 && opaque; ++yy)
            opaque = rows.opaque.opaque(yy);
        if (opaque)
            sharpenOpaqueRow(rows, row, y1, y2);
        else
            sharpenRow(rows, row, y1, y2);
        d->unlockRow(row);
        if (row % 16 == 0)
            cleanCache();
        rowDone();
    }
    s->lockRectDiff(pinned, BwRect());
}

void UnsharpMaskThread::sharpenOpaqueRow(Rows &rows, int row, int y1, int y2)
{
    const int w = source->width, y = row + sourceTop, c = kernelLength / 2;
    const size_t count = size_t(3) * size_t(w);
    // Vertical blur of the rows' horizontal blurs, weighed by the weights
    // that fall inside the picture.
    rows.in.resize(size_t(kernelLength));
    rows.weights.resize(size_t(kernelLength));
    const float **in = rows.in.data();
    float *weights = rows.weights.data();
    float sum = 0.0f;
    int taps = 0;
    for (int yy = y1; yy < y2; ++yy) {
        in[taps] = rows.opaque.blurred(yy);
        weights[taps] = kernelWeights[yy - (y - c)];
        sum += weights[taps++];
    }
    for (int i = 0; i < taps; ++i)
        weights[i] /= sum;
    // Blur, rule and encoding a run of pixels at a time, in the first-level cache.
    const float *o = rows.opaque.colour(y);
    uchar *pixels = destination->scanLine(row);
    const bool always = amount > 0.0f && threshold <= 0.0f; // every pixel passes (or equals its blur)
    const int run = 3 * 128;
    float blur[run], out[run];
    for (int from = 0; from < int(count); from += run) {
        const int m = std::min(run, int(count) - from);
        BwOpaqueRowWindow::weighRows(blur, in, weights, taps, from, m);
        const float *v = o + from;
        if (always) {
            for (int j = 0; j < m; ++j)
                out[j] = v[j] + (v[j] - blur[j]) * amount;
        } else {
            for (int j = 0; j < m; j += 3) {
                const float diff = (std::fabs(v[j] - blur[j]) + std::fabs(v[j + 1] - blur[j + 1])
                                    + std::fabs(v[j + 2] - blur[j + 2])) / 3.0f;
                const float a = diff * amount > threshold ? amount : 0.0f;
                for (int k = j; k < j + 3; ++k)
                    out[k] = v[k] + (v[k] - blur[k]) * a;
            }
        }
        BwLinearRow::writeOpaque8(pixels + 4 * (from / 3), out, m / 3);
    }
}

void UnsharpMaskThread::sharpenRow(Rows &rows, int row, int y1, int y2)
{
    BwImage *s = source;
    const int w = s->width, n = kernelLength, c = n / 2, y = row + sourceTop;
    const float *g = kernelWeights;
    const size_t width = static_cast<size_t>(w);
    if (!rows.general) {
        for (std::vector<BwV4> *v : {&rows.acc, &rows.work, &rows.orig, &rows.out, &rows.sums})
            v->resize(width);
        rows.window.reset(s, n);
        rows.general = true;
    }
    std::vector<BwV4> &acc = rows.acc, &work = rows.work, &orig = rows.orig, &out = rows.out, &sums = rows.sums;
    float fullSum = 0.0f;
    for (int i = 0; i < n; ++i)
        fullSum += g[i];
    // The pixels whose horizontal window lies inside the row.
    const int inFrom = std::min(c, w), inTo = std::max(inFrom, w - c);

    // Vertical blur into the work row (alpha-weighted colour, clipped weights).
    std::fill(acc.begin(), acc.end(), BwV4 { 0, 0, 0, 0 });
    float vSum = 0.0f;
    for (int yy = y1; yy < y2; ++yy) {
        const float wt = g[yy - (y - c)];
        vSum += wt;
        if (wt != 0.0f)
            rows.window.accumulate(yy, wt, acc.data());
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
    BwLinearRow::write(destination, 0, row, w, out.data());
}
