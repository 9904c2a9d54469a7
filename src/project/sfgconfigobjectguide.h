/*
 * Holds one ruler guide of the editor as properties of a configuration element, which Qt's
 * property system can also read and write by name.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// One ruler guide of the image-processing editor, element "guide".
class SfgConfigObjectGuide : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId)
    Q_PROPERTY(double position READ position WRITE setPosition)
    Q_PROPERTY(bool horizontal READ horizontal WRITE setHorizontal)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored)
    Q_PROPERTY(bool locked READ locked WRITE setLocked)
    Q_PROPERTY(int unit READ unit WRITE setUnit)

public:
    explicit SfgConfigObjectGuide(const QDomNode &node) : BwConfigNode(node) {}

    // id is the value SfgConfigObjectImageProcessing::getGuideById compares. Guides default to
    // horizontal, and unit is translated through objectGuideUnitMap with "pixels" as its default
    // word.
    SFG_STRING_VALUE(id, setId, "id", "")
    SFG_DOUBLE_VALUE(position, setPosition, "position", 0.0)
    SFG_BOOL_VALUE(horizontal, setHorizontal, "horizontal", 1)
    SFG_BOOL_VALUE(mirrored, setMirrored, "mirrored", 0)
    SFG_BOOL_VALUE(locked, setLocked, "locked", 0)
    SFG_ENUM_VALUE(ObjectGuideUnit, unit, setUnit, "unit", objectGuideUnitMap, "pixels", 0)
};
