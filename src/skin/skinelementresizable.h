#pragma once

#include "skin/skinelement.h"

// An element with a size of its own.
class SkinElementResizable : public SkinElement
{
public:
    explicit SkinElementResizable(Skin *skin) : SkinElement(skin) {}
    SkinElementResizable(const SkinElementResizable &other) = default;

    int w() override { return width; }
    int h() override { return height; }
    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeResizeable; }

    // Sizes of 5 or less are ignored unless forced.
    void setW(int w, bool force);
    void setH(int h, bool force);

    int width = 100;
    int height = 20;
};
