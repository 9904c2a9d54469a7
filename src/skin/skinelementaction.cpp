/*
 * Moves one element action to and from its config record: source and type go through keyword maps,
 * while the two values and the target use the record's own setters and getters.
 */
#include "skin/skinelementaction.h"

#include "skin/slmconfigskinelementaction.h"

SkinElementAction::SkinElementAction(SkinElement *owner)
    : owner(owner)
{
}

void SkinElementAction::saveCfg(SlmConfigSkinElementAction *node) const
{
    node->writeValueString("source", configKeyword(actionSourceMap, source));
    node->writeValueString("type", configKeyword(actionTypeMap, type));
    node->setActionValue(actionValue);
    node->setActionValue2(actionValue2);
    node->setActionTarget(actionTarget);
}

void SkinElementAction::loadCfg(SlmConfigSkinElementAction *node)
{
    QString sourceText = node->readValueString("source", QStringLiteral("none"));
    // A source spelled "dectivate" is taken as "deactivate" before the keyword lookup.
    if (sourceText == QLatin1String("dectivate"))
        sourceText = QStringLiteral("deactivate");
    source = configValue(actionSourceMap, sourceText, ActionSourceNone);
    type = node->actionType();
    actionValue = node->actionValue();
    actionValue2 = node->actionValue2();
    actionTarget = node->actionTarget();
}
