/*
 * Draws a skin model's element hierarchy as fixed-height rows, followed by an optional "Sounds"
 * group, and turns mouse, key and drag events into model changes or signals. rows() flattens the
 * tree again on every call, and painting and hit testing both map a y coordinate to row y /
 * m_rowHeight, so the two stay in step. The sounds area starts right after the element rows: one
 * header row, then one row per sound while the group is open. Drag state (drop target, drop
 * position, dragged element, press flag) is shared across press, move, release and drop handlers,
 * and is cleared when the model removes those elements.
 */
#include "skineditor/window/skintree.h"

#include "skineditor/skinclipboard.h"
#include "skineditor/skinmediafiles.h"
#include "skineditor/skinmodel2.h"
#include "foundation/bwtexthelpers.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"
#include "skin/skinsound.h"

#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QDrag>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

// MIME formats for drags inside the tree; the payload is the element's or sound's id as Latin-1
// bytes.
const char *const ElementFormat = "skyloom/skinelement";
const char *const SoundFormat = "skyloom/skinsound";

// Returns an ARGB32 copy with every pixel's alpha halved, e.g. 255 becomes 127 after truncation;
// used for the toggle icons of rows under a hidden or locked parent.
QImage faded(const QImage &image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), int(qAlpha(line[x]) * 0.5f));
    }
    return result;
}

// Kind icons of an element: resource icons or thumbnails of its pictures.
QList<QImage> kindIcons(SkinElement *e)
{
    auto icon = [](const char *name) { return QImage(QString::fromLatin1(name)); };
    QList<QImage> icons;
    if (dynamic_cast<SkinElementContainer *>(e))
        icons << icon(":/images/element_container.png");
    // Because of the else-if, an element that casts to both text and rectangle gets only the text
    // icon.
    if (dynamic_cast<SkinElementText *>(e))
        icons << icon(":/images/element_text.png");
    else if (dynamic_cast<SkinElementRectangle *>(e))
        icons << icon(":/images/element_rectangle.png");
    // Picture thumbnails are added only when the picture is non-null, so an element without
    // pictures may get no icon from these checks.
    if (auto *image = dynamic_cast<SkinElementImage *>(e)) {
        if (!image->image.isNull())
            icons << image->image;
    }
    if (auto *button = dynamic_cast<SkinElementButton *>(e)) {
        for (const QImage &look : {button->imageover, button->imageactive}) {
            if (!look.isNull())
                icons << look;
        }
    }
    // The SVG preview is rendered lazily the first time it is needed here; if it is still null,
    // the generic SVG icon stands in.
    if (auto *svg = dynamic_cast<SkinElementSvg *>(e)) {
        if (svg->preview.isNull())
            svg->updatePreview();
        icons << (svg->preview.isNull() ? icon(":/images/skin_svg.png") : svg->preview);
        for (const QImage &look : {svg->previewover, svg->previewactive}) {
            if (!look.isNull())
                icons << look;
        }
    }
    if (dynamic_cast<SkinElementSwf *>(e))
        icons << icon(":/images/element_swf.png");
    if (dynamic_cast<SkinElementExternal *>(e))
        icons << icon(":/images/element_external.png");
    if (dynamic_cast<SkinElementHotspot *>(e))
        icons << icon(":/images/element_hotspot.png");
    if (dynamic_cast<SkinElementMarker *>(e))
        icons << icon(":/images/element_marker.png");
    return icons;
}

// Walks the parent chain starting at e itself, so this is true when e is ancestor or any
// descendant of it; a null e gives false.
bool isInside(SkinElement *e, SkinElement *ancestor)
{
    for (; e; e = e->parent) {
        if (e == ancestor)
            return true;
    }
    return false;
}

} // namespace

SkinTree::SkinTree(SkinModel2 *model, QWidget *parent) : QWidget(parent), m_model(model)
{
    m_visible = QImage(QStringLiteral(":/images/visible.png"));
    m_invisible = QImage(QStringLiteral(":/images/invisible.png"));
    m_locked = QImage(QStringLiteral(":/images/locked.png"));
    m_visibleFaded = faded(m_visible);
    m_invisibleFaded = faded(m_invisible);
    m_lockedFaded = faded(m_locked);
    m_arrowRight = QImage(QStringLiteral(":/images/triangle.png"));
    // The down arrow is the right arrow rotated 90 degrees, so the two always match.
    m_arrowDown = m_arrowRight.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
    // Strong focus lets key presses reach keyPressEvent for deleting.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &SkinTree::showContextMenu);
    // Removing an element also drops its subtree, so a drop target or dragged element inside it is
    // cleared and no later paint or drop uses it.
    connect(model, &SkinModel2::elementRemoved, this, [this](SkinElement *removed) {
        if (isInside(m_dropTarget, removed))
            m_dropTarget = nullptr;
        if (isInside(m_draggedElement, removed))
            m_draggedElement = nullptr;
    });
}

// Depth-first flattening. The root (level 0) gets no row, and a closed element gets its own row
// but none for its children. Visibility is inherited as "every ancestor visible" and locking as
// "any ancestor locked". Each Row stores its parent's values, not its own.
void SkinTree::collectRows(SkinElement *e, int level, bool parentVisible, bool parentLocked,
                           QList<Row> *rows) const
{
    if (level > 0)
        rows->append(Row{e, level, parentVisible, parentLocked});
    if (level > 0 && !e->treeopen)
        return;
    const bool visible = parentVisible && (level == 0 || e->guivisible);
    const bool locked = parentLocked || (level > 0 && e->guilock);
    // Children are walked last to first, so the last child in the list is shown as the top row.
    for (int i = e->children.size() - 1; i >= 0; --i)
        collectRows(e->children.at(i), level + 1, visible, locked, rows);
}

// Rebuilt on every call; every hit test and paint walks the whole open tree.
QList<SkinTree::Row> SkinTree::rows() const
{
    QList<Row> list;
    collectRows(m_model->root, 0, true, false, &list);
    return list;
}

// Taken from the model rather than from rows(); used to size the widget and to find where the
// sounds header starts.
int SkinTree::elementRowCount() const
{
    return m_model->root->visibleCount(-1);
}

// x is unused; only the row band matters. Example: with 36-pixel rows, y = 80 gives row 2.
SkinElement *SkinTree::findElement(int, int y) const
{
    // Without this check, y from -1 to -35 would truncate to row 0.
    if (y < 0)
        return nullptr;
    const QList<Row> list = rows();
    const int n = y / m_rowHeight;
    return n < list.size() ? list.at(n).element : nullptr;
}

// Example: with 24-pixel rows, the element in row 3 gives 3*24 + 12 = 84. Returns -1 for an
// element with no row, such as one under a closed parent.
int SkinTree::rowCenter(SkinElement *e) const
{
    const QList<Row> list = rows();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).element == e)
            return i * m_rowHeight + m_rowHeight / 2;
    }
    return -1;
}

// Both end rows are included whatever the order of y1 and y2, and the range is clamped to rows
// that exist.
QList<SkinElement *> SkinTree::elementsBetween(int y1, int y2) const
{
    const QList<Row> list = rows();
    const int first = std::min(y1, y2) / m_rowHeight;
    const int last = std::max(y1, y2) / m_rowHeight;
    QList<SkinElement *> result;
    for (int i = std::max(0, first); i <= last && i < list.size(); ++i)
        result << list.at(i).element;
    return result;
}

void SkinTree::slotUpdateTree()
{
    int count = elementRowCount();
    // Example: 5 element rows and 3 sounds with 36-pixel rows give (5+1+3)*36 = 324 when the group
    // is open, or (5+1)*36 = 216 when it is closed.
    if (!m_model->sounds.isEmpty())
        count += 1 + (m_soundsOpen ? m_model->sounds.size() : 0);
    const int height = count * m_rowHeight;
    if (height != m_appliedHeight) {
        m_appliedHeight = height;
        setFixedHeight(height);
    }
    // A sound shows as selected only while no element is selected.
    m_selectedSound = m_model->selection().isEmpty() ? m_model->activeSound() : nullptr;
    update();
}

void SkinTree::slotDeselectSounds()
{
    m_selectedSound = nullptr;
    m_model->setActiveSound(nullptr);
    update();
}

// Compact rows are 24 pixels high with 20-pixel icons; normal rows are 36 with 30.
void SkinTree::setCompactMode(bool on)
{
    m_compact = on;
    m_rowHeight = on ? 24 : 36;
    m_iconSize = on ? 20 : 30;
    slotUpdateTree();
}

// Scales to fit the icon square keeping aspect, centers it vertically in the row, and returns the
// x for the next icon, leaving a 4-pixel gap.
int SkinTree::paintIcon(QPainter *p, const QImage &image, int x, int y)
{
    const QImage scaled = image.scaled(m_iconSize, m_iconSize, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
    p->drawImage(x, y + (m_rowHeight - scaled.height()) / 2, scaled);
    return x + m_iconSize + 4;
}

void SkinTree::paintRow(QPainter *p, const Row &row, int y)
{
    SkinElement *e = row.element;
    const int r = m_rowHeight;
    const int w = width();
    // The highlight starts at x = 25, right of the toggle column; the active element gets a darker
    // blue than other selected ones.
    if (e == m_model->activeElement() || m_model->selection().contains(e)) {
        p->fillRect(QRect(QPoint(25, y), QPoint(w - 1, y + r - 2)),
                    e == m_model->activeElement() ? QColor(179, 217, 253) : QColor(209, 232, 253));
    }
    // Drop into draws a box around the row; above or below draws a 3-pixel line at the row's top
    // or bottom edge.
    if (e == m_dropTarget) {
        p->setBrush(Qt::NoBrush);
        if (m_dropPosition == DropInto) {
            p->setPen(QPen(Qt::black, 1));
            p->drawRect(QRect(QPoint(0, y), QPoint(w - 2, y + r - 3)));
        } else {
            p->setPen(QPen(Qt::black, 3));
            const int ly = m_dropPosition == DropAbove ? y : y + r - 3;
            p->drawLine(0, ly, w - 2, ly);
        }
    }
    // Priority: a locked ancestor shows the faded lock, then the element's own lock, then its
    // visibility, faded when an ancestor is hidden.
    const QImage &toggle = row.parentLocked ? m_lockedFaded
        : e->guilock                        ? m_locked
        : e->guivisible                     ? (row.parentVisible ? m_visible : m_visibleFaded)
                                            : (row.parentVisible ? m_invisible : m_invisibleFaded);
    p->drawImage(4, y + (r - 16) / 2, toggle);
    p->setPen(Qt::gray);
    p->drawLine(24, y, 24, y + r - 1);
    if (!e->children.isEmpty())
        p->drawImage(20 * row.level + 7, y + (r - 12) / 2, e->treeopen ? m_arrowDown : m_arrowRight);
    // Indent is 20 pixels per level; at level 1 the arrow sits at x = 27 and the icons start at x
    // = 42.
    int x = 20 * row.level + 22;
    for (const QImage &icon : kindIcons(e))
        x = paintIcon(p, icon, x, y);

    const QString position = tr(" (%L1,%L2)").arg(e->rx()).arg(e->ry());
    QString id = e->id;
    // The id is shortened so that the "(x,y)" suffix always fits; %L formats the numbers with the
    // locale's separators.
    shortenStringToFitWidth(id, (w - x) - 5 - p->fontMetrics().horizontalAdvance(position), p);
    p->setPen(Qt::black);
    p->drawText(QRect(QPoint(x, y), QPoint(w - 6, y + r - 1)), Qt::AlignLeft | Qt::AlignVCenter,
                id + position);
    p->setPen(Qt::gray);
    p->drawLine(0, y + r - 1, w, y + r - 1);
}

void SkinTree::paintSounds(QPainter *p, int y, bool anyElement)
{
    const int r = m_rowHeight;
    const int s = m_iconSize;
    const int w = width();
    p->setPen(Qt::gray);
    p->drawLine(24, y, 24, y + r - 1);
    // The top separator is drawn only when element rows lie above the header.
    if (anyElement)
        p->drawLine(0, y + 1, w, y + 1);
    p->drawImage(27, y + (r - 12) / 2, m_soundsOpen ? m_arrowDown : m_arrowRight);
    p->drawImage(42, y + (r - s) / 2,
                 QImage(QStringLiteral(":/images/element_container.png")).scaled(s, s));
    p->setPen(Qt::black);
    p->drawText(QRect(QPoint(s + 46, y), QPoint(s + 245, y + r - 1)), Qt::AlignLeft | Qt::AlignVCenter,
                tr("Sounds"));
    y += r;
    p->setPen(Qt::gray);
    p->drawLine(0, y - 1, w, y - 1);
    // A closed group shows only its header row.
    if (!m_soundsOpen)
        return;
    const QImage soundIcon = QImage(QStringLiteral(":/images/skin_sound.png")).scaled(s, s);
    for (SkinSound *sound : m_model->sounds) {
        p->setPen(Qt::gray);
        p->drawLine(24, y, 24, y + r - 1);
        if (sound == m_selectedSound) {
            p->setBrush(QColor(179, 217, 253));
            p->drawRect(QRect(QPoint(24, y - 1), QPoint(w - 1, y + r - 2)));
            p->setBrush(Qt::NoBrush);
        }
        p->drawImage(57, y + (r - s) / 2, soundIcon);
        const QString suffix = tr(" (Level: %L2)").arg(sound->level);
        QString id = sound->id;
        shortenStringToFitWidth(id, w - 94 - p->fontMetrics().horizontalAdvance(suffix), p);
        p->setPen(Qt::black);
        p->drawText(QRect(QPoint(s + 61, y), QPoint(w - 1, y + r - 1)),
                    Qt::AlignLeft | Qt::AlignVCenter, id + suffix);
        y += r;
        p->setPen(Qt::gray);
        p->drawLine(0, y - 1, w, y - 1);
    }
}

void SkinTree::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    int y = 0;
    const QList<Row> list = rows();
    for (const Row &row : list) {
        paintRow(&p, row, y);
        y += m_rowHeight;
    }
    // Sounds start at the y just after the last element row, matching the offset used by the click
    // and drag handlers.
    if (!m_model->sounds.isEmpty())
        paintSounds(&p, y, !list.isEmpty());
}

void SkinTree::mousePressEvent(QMouseEvent *event)
{
    // Right presses are left to the context menu and start no selection or drag tracking.
    if (event->button() == Qt::RightButton)
        return;
    // The press flag switches on drop-target tracking in mouseMoveEvent and rearranging on
    // release.
    m_pressPosition = event->position().toPoint();
    m_pressedOnElement = findElement(m_pressPosition.x(), m_pressPosition.y()) != nullptr;
}

// Probes 5 pixels above and below y. Example with 36-pixel rows: y = 50 sees row 1 three times and
// drops into it. y = 33 sees row 1 below and drops above it. Past the last row, nothing is below,
// so the drop goes below the row above.
void SkinTree::updateDropTarget(int y)
{
    SkinElement *at = findElement(0, y);
    SkinElement *above = findElement(0, y - 5);
    SkinElement *below = findElement(0, y + 5);
    if (above == at && below == at) {
        m_dropTarget = at;
        m_dropPosition = DropInto;
    } else if (!below) {
        m_dropTarget = above;
        m_dropPosition = DropBelow;
    } else {
        m_dropTarget = below;
        m_dropPosition = DropAbove;
    }
}

void SkinTree::startDrag(const char *format, const QString &id)
{
    auto *data = new QMimeData;
    data->setData(QLatin1String(format), id.toLatin1());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setDragCursor(QCursor(Qt::ArrowCursor).pixmap(), Qt::MoveAction);
    // exec blocks until the drag ends, so the indicator is cleared only after the drop has been
    // handled.
    drag->exec(Qt::MoveAction);
    m_dropTarget = nullptr;
    update();
}

void SkinTree::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // While a press that began on an element is held, the indicator follows the cursor even before
    // a drag starts.
    if (m_pressedOnElement) {
        updateDropTarget(pos.y());
        update();
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const bool farEnough = (pos - m_pressPosition).manhattanLength() >= QApplication::startDragDistance();
    SkinElement *under = findElement(pos.x(), pos.y());
    // With two or more selected elements, no drag starts from the tree.
    if (under && m_model->selection().size() < 2) {
        m_pressedOnElement = false;
        if (farEnough) {
            m_draggedElement = under;
            startDrag(ElementFormat, under->id);
        }
        return;
    }
    // Index into the sounds: rows after the element rows, minus one for the header. Example: 4
    // elements, 36-pixel rows, y = 190 gives (190 - 144) / 36 - 1 = 0, the first sound.
    const int index = (pos.y() - elementRowCount() * m_rowHeight) / m_rowHeight - 1;
    if (m_model->selection().size() < 2 && index >= 0 && index < m_model->sounds.size() && farEnough) {
        SkinSound *sound = m_model->sounds.at(index);
        m_selectedSound = sound;
        m_model->setActiveSound(sound);
        startDrag(SoundFormat, sound->id);
    }
}

// Does nothing without a target or an active element, when the target is itself selected, or when
// the model reports that one of the target's ancestors is selected.
void SkinTree::rearrangeOnto(SkinElement *target)
{
    if (!target || !m_model->activeElement() || m_model->selection().contains(target)
        || m_model->parentSelected(target))
        return;
    // -1 asks for the selection to be moved inside the target.
    if (m_dropPosition == DropInto) {
        emit signalRearrangeSelectedElements(target, -1);
        return;
    }
    // Rows list children in reverse, so dropping below keeps the target's index and dropping above
    // uses index + 1. Example: target at index 2 dropped above gives 3. Row targets always have a
    // parent because the root has no row.
    const int index = target->parent->children.indexOf(target);
    emit signalRearrangeSelectedElements(target->parent,
                                         m_dropPosition == DropBelow ? index : index + 1);
}

// Keeps the tree's and the model's sound selection in step.
void SkinTree::selectSound(SkinSound *sound)
{
    m_selectedSound = sound;
    m_model->setActiveSound(sound);
}

void SkinTree::clickRow(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    SkinElement *e = findElement(pos.x(), pos.y());
    // Below the element rows: r == -1 is the sounds header and r >= 0 is a sound row.
    if (!e) {
        const int r = (pos.y() - elementRowCount() * m_rowHeight) / m_rowHeight - 1;
        if (r == -1 && !m_model->sounds.isEmpty()) {
            // Only the arrow area of the header toggles the group; any click on the header clears
            // the sound selection.
            if (pos.x() >= 25 && pos.x() < 40) {
                m_soundsOpen = !m_soundsOpen;
                slotUpdateTree();
            }
            selectSound(nullptr);
        } else if (r >= 0 && r < m_model->sounds.size() && pos.x() >= 25) {
            emit signalDeselect();
            selectSound(m_model->sounds.at(r));
            emit m_model->changed();
        }
        return;
    }
    const int depth = e->treedepth;
    // The toggle column: a locked element, or Alt, toggles the lock; otherwise the click toggles
    // visibility.
    if (pos.x() < 24) {
        if (e->guilock || (event->modifiers() & Qt::AltModifier))
            e->guilock = !e->guilock;
        else
            e->guivisible = !e->guivisible;
        emit m_model->changed();
        return;
    }
    // The expander hit zone lies strictly between 20*depth+25 and 20*depth+45 and is used only for
    // elements with children.
    if (!e->children.isEmpty() && 20 * depth + 25 < pos.x() && pos.x() < 20 * depth + 45) {
        e->treeopen = !e->treeopen;
        emit m_model->changed();
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A plain click replaces the selection and moves the anchor that Shift-click ranges start
    // from.
    if (!control && !shift) {
        m_model->deselect();
        m_model->setActiveElement(e);
        m_model->selectElement(e);
        m_selectionAnchor = pos;
    } else if (shift && !control) {
        // Shift selects every row between the anchor and this click, inclusive; the anchor stays
        // put, so repeated Shift-clicks resize the range.
        m_model->deselect();
        for (SkinElement *between : elementsBetween(m_selectionAnchor.y(), pos.y()))
            m_model->selectElement(between);
        if (!m_model->activeElement()) {
            m_model->setActiveElement(e);
            m_selectionAnchor = pos;
        }
    } else if (!m_model->selection().contains(e)) {
        // With Ctrl (with or without Shift), the click toggles this element in or out of the
        // selection.
        m_model->selectElement(e);
        if (!m_model->activeElement()) {
            m_model->setActiveElement(e);
            m_selectionAnchor = pos;
        }
    } else {
        m_model->deselectElement(e);
        if (m_model->activeElement() == e) {
            // If the active element is deselected, the first remaining one becomes active (or
            // none) and the anchor moves to the middle of its row.
            SkinElement *first = m_model->selection().value(0);
            m_model->setActiveElement(first);
            if (first)
                m_selectionAnchor = QPoint(0, rowCenter(first));
        }
    }
    // Any element click ends the sound selection.
    m_selectedSound = nullptr;
    m_model->setActiveSound(nullptr);
    emit signalSelectionChanged();
}

void SkinTree::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    // Rearranging runs before clickRow, which then sets the selection from the row under the
    // release point.
    if (m_pressedOnElement)
        rearrangeOnto(m_dropTarget);
    clickRow(event);
    m_pressedOnElement = false;
    m_dropTarget = nullptr;
    m_draggedElement = nullptr;
    update();
}

void SkinTree::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        if (m_selectedSound)
            emit signalDeleteSound(m_selectedSound);
        else
            emit signalDeleteSelectedElements();
    }
    // Always ignored, so the key also reaches the parent widget.
    event->ignore();
}

void SkinTree::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Element drags from the tree are accepted as moves; file drags only when the first URL's
    // suffix is one SkinMediaFiles accepts.
    if (!data->hasUrls()) {
        if (data->hasFormat(QLatin1String(ElementFormat))) {
            event->setDropAction(Qt::MoveAction);
            event->accept();
        }
        return;
    }
    if (!data->urls().isEmpty()
        && SkinMediaFiles::isAcceptedSuffix(QFileInfo(data->urls().first().toLocalFile()).suffix()))
        event->acceptProposedAction();
}

void SkinTree::dragMoveEvent(QDragMoveEvent *event)
{
    // Only element drags move the indicator; file drags are accepted without one.
    if (event->mimeData()->hasFormat(QLatin1String(ElementFormat))) {
        updateDropTarget(int(event->position().y()));
        update();
    }
    event->accept();
}

void SkinTree::dropEvent(QDropEvent *event)
{
    const QPoint pos = event->position().toPoint();
    SkinElement *target = findElement(pos.x(), pos.y());
    // Drops outside an element row are left unhandled.
    if (!target)
        return;
    const QMimeData *data = event->mimeData();
    if (data->hasUrls()) {
        int x = target->x();
        int y = target->y();
        QStringList sounds;
        bool deselected = false;
        // Clears the selection only once, just before the first picture or SVG/SWF is sent, so a
        // drop of nothing but sounds keeps the selection.
        auto beforeSending = [&] {
            if (!deselected)
                m_model->deselect();
            deselected = true;
        };
        for (const QUrl &url : data->urls()) {
            const QString path = url.toLocalFile();
            const QFileInfo info(path);
            const QString suffix = info.suffix().toLower();
            // mp3 files are collected and sent together after the loop.
            if (suffix == QLatin1String("mp3")) {
                sounds << path;
            } else if (info.exists() && SkinMediaFiles::isPictureSuffix(suffix)) {
                const QImage image = SkinMediaFiles::readPicture(path);
                if (!image.isNull()) {
                    beforeSending();
                    emit signalAddDragDropImage(target, image, x, y);
                }
            } else if (info.exists()
                       && (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz")
                           || suffix == QLatin1String("swf"))) {
                bool ok = false;
                const QByteArray bytes = SkinMediaFiles::readFile(path, &ok);
                if (ok) {
                    beforeSending();
                    // The last argument is true for svg or svgz and false for swf.
                    emit signalAddDragDropSvgSwf(target, bytes, x, y, suffix != QLatin1String("swf"));
                }
            }
            // Each file lands 5 pixels right and down from the last, counted for skipped files
            // too; e.g. the third file goes to the target's x+10, y+10.
            x += 5;
            y += 5;
        }
        if (!sounds.isEmpty())
            emit signalAddMultipleSounds(sounds);
        event->acceptProposedAction();
        return;
    }
    // An internal move re-selects only the dragged element and recomputes the drop target at the
    // drop point, so rearrangeOnto moves just that element.
    if (data->hasFormat(QLatin1String(ElementFormat)) && m_draggedElement) {
        updateDropTarget(pos.y());
        m_model->deselect();
        m_model->setActiveElement(m_draggedElement);
        m_model->selectElement(m_draggedElement);
        rearrangeOnto(m_dropTarget);
        event->acceptProposedAction();
    }
    m_pressedOnElement = false;
    m_dropTarget = nullptr;
    m_draggedElement = nullptr;
    update();
}

void SkinTree::showContextMenu(const QPoint &pos)
{
    SkinElement *e = findElement(pos.x(), pos.y());
    if (!e)
        return;
    // A right-click on an unselected element makes it the only selection; on a selected one, the
    // menu acts on the whole selection.
    if (!m_model->selection().contains(e)) {
        m_model->deselect();
        m_model->setActiveElement(e);
        m_model->selectElement(e);
    }
    QMenu menu(this);
    QAction *copy = menu.addAction(QIcon(QStringLiteral(":/images/copy.png")), tr("Copy"));
    QAction *cut = menu.addAction(QIcon(QStringLiteral(":/images/cut.png")), tr("Cut"));
    menu.addSeparator();
    SkinElement *active = m_model->activeElement();
    QAction *lock = menu.addAction(QIcon(QStringLiteral(":/images/lock.png")),
                                   active && active->guilock ? tr("Unlock in Editor")
                                                             : tr("Lock in Editor"));
    QAction *paste = nullptr;
    QDomDocument document;
    const QString text = QApplication::clipboard()->text();
    // Paste is offered only when the clipboard text parses as XML with an actions, modifiers or
    // skin root; the singular label is used when SkinClipboard counts one child node.
    if (!text.isEmpty() && document.setContent(text)) {
        const QDomElement root = document.documentElement();
        const bool one = SkinClipboard::childNodeCount(root) == 1;
        QString label;
        if (root.tagName() == QLatin1String("actions"))
            label = one ? tr("Paste Action") : tr("Paste Actions");
        else if (root.tagName() == QLatin1String("modifiers"))
            label = one ? tr("Paste Modifier") : tr("Paste Modifiers");
        else if (root.tagName() == QLatin1String("skin"))
            label = one ? tr("Paste Element") : tr("Paste Elements");
        if (!label.isEmpty()) {
            menu.addSeparator();
            paste = menu.addAction(QIcon(QStringLiteral(":/images/paste.png")), label);
        }
    }
    // The delete entries appear when any selected element has actions or modifiers.
    bool anyActions = false, anyModifiers = false;
    for (SkinElement *s : m_model->selection()) {
        anyActions |= !s->actions.isEmpty();
        anyModifiers |= !s->modifiers.isEmpty();
    }
    QAction *deleteActions = nullptr, *deleteModifiers = nullptr;
    if (anyActions || anyModifiers) {
        menu.addSeparator();
        const QIcon remove(QStringLiteral(":/images/actions/remove.png"));
        if (anyActions)
            deleteActions = menu.addAction(remove, tr("Delete all Actions"));
        if (anyModifiers)
            deleteModifiers = menu.addAction(remove, tr("Delete all Modifiers"));
    }
    // A dismissed menu returns null and none of the branches below runs.
    QAction *chosen = menu.exec(mapToGlobal(pos));
    if (!chosen) {
    } else if (chosen == copy) {
        emit signalCutCopy(false);
    } else if (chosen == cut) {
        emit signalCutCopy(true);
    } else if (chosen == paste) {
        emit signalPaste();
    } else if (chosen == lock) {
        // Every selected element takes the opposite of the active element's lock state, so a mixed
        // selection ends up all locked or all unlocked.
        const bool locked = active && !active->guilock;
        for (SkinElement *s : m_model->selection())
            s->guilock = locked;
        emit m_model->changed();
    } else if (chosen == deleteActions) {
        emit signalDeleteActionsModifiers(false);
    } else if (chosen == deleteModifiers) {
        emit signalDeleteActionsModifiers(true);
    }
    update();
}
