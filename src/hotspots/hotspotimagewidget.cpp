/*
 * Shows the point and polygon hotspots of the current picture (column, row and state) over the
 * inherited image view, and lets the mouse and keyboard edit the records in place. Presses select
 * hotspots, start marker or vertex drags, and insert or delete vertices. Moves carry out those
 * drags or stretch the rubber band of a polygon being drawn. Double-clicks place point markers or
 * start and end a polygon. m_currentPoint, m_currentPoly, m_currentPolygon and m_currentPolyItem
 * are the shared editing state, and the drawing and drag flags decide which path each event takes.
 * picturePoint converts view positions to picture coordinates for input, and framePoint converts
 * back for painting.
 */
#include "hotspots/hotspotimagewidget.h"

#include "hotspots/hotspotrecords.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectproject.h"

#include <QDomDocument>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

// MIME format that a drag must carry to be accepted; dropEvent reads its data as XML with a node
// element holding a nodeId attribute and a title child.
const QString nodeFormat = QStringLiteral("skyloom/node_details");

// Loads a marker image and scales it to 32 by 32, ignoring its aspect ratio, which is the size
// paintEvent draws markers at.
QImage marker(const QString &name)
{
    return QImage(name).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Column or row i steps away, wrapped once around the count.
int wrapForward(int value, int count)
{
    // Only one subtraction is made: with count 8, value 9 gives 1. A value of 2 * count or more
    // stays out of range, as happens with two or fewer columns and a step of 3.
    return value >= count ? value - count : value;
}

// Mirror of wrapForward: with count 8, value -1 gives 7.
int wrapBackward(int value, int count)
{
    return value < 0 ? value + count : value;
}

} // namespace

// The grey marker keeps its file size here because paintHints fades it before scaling it to 32 by
// 32.
HotspotImageWidget::HotspotImageWidget(BwObjectProject *project, QWidget *parent)
    : ImageWidget(project, parent)
    , m_blueMarker(marker(QStringLiteral(":/images/hotspot_blue.png")))
    , m_redMarker(marker(QStringLiteral(":/images/hotspot_red.png")))
    , m_greyMarker(QStringLiteral(":/images/hotspot_grey.png"))
{
    // Starts with no polygon being drawn and no vertex drag; accepting drops lets node links reach
    // dropEvent.
    m_drawing = false;
    m_vertexDrag = false;
    m_rubberBand = QPoint(0, 0);
    setAcceptDrops(true);
}

void HotspotImageWidget::setCurrentPointHotspot(BwPointHotspot *hotspot)
{
    // A null hotspot clears only the point selection; a non-null one also clears the polygon
    // hotspot, so after such a call only one kind is current.
    m_currentPoint = hotspot;
    if (hotspot)
        m_currentPoly = nullptr;
}

void HotspotImageWidget::setCurrentPolyHotspot(BwPolyHotspot *hotspot)
{
    // Only a change of hotspot ends drawing and forgets the edited polygon and the vertex drag,
    // since those point into the previous hotspot's polygons; reselecting the same hotspot keeps
    // them.
    if (m_currentPoly != hotspot) {
        if (m_drawing)
            stopDrawingPolyHS();
        m_currentPolygon = nullptr;
        m_vertexDrag = false;
    }
    m_currentPoly = hotspot;
    if (hotspot)
        m_currentPoint = nullptr;
}

void HotspotImageWidget::setHints(bool columns, bool rows)
{
    m_columnHints = columns;
    m_rowHints = rows;
    update();
}

void HotspotImageWidget::stopDrawingPolyHS()
{
    m_drawing = false;
    // A polygon left with fewer than three vertices is taken out of its item and deleted. A
    // polygon started by a double-click and ended at once has one vertex, so it leaves nothing
    // behind.
    if (m_currentPoly && m_currentPolygon && m_currentPolyItem && m_currentPolygon->size() < 3) {
        m_currentPolyItem->polygons.removeOne(m_currentPolygon);
        delete m_currentPolygon;
    }
    m_currentPolygon = nullptr;
    m_currentPolyItem = nullptr;
    update();
}

BwPolyHotspotItem *HotspotImageWidget::currentPolyItem() const
{
    if (!m_currentPoly)
        return nullptr;
    // Scans every item and keeps the last one whose isOn matches the current column, row and
    // state, so with duplicates the later item wins; null without a current polygon hotspot.
    BwPolyHotspotItem *found = nullptr;
    for (BwPolyHotspotItem *item : std::as_const(m_currentPoly->items)) {
        if (item->isOn(m_column, m_row, m_state))
            found = item;
    }
    return found;
}

QPoint HotspotImageWidget::picturePoint(const QPoint &viewPosition) const
{
    int x = 0, y = 0;
    getMouseCoordinatesOnImage(x, y, viewPosition, true);
    return QPoint(x, y);
}

QPointF HotspotImageWidget::framePoint(const QPoint &picture) const
{
    // Inverse of picturePoint for painting: subtracts the scroll offset and the left or top of the
    // enabled crop rectangle, scales by the zoom, and adds the margin less the gap, which the
    // painter's translation adds back. With zoom 2, scroll 10 and crop left 0, picture x 15
    // becomes margin - gapX + 10.
    const QRect e = getEnabledCropRect(true, -1, -1, -1);
    return QPointF(margin - m_gapX + double(float(picture.x() - m_scrollX - e.left()) * m_zoom),
                   margin - m_gapY + double(float(picture.y() - m_scrollY - e.top()) * m_zoom));
}

bool HotspotImageWidget::vertexHit(const QPoint &vertex, const QPoint &p) const
{
    // Six view pixels expressed in picture pixels and tested as a square: at zoom 2, a press
    // within 3 picture pixels of the vertex on each axis hits.
    const double reach = 6.0 / double(m_zoom);
    return qAbs(p.x() - vertex.x()) <= reach && qAbs(p.y() - vertex.y()) <= reach;
}

bool HotspotImageWidget::markerHit(int x, int y, const QPoint &p) const
{
    // Sixteen view pixels, half the drawn 32-pixel marker, expressed in picture pixels: at zoom
    // 0.5 the reach is 32 picture pixels.
    const double reach = 16.0 / double(m_zoom);
    return qAbs(p.x() - x) <= reach && qAbs(p.y() - y) <= reach;
}

// Vertex and edge edits of the current polygon hotspot; true when the press
// was used.
bool HotspotImageWidget::pressOnCurrentPolygon(const QPoint &p, Qt::MouseButton button)
{
    // Only items shown on the current picture can be edited, and the first hit among them ends the
    // search.
    for (BwPolyHotspotItem *item : std::as_const(m_currentPoly->items)) {
        if (!m_currentPoly->itemShownOn(item, m_column, m_row, m_state))
            continue;
        for (QPolygon *polygon : std::as_const(item->polygons)) {
            // Reset for each polygon so a drag started earlier does not survive a press that hits
            // nothing.
            m_vertexDrag = false;
            // Vertices are tested before edges, so a press near a vertex never inserts a new one.
            // The right button deletes the vertex; any other button starts dragging it.
            for (int j = 0; j < polygon->size(); ++j) {
                if (!vertexHit(polygon->at(j), p))
                    continue;
                if (button == Qt::RightButton) {
                    polygon->remove(j);
                    // A polygon left with two vertices or fewer is removed and deleted;
                    // m_currentPolygon is cleared first if it pointed there.
                    if (polygon->size() <= 2) {
                        item->polygons.removeOne(polygon);
                        if (m_currentPolygon == polygon)
                            m_currentPolygon = nullptr;
                        delete polygon;
                    }
                    update();
                } else {
                    m_vertexDrag = true;
                    m_vertexIndex = j;
                    m_currentPolygon = polygon;
                }
                return true;
            }
            const int n = polygon->size();
            for (int i = 0; i < n; ++i) {
                // The modulo closes the outline: with four vertices, i = 3 tests the edge from
                // vertex 3 back to vertex 0 and inserts at index 4, the end.
                const QPoint a = polygon->at(i), b = polygon->at((i + 1) % n);
                if (!lineClickTest(a.x(), a.y(), b.x(), b.y(), p.x(), p.y()))
                    continue;
                // Any button on an edge inserts the press point after vertex i and starts dragging
                // it at once.
                polygon->insert(i + 1, p);
                m_vertexDrag = true;
                m_vertexIndex = i + 1;
                m_currentPolygon = polygon;
                update();
                return true;
            }
        }
    }
    return false;
}

void HotspotImageWidget::mousePressEvent(QMouseEvent *event)
{
    // Control-presses, and presses when no records are set, are ignored so they pass on.
    if ((event->modifiers() & Qt::ControlModifier) || !m_records) {
        event->ignore();
        return;
    }
    const QPoint p = picturePoint(event->position().toPoint());
    // While a polygon is being drawn, every press goes to it. The right button or a press on its
    // first vertex ends it, discarding it below three vertices; any other press appends a vertex.
    if (m_currentPoly && m_drawing) {
        if (event->button() == Qt::RightButton
            || (m_currentPolygon && !m_currentPolygon->isEmpty() && vertexHit(m_currentPolygon->first(), p)))
            stopDrawingPolyHS();
        else if (m_currentPolygon)
            m_currentPolygon->append(p);
        update();
        return;
    }
    if (m_currentPoly && pressOnCurrentPolygon(p, event->button()))
        return;

    // The current polygon hotspot is captured before the loop because setCurrentPolyHotspot
    // changes m_currentPoly inside it; that hotspot was already tried by pressOnCurrentPolygon.
    BwPolyHotspot *pressed = m_currentPoly;
    for (BwPolyHotspot *poly : std::as_const(m_records->polys)) {
        if (poly == pressed)
            continue;
        for (BwPolyHotspotItem *item : std::as_const(poly->items)) {
            if (!poly->itemShownOn(item, m_column, m_row, m_state))
                continue;
            const bool hit = std::any_of(item->polygons.cbegin(), item->polygons.cend(),
                                         [&](QPolygon *polygon) { return polyPickTest(polygon, p.x(), p.y()); });
            if (hit) {
                setCurrentPolyHotspot(poly);
                update();
                emit currentHotspotChanged();
                // The break leaves only this hotspot's items. Later hotspots are still tested, so
                // the last one hit ends up current, and each hit emits the signal.
                break;
            }
        }
    }
    // Markers are tested after polygons, and selecting a point hotspot clears the polygon one, so
    // a marker over a polygon wins. Each marker hit reselects and starts a marker drag.
    for (BwPointHotspot *point : std::as_const(m_records->points)) {
        for (const BwPointHotspotItem *placement : std::as_const(point->positions)) {
            if (placement->isOn(m_column, m_row, m_state) && markerHit(placement->xPos, placement->yPos, p)) {
                setCurrentPointHotspot(point);
                update();
                emit currentHotspotChanged();
                m_markerDrag = true;
            }
        }
    }
    update();
}

void HotspotImageWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        event->ignore();
        return;
    }
    const QPoint p = picturePoint(event->position().toPoint());
    // While drawing, the rubber band follows the pointer whether or not a button is held.
    if (m_currentPoly && m_drawing) {
        m_rubberBand = p;
        update();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Every placement of the current point hotspot on the current picture moves to the pointer.
    if (m_currentPoint && m_markerDrag) {
        for (BwPointHotspotItem *placement : std::as_const(m_currentPoint->positions)) {
            if (placement->isOn(m_column, m_row, m_state)) {
                placement->xPos = p.x();
                placement->yPos = p.y();
            }
        }
        update();
    }
    if (m_currentPoly && m_vertexDrag && m_currentPolygon && m_vertexIndex < m_currentPolygon->size()) {
        (*m_currentPolygon)[m_vertexIndex] = p;
        update();
    }
}

void HotspotImageWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A drag ends with the button.
    m_markerDrag = false;
    m_vertexDrag = false;
    ImageWidget::mouseReleaseEvent(event);
}

void HotspotImageWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if ((event->modifiers() & Qt::ControlModifier) || !m_records) {
        event->ignore();
        return;
    }
    const QPoint p = picturePoint(event->position().toPoint());
    // For a point hotspot, a double-click deselects it if it already has a placement on this
    // picture. Otherwise a placement is added at the click and owned by the hotspot's positions
    // list.
    if (m_currentPoint) {
        const bool placed = std::any_of(m_currentPoint->positions.cbegin(), m_currentPoint->positions.cend(),
                                        [&](const BwPointHotspotItem *item) { return item->isOn(m_column, m_row, m_state); });
        if (placed) {
            m_currentPoint = nullptr;
            update();
            emit currentHotspotChanged();
        } else {
            auto *placement = new BwPointHotspotItem;
            placement->column = m_column;
            placement->row = m_row;
            placement->state = m_state;
            placement->xPos = p.x();
            placement->yPos = p.y();
            m_currentPoint->positions.append(placement);
        }
    } else if (m_currentPoly) {
        // For a polygon hotspot, a double-click ends drawing or starts a new polygon with the
        // click as its first vertex. That polygon goes in the item for this picture, which is
        // created when currentPolyItem finds none.
        if (m_drawing) {
            stopDrawingPolyHS();
        } else {
            BwPolyHotspotItem *item = currentPolyItem();
            if (!item) {
                item = new BwPolyHotspotItem;
                item->column = m_column;
                item->row = m_row;
                item->state = m_state;
                m_currentPoly->items.append(item);
            }
            m_currentPolygon = new QPolygon({p});
            item->polygons.append(m_currentPolygon);
            m_currentPolyItem = item;
            m_rubberBand = p;
            // From here each press appends a vertex and each move drags the rubber band, until
            // stopDrawingPolyHS.
            m_drawing = true;
        }
    }
    update();
}

void HotspotImageWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape ends a polygon being drawn; with none it closes the dialog.
        if (m_drawing)
            stopDrawingPolyHS();
        else
            event->ignore();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (m_currentPoint) {
            auto &positions = m_currentPoint->positions;
            // Walking backwards keeps the remaining indices valid while takeAt removes, and delete
            // frees, each placement on the current picture.
            for (int i = int(positions.size()) - 1; i >= 0; --i) {
                if (positions[i]->isOn(m_column, m_row, m_state))
                    delete positions.takeAt(i);
            }
        } else if (m_currentPoly) {
            // Drawing is stopped and the polygon pointer cleared before the items are deleted,
            // because the polygons they own go with them.
            if (m_drawing)
                stopDrawingPolyHS();
            m_currentPolygon = nullptr;
            m_vertexDrag = false;
            auto &items = m_currentPoly->items;
            for (int i = int(items.size()) - 1; i >= 0; --i) {
                if (items[i]->isOn(m_column, m_row, m_state))
                    delete items.takeAt(i);
            }
        }
        update();
        return;
    default:
        ImageWidget::keyPressEvent(event);
    }
}

// For each placement of the current point hotspot, tests the three neighbouring columns (same row
// and state) and the three neighbouring rows (same column and state) on each side, wrapping around
// the project's counts. A match at distance i draws the grey marker faded by 0.6 - 0.15 * i, that
// is 0.45, 0.30 and 0.15 for i = 1, 2 and 3, at 16 by 16, half the size of a real marker.
void HotspotImageWidget::paintHints(QPainter &painter)
{
    const int columns = m_project->columns, rows = m_project->rows;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const BwPointHotspotItem *placement : std::as_const(m_currentPoint->positions)) {
        for (int i = 1; i <= 3; ++i) {
            const bool columnHint = m_columnHints && placement->row == m_row && placement->state == m_state
                                    && (placement->column == wrapForward(m_column + i, columns)
                                        || placement->column == wrapBackward(m_column - i, columns));
            const bool rowHint = m_rowHints && placement->column == m_column && placement->state == m_state
                                 && (placement->row == wrapForward(m_row + i, rows)
                                     || placement->row == wrapBackward(m_row - i, rows));
            if (!columnHint && !rowHint)
                continue;
            // The ghost is copied, faded and scaled afresh for every match, leaving m_greyMarker
            // unchanged.
            QImage ghost = m_greyMarker;
            fadeImage(&ghost, 0.6f - 0.15f * float(i));
            ghost = ghost.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QPointF at = framePoint(QPoint(placement->xPos, placement->yPos));
            painter.drawImage(QRect(int(at.x()) - 8, int(at.y()) - 8, 16, 16), ghost);
        }
    }
}

void HotspotImageWidget::paintEvent(QPaintEvent *event)
{
    // Without a visible image nothing is drawn, not even the inherited view.
    if (!m_visibleImage)
        return;
    ImageWidget::paintEvent(event);
    if (!m_records)
        return;
    QPainter painter(this);
    // The translation by the gaps matches the margin - gap term of framePoint, and the clip keeps
    // markers inside the visible image's size.
    painter.translate(m_gapX, m_gapY);
    painter.setClipRect(0, 0, m_visibleImage->width, m_visibleImage->height);

    for (const BwPointHotspot *point : std::as_const(m_records->points)) {
        // Hints are drawn before the current hotspot's own markers, so its red markers lie on top.
        if (point == m_currentPoint && (m_columnHints || m_rowHints))
            paintHints(painter);
        const QImage &image = point == m_currentPoint ? m_redMarker : m_blueMarker;
        for (const BwPointHotspotItem *placement : std::as_const(point->positions)) {
            if (!placement->isOn(m_column, m_row, m_state))
                continue;
            const QPointF at = framePoint(QPoint(placement->xPos, placement->yPos));
            // Each 32-pixel marker is centred on its placement.
            painter.drawImage(QRect(int(at.x()) - 16, int(at.y()) - 16, 32, 32), image);
        }
    }
    for (BwPolyHotspot *poly : std::as_const(m_records->polys)) {
        for (BwPolyHotspotItem *item : std::as_const(poly->items)) {
            if (!poly->itemShownOn(item, m_column, m_row, m_state))
                continue;
            // Items owned by this picture pass -1 for row, column and state; items only shown here
            // pass their own values, so drawPolygon can tell them apart.
            const bool own = item->isOn(m_column, m_row, m_state);
            for (QPolygon *polygon : std::as_const(item->polygons)) {
                drawPolygon(polygon, poly == m_currentPoly, polygon == m_currentPolygon, &painter,
                            own ? -1 : item->row, own ? -1 : item->column, own ? -1 : item->state);
            }
        }
    }
}

void HotspotImageWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags carrying the node format are accepted, and only as a link.
    if (event->mimeData()->hasFormat(nodeFormat)) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    }
}

void HotspotImageWidget::dropEvent(QDropEvent *event)
{
    // Each accepted drop selects or creates a point hotspot for the node and places it at the drop
    // point on the current picture.
    if (!event->mimeData()->hasFormat(nodeFormat) || !m_records)
        return;
    event->setDropAction(Qt::LinkAction);
    event->accept();
    const QPoint p = picturePoint(event->position().toPoint());
    QDomDocument document;
    document.setContent(event->mimeData()->data(nodeFormat));
    const QDomElement node = document.elementsByTagName(QStringLiteral("node")).item(0).toElement();
    const QString nodeId = node.attribute(QStringLiteral("nodeId"));
    const QDomElement titleElement = node.elementsByTagName(QStringLiteral("title")).item(0).toElement();
    const QDomNode titleText = titleElement.firstChild();
    // The id drops the first and last characters of nodeId, so a five-character nodeId gives its
    // middle three; the url keeps nodeId whole.
    const QString id = nodeId.mid(1, nodeId.size() - 2);

    BwPointHotspot *found = nullptr;
    for (BwPointHotspot *point : std::as_const(m_records->points)) {
        if (point->id == id) {
            found = point;
            break;
        }
    }
    if (found) {
        setCurrentPointHotspot(found);
        emit currentHotspotChanged();
    } else {
        // A new hotspot must come from the slot connected to createPointHotspot, which has to make
        // it current before the emit returns; if nothing is current afterwards, the drop ends
        // here.
        emit createPointHotspot(id);
        if (!m_currentPoint)
            return;
        m_currentPoint->url = nodeId;
        m_currentPoint->skinId = QStringLiteral("panorama");
        if (!titleText.isNull())
            m_currentPoint->title = titleText.nodeValue();
        // The signal goes out once with the new url, skin and title, and again after the id is
        // set.
        emit pointHSDataUpdated();
        m_currentPoint->id = id;
        emit pointHSDataUpdated();
    }
    // An existing placement on this picture is moved to the drop point; otherwise a new one is
    // added.
    auto placed = std::find_if(m_currentPoint->positions.begin(), m_currentPoint->positions.end(),
                               [&](const BwPointHotspotItem *item) { return item->isOn(m_column, m_row, m_state); });
    if (placed != m_currentPoint->positions.end()) {
        (*placed)->xPos = p.x();
        (*placed)->yPos = p.y();
    } else {
        auto *placement = new BwPointHotspotItem{m_column, m_row, m_state, p.x(), p.y()};
        m_currentPoint->positions.append(placement);
    }
    update();
}
