#pragma once

#include "image/bwimagethread.h"

#include "image/bwlinearrow.h"

#include <cmath>

// Job of BwImage::applyUnsharpMask: a separable blur of the job's rows through
// a one-row buffer, then the unsharp rule against the original. The job's
// rows are the destination's; the source's are sourceTop further down.
class UnsharpMaskThread : public BwImageThread
{
public:
    // The unsharp rule on linear colours: push o away from its blur b when
    // their mean difference, times the amount, passes the threshold.
    static BwV4 sharpen(BwV4 o, BwV4 b, float amount, float threshold)
    {
        const float diff = (std::fabs(o[0] - b[0]) + std::fabs(o[1] - b[1]) + std::fabs(o[2] - b[2])) / 3.0f;
        if (diff * amount > threshold) {
            const float a = o[3];
            o += (o - b) * amount;
            o[3] = a;
        }
        return o;
    }

    // Source row of the destination's row 0.
    int sourceTop = 0;
    int kernelLength = 0;
    const float *kernelWeights = nullptr;
    float amount = 0.0f;
    float threshold = 0.0f;

protected:
    void runRows() override;
};
