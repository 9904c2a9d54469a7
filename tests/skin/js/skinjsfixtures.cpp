/*
 * Builds in-memory skins for the JavaScript generator tests. Each named fixture covers one area:
 * element kinds, placement and anchors, state images, actions, action sources and modifiers. The
 * hostile skins put one text that needs escaping into every string field that reaches generated
 * code. skin() picks a builder by name, and names() lists the order the writer walks. Elements are
 * created under a parent with add<T>, positioned with place, and given actions and modifiers; each
 * action or modifier is constructed with its element as argument and appended to that element's
 * list.
 */
#include "skinjsfixtures.h"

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

#include <QImage>

namespace SkinJsFixtures {

namespace {

// A solid-colour image. Each button state gets a different colour, so its saved file can be told
// apart.
QImage picture(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A 32 x 32 circle. colour is pasted into the markup as it stands, so it must contain no quote.
QByteArray svg(const char *colour)
{
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                      "<circle cx='16' cy='16' r='15' fill='")
        + colour + "'/></svg>";
}

// Returns the same pointer typed as T, so the caller can keep setting fields of the concrete kind.
// Anchors are passed as bare numbers.
template<typename T>
T *place(T *e, int anchor, int x, int y)
{
    e->anchor = anchor;
    e->relX = x;
    e->relY = y;
    return e;
}

// The defaults, factor 1 and offset 0, leave the source value unchanged only if the modifier
// applies factor and offset linearly.
void addModifier(SkinElement *e, SkinElementModifierType type, SkinElementModifierSource source,
                 float factor = 1.0f, float offset = 0.0f)
{
    auto *m = new SkinElementModifier(e);
    m->type = type;
    m->source = source;
    m->factor = factor;
    m->offset = offset;
    e->modifiers << m;
}

// Only the file name is set; everything else keeps the Skin defaults, and root starts without
// children.
std::unique_ptr<Skin> newSkin(const QString &fileName)
{
    auto skin = std::make_unique<Skin>();
    skin->fileName = fileName;
    return skin;
}

// The four margins are all different, so a swapped pair would show. The border has alpha 128. The
// click action's value is the URL, its target is empty and its second value is "_blank".
std::unique_ptr<Skin> rectangleSkin()
{
    auto skin = newSkin(QStringLiteral("/skins/rect.bwsk"));
    skin->marginleft = 1;
    skin->margintop = 2;
    skin->marginright = 3;
    skin->marginbottom = 4;
    auto *box = place(add<SkinElementRectangle>(skin->root, QStringLiteral("box")), 0, 10, 20);
    box->width = 100;
    box->height = 40;
    box->borderwidth = 2;
    box->borderradius = 5;
    box->bordercolor = QColor(255, 0, 0, 128);
    box->backgroundcolor = QColor(0, 128, 255);
    box->handcursor = true;
    addAction(box, ActionSourceClick, ActionGotoUrl, QStringLiteral("http://example.com/a"), QString(),
              QStringLiteral("_blank"));
    return skin;
}

// The offsets -50 and -10 are minus half the 100 x 20 size. The text contains a "$p" placeholder,
// and the background is turned off even though a border radius is set.
std::unique_ptr<Skin> textSkin()
{
    auto skin = newSkin(QStringLiteral("text.bwsk"));
    auto *label = place(add<SkinElementText>(skin->root, QStringLiteral("label")), 4, -50, -10);
    label->width = 100;
    label->height = 20;
    label->text = QStringLiteral("Loading $p%");
    label->autosize = true;
    label->borderradius = 8;
    label->backgroundenabled = false;
    label->textcolor = QColor(255, 255, 255);
    label->alpha = 0.7f;
    return skin;
}

// Both children sit inside frame rather than root, so nested placement is exercised. The button
// has three state images; the SVG has two and a click action.
std::unique_ptr<Skin> buttonSkin()
{
    auto skin = newSkin(QStringLiteral("button.bwsk"));
    auto *frame = add<SkinElementRectangle>(skin->root, QStringLiteral("frame"));
    frame->width = 200;
    frame->height = 100;
    frame->borderwidth = 3;
    auto *play = place(add<SkinElementButton>(frame, QStringLiteral("play")), 8, -40, -40);
    play->image = picture(32, 32, qRgb(0, 0, 200));
    play->imageover = picture(32, 32, qRgb(0, 200, 0));
    play->imageactive = picture(32, 32, qRgb(200, 0, 0));
    auto *stop = place(add<SkinElementSvg>(frame, QStringLiteral("stop")), 2, -80, 8);
    stop->width = 32;
    stop->height = 32;
    stop->image = svg("red");
    stop->imageover = svg("green");
    addAction(stop, ActionSourceClick, ActionStopAutorotate);
    return skin;
}

// dot and ring are hidden and serve only as the marker's normal and active clones by id. The
// marker scales itself to 1.5 on activation and back to 1 on deactivation.
std::unique_ptr<Skin> markerSkin()
{
    auto skin = newSkin(QStringLiteral("marker.bwsk"));
    auto *dot = add<SkinElementRectangle>(skin->root, QStringLiteral("dot"));
    dot->width = dot->height = 10;
    dot->visible = false;
    auto *ring = add<SkinElementRectangle>(skin->root, QStringLiteral("ring"));
    ring->width = ring->height = 12;
    ring->visible = false;
    auto *mark = place(add<SkinElementMarker>(skin->root, QStringLiteral("mark")), 0, 30, 40);
    mark->nodeid = QStringLiteral("node2");
    mark->normalcloneid = QStringLiteral("dot");
    mark->activecloneid = QStringLiteral("ring");
    addAction(mark, ActionSourceActivate, ActionChangeScale, QStringLiteral("1.5"), QStringLiteral("$self"));
    addAction(mark, ActionSourceDeactivate, ActionChangeScale, QStringLiteral("1"), QStringLiteral("$self"));
    return skin;
}

// info follows every hotspot through the "*" proxy; it is shown on enter and hidden on leave.
// special distorts and holds an SVG rotated by pan. A click on plain hides its own child title and
// shows info.
std::unique_ptr<Skin> hotspotSkin()
{
    auto skin = newSkin(QStringLiteral("hotspot.bwsk"));
    auto *info = add<SkinElementText>(skin->root, QStringLiteral("info"));
    info->text = QStringLiteral("$hs");
    info->visible = false;
    info->hotspotproxy = QStringLiteral("*");
    addAction(info, ActionSourceEnter, ActionShow, QString(), QStringLiteral("$self"));
    addAction(info, ActionSourceLeave, ActionHide, QString(), QStringLiteral("$self"));

    auto *special = place(add<SkinElementHotspot>(skin->root, QStringLiteral("special")), 0, -16, -16);
    special->distort = true;
    auto *star = add<SkinElementSvg>(special, QStringLiteral("star"));
    star->width = star->height = 32;
    star->image = svg("yellow");
    addModifier(star, ModifierRotate, ModifierSourcePan);

    auto *plain = place(add<SkinElementHotspot>(skin->root, QStringLiteral("plain")), 0, -8, -8);
    auto *title = place(add<SkinElementText>(plain, QStringLiteral("title")), 0, 10, 0);
    title->text = QStringLiteral("$hs");
    addAction(plain, ActionSourceClick, ActionHide, QString(), QStringLiteral("title"));
    addAction(plain, ActionSourceClick, ActionShow, QString(), QStringLiteral("info"));
    return skin;
}

// Covers the remaining element kinds: a masked container with one relative and one absolute
// external URL, an SWF, a resizable, and a plain element marked notinhtml5 that has a child of its
// own.
std::unique_ptr<Skin> kindsSkin()
{
    auto skin = newSkin(QStringLiteral("kinds.bwsk"));
    auto *box = place(add<SkinElementContainer>(skin->root, QStringLiteral("box")), 5, -120, -60);
    box->width = 110;
    box->height = 120;
    box->mask = true;
    auto *photo = place(add<SkinElementExternal>(box, QStringLiteral("photo")), 0, 5, 5);
    photo->url = QStringLiteral("photos/a.jpg");
    auto *logo = place(add<SkinElementExternal>(box, QStringLiteral("logo")), 6, 5, -30);
    logo->url = QStringLiteral("http://example.com/logo.png");
    add<SkinElementSwf>(skin->root, QStringLiteral("movie"));
    add<SkinElementResizable>(skin->root, QStringLiteral("area"));
    auto *hidden = add<SkinElement>(skin->root, QStringLiteral("hidden"));
    hidden->notinhtml5 = true;
    add<SkinElement>(hidden, QStringLiteral("inside"));
    return skin;
}

// actor gets one click action per action type. The values mix comma decimals ("2,5"), slash lists
// with an empty slot ("10/5//50"), non-numbers ("x") and "$ap". Targets are "$self", other
// elements, or "click", which names no element in this skin.
std::unique_ptr<Skin> actionsSkin()
{
    auto skin = newSkin(QStringLiteral("actions.bwsk"));
    auto *other = place(add<SkinElementRectangle>(skin->root, QStringLiteral("other")), 0, 7, 9);
    other->scalex = 2.0f;
    addAction(other, ActionSourceClick, ActionHome);
    add<SkinElementText>(skin->root, QStringLiteral("caption"));
    auto *actor = add<SkinElementRectangle>(skin->root, QStringLiteral("actor"));
    actor->angle = 30.0f;
    actor->alpha = 0.5f;
    const QString self = QStringLiteral("$self");
    const struct
    {
        SkinElementActionType type;
        const char *value;
        const char *value2;
        QString target;
    } actions[] = {
        {ActionNone, "", "", self},
        {ActionPanLeft, "", "", {}},
        {ActionPanRight, "5", "", {}},
        {ActionTiltUp, "2,5", "", {}},
        {ActionTiltDown, "-3", "", {}},
        {ActionZoomIn, "2,5", "", {}},
        {ActionZoomOut, "x", "", {}},
        {ActionGotoUrl, "http://example.com/page?a=1", "_blank", {}},
        {ActionGotoNext, "next.html", "10/20/30", {}},
        {ActionHome, "", "", {}},
        {ActionMoveHome, "2", "", {}},
        {ActionMoveTo, "10/20/30", "2", {}},
        {ActionToggleFullscreen, "", "", {}},
        {ActionEnterFullscreen, "", "", {}},
        {ActionExitFullscreen, "", "", {}},
        {ActionSetPosition, "10/20", "", self},
        {ActionChangePosition, "other", "", self},
        {ActionTogglePosition, "5/6", "", self},
        {ActionSetRelativePosition, "10/-5/100/-50", "", self},
        {ActionChangeRelativePosition, "10/5//50", "", self},
        {ActionSetRotation, "45", "", self},
        {ActionChangeRotation, "$ap", "", self},
        {ActionToggleRotation, "90", "", self},
        {ActionStartAutorotate, "0,5", "", {}},
        {ActionStopAutorotate, "", "", {}},
        {ActionToggleAutorotate, "", "", {}},
        {ActionSetScale, "2", "", self},
        {ActionChangeScale, "0.5/1.5", "", self},
        {ActionToggleScale, "other", "", self},
        {ActionSetAlpha, "0", "", self},
        {ActionChangeAlpha, "0,5", "", self},
        {ActionToggleAlpha, "0.25", "", self},
        {ActionHide, "", "", self},
        {ActionShow, "", "", self},
        {ActionPlay, "", "", self},
        {ActionStop, "", "", self},
        {ActionPause, "", "", self},
        {ActionForward, "", "", self},
        {ActionRewind, "", "", self},
        {ActionStepForward, "", "", self},
        {ActionStepBackward, "", "", self},
        {ActionToggleVisible, "", "", self},
        {ActionTriggerClick, "", "", QStringLiteral("other")},
        {ActionSetText, "Pan $ap", "", QStringLiteral("caption")},
        {ActionPlaySound, "1", "", QStringLiteral("click")},
        {ActionStopSound, "", "", QStringLiteral("click")},
        {ActionPauseSound, "", "", QStringLiteral("click")},
        {ActionPlayPauseSound, "2", "", QStringLiteral("click")},
        {ActionActivateSound, "1", "", QStringLiteral("click")},
        {ActionSetVolume, "0.5", "", QStringLiteral("click")},
        {ActionChangeVolume, "-0.1", "", QStringLiteral("click")},
        {ActionChangeViewState, "2", "0.5", {}},
        {ActionChangeViewerMode, "1", "", {}},
        {ActionChangePolygonMode, "1/1", "", {}},
    };
    // Arguments go in the order addAction takes them: value, target, then second value.
    for (const auto &a : actions) {
        addAction(actor, ActionSourceClick, a.type, QString::fromUtf8(a.value), a.target,
                  QString::fromUtf8(a.value2));
    }
    return skin;
}

// Every integer from ActionSourceNone to ActionSourceDeactivate is cast to a source. Each action's
// value is that number, so the generated handlers can be matched to their sources.
std::unique_ptr<Skin> sourcesSkin()
{
    auto skin = newSkin(QStringLiteral("sources.bwsk"));
    auto *trigger = add<SkinElement>(skin->root, QStringLiteral("trigger"));
    for (int source = ActionSourceNone; source <= ActionSourceDeactivate; ++source)
        addAction(trigger, SkinElementActionSource(source), ActionMoveHome, QString::number(source));
    return skin;
}

// needle gets one rotate modifier per source from pan to loading, each with factor 0.5 * source
// and offset -5. gauge gets a modifier of type None, one of each type from rotate to move-y driven
// by tilt with the extreme factor 1e6, and a scale modifier with no source.
std::unique_ptr<Skin> modifiersSkin()
{
    auto skin = newSkin(QStringLiteral("modifiers.bwsk"));
    auto *needle = add<SkinElementRectangle>(skin->root, QStringLiteral("needle"));
    for (int source = ModifierSourcePan; source <= ModifierSourceLoading; ++source)
        addModifier(needle, ModifierRotate, SkinElementModifierSource(source), 0.5f * float(source), -5.0f);
    auto *gauge = add<SkinElementRectangle>(skin->root, QStringLiteral("gauge"));
    addModifier(gauge, ModifierNone, ModifierSourcePan);
    for (int type = ModifierRotate; type <= ModifierMoveY; ++type)
        addModifier(gauge, SkinElementModifierType(type), ModifierSourceTilt, 1e6f, 0.25f);
    addModifier(gauge, ModifierScale, ModifierSourceNone);
    return skin;
}

} // namespace

// value is stored as actionValue, value2 as actionValue2 and target as actionTarget. The element
// is returned so calls can be chained.
SkinElement *addAction(SkinElement *element, SkinElementActionSource source, SkinElementActionType type,
                       const QString &value, const QString &target, const QString &value2)
{
    auto *action = new SkinElementAction(element);
    action->source = source;
    action->type = type;
    action->actionValue = value;
    action->actionValue2 = value2;
    action->actionTarget = target;
    element->actions << action;
    return element;
}

// "empty" has no builder of its own; skin() sends it to the fallback.
QStringList names()
{
    return {QStringLiteral("empty"),   QStringLiteral("rectangle"), QStringLiteral("text"),
            QStringLiteral("button"),  QStringLiteral("marker"),    QStringLiteral("hotspot"),
            QStringLiteral("kinds"),   QStringLiteral("actions"),   QStringLiteral("sources"),
            QStringLiteral("modifiers")};
}

// Any unknown name returns a skin with an empty file name and no elements.
std::unique_ptr<Skin> skin(const QString &name)
{
    if (name == QLatin1String("rectangle"))
        return rectangleSkin();
    if (name == QLatin1String("text"))
        return textSkin();
    if (name == QLatin1String("button"))
        return buttonSkin();
    if (name == QLatin1String("marker"))
        return markerSkin();
    if (name == QLatin1String("hotspot"))
        return hotspotSkin();
    if (name == QLatin1String("kinds"))
        return kindsSkin();
    if (name == QLatin1String("actions"))
        return actionsSkin();
    if (name == QLatin1String("sources"))
        return sourcesSkin();
    if (name == QLatin1String("modifiers"))
        return modifiersSkin();
    return newSkin(QString());
}

QStringList hostileTexts()
{
    return {
        QStringLiteral("say \"hi\""),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("</script><script>alert(1)</script>"),
        QStringLiteral("line\nfeed\rreturn\u2028separator"),
        QStringLiteral("x');alert(1);//"),
        QStringLiteral("x\");alert(1);//"),
        QStringLiteral("%1 %2 $p $hs \\u0041"),
        QString::fromUtf8("Ünïcödé 日本語 😀"),
    };
}

// The text becomes element ids, the hotspot proxy, action values and targets, URLs, marker ids and
// displayed text. Slashes are replaced only in the file name. Several elements share an id: the
// rectangle and the hotspot both use text, and a plain element takes the name "box".
std::unique_ptr<Skin> hostileSkin(const QString &text)
{
    auto skin = newSkin(QStringLiteral("/skins/") + QString(text).replace(QLatin1Char('/'), QLatin1Char('_'))
                        + QStringLiteral(".bwsk"));
    auto *box = place(add<SkinElementRectangle>(skin->root, text), 4, -50, -20);
    box->hotspotproxy = text;
    addAction(box, ActionSourceClick, ActionGotoUrl, text, QString(), text);
    addAction(box, ActionSourceClick, ActionGotoNext, text, QString(), text);
    addAction(box, ActionSourceClick, ActionMoveTo, text, QString(), text);
    // The polygon-mode value is the text twice, joined by a slash.
    addAction(box, ActionSourceClick, ActionChangePolygonMode, text + QStringLiteral("/") + text);
    addAction(box, ActionSourceClick, ActionSetRotation, text, QStringLiteral("$self"));
    addAction(box, ActionSourceClick, ActionSetText, text, QLatin1Char('%') + text);
    addAction(box, ActionSourceEnter, ActionPlaySound, text, text);
    addAction(box, ActionSourceLeave, ActionToggleAlpha, text, QLatin1Char('#') + QStringLiteral("(?i)box"));

    auto *label = place(add<SkinElementText>(skin->root, text + QStringLiteral("t")), 7, -100, -30);
    label->text = text;
    label->autosize = true;
    addAction(label, ActionSourceClick, ActionSetText, text, QStringLiteral("$self"));
    addAction(label, ActionSourceClick, ActionHide, QString(), QLatin1Char('#') + text);

    auto *photo = add<SkinElementExternal>(skin->root, QStringLiteral("photo"));
    photo->url = text;
    addAction(photo, ActionSourceClick, ActionSetText, text, QStringLiteral("$self"));
    add<SkinElementExternal>(skin->root, QStringLiteral("logo"))->url = QStringLiteral("http://x/") + text;

    auto *mark = add<SkinElementMarker>(skin->root, QStringLiteral("mark"));
    mark->nodeid = text;
    mark->normalcloneid = text;
    // "nothing" names no element, so the active clone cannot be found.
    mark->activecloneid = QStringLiteral("nothing");

    auto *play = add<SkinElementButton>(skin->root, QStringLiteral("play"));
    play->image = picture(8, 8, qRgb(0, 0, 255));
    play->imageover = picture(8, 8, qRgb(0, 255, 0));
    play->hotspotproxy = text;

    auto *spot = add<SkinElementHotspot>(skin->root, text);
    auto *title = add<SkinElementText>(spot, QStringLiteral("title"));
    title->text = text + QStringLiteral(" $hs");
    addAction(title, ActionSourceClick, ActionShow, QString(), text);
    // A hotspot with no children sits beside the hostile one.
    add<SkinElementHotspot>(skin->root, QStringLiteral("fallback"));
    add<SkinElement>(skin->root, QStringLiteral("box"));
    return skin;
}

} // namespace SkinJsFixtures
