/*
 * Holds the Flash player's cursor choice, two flags and an image file name, as properties of one
 * configuration element.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// The mouse cursor of the Flash player, element "cursor".
class SfgConfigObjectOutputFlashCursor : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool ownOnMovement READ ownOnMovement WRITE setOwnOnMovement)
    Q_PROPERTY(bool ownOnDefault READ ownOnDefault WRITE setOwnOnDefault)
    Q_PROPERTY(QString imageFile READ imageFile WRITE setImageFile)

public:
    explicit SfgConfigObjectOutputFlashCursor(const QDomNode &node) : BwConfigNode(node) {}

    // ownOnMovement and ownOnDefault both default to 1, so both are on unless the element turns
    // them off.
    SFG_BOOL_VALUE(ownOnMovement, setOwnOnMovement, "ownonmovement", 1)
    SFG_BOOL_VALUE(ownOnDefault, setOwnOnDefault, "ownondefault", 1)
    SFG_STRING_VALUE(imageFile, setImageFile, "imagefile", "")
};
