/*
 * Maps white balance to a neutral colour: r = 0.5^t, g = 0.5^tint, b = 2^t, scaled to a mean of 1.
 * For t = 1 and tint = 0 this gives about (0.43, 0.86, 1.71).
 */
#include "image/bwcolor.h"

#include <cmath>

void BwColor::fromTempTint(float temperature, float tint)
{
    r = powf(0.5f, temperature);
    g = powf(0.5f, tint);
    b = powf(2.0f, temperature);
    const float mean = (r + g + b) / 3.0f;
    if (mean > 0.0f) {
        r /= mean;
        g /= mean;
        b /= mean;
    }
}

void BwColor::toTempTint(float &temperature, float &tint) const
{
    // Since r/b = 0.5^(2t), the scaling cancels. If r or b is not positive, temperature keeps the
    // caller's value.
    if (b > 0.0f && r > 0.0f)
        temperature = logf(r / b) * 0.5f / logf(0.5f);
    const float s = powf(2.0f, temperature) * r + powf(0.5f, temperature) * b;
    tint = s > 0.0f ? logf(2.0f * g / s) / logf(0.5f) : 0.0f;
}

BwColor BwColor::tempTint(float temperature, float tint)
{
    BwColor colour(0, 0, 0, 0);
    colour.fromTempTint(temperature, tint);
    return colour;
}

QString BwColor::toString() const
{
    return QStringLiteral("(%1,%2,%3)").arg(double(r)).arg(double(g)).arg(double(b));
}
