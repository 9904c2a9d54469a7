/*
 * Draws a project's grid as square cells and handles selection, tooltips, the start of drags and
 * the context menu. Each cell is imageSize plus a margin on both sides. With states shown, the
 * table's rows stand for the states of grid row 0; otherwise they are grid rows at the current
 * view state. Selection is a flag on each picture. Reordering commands go through recordEdit(), so
 * they can be undone together with the grids of the partner and spare projects.
 */
#include "dialogs/project/objectlighttable.h"

#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "dialogs/project/lighttablethumbnailloader.h"
#include "dialogs/project/lighttableundocommand.h"
#include "foundation/bwsystemhelpers.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUndoStack>

#include <algorithm>

using Picture = QSharedPointer<BwObjectImage>;

const char *const ObjectLightTable::mimeType = "x-application/spinforge";

// States replace rows only when there are at least two states and a single row, so the table stays
// two-dimensional.
ObjectLightTable::ObjectLightTable(BwObjectProject *project, QWidget *parent, bool readOnly)
    : QWidget(parent)
    , m_readOnly(readOnly)
    , m_showStates(project->states >= 2 && project->rows == 1)
    , m_project(project)
    , m_loader(new LightTableThumbnailLoader(this))
{
    updateSize();
    setAcceptDrops(!readOnly);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // This calls QWidget::update() rather than this class's update(), so a finished thumbnail
    // repaints only this table and does not resize the partner.
    connect(m_loader, &LightTableThumbnailLoader::thumbnailReady, this, [this] { QWidget::update(); });
    connect(m_loader, &LightTableThumbnailLoader::finished, this, &ObjectLightTable::reportUnreadable);
}

BwObjectProject *ObjectLightTable::project()
{
    return m_project;
}

void ObjectLightTable::updateSize()
{
    BwObjectProject *grid = project();
    const int cell = cellSize();
    // For example, 100-pixel images with 5-pixel margins give 110-pixel cells, so 8 columns by 3
    // rows make an 880 by 330 widget.
    setFixedSize(cell * grid->columns, cell * (m_showStates ? grid->states : grid->rows));
}

void ObjectLightTable::update()
{
    if (spareTable) {
        spareTable->updateSize();
        spareTable->update();
    }
    QWidget::update();
}

void ObjectLightTable::setShowStates(bool showStates)
{
    m_showStates = showStates;
    update();
}

void ObjectLightTable::setViewState(int state)
{
    if (state == m_viewState)
        return;
    m_viewState = state;
    update();
}

void ObjectLightTable::setImageSize(int size)
{
    if (size == m_imageSize)
        return;
    m_imageSize = size;
    // The margin grows with the image but stays between 2 and 5 pixels: a size of 40 gives 2, 60
    // gives 3 and 100 gives 5.
    m_margin = std::clamp(size / 20, 2, 5);
    updateSize();
    update();
}

Picture ObjectLightTable::imageFromPos(int x, int y)
{
    const int cell = cellSize();
    // Integer division maps a point to its cell. The margins belong to the cell, so a click
    // between two thumbnails still hits a slot.
    const int column = x / cell;
    const int row = y / cell;
    if (m_showStates)
        return project()->image(column, 0, row, 0);
    return project()->image(column, row, m_viewState, 0);
}

void ObjectLightTable::paintEvent(QPaintEvent *event)
{
    BwObjectProject *grid = project();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int cell = cellSize();
    const int tableRows = m_showStates ? grid->states : grid->rows;
    // The value is kept at 1 or more because it divides the thumbnail's size below.
    const int thumbnailSize = std::max(1, grid->thumbnailSize);
    for (int r = 0; r < tableRows; ++r) {
        for (int c = 0; c < grid->columns; ++c) {
            const int x0 = c * cell;
            const int y0 = r * cell;
            // Only the cells in view: a large grid sits in a scroll area.
            if (!event->rect().intersects(QRect(x0, y0, cell, cell)))
                continue;
            const Picture picture = m_showStates ? grid->image(c, 0, r, 0) : grid->image(c, r, m_viewState, 0);
            if (picture && picture->selected)
                painter.setPen(QPen(QColor(255, 0, 0), 3));
            else
                painter.setPen(QPen(QColor(127, 127, 127), 1));
            const QRect frame(x0 + m_margin - 1, y0 + m_margin - 1, m_imageSize + 1, m_imageSize + 1);
            if (!picture || picture->thumbnail.isNull()) {
                painter.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
                painter.drawRect(frame);
                painter.setBrush(Qt::NoBrush);
                // A picture that could not be read is crossed out.
                if (picture && m_loader->hasFailed(picture.data())) {
                    painter.setPen(QPen(QColor(200, 0, 0), 2));
                    painter.drawLine(frame.topLeft(), frame.bottomRight());
                    painter.drawLine(frame.topRight(), frame.bottomLeft());
                }
                continue;
            }
            painter.drawRect(frame);
            const QImage &thumbnail = picture->thumbnail;
            // The thumbnail is scaled by imageSize over the project's thumbnail size and then
            // centred. With a thumbnailSize of 128 and 100-pixel images, a 128-wide thumbnail
            // fills all 100 pixels, while a 64-wide one gets 50 pixels with a 25-pixel inset on
            // each side.
            const int dw = m_imageSize * thumbnail.width() / thumbnailSize;
            const int dh = m_imageSize * thumbnail.height() / thumbnailSize;
            const int insetX = (m_imageSize - dw) / 2;
            const int insetY = (m_imageSize - dh) / 2;
            painter.drawImage(QRect(x0 + m_margin + insetX, y0 + m_margin + insetY, m_imageSize - 2 * insetX,
                                    m_imageSize - 2 * insetY),
                              thumbnail);
        }
    }
}

void ObjectLightTable::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_readOnly)
        return;
    const QPoint position = event->position().toPoint();
    // The previous press becomes the anchor for a shift-click range.
    m_anchorImage = m_pressedImage;
    m_pressedImage = imageFromPos(position.x(), position.y());
    m_pressPos = position;
}

void ObjectLightTable::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    BwObjectProject *grid = project();
    const QPoint position = event->position().toPoint();
    const Picture released = imageFromPos(position.x(), position.y());
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Without Control or Meta, every selection is cleared first, so a plain click leaves only the
    // clicked picture selected.
    if (!control)
        grid->setImagesSelected(false);
    if (released == m_pressedImage) {
        if (event->modifiers() & Qt::ShiftModifier) {
            // An anchor that has left the grid counts as none.
            const int b = grid->imageIndexOf(m_anchorImage);
            // With Shift and no anchor in the grid, only the pressed picture toggles. Otherwise
            // every non-empty picture between the anchor's and the pressed picture's grid indexes,
            // both ends included, takes the pressed picture's new state.
            if (m_pressedImage && b < 0) {
                m_pressedImage->selected = !m_pressedImage->selected;
            } else if (m_pressedImage) {
                const int a = grid->imageIndexOf(m_pressedImage);
                const bool value = !m_pressedImage->selected;
                // The range runs over flat grid indexes, not a rectangle. With an anchor at 10, a
                // press at 3 and a 4-column grid, indexes 3 to 10 are selected, from the end of
                // row 0 through the start of row 2.
                for (int i = std::min(a, b); i <= std::max(a, b); ++i) {
                    const Picture picture = grid->image(i);
                    if (picture && !picture->isEmpty())
                        picture->selected = value;
                }
            }
        } else if (m_pressedImage) {
            m_pressedImage->selected = !m_pressedImage->selected;
        }
    }
    QWidget::update();
}

void ObjectLightTable::mouseMoveEvent(QMouseEvent *event)
{
    BwObjectProject *grid = project();
    const QPoint position = event->position().toPoint();
    const Picture hovered = imageFromPos(position.x(), position.y());
    QString text;
    if (hovered && !hovered->isEmpty())
        text = tr("File: %1\nSize: %2 x %3")
                   .arg(leftToRightRun(hovered->fileName))
                   .arg(hovered->sourceSize.width())
                   .arg(hovered->sourceSize.height())
            + QLatin1Char('\n');
    // The flat index splits into column, row and state. With 4 columns and 3 rows, index 17 is
    // column 1, row 1, state 1.
    const int index = grid->imageIndexOf(hovered);
    if (index >= 0)
        // Counted from 0 like the state list and the sequence pattern's positions.
        text += tr("Column %1, Row %2, State %3")
                    .arg(index % grid->columns)
                    .arg((index / grid->columns) % grid->rows)
                    .arg((index / (grid->columns * grid->rows)) % grid->states);
    setToolTip(text);

    // A drag starts only after the pointer has moved past the platform's drag distance from the
    // press, so a slight jitter during a click stays a click.
    if (!m_readOnly && (event->buttons() & Qt::LeftButton)
        && (position - m_pressPos).manhattanLength() > QApplication::startDragDistance())
        startDrag();
}

void ObjectLightTable::selectAll()
{
    if (m_readOnly)
        return;
    BwObjectProject *grid = project();
    // Empty slots are skipped so that they never show as selected.
    for (const Picture &picture : qAsConst(grid->images)) {
        if (!picture->isEmpty())
            picture->selected = true;
    }
    QWidget::update();
}

void ObjectLightTable::deselect()
{
    project()->setImagesSelected(false);
    QWidget::update();
}

void ObjectLightTable::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("Invert order"), this, &ObjectLightTable::invertOrder);
    menu.addAction(tr("Sort by filename"), this, &ObjectLightTable::sortFilenames);
    // The clicked picture is kept as the anchor so that openInFinder() acts on it after the menu
    // closes; over an empty slot the entry is shown disabled.
    m_anchorImage = imageFromPos(event->pos().x(), event->pos().y());
    if (m_anchorImage) {
        QAction *reveal = menu.addAction(QCoreApplication::translate("System", "Show in File Manager"), this,
                                         &ObjectLightTable::openInFinder);
        reveal->setEnabled(!m_anchorImage->isEmpty());
    }
    menu.exec(event->globalPos());
}

void ObjectLightTable::openInFinder()
{
    if (m_anchorImage && !m_anchorImage->isEmpty())
        showInFinder(this, m_anchorImage->expandFilename());
}

void ObjectLightTable::invertOrder()
{
    BwObjectProject *grid = project();
    const QVector<Picture> selected = grid->selectedImages();
    const int n = selected.size();
    recordEdit(tr("Invert order"), [&] {
        // Swaps the first and last selected pictures, then works inward. With five selected, pairs
        // 0-4 and 1-3 swap and the middle picture stays.
        for (int k = 0; k < n / 2; ++k)
            grid->swapImages(selected[k], selected[n - 1 - k]);
    });
    QWidget::update();
}

void ObjectLightTable::sortFilenames()
{
    BwObjectProject *grid = project();
    QVector<Picture> selected = grid->selectedImages();
    recordEdit(tr("Sort by filename"), [&] {
        bool exchanged = true;
        // A bubble sort that repeats each swap in the grid, so the slots of the selected pictures
        // end up ordered by file name while all other slots keep their pictures.
        while (exchanged) {
            exchanged = false;
            for (int i = 0; i + 1 < selected.size(); ++i) {
                if (selected[i + 1]->fileName < selected[i]->fileName) {
                    grid->swapImages(selected[i], selected[i + 1]);
                    std::swap(selected[i], selected[i + 1]);
                    exchanged = true;
                }
            }
        }
    });
    QWidget::update();
}

void ObjectLightTable::recordEdit(const QString &text, const std::function<void()> &edit, BwObjectProject *other)
{
    // Up to four projects are passed in. The undo command drops null entries and repeats, so each
    // grid is captured once.
    LightTableUndoCommand::record(
        undoStack, {project(), spareTable ? spareTable->project() : nullptr, project()->spareProject, other}, text,
        edit);
}
