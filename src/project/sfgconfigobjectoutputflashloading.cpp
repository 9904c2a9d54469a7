/*
 * Builds the loading screen's text, bar and image sections with the object and destroys them with
 * it.
 */
#include "project/sfgconfigobjectoutputflashloading.h"

SfgConfigObjectOutputFlashLoading::SfgConfigObjectOutputFlashLoading(const QDomNode &node)
    : BwConfigNode(node)
{
    // A virtual call inside a constructor runs this class's createCfgChilds.
    createCfgChilds();
}

SfgConfigObjectOutputFlashLoading::~SfgConfigObjectOutputFlashLoading()
{
    deleteCfgChilds();
}

void SfgConfigObjectOutputFlashLoading::createCfgChilds()
{
    text = SfgChild::create<SfgConfigObjectOutputFlashLoadText>(this, "text");
    bar = SfgChild::create<SfgConfigObjectOutputFlashLoadBar>(this, "bar");
    image = SfgChild::create<SfgConfigObjectOutputFlashLoadImage>(this, "image");
}

void SfgConfigObjectOutputFlashLoading::deleteCfgChilds()
{
    SfgChild::destroy(bar);
    SfgChild::destroy(text);
    SfgChild::destroy(image);
}
