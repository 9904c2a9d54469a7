#pragma once

#include <QtGlobal>

class BwImage;

// A new 8-bit picture of w x h, each pixel the mean in linear light of the
// 2 x 2 block of source it covers, colour weighed by alpha (the last column
// or row of an odd size averages what is there); null when source is not a plain 8-bit picture or w x h is not half
// its size rounded up. Used for the halved resolution levels of the tiles.
BwImage *halveImage(BwImage *source, int w, int h);

// One row of halveImage: `out` (w = (sourceWidth + 1) / 2 pixels of 8-bit
// RGBA) from the source rows r0 and r1 (the same row for the last of an odd
// height).
void halveRow(const uchar *r0, const uchar *r1, uchar *out, int sourceWidth);
