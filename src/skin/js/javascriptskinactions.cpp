// Actions that work on the player.
#include "skin/js/javascriptskin.h"

#include "skin/js/scripttext.h"
#include "skin/js/skintextplaceholders.h"
#include "skin/skinelementaction.h"

namespace {

// A speed: the value when above 0, else the default step.
QString step(double value, double sign)
{
    // Returns sign times value when value is above 0, else just sign, so any missing, zero or
    // negative speed becomes a step of 1 in the given direction: step(2.5, -1) gives -2.5, step(0,
    // 1) gives 1 and step(-3, 1) also gives 1.
    return jsNumber(value > 0 ? sign * value : sign);
}

} // namespace

// Mode 1 is the hotspot template mode that addHotspotTemplateCode sets, so placeholders are
// expanded with the hotspot variant only while template code is generated.
QString JavaScriptSkin::expandValue(const QString &text) const
{
    return m_mode == 1 ? fullEvaluationHotspotString(text) : fullEvaluationString(text);
}

QStringList JavaScriptSkin::valueParts(const QString &value) const
{
    // The raw value is split at '/' before expansion, so each part is expanded on its own. Commas
    // become dots because the parts are later joined with ',' as JavaScript argument separators: a
    // typed "10,5/20" gives "10.5" and "20" when expansion leaves the text as it is.
    QStringList parts = value.split(QLatin1Char('/'));
    for (QString &part : parts)
        part = expandValue(part).replace(QLatin1Char(','), QLatin1Char('.'));
    return parts;
}

// Builds the code of actions that only act on the player and returns an empty list for every other
// type; getActions then falls back to getTargetedAction. All values are expanded up front,
// whatever the type.
QStringList JavaScriptSkin::getGlobalAction(SkinElementAction *action)
{
    const QString value = expandValue(action->actionValue);
    const QString value2 = expandValue(action->actionValue2);
    const QString target = expandValue(action->actionTarget);
    const double number = strToFloat(value);
    const QStringList parts = valueParts(action->actionValue);
    const QString joined = parts.join(QLatin1Char(','));

    switch (action->type) {
    // Left and up pass a positive step, right and down a negative one; zoom in passes the negative
    // sign to changeFovLog and zoom out the positive.
    case ActionPanLeft: return {QStringLiteral("me.player.changePanLog(%1,true);").arg(step(number, 1))};
    case ActionPanRight: return {QStringLiteral("me.player.changePanLog(%1,true);").arg(step(number, -1))};
    case ActionTiltUp: return {QStringLiteral("me.player.changeTiltLog(%1,true);").arg(step(number, 1))};
    case ActionTiltDown: return {QStringLiteral("me.player.changeTiltLog(%1,true);").arg(step(number, -1))};
    case ActionZoomIn: return {QStringLiteral("me.player.changeFovLog(%1,true);").arg(step(number, -1))};
    case ActionZoomOut: return {QStringLiteral("me.player.changeFovLog(%1,true);").arg(step(number, 1))};
    case ActionGotoUrl: {
        // "javascript:" code runs as typed, with bare placeholder expressions.
        static const QString scheme = QStringLiteral("javascript:");
        // The prefix is checked on the raw, unexpanded value, so any placeholders in the typed
        // code are handled by expandScriptCode alone.
        if (action->actionValue.startsWith(scheme, Qt::CaseInsensitive)) {
            QString code = expandScriptCode(action->actionValue.mid(scheme.size()).trimmed(), m_mode == 1);
            // The closing ';' is added so the code can be followed directly by the next statement
            // of the same handler.
            if (!code.endsWith(QLatin1Char(';')))
                code += QLatin1Char(';');
            return {code};
        }
        // Both expanded values are inserted as they come, with no quotes added here.
        return {QStringLiteral("me.player.openUrl(") + value + QLatin1Char(',') + value2 + QStringLiteral(");")};
    }
    case ActionGotoNext:
        return {QStringLiteral("me.player.openNext(") + value + QLatin1Char(',') + value2 + QStringLiteral(");")};
    case ActionHome: return {QStringLiteral("me.player.setDefaultView();")};
    case ActionMoveHome: return {QStringLiteral("me.player.moveToDefaultView(%1);").arg(jsNumber(number))};
    case ActionMoveTo: {
        // Pan, tilt and field of view always fill the first three places, so the
        // speed stays the fourth argument when the value names fewer parts.
        QStringList view = parts;
        // A value "90" gives the parts "90", e, e, where e is the expansion of an empty value, so
        // the call becomes moveTo(90,e,e,value2).
        while (view.size() < 3)
            view.append(expandValue(QString()));
        return {QStringLiteral("me.player.moveTo(%1,%2);").arg(view.join(QLatin1Char(',')), value2)};
    }
    case ActionToggleFullscreen: return {QStringLiteral("me.player.toggleFullscreen();")};
    case ActionEnterFullscreen: return {QStringLiteral("me.player.enterFullscreen();")};
    case ActionExitFullscreen: return {QStringLiteral("me.player.exitFullscreen();")};
    // The arguments are all '/'-separated parts, so their count follows the typed value.
    case ActionStartAutorotate: return {QStringLiteral("me.player.startAutorotate(%1);").arg(joined)};
    case ActionStopAutorotate: return {QStringLiteral("me.player.stopAutorotate();")};
    case ActionToggleAutorotate: return {QStringLiteral("me.player.toggleAutorotate();")};
    case ActionPlaySound: return {QStringLiteral("me.player.playSound(%1,%2);").arg(target, value)};
    case ActionStopSound: return {QStringLiteral("me.player.stopSound(%1);").arg(target)};
    case ActionPauseSound: return {QStringLiteral("me.player.pauseSound(%1);").arg(target)};
    case ActionPlayPauseSound: return {QStringLiteral("me.player.playPauseSound(%1,%2);").arg(target, value)};
    case ActionActivateSound: return {QStringLiteral("me.player.activateSound(%1,%2);").arg(target, value)};
    case ActionSetVolume: return {QStringLiteral("me.player.setVolume(%1,%2);").arg(target, jsNumber(number))};
    case ActionChangeVolume:
        return {QStringLiteral("me.player.changeVolume(%1,%2);").arg(target, jsNumber(number))};
    case ActionChangeViewState:
        // The second argument is always numeric, read from the expanded second value.
        return {QStringLiteral("me.player.changeViewState(%1,%2);").arg(value, jsNumber(strToFloat(value2)))};
    case ActionChangeViewerMode:
        return {QStringLiteral("me.player.changeViewMode(%1);").arg(strToInt(value))};
    case ActionChangePolygonMode:
        // With fewer than two parts, one integer is taken from the whole value. Otherwise the
        // first two parts are used as integers and any further parts are dropped: "1/2/3" gives
        // changePolygonMode(1,2).
        if (parts.size() < 2)
            return {QStringLiteral("me.player.changePolygonMode(%1);").arg(strToInt(value))};
        return {QStringLiteral("me.player.changePolygonMode(%1,%2);")
                    .arg(QString::number(strToInt(parts.at(0))), QString::number(strToInt(parts.at(1))))};
    default:
        return {};
    }
}
