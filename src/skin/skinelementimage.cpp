/*
 * Bitmap element: exact hit tests read the picture's alpha, and saving adds the picture as a PNG
 * medium to the base record.
 */
#include "skin/skinelementimage.h"

#include "skin/slmconfigskinelement.h"

bool SkinElementImage::hitTest(int x, int y, bool exact)
{
    if (!SkinElement::hitTest(x, y, exact))
        return false;
    // A loose test, or no picture, keeps the base box result.
    if (!exact || image.isNull())
        return true;
    // Picture coordinates; valid() keeps pixel() from reading outside the picture.
    const int px = x - this->x();
    const int py = y - this->y();
    return image.valid(px, py) && qAlpha(image.pixel(px, py)) != 0;
}

void SkinElementImage::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    // Read before the base save; a negative counter writes no picture.
    const bool withRecord = *counter >= 0;
    SkinElement::save(node, zip, counter);
    node->setFirstFrame(firstframe);
    if (withRecord)
        saveImageMedium(node, zip, "image", ".png", image);
    node->setQuality(quality);
    node->setImageFormat(imageformat);
}

void SkinElementImage::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElement::load(node, zip);
    firstframe = node->firstFrame();
    image = loadImageMedium(node, zip, "image");
    quality = node->quality();
    imageformat = node->imageFormat();
}
