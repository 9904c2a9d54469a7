#pragma once

#include <QByteArray>
#include <QtGlobal>

// The longest side of a picture the readers accept.
constexpr quint64 bwImageMaxSide = quint64(1) << 19;
// The most pixels a picture may have: above every camera's (a 150-megapixel
// back makes 14204 x 10652). Larger pictures are refused before they are
// decoded, so that none takes more memory and time than one of this size.
constexpr quint64 bwImageMaxMegapixels = 160;
constexpr quint64 bwImageMaxPixels = bwImageMaxMegapixels * 1000 * 1000;

// Guards the readers against headers that promise far more pixels than a
// file can hold, and against pictures too large to process: a side longer
// than any real picture, more than bwImageMaxPixels, or an RGBA raster of
// `bytesPerChannel` (in whole 256 x 256 tiles, as the tile cache holds it)
// that is more than `maxExpansion` times the input (plus a small allowance
// for tiny files). `inputBytes` <= 0 means unknown size. Returns why the
// size is refused (a short English text for the reader's error), or an
// empty text when it is accepted.
QByteArray bwImageSizeProblem(quint64 width, quint64 height, int bytesPerChannel, qint64 inputBytes,
                              quint64 maxExpansion);

// Whether the pixels of a plain picture of width x height, bytesPerPixel
// each, fit in the machine's memory: larger ones are refused rather than
// left to the overcommitting allocator.
bool bwImageFitsInMemory(qint64 width, qint64 height, int bytesPerPixel);
