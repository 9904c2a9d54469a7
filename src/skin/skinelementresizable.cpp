/*
 * Gives an element its own width and height, stored after the base fields.
 */
#include "skin/skinelementresizable.h"

#include "skin/slmconfigskinelement.h"

void SkinElementResizable::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    SkinElement::save(node, zip, counter);
    node->setWidth(width);
    node->setHeight(height);
}

void SkinElementResizable::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElement::load(node, zip);
    // Unforced: a stored size of 5 or less keeps the current one, 100 x 20 on a fresh element.
    setW(node->width(), false);
    setH(node->height(), false);
}

void SkinElementResizable::setW(int w, bool force)
{
    if (w > 5 || force)
        width = w;
}

void SkinElementResizable::setH(int h, bool force)
{
    if (h > 5 || force)
        height = h;
}
