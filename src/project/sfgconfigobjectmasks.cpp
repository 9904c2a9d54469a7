/*
 * Keeps the mask polygons in maskPolys, and adds, removes, clears and finds them by id.
 */
#include "project/sfgconfigobjectmasks.h"

SfgConfigObjectMasks::SfgConfigObjectMasks(const QDomNode &node)
    : BwConfigNode(node)
{
    SfgList::read(this, QStringLiteral("maskpoly"), maskPolys);
}

SfgConfigObjectMaskPoly *SfgConfigObjectMasks::addNewPolygon()
{
    return SfgList::add(this, QStringLiteral("maskpoly"), maskPolys);
}

void SfgConfigObjectMasks::removePolygon(SfgConfigObjectMaskPoly *poly)
{
    SfgList::remove(this, maskPolys, poly);
}

void SfgConfigObjectMasks::clear()
{
    SfgList::clear(this, maskPolys);
}

// Returns the first polygon with a matching id, or nullptr if none has it.
SfgConfigObjectMaskPoly *SfgConfigObjectMasks::getPolygonById(const QString &id) const
{
    for (SfgConfigObjectMaskPoly *poly : maskPolys) {
        if (poly->id() == id)
            return poly;
    }
    return nullptr;
}
