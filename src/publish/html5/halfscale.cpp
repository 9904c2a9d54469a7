/*
 * Halves 8-bit RGBA pictures by averaging each 2 x 2 block in linear light. halveImage validates
 * the request, allocates the result and feeds pairs of source rows to halveRow. halveRow averages
 * alpha, weights colour by alpha for blocks that are not fully opaque, and encodes a run of pixels
 * at a time through BwLinearRow.
 */
#include "publish/html5/halfscale.h"

#include "image/bwimage.h"
#include "image/bwlinearrow.h"
#include "image/bwtiledimage.h"

BwImage *halveImage(BwImage *source, int w, int h)
{
    if (!source || source->format != BwImageFormat8 || qobject_cast<BwTiledImage *>(source)
        || w != (source->width + 1) / 2 || h != (source->height + 1) / 2 || w <= 0 || h <= 0)
        return nullptr;
    auto *result = new BwImage(w, h, BwImageFormat8, BwColor(0, 0, 0, -1));
    // A failed allocation is freed and reported as null rather than returning an empty picture.
    if (result->isNull()) {
        delete result;
        return nullptr;
    }
    const int sh = source->height;
    for (int y = 0; y < h; ++y)
        halveRow(source->scanLine(2 * y), source->scanLine(qMin(2 * y + 1, sh - 1)), result->scanLine(y),
                 source->width);
    result->copyMetaData(source);
    return result;
}

void halveRow(const uchar *r0, const uchar *r1, uchar *out, int sourceWidth)
{
    const float *linear = BwImage::linearTable(BwImageFormat8);
    const float *weight = BwLinearRow::weightAlphaTable8();
    const int w = (sourceWidth + 1) / 2;
    // The colours in linear light, encoded for a run of pixels at once.
    const int run = 256;
    float colour[3 * run];
    for (int from = 0; from < w; from += run) {
        const int count = qMin(run, w - from);
        uchar alpha[run];
        for (int i = 0; i < count; ++i) {
            // An odd last column averages itself, as an odd last row does.
            const int x = from + i;
            // x1 is the byte offset of the right pixel of the pair, at 4 bytes per pixel. For an
            // odd last column it reuses the left pixel: with sourceWidth 5 and x 2, 2*2+1 is not
            // below 5, so x1 is 16.
            const int x1 = 2 * x + 1 < sourceWidth ? 8 * x + 4 : 8 * x;
            const uchar *p[4] = {r0 + 8 * x, r1 + 8 * x, r0 + x1, r1 + x1};
            const int alphaSum = p[0][3] + p[1][3] + p[2][3] + p[3][3];
            // Adding 2 before dividing rounds the mean alpha to the nearest value.
            alpha[i] = uchar((alphaSum + 2) / 4);
            float *c = colour + 3 * i;
            // A fully opaque block takes the plain mean and skips the alpha weighting.
            if (alphaSum == 4 * 255) {
                for (int k = 0; k < 3; ++k)
                    c[k] = (linear[p[0][k]] + linear[p[1][k]] + linear[p[2][k]] + linear[p[3][k]]) * 0.25f;
                continue;
            }
            // Colour weighed by alpha, as the resampler weighs it.
            float a = 0.0f;
            c[0] = c[1] = c[2] = 0.0f;
            for (const uchar *q : p) {
                a += weight[q[3]];
                for (int k = 0; k < 3; ++k)
                    c[k] += linear[q[k]] * weight[q[3]];
            }
            for (int k = 0; k < 3; ++k)
                c[k] = a > 0.0f ? c[k] / a : 0.0f;
        }
        uchar *o = out + 4 * from;
        BwLinearRow::writeOpaque8(o, colour, count);
        // After the colour is encoded, the alpha byte of each pixel is overwritten with the
        // averaged alpha.
        for (int i = 0; i < count; ++i)
            o[4 * i + 3] = alpha[i];
    }
}
