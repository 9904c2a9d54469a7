#pragma once

#include "skin/skinelement.h"
#include "skineditor/panels/bwedittable.h"

#include <QStringList>

class SkinModel2;

// Base of the tables of the active element's actions and modifiers: the
// element shown, the target names the action editor offers, the context
// menu and the outline of a hovered action's target on the canvas.
class EditTable : public BwEditTable
{
    Q_OBJECT

public:
    EditTable(SkinModel2 *model, QWidget *window);

    SkinModel2 *model() const { return m_model; }
    SkinElement *element() const { return m_element; }
    // "$self", "$parent", then every element id of the skin, sorted.
    const QStringList &elementIds() const { return m_elementIds; }
    // "_main", "_background", then every sound id of the skin, sorted.
    const QStringList &soundIds() const { return m_soundIds; }

    // Shows another element's list; a new element empties the selection.
    void setElement(SkinElement *element);

public slots:
    virtual void slotUpdateEditTable();
    void showContextMenu(const QPoint &pos) override;

signals:
    void signalCutCopy(bool cut);
    void signalPaste();
    void signalDeleteActionsModifiers(bool modifiers);
    // The outlined target changed; only the canvas needs to repaint.
    void signalTargetHighlightChanged();

protected:
    // What an editor's result does to the row being edited.
    enum class Commit { Create, Modify, Delete, Discard };
    Commit commitFor(bool none) const;

    // The entry of a list of the element at row, or null.
    template<typename Item>
    Item *itemAt(const QVector<Item *> &items, int row) const
    {
        return m_element && row >= 0 && row < items.size() ? items.at(row) : nullptr;
    }
    template<typename Item>
    QVector<Item *> selectedItems(const QVector<Item *> &items) const
    {
        QVector<Item *> selected;
        for (int row : m_selectedRows) {
            if (Item *item = itemAt(items, row))
                selected.append(item);
        }
        return selected;
    }

    virtual int itemCount() const = 0;
    virtual void highlightElement(int row, int column) = 0;
    // The target outlined on the canvas; set without refreshing the other views.
    void setTargetHighlight(SkinElement *e);

    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

    SkinModel2 *m_model;
    SkinElement *m_element = nullptr;
    bool m_modifiers = false;   // the table lists modifiers, not actions
    QStringList m_elementIds;
    QStringList m_soundIds;
};
