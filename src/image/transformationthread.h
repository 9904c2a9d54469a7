#pragma once

#include "image/bwimagethread.h"

#include "foundation/bwrect.h"
#include "image/bwmatrix3d.h"

// Job of BwImage::transform: destination pixel (x, y) samples the source at
// (x m00 + y m10 + m20, x m01 + y m11 + m21), filtered or nearest.
class TransformationThread : public BwImageThread
{
public:
    BwRect lockedRect;
    bool filtered = true;
    BwMatrix3d<float> matrix;

protected:
    void runRows() override;
};
