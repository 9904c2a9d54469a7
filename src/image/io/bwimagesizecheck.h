#pragma once

#include <QtGlobal>

// The longest side of a picture the readers accept.
constexpr quint64 bwImageMaxSide = quint64(1) << 19;

// Guards the readers against headers that promise far more pixels than a
// file can hold: a side longer than any real picture, or an RGBA raster of
// `bytesPerChannel` (in whole 256 x 256 tiles, as the tile cache holds it)
// that is more than `maxExpansion` times the input (plus a fixed allowance
// for small files). `inputBytes` <= 0 means unknown size.
bool bwImageSizePlausible(quint64 width, quint64 height, int bytesPerChannel,
                          qint64 inputBytes, quint64 maxExpansion);

// Whether the pixels of a plain picture of width x height, bytesPerPixel
// each, fit in the machine's memory: larger ones are refused rather than
// left to the overcommitting allocator.
bool bwImageFitsInMemory(qint64 width, qint64 height, int bytesPerPixel);
