#pragma once

#include <QtGlobal>

class BwImage;

// Band-wise pixel access of the readers and writers. Rows are visited from
// the top; the 256-row band of a row is pinned when its first row is entered
// and released, followed by a cache clean-up, after its last row, or by
// bwReleaseBand when the loop ends early. `pinnedBand` is -1 while no band is
// pinned (volatile, so that it survives a jump back from a codec's error).
void bwEnterRow(BwImage *image, int y, volatile int &pinnedBand);
void bwLeaveRow(BwImage *image, int y, volatile int &pinnedBand);
void bwReleaseBand(BwImage *image, volatile int &pinnedBand);

// Copies row y between the picture and a packed RGBA buffer of the picture's
// format, in runs that end at the picture's 256-column boundaries.
void bwReadRow(BwImage *image, int y, uchar *out);
void bwWriteRow(BwImage *image, int y, const uchar *in);
