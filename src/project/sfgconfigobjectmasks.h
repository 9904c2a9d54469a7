/*
 * Declares the mask settings: whether masking is on, the feather, the mask colour, which picture
 * edges are masked, and the list of mask polygons.
 */
#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjectmaskpoly.h"

// Border masks and mask polygons, element "masks": a list of "maskpoly" items.
class SfgConfigObjectMasks : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable WRITE setEnable)
    Q_PROPERTY(int feather READ feather WRITE setFeather)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool maskTop READ maskTop WRITE setMaskTop)
    Q_PROPERTY(bool maskBottom READ maskBottom WRITE setMaskBottom)
    Q_PROPERTY(bool maskLeft READ maskLeft WRITE setMaskLeft)
    Q_PROPERTY(bool maskRight READ maskRight WRITE setMaskRight)

public:
    explicit SfgConfigObjectMasks(const QDomNode &node);

    // Every edge flag defaults to 0, and the colour defaults to opaque white.
    SFG_BOOL_VALUE(enable, setEnable, "enable", 0)
    SFG_INT_VALUE(feather, setFeather, "feather", 0)
    SFG_COLOR_VALUE(color, setColor, "color", QColor(255, 255, 255))
    SFG_BOOL_VALUE(maskTop, setMaskTop, "masktop", 0)
    SFG_BOOL_VALUE(maskBottom, setMaskBottom, "maskbottom", 0)
    SFG_BOOL_VALUE(maskLeft, setMaskLeft, "maskleft", 0)
    SFG_BOOL_VALUE(maskRight, setMaskRight, "maskright", 0)

    SfgConfigObjectMaskPoly *addNewPolygon();
    void removePolygon(SfgConfigObjectMaskPoly *poly);
    void clear();
    // Searches linearly and returns nullptr when no polygon has the id.
    SfgConfigObjectMaskPoly *getPolygonById(const QString &id) const;

    // Filled by the constructor from the "maskpoly" children.
    QVector<SfgConfigObjectMaskPoly *> maskPolys;
};
