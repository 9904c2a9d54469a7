/*
 * Computes, for an indexed mask picture, the exact Euclidean distance of each pixel to the nearest
 * masked pixel, then uses that distance to paint a colour over a BwImage with a linear falloff.
 * init takes the mask and sizes two width x height buffers. calcDistanceMap fills columnDistance
 * with vertical distances, then turns them row by row into distanceMap, and maskImage reads that
 * map through distance(). The calls must come in that order: init leaves the map filled with
 * zeros, so without calcDistanceMap every pixel would count as masked.
 */
#include "image/bwimagemask.h"

#include "image/bwimage.h"

#include <QDebug>
#include <QElapsedTimer>

#include <cmath>

namespace {

const qint32 Infinity = 100000;

} // namespace

BwImageMask::BwImageMask() = default;

BwImageMask::~BwImageMask() = default;

void BwImageMask::init(QImage picture)
{
    const QImage::Format f = picture.format();
    // pixelIndex() in isMask needs an indexed picture, so any other format is replaced by a null
    // picture, which gives a 0 x 0 mask.
    if (!picture.isNull() && f != QImage::Format_Mono && f != QImage::Format_MonoLSB && f != QImage::Format_Indexed8) {
        qWarning() << "BwImageMask: the mask picture must be indexed, not format" << f;
        picture = QImage();
    }
    mask = picture;
    width = mask.width();
    height = mask.height();
    const size_t count = size_t(width) * size_t(height);
    columnDistance.clear();
    distanceMap.clear();
    // Frees the old buffers before the new ones are allocated, so the old and new sizes are never
    // held at once.
    columnDistance.shrink_to_fit();
    distanceMap.shrink_to_fit();
    try {
        columnDistance.resize(count);
        distanceMap.resize(count);
    } catch (const std::bad_alloc &) {
        qWarning() << "BwImageMask: no memory for a mask of" << width << "x" << height;
        mask = QImage();
        width = height = 0;
        columnDistance.clear();
        distanceMap.clear();
    }
}

bool BwImageMask::isMask(int x, int y)
{
    return mask.pixelIndex(x, y) != 0;
}

void BwImageMask::calcDistanceMap()
{
    QElapsedTimer timer;
    timer.start();
    if (width > 0 && height > 0) {
        // Columns: distance to the nearest masked pixel above or below.
        for (int x = 0; x < width; ++x) {
            qint32 *g = columnDistance.data() + x;
            const size_t w = size_t(width);
            // Forward pass: an unmasked pixel is one more than the pixel above. The backward pass
            // then takes the pixel below plus one when that is smaller. Example: a column of 6
            // masked only at y = 3 reads Inf, Inf+1, Inf+2, 0, 1, 2 after the first pass and 3, 2,
            // 1, 0, 1, 2 after the second.
            g[0] = isMask(x, 0) ? 0 : Infinity;
            for (int y = 1; y < height; ++y)
                g[y * w] = isMask(x, y) ? 0 : g[(y - 1) * w] + 1;
            for (int y = height - 2; y >= 0; --y)
                if (g[(y + 1) * w] < g[y * w])
                    g[y * w] = g[(y + 1) * w] + 1;
        }
        // Rows: lower envelope of the parabolas (u - i)^2 + g(i)^2.
        std::vector<int> s(static_cast<size_t>(width)), t(static_cast<size_t>(width));
        for (int y = 0; y < height; ++y) {
            const qint32 *g = columnDistance.data() + size_t(y) * size_t(width);
            const auto f = [g](qint64 u, qint64 i) { return (u - i) * (u - i) + qint64(g[i]) * g[i]; };
            // s holds the columns whose parabolas form the lower envelope, t the first column at
            // which each of them is lowest, and q the index of the last one.
            int q = 0;
            s[0] = 0;
            t[0] = 0;
            for (int u = 1; u < width; ++u) {
                while (q >= 0 && f(t[size_t(q)], s[size_t(q)]) > f(t[size_t(q)], u))
                    --q;
                if (q < 0) {
                    q = 0;
                    s[0] = u;
                } else {
                    const qint64 sq = s[size_t(q)];
                    // This is the first column after the crossing of the parabolas of u and s[q].
                    // When it lies beyond the row, u is lowest nowhere and is not added.
                    const qint64 w =
                        (qint64(u) * u - sq * sq + qint64(g[u]) * g[u] - qint64(g[sq]) * g[sq]) / (2 * (u - sq)) + 1;
                    if (w < width) {
                        ++q;
                        s[size_t(q)] = u;
                        t[size_t(q)] = int(w);
                    }
                }
            }
            float *dist = distanceMap.data() + size_t(y) * size_t(width);
            // Walks right to left, taking each column's value from the envelope parabola that
            // covers it, and steps back one parabola on reaching that parabola's start. Example:
            // if g is 0 only at column 2, column 5 gets sqrt(0 + 3^2) = 3.
            for (int u = width - 1; u >= 0; --u) {
                const qint64 sq = s[size_t(q)];
                dist[u] = float(std::sqrt(double(qint64(g[sq]) * g[sq] + (u - sq) * (u - sq))));
                if (u == t[size_t(q)])
                    --q;
            }
        }
    }
    qDebug() << "dist map time: " << timer.elapsed() << " ms" << " Threads:" << 0;
}

void BwImageMask::maskImage(BwImage *image, float feather, BwColor colour)
{
    if (!image || image->width != width || image->height != height || distanceMap.empty()) {
        qWarning() << "BwImageMask: the picture must have the mask's size";
        return;
    }
    QElapsedTimer timer;
    timer.start();
    for (int y = 0; y < height; ++y) {
        image->lockRow(y);
        for (int x = 0; x < width; ++x) {
            const float d = distance(x, y);
            if (d > feather)
                continue;
            if (d == 0.0f) {
                image->setPixel(x, y, colour.r, colour.g, colour.b, colour.a);
                continue;
            }
            // Catches a NaN feather, which passes the comparison above, before it is divided by.
            if (!(feather > 0.0f))
                continue;
            const BwColor p = image->pixel(x, y);
            // The opacity falls linearly with distance and is composited over the pixel in
            // straight alpha. Example: feather 4, distance 1 and colour alpha 1 give o = 0.75;
            // over an opaque pixel that is 75% colour and 25% pixel, with alpha 1.
            const float o = (1.0f - d / feather) * colour.a;
            const float v = (1.0f - o) * p.a;
            const float A = o + v;
            float r = colour.r * o + p.r * v, g = colour.g * o + p.g * v, b = colour.b * o + p.b * v;
            if (A > 0.0f) {
                r /= A;
                g /= A;
                b /= A;
            }
            image->setPixel(x, y, r, g, b, A);
        }
        image->unlockRow(y);
    }
    qDebug() << "mask image time: " << timer.elapsed() << " ms";
}
