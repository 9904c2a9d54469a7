/*
 * Keeps the transform element's individualtransform and dewobbletransform children as two node
 * lists, which the constructor reads in document order. Adding builds a detached element, sets its
 * keys, then appends it to both the list and the element. Removing unlinks the element and drops
 * the node. Lookups scan the list in order and return the first match, or null.
 */
#include "project/sfgconfigobjecttransform.h"

namespace {
const QString individualTag = QStringLiteral("individualtransform");
const QString dewobbleTag = QStringLiteral("dewobbletransform");
} // namespace

SfgConfigObjectTransform::SfgConfigObjectTransform(const QDomNode &node)
    : BwConfigNode(node)
{
    SfgList::read(this, individualTag, individualTransforms);
    SfgList::read(this, dewobbleTag, dewobbleTransforms);
}

SfgConfigObjectTransformIndividual *SfgConfigObjectTransform::addNewIndividualTransform(int row, int column,
                                                                                       int state)
{
    // The node is a child object of this transform from here on, before it joins the list, so it
    // is deleted along with this transform.
    auto *item = SfgList::create<SfgConfigObjectTransformIndividual>(this, individualTag);
    item->setRow(row);
    item->setColumn(column);
    item->setState(state);
    return SfgList::attach(this, individualTransforms, item);
}

void SfgConfigObjectTransform::removeIndividualTransform(SfgConfigObjectTransformIndividual *item)
{
    SfgList::remove(this, individualTransforms, item);
}

void SfgConfigObjectTransform::clearIndividualTransforms()
{
    // Removes from the front until the list is empty; each removed node remains a child object of
    // this transform.
    SfgList::clear(this, individualTransforms);
}

SfgConfigObjectTransformIndividual *
SfgConfigObjectTransform::getIndividualTransformByRowColumnState(int row, int column, int state) const
{
    // Returns the first match in list order, so an entry with the same row, column and state added
    // later is never found.
    for (SfgConfigObjectTransformIndividual *item : individualTransforms) {
        if (item->row() == row && item->column() == column && item->state() == state)
            return item;
    }
    return nullptr;
}

SfgConfigObjectTransformDewobble *SfgConfigObjectTransform::addNewDewobbleTransform(int row, int state)
{
    auto *item = SfgList::create<SfgConfigObjectTransformDewobble>(this, dewobbleTag);
    item->setRow(row);
    item->setState(state);
    return SfgList::attach(this, dewobbleTransforms, item);
}

void SfgConfigObjectTransform::removeDewobbleTransform(SfgConfigObjectTransformDewobble *item)
{
    SfgList::remove(this, dewobbleTransforms, item);
}

void SfgConfigObjectTransform::clearDewobbleTransforms()
{
    SfgList::clear(this, dewobbleTransforms);
}

SfgConfigObjectTransformDewobble *SfgConfigObjectTransform::getDewobbleTransformByRowState(int row,
                                                                                          int state) const
{
    for (SfgConfigObjectTransformDewobble *item : dewobbleTransforms) {
        if (item->row() == row && item->state() == state)
            return item;
    }
    return nullptr;
}
