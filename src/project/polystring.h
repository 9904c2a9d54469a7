#pragma once

#include <QPolygon>
#include <QString>

// The polygon text shared by mask polygons and polygon hotspots: one "(x,y)"
// group per point, back to back.
QString generatePolyString(const QPolygon &polygon);

// Appends every point found in text, negative coordinates included;
// malformed groups are skipped or read as 0.
void parsePolyString(const QString &text, QPolygon *polygon);
