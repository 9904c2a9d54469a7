/*
 * Helpers that turn C++ values into text for generated JavaScript and CSS: numbers, string
 * contents, URL paths and rgba colours.
 */
#include "skin/js/scripttext.h"

#include <QUrl>

QString jsNumber(double value)
{
    // 'g' with six digits gives "0.5" for 0.5 and "1.23457e+06" for 1234567. Both are valid script
    // number literals.
    return QString::number(value, 'g', 6);
}

QString jsText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('/') && i > 0 && text.at(i - 1) == QLatin1Char('<')) {
            out += QLatin1String("\\/");
        } else if (u < 0x20 || u == 0x7f) {
            // Control characters become two-digit hex escapes, so a newline becomes \x0a.
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else if (u == 0x2028 || u == 0x2029) {
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

QString urlPath(const QString &path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

QString cssRgbaColor(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(jsNumber(color.alpha() / 255.0));
}
