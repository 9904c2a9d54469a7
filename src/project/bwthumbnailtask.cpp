#include "project/bwthumbnailtask.h"

#include "image/bwimage.h"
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
    estimate = settings.estimateBytes();
}

BwThumbnailTask::~BwThumbnailTask()
{
    delete picture;
}

void BwThumbnailTask::front()
{
    BwImage *source = settings.loadSource(pixelProgress(), &date);
    if (!source || source->isNull()) {
        delete source;
        return;
    }
    hasPicture = true;
    sourceSize = QSize(source->width, source->height);
    rect = settings.imageRect(sourceSize);
    BwImage *cut = BwProcessingSettings::cut(source, rect, BwColor(0, 0, 0, 0));
    measured = (source->bytesPerLine() + cut->bytesPerLine()) * qMax(source->height, cut->height);
    delete source;
    if (thumbnailSize < 1) {
        thumbnail = QImage(1, 1, QImage::Format_ARGB32);
        delete cut;
        return;
    }
    if (cut->isNull()) {
        delete cut;
        return;
    }
    const qint64 w = cut->width, h = cut->height;
    const int tw = w > h ? thumbnailSize : int(w * thumbnailSize / h);
    const int th = w > h ? int(h * thumbnailSize / w) : thumbnailSize;
    auto *scaled = new BwImage;
    scaled->scaleImage(cut, pixelProgress(), unsigned(tw), unsigned(th));
    delete cut;
    scaled->convertToIccProfile(QByteArray());
    scale = float(tw) / float(w);
    thumbnailRect = QRect(0, 0, tw, th);
    qDebug() << "Thumbnail of" << rect << "to" << thumbnailRect << " s=" << scale;
    picture = settings.pre(scaled, thumbnailRect);
    delete scaled;
}

void BwThumbnailTask::middle()
{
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
    slot->jpegCache.clear();
    slot->previewCache.clear();
    if (hasPicture) {
        emit slot->newThumbnail();
        project->emitImagesUpdated();
    }
}
