/*
 * Marker geometry comes from the elements named by its two clone ids, looked up from the skin's
 * root; the record holds both ids and the node id.
 */
#include "skin/skinelementmarker.h"

#include "skin/skin.h"
#include "skin/slmconfigskinelement.h"

QRect SkinElementMarker::selectRect(bool noClones)
{
    // A 25 x 25 square from (x-5, y-5), joined with the clone outlines, then grown by 2 on each
    // side.
    const QRect square(QPoint(x() - 5, y() - 5), QPoint(x() + 19, y() + 19));
    return square.united(outlineRect(noClones)).adjusted(-2, -2, 2, 2);
}

QRect SkinElementMarker::outlineRect(bool noClones)
{
    QRect r(x(), y(), 0, 0);
    if (noClones)
        return r;
    for (const QString &cloneId : {normalcloneid, activecloneid}) {
        if (SkinElement *clone = skin->root->findElement(cloneId, false)) {
            // Passing true keeps a clone that is itself a marker from looking up clones again.
            QRect outline = clone->outlineRect(true);
            outline.moveTopLeft(QPoint(x(), y()));
            r = r.united(outline);
        }
    }
    return r;
}

void SkinElementMarker::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    SkinElement::save(node, zip, counter);
    node->setNormalCloneId(normalcloneid);
    node->setActiveCloneId(activecloneid);
    node->setNodeId(nodeid);
}

void SkinElementMarker::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElement::load(node, zip);
    normalcloneid = node->normalCloneId();
    activecloneid = node->activeCloneId();
    nodeid = node->nodeId();
}
