/*
 * Converts CMYK, palette and packed grey samples into opaque RGBA rows.
 */
#include "image/io/bwcolormodels.h"

namespace {

template <typename T, quint32 Max> void cmykToRgba(const T *ink, int samples, int count, T *rgba)
{
    for (int i = 0; i < count; ++i, ink += samples, rgba += 4) {
        // Each colour is (Max − ink)·(Max − black) / Max: 8-bit cyan 0 with black 128 gives
        // 255·127/255 = 127. The 16-bit product, at most 65535², still fits a quint32.
        const quint32 white = Max - ink[3];
        for (int c = 0; c < 3; ++c)
            rgba[c] = T((Max - ink[c]) * white / Max);
        rgba[3] = T(Max);
    }
}

// Value of the i-th field of `bits` bits, fields packed from the high bits.
inline int packedValue(const uchar *data, int bits, int i)
{
    if (bits == 8)
        return data[i];
    // Field i starts at bit i·bits from the top of the array: with 2 bits, field 5 starts at bit
    // 10, which is byte 1 shifted right by 4.
    const int bit = i * bits;
    return (data[bit >> 3] >> (8 - bits - (bit & 7))) & ((1 << bits) - 1);
}

} // namespace

void bwCmykToRgba(const uchar *ink, int samples, int count, uchar *rgba)
{
    cmykToRgba<uchar, 255>(ink, samples, count, rgba);
}

void bwCmykToRgba(const quint16 *ink, int samples, int count, quint16 *rgba)
{
    cmykToRgba<quint16, 65535>(ink, samples, count, rgba);
}

void bwPaletteToRgba(const uchar *indices, int bits, int count, const BwPalette &palette, uchar *rgba)
{
    for (int i = 0; i < count; ++i, rgba += 4) {
        const int index = packedValue(indices, bits, i);
        const quint32 colour = index < palette.size() ? palette.at(index) : 0;
        rgba[0] = uchar(colour >> 16);
        rgba[1] = uchar(colour >> 8);
        rgba[2] = uchar(colour);
        rgba[3] = 255;
    }
}

void bwGreyToRgba(const uchar *grey, int bits, int count, bool inverted, uchar *rgba)
{
    const int max = (1 << bits) - 1;
    for (int i = 0; i < count; ++i, rgba += 4) {
        // Scaled by 255 / max with truncation: a 4-bit value of 7 becomes 119.
        int v = packedValue(grey, bits, i) * 255 / max;
        if (inverted)
            v = 255 - v;
        rgba[0] = rgba[1] = rgba[2] = uchar(v);
        rgba[3] = 255;
    }
}
