/*
 * Builds one slot's thumbnail through the pipeline steps. The constructor copies from the slot and
 * its project what the steps need. front loads, cuts and scales the source, trying a reduced
 * region decode first, and middle fetches the mask from the project. back sharpens and masks into
 * a QImage, and done writes the results back into the slot. picture carries the work from front to
 * back and is freed by back or by the destructor.
 */
#include "project/bwthumbnailtask.h"

#include "image/bwimage.h"
#include "image/io/bwrowdecoder.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"

#include <QDebug>

BwThumbnailTask::BwThumbnailTask(BwObjectImage *slot, BwProgress *progress)
    : BwPipelineTask(progress)
    , slot(slot)
    , project(slot->project)
    , column(slot->getColumn())
    , row(slot->getRow())
    , state(slot->getState())
    , thumbnailSize(slot->project->thumbnailSize)
    , settings(slot->processingSettings())
{
    // A damaged picture shows as far as it decodes, and gives the slot its
    // size; exports refuse it.
    settings.strict = false;
    // The estimate is for a square target of the thumbnail edge, with no target when the edge is
    // below 1.
    estimate = settings.estimateBytes(thumbnailSize >= 1 ? QSize(thumbnailSize, thumbnailSize) : QSize());
}

BwThumbnailTask::~BwThumbnailTask()
{
    delete picture;
}

namespace {

// Thumbnail size of a w x h cut: `edge` on the longer side.
QSize thumbnailSizeOf(qint64 w, qint64 h, int edge)
{
    // Integer division rounds the shorter side down, and qint64 keeps the product from
    // overflowing; e.g. 4000x3000 at edge 160 gives 160x120.
    return w > h ? QSize(edge, int(h * edge / w)) : QSize(int(w * edge / h), edge);
}

} // namespace

void BwThumbnailTask::front()
{
    // frontReduced returns true when it has dealt with the file, even without a picture.
    if (thumbnailSize >= 1 && settings.decodesRegion() && frontReduced())
        return;
    BwImage *source = settings.loadSource(pixelProgress(), &date);
    if (!source || source->isNull()) {
        delete source;
        return;
    }
    hasPicture = true;
    sourceSize = QSize(source->width, source->height);
    rect = settings.imageRect(sourceSize);
    BwImage *cut = BwProcessingSettings::cut(source, rect, BwColor(0, 0, 0, 0));
    // Source and cut are held at once, so both rows are counted over the taller height.
    measured = (source->bytesPerLine() + cut->bytesPerLine()) * qMax(source->height, cut->height);
    delete source;
    if (thumbnailSize < 1) {
        // An edge below 1 makes a 1x1 placeholder, so done still records the picture and its size.
        thumbnail = QImage(1, 1, QImage::Format_ARGB32);
        delete cut;
        return;
    }
    finishFront(cut);
}

bool BwThumbnailTask::frontReduced()
{
    // The row decoder decodes only the output rectangle, as small as the
    // thumbnail allows (its scaled inverse DCT), instead of the whole picture.
    const QSize size = BwRowDecoder::pictureSize(settings.sourceFile);
    if (!size.isValid())
        return false;
    const QRect cutRect = settings.imageRect(size);
    if (cutRect.width() <= 0 || cutRect.height() <= 0)
        return false;
    int reduction = 1;
    BwImage *cut = settings.loadRegion(cutRect, size, thumbnailSizeOf(cutRect.width(), cutRect.height(), thumbnailSize),
                                       BwColor(0, 0, 0, 0), pixelProgress(), &date, &reduction);
    // Files the region decoder does not take (grey, CMYK) are read whole.
    if (!cut)
        return false;
    // A picture without pixels means damaged rows, already reported; true keeps the file from
    // being loaded whole.
    if (cut->isNull()) {
        delete cut;
        return true;
    }
    hasPicture = true;
    sourceSize = size;
    rect = cutRect;
    // Only the reduced cut was held.
    measured = cut->bytesPerLine() * cut->height;
    finishFront(cut, rect.size());
    return true;
}

void BwThumbnailTask::finishFront(BwImage *cut, QSize cutSize)
{
    if (cut->isNull()) {
        delete cut;
        return;
    }
    // The scale relates the thumbnail to source pixels, whatever the decoder reduced.
    const QSize full = cutSize.isValid() ? cutSize : QSize(cut->width, cut->height);
    const QSize size = thumbnailSizeOf(full.width(), full.height(), thumbnailSize);
    auto *scaled = new BwImage;
    scaled->scaleImage(cut, pixelProgress(), unsigned(size.width()), unsigned(size.height()));
    delete cut;
    scaled->convertToIccProfile(QByteArray());
    // e.g. a cut 4000 wide scaled to 160 gives a scale of 0.04.
    scale = float(size.width()) / float(full.width());
    thumbnailRect = QRect(QPoint(0, 0), size);
    qDebug() << "Thumbnail of" << rect << "to" << thumbnailRect << " s=" << scale;
    // pre cuts the whole scaled picture, since the rectangle starts at the origin, and applies
    // levels.
    picture = settings.pre(scaled, thumbnailRect);
    delete scaled;
}

void BwThumbnailTask::middle()
{
    // The mask is read from the project here, on the calling thread.
    if (picture && settings.masksEnabled)
        mask = project->getMaskImage(column, row, state, QSize(picture->width, picture->height), thumbnailRect, scale,
                                     QPointF(rect.topLeft()));
}

void BwThumbnailTask::back()
{
    if (!picture)
        return;
    BwImage *result = settings.post(picture, mask, scale);
    thumbnail = result->toQImage();
    delete result;
    delete picture;
    picture = nullptr;
}

void BwThumbnailTask::done()
{
    if (date.isValid())
        slot->sourceDate = date;
    if (hasPicture) {
        slot->sourceSize = sourceSize;
        slot->thumbnail = thumbnail;
    } else {
        if (slot->sourceSize != QSize(0, 0))
            slot->sourceSize = QSize(-1, -1);
        slot->thumbnail = QImage();
    }
    // The caches are cleared whether or not a picture came.
    slot->jpegCache.clear();
    slot->previewCache.clear();
    if (hasPicture) {
        // Signals are sent only when there is a picture.
        emit slot->newThumbnail();
        project->emitImagesUpdated();
    }
}
