#pragma once

#include <QString>

// Colour value of the image engine: four floats whose meaning (stored or
// linear-light values) is given by the pixel operation that uses them. A
// negative alpha tells BwImage::init not to fill.
class BwColor
{
public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    BwColor() = default;
    BwColor(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    // White balance: the neutral colour of a temperature/tint pair and back.
    void fromTempTint(float temperature, float tint);
    void toTempTint(float &temperature, float &tint) const;
    static BwColor tempTint(float temperature, float tint);

    QString toString() const;

    bool operator==(const BwColor &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const BwColor &o) const { return !(*this == o); }
};
