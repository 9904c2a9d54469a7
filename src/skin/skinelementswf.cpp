/*
 * Flash element: the movie bytes are a .swf medium written only with a record, beside the
 * first-frame and unload flags.
 */
#include "skin/skinelementswf.h"

#include "skin/slmconfigskinelement.h"

void SkinElementSwf::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    // Read before the base save; a negative counter leaves out the movie.
    const bool withRecord = *counter >= 0;
    SkinElementResizable::save(node, zip, counter);
    node->setFirstFrame(firstframe);
    node->setUnloadOnHide(unloadonhide);
    if (withRecord)
        saveDataMedium(node, zip, "image", ".swf", swfdata);
}

void SkinElementSwf::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElementResizable::load(node, zip);
    firstframe = node->firstFrame();
    unloadonhide = node->unloadOnHide();
    swfdata = loadDataMedium(node, zip, "image");
}
