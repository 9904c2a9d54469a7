/*
 * Builds one output object for each recognised child element, keeping document order, and
 * remembers the tag names it did not recognise.
 */
#include "project/sfgconfigobjectoutput.h"

#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectoutputqtvr.h"

SfgConfigObjectOutput::SfgConfigObjectOutput(const QDomNode &node)
    : BwConfigNode(node)
{
    for (QDomElement e = node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        SfgConfigObjectOutputItem *item = nullptr;
        if (e.tagName() == QLatin1String("flash"))
            item = new SfgConfigObjectOutputFlash(e);
        else if (e.tagName() == QLatin1String("qtvr"))
            item = new SfgConfigObjectOutputQtvr(e);
        else if (e.tagName() == QLatin1String("htmlcss"))
            item = new SfgConfigObjectOutputHtmlCss(e);
        if (item) {
            // Parenting puts the item in this node's QObject tree. The destructor deletes items
            // first, which takes each one out of the child list, so it is not deleted a second
            // time.
            item->setParent(this);
            items.append(item);
        } else {
            unknownKinds.append(e.tagName());
        }
    }
}

SfgConfigObjectOutput::~SfgConfigObjectOutput()
{
    qDeleteAll(items);
}
