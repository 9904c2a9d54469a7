/*
 * Adds the QuickTime VR movie's mouse-down state to the player settings; it reads as -1 when its
 * key is missing.
 */
#pragma once

#include "project/sfgconfigobjectoutputplayer.h"
#include "project/sfgconfigvalues.h"

// The QuickTime VR object movie output, element "qtvr".
class SfgConfigObjectOutputQtvr : public SfgConfigObjectOutputPlayer
{
    Q_OBJECT
    Q_PROPERTY(int mouseDownState READ mouseDownState WRITE setMouseDownState)

public:
    explicit SfgConfigObjectOutputQtvr(const QDomNode &node) : SfgConfigObjectOutputPlayer(node) {}

    SFG_INT_VALUE(mouseDownState, setMouseDownState, "mousedownstate", -1)
};
