#pragma once

#include "project/objectconfigmaps.h"

#include <QString>
#include <Qt>

// A ruler guide: a line across the picture at a ruler value (pixels from the
// crop centre) or at a percentage of the crop size. Owned by the ruler that
// lists it; the image widget draws the same objects.
class Guide
{
public:
    // Ruler value for crop size `size`.
    int getPixelPosition(int size) const;
    // Stores ruler value `value` in the guide's unit.
    void setPosition(int value, int size);

    // "id/horizontal/position/unit/mirrored/locked"; a guide read back is global.
    QString toString() const;
    // False, leaving the guide unchanged, for a text of fewer than six fields.
    bool fromString(const QString &text);

    QString id;
    Qt::Orientation orientation = Qt::Horizontal;
    double position = 0.0;
    ObjectGuideUnit unit = ObjectGuidePixels;
    int mirrored = 0;
    bool locked = false;
    bool global = false;
};
