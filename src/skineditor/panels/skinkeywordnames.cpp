/*
 * Maps enum values to translated display names through switches, and classifies action types by
 * numeric ranges. Action types are switched on by enumerator name, while action sources and both
 * modifier enums are switched on by integer code, so those cases must follow the codes the enums
 * give. Values that match no case fall through to an empty string, which the modifiers table shows
 * as an empty cell.
 */
#include "skineditor/panels/skinproperties.h"

// Display names of the skin's action and modifier keywords, and which
// action types name an element or a sound as their target.

QString SkinProperties::getActionTypeString(SkinElementActionType type)
{
    switch (type) {
    case ActionNone: return tr("None");
    case ActionPanLeft: return tr("Pan Left");
    case ActionPanRight: return tr("Pan Right");
    case ActionTiltUp: return tr("Tilt Up");
    case ActionTiltDown: return tr("Tilt Down");
    case ActionZoomIn: return tr("Zoom In");
    case ActionZoomOut: return tr("Zoom Out");
    case ActionGotoUrl: return tr("Go To URL");
    case ActionGotoNext: return tr("Open next Panorama");
    case ActionHome: return tr("Default View");
    case ActionMoveHome: return tr("Move To Default View");
    case ActionMoveTo: return tr("Move To View");
    case ActionToggleFullscreen: return tr("Toggle Full Screen");
    case ActionEnterFullscreen: return tr("Enter Full Screen");
    case ActionExitFullscreen: return tr("Exit Full Screen");
    case ActionSetPosition: return tr("Set Element Position");
    case ActionChangePosition: return tr("Change Element Position");
    case ActionTogglePosition: return tr("Toggle Element Position");
    case ActionSetRelativePosition: return tr("Set Relative Position");
    case ActionChangeRelativePosition: return tr("Change Relative Position");
    case ActionSetRotation: return tr("Set Element Angle");
    case ActionChangeRotation: return tr("Change Element Angle");
    case ActionToggleRotation: return tr("Toggle Element Angle");
    case ActionStartAutorotate: return tr("Start Auto Rotate");
    case ActionStopAutorotate: return tr("Stop Auto Rotate");
    case ActionToggleAutorotate: return tr("Toggle Auto Rotate");
    case ActionSetScale: return tr("Set Element Scale");
    case ActionChangeScale: return tr("Change Element Scale");
    case ActionToggleScale: return tr("Toggle Element Scale");
    case ActionSetAlpha: return tr("Set Element Alpha");
    case ActionChangeAlpha: return tr("Change Element Alpha");
    case ActionToggleAlpha: return tr("Toggle Element Alpha");
    case ActionHide: return tr("Hide Element");
    case ActionShow: return tr("Show Element");
    case ActionPlay: return tr("Video Play");
    case ActionStop: return tr("Video Stop");
    case ActionPause: return tr("Video Pause");
    case ActionForward: return tr("Video Forward");
    case ActionRewind: return tr("Video Backward");
    case ActionToggleVisible: return tr("Toggle Element Visibility");
    case ActionTriggerClick: return tr("Trigger Click");
    case ActionSetText: return tr("Set Text");
    case ActionPlaySound: return tr("Play Media");
    case ActionStopSound: return tr("Stop Media");
    case ActionPauseSound: return tr("Pause Media");
    case ActionPlayPauseSound: return tr("Play/Pause Media");
    case ActionActivateSound: return tr("Activate Media");
    case ActionSetVolume: return tr("Set Volume");
    case ActionChangeVolume: return tr("Change Volume");
    case ActionChangeViewState: return tr("Change Viewstate");
    case ActionChangeViewerMode: return tr("Change Viewer Mode");
    case ActionChangePolygonMode: return tr("Change Polygon Mode");
    // Enumerators without a name here, and values outside the enum, give an empty string.
    default: return QString();
    }
}

QString SkinProperties::getActionSourceString(SkinElementActionSource source)
{
    // Codes 0 to 18 have names; anything else, a negative value included, gives an empty string.
    switch (int(source)) {
    case 0: return tr("None");
    case 1: return tr("Init");
    case 2: return tr("Viewer Init");
    case 3: return tr("Mouse Click");
    case 4: return tr("Mouse double-click");
    case 5: return tr("Pressed");
    case 6: return tr("Mouse Down");
    case 7: return tr("Mouse Up");
    case 8: return tr("Mouse Enter");
    case 9: return tr("Mouse Leave");
    case 10: return tr("Mouse Over");
    case 11: return tr("Loaded");
    case 12: return tr("Reload");
    case 13: return tr("Loaded Levels");
    case 14: return tr("Reload Levels");
    case 15: return tr("Enter Fullscreen");
    case 16: return tr("Exit Fullscreen");
    case 17: return tr("Activate");
    case 18: return tr("Deactivate");
    default: return QString();
    }
}

QString SkinProperties::getModifierTypeString(SkinElementModifierType type)
{
    switch (int(type)) {
    case 0: return tr("None");
    // The second tr argument is a disambiguation context, letting translators give the modifier
    // sense of Rotate, Scale and the rest its own translation.
    case 1: return tr("Rotate", "modifier");
    case 2: return tr("Scale", "modifier");
    case 3: return tr("Scale X", "modifier");
    case 4: return tr("Scale Y", "modifier");
    case 5: return tr("Move X", "modifier");
    case 6: return tr("Move Y", "modifier");
    default: return QString();
    }
}

QString SkinProperties::getModifierSourceString(SkinElementModifierSource source)
{
    // Codes 0 to 11 in code order; the modifier editor lists them in its own order.
    switch (int(source)) {
    case 0: return tr("None");
    case 1: return tr("Pan", "modifier");
    case 2: return tr("Pan North", "modifier");
    case 3: return tr("cos(Pan)", "modifier");
    case 4: return tr("Tilt", "modifier");
    case 5: return tr("cos(Tilt)", "modifier");
    case 6: return tr("FoV", "modifier");
    case 7: return tr("tan(FoV)", "modifier");
    case 8: return tr("1/tan(FoV)", "modifier");
    case 9: return tr("Mouse X", "modifier");
    case 10: return tr("Mouse Y", "modifier");
    case 11: return tr("Loading", "modifier");
    default: return QString();
    }
}

bool SkinProperties::hasActionElementTarget(SkinElementActionType type)
{
    // Tests the code against three closed ranges, 15 through 22, 26 through 33 and 41 through 43,
    // so 22 counts and 23 does not. The result follows the enum's numeric order, so inserting an
    // action type before or inside a range shifts which types count.
    const int t = int(type);
    return (t >= 15 && t <= 22) || (t >= 26 && t <= 33) || (t >= 41 && t <= 43);
}

bool SkinProperties::hasActionSoundTarget(SkinElementActionType type)
{
    // Seven codes, 44 through 50, target a sound. Like the element test, this depends on the
    // enum's numbering, and no code passes both tests.
    const int t = int(type);
    return t >= 44 && t <= 50;
}
