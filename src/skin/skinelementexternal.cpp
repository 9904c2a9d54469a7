/*
 * Saves and loads the external picture's address and its unload-on-hide flag after the resizable
 * box's own fields.
 */
#include "skin/skinelementexternal.h"

#include "skin/slmconfigskinelement.h"

void SkinElementExternal::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    SkinElementResizable::save(node, zip, counter);
    node->setUnloadOnHide(unloadonhide);
    node->setUrl(url);
}

void SkinElementExternal::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElementResizable::load(node, zip);
    unloadonhide = node->unloadOnHide();
    url = node->url();
}
