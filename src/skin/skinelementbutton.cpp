/*
 * Adds the mouse-over and pressed pictures to what the image element saves and loads; each is
 * written as a medium only when set.
 */
#include "skin/skinelementbutton.h"

#include "skin/slmconfigskinelement.h"

void SkinElementButton::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    // Read before the base save; a negative counter writes no media.
    const bool withRecord = *counter >= 0;
    SkinElementImage::save(node, zip, counter);
    if (!withRecord)
        return;
    if (!imageover.isNull())
        saveImageMedium(node, zip, "imageover", "__o.png", imageover);
    if (!imageactive.isNull())
        saveImageMedium(node, zip, "imageactive", "__a.png", imageactive);
}

void SkinElementButton::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElementImage::load(node, zip);
    imageover = loadImageMedium(node, zip, "imageover");
    imageactive = loadImageMedium(node, zip, "imageactive");
}
