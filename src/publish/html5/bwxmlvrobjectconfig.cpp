// The elements of the XML player configuration: input, control, view,
// auto-rotation, user data and hotspots.

#include "publish/html5/bwxmlvrobject.h"

#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/polystring.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectoutputhotspotstyle.h"
#include "project/sfgconfigobjectoutputplayer.h"
#include "project/sfgconfigobjectoutputplayerhotspottext.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/html5/bwtiletask.h"
#include "publish/html5/xmlvalueforms.h"

#include <QFileInfo>

using namespace XmlValue;

namespace {

QString slotId(int column, int row, int state)
{
    return QStringLiteral("%1.%2.%3.0").arg(column).arg(row).arg(state);
}

// Reuse bits of a point or polygon hotspot.
int itemReuse(const SfgConfigObjectHotspotItem *hotspot)
{
    // Packs the three reuse flags into bits: column is 1, row is 2 and state is 4. Reusing column
    // and state gives 5. addHotspotsXml tests these bits to write 0 for the matching coordinate.
    return (hotspot->reuseColumn() ? 1 : 0) | (hotspot->reuseRow() ? 2 : 0) | (hotspot->reuseState() ? 4 : 0);
}

} // namespace

// Appends an <input> element to root and returns it. It describes the grid size, the window, where
// the images come from, the preview, either one size or the tile levels, and the aliases for
// missing images.
QDomElement BwXmlVrObject::addInputXml(QDomElement root)
{
    QDomElement input = document.createElement(QStringLiteral("input"));
    root.appendChild(input);
    input.setAttribute(QStringLiteral("columns"), integer(project->columns));
    input.setAttribute(QStringLiteral("rows"), integer(project->rows));
    input.setAttribute(QStringLiteral("states"), integer(project->states));
    input.setAttribute(QStringLiteral("windowwidth"), integer(windowWidth));
    input.setAttribute(QStringLiteral("windowheight"), integer(windowHeight));
    // Extension and path are written only for external images: "jpg" when imageFormat is 1, and
    // "png" for any other value.
    if (externalImages()) {
        input.setAttribute(QStringLiteral("fileextension"), item->imageFormat() == 1 ? QStringLiteral("jpg") : QStringLiteral("png"));
        input.setAttribute(QStringLiteral("imagepath"), project->expandVariables(item->imagePath()));
    }
    input.setAttribute(QStringLiteral("preload"), flag(item->preloadImages()));

    const QString preview = item->readValueString("preview", QString());
    // An empty preview value, or one of color, grayscale or sepia, counts as having a preview. Any
    // other value writes a preview resolution of 0.
    const bool hasPreview = preview.isEmpty() || preview == QLatin1String("color")
        || preview == QLatin1String("grayscale") || preview == QLatin1String("sepia");
    // A negative preview resolution is clamped to 0.
    input.setAttribute(QStringLiteral("preview"), integer(hasPreview ? qMax(item->previewResolution(), 0) : 0));

    // The source size is used only to derive the height of each tile level.
    const QSize source = project->imageSize(true);
    if (item->usesLevelTiles()) {
        const QVector<TileLevelSpec> levels = tileLevels();
        // Keeps the source aspect ratio using 64-bit arithmetic so width times height cannot
        // overflow int. For a 4000 x 3000 source, width 1000 gives 750. It divides by
        // source.width(), so each call is guarded by source.width() > 0.
        auto levelHeight = [&](int width) { return qint64(width) * source.height() / source.width(); };
        // levels.first() needs at least one tile level. The first level, after tileLevels() sorts
        // them, supplies the overall width.
        const int widest = levels.first().width;
        input.setAttribute(QStringLiteral("width"), integer(widest));
        // With a zero source width, the height attribute is left out and only the width is
        // written.
        if (source.width() > 0)
            input.setAttribute(QStringLiteral("height"), QString::number(levelHeight(widest)));
        input.setAttribute(QStringLiteral("leveltilesize"), integer(item->levelTileSize()));
        input.setAttribute(QStringLiteral("levelbias"), real(item->levelSwitchBias()));
        input.setAttribute(QStringLiteral("overlap"), flag(item->levelTileOverlap()));
        input.setAttribute(QStringLiteral("leveltileurl"), project->expandVariables(item->levelTileFilename()));
        input.setAttribute(QStringLiteral("levelmemraw"), integer(item->levelMemRaw()));
        input.setAttribute(QStringLiteral("levelmembmp"), integer(item->levelMemBmp()));
        input.setAttribute(QStringLiteral("levelqueueraw"), integer(item->levelQueueRaw()));
        input.setAttribute(QStringLiteral("levelqueuebmp"), integer(item->levelQueueBmp()));
        for (const TileLevelSpec &level : levels) {
            QDomElement e = document.createElement(QStringLiteral("level"));
            e.setAttribute(QStringLiteral("width"), integer(level.width));
            if (source.width() > 0)
                e.setAttribute(QStringLiteral("height"), QString::number(levelHeight(level.width)));
            e.setAttribute(QStringLiteral("embed"), flag(level.embed));
            e.setAttribute(QStringLiteral("preload"), flag(level.preload));
            e.setAttribute(QStringLiteral("predecode"), flag(level.predecode));
            input.appendChild(e);
        }
    } else {
        // Without level tiles, the picture's own pixel size is written instead of any levels.
        input.setAttribute(QStringLiteral("width"), integer(pictureWidth));
        input.setAttribute(QStringLiteral("height"), integer(pictureHeight));
    }

    if (item->repeatLastImage()) {
        QDomElement aliases = document.createElement(QStringLiteral("aliases"));
        QString remembered;
        for (int state = 0; state < project->states; ++state) {
            for (int row = 0; row < project->rows; ++row) {
                for (int column = 0; column < project->columns; ++column) {
                    const QSharedPointer<BwObjectImage> slot = project->image(column, row, state, 0);
                    const QString file = slot ? slot->expandFilename() : QString();
                    // A slot counts as present only when its expanded filename is non-empty and
                    // the file exists.
                    if (!file.isEmpty() && QFileInfo::exists(file)) {
                        remembered = slotId(column, row, state);
                    } else if (!remembered.isEmpty()) {
                        QDomElement alias = document.createElement(QStringLiteral("alias"));
                        alias.setAttribute(QStringLiteral("id"), slotId(column, row, state));
                        alias.setAttribute(QStringLiteral("replace"), remembered);
                        aliases.appendChild(alias);
                    }
                }
            }
        }
        // The <aliases> element is added only when at least one alias was made.
        if (aliases.hasChildNodes())
            input.appendChild(aliases);
    }
    return input;
}

// Appends a <control> element with the wrap, reverse and swap flags from the project control
// settings, plus the mouse, keyboard and wheel behaviour from the output item.
QDomElement BwXmlVrObject::addControlXml(QDomElement root)
{
    const SfgConfigObjectControl *control = project->config->control;
    QDomElement e = document.createElement(QStringLiteral("control"));
    root.appendChild(e);
    e.setAttribute(QStringLiteral("wrapx"), flag(control->wrapHorizontal()));
    e.setAttribute(QStringLiteral("wrapy"), flag(control->wrapVertical()));
    e.setAttribute(QStringLiteral("revx"), flag(control->reverseHorizontal()));
    e.setAttribute(QStringLiteral("revy"), flag(control->reverseVertical()));
    e.setAttribute(QStringLiteral("swapxy"), flag(control->swapVerticalHorizontal()));
    // Maps the control type to a number: joystick is 2, absolute is 3, and any other type is 1.
    int controller = 1;
    if (control->controlType() == ObjectControlJoystick)
        controller = 2;
    else if (control->controlType() == ObjectControlAbsolute)
        controller = 3;
    e.setAttribute(QStringLiteral("controller"), integer(controller));
    e.setAttribute(QStringLiteral("sensitivity"), integer(item->sensitivity()));
    e.setAttribute(QStringLiteral("simulatemass"), flag(item->massSimulation()));
    e.setAttribute(QStringLiteral("lockedmouse"), flag(item->locked()));
    e.setAttribute(QStringLiteral("lockedkeyboard"), flag(item->keyboardLocked()));
    e.setAttribute(QStringLiteral("lockedwheel"), flag(item->lockedWheel()));
    e.setAttribute(QStringLiteral("invertwheel"), flag(item->invertWheel()));
    e.setAttribute(QStringLiteral("trapwheel"), flag(item->trapWheel()));
    e.setAttribute(QStringLiteral("speedwheel"), real(item->speedWheel()));
    e.setAttribute(QStringLiteral("automovemode"), flag(item->autoMoveMode()));
    e.setAttribute(QStringLiteral("dblclickfullscreen"), flag(item->dblclickFullscreen()));
    return e;
}

// Appends a <view> element with the start slot, the zoom limits and the viewer background. It also
// sets the members startColumn, startRow and startState as a side effect.
QDomElement BwXmlVrObject::addViewXml(QDomElement root)
{
    const SfgConfigObjectControl *control = project->config->control;
    QDomElement view = document.createElement(QStringLiteral("view"));
    root.appendChild(view);

    // A start index at or beyond the count falls back to 0; for example start column 36 with 36
    // columns gives 0. Indices below the count are kept as they are.
    auto below = [](int value, int count) { return value < count ? value : 0; };
    startColumn = below(control->startColumn(), project->columns);
    startRow = below(control->startRow(), project->rows);
    startState = below(control->startState(), project->states);
    QDomElement start = document.createElement(QStringLiteral("start"));
    start.setAttribute(QStringLiteral("column"), integer(startColumn));
    start.setAttribute(QStringLiteral("row"), integer(startRow));
    start.setAttribute(QStringLiteral("state"), integer(startState));
    view.appendChild(start);

    QDomElement zoom = document.createElement(QStringLiteral("zoom"));
    // The minimum zoom is always 1. Without allowZoom, default and max are also 1 and no centre is
    // written.
    zoom.setAttribute(QStringLiteral("min"), integer(1));
    if (item->allowZoom()) {
        zoom.setAttribute(QStringLiteral("default"), real(item->zoomDefault()));
        zoom.setAttribute(QStringLiteral("max"), real(item->zoomMax()));
        zoom.setAttribute(QStringLiteral("centerx"), real(item->centerX()));
        zoom.setAttribute(QStringLiteral("centery"), real(item->centerY()));
    } else {
        zoom.setAttribute(QStringLiteral("default"), integer(1));
        zoom.setAttribute(QStringLiteral("max"), integer(1));
    }
    view.appendChild(zoom);

    QDomElement viewer = document.createElement(QStringLiteral("viewer"));
    viewer.setAttribute(QStringLiteral("background"), flag(item->background()));
    viewer.setAttribute(QStringLiteral("backgroundcolor"), colour(item->backgroundColor()));
    viewer.setAttribute(QStringLiteral("imagescaling"), integer(item->imageScaling()));
    view.appendChild(viewer);
    return view;
}

// Appends an <autorotate> element. start is 1 only for the rotate and ping-pong modes. The
// pingpong and onlyonce attributes appear only for their own mode, so every other mode writes
// start 0 with neither of them.
QDomElement BwXmlVrObject::addAutorotateXml(QDomElement root)
{
    QDomElement e = document.createElement(QStringLiteral("autorotate"));
    root.appendChild(e);
    const int mode = item->autoPlay();
    e.setAttribute(QStringLiteral("speed"), real(item->autoPlaySpeed()));
    e.setAttribute(QStringLiteral("start"), flag(mode == QtvrAutoPlayRotate || mode == QtvrAutoPlayPingPong));
    e.setAttribute(QStringLiteral("delay"), real(item->autoPlayDelay()));
    if (mode == QtvrAutoPlayPingPong)
        e.setAttribute(QStringLiteral("pingpong"), integer(1));
    if (mode == QtvrAutoPlayRotateOnce)
        e.setAttribute(QStringLiteral("onlyonce"), integer(1));
    return e;
}

QDomElement BwXmlVrObject::addUserdataXml(QDomElement root)
{
    const SfgConfigObjectUserdata *userdata = project->config->userdata;
    QDomElement e = document.createElement(QStringLiteral("userdata"));
    root.appendChild(e);
    // Pairs each of the eight attribute names with its user text. QLatin1String(name) needs the
    // names to stay plain Latin-1 literals.
    const std::pair<const char *, QString> fields[] = {
        {"title", userdata->title()},         {"description", userdata->description()},
        {"author", userdata->author()},       {"datetime", userdata->dateTime()},
        {"copyright", userdata->copyright()}, {"source", userdata->source()},
        {"info", userdata->information()},    {"comment", userdata->comment()},
    };
    for (const auto &[name, text] : fields)
        e.setAttribute(QLatin1String(name), project->expandVariables(text));
    return e;
}

// Appends two sibling elements to root, <qthotspots> and <hotspots>, and returns only
// <qthotspots>. Point and polygon hotspots go to <hotspots>, and every other type goes to
// <qthotspots>.
QDomElement BwXmlVrObject::addHotspotsXml(QDomElement root)
{
    const SfgConfigObjectHotspots *settings = project->config->hotspots;
    QDomElement qthotspots = document.createElement(QStringLiteral("qthotspots"));
    root.appendChild(qthotspots);
    QDomElement hotspots = document.createElement(QStringLiteral("hotspots"));
    root.appendChild(hotspots);
    qthotspots.setAttribute(QStringLiteral("reuse"), integer(settings->reuseType()));
    qthotspots.setAttribute(QStringLiteral("enabled"), flag(settings->enabled()));

    const SfgConfigObjectOutputPlayerHotspotText *text = item->hotspotText;
    QDomElement label = document.createElement(QStringLiteral("label"));
    label.setAttribute(QStringLiteral("enabled"), flag(text->enabled()));
    label.setAttribute(QStringLiteral("width"), integer(text->width()));
    // An auto-sized label writes height 0 instead of its stored height.
    label.setAttribute(QStringLiteral("height"), integer(text->autoSize() ? 0 : text->height()));
    label.setAttribute(QStringLiteral("textcolor"), colour(text->textColor()));
    label.setAttribute(QStringLiteral("background"), flag(text->background()));
    label.setAttribute(QStringLiteral("backgroundcolor"), colour(text->backgroundColor()));
    label.setAttribute(QStringLiteral("border"), flag(text->border()));
    label.setAttribute(QStringLiteral("bordercolor"), colour(text->borderColor()));
    label.setAttribute(QStringLiteral("borderradius"), integer(text->borderRadius()));
    label.setAttribute(QStringLiteral("wordwrap"), flag(text->textWrap()));
    // The alpha attributes come from the same colours as the colour attributes above them.
    label.setAttribute(QStringLiteral("textalpha"), alpha(text->textColor()));
    label.setAttribute(QStringLiteral("backgroundalpha"), alpha(text->backgroundColor()));
    label.setAttribute(QStringLiteral("borderalpha"), alpha(text->borderColor()));
    qthotspots.appendChild(label);
    // A deep clone is needed because appending the same DOM node again would move it out of
    // <qthotspots>.
    hotspots.appendChild(label.cloneNode(true));

    const SfgConfigObjectOutputHotspotStyle *style = item->hotspotStyle;
    QDomElement polystyle = document.createElement(QStringLiteral("polystyle"));
    polystyle.setAttribute(QStringLiteral("mode"), integer(style->viewMode()));
    polystyle.setAttribute(QStringLiteral("backgroundcolor"), colour(style->backgroundColor()));
    polystyle.setAttribute(QStringLiteral("bordercolor"), colour(style->borderColor()));
    polystyle.setAttribute(QStringLiteral("backgroundalpha"), alpha(style->backgroundColor()));
    polystyle.setAttribute(QStringLiteral("borderalpha"), alpha(style->borderColor()));
    hotspots.appendChild(polystyle);

    // Positions relative to the published rectangle of the slot; an empty
    // rectangle gives 0 instead of a division by zero.
    auto relative = [this](int column, int row, int state, QPoint p) {
        // Coordinates are relative to the slot's published rectangle, whose bounds are inclusive.
        // A rect from left 100 to right 299 is 200 wide, so x 150 becomes 0.25.
        const QRect r = project->getImageRect(nullptr, column, row, state);
        const float w = float(r.right() - r.left() + 1);
        const float h = float(r.bottom() - r.top() + 1);
        return QPointF(w > 0 ? float(p.x() - r.left()) / w : 0.0f, h > 0 ? float(p.y() - r.top()) / h : 0.0f);
    };

    // Dispatches on item type. A point hotspot writes one <location> per point item, and a polygon
    // hotspot writes one <polygon> per poly item, both under <hotspots>. Any other type writes
    // only id, title, url and target into <qthotspots>.
    for (const SfgConfigObjectHotspotItem *hotspot : settings->items) {
        const int reuse = itemReuse(hotspot);
        const int type = hotspot->itemType();
        if (type == HotspotItemPoint) {
            QDomElement e = document.createElement(QStringLiteral("hotspot"));
            e.setAttribute(QStringLiteral("id"), hotspot->id());
            e.setAttribute(QStringLiteral("skinid"), hotspot->skinId());
            e.setAttribute(QStringLiteral("reuse"), integer(reuse));
            e.setAttribute(QStringLiteral("title"), hotspot->title());
            e.setAttribute(QStringLiteral("url"), hotspot->url());
            e.setAttribute(QStringLiteral("target"), hotspot->target());
            for (const SfgConfigObjectHotspotPointItem *point : hotspot->pointItems) {
                QDomElement location = document.createElement(QStringLiteral("location"));
                // A set reuse bit writes 0 for that coordinate. The relative x and y are still
                // computed from the point's own slot rectangle.
                location.setAttribute(QStringLiteral("column"), integer((reuse & 1) ? 0 : point->column()));
                location.setAttribute(QStringLiteral("row"), integer((reuse & 2) ? 0 : point->row()));
                location.setAttribute(QStringLiteral("state"), integer((reuse & 4) ? 0 : point->state()));
                const QPointF p = relative(point->column(), point->row(), point->state(), QPoint(point->xPos(), point->yPos()));
                location.setAttribute(QStringLiteral("x"), shortReal(float(p.x())));
                location.setAttribute(QStringLiteral("y"), shortReal(float(p.y())));
                e.appendChild(location);
            }
            hotspots.appendChild(e);
        } else if (type == HotspotItemPoly) {
            QDomElement e = document.createElement(QStringLiteral("polyhotspot"));
            e.setAttribute(QStringLiteral("id"), hotspot->id());
            e.setAttribute(QStringLiteral("title"), hotspot->title());
            e.setAttribute(QStringLiteral("url"), hotspot->url());
            e.setAttribute(QStringLiteral("target"), hotspot->target());
            e.setAttribute(QStringLiteral("reuse"), integer(reuse));
            for (const SfgConfigObjectHotspotPolyItem *poly : hotspot->polyItems) {
                QStringList polygons;
                // Each polygon string is parsed and its points written as relative "x,y" pairs
                // joined by ';'. The polygons of one slot are then joined by '|', giving for
                // example "0.1,0.2;0.5,0.2;0.3,0.6|0.7,0.7;0.9,0.7;0.8,0.9".
                for (const QString &text : poly->polygons()) {
                    QPolygon polygon;
                    parsePolyString(text, &polygon);
                    QStringList points;
                    for (const QPoint &point : std::as_const(polygon)) {
                        const QPointF p = relative(poly->column(), poly->row(), poly->state(), point);
                        points.append(shortReal(float(p.x())) + QLatin1Char(',') + shortReal(float(p.y())));
                    }
                    polygons.append(points.join(QLatin1Char(';')));
                }
                QDomElement polygon = document.createElement(QStringLiteral("polygon"));
                polygon.setAttribute(QStringLiteral("column"), integer((reuse & 1) ? 0 : poly->column()));
                polygon.setAttribute(QStringLiteral("row"), integer((reuse & 2) ? 0 : poly->row()));
                polygon.setAttribute(QStringLiteral("state"), integer((reuse & 4) ? 0 : poly->state()));
                polygon.setAttribute(QStringLiteral("vertices"), polygons.join(QLatin1Char('|')));
                e.appendChild(polygon);
            }
            hotspots.appendChild(e);
        } else {
            QDomElement e = document.createElement(QStringLiteral("hotspot"));
            e.setAttribute(QStringLiteral("id"), hotspot->id());
            e.setAttribute(QStringLiteral("title"), hotspot->title());
            e.setAttribute(QStringLiteral("url"), hotspot->url());
            e.setAttribute(QStringLiteral("target"), hotspot->target());
            qthotspots.appendChild(e);
        }
    }
    return qthotspots;
}
