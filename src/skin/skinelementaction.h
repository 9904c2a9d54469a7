#pragma once

#include "skin/skinconfigmaps.h"

#include <QString>

class SkinElement;
class SlmConfigSkinElementAction;

// One action of a skin element: an operation fired by an event.
class SkinElementAction
{
public:
    explicit SkinElementAction(SkinElement *owner);

    // Writes into a fresh <action> record: "source", "type", then the
    // non-empty values and target.
    void saveCfg(SlmConfigSkinElementAction *node) const;
    // Reads type, source and the three texts; the owner is kept.
    void loadCfg(SlmConfigSkinElementAction *node);

    SkinElementActionType type = ActionNone;
    SkinElementActionSource source = ActionSourceNone;
    QString actionValue;
    QString actionValue2;
    QString actionTarget;
    SkinElement *owner;
};
