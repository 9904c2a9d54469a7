/*
 * Forwards BwImage's windowed filtering to BwSampler, and samples the picture at a fractional
 * point with the configured filter kernel.
 */
#include "image/bwimage.h"

#include "image/bwresamplekernels.h"
#include "image/bwsampler.h"

#include <cmath>

BwColor BwImage::filter(int x, int y, int countX, int countY, float *hWeights, float *vWeights, bool fullNormalise,
                        BwRect *lockedRect)
{
    return BwSampler::window(this, x, y, countX, countY, hWeights, vWeights, fullNormalise, lockedRect);
}

BwColor BwImage::filterXYPreLocked(int x, int y, int w, int h, float *weights)
{
    return BwSampler::window2D(this, x, y, w, h, weights);
}

BwColor BwImage::pixelFiltered(float x, float y, bool fullNormalise)
{
    // Far outside (or not a number): nothing to sample.
    if (!(std::fabs(x) < 1e8f && std::fabs(y) < 1e8f) || !filterFunc)
        return BwColor(0, 0, 0, 0);
    const int MaxTaps = 12;
    const int c = int(std::ceil(filterSupport));
    const int n = std::min(2 * c, MaxTaps);
    float h[MaxTaps], v[MaxTaps];
    // The window starts c pixels before the ceiling of the point and has at most 12 taps. Example:
    // x = 10.3 with support 2 gives c = 2 and x0 = 9, so the taps sit at 9..12 with offsets 1.3,
    // 0.3, -0.7 and -1.7.
    const int x0 = int(std::ceil(x)) - c;
    const int y0 = int(std::ceil(y)) - c;
    for (int i = 0; i < n; ++i) {
        h[i] = filterFunc(x - float(x0 + i), filterSupport);
        v[i] = filterFunc(y - float(y0 + i), filterSupport);
    }
    return BwSampler::window(this, x0, y0, n, n, h, v, fullNormalise, nullptr);
}
