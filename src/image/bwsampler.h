#pragma once

#include "image/bwimage.h"

// Weighted averages of a window of pixels in linear light, with alpha as the
// weight of the colour. The worker jobs call these directly, not per pixel
// through the virtual BwImage interface.
class BwSampler
{
public:
    // Window of countX x countY pixels at (x, y), weight of (x + i, y + j) is
    // hWeights[i] * vWeights[j]. Pins the clipped window (sliding lockedRect
    // when given). Without fullNormalise the parts outside are left out, with
    // it they count as transparent.
    static BwColor window(BwImage *image, int x, int y, int countX, int countY, const float *hWeights,
                          const float *vWeights, bool fullNormalise, BwRect *lockedRect);
    // Window of w x h pixels at (x, y) with row-major weights; pins nothing.
    static BwColor window2D(BwImage *image, int x, int y, int w, int h, const float *weights);
};
