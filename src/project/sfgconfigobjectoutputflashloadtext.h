/*
 * Binds the loading text's position and colour as Qt properties, each read by its key with the
 * default shown: left 10, top 10 and black.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// The loading text, element "text".
class SfgConfigObjectOutputFlashLoadText : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int left READ left WRITE setLeft)
    Q_PROPERTY(int top READ top WRITE setTop)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit SfgConfigObjectOutputFlashLoadText(const QDomNode &node) : BwConfigNode(node) {}

    SFG_INT_VALUE(left, setLeft, "left", 10)
    SFG_INT_VALUE(top, setTop, "top", 10)
    SFG_COLOR_VALUE(color, setColor, "color", QColor(0, 0, 0))
};
