/*
 * Binds one picture's x and y offset, keyed by column, row and state, each an integer that reads
 * as 0 when missing; the transform's lookup matches all three keys.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// Offset of one grid slot's picture, element "individualtransform".
class SfgConfigObjectTransformIndividual : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int column READ column WRITE setColumn)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(int state READ state WRITE setState)
    Q_PROPERTY(int offX READ offX WRITE setOffX)
    Q_PROPERTY(int offY READ offY WRITE setOffY)

public:
    explicit SfgConfigObjectTransformIndividual(const QDomNode &node) : BwConfigNode(node) {}

    SFG_INT_VALUE(column, setColumn, "column", 0)
    SFG_INT_VALUE(row, setRow, "row", 0)
    SFG_INT_VALUE(state, setState, "state", 0)
    SFG_INT_VALUE(offX, setOffX, "offx", 0)
    SFG_INT_VALUE(offY, setOffY, "offy", 0)
};
