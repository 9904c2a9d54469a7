#pragma once

#include <QColor>
#include <QString>

// A double as C's "%g": six significant digits, "." as decimal point.
QString jsNumber(double value);
// Text for the inside of a script string in either kind of quotes:
// backslashes, quotes, control characters and line separators escaped, and
// the slash of "</" so the text can never close a script element.
QString jsText(const QString &text);
// A file's path relative to the skin script as an address: every byte of
// its UTF-8 form but letters, digits, "-._~" and "/" percent-encoded, so
// that "#", "?" and "%" in folder names stay part of the path.
QString urlPath(const QString &path);
// "rgba(r,g,b,a)" with the alpha from 0 to 1.
QString cssRgbaColor(const QColor &color);
