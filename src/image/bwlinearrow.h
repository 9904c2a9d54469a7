#pragma once

#include "image/bwimage.h"

#include <vector>

// Four floats R, G, B, A, one SSE/NEON register.
typedef float BwV4 __attribute__((vector_size(16)));

// Row-wise conversion between stored pixels and linear light, with the exact
// arithmetic of BwImage::pixelGamma/setPixelGamma but without a call per pixel.
// The caller pins the rows it touches; runs are split at 256-pixel tile edges.
class BwLinearRow
{
public:
    // How alpha becomes 0..1: `WeightAlpha` by the channel maximum (255, 65535),
    // as the filters weigh it; `StoredAlpha` by 256 or 65536, as pixelGamma reads it.
    enum AlphaScale { WeightAlpha, StoredAlpha };

    // Address of pixel (x, y): direct for a plain picture, else through data().
    static uchar *address(BwImage *image, int x, int y, bool write)
    {
        if (image->imageData && image->imageData->pixels)
            return image->imageData->pixels + (qint64(y) * image->width + x) * image->format * 4;
        return image->data(unsigned(x), unsigned(y), write);
    }

    // out[i] = pixel (x + i, y) in linear light; with `premultiplied` the colour
    // is multiplied by the alpha.
    static void read(BwImage *image, int x, int y, int count, BwV4 *out, AlphaScale scale, bool premultiplied);
    // acc[i] += weight * pixel (x + i, y) in linear light, as `read` gives it.
    static void accumulate(BwImage *image, int x, int y, int count, float weight, BwV4 *acc, AlphaScale scale,
                           bool premultiplied);
    // Stores the four floats as they are into a float picture.
    static void storeFloat(BwImage *image, int x, int y, int count, const BwV4 *in);
    // Stores linear-light values with the rounding of setPixelGamma.
    static void write(BwImage *image, int x, int y, int count, const BwV4 *in);
    // Stores `count` linear colours, three floats a pixel, as opaque 8-bit
    // pixels with the rounding of setPixelGamma.
    static void writeOpaque8(uchar *pixels, const float *rgb, int count);

    // acc[j] += in[j] * weight over `count` floats, vectorised; each float's
    // sum comes out as adding the rows one by one in this order gives it.
    static void addScaledRow(float *acc, const float *in, float weight, int count);

    // 8-bit code of a linear colour value, equal to setPixelGamma's.
    static uchar encodeGamma8(float c);
    static uchar encodeAlpha8(float a)
    {
        const float t = (a > 0.0f ? a : 0.0f) * 256.0f; // NaN becomes 0 too
        return t > 255.0f ? 255 : uchar(int(double(t) + 0.5)); // t >= 0: truncation is floor
    }
    static quint16 encodeGamma16(float c);
    static quint16 encodeAlpha16(float a);

    // Weighing alpha of every 8-bit code: a / 255.
    static const float *weightAlphaTable8();
};

// The rows of a window that slides down a picture, each converted to linear
// light once while the window covers it: a vertical filter of n taps reads
// each source row once instead of n times. Sums are those of
// BwLinearRow::accumulate with WeightAlpha, premultiplied.
class BwLinearRowWindow
{
public:
    BwLinearRowWindow() = default;
    // A window of at most `length` consecutive rows of `image`.
    BwLinearRowWindow(BwImage *image, int length) { reset(image, length); }

    // Starts over on `image`, keeping the row buffers where they fit.
    void reset(BwImage *image, int length);

    // acc[0 .. width) += weight * row y (alpha-weighted colour, alpha).
    void accumulate(int y, float weight, BwV4 *acc);

private:
    struct Row
    {
        int y = -1;
        bool opaque = true;
        std::vector<BwV4> colour;
        std::vector<float> alpha;
    };
    Row &row(int y);

    BwImage *image = nullptr;
    std::vector<Row> rows;
};
