/*
 * Band pinning for row loops: a band is pinned only on its first row and released after its last.
 * A picture whose height is not a multiple of 256 therefore keeps its last band pinned until
 * bwReleaseBand.
 */
#include "image/io/bwbandaccess.h"

#include "image/bwimage.h"

#include <cstring>

void bwEnterRow(BwImage *image, int y, volatile int &pinnedBand)
{
    if ((y & 255) == 0) {
        image->lockRow(y);
        pinnedBand = y;
    }
}

void bwLeaveRow(BwImage *image, int y, volatile int &pinnedBand)
{
    if ((y & 255) == 255) {
        image->unlockRow(y);
        image->cleanCache();
        pinnedBand = -1;
    }
}

void bwReleaseBand(BwImage *image, volatile int &pinnedBand)
{
    if (pinnedBand >= 0) {
        image->unlockRow(pinnedBand);
        image->cleanCache();
        pinnedBand = -1;
    }
}

void bwReadRow(BwImage *image, int y, uchar *out)
{
    const size_t pixelBytes = size_t(image->format) * 4;
    // Each run starts from a fresh data() address and stops at the next 256-column boundary or at
    // the right edge: width 600 copies 256, 256 and 88 pixels.
    for (int x = 0; x < image->width; x += 256)
        memcpy(out + size_t(x) * pixelBytes, image->data(unsigned(x), unsigned(y), false),
               size_t(qMin(256, image->width - x)) * pixelBytes);
}

void bwWriteRow(BwImage *image, int y, const uchar *in)
{
    const size_t pixelBytes = size_t(image->format) * 4;
    for (int x = 0; x < image->width; x += 256)
        memcpy(image->data(unsigned(x), unsigned(y), true), in + size_t(x) * pixelBytes,
               size_t(qMin(256, image->width - x)) * pixelBytes);
}
