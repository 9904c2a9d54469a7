/*
 * Stores the mask flag after the resizable box's size and reads it back in the same order.
 */
#include "skin/skinelementcontainer.h"

#include "skin/slmconfigskinelement.h"

void SkinElementContainer::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    SkinElementResizable::save(node, zip, counter);
    node->setMask(mask);
}

void SkinElementContainer::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElementResizable::load(node, zip);
    mask = node->mask();
}
