/*
 * Writes a polygon as back-to-back "(x,y)" groups and reads such text back by regular-expression
 * matching, ignoring text between groups.
 */
#include "project/polystring.h"

#include <QRegularExpression>

QString generatePolyString(const QPolygon &polygon)
{
    QString text;
    for (const QPoint &point : polygon)
        text += QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y());
    return text;
}

void parsePolyString(const QString &text, QPolygon *polygon)
{
    static const QRegularExpression group(QStringLiteral("(\\(-?\\d+,-?\\d+\\)*)"));
    for (auto it = group.globalMatch(text); it.hasNext();) {
        QString token = it.next().captured(0).trimmed();
        // Strips the outer parentheses: "(3,-4)" becomes "3,-4", which is split at the comma into
        // the point (3,-4).
        token = token.mid(1, token.size() - 2);
        const int comma = token.indexOf(QLatin1Char(','));
        polygon->append(QPoint(token.left(comma).toInt(), token.mid(comma + 1).toInt()));
    }
}
