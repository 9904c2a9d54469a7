#pragma once

#include <QScrollArea>

class SkinTree;

// The scroll area around the layer tree: keeps the tree as wide as itself,
// deselects on a click below the rows, takes dropped MP3 files and offers
// "Add sound".
class TreeScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit TreeScrollArea(QWidget *parent);
    void setTree(SkinTree *tree) { m_tree = tree; }

signals:
    void signalDeselect();
    void signalAddSound();
    void signalAddMultipleSounds(const QStringList &files);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void showContextMenu(const QPoint &pos);

private:
    SkinTree *m_tree = nullptr;
};
