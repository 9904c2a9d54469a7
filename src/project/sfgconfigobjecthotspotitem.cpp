/*
 * Loads a hotspot's point and polygon entries into two lists, adds new entries to them, and shifts
 * all of them when the pictures are cropped.
 */
#include "project/sfgconfigobjecthotspotitem.h"

#include "project/polystring.h"

namespace {
const QString pointTag = QStringLiteral("pointitem");
const QString polyTag = QStringLiteral("polyitem");
} // namespace

SfgConfigObjectHotspotItem::SfgConfigObjectHotspotItem(const QDomNode &node)
    : BwConfigNode(node)
{
    SfgList::read(this, pointTag, pointItems);
    SfgList::read(this, polyTag, polyItems);
}

SfgConfigObjectHotspotPointItem *SfgConfigObjectHotspotItem::addNewPointHSItem()
{
    return SfgList::add(this, pointTag, pointItems);
}

SfgConfigObjectHotspotPolyItem *SfgConfigObjectHotspotItem::addNewPolyHSItem()
{
    return SfgList::add(this, polyTag, polyItems);
}

// Subtracts the crop origin from each point, so a point at (130, 80) with a crop at (100, 50) ends
// up at (30, 30).
void SfgConfigObjectHotspotItem::applyCrop(int x, int y)
{
    for (SfgConfigObjectHotspotPointItem *point : qAsConst(pointItems)) {
        point->setXPos(point->xPos() - x);
        point->setYPos(point->yPos() - y);
    }
    for (SfgConfigObjectHotspotPolyItem *poly : qAsConst(polyItems)) {
        QStringList moved;
        for (const QString &text : poly->polygons()) {
            QPolygon points;
            parsePolyString(text, &points);
            points.translate(-x, -y);
            moved << generatePolyString(points);
        }
        // The whole list is written back in one call and in the same order, so polygon i stays
        // polygon i.
        poly->setPolygons(moved);
    }
}
