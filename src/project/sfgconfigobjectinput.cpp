/*
 * Makes the picture list child together with the input settings and destroys it with them.
 */
#include "project/sfgconfigobjectinput.h"

#include "project/sfgconfigobjectinputimages.h"

SfgConfigObjectInput::SfgConfigObjectInput(const QDomNode &node)
    : BwConfigNode(node)
{
    images = SfgChild::create<SfgConfigObjectInputImages>(this, "images");
}

SfgConfigObjectInput::~SfgConfigObjectInput()
{
    SfgChild::destroy(images);
}
