/*
 * Expands "%", then any "0" characters, then a letter, into the letter's zero-padded value; every
 * other character is copied unchanged.
 */
#include "publish/html5/tilepattern.h"

QString expandTilePattern(const QString &pattern, const QMap<QChar, int> &variables)
{
    QString result;
    result.reserve(pattern.size() + 8);
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('%')) {
            result.append(pattern.at(i));
            continue;
        }
        int width = 1;
        ++i;
        while (i < pattern.size() && pattern.at(i) == QLatin1Char('0')) {
            ++width;
            ++i;
        }
        int value = 0;
        if (i < pattern.size()) {
            const QChar letter = pattern.at(i);
            const QChar lower = letter.toLower();
            // The letter is consumed by the loop's ++i. With c = 4, "%00c" gives width 3 and
            // "004", and "%0C" gives width 2 and "05". A "%" at the end with no letter writes 0 at
            // its width.
            value = variables.value(lower, 0) + (lower != letter ? 1 : 0);
        }
        result.append(QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')));
    }
    return result;
}
