/*
 * Keeps the skin tree as wide as the viewport, so it scrolls only vertically, and handles the
 * space around its rows. Presses that reach the area emit a deselect, and dropped MP3 files become
 * one add-sounds signal. A right click below the tree offers "Add sound".
 */
#include "skineditor/window/treescrollarea.h"

#include "skineditor/window/skintree.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

TreeScrollArea::TreeScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setAcceptDrops(true);
    setBackgroundRole(QPalette::Window);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TreeScrollArea::showContextMenu);
}

void TreeScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Runs after the base class, so the viewport width is already the new one.
    if (m_tree)
        m_tree->setFixedWidth(viewport()->width());
}

void TreeScrollArea::mousePressEvent(QMouseEvent *)
{
    emit signalDeselect();
}

void TreeScrollArea::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Only the first URL is checked, and the suffix match is case-sensitive, so "song.MP3" is
    // refused.
    if (data->hasUrls() && !data->urls().isEmpty()
        && QFileInfo(data->urls().first().toLocalFile()).suffix() == QLatin1String("mp3")) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TreeScrollArea::dropEvent(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls())
        files << url.toLocalFile();
    emit signalAddMultipleSounds(files);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TreeScrollArea::showContextMenu(const QPoint &pos)
{
    // Without a tree, every point gets the menu.
    if (m_tree && pos.y() < m_tree->appliedHeight())
        return;
    QMenu menu(this);
    QAction *add = menu.addAction(QIcon(QStringLiteral(":/images/skin_sound.png")), tr("Add sound"));
    if (menu.exec(mapToGlobal(pos)) == add)
        emit signalAddSound();
}
