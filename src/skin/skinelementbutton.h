#pragma once

#include "skin/skinelementimage.h"

// A bitmap with pictures for mouse-over and pressed.
class SkinElementButton : public SkinElementImage
{
public:
    explicit SkinElementButton(Skin *skin) : SkinElementImage(skin) { handcursor = true; }
    SkinElementButton(const SkinElementButton &other) = default;
    // A button made from an image element, without over and active pictures.
    explicit SkinElementButton(const SkinElementImage &image) : SkinElementImage(image) {}

    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeButton; }

    QImage imageover;
    QImage imageactive;
};
