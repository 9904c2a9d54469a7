/*
 * Declares one hotspot: its texts, reuse flags and type as named properties, plus the point and
 * polygon entries that place it on grid slots.
 */
#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjecthotspotpointitem.h"
#include "project/sfgconfigobjecthotspotpolyitem.h"

// One point, polygon or area hotspot, element "hotspot".
class SfgConfigObjectHotspotItem : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId)
    Q_PROPERTY(QString skinId READ skinId WRITE setSkinId)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString url READ url WRITE setUrl)
    Q_PROPERTY(QString target READ target WRITE setTarget)
    Q_PROPERTY(bool reuseColumn READ reuseColumn WRITE setReuseColumn)
    Q_PROPERTY(bool reuseRow READ reuseRow WRITE setReuseRow)
    Q_PROPERTY(bool reuseState READ reuseState WRITE setReuseState)
    Q_PROPERTY(int itemType READ itemType WRITE setItemType)

public:
    explicit SfgConfigObjectHotspotItem(const QDomNode &node);

    // itemType is stored under the key "type" and translated through hotspotItemTypeMap, with
    // "area" as its default word.
    SFG_STRING_VALUE(id, setId, "id", "")
    SFG_STRING_VALUE(skinId, setSkinId, "skinid", "")
    SFG_STRING_VALUE(title, setTitle, "title", "")
    SFG_STRING_VALUE(url, setUrl, "url", "")
    SFG_STRING_VALUE(target, setTarget, "target", "")
    SFG_BOOL_VALUE(reuseColumn, setReuseColumn, "reusecolumn", 0)
    SFG_BOOL_VALUE(reuseRow, setReuseRow, "reuserow", 0)
    SFG_BOOL_VALUE(reuseState, setReuseState, "reusestate", 0)
    SFG_ENUM_VALUE(HotspotItemType, itemType, setItemType, "type", hotspotItemTypeMap, "area", 0)

    SfgConfigObjectHotspotPointItem *addNewPointHSItem();
    SfgConfigObjectHotspotPolyItem *addNewPolyHSItem();
    // Shifts this hotspot's point entries and polygon texts up and left by the crop origin (x, y).
    void applyCrop(int x, int y);

    // Filled by the constructor from the document's "pointitem" and "polyitem" children; applyCrop
    // walks both lists.
    QVector<SfgConfigObjectHotspotPointItem *> pointItems;
    QVector<SfgConfigObjectHotspotPolyItem *> polyItems;
};
