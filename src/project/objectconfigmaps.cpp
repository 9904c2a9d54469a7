#include "project/objectconfigmaps.h"

#include <QCoreApplication>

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

namespace {

struct Row
{
    int value;
    const char *keyword;
    const char *display;
};

template <std::size_t N>
void fill(QMap<int, QString> &keywords, QMap<int, QString> *names, const char *context,
          const Row (&rows)[N])
{
    for (const Row &row : rows) {
        keywords.insert(row.value, QString::fromLatin1(row.keyword));
        if (names)
            names->insert(row.value, QCoreApplication::translate(context, row.display));
    }
}

} // namespace

void initObjectConfigMaps()
{
    static const Row inputTypes[] = {
        {ObjectInputImages, "images", QT_TRANSLATE_NOOP("ObjectInputType", "Individual Images")},
        {ObjectInputStrip, "strip", QT_TRANSLATE_NOOP("ObjectInputType", "Image Strip")},
        {ObjectInputQtvr, "qtvr", QT_TRANSLATE_NOOP("ObjectInputType", "QuickTime VR")},
        {ObjectInputSequence, "sequence", QT_TRANSLATE_NOOP("ObjectInputType", "Image Sequence")},
    };
    fill(objectInputTypeMap, &objectInputTypeName, "ObjectInputType", inputTypes);

    static const Row controlTypes[] = {
        {ObjectControlGrabber, "grabber", QT_TRANSLATE_NOOP("ObjectControlType", "Grabber/Scroller")},
        {ObjectControlAbsolute, "absolute", QT_TRANSLATE_NOOP("ObjectControlType", "Absolute")},
        {ObjectControlJoystick, "joystick", QT_TRANSLATE_NOOP("ObjectControlType", "Joystick")},
    };
    fill(objectControlTypeMap, &objectControlTypeName, "ObjectControlType", controlTypes);

    static const Row autoPlayTypes[] = {
        {QtvrAutoPlayOff, "off", QT_TRANSLATE_NOOP("QtvrAutoPlayType", "Off")},
        {QtvrAutoPlayRotate, "rotate", QT_TRANSLATE_NOOP("QtvrAutoPlayType", "Rotate")},
        {QtvrAutoPlayPingPong, "pingpong", QT_TRANSLATE_NOOP("QtvrAutoPlayType", "Ping-Pong")},
        {QtvrAutoPlayRotateOnce, "rotateonce", QT_TRANSLATE_NOOP("QtvrAutoPlayType", "Rotate Once")},
    };
    fill(qtvrAutoPlayTypeMap, &qtvrAutoPlayTypeName, "QtvrAutoPlayType", autoPlayTypes);

    static const Row hotspotTypes[] = {
        {HotspotItemArea, "area", QT_TRANSLATE_NOOP("HotspotItemType", "Area")},
        {HotspotItemPoint, "point", QT_TRANSLATE_NOOP("HotspotItemType", "Point")},
        {HotspotItemPoly, "poly", QT_TRANSLATE_NOOP("HotspotItemType", "Poly")},
    };
    fill(hotspotItemTypeMap, &hotspotItemTypeName, "HotspotItemType", hotspotTypes);

    static const Row reuseTypes[] = {
        {HotspotReuseNone, "none", nullptr},
        {HotspotReuseViewStates, "viewstates", nullptr},
        {HotspotReuseHorizontal, "horizontal", nullptr},
        {HotspotReuseHorizontalVertical, "horizontalvertical", nullptr},
        {HotspotReuseAll, "all", nullptr},
        {HotspotReuseColumn, "column", nullptr},
        {HotspotReuseRow, "row", nullptr},
        {HotspotReuseState, "state", nullptr},
    };
    fill(hotspotReuseTypeMap, nullptr, nullptr, reuseTypes);

    static const Row flashScalings[] = {
        {FlashScalingNo, "no", QT_TRANSLATE_NOOP("ScalingType", "None")},
        {FlashScalingStage, "stage", QT_TRANSLATE_NOOP("ScalingType", "With Window")},
        {FlashScalingNoBorder, "noborder", QT_TRANSLATE_NOOP("ScalingType", "No Border")},
        {FlashScalingExact, "exact", QT_TRANSLATE_NOOP("ScalingType", "Exact Fit")},
        {FlashScalingShowAll, "showall", QT_TRANSLATE_NOOP("ScalingType", "Show All")},
    };
    fill(flashScalingTypeMap, &flashScalingTypeName, "ScalingType", flashScalings);

    static const Row htmlScalings[] = {
        {HtmlScalingNo, "no", QT_TRANSLATE_NOOP("ScalingType", "None")},
        {HtmlScalingMin, "min", QT_TRANSLATE_NOOP("ScalingType", "Min")},
        {HtmlScalingMax, "max", QT_TRANSLATE_NOOP("ScalingType", "Max")},
        {HtmlScalingHorizontal, "horizontal", QT_TRANSLATE_NOOP("ScalingType", "Horizontal")},
        {HtmlScalingVertical, "vertical", QT_TRANSLATE_NOOP("ScalingType", "Vertical")},
    };
    fill(htmlScalingTypeMap, &htmlScalingTypeName, "ScalingType", htmlScalings);

    static const Row polygonModes[] = {
        {PolygonViewHidden, "hidden", QT_TRANSLATE_NOOP("PolygonViewMode", "Always Hidden")},
        {PolygonViewVisible, "visible", QT_TRANSLATE_NOOP("PolygonViewMode", "Always Visible")},
        {PolygonViewShowOne, "showone", QT_TRANSLATE_NOOP("PolygonViewMode", "Show Current")},
        {PolygonViewShowAll, "showall", QT_TRANSLATE_NOOP("PolygonViewMode", "Show All")},
        {PolygonViewDisabled, "disabled", QT_TRANSLATE_NOOP("PolygonViewMode", "Disabled")},
    };
    QMap<int, QString> polygonWords;
    fill(polygonWords, &polygonModeName, "PolygonViewMode", polygonModes);
    for (auto it = polygonWords.cbegin(); it != polygonWords.cend(); ++it)
        polygonModeMap.insert(it.key(), it.value().toLatin1());

    static const Row guideUnits[] = {
        {ObjectGuidePixels, "pixels", QT_TRANSLATE_NOOP("GuideUnit", "Pixels")},
        {ObjectGuidePercent, "percent", QT_TRANSLATE_NOOP("GuideUnit", "Percent")},
    };
    fill(objectGuideUnitMap, &objectGuideUnitName, "GuideUnit", guideUnits);
}
