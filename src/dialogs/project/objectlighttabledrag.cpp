// Drag and drop, adding picture files and the Delete key of the light table.
#include "dialogs/project/objectlighttable.h"

#include "foundation/widgets/appprompts.h"
#include "dialogs/project/lighttablethumbnailloader.h"
#include "foundation/bwprogress.h"
#include "foundation/widgets/bwprogressdialog.h"
#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"

#include <QDirIterator>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

using Picture = QSharedPointer<BwObjectImage>;

namespace {

bool isPictureFile(const QString &path)
{
    // The extension list is read once and compared in lower case, so photo.JPG matches a listed
    // jpg. Folders and missing paths fail isFile().
    static const QStringList extensions = BwImage::imageFileExtentions();
    const QFileInfo info(path);
    return info.isFile() && extensions.contains(info.suffix().toLower());
}

ObjectLightTable *sourceTable(const QDropEvent *event)
{
    // Only drags that carry the light-table format and come from an ObjectLightTable count as
    // moves; any other source gives null.
    if (!event->mimeData()->hasFormat(QLatin1String(ObjectLightTable::mimeType)))
        return nullptr;
    return qobject_cast<ObjectLightTable *>(event->source());
}

// Each folder in paths gives the picture files below it, in name order.
// Looking through a large tree can be cancelled; nothing is returned then.
QStringList expandFolders(const QStringList &paths, BwProgress *progress)
{
    QStringList files;
    int seen = 0;
    for (const QString &path : paths) {
        if (!QFileInfo(path).isDir()) {
            files.append(path);
            continue;
        }
        QStringList inside;
        QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (isPictureFile(file))
                inside.append(file);
            // The count grows with every file seen, picture or not, so the progress keeps moving
            // even through folders that hold no pictures.
            progress->setValue(++seen);
            if (progress->canceled())
                return {};
        }
        // Each folder's pictures are sorted on their own and appended in the order the folders
        // were given, then passed through BwObjectImage::withoutHotspotMasks().
        std::sort(inside.begin(), inside.end());
        files += BwObjectImage::withoutHotspotMasks(inside);
    }
    return files;
}

} // namespace

void ObjectLightTable::startDrag()
{
    BwObjectProject *grid = project();
    // Dragging an unselected picture makes it the whole selection; dragging a selected one carries
    // every selected picture.
    if (m_pressedImage && !m_pressedImage->selected) {
        grid->setImagesSelected(false);
        m_pressedImage->selected = true;
    }
    QStringList indexes;
    for (const Picture &picture : grid->selectedImages())
        indexes.append(QString::number(grid->imageIndexOf(picture)));
    auto *data = new QMimeData;
    // The payload lists flat grid indexes, such as "3;7;8", which dropPictures() reads back
    // against the source table's project.
    data->setData(QLatin1String(mimeType), indexes.join(QLatin1Char(';')).toLatin1());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // exec() blocks until the drop ends. The move itself is done by the receiving table's
    // dropPictures(), not here.
    drag->exec(Qt::MoveAction);
}

void ObjectLightTable::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_readOnly)
        return;
    if (sourceTable(event)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    // Only the first URL is checked: a drag whose first entry is a picture or a folder is
    // accepted, and dropEvent() then takes all of its entries.
    if (event->mimeData()->hasUrls() && !event->mimeData()->urls().isEmpty()) {
        const QString first = event->mimeData()->urls().constFirst().toLocalFile();
        if (isPictureFile(first) || QFileInfo(first).isDir()) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        }
    }
}

void ObjectLightTable::dropEvent(QDropEvent *event)
{
    if (m_readOnly)
        return;
    const QPoint position = event->position().toPoint();
    if (ObjectLightTable *source = sourceTable(event)) {
        dropPictures(position, event->mimeData()->data(QLatin1String(mimeType)), source);
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    if (!event->mimeData()->hasUrls())
        return;
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths.append(url.toLocalFile());
    dropFiles(position, paths);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ObjectLightTable::dropPictures(const QPoint &position, const QByteArray &payload, ObjectLightTable *source)
{
    BwObjectProject *grid = project();
    const Picture target = imageFromPos(position.x(), position.y());
    if (m_readOnly || !target || target == source->m_pressedImage)
        return;
    BwObjectProject *sourceGrid = source->project();
    QVector<Picture> pictures;
    for (const QString &part : QString::fromLatin1(payload.constData()).split(QLatin1Char(';'))) {
        if (const Picture picture = sourceGrid->image(part.toInt()))
            pictures.append(picture);
    }

    recordEdit(
        tr("Move pictures"),
        [&] {
            // A single picture moved within one table goes through moveImage(); in every other
            // case the pictures are removed from the source and inserted again.
            if (pictures.size() == 1 && source == this) {
                grid->moveImage(target, pictures.constFirst());
                return;
            }
            int last = -1;
            for (const Picture &picture : qAsConst(pictures)) {
                last = grid->imageIndexOf(picture);
                sourceGrid->removeImage(picture);
            }
            grid->setImagesSelected(false);
            const int t = grid->imageIndexOf(target);
            // last is where the final dragged picture sat in this grid before removal, or -1 when
            // it came from another table. t is the target's index after removal. A target at or
            // past last gets the pictures inserted after it; otherwise they go into its place.
            const int at = t >= last ? t + 1 : t;
            // Inserting in reverse order at one index leaves the pictures in their dragged order.
            for (int j = pictures.size() - 1; j >= 0; --j)
                grid->insertImage(pictures[j], at, true);
        },
        sourceGrid);
    // A move from another table changes that table's grid too, so it is resized and repainted as
    // well.
    if (source != this) {
        source->updateSize();
        source->update();
    }
    updateSize();
    update();
}

void ObjectLightTable::dropFiles(const QPoint &position, QStringList paths)
{
    // Dropped paths are sorted first so that files land in name order, whatever order the drag
    // delivered them in.
    std::sort(paths.begin(), paths.end());
    addFiles(paths, project()->imageIndexOf(imageFromPos(position.x(), position.y())));
}

void ObjectLightTable::addImage(const QString &path, int index, bool shift)
{
    if (m_readOnly)
        return;
    BwObjectProject *grid = project();
    auto picture = Picture::create(grid);
    // A saved project stores the path relative to its own file; an unsaved one, which has no file
    // name, keeps the path as given.
    picture->fileName = grid->fileName.isEmpty() ? path : grid->getRelativeFilename(path);
    grid->lastPath = QFileInfo(path).absolutePath();
    if (grid->insertImage(picture, index, shift))
        m_loader->request(picture);
}

void ObjectLightTable::addFiles(const QStringList &paths, int index)
{
    if (m_readOnly || paths.isEmpty())
        return;
    BwProgressDialog window(this);
    BwProgress *progress = window.getProgress();
    progress->start();
    progress->setLabel(tr("Looking for pictures"));
    progress->setMaximum(0);
    const QStringList files = expandFolders(paths, progress);
    QStringList pictures;
    QStringList skipped;
    for (const QString &file : files)
        (isPictureFile(file) ? pictures : skipped).append(file);

    progress->setMaximum(pictures.size());
    progress->setLabel(tr("Adding pictures"));
    // Inserting at one index in reverse order leaves the files in name order;
    // without an index they fill the empty slots in name order.
    if (index >= 0)
        std::reverse(pictures.begin(), pictures.end());
    recordEdit(tr("Add pictures"), [&] {
        for (const QString &picture : qAsConst(pictures)) {
            // Each file advances the progress before it is added, and cancelling stops between
            // files. The pictures added so far stay and are recorded as one undoable edit.
            progress->step();
            if (progress->canceled())
                break;
            addImage(picture, index, true);
        }
    });
    progress->stop();
    updateSize();
    update();
    // Only the first ten skipped names are listed, but the count in the message covers all of
    // them.
    if (!skipped.isEmpty())
        appPrompts().message(
            this, QMessageBox::Warning, tr("Add Images"),
            tr("%n file(s) are no pictures and were left out:\n%1", nullptr, skipped.size())
                .arg(QStringList(skipped.mid(0, 10)).join(QLatin1Char('\n'))),
            QMessageBox::Ok, QMessageBox::Ok);
}

void ObjectLightTable::loadMissingThumbnails()
{
    for (const Picture &picture : qAsConst(project()->images)) {
        if (!picture->isEmpty() && picture->thumbnail.isNull())
            m_loader->request(picture);
    }
}

void ObjectLightTable::reportUnreadable(const QStringList &files)
{
    if (files.isEmpty())
        return;
    appPrompts().message(
        this, QMessageBox::Warning, tr("Light Table"),
        tr("%n picture(s) could not be read and are shown as placeholders:\n%1", nullptr, files.size())
            .arg(QStringList(files.mid(0, 10)).join(QLatin1Char('\n'))),
        QMessageBox::Ok, QMessageBox::Ok);
}

void ObjectLightTable::keyPressEvent(QKeyEvent *event)
{
    // Delete and Backspace both remove the selection; any other key goes to QWidget.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        deleteSelection();
    else
        QWidget::keyPressEvent(event);
}

void ObjectLightTable::deleteSelection()
{
    BwObjectProject *grid = project();
    const QVector<Picture> selected = grid->selectedImages();
    recordEdit(tr("Remove pictures"), [&] {
        for (const Picture &picture : selected)
            grid->removeImage(picture);
        // Without a partner table, the removed pictures only leave this grid. With one, each is
        // inserted into the partner's project, whose selection is cleared first.
        if (!spareTable)
            return;
        BwObjectProject *spare = spareTable->project();
        spare->setImagesSelected(false);
        for (const Picture &picture : selected)
            spare->insertImage(picture, Picture(), false);
    });
    if (spareTable) {
        spareTable->setFocus();
        spareTable->updateSize();
        spareTable->update();
    }
    updateSize();
    update();
}
