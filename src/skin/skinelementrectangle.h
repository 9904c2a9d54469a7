/*
 * Declares the rectangle kind, a resizable box drawn with a border of given width, colour and
 * corner radius over an optional background; by default a 1-pixel black border on white.
 */
#pragma once

#include "skin/skinelementresizable.h"

#include <QColor>

// A box with a border and an optional background.
class SkinElementRectangle : public SkinElementResizable
{
public:
    explicit SkinElementRectangle(Skin *skin) : SkinElementResizable(skin) {}
    SkinElementRectangle(const SkinElementRectangle &other) = default;

    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    QRect selectRect(bool noClones) override;
    SkinElementType elementType() const override { return ElementTypeRectangle; }

    int borderwidth = 1;
    int borderradius = 0;
    QColor bordercolor = QColor(0, 0, 0);
    QColor backgroundcolor = QColor(255, 255, 255);
    bool backgroundenabled = true;
};
