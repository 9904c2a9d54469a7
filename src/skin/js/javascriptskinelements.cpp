// Creation code of each kind of element.
#include "skin/js/javascriptskin.h"

#include "foundation/bwtexthelpers.h"
#include "image/io/bwpicturehelpers.h"
#include "skin/js/scripttext.h"
#include "skin/js/skintextplaceholders.h"
#include "skin/skin.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementtext.h"
#include "skin/skintextparser.h"

namespace {

// %1 is the element uid; the image sits at the top-left corner of its div and cannot be dragged in
// WebKit browsers.
const QString imgStyle = QStringLiteral(
    "this._%1__img.setAttribute('style','position: absolute;top: 0px;left: 0px;-webkit-user-drag:none;');");

// Maps 0 to 3 onto CSS text-align keywords; any other number gives an empty string, which leaves
// an empty text-align value in the style.
QString textAlign(int align)
{
    switch (align) {
    case 0: return QStringLiteral("left");
    case 1: return QStringLiteral("center");
    case 2: return QStringLiteral("right");
    case 3: return QStringLiteral("justify");
    default: return QString();
    }
}

// A clone of another element as one look of a marker; the active look
// starts hidden.
QStringList markerClone(const QString &uid, const QString &source, const QString &look,
                        const QString &property, bool visible)
{
    // The clone is named after uid and look: uid "m1" with look "normal" gives this._m1__normal.
    const QString clone = QStringLiteral("this._%1__%2").arg(uid, look);
    // cloneNode(true) copies the whole subtree of the source. The clone is moved to the marker's
    // own top-left corner, and the marker div keeps a reference to it in the given property
    // (bwMarkerNormal or bwMarkerActive).
    return {
        clone + QStringLiteral("=") + source + QStringLiteral(".cloneNode(true);"),
        clone + (visible ? QStringLiteral(".style.visibility='inherit';") : QStringLiteral(".style.visibility='hidden';")),
        clone + QStringLiteral(".style.left=0;"),
        clone + QStringLiteral(".style.top=0;"),
        QStringLiteral("this._%1.%2=").arg(uid, property) + clone + QLatin1Char(';'),
    };
}

// Puts the clone in front of the marker's other children.
QStringList insertFirst(const QString &uid, const QString &look)
{
    const QString div = QStringLiteral("this._") + uid;
    const QString clone = div + QStringLiteral("__") + look;
    // The generated code inserts before the current first child when there is one, and otherwise
    // appends.
    return {
        QStringLiteral("if (%1.firstChild) {").arg(div),
        QStringLiteral("\t%1.insertBefore(%2,%1.firstChild);").arg(div, clone),
        QStringLiteral("} else {"),
        QStringLiteral("\t%1.appendChild(%2);").arg(div, clone),
        QStringLiteral("}"),
    };
}

} // namespace

// Creates the div, lets getStyleDefault build the style in the JavaScript variable hs, then sets
// that style. Extra lines land between those two steps, so any hs+= line among them becomes part
// of the element's style.
QStringList JavaScriptSkin::elementFrame(SkinElement *element, const QStringList &extraCss)
{
    QStringList lines{QStringLiteral("this._%1=document.createElement('div');").arg(element->uid)};
    // Elements that are not rectangles get an empty QRect as their box.
    auto *box = dynamic_cast<SkinElementRectangle *>(element);
    getStyleDefault(element, lines, box ? getDivRectangle(box) : QRect(), false, false, 0);
    lines += extraCss;
    lines << QStringLiteral("this._%1.setAttribute('style',hs);").arg(element->uid);
    return lines;
}

void JavaScriptSkin::getInitElement(SkinElement *element)
{
    // Plain elements need nothing beyond the frame.
    m_codeElements += elementFrame(element);
}

void JavaScriptSkin::getInitHotspot(SkinElementHotspot *element)
{
    // A hotspot template's own div is built like any plain element.
    getInitElement(element);
}

void JavaScriptSkin::getInitContainer(SkinElementContainer *element)
{
    QStringList css;
    // A mask clips the children to the container's box.
    if (element->mask)
        css << QStringLiteral("hs+='overflow: hidden;';");
    m_codeElements += elementFrame(element, css);
}

void JavaScriptSkin::getInitRectangle(SkinElementRectangle *element)
{
    QStringList css;
    // getRectangleCss writes its style lines first, and the frame puts them before the style is
    // set.
    getRectangleCss(css, element);
    m_codeElements += elementFrame(element, css);
}

void JavaScriptSkin::getInitImage(SkinElementImage *element)
{
    QStringList lines = elementFrame(element);
    // Image format 1 is encoded as JPEG with the element's quality; every other format as PNG.
    const bool jpeg = element->imageformat == 1;
    const QString name = imageName(element, jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
    // The file is registered with the last flag false, unlike the over and active pictures in
    // addEventsButton, which pass true.
    addImage(name, jpeg ? getImageJpeg(element->image, element->quality) : getImagePNG(element->image), false);

    const QString uid = element->uid;
    const QString className = QStringLiteral("this._%1__img.className='bwskin bwskin_%2';")
                                  .arg(uid, configKeyword(elementTypeMap, element->elementType()));
    // The img element is also pushed into the player's checkLoaded array.
    lines << QStringLiteral("this._%1__img=document.createElement('img');").arg(uid)
          << className
          << QStringLiteral("this._%1__img.setAttribute('src',basePath + '%2');").arg(uid, jsText(urlPath(name)))
          << imgStyle.arg(uid)
          << className
          << QStringLiteral("this._%1__img['ondragstart']=function() { return false; };").arg(uid)
          << QStringLiteral("me.player.checkLoaded.push(this._%1__img);").arg(uid)
          << QStringLiteral("this._%1.appendChild(this._%1__img);").arg(uid);
    m_codeElements += lines;
}

void JavaScriptSkin::getInitSvg(SkinElementSvg *element)
{
    QStringList lines = elementFrame(element);
    // The suffix is .png when SVGs are converted, else .svgz or .svg. addEventsSvg picks it by the
    // same rule, so the normal file name it swaps back to matches the one written here.
    QString suffix = QStringLiteral(".png");
    if (!m_svgToPng)
        suffix = m_svgCompressed ? QStringLiteral(".svgz") : QStringLiteral(".svg");
    const QString name = imageName(element, suffix);
    addSvgImage(name, element->image, QSize(element->w(), element->h()), false);

    const QString uid = element->uid;
    // Unlike raster images, the SVG img gets explicit pixel width and height from the element and
    // is not pushed into checkLoaded.
    lines << QStringLiteral("this._%1__img=document.createElement('img');").arg(uid)
          << QStringLiteral("this._%1__img.className='bwskin bwskin_svg';").arg(uid)
          << QStringLiteral("this._%1__img.setAttribute('src',basePath + '%2');").arg(uid, jsText(urlPath(name)))
          << QStringLiteral("this._%1__img.setAttribute('style','position: absolute;top: 0px;left: 0px;"
                            "width: %2px;height: %3px;-webkit-user-drag:none;');")
                 .arg(uid, QString::number(element->w()), QString::number(element->h()))
          << QStringLiteral("this._%1__img['ondragstart']=function() { return false; };").arg(uid)
          << QStringLiteral("this._%1.appendChild(this._%1__img);").arg(uid);
    m_codeElements += lines;
}

void JavaScriptSkin::getInitExternal(SkinElementExternal *element)
{
    QStringList lines = elementFrame(element);
    const QString uid = element->uid;
    const QString url = jsText(element->url);
    // A URL with a ':' or a leading '/' is used as typed; any other is taken as relative to
    // basePath: "img/a.png" becomes basePath + 'img/a.png'.
    const bool absolute = element->url.contains(QLatin1Char(':')) || element->url.startsWith(QLatin1Char('/'));
    lines << QStringLiteral("this._%1__img=document.createElement('img');").arg(uid)
          << QStringLiteral("this._%1__img.className='bwskin bwskin_external';").arg(uid)
          << (absolute ? QStringLiteral("this._%1__img.setAttribute('src','%2');").arg(uid, url)
                       : QStringLiteral("this._%1__img.setAttribute('src',basePath + '%2');").arg(uid, url))
          << imgStyle.arg(uid)
          << QStringLiteral("this._%1__img['ondragstart']=function() { return false; };").arg(uid)
          << QStringLiteral("me.player.checkLoaded.push(this._%1__img);").arg(uid)
          << QStringLiteral("this._%1.appendChild(this._%1__img);").arg(uid);
    m_codeElements += lines;
}

void JavaScriptSkin::getInitMarker(SkinElementMarker *element)
{
    const QString uid = element->uid;
    // The frame, the node id and the registration in nodeMarker go into m_codeElements, while the
    // clone code below goes into m_codeInit.
    QStringList lines = elementFrame(element);
    lines << QStringLiteral("this._%1.bwMarkerNodeId='%2';").arg(uid, jsText(element->nodeid))
          << QStringLiteral("nodeMarker.push(this._%1);").arg(uid);
    m_codeElements += lines;

    // Clones exist only of elements that are generated in the same code.
    SkinElement *scope = m_mode == 1 ? element : nullptr;
    // In hotspot mode the walk ends with scope at the hotspot farthest up the parent chain, or at
    // the marker itself when there is none. Outside that mode the scope stays null.
    for (SkinElement *e = element; m_mode == 1 && e; e = e->parent) {
        if (e->elementType() == ElementTypeHotspot)
            scope = e;
    }
    auto source = [&](const QString &id) {
        return elementReference(element->findTargetElement(id, false), scope, QStringLiteral("this."));
    };
    // An empty reference means that look gets no clone.
    const QString normal = source(element->normalcloneid);
    const QString active = source(element->activecloneid);
    QStringList init;
    // Without a clone the property is still set, to null.
    if (!normal.isEmpty())
        init += markerClone(uid, normal, QStringLiteral("normal"), QStringLiteral("bwMarkerNormal"), true);
    else
        init << QStringLiteral("this._%1.bwMarkerNormal=null;").arg(uid);
    // The active clone is inserted first and the normal one after it, so with existing children
    // [X] the result is [A, X] and then [N, A, X]: normal first, active second, both in front of
    // the rest.
    if (!active.isEmpty()) {
        init += markerClone(uid, active, QStringLiteral("active"), QStringLiteral("bwMarkerActive"), false);
        init += insertFirst(uid, QStringLiteral("active"));
    } else {
        init << QStringLiteral("this._%1.bwMarkerActive=null;").arg(uid);
    }
    if (!normal.isEmpty())
        init += insertFirst(uid, QStringLiteral("normal"));
    m_codeInit += init;
}

void JavaScriptSkin::getInitText(SkinElementText *element)
{
    const QString uid = element->uid;
    QStringList lines{
        QStringLiteral("this._%1=document.createElement('div');").arg(uid),
        QStringLiteral("this._%1__text=document.createElement('div');").arg(uid),
        QStringLiteral("this._%1.className='bwskin bwskin_textdiv';").arg(uid),
        QStringLiteral("this._%1.bwTextDiv=this._%1__text;").arg(uid),
    };
    // Width only follows the text when it is autosized and does not wrap. The inset is a quarter
    // of the border radius, rounded down: a radius of 10 gives 2.
    const bool autoWidth = element->autosize && !element->wordwrap;
    const int inset = element->borderradius / 4;
    const QRect div = getDivRectangle(element);
    // The outer div's box is made 2 pixels narrower on the right before its style is built.
    getStyleDefault(element, lines, div.adjusted(0, 0, -2, 0), autoWidth, element->autosize, inset);
    lines << QStringLiteral("this._%1.setAttribute('style',hs);").arg(uid);

    lines << QStringLiteral("hs ='position:absolute;';")
          << QStringLiteral("hs+='left: 0px;';")
          << QStringLiteral("hs+='top:  0px;';")
          << (autoWidth ? QStringLiteral("hs+='width: auto;';")
                        : QStringLiteral("hs+='width: %1px;';").arg(div.width() - 2 - 2 * inset))
          << (element->autosize ? QStringLiteral("hs+='height: auto;';")
                                : QStringLiteral("hs+='height: %1px;';").arg(div.height() - 2 * inset));
    getRectangleCss(lines, element);
    // Without wrapping, lines never break. Justified text (align 3) uses 'normal' so that the text
    // can be justified, and every other wrapped text keeps its line breaks with pre-wrap.
    QString whiteSpace = QStringLiteral("pre-wrap");
    if (!element->wordwrap)
        whiteSpace = QStringLiteral("nowrap");
    else if (element->textalign == 3)
        whiteSpace = QStringLiteral("normal");
    // The padding is the inset above and below and one pixel more at the sides: an inset of 2
    // gives "2px 3px 2px 3px".
    lines << QStringLiteral("hs+='color: %1;';").arg(element->textcolor.name())
          << QStringLiteral("hs+='text-align: %1;';").arg(textAlign(element->textalign))
          << QStringLiteral("hs+='white-space: %1;';").arg(whiteSpace)
          << QStringLiteral("hs+='padding: %1px %2px %1px %2px;';").arg(QString::number(inset), QString::number(inset + 1))
          << QStringLiteral("hs+='overflow: hidden;';");
    if (element->scrollbar)
        lines << QStringLiteral("hs+='overflow-y: auto;';");
    lines << QStringLiteral("this._%1__text.setAttribute('style',hs);").arg(uid);

    QString text = element->text;
    // Text run through the parser is taken as its output; other text only has its line breaks
    // turned into <br/>.
    if (element->textexecute && m_parser)
        text = m_parser->parseText(text);
    else
        text.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    // JSON escaping plus the surrounding quotes turn the text into a JavaScript string literal.
    text = QLatin1Char('"') + QString::fromLatin1(escapeJson(text)) + QLatin1Char('"');
    if (m_mode == 1)
        text = cleanEvString(evaluationHotspotString(text));

    // Text with no '$' left is written once. Otherwise bwUpdateText recomputes it, writes
    // innerHTML only when it differs from the last value, runs once at once and is added to
    // m_codeTimer so that the timer code calls it again.
    if (!text.contains(QLatin1Char('$'))) {
        lines << QStringLiteral("this._%1__text.innerHTML=").arg(uid) + text + QLatin1Char(';');
    } else {
        lines << QStringLiteral("this._%1.bwUpdateText=function() {").arg(uid)
              << QStringLiteral("\tvar hs=") + cleanEvString(evaluationString(text)) + QLatin1Char(';')
              << QStringLiteral("\tif (hs!=this.bwText) {")
              << QStringLiteral("\t\tthis.bwText=hs;")
              << QStringLiteral("\t\tthis.bwTextDiv.innerHTML=hs;")
              << QStringLiteral("\t}");
        // With automatic width the div's size follows the text, so its position is recomputed
        // after each change.
        if (autoWidth)
            lines << QStringLiteral("this.bwUpdatePosition();");
        lines << QStringLiteral("}")
              << QStringLiteral("this._%1.bwUpdateText();").arg(uid);
        m_codeTimer << QStringLiteral("this._%1.bwUpdateText();").arg(uid);
    }
    lines << QStringLiteral("this._%1.appendChild(this._%1__text);").arg(uid);
    m_codeElements += lines;
}
