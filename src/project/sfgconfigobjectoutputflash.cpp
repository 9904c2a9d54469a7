/*
 * Creates the loading screen and cursor sections of the Flash output when it is built, and
 * destroys them with it.
 */
#include "project/sfgconfigobjectoutputflash.h"

SfgConfigObjectOutputFlash::SfgConfigObjectOutputFlash(const QDomNode &node)
    : SfgConfigObjectOutputPlayer(node)
{
    createCfgChilds();
}

SfgConfigObjectOutputFlash::~SfgConfigObjectOutputFlash()
{
    // The qualified call names this class's version, which is also what a virtual call would reach
    // inside a destructor.
    SfgConfigObjectOutputFlash::deleteCfgChilds();
}

void SfgConfigObjectOutputFlash::createCfgChilds()
{
    loading = SfgChild::create<SfgConfigObjectOutputFlashLoading>(this, "loading");
    cursor = SfgChild::create<SfgConfigObjectOutputFlashCursor>(this, "cursor");
}

void SfgConfigObjectOutputFlash::deleteCfgChilds()
{
    SfgChild::destroy(loading);
    SfgChild::destroy(cursor);
}
