#pragma once

#include <QPoint>
#include <QSharedPointer>
#include <QWidget>

#include <functional>

class BwObjectImage;
class BwObjectProject;
class LightTableThumbnailLoader;
class QUndoStack;

// Thumbnail grid of a project's pictures: one square cell per grid slot. The
// user selects with the mouse, reorders by drag and drop, drops picture files
// or folders, moves the selection to a partner table with Delete, and inverts
// or sorts the selected pictures. The selection lives in the pictures, so
// every view of the same project shares it. Thumbnails of added pictures are
// made in the background; a slot without one shows a hatched placeholder,
// crossed out when its picture could not be read.
class ObjectLightTable : public QWidget
{
    Q_OBJECT

public:
    // Drag format between light tables: grid indexes joined by ";".
    static const char *const mimeType;

    ObjectLightTable(BwObjectProject *project, QWidget *parent, bool readOnly);

    void updateSize();
    // Re-sizes and repaints the partner table too, then repaints this one.
    void update();
    void setShowStates(bool showStates);
    bool showStates() const { return m_showStates; }
    void setViewState(int state);
    int viewState() const { return m_viewState; }
    int imageSize() const { return m_imageSize; }
    int margin() const { return m_margin; }
    int cellSize() const { return m_imageSize + 2 * m_margin; }
    bool isReadOnly() const { return m_readOnly; }
    QSharedPointer<BwObjectImage> imageFromPos(int x, int y);

    void selectAll();
    void deselect();
    // What a drop does: pictures dragged from a light table (grid indexes of
    // its project, joined by ";") land after the picture at position; files
    // are added there in name order.
    void dropPictures(const QPoint &position, const QByteArray &payload, ObjectLightTable *source);
    void dropFiles(const QPoint &position, QStringList paths);
    // Adds one picture file at a grid index (-1: the first empty slot); its
    // thumbnail follows in the background.
    void addImage(const QString &path, int index, bool shift);
    // Adds several files with a progress window; stops after the current file
    // when cancelled. Folders add the pictures inside them; other files are
    // skipped and reported.
    void addFiles(const QStringList &paths, int index);
    // Queues a thumbnail for every picture of the grid that has none.
    void loadMissingThumbnails();
    LightTableThumbnailLoader *thumbnailLoader() const { return m_loader; }

    // The project whose grid the table shows.
    virtual BwObjectProject *project();

    // Partner table: refreshed with this one and receiver of deleted pictures.
    ObjectLightTable *spareTable = nullptr;
    // Where edits are recorded for undo; none when null.
    QUndoStack *undoStack = nullptr;

public slots:
    void invertOrder();
    void openInFinder();
    void setImageSize(int size);
    void sortFilenames();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void startDrag();
    void deleteSelection();
    void reportUnreadable(const QStringList &files);
    // Runs a grid edit, recorded for undo with the grids of this table's
    // project, its partner's and another.
    void recordEdit(const QString &text, const std::function<void()> &edit, BwObjectProject *other = nullptr);

    bool m_readOnly;
    bool m_showStates;
    int m_viewState = 0;
    int m_imageSize = 100;
    int m_margin = 5;
    QSharedPointer<BwObjectImage> m_pressedImage;
    QSharedPointer<BwObjectImage> m_anchorImage;
    QPoint m_pressPos;
    BwObjectProject *m_project;
    LightTableThumbnailLoader *m_loader;
};
