#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjecthotspotitem.h"

// The movie's hotspots, element "hotspots": the reuse setting of area hotspots and a
// list of "hotspot" items named hs0, hs1, ... by position.
class SfgConfigObjectHotspots : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int reuseType READ reuseType WRITE setReuseType)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)

public:
    explicit SfgConfigObjectHotspots(const QDomNode &node);

    SFG_BOOL_VALUE(enabled, setEnabled, "enabled", 0)

    // Reuse bits: HotspotReuseFlags always set, plus column, row and state flags.
    int reuseType() const;
    void setReuseType(int bits);

    SfgConfigObjectHotspotItem *addNewHotspot();
    void removeHotspot(SfgConfigObjectHotspotItem *item);
    void clear();
    // Moves every point and polygon by (-x, -y) after the pictures were cropped.
    void applyCrop(int x, int y);

    QVector<SfgConfigObjectHotspotItem *> items;

private:
    void renameItems();
};
