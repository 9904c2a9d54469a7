#pragma once

#include "image/bwcolor.h"
#include "image/bwimage.h"

#include <vector>

// Levels (black point, gamma, white point, neutral colour) of 8-bit or
// 16-bit pictures as one lookup table per colour channel, built once and
// applied to any run of pixels; alpha is kept.
class BwLevelTables
{
public:
    BwLevelTables(BwImageFormat format, int blackPoint, float gamma, int whitePoint, BwColor neutral);

    // False for float pictures (levels leave them as they are) and for
    // levels that map nothing (white point 0 or below, black point 256 or
    // above, gamma not above 0).
    bool isValid() const { return valid; }
    // Maps `pixels` pixels of the format from src to dst, which may be src.
    void apply(const uchar *src, uchar *dst, qint64 pixels) const;

private:
    BwImageFormat format;
    bool valid = false;
    std::vector<uchar> tables8[3];
    std::vector<quint16> tables16[3];
};
