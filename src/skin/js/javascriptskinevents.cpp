// Event code of one element: its actions routed to their triggers, the
// image swaps of buttons, marker links, pointer tracking and hotspot proxies.
#include "skin/js/javascriptskin.h"

#include "foundation/bwtexthelpers.h"
#include "image/io/bwpicturehelpers.h"
#include "skin/js/javascriptevent.h"
#include "skin/js/scripttext.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementtext.h"

namespace {

// Member of the event that collects the code of an action source; null for
// sources that run nowhere.
QStringList *memberOf(JavaScriptEvent *event, SkinElementActionSource source)
{
    // Enter and Leave feed the mouseOver and mouseOut handlers, while Over and Pressed collect
    // code that addTracking later repeats on the timer. touchEnd has no source of its own and only
    // receives lines from addTracking. Code from any other source is dropped in getActions.
    switch (source) {
    case ActionSourceInit: return &event->init;
    case ActionSourceViewerInit: return &event->viewerInit;
    case ActionSourceClick: return &event->click;
    case ActionSourceDoubleClick: return &event->doubleClick;
    case ActionSourcePressed: return &event->pressed;
    case ActionSourceMouseDown: return &event->mouseDown;
    case ActionSourceMouseUp: return &event->mouseUp;
    case ActionSourceEnter: return &event->mouseOver;
    case ActionSourceLeave: return &event->mouseOut;
    case ActionSourceOver: return &event->over;
    case ActionSourceLoaded: return &event->loaded;
    case ActionSourceReload: return &event->reloaded;
    case ActionSourceLoadedLevels: return &event->loadedLevels;
    case ActionSourceReloadLevels: return &event->reloadedLevels;
    case ActionSourceEnterFullscreen: return &event->enterFullscreen;
    case ActionSourceExitFullscreen: return &event->exitFullscreen;
    case ActionSourceActivate: return &event->activate;
    case ActionSourceDeactivate: return &event->deactivate;
    default: return nullptr;
    }
}

// Clause of a hotspot proxy function that runs code for the hotspot id;
// "*" stands for every hotspot.
QStringList addProxyClause(const QString &id, const QString &code)
{
    // For "*" the code runs unconditionally. Any other id is escaped and compared with the id
    // argument of the proxy function.
    if (id == QLatin1String("*"))
        return {code};
    return {QStringLiteral("if (id=='") + jsText(id) + QStringLiteral("') {"), QLatin1Char('\t') + code,
            QStringLiteral("}")};
}

QString swapLine(const QString &uid, const QString &file)
{
    // The line uses me rather than this because it runs inside handler functions, where this is
    // the DOM element.
    return QStringLiteral("me._%1__img.src=basePath + '%2';").arg(uid, jsText(urlPath(file)));
}

// Image swaps of a button with normal file n, over file o and active file a
// (empty when the button has no such picture).
void addSwaps(JavaScriptEvent *event, const QString &uid, const QString &n, const QString &o,
              const QString &a)
{
    // An over picture replaces the image on mouse over, and on mouse out the normal picture comes
    // back.
    if (!o.isEmpty()) {
        event->mouseOver << swapLine(uid, o);
        event->mouseOut << swapLine(uid, n);
    }
    if (a.isEmpty())
        return;
    event->mouseDown << swapLine(uid, a);
    // With an active but no over picture, releasing the button simply restores the normal picture.
    if (o.isEmpty()) {
        event->mouseUp << swapLine(uid, n);
        return;
    }
    // With both pictures, bwIsOver records whether the pointer is still over the button. Releasing
    // inside shows the over picture; if the pointer left first, mouseOut has already shown the
    // normal picture and cleared the flag, so release keeps it normal.
    event->mouseOver << QStringLiteral("me._%1.bwIsOver=true;").arg(uid);
    event->mouseOut << QStringLiteral("me._%1.bwIsOver=false;").arg(uid);
    event->mouseUp << QStringLiteral("if (me._%1.bwIsOver) {").arg(uid)
                   << QLatin1Char('\t') + swapLine(uid, o)
                   << QStringLiteral("} else {")
                   << QLatin1Char('\t') + swapLine(uid, n)
                   << QStringLiteral("}");
}

// Sets a flag while the pointer is down on (or over) the element and runs
// the code on every timer tick while it is set.
void addTracking(QStringList &timer, const QString &flags, const QString &uid, const QStringList &code,
                 const QList<QStringList *> &setters, const QList<QStringList *> &clearers)
{
    // The flag is an entry named by uid in the given array: flags "elementMouseDown" and uid "b1"
    // give me.elementMouseDown['b1'].
    const QString flag = QStringLiteral("me.%1['%2']").arg(flags, uid);
    for (QStringList *member : setters)
        *member << flag + QStringLiteral("=true;");
    for (QStringList *member : clearers)
        *member << flag + QStringLiteral("=false;");
    timer << QStringLiteral("if (") + flag + QStringLiteral(") {");
    // The repeated code is indented into the if block of the timer.
    timer += srcIntend(code);
    timer << QStringLiteral("}");
}

// A name for people from an element id: "_" and "-" as blanks, camel case
// split into words, the first word capitalised ("zoom_in", "zoomIn" and
// "Zoom in" all give "Zoom in").
QString accessibleName(const QString &id)
{
    QString spaced;
    // Separators become blanks, and an upper-case letter right after a lower-case one starts a new
    // word: "zoomIn" becomes "zoom In".
    for (qsizetype i = 0; i < id.size(); ++i) {
        const QChar c = id.at(i);
        if (c == QLatin1Char('_') || c == QLatin1Char('-')) {
            spaced += QLatin1Char(' ');
            continue;
        }
        if (c.isUpper() && i > 0 && id.at(i - 1).isLower())
            spaced += QLatin1Char(' ');
        spaced += c;
    }
    // simplified collapses repeated blanks, so "zoom__in" still gives two words.
    QStringList words = spaced.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString &word = words[i];
        // Only later words made of one capital followed by lower-case letters lose their capital,
        // so "In" becomes "in" while "URL" or "X" stay as they are: "openURL" gives "Open URL".
        // The first word is always capitalised.
        const bool capitalised = word.size() > 1 && word.at(0).isUpper() && word.mid(1) == word.mid(1).toLower();
        if (i == 0)
            word[0] = word.at(0).toUpper();
        else if (capitalised)
            word[0] = word.at(0).toLower();
    }
    return words.join(QLatin1Char(' '));
}

// Role, place in the tab order, name and tooltip of an element that acts on
// a click or a press; a text element is named by its own text, a hotspot
// template's element by the hotspot's title, which the player shows.
QStringList accessibility(SkinElement *element, bool templateElement)
{
    const QString div = QStringLiteral("this._") + element->uid;
    // Every such element becomes a focusable button in the tab order.
    QStringList lines{div + QStringLiteral(".setAttribute('role','button');"),
                      div + QStringLiteral(".setAttribute('tabindex','0');")};
    const QString name = accessibleName(element->id);
    // Text elements, template elements and elements with an empty name get no label or tooltip.
    if (!name.isEmpty() && !templateElement && !dynamic_cast<SkinElementText *>(element)) {
        lines << div + QStringLiteral(".setAttribute('aria-label','%1');").arg(jsText(name))
              << div + QStringLiteral(".setAttribute('title','%1');").arg(jsText(name));
    }
    return lines;
}

// Timer code that shows, as the element's pressed state, whether the
// rotation runs: for a button that switches the rotation on and off.
QStringList rotationState(const QString &uid)
{
    const QString div = QStringLiteral("me._") + uid;
    // The attribute is rewritten only when the rotation state differs from the stored bwPressed.
    return {QStringLiteral("if (%1.bwPressed!==me.player.isAutorotating()) {").arg(div),
            QStringLiteral("\t%1.bwPressed=me.player.isAutorotating();").arg(div),
            QStringLiteral("\t%1.setAttribute('aria-pressed',%1.bwPressed?'true':'false');").arg(div),
            QStringLiteral("}")};
}

} // namespace

void JavaScriptSkin::addScriptEvents(SkinElement *element, JavaScriptEvent *event)
{
    // A null element gets no events.
    if (!element)
        return;
    // The casts are tried in this order, and only the first match adds its events.
    if (auto *button = dynamic_cast<SkinElementButton *>(element))
        addEventsButton(button, event);
    else if (auto *svg = dynamic_cast<SkinElementSvg *>(element))
        addEventsSvg(svg, event);
    else if (auto *marker = dynamic_cast<SkinElementMarker *>(element))
        addEventsMarker(marker, event);
}

void JavaScriptSkin::addEventsButton(SkinElementButton *element, JavaScriptEvent *event)
{
    // Over and active pictures use the same format and suffix rule as the normal picture, whose
    // name is rebuilt here for the swap back.
    const bool jpeg = element->imageformat == 1;
    const QString ext = jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png");
    auto encode = [&](const QImage &image) {
        return jpeg ? getImageJpeg(image, element->quality) : getImagePNG(image);
    };
    QString over;
    QString active;
    // A null picture leaves its name empty, so addSwaps leaves out that swap.
    if (!element->imageover.isNull()) {
        over = imageName(element, QStringLiteral("__o") + ext);
        addImage(over, encode(element->imageover), true);
    }
    if (!element->imageactive.isNull()) {
        active = imageName(element, QStringLiteral("__a") + ext);
        addImage(active, encode(element->imageactive), true);
    }
    addSwaps(event, element->uid, imageName(element, ext), over, active);
}

void JavaScriptSkin::addEventsSvg(SkinElementSvg *element, JavaScriptEvent *event)
{
    QString ext = QStringLiteral(".png");
    if (!m_svgToPng)
        ext = m_svgCompressed ? QStringLiteral(".svgz") : QStringLiteral(".svg");
    const QSize size(element->w(), element->h());
    QString over;
    QString active;
    if (!element->imageover.isEmpty()) {
        over = imageName(element, QStringLiteral("__o") + ext);
        addSvgImage(over, element->imageover, size, true);
    }
    if (!element->imageactive.isEmpty()) {
        active = imageName(element, QStringLiteral("__a") + ext);
        addSvgImage(active, element->imageactive, size, true);
    }
    addSwaps(event, element->uid, imageName(element, ext), over, active);
}

void JavaScriptSkin::addEventsMarker(SkinElementMarker *element, JavaScriptEvent *event)
{
    // A marker without a node id gets no link, and one with its own click action keeps only that
    // action.
    if (element->nodeid.isEmpty())
        return;
    for (const SkinElementAction *action : element->actions) {
        if (action->source == ActionSourceClick)
            return;
    }
    event->click << QStringLiteral("me.player.openNext('%1');").arg(jsText(element->nodeid));
}

// Collects each trigger's code in a local event first, then writes handler functions to
// m_codeElements, repeated code to m_codeTimer and all other triggers to the skin-wide lists.
void JavaScriptSkin::getActions(SkinElement *element, SkinElement *walkRoot)
{
    JavaScriptEvent event;
    QStringList handlers;
    QStringList timer;
    // Only the root of the walk in hotspot mode counts as the template's own element.
    const bool templateElement = m_mode == 1 && element == walkRoot;
    const QString uid = element->uid;

    if (templateElement) {
        // These lines are added before any action code, so the player's current hotspot is set
        // before the actions run.
        event.mouseOver << QStringLiteral("me.player.hotspot=me.hotspot;");
        event.mouseOut << QStringLiteral("me.player.hotspot=me.player.emptyHotspot;");
    }
    bool pointerActions = false;
    bool togglesRotation = false;
    for (SkinElementAction *action : element->actions) {
        // Mouse down or up actions make the element count as interactive even when it has no click
        // code.
        pointerActions |= action->source == ActionSourceMouseDown || action->source == ActionSourceMouseUp;
        togglesRotation |= action->type == ActionToggleAutorotate;
        // Targeted actions are only tried when the action is not a player action.
        QStringList code = getGlobalAction(action);
        if (code.isEmpty())
            code = getTargetedAction(action, element, walkRoot);
        if (QStringList *member = memberOf(&event, action->source))
            *member += code;
    }
    // Image swaps and marker links are added after the actions, so they run after the action code
    // in each handler.
    addScriptEvents(element, &event);
    // The accessibility lines are put into handlers before any handler function.
    if (pointerActions || !event.click.isEmpty() || !event.doubleClick.isEmpty() || !event.pressed.isEmpty())
        handlers += accessibility(element, templateElement);
    // This runs after all the code above has been collected, so its extra lines in mouseDown,
    // mouseUp, mouseOut and touchEnd still reach the handler functions built below.
    if (!event.pressed.isEmpty()) {
        addTracking(timer, QStringLiteral("elementMouseDown"), uid, event.pressed, {&event.mouseDown},
                    {&event.mouseUp, &event.mouseOut, &event.touchEnd});
    }
    if (!event.over.isEmpty()) {
        addTracking(timer, QStringLiteral("elementMouseOver"), uid, event.over, {&event.mouseOver},
                    {&event.mouseOut, &event.touchEnd});
    }
    if (togglesRotation)
        timer += rotationState(uid);
    // Proxy calls come last in their handlers, after the swaps and tracking lines.
    if (templateElement) {
        event.click << QStringLiteral("me.skin.hotspotProxyClick(me.hotspot.id);");
        event.mouseOver << QStringLiteral("me.skin.hotspotProxyOver(me.hotspot.id);");
        event.mouseOut << QStringLiteral("me.skin.hotspotProxyOut(me.hotspot.id);");
    }

    const std::pair<const char *, const QStringList *> handlerMembers[] = {
        {".onclick=function () {", &event.click},
        {".ondblclick=function () {", &event.doubleClick},
        {".onmouseover=function () {", &event.mouseOver},
        {".onmouseout=function () {", &event.mouseOut},
        {".onmousedown=function () {", &event.mouseDown},
        {".onmouseup=function () {", &event.mouseUp},
        {".ontouchend=function () {", &event.touchEnd},
        {".bwActivate=function () {", &event.activate},
        {".bwDeactivate=function () {", &event.deactivate},
    };
    // Triggers without code get no handler; activate and deactivate become bwActivate and
    // bwDeactivate functions on the div.
    for (const auto &[opener, member] : handlerMembers) {
        if (member->isEmpty())
            continue;
        handlers << QStringLiteral("this._") + uid + QLatin1String(opener);
        handlers += srcIntend(*member);
        handlers << QStringLiteral("}");
    }

    // For each of click, over and out that has code, a clause is added to the skin-wide proxy
    // lists that calls this element's own handler when the hotspot id matches.
    if (!element->hotspotproxy.isEmpty()) {
        const std::tuple<const QStringList *, QStringList *, const char *> proxies[] = {
            {&event.click, &m_codeProxyClick, "onclick"},
            {&event.mouseOver, &m_codeProxyOver, "onmouseover"},
            {&event.mouseOut, &m_codeProxyOut, "onmouseout"},
        };
        for (const auto &[member, list, handler] : proxies) {
            if (!member->isEmpty())
                *list += addProxyClause(element->hotspotproxy,
                                        QStringLiteral("me._%1.%2();").arg(uid, QLatin1String(handler)));
        }
    }

    m_codeInit += event.init;
    m_codeViewerInit += event.viewerInit;
    m_codeLoaded += event.loaded;
    m_codeReLoaded += event.reloaded;
    m_codeLoadedLevels += event.loadedLevels;
    m_codeReLoadedLevels += event.reloadedLevels;
    m_codeEnterFullscreen += event.enterFullscreen;
    m_codeExitFullscreen += event.exitFullscreen;
    m_codeElements += handlers;
    m_codeTimer += timer;
}
