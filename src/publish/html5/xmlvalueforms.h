#pragma once

#include <QColor>
#include <QString>

// Text forms of the values in the XML player configuration.
namespace XmlValue {
inline QString integer(int value) { return QString::number(value); }
inline QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
// Up to 16 significant digits, no trailing zeros.
inline QString real(double value) { return QString::asprintf("%.16g", value); }
// Single precision, 6 significant digits.
inline QString shortReal(float value) { return QString::asprintf("%g", double(value)); }
// "0x" and six lower-case hex digits; the alpha is left out.
inline QString colour(const QColor &c) { return QString::asprintf("0x%02x%02x%02x", c.red(), c.green(), c.blue()); }
inline QString alpha(const QColor &c) { return real(c.alpha() / 255.0); }
} // namespace XmlValue
