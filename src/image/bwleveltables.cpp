/*
 * Builds one lookup table per colour channel that applies levels to 8-bit or 16-bit pixels, and
 * maps runs of pixels through those tables. For each code, an entry normalises it, subtracts the
 * black point, stretches by the white and black points, raises the result to 1 / gamma and scales
 * it by the channel's neutral-colour factor.
 */
#include "image/bwleveltables.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename T, int Max>
void buildLevelTables(std::vector<T> (&tables)[3], int blackPoint, float gamma, int whitePoint, const float factors[3])
{
    // Single precision but for the second factor of the scale.
    const float bp = blackPoint / 256.0f;
    const double scale = (256.0f / float(whitePoint)) * (256.0 / (256 - blackPoint));
    const float p = 1.0f / gamma;
    const float steps = float(Max) + 1.0f;
    for (int i = 0; i < 3; ++i) {
        tables[i].resize(size_t(Max) + 1);
        for (int j = 0; j <= Max; ++j) {
            // Example: 8-bit, black point 0, white point 256, gamma 1 and factor 1 give a scale of
            // 1, so entry j is round(256 * j / 256) = j, the identity.
            const double base = (float(j) / steps - bp) * scale;
            double v = 0.0;
            // Codes at or below the black point map to 0.
            if (base > 0.0)
                v = std::floor(steps * factors[i] * std::pow(base, p) + 0.5);
            tables[i][size_t(j)] = T(std::clamp(v, 0.0, double(Max)));
        }
    }
}

template <typename T>
void applyLevelTables(const T *src, T *dst, qint64 pixels, const std::vector<T> (&tables)[3])
{
    const T *t0 = tables[0].data();
    const T *t1 = tables[1].data();
    const T *t2 = tables[2].data();
    for (qint64 i = 0; i < pixels; ++i, src += 4, dst += 4) {
        dst[0] = t0[src[0]];
        dst[1] = t1[src[1]];
        dst[2] = t2[src[2]];
        // Alpha is copied. In-place use works because each pixel is read before it is written.
        dst[3] = src[3];
    }
}

} // namespace

BwLevelTables::BwLevelTables(BwImageFormat format, int blackPoint, float gamma, int whitePoint, BwColor neutral)
    : format(format)
{
    if (format == BwImageFormatFloat || whitePoint <= 0 || blackPoint >= 256 || !(gamma > 0.0f))
        return;
    float factors[3] = { 1.0f, 1.0f, 1.0f };
    const float comps[3] = { neutral.r, neutral.g, neutral.b };
    const float s = neutral.r + neutral.g + neutral.b;
    // Each factor is the neutral colour's mean divided by that channel, so the neutral colour
    // comes out grey. Example: (0.5, 0.25, 0.25) gives 2/3, 4/3 and 4/3. A zero channel maps to 0,
    // and a sum that is not above 0 keeps every factor at 1.
    if (s > 0.0f)
        for (int i = 0; i < 3; ++i)
            factors[i] = comps[i] != 0.0f ? s / (3.0f * comps[i]) : 0.0f;
    if (format == BwImageFormat8)
        buildLevelTables<uchar, 255>(tables8, blackPoint, gamma, whitePoint, factors);
    else
        buildLevelTables<quint16, 65535>(tables16, blackPoint, gamma, whitePoint, factors);
    valid = true;
}

void BwLevelTables::apply(const uchar *src, uchar *dst, qint64 pixels) const
{
    if (!valid)
        return;
    if (format == BwImageFormat8)
        applyLevelTables(src, dst, pixels, tables8);
    else
        applyLevelTables(reinterpret_cast<const quint16 *>(src), reinterpret_cast<quint16 *>(dst), pixels, tables16);
}
