// Identity, placement and CSS of the generated elements.
#include "skin/js/javascriptskin.h"

#include "foundation/bwtexthelpers.h"
#include "skin/js/scripttext.h"
#include "skin/skinelementtext.h"

namespace {

// Border width of the element's parent when that is a box with a border.
int getElementParentBorder(SkinElement *element)
{
    // Only a rectangle parent has a border here. Any other parent, or no parent, counts as 0,
    // because dynamic_cast of a null pointer gives null.
    if (auto *box = dynamic_cast<SkinElementRectangle *>(element->parent))
        return box->borderwidth;
    return 0;
}

// Shift of the element inside a parent with a border.
int getElementParentOfs(SkinElement *element)
{
    // Minus half the border, rounded up: border 0 gives 0, border 1 gives -1, and border 3 gives
    // -(4/2) = -2.
    return -((getElementParentBorder(element) + 1) / 2);
}

// Maps a column or row index of the centre grid to a CSS percentage: 0 gives "0", 1 gives "50" and
// 2 gives "100". Any other value also gives "0".
QString percentOf(int part)
{
    switch (part) {
    case 1: return QStringLiteral("50");
    case 2: return QStringLiteral("100");
    default: return QStringLiteral("0");
    }
}

} // namespace

// The element's own position, shifted by its parent's border offset. The size is left as it is.
QRect JavaScriptSkin::getElementRect(SkinElement *element)
{
    const int o = getElementParentOfs(element);
    return QRect(element->rx() + o, element->ry() + o, element->w(), element->h());
}

// A bordered rectangle is moved back by half its border and its size is reduced by the full
// border. With width 100, border 4 and no parent border, x moves by -2 and the width becomes 96.
QRect JavaScriptSkin::getDivRectangle(SkinElementRectangle *element)
{
    const int o = getElementParentOfs(element);
    const int d = element->borderwidth;
    return QRect(element->rx() + o - d / 2, element->ry() + o - d / 2, element->w() - d, element->h() - d);
}

// Writes script lines that store identity, design parameters and visibility on this._<uid>, then
// builds the element's CSS in hs. A null placement falls back to getElementRect. The inset is
// taken off both sides of any fixed width or height.
void JavaScriptSkin::getStyleDefault(SkinElement *element, QStringList &lines, QRect placement,
                                     bool autoWidth, bool autoHeight, int inset)
{
    const QString p = QStringLiteral("this._") + element->uid;
    const QString keyword = configKeyword(elementTypeMap, element->elementType());
    lines << p + QStringLiteral(".bwId=\"") + QString::fromLatin1(escapeJson(element->id)) + QStringLiteral("\";");
    lines << p + QStringLiteral(".bwParameter={ rx:0,ry:0,a:%1,sx:%2,sy:%3 };")
                     .arg(jsNumber(element->angle), jsNumber(element->scalex), jsNumber(element->scaley));
    lines << p + (element->visible ? QStringLiteral(".bwVisible=true;") : QStringLiteral(".bwVisible=false;"));
    lines << p + QStringLiteral(".className='bwskin bwskin_%1';").arg(keyword);
    lines << p + QStringLiteral(".bwType='%1';").arg(keyword);

    if (placement.isNull())
        placement = getElementRect(element);
    const int x1 = placement.left();
    const int y1 = placement.top();
    const int b = getElementParentBorder(element);
    auto *text = dynamic_cast<SkinElementText *>(element);
    // The width of single-line autosized text depends on what the browser renders, so its position
    // must be worked out at run time.
    const bool singleLineAuto = text && text->autosize && !text->wordwrap;
    const int anchor = element->anchor;

    // The anchor encodes a 3×3 grid: anchor % 3 chooses left, centre or right, and anchor / 3
    // chooses top, middle or bottom. For example, anchor 5 gives left = (x1 - b + w) and top = (y1
    // - b + h/2), measured against the parent's size.
    if (anchor > 0 || singleLineAuto) {
        lines << p + QStringLiteral(".bwUpdatePosition=function() {");
        // The transition is switched off so that repositioning happens at once instead of
        // animating.
        lines << QStringLiteral("\tthis.style[domTransition]='none';");
        if (text) {
            // A text element takes the size of its inner text div before any position is computed
            // from offsetWidth.
            lines << QStringLiteral("\tthis.style.width=this.bwTextDiv.offsetWidth + 'px';")
                  << QStringLiteral("\tthis.style.height=this.bwTextDiv.offsetHeight + 'px';");
        }
        if (anchor > 0)
            lines << QStringLiteral("\tif (this.parentNode) {");
        if (anchor % 3 > 0) {
            lines << QStringLiteral("\t\tw=this.parentNode.offsetWidth;")
                  << QStringLiteral("\t\tthis.style.left=(%1 + %2) + 'px';")
                         .arg(QString::number(x1 - b), anchor % 3 == 1 ? QStringLiteral("w/2") : QStringLiteral("w"));
        }
        if (anchor > 2) {
            lines << QStringLiteral("\t\th=this.parentNode.offsetHeight;")
                  << QStringLiteral("\t\tthis.style.top=(%1 + %2) + 'px';")
                         .arg(QString::number(y1 - b), anchor / 3 == 1 ? QStringLiteral("h/2") : QStringLiteral("h"));
        }
        if (anchor > 0)
            lines << QStringLiteral("\t}");
        // The centre column sets how the leftover width is shared: 1 halves it, 2 uses all of it,
        // and 0 multiplies it by 0, so left stays at x1. With x1 10, width 100, border 2,
        // offsetWidth 60 and centre 1, the result is 10 + 44/2 = 32px. This line comes after the
        // anchor lines, so its left is the value that stays.
        if (singleLineAuto) {
            const int centre = element->center % 3;
            lines << QStringLiteral("\tthis.style.left=(%1 + (%2-this.offsetWidth)%3) + 'px';")
                         .arg(QString::number(x1), QString::number(placement.width() + 2 * text->borderwidth),
                              centre == 1 ? QStringLiteral("/2") : centre == 2 ? QString() : QStringLiteral("*0"));
        }
        lines << QStringLiteral("}");
    }

    // The first line assigns with "=" rather than "+=", so hs is restarted for this element.
    lines << QStringLiteral("hs ='position:absolute;';");
    lines << QStringLiteral("hs+='left: %1px;';").arg(x1);
    lines << QStringLiteral("hs+='top:  %1px;';").arg(y1);
    lines << (autoWidth ? QStringLiteral("hs+='width: auto;';")
                        : QStringLiteral("hs+='width: %1px;';").arg(placement.width() - 2 * inset));
    lines << (autoHeight ? QStringLiteral("hs+='height: auto;';")
                         : QStringLiteral("hs+='height: %1px;';").arg(placement.height() - 2 * inset));
    // The centre index sets the pivot: centre 4 gives 50% 50%, and centre 6 gives 0% 100%.
    lines << QStringLiteral("hs+=cssPrefix + 'transform-origin: %1% %2%;';")
                 .arg(percentOf(element->center % 3), percentOf(element->center / 3));
    // The transform is written only when angle or scale differs from the identity.
    if (element->angle != 0.0f || element->scalex != 1.0f || element->scaley != 1.0f)
        lines << QStringLiteral("hs+=cssPrefix + 'transform: ' + parameterToTransform(%1.bwParameter) + ';';").arg(p);
    if (element->alpha != 1.0f)
        lines << QStringLiteral("hs+='opacity: %1;';").arg(jsNumber(element->alpha));
    // An alpha of 0 hides the element even when it is marked visible.
    lines << QStringLiteral("hs+='visibility: %1;';")
                 .arg(element->visible && element->alpha > 0.0f ? QStringLiteral("inherit") : QStringLiteral("hidden"));
    if (element->handcursor)
        lines << QStringLiteral("hs+='cursor: pointer;';");
}

void JavaScriptSkin::getRectangleCss(QStringList &lines, SkinElementRectangle *element)
{
    // QColor::name() has no alpha, so a translucent colour adds a second rgba declaration. In CSS
    // the later declaration wins wherever it is understood.
    if (element->backgroundenabled) {
        lines << QStringLiteral("hs+='background: %1;';").arg(element->backgroundcolor.name());
        if (element->backgroundcolor.alpha() < 255)
            lines << QStringLiteral("hs+='background: %1;';").arg(cssRgbaColor(element->backgroundcolor));
    }
    lines << QStringLiteral("hs+='border: %1px solid %2;';")
                 .arg(QString::number(element->borderwidth), element->bordercolor.name());
    // With a translucent border, the background is clipped to the padding box so it does not show
    // through the border.
    if (element->bordercolor.alpha() < 255) {
        lines << QStringLiteral("hs+='border: %1px solid %2;';")
                     .arg(QString::number(element->borderwidth), cssRgbaColor(element->bordercolor))
              << QStringLiteral("hs+=cssPrefix + 'background-clip: padding-box;';")
              << QStringLiteral("hs+='background-clip: padding-box;';");
    }
    if (element->borderradius > 0) {
        lines << QStringLiteral("hs+='border-radius: %1px;';").arg(element->borderradius)
              << QStringLiteral("hs+=cssPrefix + 'border-radius: %1px;';").arg(element->borderradius);
    }
}

// Sets the opacity. An alpha above 0 restores visibility only if bwVisible is true. An alpha of 0
// or less always hides the element.
QStringList JavaScriptSkin::setElementAlpha(const QString &target, double alpha)
{
    QStringList lines{target + QStringLiteral(".style.opacity='%1';").arg(jsNumber(alpha))};
    if (alpha > 0)
        lines << target + QStringLiteral(".style.visibility=") + target + QStringLiteral(".bwVisible?'inherit':'hidden';");
    else
        lines << target + QStringLiteral(".style.visibility='hidden';");
    return lines;
}
