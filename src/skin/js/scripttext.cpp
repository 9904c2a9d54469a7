#include "skin/js/scripttext.h"

#include "foundation/bwtexthelpers.h"

QString jsNumber(double value)
{
    return QString::number(value, 'g', 6);
}

QString jsText(const QString &text)
{
    return QString::fromLatin1(escapeJson(text)).replace(QLatin1Char('\''), QLatin1String("\\x27"));
}

QString cssRgbaColor(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(jsNumber(color.alpha() / 255.0));
}
