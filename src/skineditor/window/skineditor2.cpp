/*
 * Paints the canvas. The painter is scaled by the zoom factor, so all drawing is in skin pixels,
 * and layers go in order: white ground, grid, margins, guides, the element tree, then the rubber
 * band on top. paintSkinElement recurses from the root, drawing each element's outlines and
 * highlights before its own look from paintElementOwn, which picks the drawing by the element's
 * dynamic type. A marker paints its clone targets again through paintSkinElement with an offset
 * that moves them onto the marker. The display state chooses the outline colour and which image
 * look is shown.
 */
#include "skineditor/window/skineditor2.h"

#include "skineditor/skinmodel2.h"
#include "skineditor/window/dialogskin2.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// Outline colour of selected elements per display state; the normal state falls to the default
// case.
QColor outlineColour(int state)
{
    switch (state) {
    case SkinEditor2::StateMouseOver: return QColor(38, 117, 197);
    case SkinEditor2::StateSelected: return QColor(91, 161, 73);
    default: return QColor(255, 0, 0);
    }
}

// The look a display state shows: selected falls back to over, over to normal.
template<typename T>
const T &lookFor(int state, const T &normal, const T &over, const T &active)
{
    // Only the selected state can take the active look; the mouse-over state starts at the over
    // check.
    if (state == SkinEditor2::StateSelected && !active.isNull())
        return active;
    if (state != SkinEditor2::StateNormal && !over.isNull())
        return over;
    return normal;
}

// The brush transform anchors the tile at the box's corner, so the pattern moves with the element;
// the rect is one pixel smaller so its outline stays inside the box.
void paintPlaceholder(QPainter *p, const QRect &r, const QString &tile)
{
    QBrush brush{QPixmap(tile)};
    brush.setTransform(QTransform::fromTranslate(r.x(), r.y()));
    p->setPen(QPen(Qt::black, 1));
    p->setBrush(brush);
    p->drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

// Maps textalign 0 to 3 to left, centre, right and justify, all top-aligned; any other value gives
// AlignTop alone.
Qt::Alignment textAlignment(int align)
{
    switch (align) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignHCenter | Qt::AlignTop;
    case 2: return Qt::AlignRight | Qt::AlignTop;
    case 3: return Qt::AlignJustify | Qt::AlignTop;
    default: return Qt::AlignTop;
    }
}

// A border is drawn only for a positive width and a fill only when the background is enabled.
void paintRectangle(SkinElementRectangle *r, QPainter *p, const QRect &box)
{
    if (r->borderwidth > 0)
        p->setPen(QPen(r->bordercolor, r->borderwidth));
    else
        p->setPen(Qt::NoPen);
    p->setBrush(r->backgroundenabled ? QBrush(r->backgroundcolor) : QBrush(Qt::NoBrush));
    const QRect outline(box.x(), box.y(), box.width() - 1, box.height() - 1);
    if (r->borderradius < 1) {
        p->drawRect(outline);
    } else {
        // The corner radius is reduced by the border width, in pixels: radius 10 with border 2
        // draws radius 8.
        const qreal radius = r->borderradius - r->borderwidth;
        p->drawRoundedRect(QRectF(outline), radius, radius, Qt::AbsoluteSize);
    }
}

} // namespace

// The fixed 640 by 480 matches the default m_width and m_height at zoom 1. Mouse tracking lets
// hover moves reach mouseMoveEvent for the handle cursors. Removing an element clears the guide
// map, the resize start rects and the picked element, so none of them keeps a pointer to it.
SkinEditor2::SkinEditor2(SkinModel2 *model, DialogSkin2 *dialog)
    : QWidget(dialog), m_dialog(dialog), m_model(model)
{
    setFixedSize(640, 480);
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &SkinEditor2::showContextMenu);
    connect(model, &SkinModel2::changed, this, qOverload<>(&QWidget::update));
    connect(model, &SkinModel2::elementRemoved, this, [this] {
        m_guides.clear();
        m_startRects.clear();
        m_pickedElement = nullptr;
    });
}

void SkinEditor2::setDisplayState(int state)
{
    m_displayState = state;
    update();
}

void SkinEditor2::setZoom(double zoom)
{
    m_zoom = zoom;
    // Widget size is the skin size times the zoom, truncated: 640 at zoom 1.5 gives 960.
    setFixedSize(int(m_width * m_zoom), int(m_height * m_zoom));
    update();
}

// Only the local size changes; slotUpdateEditor sets it back from the model.
void SkinEditor2::setCanvasSize(int width, int height)
{
    m_width = width;
    setFixedWidth(int(width * m_zoom));
    m_height = height;
    setFixedHeight(int(height * m_zoom));
    update();
}

void SkinEditor2::slotUpdateEditor()
{
    m_width = m_model->windowWidth();
    m_height = m_model->windowHeight();
    m_grid = m_model->grid;
    setZoom(m_zoom);
}

SkinElement *SkinEditor2::findElement(int x, int y, bool exact) const
{
    SkinElement *e = m_model->root->findElement(x, y, exact);
    return e == m_model->root ? nullptr : e;
}

void SkinEditor2::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.scale(m_zoom, m_zoom);
    p.fillRect(0, 0, m_width, m_height, Qt::white);
    paintGrid(&p);
    paintMargins(&p);
    paintGuides(&p);
    paintSkinElement(m_model->root, &p, QPoint(), false);
    if (m_rubberBandActive) {
        p.setPen(Qt::darkGray);
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_rubberBand);
    }
}

void SkinEditor2::paintGrid(QPainter *p)
{
    p->setPen(Qt::lightGray);
    // A grid of 2 or 3 draws a dot every grid pixels; 1 or less draws lines every 5 pixels, and
    // larger values draw lines every grid pixels, so grid 10 puts lines at 0, 10, 20 and on.
    if (m_grid == 2 || m_grid == 3) {
        for (int x = 0; x < m_width; x += m_grid) {
            for (int y = 0; y < m_height; y += m_grid)
                p->drawPoint(x, y);
        }
        return;
    }
    const int step = m_grid <= 1 ? 5 : m_grid;
    for (int x = 0; x < m_width; x += step)
        p->drawLine(x, 0, x, m_height);
    for (int y = 0; y < m_height; y += step)
        p->drawLine(0, y, m_width, y);
}

void SkinEditor2::paintMargins(QPainter *p)
{
    p->setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
    // Each margin is drawn only when positive, measured inward from its own edge: a right margin
    // of 20 on a 640 wide canvas draws at x 620.
    if (m_model->marginleft > 0)
        p->drawLine(m_model->marginleft, 0, m_model->marginleft, m_height);
    if (m_model->marginright > 0)
        p->drawLine(m_width - m_model->marginright, 0, m_width - m_model->marginright, m_height);
    if (m_model->margintop > 0)
        p->drawLine(0, m_model->margintop, m_width, m_model->margintop);
    if (m_model->marginbottom > 0)
        p->drawLine(0, m_height - m_model->marginbottom, m_width, m_height - m_model->marginbottom);
}

void SkinEditor2::paintGuides(QPainter *p)
{
    p->setPen(QPen(QColor(0, 255, 0), 1));
    // The map holds at most one guide per element; each draws a full-length line at that element's
    // edge or centre.
    for (auto it = m_guides.cbegin(); it != m_guides.cend(); ++it) {
        SkinElement *e = it.key();
        const int x = e->x(), y = e->y(), w = e->w(), h = e->h();
        switch (it.value()) {
        case GuideLeft: p->drawLine(x, 0, x, m_height); break;
        case GuideCenterX: p->drawLine(x + w / 2, 0, x + w / 2, m_height); break;
        case GuideRight: p->drawLine(x + w, 0, x + w, m_height); break;
        case GuideTop: p->drawLine(0, y, m_width, y); break;
        case GuideMiddleY: p->drawLine(0, y + h / 2, m_width, y + h / 2); break;
        case GuideBottom: p->drawLine(0, y + h, m_width, y + h); break;
        }
    }
    p->setPen(QPen(QColor(231, 226, 0), 1));
    if (m_centerLineHorizontal)
        p->drawLine(0, m_height / 2, m_width, m_height / 2);
    if (m_centerLineVertical)
        p->drawLine(m_width / 2, 0, m_width / 2, m_height);
}

void SkinEditor2::paintSkinElement(SkinElement *e, QPainter *p, QPoint offset, bool clone)
{
    // Returning here also skips the children, so a hidden element hides its whole subtree.
    if (!e->guivisible)
        return;
    if (e != m_model->root) {
        const QRect r = e->selectRect(clone);
        const bool active = e == m_model->activeElement();
        p->setBrush(Qt::NoBrush);
        if (active || m_model->selection().contains(e)) {
            const bool locked = e->guilock || m_model->parentGuiLocked(e);
            const QColor colour = locked ? QColor(Qt::lightGray) : outlineColour(m_displayState);
            p->setPen(QPen(colour, active ? 2 : 1));
            p->drawRect(r);
            // The active element also gets 5 pixel corner marks up to 20 long, shortened on small
            // elements: a 12 wide element gets 12 long horizontal marks.
            if (active) {
                p->setPen(QPen(colour, 5));
                const int l = r.left(), t = r.top(), rt = l + r.width(), b = t + r.height();
                const int sx = std::min(20, r.width()), sy = std::min(20, r.height());
                p->drawLine(l, t, l + sx, t);
                p->drawLine(l, t, l, t + sy);
                p->drawLine(rt, t, rt - sx, t);
                p->drawLine(rt, t, rt, t + sy);
                p->drawLine(l, b, l + sx, b);
                p->drawLine(l, b, l, b - sy);
                p->drawLine(rt, b, rt - sx, b);
                p->drawLine(rt, b, rt, b - sy);
            }
        }
        if (e == m_model->targetHighlightElement()) {
            p->setPen(QPen(QColor(113, 250, 252), 2 * int(m_zoom)));
            p->drawRect(r);
        }
        if (m_guides.contains(e)) {
            p->setPen(QPen(QColor(0, 255, 0), 1));
            p->drawRect(r);
        }
        // Outlines come first, so the element's own look is painted over them; children follow and
        // lie over their parent.
        paintElementOwn(e, p, offset, clone);
    }
    for (SkinElement *child : e->children)
        paintSkinElement(child, p, offset, clone);
}

void SkinEditor2::paintElementOwn(SkinElement *e, QPainter *p, QPoint offset, bool clone)
{
    // The offset is zero except when painting clones, where it moves the element onto its marker.
    const QRect box(e->x() + offset.x(), e->y() + offset.y(), e->w(), e->h());
    if (auto *button = dynamic_cast<SkinElementButton *>(e)) {
        p->drawImage(box.topLeft(), lookFor(m_displayState, button->image, button->imageover,
                                            button->imageactive));
    } else if (auto *image = dynamic_cast<SkinElementImage *>(e)) {
        if (!image->image.isNull())
            p->drawImage(box.topLeft(), image->image);
    } else if (auto *text = dynamic_cast<SkinElementText *>(e)) {
        // A text element is also a SkinElementRectangle, as this call shows, so its case has to
        // come before the rectangle case below or it would draw only as a rectangle.
        paintRectangle(text, p, box);
        QFont font = p->font();
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(QStringLiteral("Helvetica"));
        font.setPointSizeF(10.5);
        p->setFont(font);
        p->setPen(QPen(text->textcolor.isValid() ? text->textcolor : QColor(Qt::black)));
        // Text is inset by the larger of half the radius and the border width: radius 10 with
        // border 2 insets 5 on each side.
        const int inset = std::max(text->borderradius / 2, text->borderwidth);
        const QRect textBox = QRect(box.x(), box.y(), box.width() - 1, box.height() - 1)
                                  .adjusted(inset, inset, -inset, -inset);
        int flags = int(textAlignment(text->textalign));
        if (text->wordwrap)
            flags |= Qt::TextWordWrap;
        p->drawText(textBox, flags, text->text);
    } else if (auto *rect = dynamic_cast<SkinElementRectangle *>(e)) {
        paintRectangle(rect, p, box);
    } else if (auto *svg = dynamic_cast<SkinElementSvg *>(e)) {
        // The renderer is rebuilt from the chosen look's data on every paint; invalid data draws
        // nothing.
        QSvgRenderer renderer(lookFor(m_displayState, svg->image, svg->imageover, svg->imageactive));
        if (renderer.isValid())
            renderer.render(p, QRectF(box));
    } else if (dynamic_cast<SkinElementSwf *>(e)) {
        paintPlaceholder(p, box, QStringLiteral(":/images/skin_swf_bg.png"));
    } else if (dynamic_cast<SkinElementExternal *>(e)) {
        paintPlaceholder(p, box, QStringLiteral(":/images/skin_external_bg.png"));
    } else if (dynamic_cast<SkinElementHotspot *>(e)) {
        // The cross-hair is fixed in size and centred on the element's position, whatever its
        // width and height.
        const int x = box.x(), y = box.y();
        p->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
        p->setBrush(Qt::white);
        p->drawEllipse(QRect(QPoint(x - 7, y - 7), QPoint(x + 6, y + 6)));
        p->drawEllipse(QRect(QPoint(x - 4, y - 4), QPoint(x + 3, y + 3)));
        p->drawLine(x - 10, y, x + 10, y);
        p->drawLine(x, y - 10, x, y + 10);
    } else if (dynamic_cast<SkinElementMarker *>(e) && !clone) {
        const int x = box.x(), y = box.y();
        p->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
        p->drawLine(x - 3, y, x + 20, y);
        p->drawLine(x, y - 3, x, y + 20);
        paintMarkerClones(e, p, offset);
    }
}

void SkinEditor2::paintMarkerClones(SkinElement *marker, QPainter *p, QPoint offset)
{
    auto *m = static_cast<SkinElementMarker *>(marker);
    // Empty ids, ids not found and a clone naming the marker itself are skipped.
    for (const QString &id : {m->normalcloneid, m->activecloneid}) {
        SkinElement *clone = id.isEmpty() ? nullptr : m_model->root->findElement(id, false);
        if (!clone || clone == marker)
            continue;
        // Places the clone's origin on the marker: marker at (100, 50) and clone at (10, 10) give
        // offset (90, 40).
        const QPoint cloneOffset(marker->x() + offset.x() - clone->x(),
                                 marker->y() + offset.y() - clone->y());
        paintSkinElement(clone, p, cloneOffset, true);
    }
}
