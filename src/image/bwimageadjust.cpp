/*
 * Applies level, sharpening, blur and unsharp-mask filters from one picture into another of the
 * same size, and counts a per-channel histogram. The single-threaded filters share filter2D, which
 * slides an n x n weight window down the picture. It keeps the rows under the window converted in
 * a ring and pins only that band of source rows while it writes each destination row. Blur and
 * sharpen write the windowed value unchanged, while the unthreaded unsharp mask mixes it with the
 * row's stored pixels. The threaded unsharp mask instead builds a one-dimensional kernel and hands
 * row jobs to runImageJobs.
 */
#include "image/bwimage.h"

#include "image/bwimagethread.h"
#include "image/bwleveltables.h"
#include "image/bwlinearrow.h"
#include "image/unsharpmaskthread.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Longest blur kernel accepted by the single-threaded filters (n x n weights).
const int MaxKernel2D = 4097;

// Accepts only a distinct destination of exactly the source's width and height, and a source size
// that BwImageThread accepts; otherwise it warns and the caller does nothing.
bool validDestination(BwImage *src, BwImage *dst)
{
    if (dst && dst != src && dst->width == src->width && dst->height == src->height &&
        BwImageThread::acceptableSize(src->width, src->height))
        return true;
    qWarning() << "Image filter: the destination must be another picture of the source's size, at most"
               << BwImageThread::MaxSide << "pixels a side";
    return false;
}

// Kernel length for a blur of the picture: odd, at least 1, and no longer
// than needed to reach across the picture (longer windows only add weights
// that never meet a pixel, and the filters normalise over clipped windows).
int kernelLength(double wanted, int width, int height)
{
    // reach is always odd, so clamping to it keeps the length odd. Example: a 100 x 50 picture
    // gives reach 201; wanted 7.4 gives 7, 8 gives 9, and 500 gives 201.
    const int reach = 2 * std::max(width, height) + 1;
    // The test is negated so that NaN, zero and negative requests all give the one-weight kernel.
    if (!(wanted >= 1.0))
        return 1;
    if (wanted > reach)
        return reach;
    int n = int(wanted);
    if (n % 2 == 0)
        ++n;
    return n;
}

// Windowed n x n filter of a picture in the arithmetic of filterXYPreLocked,
// top to bottom, each source row converted once. `finish(x, y, blur)` gives the
// value written at (x, y).
template <typename Finish>
void filter2D(BwImage *src, BwImage *dst, const std::vector<float> &weights, int n, Finish finish)
{
    // c is the window's centre offset: output row y sees source rows y - c to y - c + n - 1,
    // clipped to the picture.
    const int w = src->width, h = src->height, c = n / 2;
    const size_t row = static_cast<size_t>(w);
    // Ring of converted rows: slot yy % n holds row yy, and ringRow records which row each slot
    // holds (-1 for none). A window covers at most n consecutive rows, so its rows never share a
    // slot.
    std::vector<std::vector<BwV4>> ring(static_cast<size_t>(n), std::vector<BwV4>(row));
    std::vector<int> ringRow(static_cast<size_t>(n), -1);
    std::vector<BwV4> out(row);
    // Sum of all weights, used as the weight total for pixels whose window lies wholly inside the
    // picture.
    float full = 0.0f;
    for (float g : weights)
        full += g;
    BwRect pinned;
    for (int y = 0; y < h; ++y) {
        const int y1 = std::max(y - c, 0), y2 = std::min(y - c + n, h);
        const BwRect rect(0, y1, w - 1, y2 - 1);
        // Passes the previous and the new band to lockRectDiff so that the pinned rows follow the
        // current window; pinned starts as an empty rectangle.
        src->lockRectDiff(pinned, rect);
        pinned = rect;
        dst->lockRow(y);
        // Converts only the rows that entered the window since the previous output row and reuses
        // the rest from the ring.
        for (int yy = y1; yy < y2; ++yy) {
            const size_t slot = size_t(yy % n);
            if (ringRow[slot] != yy) {
                BwLinearRow::read(src, 0, yy, w, ring[slot].data(), BwLinearRow::WeightAlpha, true);
                ringRow[slot] = yy;
            }
        }
        for (int x = 0; x < w; ++x) {
            // Columns i0 to i1 - 1 of the window fall inside the picture, because p below points
            // at column x - c. Example: w 10, n 5, c 2 and x 0 give i0 2 and i1 5, which are
            // columns 0 to 2.
            const int i0 = std::max(0, c - x), i1 = std::min(n, w - x + c);
            // For a clipped window the weight total is summed only over the weights that met a
            // pixel, which is how the edges are normalised.
            const bool clipped = i0 > 0 || i1 < n || y1 > y - c || y2 < y - c + n;
            BwV4 sum = { 0, 0, 0, 0 };
            float g = clipped ? 0.0f : full;
            for (int yy = y1; yy < y2; ++yy) {
                // Weight row of the window on which source row yy falls.
                const float *wr = weights.data() + size_t(yy - (y - c)) * size_t(n);
                const BwV4 *p = ring[size_t(yy % n)].data() + (x - c);
                for (int i = i0; i < i1; ++i) {
                    sum += p[i] * wr[i];
                    if (clipped)
                        g += wr[i];
                }
            }
            BwV4 blur = { 0, 0, 0, 0 };
            // Rows are read with WeightAlpha, and the fourth lane of the sum is divided out of
            // every lane; the alpha lane is then set to that fourth-lane sum over the weight
            // total. A window whose fourth lane sums to zero gives all zeros.
            const float a = sum[3];
            if (a != 0.0f) {
                blur = sum / a;
                blur[3] = g > 0.0f ? a / g : 0.0f;
            }
            out[size_t(x)] = finish(x, y, blur);
        }
        BwLinearRow::write(dst, 0, y, w, out.data());
        dst->unlockRow(y);
        // Every 256 output rows the source is asked to clean its cache.
        if (y % 256 == 0)
            src->cleanCache();
    }
    // Unpins the last band by moving it to an empty rectangle.
    src->lockRectDiff(pinned, BwRect());
}

// Divides the weights by their sum when it is positive.
void normalise(std::vector<float> &weights)
{
    float sum = 0.0f;
    for (float v : weights)
        sum += v;
    // A zero or negative sum leaves the weights as they are.
    if (sum > 0.0f)
        for (float &v : weights)
            v /= sum;
}

// Normalised 2-D Gaussian of n x n weights, deviation s.
std::vector<float> gaussian2D(int n, float s)
{
    const int c = n / 2;
    std::vector<float> w(size_t(n) * size_t(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Offsets are measured from the centre cell in units of the deviation. The constant
            // factor is removed again by normalise, and n 1 gives the single weight 1.
            const float dx = (j - c) / s, dy = (i - c) / s;
            w[size_t(i) * size_t(n) + size_t(j)] =
                n == 1 ? 1.0f : float(std::exp(-0.5f * (dx * dx + dy * dy)) / (2.0 * M_PI * s * s));
        }
    normalise(w);
    return w;
}

// Weights of the 2-D Gaussian filters (n = ceil(2 radius) + 1, odd, deviation
// radius / 2) and their length; n is 0 when the call cannot go ahead.
std::vector<float> gaussianFor(BwImage *src, BwImage *dst, float radius, const char *operation, int &n)
{
    n = 0;
    if (!validDestination(src, dst))
        return {};
    // Example: radius 3 gives ceil(6) + 1 = 7 weights a side with deviation 1.5; radius 2.5 gives
    // 6, which is raised to 7.
    const int length = kernelLength(std::ceil(2.0 * radius) + 1.0, src->width, src->height);
    // Lengths beyond MaxKernel2D are refused, since the window costs n x n multiplications per
    // pixel.
    if (length > MaxKernel2D) {
        qWarning() << operation << ": radius too large" << radius;
        return {};
    }
    n = length;
    return gaussian2D(n, radius / 2.0f);
}

} // namespace

int BwImage::applyLevels(BwImage *dst, int blackPoint, float gamma, int whitePoint, BwColor neutral)
{
    qDebug() << "applyLevels" << width << "x" << height << "to" << (dst ? dst->width : 0) << "x"
             << (dst ? dst->height : 0);
    // Levels work directly on the whole pixel buffers, so both pictures need one and must share
    // size and format.
    const bool plain = imageData && imageData->pixels && dst && dst->imageData && dst->imageData->pixels;
    if (!plain || dst->width != width || dst->height != height || dst->format != format) {
        qWarning() << "applyLevels: source and destination must be plain pictures of one size and format";
        return -1;
    }
    if (format == BwImageFormatFloat)
        return 0;
    // BwLevelTables builds the mapping once for the format and parameters; apply then runs it over
    // width x height pixels, a count computed in 64 bits.
    const BwLevelTables tables(format, blackPoint, gamma, whitePoint, neutral);
    if (!tables.isValid()) {
        qWarning() << "applyLevels: invalid levels" << blackPoint << gamma << whitePoint;
        return -1;
    }
    tables.apply(imageData->pixels, dst->imageData->pixels, qint64(width) * height);
    return 0;
}

void BwImage::applySharpening(BwImage *dst, float amount)
{
    if (!validDestination(this, dst))
        return;
    // The nine weights sum to 1 for any amount, because 4k + 4e = -amount cancels the amount added
    // to the centre. Example: amount 1.2 gives corners -0.1, edges -0.2 and centre 2.2.
    const float e = -amount / 6.0f, k = -amount / 12.0f;
    std::vector<float> weights = { k, e, k, e, amount + 1.0f, e, k, e, k };
    normalise(weights);
    filter2D(this, dst, weights, 3, [](int, int, BwV4 blur) { return blur; });
}

void BwImage::applyGaussianBlur(BwImage *dst, float radius)
{
    int n;
    const std::vector<float> weights = gaussianFor(this, dst, radius, "applyGaussianBlur", n);
    if (n == 0)
        return;
    QElapsedTimer timer;
    timer.start();
    filter2D(this, dst, weights, n, [](int, int, BwV4 blur) { return blur; });
    qDebug("Time to GaussianBlur: %d ms", int(timer.elapsed()));
}

void BwImage::applyUnsharpMask_nothread(BwImage *dst, float amount, float radius, float threshold)
{
    int n;
    const std::vector<float> weights = gaussianFor(this, dst, radius, "applyUnsharpMask_nothread", n);
    if (n == 0)
        return;
    QElapsedTimer timer;
    timer.start();
    // One source row, re-read only when filter2D moves on to a new output row, since the callback
    // runs for x = 0 to w - 1 of each row in turn; -1 forces the first read.
    std::vector<BwV4> orig(static_cast<size_t>(width));
    int origRow = -1;
    filter2D(this, dst, weights, n, [&](int x, int y, BwV4 blur) {
        if (origRow != y) {
            // Read with StoredAlpha, unlike filter2D's rows, so sharpen gets the stored pixel next
            // to the blurred value.
            BwLinearRow::read(this, 0, y, width, orig.data(), BwLinearRow::StoredAlpha, false);
            origRow = y;
        }
        return UnsharpMaskThread::sharpen(orig[size_t(x)], blur, amount, threshold);
    });
    qDebug("Time to UnsharpMask: %d ms", int(timer.elapsed()));
}

void BwImage::applyUnsharpMask(BwImage *dst, float amount, float radius, float threshold)
{
    // Whole-picture form: the destination covers the source from row 0.
    if (validDestination(this, dst))
        applyUnsharpMaskRows(dst, 0, amount, radius, threshold);
}

int BwImage::unsharpMaskKernel(float radius, int width, int height)
{
    // The deviation here is 1 + radius, so radius 2 gives ceil(6) + 1 = 7 weights.
    return kernelLength(std::ceil(2.0 * (1.0f + radius)) + 1.0, width, height);
}

void BwImage::applyUnsharpMaskRows(BwImage *dst, int top, float amount, float radius, float threshold)
{
    // dst may be a band: its dst->height rows match the source's rows from top down, so top plus
    // that height must fit inside the source.
    if (!dst || dst == this || dst->width != width || top < 0 || dst->height > height - top ||
        !BwImageThread::acceptableSize(width, height)) {
        qWarning() << "Unsharp mask: the destination must be another picture of the source's width and at most its"
                   << "rows below the first";
        return;
    }
    const int n = unsharpMaskKernel(radius, width, height);
    const int c = n / 2;
    const float s = 1.0f + radius;
    std::vector<float> weights(static_cast<size_t>(n));
    weights[size_t(c)] = 1.0f;
    // Each tail weight is exp(-t^2 / 2) with t = 3j / s, so the last weight sits about three units
    // of t out. Example: radius 2 gives s 3 and t = j, so the weights are 0.607, 0.135 and 0.011
    // on either side of 1 before normalising.
    for (int j = 1; j <= c; ++j) {
        const float t = 3.0f * j / s;
        weights[size_t(c - j)] = weights[size_t(c + j)] = std::exp(-t * t / 2.0f);
    }
    normalise(weights);

    QElapsedTimer timer;
    timer.start();
    qDebug() << "start UnsharpMask, threads " << getCpuCount();
    const float *w = weights.data();
    // Each job gets the kernel through a pointer, together with the source row offset;
    // runImageJobs is given the destination's height as the row count.
    runImageJobs(dst->height, this, dst, nullptr, [=] {
        auto *job = new UnsharpMaskThread;
        job->sourceTop = top;
        job->kernelLength = n;
        job->kernelWeights = w;
        job->amount = amount;
        job->threshold = threshold;
        return job;
    });
    qDebug() << "UnsharpMask time " << timer.elapsed() << " ms";
}

void BwImage::getHistogram(unsigned int (&histogram)[4][256])
{
    for (auto &channel : histogram)
        std::fill(std::begin(channel), std::end(channel), 0u);
    const float inverseGamma = 0.45454547f;
    for (int y = 0; y < height; ++y) {
        // Rows are locked in bands of 256: the first row of each band locks it, and its last row,
        // or the picture's last row, unlocks it.
        if (y % 256 == 0)
            lockRow(y);
        for (int x = 0; x < width;) {
            const bool plain = imageData && imageData->pixels;
            // A plain buffer is read in one run per row; otherwise a run stops at the next
            // multiple of 256 columns. Example: x 300 gives 256 - 44 = 212 pixels, ending at
            // column 511.
            const int run = plain ? width - x : std::min(width - x, 256 - (x & 255));
            const uchar *p = BwLinearRow::address(this, x, y, false);
            if (format == BwImageFormat8) {
                for (int i = 0; i < run * 4; i += 4)
                    for (int k = 0; k < 4; ++k)
                        ++histogram[k][p[i + k]];
            } else if (format == BwImageFormat16) {
                const quint16 *q = reinterpret_cast<const quint16 *>(p);
                for (int i = 0; i < run * 4; i += 4)
                    for (int k = 0; k < 4; ++k)
                        ++histogram[k][q[i + k] >> 8];
            } else {
                const float *q = reinterpret_cast<const float *>(p);
                for (int i = 0; i < run * 4; i += 4)
                    for (int k = 0; k < 4; ++k) {
                        const float v = powf(q[i + k], inverseGamma) * 255.0f;
                        // Values at or above 255 go to the last bin, and zero, negative and NaN
                        // results go to the first; all others round to the nearest bin.
                        const int bin = v >= 255.0f ? 255 : !(v > 0.0f) ? 0 : int(std::floor(v + 0.5f));
                        ++histogram[k][bin];
                    }
            }
            x += run;
        }
        if (y % 256 == 255 || y == height - 1)
            unlockRow(y);
    }
}

QRect BwImage::getCropEstimate()
{
    // Always the whole picture.
    return QRect(0, 0, width, height);
}
