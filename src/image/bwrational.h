#pragma once

// A rational number of a TIFF directory. Equality compares the fractions in
// lowest terms (a zero numerator is not reduced).
class BwRational
{
public:
    int numerator = 0;
    int denominator = 1;

    BwRational() = default;
    BwRational(int num, int den) : numerator(num), denominator(den) {}

    void simple();
    bool operator==(const BwRational &other) const;
    bool operator!=(const BwRational &other) const { return !(*this == other); }
};
