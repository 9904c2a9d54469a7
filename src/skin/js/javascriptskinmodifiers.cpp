// Per-frame transform of elements that follow the viewing state.
#include "skin/js/javascriptskin.h"

#include "skin/js/scripttext.h"
#include "skin/skinelement.h"
#include "skin/skinelementmodifier.h"

namespace {

// Input of a modifier; %1 is the factor, %2 the offset.
QString inputExpression(SkinElementModifierSource source)
{
    // The pan and tilt cosine inputs turn degrees into radians before adding the offset, so the
    // offset is in radians: factor 1 and offset 0 give Math.cos(1*pan*Math.PI/180.0 + 0). The two
    // field-of-view tangents use half the field of view. Any other source yields an empty string,
    // and getModifier then skips the modifier.
    switch (source) {
    case ModifierSourcePan: return QStringLiteral("%1 * me.player.getPanN() + %2");
    case ModifierSourcePanNorth: return QStringLiteral("%1 * me.player.getPanNorth() + %2");
    case ModifierSourceCosPan: return QStringLiteral("Math.cos(%1*me.player.getPan()*Math.PI/180.0 + %2)");
    case ModifierSourceTilt: return QStringLiteral("%1 * me.player.getTilt() + %2");
    case ModifierSourceCosTilt: return QStringLiteral("Math.cos(%1*me.player.getTilt()*Math.PI/180.0 + %2)");
    case ModifierSourceFov: return QStringLiteral("%1 * me.player.getFov() + %2");
    case ModifierSourceTanFov: return QStringLiteral("Math.tan(me.player.getFov()/2.0*Math.PI/180.0)*%1 + %2");
    case ModifierSourceInvTanFov:
        return QStringLiteral("1.0/Math.tan(me.player.getFov()/2.0*Math.PI/180.0)*%1 + %2");
    case ModifierSourceMouseX: return QStringLiteral("%1 * me.player.mouse.x + %2");
    case ModifierSourceMouseY: return QStringLiteral("%1 * me.player.mouse.y + %2");
    case ModifierSourceLoading: return QStringLiteral("%1 * me.player.getPercentLoaded() + %2");
    default: return QString();
    }
}

// Transform term of a modifier; %1 is the input.
QString term(SkinElementModifierType type)
{
    // Each term is spliced into a single-quoted script string. It closes the quote with "' +",
    // inserts the input, and reopens with "+ '". The rotation input is negated, so a growing input
    // turns against CSS's clockwise positive angle. Any other type yields an empty string, and the
    // modifier is skipped.
    switch (type) {
    case ModifierRotate: return QStringLiteral("rotate(' + (-1.0*%1) + 'deg)");
    case ModifierScale: return QStringLiteral("scale(' + %1 + ')");
    case ModifierScaleX: return QStringLiteral("scale(' + %1 + ',1.0)");
    case ModifierScaleY: return QStringLiteral("scale(1.0,' + %1 + ')");
    case ModifierMoveX: return QStringLiteral("translate(' + %1 + 'px,0px)");
    case ModifierMoveY: return QStringLiteral("translate(0px,' + %1 + 'px)");
    default: return QString();
    }
}

} // namespace

// Appends timer code that rebuilds the element's whole transform string. It starts from the
// transform of bwParameter, then adds one term per usable modifier in list order. Nothing is
// appended when no modifier has both a known source and a known type.
void JavaScriptSkin::getModifier(SkinElement *element)
{
    QStringList terms;
    for (const SkinElementModifier *modifier : element->modifiers) {
        const QString input = inputExpression(modifier->source);
        const QString effect = term(modifier->type);
        if (input.isEmpty() || effect.isEmpty())
            continue;
        // The parentheses keep the arithmetic ahead of string concatenation in the script. Pan,
        // factor 2, offset 10 and MoveX give hs+='translate(' + (2 * me.player.getPanN() + 10) +
        // 'px,0px) '; without them the 10 would be appended as text.
        const QString value = QLatin1Char('(') + input.arg(jsNumber(modifier->factor), jsNumber(modifier->offset))
            + QLatin1Char(')');
        terms << QStringLiteral("hs+='") + effect.arg(value) + QStringLiteral(" ';");
    }
    if (terms.isEmpty())
        return;
    const QString e = QStringLiteral("me._") + element->uid;
    // The base transform goes first because the order of CSS transform functions changes the
    // result. The modifier terms are therefore applied after the element's own angle, scale and
    // offset.
    m_codeTimer << QStringLiteral("var hs='';") << QStringLiteral("if (%1.bwParameter) {").arg(e)
                << QStringLiteral("\ths+=parameterToTransform(%1.bwParameter) + ' ';").arg(e)
                << QStringLiteral("}");
    m_codeTimer += terms;
    m_codeTimer << QStringLiteral("%1.style[domTransform]=hs;").arg(e);
}
