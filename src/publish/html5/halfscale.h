#pragma once

class BwImage;

// A new 8-bit picture of w x h, each pixel the mean of the 2 x 2 block of
// source it covers (the last column or row of an odd size averages what is
// there); null when source is not a plain 8-bit picture or w x h is not half
// its size rounded up. Used for the halved resolution levels of the tiles.
BwImage *halveImage(BwImage *source, int w, int h);
