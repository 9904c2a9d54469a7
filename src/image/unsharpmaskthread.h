#pragma once

#include "image/bwimagethread.h"

#include "image/bwlinearrow.h"

#include <cmath>

// Job of BwImage::applyUnsharpMask: a separable blur of the job's rows through
// a one-row buffer, then the unsharp rule against the original. The job's
// rows are the destination's; the source's are sourceTop further down.
// Opaque rows of 8-bit pictures are blurred horizontally once each, as they
// come under the kernel, then vertically for every row.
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

private:
    struct Rows;
    // Destination row `row` from the source rows y1 .. y2 - 1 around it.
    void sharpenRow(Rows &rows, int row, int y1, int y2);
    // The same for plain 8-bit pictures whose rows y1 .. y2 - 1 are opaque.
    void sharpenOpaqueRow(Rows &rows, int row, int y1, int y2);
};
