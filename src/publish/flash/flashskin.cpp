/*
 * Turns a skin's element tree into the XML the Flash player reads. Each element's pictures or
 * movies are registered with a FlashAssets pool, either embedded by name or as external files
 * under imagePath. getXml sets the skin and walks from the root through getElements. For each
 * element, getElements writes the shared properties, the attributes from kindAttributes, the
 * actions and modifiers, any marker clones and then the children. Pictures enter the pool as a
 * side effect of building attributes, so the pool fills in tree order. exportFlashSkin drives this
 * with an external pool and writes the files once the XML is done.
 */
#include "publish/flash/flashskin.h"

#include "foundation/bwtexthelpers.h"
#include "publish/flash/flashassets.h"
#include "skin/skin.h"
#include "skin/skinconfigmaps.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"
#include "skin/skintextparser.h"

#include <QDebug>

namespace {

// Each attribute ends with a space so attributes can be joined. value is inserted as given, so
// callers encode any text that may hold quotes or ampersands.
QString attribute(const QString &name, const QString &value)
{
    return name + QStringLiteral("=\"") + value + QStringLiteral("\" ");
}

QString integer(int value)
{
    return QString::number(value);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Numbers keep six significant digits: 0.5 gives "0.5" and 1/3 gives "0.333333".
QString number(float value)
{
    return QString::number(double(value), 'g', 6);
}

QString colour(const QColor &c)
{
    // Only red, green and blue are written, as six hex digits: pure red gives 0xff0000. Alpha is
    // written separately by alphaOf.
    return QStringLiteral("0x%1").arg(c.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QString alphaOf(const QColor &c)
{
    // Alpha is written as a fraction: 255 gives 1 and 128 gives 0.501961.
    return number(float(c.alpha()) / 255.0f);
}

template <typename Map, typename Key>
QString keyword(const Map &map, Key key)
{
    // Values missing from the map are written as none.
    return map.value(key, QStringLiteral("none"));
}

} // namespace

FlashSkin::FlashSkin(FlashAssets *assets)
    : assets(assets)
{
}

QString FlashSkin::getXml(Skin *skinToWrite)
{
    skin = skinToWrite;
    QString xml = QStringLiteral("<skin ") + attribute(QStringLiteral("marginleft"), integer(skin->marginleft))
        + attribute(QStringLiteral("marginright"), integer(skin->marginright))
        + attribute(QStringLiteral("margintop"), integer(skin->margintop))
        + attribute(QStringLiteral("marginbottom"), integer(skin->marginbottom)) + QStringLiteral(">");
    // The root adds no element of its own; its children become the skin's top-level elements.
    if (skin->root)
        xml += getElements(skin->root, true, false);
    return xml + QStringLiteral("</skin>");
}

QString FlashSkin::getElements(SkinElement *element, bool withoutOwnTags, bool asClone)
{
    QString xml;
    // kindAttributes runs before the opening tag is built, because it also decides the type.
    if (!withoutOwnTags) {
        QString kind;
        const QString attributes = kindAttributes(element, &kind);
        xml += QStringLiteral("<element ") + defaultXMLProperties(element, asClone)
            + attribute(QStringLiteral("type"), kind) + attributes + QStringLiteral(">\n") + actionXML(element);
        // Marker clones go inside the marker, after its actions and before its children.
        if (dynamic_cast<SkinElementMarker *>(element)) {
            const QString clones = getMarkerClones(element);
            qDebug().noquote() << clones;
            xml += clones;
        }
    }
    for (SkinElement *child : std::as_const(element->children)) {
        // Elements flagged notinflash are left out together with all their descendants.
        if (!child->notinflash)
            xml += getElements(child, false, false);
    }
    if (!withoutOwnTags)
        xml += QStringLiteral("</element>\n");
    return xml;
}

QString FlashSkin::defaultXMLProperties(SkinElement *e, bool asClone)
{
    // A clone is drawn at its marker, so its position and anchor are written as 0. Its size and
    // other properties stay its own.
    QString xml = attribute(QStringLiteral("x"), integer(asClone ? 0 : e->rx()))
        + attribute(QStringLiteral("y"), integer(asClone ? 0 : e->ry()))
        + attribute(QStringLiteral("anchor"), integer(asClone ? 0 : e->anchor))
        + attribute(QStringLiteral("width"), integer(e->w())) + attribute(QStringLiteral("height"), integer(e->h()))
        + attribute(QStringLiteral("id"), encodeHtmlEntities(e->id))
        + attribute(QStringLiteral("visible"), flag(e->visible)) + attribute(QStringLiteral("alpha"), number(e->alpha))
        + attribute(QStringLiteral("angle"), number(e->angle)) + attribute(QStringLiteral("scalex"), number(e->scalex))
        + attribute(QStringLiteral("scaley"), number(e->scaley)) + attribute(QStringLiteral("center"), integer(e->center))
        + attribute(QStringLiteral("handcursor"), flag(e->handcursor));
    if (!e->hotspotproxy.isEmpty())
        xml += attribute(QStringLiteral("hotspotproxy"), encodeHtmlEntities(e->hotspotproxy));
    return xml;
}

QString FlashSkin::actionXML(SkinElement *e)
{
    QString xml;
    for (const SkinElementAction *a : std::as_const(e->actions)) {
        xml += QStringLiteral("<action ") + attribute(QStringLiteral("src"), keyword(actionSourceMap, a->source))
            + attribute(QStringLiteral("type"), keyword(actionTypeMap, a->type))
            + attribute(QStringLiteral("value"), encodeHtmlEntities(a->actionValue))
            + attribute(QStringLiteral("value2"), encodeHtmlEntities(a->actionValue2))
            + attribute(QStringLiteral("target"), encodeHtmlEntities(a->actionTarget)) + QStringLiteral("/>\n");
    }
    for (const SkinElementModifier *m : std::as_const(e->modifiers)) {
        xml += QStringLiteral("<modifier ") + attribute(QStringLiteral("src"), keyword(modifierSourceMap, m->source))
            + attribute(QStringLiteral("type"), keyword(modifierTypeMap, m->type))
            + attribute(QStringLiteral("offset"), number(m->offset))
            + attribute(QStringLiteral("factor"), number(m->factor)) + QStringLiteral("/>\n");
    }
    return xml;
}

QString FlashSkin::addImageToPool(const QString &name, const QString &key, const QImage &picture, int type,
                                  int quality, int frame)
{
    // Without a pool, no picture is stored and no attribute is written.
    if (!assets)
        return QString();
    if (assets->external) {
        // External pictures become files: type 1 as JPEG and every other type as PNG. The
        // attribute key gets url appended and holds the file path.
        const QString file = imagePath + name + (type == 1 ? QStringLiteral(".jpg") : QStringLiteral(".png"));
        if (type == 1)
            assets->addJpeg(picture, file, quality, frame);
        else
            assets->addBmp32(picture, file, frame);
        return attribute(key + QStringLiteral("url"), encodeHtmlEntities(file));
    }
    // Embedded pictures are stored under name: type 1 as JPEG, type 2 as JPEG with alpha, and any
    // other type as a 32-bit bitmap.
    if (type == 1)
        assets->addJpeg(picture, name, quality, frame);
    else if (type == 2)
        assets->addJpegAlpha(picture, name, quality, frame);
    else
        assets->addBmp32(picture, name, frame);
    return attribute(key, name);
}

QString FlashSkin::svgPictures(SkinElement *element)
{
    auto *svg = static_cast<SkinElementSvg *>(element);
    if (!assets)
        return QString();
    // Frame 0 is used when the element belongs on the first frame, else frame 1; buttons, images
    // and SWFs choose the same way.
    const int frame = svg->firstframe ? 0 : 1;
    const auto render = [svg](const QByteArray &document) {
        // SVG is rendered at the element's size, at least 1 by 1 pixel; a null document renders as
        // an empty one.
        return svgToImage(document.isNull() ? QByteArray("") : document, QSize(qMax(svg->w(), 1), qMax(svg->h(), 1)));
    };
    // SVG states are stored as bitmaps (type 0), using the same __o and __a suffixes and keys as
    // buttons.
    QString xml = addImageToPool(svg->uid, QStringLiteral("btn"), render(svg->image), 0, 0, frame);
    if (!svg->imageover.isEmpty())
        xml += addImageToPool(svg->uid + QStringLiteral("__o"), QStringLiteral("over"), render(svg->imageover), 0, 0, frame);
    if (!svg->imageactive.isEmpty())
        xml += addImageToPool(svg->uid + QStringLiteral("__a"), QStringLiteral("down"), render(svg->imageactive), 0, 0, frame);
    return xml;
}

QString FlashSkin::kindAttributes(SkinElement *e, QString *kind)
{
    // The first cast that matches decides the kind, so the order of these tests matters for any
    // element that matches more than one.
    if (auto *container = dynamic_cast<SkinElementContainer *>(e)) {
        *kind = QStringLiteral("container");
        return attribute(QStringLiteral("mask"), flag(container->mask));
    }
    if (auto *button = dynamic_cast<SkinElementButton *>(e)) {
        *kind = QStringLiteral("button");
        const int frame = button->firstframe ? 0 : 1;
        QString xml = addImageToPool(button->uid, QStringLiteral("btn"), button->image, button->imageformat,
                                     button->quality, frame);
        // Over and down pictures are optional; their names add __o and __a to the uid.
        if (!button->imageover.isNull())
            xml += addImageToPool(button->uid + QStringLiteral("__o"), QStringLiteral("over"), button->imageover,
                                  button->imageformat, button->quality, frame);
        if (!button->imageactive.isNull())
            xml += addImageToPool(button->uid + QStringLiteral("__a"), QStringLiteral("down"), button->imageactive,
                                  button->imageformat, button->quality, frame);
        return xml;
    }
    if (auto *image = dynamic_cast<SkinElementImage *>(e)) {
        *kind = QStringLiteral("image");
        return addImageToPool(image->uid, QStringLiteral("img"), image->image, image->imageformat, image->quality,
                              image->firstframe ? 0 : 1);
    }
    // Text elements are reached only through this cast and share the rectangle attributes.
    if (auto *rect = dynamic_cast<SkinElementRectangle *>(e)) {
        // borderradius is written as twice the radius minus the border width, at least 0: radius 5
        // with width 2 gives 8.
        const QString rectangle = attribute(QStringLiteral("bordercolor"), colour(rect->bordercolor))
            + attribute(QStringLiteral("borderalpha"), alphaOf(rect->bordercolor))
            + attribute(QStringLiteral("backgroundcolor"), colour(rect->backgroundcolor))
            + attribute(QStringLiteral("backgroundalpha"), alphaOf(rect->backgroundcolor))
            + attribute(QStringLiteral("backgroundvisible"), flag(rect->backgroundenabled))
            + attribute(QStringLiteral("borderwidth"), integer(rect->borderwidth))
            + attribute(QStringLiteral("borderradius"), integer(qMax(0, 2 * rect->borderradius - rect->borderwidth)));
        auto *text = dynamic_cast<SkinElementText *>(e);
        if (!text) {
            *kind = QStringLiteral("rectangle");
            return rectangle;
        }
        *kind = QStringLiteral("text");
        QString content = text->text;
        // Text goes through the skin's parser only when textexecute is set and a parser exists.
        if (text->textexecute && skin && skin->parser)
            content = skin->parser->parseText(content);
        // An invalid text colour falls back to black.
        const QColor textColour = text->textcolor.isValid() ? text->textcolor : QColor(Qt::black);
        return attribute(QStringLiteral("text"), encodeHtmlEntities(content))
            + attribute(QStringLiteral("align"), integer(text->textalign))
            + attribute(QStringLiteral("color"), colour(textColour)) + rectangle
            + attribute(QStringLiteral("wordwrap"), flag(text->wordwrap))
            + attribute(QStringLiteral("scrollbar"), flag(text->scrollbar))
            + attribute(QStringLiteral("autosize"), flag(text->autosize));
    }
    // SVG elements play as buttons built from their rendered states.
    if (dynamic_cast<SkinElementSvg *>(e)) {
        *kind = QStringLiteral("button");
        return svgPictures(e);
    }
    if (auto *swf = dynamic_cast<SkinElementSwf *>(e)) {
        *kind = QStringLiteral("swf");
        QString xml = attribute(QStringLiteral("unloadonhide"), flag(swf->unloadonhide));
        // Without a pool, only unloadonhide is written.
        if (!assets)
            return xml;
        const int frame = swf->firstframe ? 0 : 1;
        if (assets->external) {
            // External SWFs are stored under imagePath as uid.swf and referenced by swfurl;
            // embedded ones are stored by uid and referenced under swf.
            const QString file = imagePath + swf->uid + QStringLiteral(".swf");
            assets->addByteArrayData(swf->swfdata, file, frame);
            return xml + attribute(QStringLiteral("swfurl"), encodeHtmlEntities(file));
        }
        assets->addByteArrayData(swf->swfdata, swf->uid, frame);
        return xml + attribute(QStringLiteral("swf"), swf->uid);
    }
    if (auto *external = dynamic_cast<SkinElementExternal *>(e)) {
        *kind = QStringLiteral("external");
        // An external movie is referenced only by its url; nothing goes into the pool.
        return attribute(QStringLiteral("unloadonhide"), flag(external->unloadonhide))
            + attribute(QStringLiteral("swfurl"), encodeHtmlEntities(external->url));
    }
    if (auto *hotspot = dynamic_cast<SkinElementHotspot *>(e)) {
        *kind = QStringLiteral("hotspot");
        return attribute(QStringLiteral("distort"), flag(hotspot->distort))
            + attribute(QStringLiteral("distance"), number(hotspot->distortdistance));
    }
    if (auto *marker = dynamic_cast<SkinElementMarker *>(e)) {
        *kind = QStringLiteral("marker");
        return attribute(QStringLiteral("nodeid"), encodeHtmlEntities(marker->nodeid));
    }
    // Any other element gets an empty type and no extra attributes.
    kind->clear();
    return QString();
}

QString FlashSkin::getMarkerClones(SkinElement *element)
{
    auto *marker = static_cast<SkinElementMarker *>(element);
    QString xml;
    if (!skin || !skin->root)
        return xml;
    // The active clone is written before the normal one, each inside its own tag.
    const struct { QString id; const char *tag; } blocks[] = {{marker->activecloneid, "active"},
                                                             {marker->normalcloneid, "normal"}};
    for (const auto &block : blocks) {
        // An empty id, or one not found under the root, skips that block.
        SkinElement *clone = block.id.isEmpty() ? nullptr : skin->root->findElement(block.id, false);
        if (!clone)
            continue;
        xml += QStringLiteral("<%1>\n").arg(QLatin1String(block.tag)) + getElements(clone, false, true)
            + QStringLiteral("</%1>\n").arg(QLatin1String(block.tag));
    }
    return xml;
}

QString exportFlashSkin(Skin *skin, const QString &folder, const QString &imagePath, QStringList *written)
{
    FlashAssets assets;
    assets.external = true;
    // Unique ids come first, because picture names and file names are built from uid.
    skin->assignUid();
    FlashSkin writer(&assets);
    writer.imagePath = imagePath;
    const QString xml = writer.getXml(skin);
    // The images are written only after getXml has added every picture to the pool.
    assets.writeExternalImages(QDir(folder), written);
    return xml;
}
