#pragma once

#include <QPolygon>
#include <QString>

// One mask polygon drawn on a grid slot, as read from a "maskpoly" node.
struct BwMaskPoly
{
    // Vertices in source-picture pixels.
    QPolygon points;
    // Identifier of the node it came from.
    QString id;
    int column = 0;
    int row = 0;
    int state = 0;
    bool reuseColumn = false;
    bool reuseRow = false;
    bool reuseState = false;
};
