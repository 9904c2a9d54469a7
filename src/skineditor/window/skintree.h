#pragma once

#include "skin/skinelement.h"
#include "skin/skinsound.h"
#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

class SkinModel2;

// The layer tree: one row per element (topmost first, nested under its
// parent) with visibility and lock toggles, expand arrow, kind icons, id and
// position, then the sounds. Changes the skin only through signals, except
// the editor-only flags shown, locked and expanded.
class SkinTree : public QWidget
{
    Q_OBJECT

public:
    SkinTree(SkinModel2 *model, QWidget *parent);

    bool inCompactMode() const { return m_compact; }
    int rowHeight() const { return m_rowHeight; }
    int appliedHeight() const { return m_appliedHeight; }
    SkinSound *selectedSound() const { return m_selectedSound; }

    // The element of the row at height y; null below the element rows.
    SkinElement *findElement(int x, int y) const;
    // Middle of the element's row; -1 when it has no visible row.
    int rowCenter(SkinElement *e) const;
    int elementRowCount() const;

public slots:
    void slotUpdateTree();
    void slotDeselectSounds();
    void setCompactMode(bool on);

signals:
    void signalDeleteSelectedElements();
    void signalDeleteSound(SkinSound *sound);
    void signalRearrangeSelectedElements(SkinElement *parent, int index);
    void signalSelectionChanged();
    void signalDeselect();
    void signalAddDragDropImage(SkinElement *parent, const QImage &image, int x, int y);
    void signalAddDragDropSvgSwf(SkinElement *parent, const QByteArray &data, int x, int y, bool isSvg);
    void signalAddMultipleSounds(const QStringList &files);
    void signalCutCopy(bool cut);
    void signalPaste();
    void signalDeleteActionsModifiers(bool modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void showContextMenu(const QPoint &pos);

private:
    enum DropPosition { DropAbove = 0, DropInto, DropBelow };
    struct Row {
        SkinElement *element;
        int level;
        bool parentVisible;
        bool parentLocked;
    };

    // Element rows in display order.
    QList<Row> rows() const;
    void collectRows(SkinElement *e, int level, bool parentVisible, bool parentLocked,
                     QList<Row> *rows) const;
    QList<SkinElement *> elementsBetween(int y1, int y2) const;
    void paintRow(QPainter *p, const Row &row, int y);
    void paintSounds(QPainter *p, int y, bool anyElement);
    int paintIcon(QPainter *p, const QImage &image, int x, int y);
    void updateDropTarget(int y);
    void rearrangeOnto(SkinElement *target);
    void clickRow(QMouseEvent *event);
    void selectSound(SkinSound *sound);
    void startDrag(const char *format, const QString &id);

    SkinModel2 *m_model;
    SkinSound *m_selectedSound = nullptr;
    int m_appliedHeight = -1;
    int m_rowHeight = 36;
    bool m_pressedOnElement = false;
    DropPosition m_dropPosition = DropInto;
    SkinElement *m_dropTarget = nullptr;
    SkinElement *m_draggedElement = nullptr;
    bool m_soundsOpen = true;
    int m_iconSize = 30;
    bool m_compact = false;
    QImage m_visible, m_invisible, m_locked;
    QImage m_visibleFaded, m_invisibleFaded, m_lockedFaded;
    QImage m_arrowRight, m_arrowDown;
    QPoint m_pressPosition;
    QPoint m_selectionAnchor;
};
