/*
 * Declares the container kind: a resizable box whose mask flag, saved and loaded after the size,
 * says whether it clips the elements it groups.
 */
#pragma once

#include "skin/skinelementresizable.h"

// A box that groups elements and may clip them.
class SkinElementContainer : public SkinElementResizable
{
public:
    explicit SkinElementContainer(Skin *skin) : SkinElementResizable(skin) {}
    SkinElementContainer(const SkinElementContainer &other) = default;

    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeContainer; }

    bool mask = false;
};
