/*
 * Updates a BwRect's inclusive corners, treating the empty rectangle as having no corners.
 */
#include "foundation/bwrect.h"

#include <algorithm>

void BwRect::setCoords(int left, int top, int right, int bottom)
{
    x1 = left;
    y1 = top;
    x2 = right;
    y2 = bottom;
}

void BwRect::include(int x, int y)
{
    // An empty rectangle becomes the single point: including (3,4) gives corners (3,4,3,4), width
    // 1.
    if (isEmpty()) {
        setCoords(x, y, x, y);
        return;
    }
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
}

void BwRect::united(const BwRect &other)
{
    if (other.isEmpty())
        return; // nothing to add; keeps an empty other from spreading -1 corners
    if (isEmpty()) {
        *this = other;
        return;
    }
    x1 = std::min(x1, other.x1);
    y1 = std::min(y1, other.y1);
    x2 = std::max(x2, other.x2);
    y2 = std::max(y2, other.y2);
}

bool BwRect::contains(int x, int y) const
{
    // An empty rectangle contains no point.
    return !isEmpty() && x1 <= x && x <= x2 && y1 <= y && y <= y2;
}
