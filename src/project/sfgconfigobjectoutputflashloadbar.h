/*
 * Places and colours the loading bar: a rectangle and two colours stored as properties of one
 * configuration element.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// The loading bar, element "bar".
class SfgConfigObjectOutputFlashLoadBar : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int left READ left WRITE setLeft)
    Q_PROPERTY(int top READ top WRITE setTop)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)

public:
    explicit SfgConfigObjectOutputFlashLoadBar(const QDomNode &node) : BwConfigNode(node) {}

    // The default bar is 180 by 10 and starts at (10, 30). The fill colour is blue with alpha 224,
    // and the background is the same blue at alpha 128, so more of what lies behind shows through
    // it.
    SFG_INT_VALUE(left, setLeft, "left", 10)
    SFG_INT_VALUE(top, setTop, "top", 30)
    SFG_INT_VALUE(width, setWidth, "width", 180)
    SFG_INT_VALUE(height, setHeight, "height", 10)
    SFG_COLOR_VALUE(color, setColor, "color", QColor(0, 0, 224, 224))
    SFG_COLOR_VALUE(backColor, setBackColor, "backcolor", QColor(0, 0, 224, 128))
};
