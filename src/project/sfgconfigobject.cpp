/*
 * Builds and tears down the six child configuration nodes of the "object" root: the constructor
 * creates each from this node under its key string, and the destructor destroys all six.
 */
#include "project/sfgconfigobject.h"

#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectuserdata.h"

SfgConfigObject::SfgConfigObject(const QDomNode &node)
    : BwConfigNode(node)
{
    createCfgChilds();
}

SfgConfigObject::~SfgConfigObject()
{
    deleteCfgChilds();
}

// Every child created here has a matching destroy call in deleteCfgChilds; a new child needs both.
void SfgConfigObject::createCfgChilds()
{
    input = SfgChild::create<SfgConfigObjectInput>(this, "input");
    control = SfgChild::create<SfgConfigObjectControl>(this, "control");
    userdata = SfgChild::create<SfgConfigObjectUserdata>(this, "userdata");
    imageProcessing = SfgChild::create<SfgConfigObjectImageProcessing>(this, "imageprocessing");
    output = SfgChild::create<SfgConfigObjectOutput>(this, "output");
    hotspots = SfgChild::create<SfgConfigObjectHotspots>(this, "hotspots");
}

void SfgConfigObject::deleteCfgChilds()
{
    SfgChild::destroy(input);
    SfgChild::destroy(control);
    SfgChild::destroy(userdata);
    SfgChild::destroy(imageProcessing);
    SfgChild::destroy(output);
    SfgChild::destroy(hotspots);
}
