/*
 * Binds the settings of the box a player shows for a hotspot: on or off, auto or fixed size,
 * border, background, colours, movement, corner radius and wrapping. Each getter reads its key
 * with the default given, so a new element yields an enabled 180 by 20 box with black text and a
 * black border on white.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// The text box a player shows for a hotspot, element "hotspottext".
class SfgConfigObjectOutputPlayerHotspotText : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(bool border READ border WRITE setBorder)
    Q_PROPERTY(bool background READ background WRITE setBackground)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(bool continuousMovement READ continuousMovement WRITE setContinuousMovement)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(bool textWrap READ textWrap WRITE setTextWrap)

public:
    explicit SfgConfigObjectOutputPlayerHotspotText(const QDomNode &node) : BwConfigNode(node) {}

    // Stored names differ from the getters for autoSize, which uses "auto", and continuousMovement
    // keeps its mixed-case key; files are read by these exact names.
    SFG_BOOL_VALUE(enabled, setEnabled, "enabled", 1)
    SFG_BOOL_VALUE(autoSize, setAutoSize, "auto", 0)
    SFG_INT_VALUE(width, setWidth, "width", 180)
    SFG_INT_VALUE(height, setHeight, "height", 20)
    SFG_BOOL_VALUE(border, setBorder, "border", 1)
    SFG_BOOL_VALUE(background, setBackground, "background", 1)
    SFG_COLOR_VALUE(backgroundColor, setBackgroundColor, "backgroundcolor", QColor(255, 255, 255))
    SFG_COLOR_VALUE(textColor, setTextColor, "textcolor", QColor(0, 0, 0))
    SFG_COLOR_VALUE(borderColor, setBorderColor, "bordercolor", QColor(0, 0, 0))
    SFG_BOOL_VALUE(continuousMovement, setContinuousMovement, "continuousMovement", 1)
    SFG_INT_VALUE(borderRadius, setBorderRadius, "borderradius", 1)
    SFG_BOOL_VALUE(textWrap, setTextWrap, "textwrap", 1)
};
