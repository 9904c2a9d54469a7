/*
 * Declares an integer rectangle whose corners both belong to it. Its size and growth operations
 * treat the -1 marker as no area.
 */
#pragma once

#include <QRect>

// Integer rectangle with inclusive corners; -1 in any coordinate means empty.
class BwRect
{
public:
    int x1 = -1;
    int x2 = -1;
    int y1 = -1;
    int y2 = -1;

    BwRect() = default;
    BwRect(int left, int top, int right, int bottom) { setCoords(left, top, right, bottom); }

    bool isEmpty() const { return x1 == -1 || x2 == -1 || y1 == -1 || y2 == -1; }
    // Inclusive corners add one: x1 = 2 and x2 = 5 give width 4.
    int width() const { return isEmpty() ? 0 : x2 - x1 + 1; }
    int height() const { return isEmpty() ? 0 : y2 - y1 + 1; }

    void setCoords(int left, int top, int right, int bottom);
    void include(int x, int y);
    void united(const BwRect &other);
    bool contains(int x, int y) const;
    QRect asQRect() const { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

    // All four coordinates are compared as stored.
    bool operator==(const BwRect &o) const { return x1 == o.x1 && x2 == o.x2 && y1 == o.y1 && y2 == o.y2; }
    bool operator!=(const BwRect &o) const { return !(*this == o); }
};
