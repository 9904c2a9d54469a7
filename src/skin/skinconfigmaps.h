#pragma once

#include "foundation/bwkeywordtable.h"

#include <QMultiMap>
#include <QString>

// Kinds of skin elements (keyword table elementTypeMap).
enum SkinElementType : qint32 {
    ElementTypeNone = 0,
    ElementTypeElement = 1,
    ElementTypeResizeable = 2,
    ElementTypeImage = 3,
    ElementTypeButton = 4,
    ElementTypeRectangle = 5,
    ElementTypeText = 6,
    ElementTypeContainer = 7,
    ElementTypeHotspot = 8,
    ElementTypeSvg = 9,
    ElementTypeSwf = 10,
    ElementTypeExternal = 11,
    ElementTypeMark = 12
};

// What an action does; 1000 and above are old continuous actions that the
// reader turns into modifiers.
enum SkinElementActionType : qint32 {
    ActionNone = 0,
    ActionPanLeft = 1,
    ActionPanRight = 2,
    ActionTiltUp = 3,
    ActionTiltDown = 4,
    ActionZoomIn = 5,
    ActionZoomOut = 6,
    ActionGotoUrl = 7,
    ActionGotoNext = 8,
    ActionHome = 9,
    ActionMoveHome = 10,
    ActionMoveTo = 11,
    ActionToggleFullscreen = 12,
    ActionEnterFullscreen = 13,
    ActionExitFullscreen = 14,
    ActionSetPosition = 15,
    ActionChangePosition = 16,
    ActionTogglePosition = 17,
    ActionSetRelativePosition = 18,
    ActionChangeRelativePosition = 19,
    ActionSetRotation = 20,
    ActionChangeRotation = 21,
    ActionToggleRotation = 22,
    ActionStartAutorotate = 23,
    ActionStopAutorotate = 24,
    ActionToggleAutorotate = 25,
    ActionSetScale = 26,
    ActionChangeScale = 27,
    ActionToggleScale = 28,
    ActionSetAlpha = 29,
    ActionChangeAlpha = 30,
    ActionToggleAlpha = 31,
    ActionHide = 32,
    ActionShow = 33,
    ActionPlay = 34,
    ActionStop = 35,
    ActionPause = 36,
    ActionForward = 37,
    ActionRewind = 38,
    ActionStepForward = 39,
    ActionStepBackward = 40,
    ActionToggleVisible = 41,
    ActionTriggerClick = 42,
    ActionSetText = 43,
    ActionPlaySound = 44,
    ActionStopSound = 45,
    ActionPauseSound = 46,
    ActionPlayPauseSound = 47,
    ActionActivateSound = 48,
    ActionSetVolume = 49,
    ActionChangeVolume = 50,
    ActionChangeViewState = 51,
    ActionChangeViewerMode = 52,
    ActionChangePolygonMode = 53,
    ActionRotatePan = 1000,
    ActionRotateTilt = 1001,
    ActionRotateFov = 1002,
    ActionScaleXPan = 1003,
    ActionScaleYPan = 1004,
    ActionScaleXTilt = 1005,
    ActionScaleYTilt = 1006,
    ActionScaleXFov = 1007,
    ActionScaleYFov = 1008,
    ActionMoveXPan = 1009,
    ActionMoveYPan = 1010,
    ActionMoveXTilt = 1011,
    ActionMoveYTilt = 1012,
    ActionMoveXFov = 1013,
    ActionMoveYFov = 1014
};

// What triggers an action.
enum SkinElementActionSource : qint32 {
    ActionSourceNone = 0,
    ActionSourceInit = 1,
    ActionSourceViewerInit = 2,
    ActionSourceClick = 3,
    ActionSourceDoubleClick = 4,
    ActionSourcePressed = 5,
    ActionSourceMouseDown = 6,
    ActionSourceMouseUp = 7,
    ActionSourceEnter = 8,
    ActionSourceLeave = 9,
    ActionSourceOver = 10,
    ActionSourceLoaded = 11,
    ActionSourceReload = 12,
    ActionSourceLoadedLevels = 13,
    ActionSourceReloadLevels = 14,
    ActionSourceEnterFullscreen = 15,
    ActionSourceExitFullscreen = 16,
    ActionSourceActivate = 17,
    ActionSourceDeactivate = 18
};

// Which property a modifier drives.
enum SkinElementModifierType : qint32 {
    ModifierNone = 0,
    ModifierRotate = 1,
    ModifierScale = 2,
    ModifierScaleX = 3,
    ModifierScaleY = 4,
    ModifierMoveX = 5,
    ModifierMoveY = 6
};

// Which input drives a modifier.
enum SkinElementModifierSource : qint32 {
    ModifierSourceNone = 0,
    ModifierSourcePan = 1,
    ModifierSourcePanNorth = 2,
    ModifierSourceCosPan = 3,
    ModifierSourceTilt = 4,
    ModifierSourceCosTilt = 5,
    ModifierSourceFov = 6,
    ModifierSourceTanFov = 7,
    ModifierSourceInvTanFov = 8,
    ModifierSourceMouseX = 9,
    ModifierSourceMouseY = 10,
    ModifierSourceLoading = 11
};

// Keyword tables of skin.xml, ordered by value. A value may hold a second
// keyword that is only accepted on reading: the first entry of a value is
// the one written. Filled once by initConfigMaps(), read-only afterwards.
extern QMultiMap<SkinElementType, QString> elementTypeMap;
extern QMultiMap<SkinElementActionType, QString> actionTypeMap;
extern QMultiMap<SkinElementActionSource, QString> actionSourceMap;
extern QMultiMap<SkinElementModifierType, QString> modifierTypeMap;
extern QMultiMap<SkinElementModifierSource, QString> modifierSourceMap;

void initConfigMaps();

// Written keyword of value, or defaultText when the table has none.
template<typename Enum>
QString configKeyword(const QMultiMap<Enum, QString> &map, Enum value,
                      const QString &defaultText = QString())
{
    return bwKeywordOf(map, value, defaultText);
}

// Value of the first entry whose keyword equals text exactly, or defaultValue.
template<typename Enum>
Enum configValue(const QMultiMap<Enum, QString> &map, const QString &text, Enum defaultValue)
{
    return bwValueOfKeyword(map, text, defaultValue);
}
