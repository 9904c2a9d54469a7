#pragma once

#include "skin/skinconfigmaps.h"

class SkinElement;
class SlmConfigSkinElementModifier;

// Ties one transform property of an element to a viewing quantity:
// property = input * factor + offset.
class SkinElementModifier
{
public:
    explicit SkinElementModifier(SkinElement *owner);

    // Writes "type", "source", "offset", "factor" into a fresh record.
    void saveCfg(SlmConfigSkinElementModifier *node) const;
    void loadCfg(SlmConfigSkinElementModifier *node);

    SkinElementModifierType type = ModifierNone;
    SkinElementModifierSource source = ModifierSourceNone;
    float offset = 0.0f;
    float factor = 1.0f;
    SkinElement *owner;
};
