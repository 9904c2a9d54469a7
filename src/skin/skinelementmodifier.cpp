/*
 * Moves an element modifier to and from its record: type and source as keywords through their
 * maps, offset and factor as numbers.
 */
#include "skin/skinelementmodifier.h"

#include "skin/slmconfigskinelementmodifier.h"

SkinElementModifier::SkinElementModifier(SkinElement *owner)
    : owner(owner)
{
}

void SkinElementModifier::saveCfg(SlmConfigSkinElementModifier *node) const
{
    node->writeValueString("type", configKeyword(modifierTypeMap, type));
    node->writeValueString("source", configKeyword(modifierSourceMap, source));
    node->setOffset(offset);
    node->setFactor(factor);
}

void SkinElementModifier::loadCfg(SlmConfigSkinElementModifier *node)
{
    // A missing key reads as "none"; ModifierNone and ModifierSourceNone are the fallbacks given
    // to the lookup.
    type = configValue(modifierTypeMap, node->readValueString("type", QStringLiteral("none")), ModifierNone);
    source = configValue(modifierSourceMap, node->readValueString("source", QStringLiteral("none")),
                         ModifierSourceNone);
    factor = node->factor();
    offset = node->offset();
}
