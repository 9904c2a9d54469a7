#include "project/bwobjectproject.h"

#include "foundation/bwprogress.h"
#include "project/bwcachetask.h"
#include "project/bwobjectimage.h"
#include "project/bwpipelinebatch.h"

bool BwObjectProject::updateRawCache(int quality, int previewQuality, bool jpeg, QSize size, QSize previewSize,
                                     PreviewType preview, BwProgress *progress)
{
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
            const bool stale = mainStale || previewStale || (jpeg ? slot->jpegCache : slot->pngCache).isEmpty()
                               || (preview != PreviewNone && slot->previewCache.isEmpty());
            if (stale)
                batch.submit(new BwCacheTask(slot, request, progress));
        }
        batch.finish();
    }
    if (progress && progress->canceled())
        return false;
    cacheQuality = quality;
    cacheSize = size;
    if (preview != PreviewNone) {
        cachePreviewQuality = previewQuality;
        cachePreviewSize = previewSize;
        cachePreviewType = preview;
    }
    return true;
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
