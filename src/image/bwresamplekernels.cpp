/*
 * Defines the resampling kernels as plain functions of the scaled distance, most of them zero
 * outside a fixed radius. setupFilter() maps a kernel number to a function and its support radius
 * through a table in FilterType order. Only the two windowed kernels read the second argument,
 * stretching the Blackman window over their support. configuredFilter() returns the stored number
 * unchecked, and setupFilter() turns anything outside 1..16 into Cubic.
 */
#include "image/bwresamplekernels.h"

#include <QSettings>

#include <cmath>
#include <limits>

namespace BwKernel {

static const float Pi = 3.14159265358979323846f;

float Box(float x, float)
{
    // The interval is half-open, so a sample on a boundary falls to one side only and two
    // neighbouring boxes never both count it.
    return (x >= -0.5f && x < 0.5f) ? 1.0f : 0.0f;
}

float Triangle(float x, float)
{
    if (x >= -1.0f && x < 0.0f)
        return x + 1.0f;
    if (x >= 0.0f && x < 1.0f)
        return 1.0f - x;
    return 0.0f;
}

float Hermite(float x, float)
{
    if (x >= -1.0f && x < 1.0f)
        return (2.0f * std::fabs(x) - 3.0f) * x * x + 1.0f;
    return 0.0f;
}

float Hanning(float x, float)
{
    return std::fabs(x) <= 1.0f ? 0.5f + 0.5f * std::cos(Pi * x) : 0.0f;
}

float Hamming(float x, float)
{
    return std::fabs(x) <= 1.0f ? 0.54f + 0.46f * std::cos(Pi * x) : 0.0f;
}

float Blackman(float x, float)
{
    if (x >= -1.0f && x <= 1.0f)
        return 0.42f + 0.5f * std::cos(Pi * x) + 0.08f * std::cos(2.0f * Pi * x);
    return 0.0f;
}

float Gaussian(float x, float)
{
    return 0.7978845608028654f * std::exp(-2.0f * x * x);
}

float Gaussian_2(float x, float)
{
    return 0.3989422804014327f * std::exp(-4.0f * x * x);
}

float Quadratic(float x, float)
{
    // The pieces meet: at 0.5 the middle piece gives 0.75 - 0.25 = 0.5 and the outer piece gives
    // 0.5 * 1 * 1 = 0.5.
    if (x >= -1.5f && x < -0.5f)
        return 0.5f * (x + 1.5f) * (x + 1.5f);
    if (x >= -0.5f && x < 0.5f)
        return 0.75f - x * x;
    if (x >= 0.5f && x < 1.5f)
        return 0.5f * (x - 1.5f) * (x - 1.5f);
    return 0.0f;
}

float Cubic(float x, float)
{
    if (x >= -2.0f && x < -1.0f)
        return (2.0f + x) * (2.0f + x) * (2.0f + x) / 6.0f;
    // At 0 this gives 4/6, and at 1 it gives (3 - 6 + 4) / 6 = 1/6, which matches the outer piece
    // there.
    if (x >= -1.0f && x < 1.0f)
        return (x * x * (3.0f * std::fabs(x) - 6.0f) + 4.0f) / 6.0f;
    if (x >= 1.0f && x < 2.0f)
        return (2.0f - x) * (2.0f - x) * (2.0f - x) / 6.0f;
    return 0.0f;
}

float Catrom(float x, float)
{
    const float ax = std::fabs(x);
    // This gives 1 at 0, and the outer piece gives 0.5 * (4 - 8 + 4) = 0 at 1, so the kernel
    // passes through the samples.
    if (ax < 1.0f)
        return 0.5f * (x * x * (3.0f * ax - 5.0f) + 2.0f);
    if (x >= -2.0f && x < 2.0f)
        return 0.5f * (ax * (ax * (5.0f - ax) - 8.0f) + 4.0f);
    return 0.0f;
}

float Mitchell(float x, float)
{
    const float ax = std::fabs(x);
    if (ax < 1.0f)
        return x * x * (1.1666666666666667f * ax - 2.0f) + 0.8888888888888888f;
    if (x >= -2.0f && x < 2.0f)
        return 1.7777777777777777f - 3.3333333333333335f * ax + 2.0f * x * x - 0.3888888888888889f * ax * ax * ax;
    return 0.0f;
}

float Sinc(float x)
{
    // Returns the limit at 0 and avoids 0/0.
    if (x == 0.0f)
        return 1.0f;
    const float t = Pi * x;
    return std::sin(t) / t;
}

// Power series of J1 for x * x < 20, the range in which std::cyl_bessel_j
// takes it too, evaluated in the same steps so the values stay bit for bit:
// the library's version calls lgamma, which writes the global signgam and so
// races when jobs evaluate kernels on several threads.
static double seriesJ1(double x)
{
    // Avoids log(0); J1(0) is 0.
    if (x == 0.0)
        return 0.0;
    const double half = x / 2.0;
    const double factor = std::exp(std::log(half));
    const double step = -half * half;
    double sum = 1.0;
    double term = 1.0;
    for (unsigned i = 1; i < 200; ++i) {
        // Term i is term i - 1 times -(x/2)^2 / (i (i + 1)). The loop ends when a term falls below
        // one epsilon relative to the sum, or after 199 terms.
        term *= step / (double(i) * (1.0 + double(i)));
        sum += term;
        if (std::fabs(term / sum) < std::numeric_limits<double>::epsilon())
            break;
    }
    return factor * sum;
}

float J1(float t)
{
    // J1 is odd, so it is evaluated on |t| and the sign is restored afterwards.
    const double at = std::fabs(double(t));
    const double v = at * at < 20.0 ? seriesJ1(at) : std::cyl_bessel_j(1.0, at);
    return float(t < 0 ? -v : v);
}

float Bessel(float x)
{
    if (x == 0.0f)
        return Pi / 4.0f;
    return J1(Pi * x) / (2.0f * x);
}

float Lanczos_2(float x, float)
{
    if (x == 0.0f)
        return 1.0f;
    if (std::fabs(x) < 2.0f)
        return Sinc(x) * Sinc(x / 2.0f);
    return 0.0f;
}

float Lanczos_3(float x, float)
{
    if (x == 0.0f)
        return 1.0f;
    if (std::fabs(x) < 3.0f)
        return Sinc(x) * Sinc(x / 3.0f);
    return 0.0f;
}

float BlackmanBessel(float x, float support)
{
    // x / support maps [-support, support] onto the window's [-1, 1].
    return Blackman(x / support, support) * Bessel(x);
}

float BlackmanSinc(float x, float support)
{
    return Blackman(x / support, support) * Sinc(x);
}

} // namespace BwKernel

void setupFilter(int number, BwFilterFunc &func, float &support)
{
    using namespace BwKernel;
    struct Entry {
        BwFilterFunc func;
        float support;
    };
    static const Entry table[] = {
        { Box, 0.5f },         { Triangle, 1.0f },   { Hermite, 1.0f },       { Hanning, 1.0f },
        { Hamming, 1.0f },     { Blackman, 1.0f },   { Gaussian, 1.25f },     { Gaussian_2, 1.0f },
        { Quadratic, 1.5f },   { Cubic, 2.0f },      { Catrom, 2.0f },        { Mitchell, 2.0f },
        { Lanczos_2, 2.0f },   { Lanczos_3, 3.0f },  { BlackmanBessel, 3.2383f }, { BlackmanSinc, 4.0f },
    };
    // Entry number - 1 is used. Example: 12 gives Mitchell with 2.0, while 0 or 17 gives table[9],
    // which is Cubic with 2.0.
    const Entry &e = (number >= 1 && number <= 16) ? table[number - 1] : table[FilterCubic - 1];
    func = e.func;
    support = e.support;
}

int configuredFilter()
{
    // A missing key gives Mitchell. A value that is not a number converts to 0, which setupFilter
    // treats as Cubic.
    return QSettings().value(QStringLiteral("image/filter"), int(FilterMitchell)).toInt();
}
