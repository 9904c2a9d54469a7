/*
 * Keeps the element whose actions or modifiers a BwEditTable subclass lists, along with its row
 * count and the element and sound id lists that editors offer. setElement and model changes both
 * end in slotUpdateEditTable, which rebuilds all of them. Hovering a cell lets the subclass
 * outline a target through the model while the model's signals are blocked, and
 * signalTargetHighlightChanged fires only when the outlined element differs. The context menu
 * turns a choice into the cut, copy, paste or delete-all signals.
 */
#include "skineditor/panels/edittable.h"

#include "skin/skinelement.h"
#include "skin/skinsound.h"
#include "skineditor/skinmodel2.h"

#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

EditTable::EditTable(SkinModel2 *model, QWidget *window)
    : BwEditTable(window)
    , m_model(model)
{
    m_multiSelection = true;
}

void EditTable::setElement(SkinElement *element)
{
    if (element != m_element) {
        m_element = element;
        m_selectedRows.clear();
    }
    slotUpdateEditTable();
}

// Reads m_editRow to decide what an editor's result means. A row inside the list is modified, or
// deleted when none is true. A row past the last is created, or dropped when none is true. With
// three items, row 1 gives Modify and row 3 gives Create; without an element the result is always
// Discard.
EditTable::Commit EditTable::commitFor(bool none) const
{
    const bool editsRow = m_element && m_editRow >= 0 && m_editRow < itemCount();
    if (!m_element)
        return Commit::Discard;
    // None as type or source removes the row's item.
    if (none)
        return editsRow ? Commit::Delete : Commit::Discard;
    return editsRow ? Commit::Modify : Commit::Create;
}

void EditTable::slotUpdateEditTable()
{
    m_elementIds.clear();
    m_soundIds.clear();
    if (m_model->root)
        m_model->root->gatherIDs(&m_elementIds);
    m_elementIds.sort(Qt::CaseSensitive);
    m_elementIds.insert(0, QStringLiteral("$self"));
    m_elementIds.insert(1, QStringLiteral("$parent"));
    for (const SkinSound *sound : std::as_const(m_model->sounds))
        m_soundIds.append(sound->id);
    m_soundIds.sort(Qt::CaseSensitive);
    m_soundIds.insert(0, QStringLiteral("_main"));
    m_soundIds.insert(1, QStringLiteral("_background"));

    // Without an element the count is forced to zero, since a subclass's itemCount may read the
    // element directly.
    m_rowCount = m_element ? itemCount() : 0;
    // Drops selected rows the list no longer has: a count falling from 5 to 3 removes rows 3 and
    // 4.
    m_selectedRows.removeIf([this](int row) { return row >= m_rowCount; });
    updateTableHeight();
}

void EditTable::setTargetHighlight(SkinElement *e)
{
    // The model would refresh every view; the outline is the canvas's alone.
    const QSignalBlocker blocker(m_model);
    m_model->setTargetHighlightElement(e);
}

void EditTable::mouseMoveEvent(QMouseEvent *event)
{
    BwEditTable::mouseMoveEvent(event);
    if (draggingRow() || resizingColumn())
        return;
    SkinElement *previous = m_model->targetHighlightElement();
    setTargetHighlight(nullptr);
    const int x = event->position().toPoint().x();
    if (m_element && x >= handleWidth && x <= tableWidth() - buttonWidth && m_hoverRow >= 0 && m_hoverRow < m_rowCount) {
        int right = handleWidth;
        for (int c = 0; c < columnCount(); ++c) {
            right += columnWidth(c);
            // Sums column widths from the handle edge until the sum passes x; with columns 100
            // wide, x = handleWidth + 150 stops at column 1.
            if (right > x) {
                highlightElement(m_hoverRow, c);
                break;
            }
        }
    }
    // The outline was cleared and perhaps set again, so comparing with the earlier one avoids a
    // signal for an unchanged target.
    if (m_model->targetHighlightElement() != previous)
        emit signalTargetHighlightChanged();
    update();
}

void EditTable::leaveEvent(QEvent *event)
{
    if (m_model->targetHighlightElement()) {
        setTargetHighlight(nullptr);
        emit signalTargetHighlightChanged();
    }
    BwEditTable::leaveEvent(event);
}

void EditTable::showContextMenu(const QPoint &pos)
{
    const int row = rowAt(pos.y());
    // The row just past the last passes too, so a list with no rows still offers Paste.
    if (row < 0 || row > m_rowCount)
        return;
    const bool dataRow = row < m_rowCount;
    // Right-clicking outside the selection selects that row alone; right-clicking inside it keeps
    // the whole selection for Copy and Cut.
    if (dataRow && !m_selectedRows.contains(row))
        m_selectedRows = {row};

    QMenu menu;
    QAction *copy = nullptr;
    QAction *cut = nullptr;
    QAction *paste = nullptr;
    QAction *deleteAll = nullptr;
    if (dataRow) {
        copy = menu.addAction(QIcon(QStringLiteral(":/images/copy.png")), tr("Copy"));
        cut = menu.addAction(QIcon(QStringLiteral(":/images/cut.png")), tr("Cut"));
    }
    const QString clipboard = QApplication::clipboard()->text();
    QDomDocument document;
    // Paste appears only when the clipboard text parses as XML whose root tag matches this table's
    // kind.
    if (!clipboard.isEmpty() && document.setContent(clipboard)
        && document.documentElement().tagName() == (m_modifiers ? QLatin1String("modifiers") : QLatin1String("actions"))) {
        if (!menu.isEmpty())
            menu.addSeparator();
        paste = menu.addAction(QIcon(QStringLiteral(":/images/paste.png")), tr("Paste"));
    }
    if (dataRow) {
        menu.addSeparator();
        deleteAll = menu.addAction(QIcon(QStringLiteral(":/images/actions/remove.png")),
                                   m_modifiers ? tr("Delete all Modifiers") : tr("Delete all Actions"));
    }
    if (menu.isEmpty())
        return;

    m_keepSelection = true;
    QAction *chosen = menu.exec(mapToGlobal(pos));
    m_keepSelection = false;
    setFocus(Qt::OtherFocusReason);

    // Cut and delete-all clear the selection; Copy and Paste leave it.
    if (chosen && chosen == copy) {
        emit signalCutCopy(false);
    } else if (chosen && chosen == cut) {
        emit signalCutCopy(true);
        m_selectedRows.clear();
    } else if (chosen && chosen == paste) {
        emit signalPaste();
    } else if (chosen && chosen == deleteAll) {
        emit signalDeleteActionsModifiers(m_modifiers);
        m_selectedRows.clear();
    }
    update();
}
