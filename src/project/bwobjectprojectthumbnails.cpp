/*
 * Loads the thumbnails of every grid slot and builds the project's preview picture. loadThumbnails
 * runs one BwThumbnailTask per slot through a BwPipelineBatch and reports to an optional progress.
 * It then records a time stamp from the first slot's source date. getPreviewImage shows the start
 * slot, scaling its thumbnail, or fully processing it when the request is larger than
 * thumbnailSize.
 */
#include "project/bwobjectproject.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwpipelinebatch.h"
#include "project/bwthumbnailtask.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"

void BwObjectProject::loadThumbnails(BwProgress *progress)
{
    BwProgress *sub = nullptr;
    if (progress) {
        progress->setLabel(tr("Loading Thumbnails"));
        progress->setMaximum(images.size());
        progress->start();
        sub = progress->getSubProgress();
    }
    {
        BwPipelineBatch batch;
        for (const QSharedPointer<BwObjectImage> &slot : qAsConst(images)) {
            if (progress) {
                progress->step();
                // A cancel stops further submissions; tasks already submitted still run to their
                // end in finish().
                if (progress->canceled())
                    break;
            }
            auto *task = new BwThumbnailTask(slot.data(), progress);
            // The shared pointer keeps the slot alive for as long as the task holds it.
            task->keep = slot;
            batch.submit(task);
        }
        // The inner scope ensures every thumbnail task is done before the time stamp is taken.
        batch.finish();
    }
    takeTimeStamp();
    if (sub)
        sub->stop();
    if (progress)
        progress->stop();
}

void BwObjectProject::loadFirstSourceInfo()
{
    if (const QSharedPointer<BwObjectImage> first = image(0, 0, 0, 0))
        first->loadSourceInfo();
    takeTimeStamp();
}

// QTVR projects keep their time stamp; other inputs take the first slot's source date.
void BwObjectProject::takeTimeStamp()
{
    if (inputType() != ObjectInputQtvr)
        if (const QSharedPointer<BwObjectImage> first = image(0, 0, 0, 0))
            timeStamp = first->sourceDate;
}

QImage BwObjectProject::getPreviewImage(int width, int height)
{
    const SfgConfigObjectControl *control = config ? config->control : nullptr;
    const QSharedPointer<BwObjectImage> slot =
        control ? image(control->startColumn(), control->startRow(), control->startState(), 0) : image(0, 0, 0, 0);
    if (!slot || width <= 0 || height <= 0)
        return BwProject::getPreviewImage(width, height);
    // A request larger than thumbnailSize in either side goes through full processing.
    if (thumbnailSize < width || thumbnailSize < height) {
        BwImage *processed = slot->getProcessedImage(nullptr);
        if (!processed || processed->isNull()) {
            delete processed;
            return BwProject::getPreviewImage(width, height);
        }
        const quint64 pw = quint64(processed->width), ph = quint64(processed->height);
        // Fits the picture inside width x height at its aspect ratio, in 64-bit to avoid overflow.
        // E.g. 4000x3000 into 800x500 first gives 800x600, which is too high, so it becomes
        // 666x500.
        quint64 w = quint64(width), h = quint64(width) * ph / pw;
        if (quint64(height) < h) {
            h = quint64(height);
            w = pw * quint64(height) / ph;
        }
        BwImage fitted;
        fitted.scaled(processed, nullptr, unsigned(w), unsigned(h));
        delete processed;
        // The picture carries no profile: in sRGB, as the thumbnails are.
        fitted.convertToIccProfile(QByteArray());
        return fitted.toQImage();
    }
    if (slot->thumbnail.isNull())
        slot->loadThumbnail(nullptr);
    if (slot->thumbnail.isNull())
        return BwProject::getPreviewImage(width, height);
    // Smaller requests scale the thumbnail, keeping its aspect ratio.
    return slot->thumbnail.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
