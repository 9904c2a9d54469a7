#pragma once

#include "skin/skinelement.h"

// The template from which the player draws its hotspots; its children are
// the hotspot's look.
class SkinElementHotspot : public SkinElement
{
public:
    explicit SkinElementHotspot(Skin *skin) : SkinElement(skin) {}
    SkinElementHotspot(const SkinElementHotspot &other) = default;

    QRect selectRect(bool noClones) override;
    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeHotspot; }

    bool distort = false;
    float distortdistance = 500.0f;
};
