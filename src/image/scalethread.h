#pragma once

#include "image/bwimagethread.h"

#include "foundation/bwrect.h"

#include <QPointF>

// Job of BwImage::scaled: each destination pixel is the window average of the
// source under the kernel, widened by the reduction factor, in linear light.
class ScaleThread : public BwImageThread
{
public:
    BwRect lockedRect;
    // Moves every window by this many source pixels.
    QPointF shift;

protected:
    void runRows() override;
};
