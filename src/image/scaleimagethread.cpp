/*
 * Resamples in two separable passes. prepare() builds one weight table per job row and per output
 * column in the shared weights vector, so it must run before scaleRow(). Each scaleRow() sums the
 * weighted source rows into the float line, folds that line column by column into the destination
 * row, and leaves its source rows pinned. endRows() releases them after the last row.
 */
#include "image/scaleimagethread.h"

#include "image/bwimage.h"

#include <algorithm>
#include <cmath>

// Appends this window's trimmed, normalised weights to weights. taps.offset is the size of weights
// before the append, so tables built earlier keep their place.
void ScaleImageThread::makeTaps(double centre, int inSize, int support, float factor, FirstTap first, Taps &taps)
{
    const float c = float(centre);
    const float start = first == FirstTap::Ceil ? std::ceil(c - float(support)) : std::floor(c - float(support));
    const int lo = std::max(int(start), 0);
    // The window is clipped to [0, inSize - 1] and renormalised below, so edge pixels take the
    // weight that falls outside the picture.
    const int hi = std::min(int(std::ceil(c + float(support))), inSize - 1);
    taps.offset = weights.size();
    std::vector<float> w(size_t(std::max(hi - lo + 1, 0)));
    float sum = 0.0f;
    for (int k = lo; k <= hi; ++k) {
        w[size_t(k - lo)] = filterFunc((float(k) - (c - 0.5f)) * factor, filterSupport);
        sum += w[size_t(k - lo)];
    }
    if (sum > 0.0f) {
        for (float &v : w)
            v /= sum;
    }
    // Zero weights are trimmed from both ends so the passes skip them. An empty window (hi < lo)
    // also reaches a == b.
    int a = 0, b = int(w.size());
    while (a < b && w[size_t(a)] == 0.0f)
        ++a;
    while (b > a && w[size_t(b - 1)] == 0.0f)
        --b;
    if (a == b) {
        // A kernel narrower than the window's rounding (the box below a
        // ratio of 2) catches no weight: the nearest pixel, not black.
        taps.first = std::clamp(int(std::floor(c)), 0, inSize - 1);
        taps.count = 1;
        weights.push_back(1.0f);
        return;
    }
    taps.first = lo + a;
    taps.count = b - a;
    weights.insert(weights.end(), w.begin() + a, w.begin() + b);
}

void ScaleImageThread::prepare()
{
    const unsigned sw = unsigned(source->width), sh = unsigned(source->height);
    const unsigned dw = unsigned(destination->width), dh = unsigned(destination->height);
    // Example: 1000 columns to 300 gives rx 3 and fx 1/3, and with a filter support of 2, sx 6.
    // Enlarging keeps factor 1 and the plain support.
    float rx = float(sw / dw), ry = float(sh / dh); // whole ratios: 2.9 counts as 2
    float fx = 1.0f, fy = 1.0f;
    if (rx < 1.0f)
        rx = 1.0f;
    else
        fx = 1.0f / rx;
    if (ry < 1.0f)
        ry = 1.0f;
    else
        fy = 1.0f / ry;
    const int sx = int(std::floor(rx * filterSupport)), sy = int(std::floor(ry * filterSupport));

    weights.clear();
    // One table per job row: rows 1 to 9 at step 4 give three tables, found again as (r -
    // firstRow) / rowStep.
    rowTaps.assign(size_t(lastRow >= firstRow ? (lastRow - firstRow) / rowStep + 1 : 0), Taps());
    columnTaps.assign(dw, Taps());
    // (r + 0.5) * sh / dh is the source position of the destination row's centre.
    for (int r = firstRow; r <= lastRow; r += rowStep)
        makeTaps((r + 0.5) * sh / dh, int(sh), sy, fy, FirstTap::Ceil, rowTaps[size_t((r - firstRow) / rowStep)]);
    for (unsigned x = 0; x < dw; ++x)
        makeTaps((x + 0.5) * sw / dw, int(sw), sx, fx, FirstTap::Floor, columnTaps[x]);
    line.assign(sw, BwV4 { 0, 0, 0, 0 });
    out.assign(dw, BwV4 { 0, 0, 0, 0 });
    // An empty lockedRect makes the first scaleRow() pin its whole window.
    lockedRect = BwRect();
}

void ScaleImageThread::scaleRow(int r)
{
    const int sw = source->width, dw = destination->width;
    const Taps &t = rowTaps[size_t((r - firstRow) / rowStep)];
    std::fill(line.begin(), line.end(), BwV4 { 0, 0, 0, 0 });
    if (t.count > 0) {
        const BwRect rect(0, t.first, sw - 1, t.first + t.count - 1);
        // Only the change from the previous row's window is pinned or released, so source rows
        // shared with the previous row stay pinned.
        source->lockRectDiff(lockedRect, rect);
        lockedRect = rect;
        for (int k = 0; k < t.count; ++k)
            BwLinearRow::accumulate(source, 0, t.first + k, sw, weights[t.offset + size_t(k)], line.data(),
                                    BwLinearRow::StoredAlpha, false);
    }
    for (int x = 0; x < dw; ++x) {
        const Taps &c = columnTaps[size_t(x)];
        const float *w = weights.data() + c.offset;
        const BwV4 *p = line.data() + c.first;
        BwV4 sum = { 0, 0, 0, 0 };
        for (int k = 0; k < c.count; ++k)
            sum += p[k] * w[k];
        out[size_t(x)] = sum;
    }
    destination->lockRow(r);
    BwLinearRow::write(destination, 0, r, dw, out.data());
    destination->unlockRow(r);
    // Only rows whose index is a multiple of 16 clean the cache.
    if (r % 16 == 0)
        cleanCache();
}

void ScaleImageThread::endRows()
{
    source->lockRectDiff(lockedRect, BwRect());
    lockedRect = BwRect();
}

void ScaleImageThread::runRows()
{
    if (!filterFunc)
        return;
    prepare();
    for (int r = firstRow; r <= lastRow && !aborted(); r += rowStep) {
        scaleRow(r);
        rowDone();
    }
    // Runs also after an abort, so the pinned source rows are released either way.
    endRows();
    weights.clear();
}
