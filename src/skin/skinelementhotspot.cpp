/*
 * Gives the hotspot template a fixed selection square and keeps its distortion settings after the
 * base element's fields.
 */
#include "skin/skinelementhotspot.h"

#include "skin/slmconfigskinelement.h"

QRect SkinElementHotspot::selectRect(bool)
{
    // Inclusive corners, so a 20 x 20 square from x-10 to x+9.
    return QRect(QPoint(x() - 10, y() - 10), QPoint(x() + 9, y() + 9));
}

void SkinElementHotspot::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    SkinElement::save(node, zip, counter);
    node->setDistort(distort);
    node->setDistortDistance(distortdistance);
}

void SkinElementHotspot::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElement::load(node, zip);
    distort = node->distort();
    distortdistance = node->distortDistance();
}
