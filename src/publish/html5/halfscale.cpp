#include "publish/html5/halfscale.h"

#include "image/bwimage.h"
#include "image/bwtiledimage.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

BwImage *halveImage(BwImage *source, int w, int h)
{
    if (!source || source->format != BwImageFormat8 || qobject_cast<BwTiledImage *>(source)
        || w != (source->width + 1) / 2 || h != (source->height + 1) / 2 || w <= 0 || h <= 0)
        return nullptr;
    auto *result = new BwImage(w, h, BwImageFormat8, BwColor(0, 0, 0, -1));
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
    const int w = (sourceWidth + 1) / 2;
    // Whole pairs of columns; an odd last column averages itself.
    const int pairs = sourceWidth / 2;
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i two = _mm_set1_epi16(2);
    for (; x + 2 <= pairs; x += 2) {
        // Four source pixels of each row give two output pixels.
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r0 + 8 * x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r1 + 8 * x));
        const __m128i low = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        const __m128i first = _mm_add_epi16(low, _mm_srli_si128(low, 8));
        const __m128i second = _mm_add_epi16(high, _mm_srli_si128(high, 8));
        __m128i sum = _mm_unpacklo_epi64(first, second);
        sum = _mm_srli_epi16(_mm_add_epi16(sum, two), 2);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 4 * x), _mm_packus_epi16(sum, zero));
    }
#endif
    for (; x < w; ++x) {
        const int x0 = 8 * x;
        const int x1 = 2 * x + 1 < sourceWidth ? x0 + 4 : x0;
        for (int c = 0; c < 4; ++c)
            out[4 * x + c] = uchar((r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) / 4);
    }
}
