/*
 * Moves rows of pixels between a BwImage and linear-light float vectors. read and accumulate
 * decode 8-bit and 16-bit pixels through the picture's gammaTable and an alpha table, optionally
 * premultiplying. write encodes back; its 8-bit path goes through a bucketed table built once from
 * the exact power-law encoder. forRuns splits each row at 256-column boundaries unless the picture
 * has one pixel buffer. BwLinearRowWindow keeps a ring of decoded rows, so a filter sliding down
 * the picture decodes each row once and adds it, weighted, into sums.
 */
#include "image/bwlinearrow.h"

#include "image/bwfloatvector.h"
#include "image/bwgamma.h"

#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using BwGamma::kInverseGamma;
using BwGamma::positive;

// The exact encoder: the value to the power kInverseGamma, scaled to 255 and rounded half up, with
// anything above 255 clamped.
inline int referenceGamma8(float c)
{
    const float t = powf(positive(c), kInverseGamma) * 255.0f;
    return t > 255.0f ? 255 : int(floor(double(t) + 0.5));
}

inline quint32 floatBits(float f)
{
    // Copies the bits rather than casting pointers, which would break the aliasing rules.
    quint32 u;
    std::memcpy(&u, &f, 4);
    return u;
}

inline float bitsFloat(quint32 u)
{
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// The 8-bit encoder is monotonic, so it is a step function: thresholds[k] is
// the smallest float that encodes to k or more. A table over the high bits of
// the float (8 bits of mantissa) gives the code of each bucket's lowest value
// and the threshold of the code after it; a bucket is narrower than any step,
// so the code is that or one more, which one comparison tells, without a
// branch that values between codes would mispredict. Values below `lowest`
// encode to 0, from 1 on to 255.
struct Gamma8Encoder
{
    static const int BucketShift = 15;
    struct Bucket
    {
        float next;
        quint32 code;
    };
    float lowest;
    quint32 firstBucket;
    std::vector<Bucket> buckets;

    Gamma8Encoder()
    {
        // Non-negative floats order like their bit patterns, so a binary search over the patterns
        // from 0 up to 1.0 finds the smallest float that encodes to k.
        const quint32 oneBits = floatBits(1.0f);
        float thresholds[257];
        thresholds[0] = 0.0f;
        for (int k = 1; k < 256; ++k) {
            quint32 lo = 0, hi = oneBits; // enc(hi) = 255 >= k
            while (lo < hi) {
                const quint32 mid = lo + (hi - lo) / 2;
                if (referenceGamma8(bitsFloat(mid)) >= k)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            thresholds[k] = bitsFloat(lo);
        }
        // Keeps the bucket of 1.0, whose code is 255, from ever adding one more.
        thresholds[256] = INFINITY;
        // A power of two far below the first step.
        lowest = std::ldexp(1.0f, -24);
        // Of the 23 mantissa bits, the shift by 15 keeps 8. The buckets run from that of 2^-24 to
        // that of 1.0, which makes 6145 of them.
        firstBucket = floatBits(lowest) >> BucketShift;
        buckets.resize((oneBits >> BucketShift) - firstBucket + 1);
        for (size_t i = 0; i < buckets.size(); ++i) {
            // Each bucket stores the code of its lowest float and the threshold of the code after
            // it.
            const int code = referenceGamma8(bitsFloat(quint32(firstBucket + i) << BucketShift));
            buckets[i] = {thresholds[code + 1], quint32(code)};
        }
    }

    // The bucket of a value clamped to [lowest, 1].
    static quint32 bucketBits(float c) { return floatBits(c) >> BucketShift; }

    uchar encode(float c) const
    {
        c = c > lowest ? c : lowest; // NaN becomes lowest too
        c = c < 1.0f ? c : 1.0f;
        const Bucket &b = buckets[bucketBits(c) - firstBucket];
        // Adds 1 once c has reached the next code's threshold.
        return uchar(b.code + (c >= b.next));
    }
};

const Gamma8Encoder &gamma8Encoder()
{
    static const Gamma8Encoder encoder;
    return encoder;
}

// Entry i is i / divisor. A divisor of 255 or 65535 makes the largest code 1.0 for weighting; 256
// or 65536 is the stored scale, which encodeAlpha16 inverts.
std::vector<float> alphaTable(int size, double divisor)
{
    std::vector<float> t(size);
    for (int i = 0; i < size; ++i)
        t[i] = float(i / divisor);
    return t;
}

const float *storedAlpha8()
{
    static const std::vector<float> t = alphaTable(256, 256.0);
    return t.data();
}

const float *weightAlpha16()
{
    static const std::vector<float> t = alphaTable(65536, 65535.0);
    return t.data();
}

const float *storedAlpha16()
{
    static const std::vector<float> t = alphaTable(65536, 65536.0);
    return t.data();
}

template <typename T>
inline void readRun(const T *p, int count, BwV4 *out, const float *gamma, const float *alpha, bool premultiplied)
{
    for (int i = 0; i < count; ++i, p += 4) {
        // Premultiplying scales all four lanes, and lane 3 is then overwritten with alpha.
        const float a = alpha[p[3]];
        BwV4 v = { gamma[p[0]], gamma[p[1]], gamma[p[2]], 1.0f };
        if (premultiplied)
            v *= a;
        v[3] = a;
        out[i] = v;
    }
}

inline void readRunFloat(const float *p, int count, BwV4 *out, bool premultiplied)
{
    for (int i = 0; i < count; ++i, p += 4) {
        BwV4 v = { p[0], p[1], p[2], 1.0f };
        if (premultiplied)
            v *= p[3];
        v[3] = p[3];
        out[i] = v;
    }
}

template <typename T, bool Premultiplied>
inline void accumulateRun(const T *p, int count, float w, BwV4 *acc, const float *gamma, const float *alpha)
{
    for (int i = 0; i < count; ++i, p += 4) {
        const float a = alpha[p[3]];
        BwV4 v = { gamma[p[0]], gamma[p[1]], gamma[p[2]], 1.0f };
        // Lane 3 holds 1, so it accumulates a * w in both branches; only the premultiplied branch
        // also weighs the colour by alpha.
        if (Premultiplied) {
            acc[i] += v * (a * w);
        } else {
            v[3] = a;
            acc[i] += v * w;
        }
    }
}

template <bool Premultiplied>
inline void accumulateRunFloat(const float *p, int count, float w, BwV4 *acc)
{
    for (int i = 0; i < count; ++i, p += 4) {
        BwV4 v = { p[0], p[1], p[2], 1.0f };
        if (Premultiplied) {
            acc[i] += v * (p[3] * w);
        } else {
            v[3] = p[3];
            acc[i] += v * w;
        }
    }
}

// Calls f(x, runLength, address) for the 256-aligned runs of [x, x + count).
template <typename F>
inline void forRuns(BwImage *image, int x, int y, int count, bool write, F f)
{
    // A picture with its own pixel buffer is read as one run; otherwise runs end at multiples of
    // 256 columns. Example: x = 250 and count 20 give runs of 6 and 14, and f receives offsets 0
    // and 6.
    const bool plain = image->imageData && image->imageData->pixels;
    int done = 0;
    while (done < count) {
        const int cx = x + done;
        const int run = plain ? count - done : qMin(count - done, 256 - (cx & 255));
        f(done, run, BwLinearRow::address(image, cx, y, write));
        done += run;
    }
}

} // namespace

const float *BwLinearRow::weightAlphaTable8()
{
    static const std::vector<float> t = alphaTable(256, 255.0);
    return t.data();
}

uchar BwLinearRow::encodeGamma8(float c)
{
    return gamma8Encoder().encode(c);
}

quint16 BwLinearRow::encodeGamma16(float c)
{
    // Same rounding and clamping as the 8-bit reference, to 65535, computed directly without a
    // table.
    const float t = powf(positive(c), kInverseGamma) * 65535.0f;
    return t > 65535.0f ? 65535 : quint16(floor(double(t) + 0.5));
}

quint16 BwLinearRow::encodeAlpha16(float a)
{
    // Inverse of storedAlpha16: 65535 reads as 65535 / 65536 and encodes back to 65535. Results
    // above 65535 are clamped.
    const float t = positive(a) * 65536.0f;
    return t > 65535.0f ? 65535 : quint16(floor(double(t) + 0.5));
}

void BwLinearRow::read(BwImage *image, int x, int y, int count, BwV4 *out, AlphaScale scale, bool premultiplied)
{
    const BwImageFormat format = image->format;
    const float *gamma = image->gammaTable;
    if (format == BwImageFormat8) {
        // WeightAlpha maps the largest code to 1.0; the stored scale maps it just below.
        const float *alpha = scale == WeightAlpha ? weightAlphaTable8() : storedAlpha8();
        forRuns(image, x, y, count, false, [&](int at, int run, const uchar *p) {
            readRun(p, run, out + at, gamma, alpha, premultiplied);
        });
    } else if (format == BwImageFormat16) {
        const float *alpha = scale == WeightAlpha ? weightAlpha16() : storedAlpha16();
        forRuns(image, x, y, count, false, [&](int at, int run, const uchar *p) {
            readRun(reinterpret_cast<const quint16 *>(p), run, out + at, gamma, alpha, premultiplied);
        });
    } else {
        forRuns(image, x, y, count, false, [&](int at, int run, const uchar *p) {
            readRunFloat(reinterpret_cast<const float *>(p), run, out + at, premultiplied);
        });
    }
}

void BwLinearRow::accumulate(BwImage *image, int x, int y, int count, float weight, BwV4 *acc, AlphaScale scale,
                             bool premultiplied)
{
    const BwImageFormat format = image->format;
    const float *gamma = image->gammaTable;
    if (format == BwImageFormat8) {
        const float *alpha = scale == WeightAlpha ? weightAlphaTable8() : storedAlpha8();
        forRuns(image, x, y, count, false, [&](int at, int run, const uchar *p) {
            // The premultiplied test is made once per run, picking a loop instance with no test
            // inside.
            if (premultiplied)
                accumulateRun<uchar, true>(p, run, weight, acc + at, gamma, alpha);
            else
                accumulateRun<uchar, false>(p, run, weight, acc + at, gamma, alpha);
        });
    } else if (format == BwImageFormat16) {
        const float *alpha = scale == WeightAlpha ? weightAlpha16() : storedAlpha16();
        forRuns(image, x, y, count, false, [&](int at, int run, const uchar *bytes) {
            const quint16 *p = reinterpret_cast<const quint16 *>(bytes);
            if (premultiplied)
                accumulateRun<quint16, true>(p, run, weight, acc + at, gamma, alpha);
            else
                accumulateRun<quint16, false>(p, run, weight, acc + at, gamma, alpha);
        });
    } else {
        forRuns(image, x, y, count, false, [&](int at, int run, const uchar *bytes) {
            const float *p = reinterpret_cast<const float *>(bytes);
            if (premultiplied)
                accumulateRunFloat<true>(p, run, weight, acc + at);
            else
                accumulateRunFloat<false>(p, run, weight, acc + at);
        });
    }
}

void BwLinearRow::storeFloat(BwImage *image, int x, int y, int count, const BwV4 *in)
{
    // Copies the vectors unencoded and unclamped, unlike write, so the picture's pixels must be
    // four floats each.
    forRuns(image, x, y, count, true, [&](int at, int run, uchar *p) {
        std::memcpy(p, in + at, size_t(run) * sizeof(BwV4));
    });
}

void BwLinearRow::writeOpaque8(uchar *p, const float *rgb, int count)
{
    // The encoder's table in locals: the byte stores could alias it.
    const Gamma8Encoder &enc = gamma8Encoder();
    const Gamma8Encoder::Bucket *buckets = enc.buckets.data();
    const auto pixel = [buckets](const float *c, const quint32 *b) {
        // rgb holds three floats per pixel. Each output word packs the three codes into bits 0, 8
        // and 16 with 255 in the top byte, which memcpy stores as R, G, B, 255 on a little-endian
        // machine.
        quint32 v = 0xff000000u;
        for (int k = 0; k < 3; ++k)
            v |= (buckets[b[k]].code + (c[k] >= buckets[b[k]].next)) << (8 * k);
        return v;
    };
    int i = 0;
#ifdef __SSE2__
    // Four pixels at a time: clamping and bucket numbers in vectors, then
    // the table look-ups.
    const __m128 lowest = _mm_set1_ps(enc.lowest), one = _mm_set1_ps(1.0f);
    const __m128i first = _mm_set1_epi32(int(enc.firstBucket));
    alignas(16) float c[12];
    alignas(16) quint32 b[12];
    // Twelve floats are four pixels of three channels, loaded as three vectors regardless of pixel
    // boundaries. The clamped values and bucket numbers go to c and b, so pixel j reads c + 3 j
    // and b + 3 j.
    for (; i + 4 <= count; i += 4, p += 16, rgb += 12) {
        for (int k = 0; k < 3; ++k) {
            const __m128 v = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(rgb + 4 * k), lowest), one); // NaN becomes lowest
            _mm_store_ps(c + 4 * k, v);
            // The bit patterns are non-negative after clamping, so a logical shift gives the
            // bucket number.
            _mm_store_si128(reinterpret_cast<__m128i *>(b + 4 * k),
                            _mm_sub_epi32(_mm_srli_epi32(_mm_castps_si128(v), Gamma8Encoder::BucketShift), first));
        }
        for (int j = 0; j < 4; ++j) {
            const quint32 v = pixel(c + 3 * j, b + 3 * j);
            std::memcpy(p + 4 * j, &v, 4);
        }
    }
#endif
    // The remaining pixels, or all of them without SSE2, get the same clamping one channel at a
    // time.
    for (; i < count; ++i, p += 4, rgb += 3) {
        float c[3];
        quint32 b[3];
        for (int k = 0; k < 3; ++k) {
            c[k] = rgb[k] > enc.lowest ? rgb[k] : enc.lowest; // NaN becomes lowest too
            c[k] = c[k] < 1.0f ? c[k] : 1.0f;
            b[k] = Gamma8Encoder::bucketBits(c[k]) - enc.firstBucket;
        }
        const quint32 v = pixel(c, b);
        std::memcpy(p, &v, 4);
    }
}

void BwLinearRow::write(BwImage *image, int x, int y, int count, const BwV4 *in)
{
    const BwImageFormat format = image->format;
    if (format == BwImageFormat8) {
        const Gamma8Encoder &enc = gamma8Encoder();
        forRuns(image, x, y, count, true, [&](int at, int run, uchar *p) {
            const BwV4 *v = in + at;
            for (int i = 0; i < run; ++i, p += 4) {
                p[0] = enc.encode(v[i][0]);
                p[1] = enc.encode(v[i][1]);
                p[2] = enc.encode(v[i][2]);
                p[3] = encodeAlpha8(v[i][3]);
            }
        });
    } else if (format == BwImageFormat16) {
        forRuns(image, x, y, count, true, [&](int at, int run, uchar *bytes) {
            auto *p = reinterpret_cast<quint16 *>(bytes);
            const BwV4 *v = in + at;
            for (int i = 0; i < run; ++i, p += 4) {
                p[0] = encodeGamma16(v[i][0]);
                p[1] = encodeGamma16(v[i][1]);
                p[2] = encodeGamma16(v[i][2]);
                p[3] = encodeAlpha16(v[i][3]);
            }
        });
    } else {
        forRuns(image, x, y, count, true, [&](int at, int run, uchar *bytes) {
            auto *p = reinterpret_cast<float *>(bytes);
            const BwV4 *v = in + at;
            // Float pictures store every lane through positive(), alpha included, with no
            // encoding.
            for (int i = 0; i < run; ++i, p += 4) {
                for (int c = 0; c < 4; ++c)
                    p[c] = positive(v[i][c]);
            }
        });
    }
}

namespace {

// acc[0..7] += in[0..7] * f, unaligned.
#define BW_ADD_SCALED_V8(acc, in, f)                                                                                  \
    do {                                                                                                               \
        BwV8 a_;                                                                                                       \
        std::memcpy(&a_, (acc), sizeof a_);                                                                            \
        BW_ADD_WEIGHTED_V8(a_, (in), (f));                                                                             \
        std::memcpy((acc), &a_, sizeof a_);                                                                            \
    } while (false)

// acc[j] += in[j] * w over `count` floats, each float's sum in the order of
// the calls, so that it equals a pixel-by-pixel sum. Built for wider vectors
// too; never with fused multiply-adds, which round differently.
__attribute__((target_clones("avx2", "default"))) void addScaled(float *__restrict acc, const float *__restrict in,
                                                                 float w, int count)
{
    // Eight floats per step, then the leftovers one at a time. Each float still gets one multiply
    // and one add per call.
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
    // Two pixels fill the eight lanes, each with its own alpha * w factor.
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

#undef BW_ADD_SCALED_V8

} // namespace

void BwLinearRow::addScaledRow(float *acc, const float *in, float weight, int count)
{
    addScaled(acc, in, weight, count);
}

void BwLinearRowWindow::reset(BwImage *image, int length)
{
    this->image = image;
    // There is at least one slot, and y = -1 marks a slot that holds no row. Slots take the
    // picture's width, so reset must follow any change of picture.
    rows.resize(size_t(qMax(1, length)));
    for (Row &r : rows) {
        r.y = -1;
        r.colour.resize(size_t(qMax(0, image->width)));
        r.alpha.resize(size_t(qMax(0, image->width)));
    }
}

BwLinearRowWindow::Row &BwLinearRowWindow::row(int y)
{
    // Row y lives in slot y mod length, so any length consecutive rows stay cached together.
    // Example: with length 5, rows 10..14 use slots 0..4, and row 15 replaces row 10.
    Row &r = rows[size_t(y) % rows.size()];
    if (r.y == y)
        return r;
    // The colour with 1 for alpha, the weighing alpha apart: an opaque row
    // then weighs each pixel by 1 * weight, which is weight.
    const int w = image->width;
    // With WeightAlpha the largest alpha code reads as exactly 1.0, which the opaque test below
    // relies on.
    BwLinearRow::read(image, 0, y, w, r.colour.data(), BwLinearRow::WeightAlpha, false);
    bool opaque = true;
    for (int x = 0; x < w; ++x) {
        BwV4 &v = r.colour[size_t(x)];
        r.alpha[size_t(x)] = v[3];
        opaque = opaque && v[3] == 1.0f;
        v[3] = 1.0f;
    }
    r.opaque = opaque;
    r.y = y;
    return r;
}

void BwLinearRowWindow::accumulate(int y, float weight, BwV4 *acc)
{
    Row &r = row(y);
    float *sums = reinterpret_cast<float *>(acc);
    const float *in = reinterpret_cast<const float *>(r.colour.data());
    // An opaque row adds its colour and its 1, times weight, directly. Otherwise each pixel's
    // colour and its 1 are weighed by alpha * weight, so the sums come out premultiplied with
    // alpha * weight in lane 3. acc must hold the picture's width in vectors.
    if (r.opaque)
        addScaled(sums, in, weight, 4 * image->width);
    else
        addScaledAlpha(sums, in, r.alpha.data(), weight, image->width);
}
