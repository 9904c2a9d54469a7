#include "publish/html5/halfscale.h"

#include "image/bwimage.h"
#include "image/bwtiledimage.h"

BwImage *halveImage(BwImage *source, int w, int h)
{
    if (!source || source->format != BwImageFormat8 || qobject_cast<BwTiledImage *>(source)
        || w != (source->width + 1) / 2 || h != (source->height + 1) / 2 || w <= 0 || h <= 0)
        return nullptr;
    auto *result = new BwImage(w, h, BwImageFormat8, BwColor(0, 0, 0, 0));
    if (result->isNull()) {
        delete result;
        return nullptr;
    }
    const int sw = source->width;
    const int sh = source->height;
    for (int y = 0; y < h; ++y) {
        const uchar *r0 = source->scanLine(2 * y);
        const uchar *r1 = source->scanLine(qMin(2 * y + 1, sh - 1));
        uchar *out = result->scanLine(y);
        for (int x = 0; x < w; ++x) {
            const int x0 = 8 * x;
            const int x1 = 2 * x + 1 < sw ? x0 + 4 : x0;
            for (int c = 0; c < 4; ++c)
                out[4 * x + c] = uchar((r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) / 4);
        }
    }
    result->copyMetaData(source);
    return result;
}
