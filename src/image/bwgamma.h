#pragma once

// The sRGB-like gamma of the linear-light conversions: stored values are
// linear values raised to 1/2.2.
namespace BwGamma {

constexpr float kInverseGamma = 0.45454547f;

// v, or 0 for a negative value or NaN.
inline float positive(float v)
{
    return v > 0.0f ? v : 0.0f;
}

} // namespace BwGamma
