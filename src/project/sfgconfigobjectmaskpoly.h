/*
 * Describes one mask polygon on one grid slot: its id, the slot by column, row and state, whether
 * it is reused along each of them, and the polygon text.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// One mask polygon drawn on one grid slot, element "maskpoly".
class SfgConfigObjectMaskPoly : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId)
    Q_PROPERTY(int column READ column WRITE setColumn)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(int state READ state WRITE setState)
    Q_PROPERTY(bool reuseColumn READ reuseColumn WRITE setReuseColumn)
    Q_PROPERTY(bool reuseRow READ reuseRow WRITE setReuseRow)
    Q_PROPERTY(bool reuseState READ reuseState WRITE setReuseState)
    Q_PROPERTY(QString polygon READ polygon WRITE setPolygon)

public:
    explicit SfgConfigObjectMaskPoly(const QDomNode &node) : BwConfigNode(node) {}

    // id is the value SfgConfigObjectMasks::getPolygonById compares. polygon is a single string,
    // unlike the hotspot polygon entry, which keeps a list of them.
    SFG_STRING_VALUE(id, setId, "id", "")
    SFG_INT_VALUE(column, setColumn, "column", 0)
    SFG_INT_VALUE(row, setRow, "row", 0)
    SFG_INT_VALUE(state, setState, "state", 0)
    SFG_BOOL_VALUE(reuseColumn, setReuseColumn, "reusecolumn", 0)
    SFG_BOOL_VALUE(reuseRow, setReuseRow, "reuserow", 0)
    SFG_BOOL_VALUE(reuseState, setReuseState, "reusestate", 0)
    SFG_STRING_VALUE(polygon, setPolygon, "polygon", "")
};
