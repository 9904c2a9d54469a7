/*
 * Binds the sharpening switch and its three parameters to keys of the sharpen element; a missing
 * value reads as off, amount 60, threshold 0 and radius 1.2.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// Unsharp-mask sharpening after scaling, element "sharpen".
class SfgConfigObjectSharpen : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable WRITE setEnable)
    Q_PROPERTY(double amount READ amount WRITE setAmount)
    Q_PROPERTY(double threshold READ threshold WRITE setThreshold)
    Q_PROPERTY(double radius READ radius WRITE setRadius)

public:
    explicit SfgConfigObjectSharpen(const QDomNode &node) : BwConfigNode(node) {}

    SFG_BOOL_VALUE(enable, setEnable, "enable", 0)
    SFG_DOUBLE_VALUE(amount, setAmount, "amount", 60.0)
    SFG_DOUBLE_VALUE(threshold, setThreshold, "threshold", 0.0)
    SFG_DOUBLE_VALUE(radius, setRadius, "radius", 1.2)
};
