/*
 * Node for one modifier record, holding a float offset and a float factor.
 */
#pragma once

#include "foundation/bwconfignode.h"
#include "skin/slmconfigproperty.h"

// The <modifier> record of a skin element.
class SlmConfigSkinElementModifier : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(float offset READ offset WRITE setOffset)
    Q_PROPERTY(float factor READ factor WRITE setFactor)

public:
    explicit SlmConfigSkinElementModifier(const QDomNode &node) : BwConfigNode(node) {}

    // A new record reads offset 0 and factor 1.
    SLM_FLOAT(offset, setOffset, "offset", 0.0)
    SLM_FLOAT(factor, setFactor, "factor", 1.0)
};
