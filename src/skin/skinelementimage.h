#pragma once

#include "skin/skinelement.h"

// A bitmap; its size is the picture's size.
class SkinElementImage : public SkinElement
{
public:
    explicit SkinElementImage(Skin *skin) : SkinElement(skin) {}
    SkinElementImage(const SkinElementImage &other) = default;

    int w() override { return image.width(); }
    int h() override { return image.height(); }
    // With exact set, a transparent pixel of the picture does not hit.
    bool hitTest(int x, int y, bool exact) override;
    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeImage; }

    bool firstframe = false;
    int imageformat = 0;        // format of the published picture: 0 PNG, 1 JPEG
    int quality = 90;
    QImage image;
};
