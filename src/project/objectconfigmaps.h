#pragma once

#include "foundation/bwkeywordtable.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// Enumerations of the project file and their global keyword and display-text
// tables. Enum values are stored as lower-case keywords; the tables are filled
// once at start-up by initObjectConfigMaps() and only read afterwards.

enum ObjectInputType {
    ObjectInputImages = 0,
    ObjectInputStrip = 1,
    ObjectInputQtvr = 2,
    ObjectInputSequence = 3
};

enum ObjectControlType {
    ObjectControlGrabber = 0,
    ObjectControlAbsolute = 1,
    ObjectControlJoystick = 2
};

enum QtvrAutoPlayType {
    QtvrAutoPlayOff = 0,
    QtvrAutoPlayRotate = 1,
    QtvrAutoPlayPingPong = 2,
    QtvrAutoPlayRotateOnce = 3
};

enum HotspotItemType {
    HotspotItemArea = 0,
    HotspotItemPoint = 1,
    HotspotItemPoly = 2
};

// Whole settings 0..4 and the combinable flags 0x10, 0x20, 0x40.
enum HotspotReuseType {
    HotspotReuseNone = 0,
    HotspotReuseViewStates = 1,
    HotspotReuseHorizontal = 2,
    HotspotReuseHorizontalVertical = 3,
    HotspotReuseAll = 4,
    HotspotReuseColumn = 0x10,
    HotspotReuseRow = 0x20,
    HotspotReuseState = 0x40
};

// Set in every reuse value the hotspots node returns: the value is a set of flags.
constexpr int HotspotReuseFlags = 0x08;

enum FlashScalingType {
    FlashScalingNo = 0,
    FlashScalingStage = 1,
    FlashScalingNoBorder = 2,
    FlashScalingExact = 3,
    FlashScalingShowAll = 4
};

enum HtmlScalingType {
    HtmlScalingNo = 0,
    HtmlScalingMin = 1,
    HtmlScalingMax = 2,
    HtmlScalingHorizontal = 3,
    HtmlScalingVertical = 4
};

enum PolygonViewMode {
    PolygonViewDisabled = -1,
    PolygonViewHidden = 0,
    PolygonViewVisible = 1,
    PolygonViewShowOne = 2,
    PolygonViewShowAll = 3
};

enum ObjectGuideUnit {
    ObjectGuidePixels = 0,
    ObjectGuidePercent = 1
};

// Kind of the low-resolution preview pictures; converted by the player node itself.
enum PreviewType {
    PreviewNone = 0,
    PreviewGrayscale = 1,
    PreviewColor = 2,
    PreviewSepia = 3
};

extern QMap<int, QString> objectInputTypeMap;
extern QMap<int, QString> objectInputTypeName;
extern QMap<int, QString> objectControlTypeMap;
extern QMap<int, QString> objectControlTypeName;
extern QMap<int, QString> qtvrAutoPlayTypeMap;
extern QMap<int, QString> qtvrAutoPlayTypeName;
extern QMap<int, QString> hotspotItemTypeMap;
extern QMap<int, QString> hotspotItemTypeName;
extern QMap<int, QString> hotspotReuseTypeMap;
extern QMap<int, QString> flashScalingTypeMap;
extern QMap<int, QString> flashScalingTypeName;
extern QMap<int, QString> htmlScalingTypeMap;
extern QMap<int, QString> htmlScalingTypeName;
extern QMap<int, QByteArray> polygonModeMap;
extern QMap<int, QString> polygonModeName;
extern QMap<int, QString> objectGuideUnitMap;
extern QMap<int, QString> objectGuideUnitName;

// Fills every table above; display texts are translated now. Calling it again
// leaves the tables as they are.
void initObjectConfigMaps();

// The value whose keyword equals word exactly, or fallback when none does.
template <typename Keyword>
int keywordToValue(const QMap<int, Keyword> &map, const Keyword &word, int fallback)
{
    return bwValueOfKeyword(map, word, fallback);
}
