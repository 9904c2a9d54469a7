/*
 * Reduces a fraction by the greatest common divisor of its magnitudes, and compares two fractions
 * after reducing copies of both.
 */
#include "image/bwrational.h"

#include <cstdlib>

void BwRational::simple()
{
    if (numerator == 0 || denominator == 1 || numerator == 1 || numerator == -1)
        return;
    // Magnitudes are taken as long long so that an INT_MIN part has one. Example: 4/6 ends with a
    // = 2 and becomes 2/3; signs stay where they are.
    long long a = std::llabs(static_cast<long long>(numerator));
    long long b = std::llabs(static_cast<long long>(denominator));
    while (b != 0) {
        const long long t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        numerator = static_cast<int>(numerator / a);
        denominator = static_cast<int>(denominator / a);
    }
}

bool BwRational::operator==(const BwRational &other) const
{
    BwRational x = *this;
    BwRational y = other;
    x.simple();
    y.simple();
    return x.numerator == y.numerator && x.denominator == y.denominator;
}
