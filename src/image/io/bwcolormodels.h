#pragma once

#include <QVector>
#include <QtGlobal>

// Pixels of the colour models other than RGB that the file readers meet,
// turned into RGBA rows of 8-bit or 16-bit channels.

// Opaque RGB from `count` CMYK pixels of `samples` samples each (cyan,
// magenta, yellow and black ink first; 0 is no ink, the full value all ink):
// each colour is what its ink leaves of the black ink's remainder.
void bwCmykToRgba(const uchar *ink, int samples, int count, uchar *rgba);
void bwCmykToRgba(const quint16 *ink, int samples, int count, quint16 *rgba);

// An indexed colour table: entry i is the RGB colour of index i.
using BwPalette = QVector<quint32>;
inline quint32 bwPaletteEntry(uchar r, uchar g, uchar b)
{
    return quint32(r) << 16 | quint32(g) << 8 | b;
}

// Opaque 8-bit RGBA of `count` indices packed `bits` (1, 2, 4 or 8) to
// the index, first pixel in the high bits; indices past the table are black.
void bwPaletteToRgba(const uchar *indices, int bits, int count, const BwPalette &palette, uchar *rgba);

// Opaque 8-bit RGBA of `count` grey values packed `bits` (1, 2, 4 or 8) to
// the value, first pixel in the high bits, scaled to 0..255; `inverted`
// when 0 is white.
void bwGreyToRgba(const uchar *grey, int bits, int count, bool inverted, uchar *rgba);
