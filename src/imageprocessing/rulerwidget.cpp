/*
 * A ruler widget that turns widget pixels into picture values counted from the crop centre, paints
 * ticks, labels, guides and crop limits, and lets the user create, drag, edit and delete guides.
 * Project guides live in config nodes found by id, while global guides are kept as one '|' joined
 * settings string rewritten as a whole. A press picks a guide, moves drag it and emit its
 * position, and the release either stores it or deletes it when it is dropped outside the crop
 * limits. A double click edits the guides in reach or creates a new guide and leaves it in drag
 * state. getRulerPos, pixelOf and paintEvent all depend on the values given by slotSetLimits and
 * slotSetZoom.
 */
#include "imageprocessing/rulerwidget.h"

#include "imageprocessing/editguidedialog.h"
#include "imageprocessing/guide.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QUuid>

#include <cmath>

RulerWidget::RulerWidget(BwObjectProject *project, Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
    , m_orientation(orientation)
{
    // The ruler is 17 pixels thick across its direction.
    if (orientation == Qt::Horizontal)
        setFixedHeight(17);
    else
        setFixedWidth(17);
    const SfgConfigObjectCrop *crop = project->config->imageProcessing->crop;
    // The crop is applied before any guide exists, so m_size and the limits are valid from the
    // start.
    slotSetCrop(QRect(crop->xpos(), crop->ypos(), crop->width(), crop->height()));
    setMouseTracking(true);
}

RulerWidget::~RulerWidget()
{
    qDeleteAll(m_guides);
}

QString RulerWidget::settingsKey() const
{
    return m_orientation == Qt::Horizontal ? QStringLiteral("imageprocessing/guidesvert")
                                           : QStringLiteral("imageprocessing/guideshor");
}

void RulerWidget::loadGuides()
{
    for (const SfgConfigObjectGuide *node : std::as_const(m_project->config->imageProcessing->guides)) {
        const bool horizontal = node->readValueInteger("horizontal", 1) != 0;
        // A horizontal guide belongs to the vertical ruler and a vertical guide to the horizontal
        // ruler, so only guides crossing this ruler are kept.
        if (horizontal != (m_orientation == Qt::Vertical))
            continue;
        auto *guide = new Guide;
        guide->id = node->readValueString("id", QString());
        guide->orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
        guide->position = node->readValueFloat("position", 0.0);
        guide->unit = static_cast<ObjectGuideUnit>(node->unit());
        guide->mirrored = node->readValueInteger("mirrored", 0) != 0 ? 1 : 0;
        guide->locked = node->readValueInteger("locked", 0) != 0;
        m_guides.append(guide);
        emit signalNewGuide(guide);
    }
    // Global guides come from one settings value split on '|', with empty pieces skipped; any
    // piece that fromString rejects is freed and ignored.
    const QStringList texts =
        QSettings().value(settingsKey()).toString().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &text : texts) {
        auto *guide = new Guide;
        if (!guide->fromString(text)) {
            delete guide;
            continue;
        }
        m_guides.append(guide);
        emit signalNewGuide(guide);
    }
    update();
}

void RulerWidget::addGuide(Guide *guide)
{
    m_guides.append(guide);
    saveGuide(guide);
    emit signalNewGuide(guide);
    update();
}

void RulerWidget::writeNode(BwConfigNode *node, const Guide *guide) const
{
    node->writeValueInteger("horizontal", guide->orientation == Qt::Horizontal ? 1 : 0);
    node->writeValueFloat("position", guide->position);
    // The unit is written as text from objectGuideUnitMap, falling back to "pixels" when the unit
    // is not in the map.
    node->writeValueString("unit", objectGuideUnitMap.value(guide->unit, QStringLiteral("pixels")));
    node->writeValueInteger("mirrored", guide->mirrored ? 1 : 0);
    node->writeValueInteger("locked", guide->locked ? 1 : 0);
}

void RulerWidget::saveGuide(Guide *guide)
{
    // Global guides rewrite the whole settings string, but project guides always get a new node,
    // so this is meant for guides that have no node yet.
    if (guide->global) {
        saveGlobalGuides();
        return;
    }
    SfgConfigObjectGuide *node = m_project->config->imageProcessing->addNewGuide();
    node->writeValueString("id", guide->id);
    writeNode(node, guide);
}

void RulerWidget::saveGlobalGuides()
{
    QStringList texts;
    for (const Guide *guide : std::as_const(m_guides))
        if (guide->global)
            texts << guide->toString();
    // All global guides of this ruler are joined by '|', and an empty list stores an empty string.
    QSettings().setValue(settingsKey(), texts.join(QLatin1Char('|')));
}

void RulerWidget::removeProjectNode(const QString &id)
{
    SfgConfigObjectImageProcessing *processing = m_project->config->imageProcessing;
    if (SfgConfigObjectGuide *node = processing->getGuideById(id))
        processing->removeGuide(node);
}

void RulerWidget::getGuideLimits(int &lower, int &upper) const
{
    lower = m_lower;
    upper = m_upper;
}

int RulerWidget::getRulerPos(int x, int y) const
{
    const int p = m_orientation == Qt::Horizontal ? x : y;
    // With offset 20, zoom 2 and low -100, pixel 60 gives (60-20)/2 - 100 = -80; int() truncates
    // toward zero.
    return int(float(p - m_offset) / m_zoom + float(m_low));
}

int RulerWidget::pixelOf(int value) const
{
    // This is the inverse of getRulerPos: with the same numbers, value -80 gives 20 + 20*2 = 60.
    return int(float(m_offset) + float(value - m_low) * m_zoom);
}

void RulerWidget::slotSetLimits(int low, int high, int offset)
{
    m_low = low;
    m_high = high;
    m_offset = offset;
    slotSetCrop(m_cropRect);
    update();
}

void RulerWidget::slotSetCrop(QRect cropRect)
{
    m_cropRect = cropRect;
    m_size = m_orientation == Qt::Horizontal ? cropRect.width() : cropRect.height();
    // The crop size is split around 0, and an odd size gives the extra value to the upper side:
    // size 101 gives -50..51, size 100 gives -50..50.
    m_lower = -(m_size / 2);
    m_upper = m_size - m_size / 2;
}

void RulerWidget::slotSetCropMode(bool crop)
{
    m_cropMode = crop;
    update();
}

void RulerWidget::slotSetZoom(float zoom)
{
    m_zoom = zoom;
    update();
}

bool RulerWidget::inReach(const Guide *guide, int v, bool *mirror) const
{
    // The reach is 8 screen pixels expressed in picture values: zoom 2 gives 4, zoom 0.5 gives 16.
    const double reach = 8.0 / double(m_zoom);
    const int g = guide->getPixelPosition(m_size);
    if (std::abs(double(g - v)) < reach) {
        *mirror = false;
        return true;
    }
    // A mirrored guide also answers at -g, and mirror then reports that side.
    if (guide->mirrored && std::abs(double(-g - v)) < reach) {
        *mirror = true;
        return true;
    }
    return false;
}

void RulerWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int v = getRulerPos(pos.x(), pos.y());
    m_pressValue = v;
    m_dragging = false;
    m_dragged = nullptr;
    // The loop does not stop at the first hit, so the last unlocked guide in reach, in list order,
    // is the one dragged.
    for (Guide *guide : std::as_const(m_guides)) {
        bool mirror = false;
        if (guide->locked || !inReach(guide, v, &mirror))
            continue;
        m_dragged = guide;
        m_mirrorSide = mirror;
    }
    if (m_dragged) {
        m_dragging = true;
        m_startValue = m_dragged->getPixelPosition(m_size);
    }
}

void RulerWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int v = getRulerPos(pos.x(), pos.y());
    if (m_dragging && m_dragged) {
        // On the mirror side the drag runs the other way, so the copy at -g follows the mouse:
        // with start 30, a press at -30 and the mouse at -40, the value is 30 + 10 = 40 and the
        // copy sits at -40.
        const int value = m_mirrorSide ? m_startValue + (m_pressValue - v) : m_startValue + (v - m_pressValue);
        m_dragged->setPosition(value, m_size);
        emit signalMoveGuide(m_dragged->id, m_dragged->position);
        update();
        return;
    }
    for (const Guide *guide : std::as_const(m_guides)) {
        bool mirror = false;
        if (!inReach(guide, v, &mirror))
            continue;
        // The first guide in reach picks the cursor: a hand over a locked guide, a split cursor
        // over a movable one.
        if (guide->locked)
            setCursor(Qt::PointingHandCursor);
        else
            setCursor(m_orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
        return;
    }
    setCursor(Qt::ArrowCursor);
}

void RulerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    setCursor(Qt::ArrowCursor);
    // Drag state is cleared first, so a release with no guide being dragged changes nothing.
    Guide *guide = m_dragging ? m_dragged : nullptr;
    m_dragging = false;
    m_dragged = nullptr;
    if (!guide)
        return;
    const QPoint pos = event->position().toPoint();
    const int v = getRulerPos(pos.x(), pos.y());
    // When a guide is dropped outside the crop limits, the signal is emitted while the guide is
    // still alive, then the guide is removed from the list and from its storage, and only then
    // freed.
    if (v < m_lower || v > m_upper) {
        emit signalDeleteGuide(guide->id);
        m_guides.removeOne(guide);
        if (guide->global)
            saveGlobalGuides();
        else
            removeProjectNode(guide->id);
        delete guide;
        update();
        return;
    }
    // For a project guide only the position is rewritten, and only if a node with its id exists.
    if (guide->global)
        saveGlobalGuides();
    else if (SfgConfigObjectGuide *node = m_project->config->imageProcessing->getGuideById(guide->id))
        node->writeValueFloat("position", guide->position);
}

void RulerWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int v = getRulerPos(pos.x(), pos.y());
    bool edited = false;
    // The editor replaces guides of the list, so the walk goes over a copy.
    const QList<Guide *> snapshot = m_guides;
    for (Guide *guide : snapshot) {
        bool mirror = false;
        // The contains check skips guides that slotGuideEdited replaced and freed during an
        // earlier dialog in this walk.
        if (!m_guides.contains(guide) || !inReach(guide, v, &mirror))
            continue;
        edited = true;
        m_dragging = false;
        m_dragged = nullptr;
        // The dialog is modal; its guideEdited signal reaches slotGuideEdited, which can replace
        // and delete this guide.
        EditGuideDialog dialog(guide, this);
        connect(&dialog, &EditGuideDialog::guideEdited, this, &RulerWidget::slotGuideEdited);
        dialog.exec();
    }
    // A new guide is made only when no guide was in reach and v lies strictly inside the limits.
    if (edited || !(m_lower < v && v < m_upper))
        return;
    auto *guide = new Guide;
    guide->id = QUuid::createUuid().toString();
    guide->position = v;
    guide->mirrored = (event->modifiers() & Qt::ControlModifier) ? 1 : 0;
    // The new guide runs across the ruler, like the guides loadGuides keeps.
    guide->orientation = m_orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    emit signalNewGuide(guide);
    m_guides.append(guide);
    saveGuide(guide);
    update();
    // The new guide is left in drag state starting from v, so following moves carry it while the
    // button is held.
    m_dragged = guide;
    m_dragging = true;
    m_mirrorSide = false;
    m_startValue = v;
    setCursor(m_orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void RulerWidget::slotGuideEdited(Guide *edited)
{
    // The match is made by id, not by pointer, because the edited guide is a new object.
    const int index = [&] {
        for (int i = 0; i < m_guides.size(); ++i)
            if (m_guides[i]->id == edited->id)
                return i;
        return -1;
    }();
    // The slot owns the edited guide, so it frees it when no guide has its id.
    if (index < 0) {
        delete edited;
        return;
    }
    Guide *old = m_guides[index];
    SfgConfigObjectImageProcessing *processing = m_project->config->imageProcessing;
    // A guide made global loses its project node; a project guide is written into its node, which
    // is created when missing.
    if (edited->global) {
        removeProjectNode(edited->id);
    } else {
        SfgConfigObjectGuide *node = processing->getGuideById(edited->id);
        if (!node) {
            node = processing->addNewGuide();
            node->writeValueString("id", edited->id);
        }
        writeNode(node, edited);
    }
    m_guides[index] = edited;
    // The old and new guides share an id, so listeners see a removal and then an addition; the old
    // guide is freed only after both signals.
    emit signalDeleteGuide(old->id);
    emit signalNewGuide(edited);
    delete old;
    // The settings are rewritten every time, so a guide changed from global to project disappears
    // from the settings string.
    saveGlobalGuides();
    update();
}

void RulerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width(), h = height();
    const bool horizontal = m_orientation == Qt::Horizontal;
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(Qt::lightGray));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    if (horizontal)
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    else
        painter.drawLine(0, h - 1, w - 1, h - 1);
    // A line across the ruler at pixel p, `length` pixels from the picture side (0: full).
    auto mark = [&](int p, int length) {
        if (horizontal)
            painter.drawLine(p, length ? h - length : 0, p, h - 1);
        else
            painter.drawLine(length ? w - length : 0, p, w - 1, p);
    };
    // This is the pixel of the last picture value, the far end of the picture span.
    const int end = m_offset + int(float(m_high - m_low) * m_zoom);
    mark(m_offset, 0);
    mark(end, 0);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    // The first tick is a multiple of 10 above m_low: low -35 gives -30, low 35 gives 40.
    int value = m_low / 10 * 10 + (m_low >= 0 ? 10 : 0);
    for (; value < m_high; value += 10) {
        const int pos = int(float(m_offset) + float(value) * m_zoom - float(m_low) * m_zoom);
        // Every 100th value gets a 6-pixel tick with a label if the zoom allows; other ticks are 3
        // pixels long, drawn for each 10 above zoom 0.25 and for each 20 at exactly 0.25.
        if (value % 100 == 0) {
            if (horizontal && m_zoom >= 0.25f)
                painter.drawText(QRect(QPoint(pos - 15, 1), QPoint(pos + 14, 10)), Qt::AlignCenter,
                                 QString::number(value));
            else if (!horizontal && m_zoom >= 0.5f)
                painter.drawText(QRect(QPoint(2, pos - 20), QPoint(6, pos + 19)),
                                 Qt::AlignCenter | Qt::TextWrapAnywhere, QString::number(value));
            mark(pos, 6);
        } else if (m_zoom > 0.25f || (m_zoom == 0.25f && value % 20 == 0)) {
            mark(pos, 3);
        }
    }
    painter.setPen(QColor(115, 255, 247));
    for (const Guide *guide : std::as_const(m_guides)) {
        const int g = guide->getPixelPosition(m_size);
        // A guide is drawn only when both g and -g lie within the limits, even if it is not
        // mirrored.
        if (g < m_lower || g > m_upper || -g < m_lower || -g > m_upper)
            continue;
        mark(pixelOf(g), 0);
        if (guide->mirrored)
            mark(pixelOf(-g), 0);
    }
    if (!m_cropMode)
        return;
    painter.setPen(Qt::red);
    // The crop limits are drawn in red only when they fall strictly inside the picture span.
    for (int limit : {m_lower, m_upper}) {
        const int p = pixelOf(limit);
        if (m_offset < p && p < end)
            mark(p, 0);
    }
}
