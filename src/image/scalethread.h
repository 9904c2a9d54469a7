#pragma once

#include "image/bwimagethread.h"

#include "foundation/bwrect.h"

#include <QPointF>
#include <QSizeF>

// Job of BwImage::scaled: each destination pixel is the window average of the
// source under the kernel, widened by the reduction factor, in linear light.
class ScaleThread : public BwImageThread
{
public:
    BwRect lockedRect;
    // Moves every window by this many source pixels.
    QPointF shift;
    // The source pixels the destination spans, when not the whole source
    // (a fraction of its last pixel, say).
    QSizeF extent;

protected:
    void runRows() override;
};
