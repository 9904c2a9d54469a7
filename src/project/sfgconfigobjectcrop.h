/*
 * Describes how each picture is cut, what fills the area behind it and how it is turned, as
 * properties of one configuration element that Qt's property system can also read and write by
 * name.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// Crop, background and rotation of every picture, element "crop".
class SfgConfigObjectCrop : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable WRITE setEnable)
    Q_PROPERTY(int xpos READ xpos WRITE setXpos)
    Q_PROPERTY(int ypos READ ypos WRITE setYpos)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(bool bgTransparent READ bgTransparent WRITE setBgTransparent)
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation)

public:
    explicit SfgConfigObjectCrop(const QDomNode &node) : BwConfigNode(node) {}

    // The crop rectangle xpos, ypos, width, height defaults to all zeros with enable off, and the
    // background colour defaults to opaque white, QColor(255, 255, 255).
    SFG_BOOL_VALUE(enable, setEnable, "enable", 0)
    SFG_INT_VALUE(xpos, setXpos, "xpos", 0)
    SFG_INT_VALUE(ypos, setYpos, "ypos", 0)
    SFG_INT_VALUE(width, setWidth, "width", 0)
    SFG_INT_VALUE(height, setHeight, "height", 0)
    SFG_COLOR_VALUE(bgColor, setBgColor, "bgcolor", QColor(255, 255, 255))
    SFG_BOOL_VALUE(bgTransparent, setBgTransparent, "bgtransparent", 0)
    SFG_INT_VALUE(orientation, setOrientation, "orientation", 0)
};
