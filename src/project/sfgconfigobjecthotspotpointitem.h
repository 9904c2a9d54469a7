/*
 * Stores where a point hotspot sits on one grid slot, chosen by column, row and state, as
 * properties of a configuration element.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// Position of a point hotspot on one grid slot, element "pointitem".
class SfgConfigObjectHotspotPointItem : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int column READ column WRITE setColumn)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(int state READ state WRITE setState)
    Q_PROPERTY(int xPos READ xPos WRITE setXPos)
    Q_PROPERTY(int yPos READ yPos WRITE setYPos)

public:
    explicit SfgConfigObjectHotspotPointItem(const QDomNode &node) : BwConfigNode(node) {}

    // xPos and yPos are the values SfgConfigObjectHotspotItem::applyCrop lowers by the crop
    // origin.
    SFG_INT_VALUE(column, setColumn, "column", 0)
    SFG_INT_VALUE(row, setRow, "row", 0)
    SFG_INT_VALUE(state, setState, "state", 0)
    SFG_INT_VALUE(xPos, setXPos, "xpos", 0)
    SFG_INT_VALUE(yPos, setYPos, "ypos", 0)
};
