/*
 * Holds levels and white balance for the pictures as named properties of one configuration
 * element.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// Levels and white balance, element "levels".
class SfgConfigObjectLevels : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable WRITE setEnable)
    Q_PROPERTY(int blackPoint READ blackPoint WRITE setBlackPoint)
    Q_PROPERTY(float gamma READ gamma WRITE setGamma)
    Q_PROPERTY(int whitePoint READ whitePoint WRITE setWhitePoint)
    Q_PROPERTY(float neutralColorRed READ neutralColorRed WRITE setNeutralColorRed)
    Q_PROPERTY(float neutralColorGreen READ neutralColorGreen WRITE setNeutralColorGreen)
    Q_PROPERTY(float neutralColorBlue READ neutralColorBlue WRITE setNeutralColorBlue)

public:
    explicit SfgConfigObjectLevels(const QDomNode &node) : BwConfigNode(node) {}

    // Defaults are enable off, black point 0, white point 255, gamma 1.0, and 1.0 for each neutral
    // colour channel.
    SFG_BOOL_VALUE(enable, setEnable, "enable", 0)
    SFG_INT_VALUE(blackPoint, setBlackPoint, "blackpoint", 0)
    SFG_FLOAT_VALUE(gamma, setGamma, "gamma", 1.0)
    SFG_INT_VALUE(whitePoint, setWhitePoint, "whitepoint", 255)
    SFG_FLOAT_VALUE(neutralColorRed, setNeutralColorRed, "neutralcolorred", 1.0)
    SFG_FLOAT_VALUE(neutralColorGreen, setNeutralColorGreen, "neutralcolorgreen", 1.0)
    SFG_FLOAT_VALUE(neutralColorBlue, setNeutralColorBlue, "neutralcolorblue", 1.0)
};
