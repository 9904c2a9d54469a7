/*
 * Paints and drives an editable list table: a header row, one row per object with a drag handle on
 * the left and a delete button on the right, and a final add row. Row r starts at y =
 * (r+1)*rowHeight+1, so rowAt and the paint code share one layout, and column x positions start at
 * handleWidth and add up the widths in m_columns. Each column width keeps a ratio of the data
 * width, and resizeEvent uses these ratios to rescale the columns. A mouse press starts a row
 * drag, a column resize or a button action; mouse moves track these and the hover state; a release
 * ends the drag with rearrangeElement or updates the selection. Cell texts, editing, deletion and
 * reordering go through the pure virtual methods.
 */
#include "skineditor/panels/bwedittable.h"

#include "foundation/bwtexthelpers.h"
#include "image/io/bwpicturehelpers.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// Pixels on either side of a column border that still grab it for resizing.
constexpr int borderGrip = 2;
// No column can be dragged narrower than this.
constexpr int minimumColumnWidth = 20;
constexpr int textInset = 5;
const QColor selectedFill(209, 232, 253);

QImage faded(QImage image)
{
    // ARGB32 gives the copy an alpha channel before fadeImage runs on it with 0.5.
    image = image.convertToFormat(QImage::Format_ARGB32);
    fadeImage(&image, 0.5f);
    return image;
}

} // namespace

BwEditTable::BwEditTable(QWidget *parent)
    : QWidget(parent)
    , m_rowName(tr("Row"))
    , m_handle(QStringLiteral(":/images/rowhandle.png"))
    , m_handleFaded(faded(m_handle))
    , m_deleteInactive(QStringLiteral(":/images/deleterow_inactive.png"))
    , m_deleteInactiveFaded(faded(m_deleteInactive))
    , m_deleteActive(QStringLiteral(":/images/deleterow_active.png"))
    , m_addInactive(QStringLiteral(":/images/addrow_inactive.png"))
    , m_addActive(QStringLiteral(":/images/addrow_active.png"))
{
    setMinimumWidth(100);
    // At least the header row shows until updateTableHeight sets a fixed height.
    setMinimumHeight(rowHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Right clicks arrive as customContextMenuRequested, and the mouse handlers skip them.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &BwEditTable::showContextMenu);
}

void BwEditTable::addColumn(const QString &title, int width)
{
    // m_tableWidth starts at handleWidth+buttonWidth+1, so two columns of 100 give 229 and a data
    // width of 201.
    m_tableWidth += width;
    m_columns.append(ColumnData{width, 0.0f, title});
    calculateColumnRatios();
}

void BwEditTable::calculateColumnRatios()
{
    const int dataWidth = m_tableWidth - handleWidth - buttonWidth;
    // Each ratio is the column's share of the data width; with the numbers above, each column gets
    // 100/201. A data width of zero or less gives a ratio of 0.
    for (ColumnData &column : m_columns)
        column.ratio = dataWidth > 0 ? float(column.width) / float(dataWidth) : 0.0f;
}

void BwEditTable::updateTableHeight()
{
    // Room for the header, the object rows and the add row, plus 2 pixels: 3 rows give 5*24+2 =
    // 122.
    setFixedHeight((m_rowCount + 2) * rowHeight + 2);
    update();
}

// Does nothing by default; subclasses may override this virtual slot.
void BwEditTable::showContextMenu(const QPoint &)
{
}

int BwEditTable::columnBorderAt(int x) const
{
    int found = -1;
    int border = handleWidth;
    // Only borders between columns count, so the right edge of the last column is never a grip.
    // Widths 100 and 100 put border 0 at x=112, which is grabbed for x from 110 to 114. Where
    // grips overlap, the later border wins.
    for (int c = 0; c + 1 < m_columns.size(); ++c) {
        border += m_columns.at(c).width;
        if (std::abs(x - border) <= borderGrip)
            found = c;
    }
    return found;
}

void BwEditTable::paintHeader(QPainter *painter)
{
    // Right edge of the data columns, where the button column starts.
    const int right = m_tableWidth - buttonWidth;
    painter->drawLine(handleWidth, 0, right, 0);
    painter->drawLine(handleWidth - 1, 0, handleWidth - 1, rowHeight);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    int x = handleWidth;
    for (const ColumnData &column : m_columns) {
        // The grid pen is kept so that the divider after each title is drawn in it again after the
        // bold black text.
        const QPen line = painter->pen();
        painter->save();
        painter->setFont(bold);
        painter->setPen(Qt::black);
        QString title = column.title;
        shortenStringToFitWidth(title, column.width, painter);
        painter->drawText(QRect(QPoint(x, 0), QPoint(x + column.width - 1, rowHeight - 1)), Qt::AlignCenter, title);
        painter->restore();
        x += column.width;
        painter->setPen(line);
        painter->drawLine(x, 0, x, rowHeight);
    }
    painter->drawLine(handleWidth, rowHeight, right, rowHeight);
}

void BwEditTable::paintRowTexts(QPainter *painter, int row, int top, const QColor &color)
{
    const QPen line = painter->pen();
    int x = handleWidth;
    for (int c = 0; c < m_columns.size(); ++c) {
        const int width = m_columns.at(c).width;
        QString text = getValueForRowColumn(row, c);
        // Text keeps textInset pixels clear on each side of the cell, so a 100-pixel column leaves
        // 90 for it.
        shortenStringToFitWidth(text, width - 2 * textInset, painter);
        painter->setPen(color);
        painter->drawText(QRect(QPoint(x + textInset, top), QPoint(x + width - textInset - 1, top + rowHeight - 1)),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->setPen(line);
        x += width;
        painter->drawLine(x, top, x, top + rowHeight - 1);
    }
}

void BwEditTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPen grey(QColor(Qt::lightGray), 1);
    painter.setPen(grey);
    paintHeader(&painter);

    const int right = m_tableWidth - buttonWidth;
    // While a row is dragged, the fixed rows draw semi-transparent text so the dragged copy stands
    // out.
    const QColor textColor = m_draggingRow ? QColor(0, 0, 0, 100) : QColor(Qt::black);
    // The loop runs one step past the last object row; that extra pass draws the add row.
    for (int r = 0; r <= m_rowCount; ++r) {
        const int top = (r + 1) * rowHeight + 1;
        const bool addRow = r == m_rowCount;
        if (addRow)
            painter.drawLine(handleWidth - 1, top, handleWidth - 1, top + rowHeight - 1);
        else
            painter.drawImage(QRect(0, top, handleWidth, rowHeight), m_handle);
        painter.fillRect(QRect(QPoint(handleWidth, top), QPoint(right - 1, top + rowHeight - 2)),
                         m_selectedRows.contains(r) ? selectedFill : QColor(Qt::white));
        painter.drawLine(handleWidth, top + rowHeight - 1, right, top + rowHeight - 1);
        if (addRow) {
            int x = handleWidth;
            for (const ColumnData &column : m_columns) {
                x += column.width;
                painter.drawLine(x, top, x, top + rowHeight - 1);
            }
        } else {
            paintRowTexts(&painter, r, top, textColor);
        }
        // A button uses its active image only on the hovered row, and only while the cursor is
        // over the button column.
        const bool active = r == m_hoverRow && m_hoverButton;
        const QImage &button = addRow ? (active ? m_addActive : m_addInactive)
                                      : (active ? m_deleteActive : m_deleteInactive);
        painter.drawImage(QRect(right, top, buttonWidth, rowHeight), button);
    }

    if (m_draggingRow && m_rowCount > 0) {
        // The outlined target is the hovered row clamped to the object rows, so hovering the
        // header or the add row marks the first or last row.
        const int target = std::clamp(m_hoverRow, 0, m_rowCount - 1);
        painter.setPen(Qt::black);
        painter.drawLine(handleWidth, (target + 1) * rowHeight + 1, right, (target + 1) * rowHeight + 1);
        painter.drawLine(handleWidth, (target + 2) * rowHeight - 1, right, (target + 2) * rowHeight - 1);
        // The dragged copy follows the mouse offset from the drag start and is held between the
        // first and last row tops. With three rows, row 0 moved 30 down gives 25+30 = 55, inside
        // 25..73.
        const int yf = std::clamp((m_dragRow + 1) * rowHeight + 1 + (m_dragY - m_dragStartY), rowHeight + 1,
                                  m_rowCount * rowHeight + 1);
        painter.setPen(grey);
        painter.drawImage(QRect(0, yf, handleWidth, rowHeight), m_handleFaded);
        painter.drawLine(handleWidth, yf - 1, right, yf - 1);
        painter.drawLine(handleWidth, yf + rowHeight - 1, right, yf + rowHeight - 1);
        paintRowTexts(&painter, m_dragRow, yf, Qt::black);
        painter.drawImage(QRect(right, yf, buttonWidth, rowHeight), m_deleteInactiveFaded);
    }
}

void BwEditTable::mousePressEvent(QMouseEvent *event)
{
    // Right presses are left to the context menu.
    if (event->buttons() & Qt::RightButton)
        return;
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    const int x = pos.x();
    const int y = pos.y();
    m_hoverRow = rowAt(y);

    // A press on the handle of an object row starts a drag; the add row has no handle and is
    // excluded.
    if (x < handleWidth && m_hoverRow >= 0 && m_hoverRow < m_rowCount) {
        m_draggingRow = true;
        m_dragRow = m_hoverRow;
        m_dragStartY = m_dragY = y;
        return;
    }
    // In the button column, any y between the header and the bottom of the add row hits a button.
    if (x > m_tableWidth - buttonWidth && y > rowHeight && y < (m_rowCount + 2) * rowHeight) {
        const int row = m_hoverRow;
        // m_editRow holds the row only while openEditor or deleteElement runs, and is -1 at all
        // other times.
        m_editRow = row;
        // Below the last object row is the add row, whose index equals m_rowCount.
        if (y > (m_rowCount + 1) * rowHeight) {
            openEditor(row);
        } else {
            // The row leaves the selection before the subclass deletes its object.
            m_selectedRows.removeAll(row);
            deleteElement(row);
        }
        m_editRow = -1;
        return;
    }
    const int border = columnBorderAt(x);
    if (border >= 0) {
        m_resizingColumn = true;
        m_resizedColumn = border;
        m_resizeStartX = x;
        // The starting widths are kept so that each move is measured from the press point, with
        // the last column giving or taking the difference.
        m_resizeStartWidth = m_columns.at(border).width;
        m_resizeStartLastWidth = m_columns.last().width;
    }
}

void BwEditTable::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int x = pos.x();
    const int y = pos.y();
    m_hoverRow = rowAt(y);

    if (m_draggingRow) {
        m_dragY = y;
        update();
        return;
    }
    if (m_resizingColumn) {
        const int d = x - m_resizeStartX;
        // The change is limited so that neither the resized column nor the last column drops below
        // minimumColumnWidth. Widths 100 and 100 with d=90 give e=80, so 180 and 20; d=-90 gives
        // 20 and 180.
        const int e = d > 0 ? std::min(d, m_resizeStartLastWidth - minimumColumnWidth)
                            : -std::min(-d, m_resizeStartWidth - minimumColumnWidth);
        m_columns[m_resizedColumn].width = m_resizeStartWidth + e;
        // The last column absorbs the change, so the total data width stays the same.
        m_columns.last().width = m_resizeStartLastWidth - e;
        calculateColumnRatios();
        update();
        return;
    }

    m_hoverButton = false;
    setToolTip(QString());
    // Over the handle of an object row the cursor shows vertical movement; the add row is
    // excluded.
    if (x > 0 && x < handleWidth && y > rowHeight && y < (m_rowCount + 1) * rowHeight) {
        setCursor(Qt::SizeVerCursor);
    } else if (x > m_tableWidth - buttonWidth && x < m_tableWidth && y > rowHeight
               && y < (m_rowCount + 2) * rowHeight) {
        m_hoverButton = true;
        setCursor(Qt::PointingHandCursor);
        // Below the last object row the button adds, otherwise it deletes; the tooltip names the
        // row type from m_rowName.
        setToolTip(y > (m_rowCount + 1) * rowHeight ? tr("Add ") + m_rowName : tr("Delete ") + m_rowName);
    } else {
        setCursor(columnBorderAt(x) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    }
    // Repaints on every move so that the active button image follows the hover.
    update();
}

void BwEditTable::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    setCursor(Qt::ArrowCursor);
    const QPoint pos = event->position().toPoint();
    const int x = pos.x();
    m_hoverRow = rowAt(pos.y());

    if (m_resizingColumn) {
        m_resizingColumn = false;
        return;
    }
    if (m_draggingRow) {
        m_draggingRow = false;
        // A target below the dragged row moves one place further, because positions are counted
        // before the row is taken out: dragging row 0 onto row 2 gives 3. Dropping a row on itself
        // gives its own index, so nothing moves.
        int target = m_hoverRow + (m_hoverRow > m_dragRow ? 1 : 0);
        // The header gives -1, which clamps to 0, the top.
        target = std::clamp(target, 0, m_rowCount + 1);
        // Moving the last row to the end or past it changes nothing, so no call is made.
        const bool alreadyLast = m_dragRow == m_rowCount - 1 && target >= m_rowCount;
        if (target != m_dragRow && !alreadyLast)
            rearrangeElement(m_dragRow, target);
        m_dragRow = -1;
        update();
        return;
    }
    const int row = m_hoverRow;
    // The selection changes only for clicks in the data cells of object rows.
    if (x <= handleWidth || x >= m_tableWidth - buttonWidth || row < 0 || row >= m_rowCount)
        return;

    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Shift selects the range from the anchor to the clicked row and replaces the old selection.
    if ((modifiers & Qt::ShiftModifier) && m_multiSelection && m_anchorRow != -1) {
        m_selectedRows.clear();
        for (int r = std::min(m_anchorRow, row); r <= std::max(m_anchorRow, row); ++r)
            m_selectedRows.append(r);
    } else if ((modifiers & Qt::ControlModifier) && m_multiSelection) {
        if (m_selectedRows.contains(row)) {
            m_selectedRows.removeAll(row);
        } else {
            m_selectedRows.append(row);
            // The first row added to an empty selection becomes the anchor.
            if (m_selectedRows.size() == 1)
                m_anchorRow = row;
        }
    } else {
        m_selectedRows = {row};
        m_anchorRow = row;
    }
    // Sent after every such click, even when the selection did not change.
    emit selectionChanged();
    update();
}

void BwEditTable::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    // m_hoverRow comes from the press and release before this; with two or more rows selected, no
    // editor opens.
    if (m_hoverRow >= 0 && x > handleWidth && x < m_tableWidth - buttonWidth && m_selectedRows.size() <= 1) {
        m_editRow = m_hoverRow;
        openEditor(m_hoverRow);
        m_editRow = -1;
    }
}

void BwEditTable::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // With m_keepSelection set, the selection survives a loss of focus.
    if (m_keepSelection)
        return;
    m_selectedRows.clear();
    update();
}

void BwEditTable::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Clears the hover so that no row's button stays active after the cursor leaves.
    m_hoverRow = -1;
    update();
}

void BwEditTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int dataWidth = width() - handleWidth - buttonWidth;
    int used = 0;
    for (int c = 0; c + 1 < m_columns.size(); ++c) {
        // Widths are rebuilt from the stored ratios, which stay unchanged, so repeated resizes
        // don't drift through truncation. A data width of 301 and a ratio of 100/201 give
        // int(149.75) = 149.
        m_columns[c].width = int(float(dataWidth) * m_columns.at(c).ratio);
        used += m_columns.at(c).width;
    }
    if (!m_columns.isEmpty())
        m_columns.last().width = dataWidth - used;
    // From here on, m_tableWidth is the widget width rather than the sum built by addColumn.
    m_tableWidth = width();
}
