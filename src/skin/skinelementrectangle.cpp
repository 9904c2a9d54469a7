/*
 * Adds border, background and corner settings to the resizable record, and widens the selection
 * box by half the border width.
 */
#include "skin/skinelementrectangle.h"

#include "skin/slmconfigskinelement.h"

void SkinElementRectangle::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    SkinElementResizable::save(node, zip, counter);
    node->setBorderColor(bordercolor);
    node->setBackgroundColor(backgroundcolor);
    node->setBorderWidth(borderwidth);
    node->setBorderRadius(borderradius);
    node->setBackgroundEnabled(backgroundenabled);
}

void SkinElementRectangle::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElementResizable::load(node, zip);
    bordercolor = node->borderColor();
    backgroundcolor = node->backgroundColor();
    borderwidth = node->borderWidth();
    borderradius = node->borderRadius();
    backgroundenabled = node->backgroundEnabled();
}

QRect SkinElementRectangle::selectRect(bool)
{
    // Half the border rounded up, plus one: width 1 gives m = 2, so the box runs from x-3 to x+w.
    const int m = (borderwidth + 3) / 2;
    return QRect(QPoint(x() - m - 1, y() - m - 1), QPoint(x() + w() + m - 2, y() + h() + m - 2));
}
