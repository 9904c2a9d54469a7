#pragma once

#include "image/bwimagethread.h"

// Job of BwImage::fastScaled: nearest source pixel, stored values copied.
class FastScaleThread : public BwImageThread
{
protected:
    void runRows() override;
};
