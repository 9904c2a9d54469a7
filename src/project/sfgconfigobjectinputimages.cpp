/*
 * Keeps the grid's picture entries in items and adds, removes or clears them through the SfgList
 * helpers on this node.
 */
#include "project/sfgconfigobjectinputimages.h"

SfgConfigObjectInputImages::SfgConfigObjectInputImages(const QDomNode &node)
    : BwConfigNode(node)
{
    SfgList::read(this, QStringLiteral("image"), items);
}

SfgConfigObjectInputImage *SfgConfigObjectInputImages::addNewItem()
{
    return SfgList::add(this, QStringLiteral("image"), items);
}

void SfgConfigObjectInputImages::removeItem(SfgConfigObjectInputImage *item)
{
    SfgList::remove(this, items, item);
}

void SfgConfigObjectInputImages::removeAllItems()
{
    SfgList::clear(this, items);
}
