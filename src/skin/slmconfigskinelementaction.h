/*
 * Node for one action record: three string values read by key, plus a type converted from its
 * keyword through actionTypeMap.
 */
#pragma once

#include "foundation/bwconfignode.h"
#include "skin/skinconfigmaps.h"
#include "skin/slmconfigproperty.h"

// The <action> record of a skin element.
class SlmConfigSkinElementAction : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString actionValue READ actionValue WRITE setActionValue)
    Q_PROPERTY(QString actionValue2 READ actionValue2 WRITE setActionValue2)
    Q_PROPERTY(QString actionTarget READ actionTarget WRITE setActionTarget)

public:
    // Builds no child nodes and leaves the DOM untouched.
    explicit SlmConfigSkinElementAction(const QDomNode &node) : BwConfigNode(node) {}

    SLM_STRING(actionValue, setActionValue, "actionvalue")
    SLM_STRING(actionValue2, setActionValue2, "actionvalue2")
    SLM_STRING(actionTarget, setActionTarget, "actiontarget")

    // "type" through actionTypeMap; both keywords of a toggle action match.
    SkinElementActionType actionType() const
    {
        // A missing type reads as none, and a keyword that actionTypeMap lacks falls back to
        // ActionNone.
        return configValue(actionTypeMap, readValueString("type", QStringLiteral("none")), ActionNone);
    }
};
