#pragma once

#include "project/sfgconfigvalues.h"

// The look of polygon hotspots, element "hotspotstyle".
class SfgConfigObjectOutputHotspotStyle : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(int viewMode READ viewMode WRITE setViewMode)

public:
    explicit SfgConfigObjectOutputHotspotStyle(const QDomNode &node) : BwConfigNode(node) {}

    SFG_COLOR_VALUE(backgroundColor, setBackgroundColor, "backgroundcolor", QColor(0, 0, 255, 64))
    SFG_COLOR_VALUE(borderColor, setBorderColor, "bordercolor", QColor(0, 0, 255))

    // Compared byte for byte with the polygon-mode keywords; missing or unknown is hidden.
    PolygonViewMode viewMode() const
    {
        return static_cast<PolygonViewMode>(
            keywordToValue(polygonModeMap, readValueByteArray("viewmode", QByteArray()), 0));
    }
    void setViewMode(int mode) { writeValueByteArray("viewmode", polygonModeMap.value(mode)); }
};
