/*
 * Defines the global keyword and display-name tables declared in the header and fills them in
 * initObjectConfigMaps. Each bwFillKeywordTable call gets a keyword table and an entry list
 * pairing an enum value with its lower-case keyword and a display text. Where the enum is shown to
 * users, it also gets the matching Name table and the context used in that list's
 * QT_TRANSLATE_NOOP markers. Until the function runs, every table is an empty QMap.
 */
#include "project/objectconfigmaps.h"

// Value-to-keyword tables (the ...Map names) and value-to-display-text tables (the ...Name names)
// come in pairs; hotspotReuseTypeMap has no display partner.
QMap<int, QString> objectInputTypeMap;
QMap<int, QString> objectInputTypeName;
QMap<int, QString> objectControlTypeMap;
QMap<int, QString> objectControlTypeName;
QMap<int, QString> qtvrAutoPlayTypeMap;
QMap<int, QString> qtvrAutoPlayTypeName;
QMap<int, QString> hotspotItemTypeMap;
QMap<int, QString> hotspotItemTypeName;
QMap<int, QString> hotspotReuseTypeMap;
QMap<int, QString> flashScalingTypeMap;
QMap<int, QString> flashScalingTypeName;
QMap<int, QString> htmlScalingTypeMap;
QMap<int, QString> htmlScalingTypeName;
QMap<int, QByteArray> polygonModeMap;
QMap<int, QString> polygonModeName;
QMap<int, QString> objectGuideUnitMap;
QMap<int, QString> objectGuideUnitName;

void initObjectConfigMaps()
{
    // QT_TRANSLATE_NOOP returns its text unchanged and only marks it for extraction under its
    // context; the last argument repeats that context, so both must change together.
    bwFillKeywordTable(objectInputTypeMap, {
        {ObjectInputImages, "images", QT_TRANSLATE_NOOP("ObjectInputType", "Individual Images")},
        {ObjectInputStrip, "strip", QT_TRANSLATE_NOOP("ObjectInputType", "Image Strip")},
        {ObjectInputQtvr, "qtvr", QT_TRANSLATE_NOOP("ObjectInputType", "QuickTime VR")},
        {ObjectInputSequence, "sequence", QT_TRANSLATE_NOOP("ObjectInputType", "Image Sequence")},
    }, &objectInputTypeName, "ObjectInputType");

    bwFillKeywordTable(objectControlTypeMap, {
        {ObjectControlGrabber, "grabber", QT_TRANSLATE_NOOP("ObjectControlType", "Grabber/Scroller")},
        {ObjectControlAbsolute, "absolute", QT_TRANSLATE_NOOP("ObjectControlType", "Absolute")},
        {ObjectControlJoystick, "joystick", QT_TRANSLATE_NOOP("ObjectControlType", "Joystick")},
    }, &objectControlTypeName, "ObjectControlType");

    bwFillKeywordTable(qtvrAutoPlayTypeMap, {
        {QtvrAutoPlayOff, "off", QT_TRANSLATE_NOOP("QtvrAutoPlayType", "Off")},
        {QtvrAutoPlayRotate, "rotate", QT_TRANSLATE_NOOP("QtvrAutoPlayType", "Rotate")},
        {QtvrAutoPlayPingPong, "pingpong", QT_TRANSLATE_NOOP("QtvrAutoPlayType", "Ping-Pong")},
        {QtvrAutoPlayRotateOnce, "rotateonce", QT_TRANSLATE_NOOP("QtvrAutoPlayType", "Rotate Once")},
    }, &qtvrAutoPlayTypeName, "QtvrAutoPlayType");

    bwFillKeywordTable(hotspotItemTypeMap, {
        {HotspotItemArea, "area", QT_TRANSLATE_NOOP("HotspotItemType", "Area")},
        {HotspotItemPoint, "point", QT_TRANSLATE_NOOP("HotspotItemType", "Point")},
        {HotspotItemPoly, "poly", QT_TRANSLATE_NOOP("HotspotItemType", "Poly")},
    }, &hotspotItemTypeName, "HotspotItemType");

    // Both the whole settings 0..4 and the flags 0x10, 0x20 and 0x40 get keywords of their own
    // here, but no display texts and no Name table.
    bwFillKeywordTable(hotspotReuseTypeMap, {
        {HotspotReuseNone, "none"},
        {HotspotReuseViewStates, "viewstates"},
        {HotspotReuseHorizontal, "horizontal"},
        {HotspotReuseHorizontalVertical, "horizontalvertical"},
        {HotspotReuseAll, "all"},
        {HotspotReuseColumn, "column"},
        {HotspotReuseRow, "row"},
        {HotspotReuseState, "state"},
    });

    // Flash and HTML scaling share the ScalingType context, so "None" in both gets one
    // translation.
    bwFillKeywordTable(flashScalingTypeMap, {
        {FlashScalingNo, "no", QT_TRANSLATE_NOOP("ScalingType", "None")},
        {FlashScalingStage, "stage", QT_TRANSLATE_NOOP("ScalingType", "With Window")},
        {FlashScalingNoBorder, "noborder", QT_TRANSLATE_NOOP("ScalingType", "No Border")},
        {FlashScalingExact, "exact", QT_TRANSLATE_NOOP("ScalingType", "Exact Fit")},
        {FlashScalingShowAll, "showall", QT_TRANSLATE_NOOP("ScalingType", "Show All")},
    }, &flashScalingTypeName, "ScalingType");

    bwFillKeywordTable(htmlScalingTypeMap, {
        {HtmlScalingNo, "no", QT_TRANSLATE_NOOP("ScalingType", "None")},
        {HtmlScalingMin, "min", QT_TRANSLATE_NOOP("ScalingType", "Min")},
        {HtmlScalingMax, "max", QT_TRANSLATE_NOOP("ScalingType", "Max")},
        {HtmlScalingHorizontal, "horizontal", QT_TRANSLATE_NOOP("ScalingType", "Horizontal")},
        {HtmlScalingVertical, "vertical", QT_TRANSLATE_NOOP("ScalingType", "Vertical")},
    }, &htmlScalingTypeName, "ScalingType");

    // Keywords are held as QByteArray here; PolygonViewDisabled is -1, so in the key-ordered QMap
    // it comes first although it is listed last.
    bwFillKeywordTable(polygonModeMap, {
        {PolygonViewHidden, "hidden", QT_TRANSLATE_NOOP("PolygonViewMode", "Always Hidden")},
        {PolygonViewVisible, "visible", QT_TRANSLATE_NOOP("PolygonViewMode", "Always Visible")},
        {PolygonViewShowOne, "showone", QT_TRANSLATE_NOOP("PolygonViewMode", "Show Current")},
        {PolygonViewShowAll, "showall", QT_TRANSLATE_NOOP("PolygonViewMode", "Show All")},
        {PolygonViewDisabled, "disabled", QT_TRANSLATE_NOOP("PolygonViewMode", "Disabled")},
    }, &polygonModeName, "PolygonViewMode");

    bwFillKeywordTable(objectGuideUnitMap, {
        {ObjectGuidePixels, "pixels", QT_TRANSLATE_NOOP("GuideUnit", "Pixels")},
        {ObjectGuidePercent, "percent", QT_TRANSLATE_NOOP("GuideUnit", "Percent")},
    }, &objectGuideUnitName, "GuideUnit");
}
