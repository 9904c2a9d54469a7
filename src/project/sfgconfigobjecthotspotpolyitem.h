#pragma once

#include "project/sfgconfigvalues.h"

// Polygons of a polygon hotspot on one grid slot, element "polyitem".
class SfgConfigObjectHotspotPolyItem : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int column READ column WRITE setColumn)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(int state READ state WRITE setState)
    Q_PROPERTY(QStringList polygons READ polygons WRITE setPolygons)

public:
    explicit SfgConfigObjectHotspotPolyItem(const QDomNode &node) : BwConfigNode(node) {}

    SFG_INT_VALUE(column, setColumn, "column", 0)
    SFG_INT_VALUE(row, setRow, "row", 0)
    SFG_INT_VALUE(state, setState, "state", 0)

    // One "polygons" element per polygon text.
    QStringList polygons() const { return readValueStringList("polygons", QStringList()); }
    void setPolygons(const QStringList &value) { writeValueStringList("polygons", value); }
};
