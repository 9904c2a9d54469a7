#pragma once

#include "skin/skinelementresizable.h"

// A picture the player loads from an address at run time.
class SkinElementExternal : public SkinElementResizable
{
public:
    explicit SkinElementExternal(Skin *skin) : SkinElementResizable(skin) {}
    SkinElementExternal(const SkinElementExternal &other) = default;

    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeExternal; }

    bool unloadonhide = true;
    QString url;
};
