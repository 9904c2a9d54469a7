/*
 * Encodes every slot's processed picture for output. updateRawCache fills each picture's jpegCache
 * or pngCache and previewCache through BwCacheTask jobs run by a BwPipelineBatch, then records the
 * settings in the cache* fields as the key. streamRawCache hands pictures to a sink in the
 * caller's order and reuses those caches only when the key matches and no custom encoder is given.
 * clearRawCache resets the key, so the next update treats every slot as stale.
 */
#include "project/bwobjectproject.h"

#include "foundation/bwprogress.h"
#include "project/bwcachetask.h"
#include "project/bwobjectimage.h"
#include "project/bwpipelinebatch.h"

#include <QHash>

bool BwObjectProject::updateRawCache(int quality, int previewQuality, bool jpeg, QSize size, QSize previewSize,
                                     PreviewType preview, BwProgress *progress)
{
    // A changed quality or size makes every slot stale. The preview settings count only when a
    // preview is asked for, so a call with PreviewNone keeps the old previews.
    const bool mainStale = quality != cacheQuality || size != cacheSize;
    const bool previewStale = preview != PreviewNone
                              && (previewQuality != cachePreviewQuality || previewSize != cachePreviewSize
                                  || preview != cachePreviewType);
    BwCacheRequest request;
    request.quality = quality;
    request.previewQuality = previewQuality;
    request.jpeg = jpeg;
    request.size = size;
    request.previewSize = previewSize;
    request.preview = preview;

    {
        BwPipelineBatch batch;
        int count = 0;
        for (const QSharedPointer<BwObjectImage> &slot : qAsConst(images)) {
            ++count;
            if (progress) {
                progress->setValue(count);
                if (progress->canceled())
                    break;
            }
            // Even with a matching key, a slot whose cache of the requested kind is empty is
            // rebuilt, such as one whose picture could not be read last time.
            const bool stale = mainStale || previewStale || (jpeg ? slot->jpegCache : slot->pngCache).isEmpty()
                               || (preview != PreviewNone && slot->previewCache.isEmpty());
            if (stale)
                batch.submit(new BwCacheTask(slot, request, progress));
        }
        batch.finish();
    }
    if (progress && progress->canceled())
        return false;
    // The key is written only after a run that was not cancelled, so a cancelled update keeps the
    // old key. Its preview part changes only when a preview was requested.
    cacheQuality = quality;
    cacheSize = size;
    if (preview != PreviewNone) {
        cachePreviewQuality = previewQuality;
        cachePreviewSize = previewSize;
        cachePreviewType = preview;
    }
    return true;
}

bool BwObjectProject::streamRawCache(int quality, int previewQuality, bool jpeg, QSize size, QSize previewSize,
                                     PreviewType preview, const QList<int> &order, const RawSink &sink,
                                     BwProgress *progress, const RawEncoder &encode)
{
    // Caches count only without a custom encoder and with every requested setting equal to the
    // key; the preview settings matter only when a preview is wanted.
    const bool cached = !encode && quality == cacheQuality && size == cacheSize
                        && (preview == PreviewNone
                            || (previewQuality == cachePreviewQuality && previewSize == cachePreviewSize
                                && preview == cachePreviewType));
    // Slot pointers in sink order. An index outside the grid gives null, which still holds its
    // place.
    QList<const BwObjectImage *> inOrder;
    inOrder.reserve(order.size());
    for (int index : order)
        inOrder.append(images.value(index).data());
    // Pictures finished ahead of their turn wait here; they are few, as the
    // batch keeps only a handful in flight.
    struct Encoded
    {
        QByteArray picture;
        QByteArray preview;
        QString problem;
    };
    QHash<const BwObjectImage *, Encoded> waiting;
    int next = 0;
    bool ok = true;
    BwCacheRequest request;
    request.quality = quality;
    request.previewQuality = previewQuality;
    request.jpeg = jpeg;
    request.size = size;
    request.previewSize = previewSize;
    request.preview = preview;
    request.encode = encode;
    // Stores the result, then sends out every consecutive result from position next onward. For
    // example, with order 3,1,2 and results arriving for 1 and then 3, slot 1 waits, and both go
    // out once 3 arrives. A false sink stops the sending.
    request.deliver = [&](const BwObjectImage *slot, QByteArray encoded, QByteArray small, QString problem) {
        waiting.insert(slot, {std::move(encoded), std::move(small), std::move(problem)});
        while (ok && next < inOrder.size()) {
            const auto found = waiting.find(inOrder.at(next));
            if (found == waiting.end())
                break;
            // The sink gets the refused picture empty, as one that can't be read.
            if (progress && !found->problem.isEmpty())
                progress->reportError(found->problem);
            ok = sink(found->picture, found->preview);
            waiting.erase(found);
            ++next;
        }
    };
    {
        BwPipelineBatch batch;
        for (int i = 0; i < order.size() && ok; ++i) {
            if (progress) {
                progress->setValue(i + 1);
                if (progress->canceled())
                    break;
            }
            const QSharedPointer<BwObjectImage> slot = images.value(order.at(i));
            const QByteArray done = !slot ? QByteArray() : jpeg ? slot->jpegCache : slot->pngCache;
            const QByteArray donePreview = !slot || preview == PreviewNone ? QByteArray() : slot->previewCache;
            // A null slot, or one with usable caches, is delivered at once with its cached bytes
            // and gets no task.
            if (!slot || (cached && !done.isEmpty() && (preview == PreviewNone || !donePreview.isEmpty())))
                request.deliver(inOrder.at(i), done, donePreview, QString());
            else
                batch.submit(new BwCacheTask(slot, request, progress));
        }
        batch.finish();
    }
    if (progress && progress->canceled())
        return false;
    // Success needs every position delivered; a false sink or a stopped loop leaves next short of
    // order.size().
    return ok && next == order.size();
}

void BwObjectProject::clearRawCache()
{
    cacheQuality = 0;
    cachePreviewQuality = 0;
    cacheSize = QSize(0, 0);
    cachePreviewSize = QSize(0, 0);
    for (const QSharedPointer<BwObjectImage> &slot : qAsConst(images)) {
        slot->jpegCache.clear();
        slot->previewCache.clear();
    }
}
