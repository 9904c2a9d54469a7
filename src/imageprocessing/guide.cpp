/*
 * Converts a guide between its stored position (pixels, or a percentage of the crop size) and a
 * ruler value measured from the crop centre, and packs it into a slash-separated text and back.
 */
#include "imageprocessing/guide.h"

#include <QStringList>

int Guide::getPixelPosition(int size) const
{
    // Percent example: size 200 and position 75 give int(150.0) - 100 = 50.
    if (unit == ObjectGuidePercent)
        return int(size * position / 100.0) - size / 2;
    return int(position);
}

void Guide::setPosition(int value, int size)
{
    // Inverse of getPixelPosition: value 50 and size 200 give (50 + 100) / 200.0 * 100 = 75. A
    // size of zero or less stores 0 instead of dividing.
    if (unit == ObjectGuidePercent)
        position = size > 0 ? (value + size / 2) / double(size) * 100.0 : 0.0;
    else
        position = value;
}

QString Guide::toString() const
{
    return QStringList{id,
                       orientation == Qt::Horizontal ? QStringLiteral("1") : QStringLiteral("0"),
                       QString::number(position, 'f', 2),
                       objectGuideUnitMap.value(unit, QStringLiteral("pixels")),
                       mirrored ? QStringLiteral("1") : QStringLiteral("0"),
                       locked ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char('/'));
}

bool Guide::fromString(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char('/'));
    if (fields.size() < 6)
        return false;
    id = fields[0];
    orientation = fields[1] == QLatin1String("1") ? Qt::Horizontal : Qt::Vertical;
    position = fields[2].toDouble();
    // ObjectGuidePixels is passed as the default unit for a unit name that does not match.
    unit = static_cast<ObjectGuideUnit>(keywordToValue(objectGuideUnitMap, fields[3], ObjectGuidePixels));
    mirrored = fields[4] == QLatin1String("1") ? 1 : 0;
    locked = fields[5] == QLatin1String("1");
    // Every guide read from text is marked global, whatever it was when written.
    global = true;
    return true;
}
