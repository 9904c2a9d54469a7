/*
 * Keeps a ring of row slots for an opaque 8-bit picture. Each slot holds one row converted to
 * linear light through the picture's gamma table and, on request, that row blurred horizontally by
 * the normalised weights. opaque() converts a row and records whether all its alphas are 255;
 * row() reuses that conversion and then blurs it. Both results stay until another row maps to the
 * same slot, and reset() must come first to set the picture, the weights and the slots.
 */
#include "image/bwopaquerowwindow.h"

#include "image/bwfloatvector.h"
#include "image/bwimage.h"

#include <algorithm>
#include <cstring>

namespace {

// out[j] = sum of in[j + i * stride] * w[i] over the n taps, j < count.
__attribute__((target_clones("arch=x86-64-v3", "default"))) void convolve(float *__restrict out,
                                                                          const float *__restrict in,
                                                                          const float *w, int n, int stride,
                                                                          int count)
{
    // Eight outputs at a time in a BwV8, then the rest one by one; the scalar tail starts from tap
    // 0, so n must be at least 1.
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        BwV8 sum = {};
        for (int i = 0; i < n; ++i)
            BW_ADD_WEIGHTED_V8(sum, in + j + i * stride, w[i]);
        std::memcpy(out + j, &sum, sizeof sum);
    }
    for (; j < count; ++j) {
        float sum = in[j] * w[0];
        for (int i = 1; i < n; ++i)
            sum += in[j + i * stride] * w[i];
        out[j] = sum;
    }
}

// Like convolve, but tap i reads its own row pointer in[i] at offset from + j instead of a stride.
__attribute__((target_clones("arch=x86-64-v3", "default"))) void weigh(float *__restrict out,
                                                                       const float *const *in, const float *w,
                                                                       int n, int from, int count)
{
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        BwV8 sum = {};
        for (int i = 0; i < n; ++i)
            BW_ADD_WEIGHTED_V8(sum, in[i] + from + j, w[i]);
        std::memcpy(out + j, &sum, sizeof sum);
    }
    for (; j < count; ++j) {
        float sum = 0.0f;
        for (int i = 0; i < n; ++i)
            sum += in[i][from + j] * w[i];
        out[j] = sum;
    }
}

} // namespace

void BwOpaqueRowWindow::reset(BwImage *image, int length, const float *weights)
{
    this->image = image;
    // At least one tap, so the ring is never empty and the modulo in slot() is defined; `weights`
    // must hold n floats. Example: 1, 2, 1 sum to 4 and become 0.25, 0.5, 0.25, while a sum of
    // zero or less leaves them unchanged.
    const int n = std::max(1, length);
    this->weights.assign(weights, weights + n);
    float sum = 0.0f;
    for (float w : this->weights)
        sum += w;
    if (sum > 0.0f)
        for (float &w : this->weights)
            w /= sum;
    rows.resize(size_t(n));
    for (Row &r : rows) {
        r.y = -1;
        r.opaque = -1;
        r.filled = false;
    }
}

BwOpaqueRowWindow::Row &BwOpaqueRowWindow::slot(int y)
{
    // Row y lives in slot y mod n, so n consecutive rows never collide; y must not be negative.
    // Taking a slot over for a new row clears both cached results but keeps the buffers.
    Row &r = rows[size_t(y) % rows.size()];
    if (r.y != y) {
        r.y = y;
        r.opaque = -1;
        r.filled = false;
    }
    return r;
}

bool BwOpaqueRowWindow::opaque(int y)
{
    Row &r = slot(y);
    if (r.opaque >= 0)
        return r.opaque != 0;
    // The colour is converted while the alpha is looked at.
    const int w = image->width;
    r.colour.resize(size_t(3) * size_t(w));
    const uchar *p = image->scanLine(y);
    const float *gamma = image->gammaTable;
    float *colour = r.colour.data();
    // The AND of all alpha bytes stays 255 only if every pixel is 255; a row of width zero counts
    // as opaque.
    uchar all = 255;
    for (int x = 0; x < w; ++x, p += 4, colour += 3) {
        colour[0] = gamma[p[0]];
        colour[1] = gamma[p[1]];
        colour[2] = gamma[p[2]];
        all &= p[3];
    }
    r.opaque = all == 255;
    return r.opaque != 0;
}

void BwOpaqueRowWindow::weighRows(float *out, const float *const *in, const float *w, int n, int from, int count)
{
    weigh(out, in, w, n, from, count);
}

BwOpaqueRowWindow::Row &BwOpaqueRowWindow::row(int y)
{
    Row &r = slot(y);
    if (r.filled)
        return r;
    if (r.opaque < 0)
        opaque(y);
    const int w = image->width, n = int(weights.size()), c = n / 2;
    r.blurred.resize(r.colour.size());
    // Inside the row tap by tap over all pixels at once; near its ends the
    // taps that fall inside, weighed by their own sum.
    const float *g = weights.data();
    const float *in = r.colour.data();
    float *out = r.blurred.data();
    // Interior [inFrom, inTo) holds the pixels whose n taps all fall inside the row. Example:
    // width 10 with 5 taps (c 2) gives pixels 2..7 by convolve and 0, 1, 8, 9 by the loop below;
    // width 3 gives an empty interior, so every pixel goes through the loop.
    const int inFrom = std::min(c, w), inTo = std::max(inFrom, w - c);
    if (inTo > inFrom)
        convolve(out + 3 * inFrom, in + 3 * (inFrom - c), g, n, 3, 3 * (inTo - inFrom));
    for (int x = 0; x < w; ++x) {
        if (x == inFrom && inTo > inFrom) {
            x = inTo - 1;
            continue;
        }
        // Only taps inside the row count. For x 0 with 5 taps these are taps 2, 3 and 4 on pixels
        // 0, 1 and 2, and their weight sum divides the result.
        const int i0 = std::max(0, c - x), i1 = std::min(n, w - x + c);
        float sum[3] = {0.0f, 0.0f, 0.0f}, weight = 0.0f;
        for (int i = i0; i < i1; ++i) {
            const float *q = in + 3 * (x - c + i);
            for (int k = 0; k < 3; ++k)
                sum[k] += q[k] * g[i];
            weight += g[i];
        }
        for (int k = 0; k < 3; ++k)
            out[3 * x + k] = weight > 0.0f ? sum[k] / weight : 0.0f;
    }
    r.filled = true;
    return r;
}
