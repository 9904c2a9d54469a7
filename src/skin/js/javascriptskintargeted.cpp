// Actions that work on skin elements: moves, turns, scales, fades,
// visibility, clicks and texts, with their transitions.
#include "skin/js/javascriptskin.h"

#include "foundation/bwtexthelpers.h"
#include "skin/js/scripttext.h"
#include "skin/js/skintextplaceholders.h"
#include "skin/skinelement.h"
#include "skin/skinelementaction.h"

namespace {

// The script variable name used when the target is found at run time. textLines compares against
// it to choose how the picture is reached.
const QString runtimeElement = QStringLiteral("e");

// Animated change of the element, or none when the player has transitions off.
QStringList addTransition(const QString &element, const QString &duration)
{
    // The choice between an animated and an instant change is made in the browser, each time the
    // action runs.
    return {
        QStringLiteral("if (me.player.transitionsDisabled) {"),
        QStringLiteral("\t%1.style[domTransition]='none';").arg(element),
        QStringLiteral("} else {"),
        QStringLiteral("\t%1.style[domTransition]='all %2 ease-out 0ms';").arg(element, duration),
        QStringLiteral("}"),
    };
}

QString transitionOff(const QString &element)
{
    return element + QStringLiteral(".style[domTransition]='none';");
}

QString transformLine(const QString &element)
{
    return QStringLiteral("%1.style[domTransform]=parameterToTransform(%1.bwParameter);").arg(element);
}

// The op is "=" to set the offset and "+=" to add to it.
QString offsetLine(const QString &element, const QString &op, int x, int y)
{
    return QStringLiteral("%1.bwParameter.rx%2%3;%1.bwParameter.ry%2%4;")
        .arg(element, op, QString::number(x), QString::number(y));
}

QString scaleLine(const QString &element, double sx, double sy)
{
    return QStringLiteral("%1.bwParameter.sx=%2;%1.bwParameter.sy=%3;").arg(element, jsNumber(sx), jsNumber(sy));
}

QString angleLine(const QString &element, const QString &angle)
{
    return QStringLiteral("%1.bwParameter.a=%2;").arg(element, angle);
}

// Two-state switch kept in the element's field: the first firing applies
// on, the second off.
void addToggle(QStringList &once, QStringList &lines, const QString &element, const QString &field,
               const QStringList &transition, const QStringList &off, const QStringList &on)
{
    // The flag is read into once, not lines. For a run-time target it is read only from the first
    // match, so every match takes the same branch. An unset field is falsy, so the first firing
    // takes the on branch and stores true.
    once << QStringLiteral("flag=%1.%2;").arg(element, field);
    lines += transition;
    lines << QStringLiteral("if (flag) {");
    lines += srcIntend(off);
    lines << QStringLiteral("} else {");
    lines += srcIntend(on);
    lines << QStringLiteral("}") << QStringLiteral("%1.%2=!flag;").arg(element, field);
}

// Upper (step up) or lower (step down) bound of an accumulated offset.
void addLimit(QStringList &lines, const QString &element, const QString &axis, int step, QString part)
{
    // Drops the part's first and last characters, so "\"200\"" becomes 200. With step 10 this
    // adds: if (e.bwParameter.rx>200) e.bwParameter.rx=200; A negative step sets a lower bound. An
    // empty bound or a zero step adds nothing.
    part = part.mid(1, part.size() - 2);
    if (part.isEmpty() || step == 0)
        return;
    const QString op = step > 0 ? QStringLiteral(">") : QStringLiteral("<");
    lines << QStringLiteral("if (%1.bwParameter.%2%3%4) %1.bwParameter.%2=%4;")
                 .arg(element, axis, op, QString::number(part.toInt()));
}

// New content for the element: the source of an external picture, the
// inner text of a text element (placed again, its size may change), the
// markup of any other element.
QStringList textLines(const QString &element, const QString &value, SkinElementType kind)
{
    // Text defaults to innerHTML. External elements set a picture source: through firstChild when
    // the element is reached at run time, and through the "<name>__img" element otherwise.
    QString content = element + QStringLiteral(".innerHTML");
    QString place;
    if (kind == ElementTypeExternal) {
        content = (element == runtimeElement ? element + QStringLiteral(".firstChild") : element + QStringLiteral("__img"))
            + QStringLiteral(".src");
    } else if (kind == ElementTypeText) {
        content = element + QStringLiteral(".bwTextDiv.innerHTML");
        place = QStringLiteral("if (%1.bwUpdatePosition) %1.bwUpdatePosition();").arg(element);
    }
    // bwText keeps the last text applied, which the update function compares against.
    QStringList lines{element + QStringLiteral(".bwText=") + value + QLatin1Char(';'),
                      content + QStringLiteral("=") + element + QStringLiteral(".bwText;")};
    if (!place.isEmpty())
        lines << place;
    // Only an element that already has bwUpdateText gets a new one. The new function evaluates the
    // value again and writes it, and places a text element again, only when the result has
    // changed.
    lines << QStringLiteral("if (%1.bwUpdateText) {").arg(element)
          << QStringLiteral("\t%1.bwUpdateText=function() {").arg(element)
          << QStringLiteral("\t\tvar hs=") + value + QLatin1Char(';')
          << QStringLiteral("\t\tif (hs!=%1.bwText) {").arg(element)
          << QStringLiteral("\t\t\t%1.bwText=hs;").arg(element)
          << QStringLiteral("\t\t\t") + content + QStringLiteral("=hs;");
    if (!place.isEmpty())
        lines << QStringLiteral("\t\t\t") + place;
    lines << QStringLiteral("\t\t}") << QStringLiteral("\t}") << QStringLiteral("}");
    return lines;
}

} // namespace

// Returns script lines for one action on its target. A target starting with "%" is searched by id
// at run time, and one starting with "#" by pattern. Any other target is resolved now to a fixed
// reference relative to scope. An empty list means nothing is done.
QStringList JavaScriptSkin::getTargetedAction(SkinElementAction *action, SkinElement *owner, SkinElement *scope)
{
    const QString value = expandValue(action->actionValue);
    const QStringList parts = valueParts(action->actionValue);

    const QString targetText = action->actionTarget;
    if (targetText.isEmpty())
        return {};
    const bool byId = targetText.startsWith(QLatin1Char('%'));
    const bool byPattern = targetText.startsWith(QLatin1Char('#'));
    const bool runtime = byId || byPattern;
    SkinElement *target = owner->findTargetElement(runtime ? targetText.mid(1) : targetText, byPattern);
    const QString e = runtime ? runtimeElement : elementReference(target, scope, QStringLiteral("me."));
    // A run-time target must also match an element of the skin now, otherwise no code is
    // generated.
    if (!target || e.isEmpty())
        return {};

    int x = 0;
    int y = 0;
    // The position and scale tests depend on the order of the action types in their enumeration. A
    // single value part names an element whose position is copied; an unknown name leaves 0,0.
    // Otherwise the first two parts are read as x and y.
    if (action->type >= ActionSetPosition && action->type <= ActionChangeRelativePosition) {
        if (parts.size() == 1) {
            if (SkinElement *named = owner->findTargetElement(action->actionValue, false)) {
                x = named->rx();
                y = named->ry();
            }
        } else {
            x = strToInt(parts.at(0));
            y = strToInt(parts.at(1));
        }
    }
    double sx = 1.0;
    double sy = 1.0;
    // A value that names an element copies that element's scale. Otherwise one number applies to
    // both axes, and a second part sets the y scale separately.
    if (action->type >= ActionSetScale && action->type <= ActionToggleScale) {
        if (SkinElement *named = owner->findTargetElement(action->actionValue, false)) {
            sx = named->scalex;
            sy = named->scaley;
        } else {
            sx = strToFloat(parts.at(0));
            sy = parts.size() >= 2 ? strToFloat(parts.at(1)) : sx;
        }
    }
    // Opacity is read from the whole value, and a non-numeric value gives 0.
    const double alpha = strToFloat(action->actionValue);
    const QString ms1000 = QStringLiteral("1000ms");
    const QString ms500 = QStringLiteral("500ms");

    QStringList once;
    QStringList lines;
    switch (action->type) {
    case ActionSetPosition:
    case ActionChangePosition:
        // "Set" actions jump at once. "Change" actions animate: over 1000ms for position and
        // rotation, and over 500ms for scale and opacity.
        lines += action->type == ActionSetPosition ? QStringList{transitionOff(e)} : addTransition(e, ms1000);
        lines << offsetLine(e, QStringLiteral("="), x, y) << transformLine(e);
        break;
    case ActionTogglePosition:
        // Off goes back to the design position, offset 0,0. On moves the element to x,y.
        addToggle(once, lines, e, QStringLiteral("bwPositonActive"), addTransition(e, ms1000),
                  {offsetLine(e, QStringLiteral("="), 0, 0), transformLine(e)},
                  {offsetLine(e, QStringLiteral("="), x, y), transformLine(e)});
        break;
    case ActionSetRelativePosition:
    case ActionChangeRelativePosition:
        lines += action->type == ActionSetRelativePosition ? QStringList{transitionOff(e)} : addTransition(e, ms1000);
        // Relative moves add to the stored offset. Limits apply only when the value has at least
        // four parts.
        lines << offsetLine(e, QStringLiteral("+="), x, y);
        if (parts.size() >= 4) {
            addLimit(lines, e, QStringLiteral("rx"), x, parts.at(2));
            addLimit(lines, e, QStringLiteral("ry"), y, parts.at(3));
        }
        lines << transformLine(e);
        break;
    case ActionSetRotation:
    case ActionChangeRotation:
        lines += action->type == ActionSetRotation ? QStringList{transitionOff(e)} : addTransition(e, ms1000);
        lines << angleLine(e, value) << transformLine(e);
        break;
    case ActionToggleRotation:
        addToggle(once, lines, e, QStringLiteral("bwAngleActive"), addTransition(e, ms1000),
                  {angleLine(e, jsNumber(target->angle)), transformLine(e)}, {angleLine(e, value), transformLine(e)});
        break;
    case ActionSetScale:
    case ActionChangeScale:
        lines += action->type == ActionSetScale ? QStringList{transitionOff(e)} : addTransition(e, ms500);
        lines << scaleLine(e, sx, sy) << transformLine(e);
        break;
    case ActionToggleScale:
        addToggle(once, lines, e, QStringLiteral("bwScaleActive"), addTransition(e, ms500),
                  {scaleLine(e, target->scalex, target->scaley), transformLine(e)},
                  {scaleLine(e, sx, sy), transformLine(e)});
        break;
    case ActionSetAlpha:
    case ActionChangeAlpha:
        lines += action->type == ActionSetAlpha ? QStringList{transitionOff(e)} : addTransition(e, ms500);
        lines += setElementAlpha(e, alpha);
        break;
    case ActionToggleAlpha:
        addToggle(once, lines, e, QStringLiteral("bwOpacitiyActive"), addTransition(e, ms500),
                  setElementAlpha(e, target->alpha), setElementAlpha(e, alpha));
        break;
    case ActionHide:
        lines << transitionOff(e) << e + QStringLiteral(".style.visibility='hidden';")
              << e + QStringLiteral(".bwVisible=false;");
        break;
    case ActionShow:
        lines << transitionOff(e) << e + QStringLiteral(".style.visibility='inherit';")
              << e + QStringLiteral(".bwVisible=true;");
        break;
    case ActionToggleVisible:
        // The flag is true when the element is hidden, so the toggle shows a hidden element and
        // hides a shown one. For run-time targets it is read from the first match only.
        once << QStringLiteral("flag=(%1.style.visibility=='hidden');").arg(e);
        lines << transitionOff(e) << QStringLiteral("%1.style.visibility=flag?'inherit':'hidden';").arg(e)
              << QStringLiteral("%1.bwVisible=flag;").arg(e);
        break;
    case ActionTriggerClick:
        // A target without a click handler of its own is left alone.
        lines << QStringLiteral("if (%1.onclick) %1.onclick();").arg(e);
        break;
    case ActionSetText:
        lines += textLines(e, value, target->elementType());
        break;
    default:
        break;
    }

    // For a fixed target, the state read in once runs before the action lines.
    if (!runtime)
        return once + lines;
    // At run time, findElements receives the escaped name without its prefix, and whether to match
    // it as a pattern. The once lines read state from list[0]. The loop then pops every match,
    // working from the last to the first.
    QStringList result{QStringLiteral("var list=me.findElements(\"%1\",%2);")
                           .arg(QString::fromLatin1(escapeJson(targetText.mid(1))),
                                byPattern ? QStringLiteral("true") : QStringLiteral("false"))};
    if (!once.isEmpty()) {
        result << QStringLiteral("if (list.length>0) {") << QStringLiteral("\tvar e=list[0];");
        result += srcIntend(once);
        result << QStringLiteral("}");
    }
    result << QStringLiteral("while(list.length>0) {") << QStringLiteral("\tvar e=list.pop();");
    result += srcIntend(lines);
    result << QStringLiteral("}");
    return result;
}
