// The picture hooks of the Flash 9 writer: pictures, previews, embedded tiles
// and hotspot index images become assets of the movie.
#include "publish/flash/bwflashas3object.h"

#include "foundation/bwjobgroup.h"
#include "foundation/bwsystemhelpers.h"
#include "image/bwimage.h"
#include "image/bwimagethread.h"
#include "image/io/bwpicturehelpers.h"
#include "foundation/bwprogress.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "publish/flash/flashfile.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// State comes before row and column, e.g. ("__img_", 2, 1, 3) gives "__img_2_1_3".
QString slotName(const char *prefix, int state, int row, int column)
{
    return QStringLiteral("%1%2_%3_%4").arg(QLatin1String(prefix)).arg(state).arg(row).arg(column);
}

// Palette entry i is the grey i, so each index picture keeps a hotspot's index as its grey level.
QVector<QRgb> greyRamp()
{
    QVector<QRgb> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = qRgb(i, i, i);
    return colours;
}

} // namespace

void BwFlashAS3Object::addNormalImages(BwProgress *progress)
{
    const int resolution = flashConfig->previewResolution();
    // A resolution of 0 leaves no preview size (-1, -1). E.g. a 1200 × 800 picture at resolution 4
    // gives 300 × 200 previews.
    const QSize previewSize = resolution != 0 ? QSize(pictureWidth / resolution, pictureHeight / resolution) : QSize(-1, -1);
    const PreviewType previewType = flashConfig->preview();
    const int format = flashConfig->imageFormat();
    // Format 1 is JPEG, 0 is 32-bit bitmap, and any other value is JPEG with alpha.
    const int kind = format == 1 ? FlashAsset::Jpeg : format == 0 ? FlashAsset::Bmp32 : FlashAsset::JpegAlpha;
    const int quality = flashConfig->quality();
    // Previews need both a preview type and a positive resolution.
    const bool previews = previewType != PreviewNone && resolution > 0;
    const bool repeat = flashConfig->repeatLastImage();

    // The assets first, their pictures made afterwards: one per slot that
    // gets its own picture or preview.
    struct Wanted
    {
        int index;
        FlashAsset *picture;
        FlashAsset *preview;
    };
    QVector<Wanted> wanted;
    QString lastPicture;
    QString lastPreview;
    forEachSlot(project->columns, project->rows, project->states, progress, [&](int column, int row, int state) {
        const QSharedPointer<BwObjectImage> slot = project->image(column, row, state, 0);
        // A slot counts as a hole when it is missing or has no picture of its own.
        const bool hole = !slot || !slot->hasPicture();
        const QString name = slotName("__img_", state, row, column);
        Wanted want{project->imageIndex(column, row, state, 0), nullptr, nullptr};
        // A hole before any picture has nothing to repeat and is pooled as it is.
        if (hole && repeat && !lastPicture.isEmpty()) {
            // The alias points at the last real picture's name, so no new picture is made for this
            // slot.
            assets.addImageAlias(name, lastPicture.toUtf8());
        } else if (slot) {
            lastPicture = name;
            // The frame grows with the distance from the start view, which later sets the order in
            // which pictures are made.
            want.picture = assets.addSpooled(kind, name, distanceFrame(1000, column, row, state));
        }
        if (previews) {
            const QString preview = slotName("__pimg_", state, row, column);
            if (hole && repeat && !lastPreview.isEmpty()) {
                assets.addImageAlias(preview, lastPreview.toLatin1());
            } else if (slot) {
                lastPreview = preview;
                want.preview = assets.addSpooled(FlashAsset::Jpeg, preview, 0);
            }
        }
        // Only slots that got a new picture or preview asset are queued for making.
        if (want.picture || want.preview)
            wanted.append(want);
    });
    if (cancelled(progress)) {
        wasCancelled = true;
        return;
    }

    // Made in the order the movie holds them; each waits in the spool, not
    // in memory, until the movie is written.
    std::stable_sort(wanted.begin(), wanted.end(), [](const Wanted &a, const Wanted &b) {
        return (a.picture ? a.picture->frame : 0) < (b.picture ? b.picture->frame : 0);
    });
    // The sink takes results in this same order, which is what makes counting with next line them
    // up with wanted.
    QList<int> order;
    for (const Wanted &want : std::as_const(wanted))
        order.append(want.index);
    const QString folder = outputFolder();
    // When the spool cannot be opened, written is false and the streaming below is skipped.
    bool written = assets.openSpool(folder);
    bool unreadable = false;
    int next = 0;
    const auto sink = [&](const QByteArray &encoded, const QByteArray &preview) {
        // The nth result belongs to the nth wanted entry.
        const Wanted &want = wanted.at(next++);
        // A picture that cannot be read (the reason is reported already)
        // stops the movie, so that the one written before stays.
        unreadable = want.picture && encoded.isEmpty();
        if (unreadable)
            return false;
        if (want.preview)
            written = written && assets.spool(want.preview, preview);
        if (want.picture)
            written = written && assets.spool(want.picture, encoded);
        return written;
    };
    // Lossless and alpha pictures get their define bodies on the workers.
    BwObjectProject::RawEncoder encode;
    // JPEG pictures are passed without an encoder. The others are encoded on the workers, and a
    // missing processed image becomes a transparent picture of the full size.
    if (format != 1) {
        encode = [kind, quality, size = QSize(pictureWidth, pictureHeight)](BwImage *processed) {
            QImage picture = processed ? processed->toQImage() : QImage();
            if (picture.isNull()) {
                picture = QImage(size, QImage::Format_ARGB32);
                picture.fill(Qt::transparent);
            }
            return FlashAssets::pictureBody(kind, picture, quality);
        };
    }
    // Success returns without an error. Otherwise the cause is chosen in this order: an unreadable
    // picture, then a spool failure, and anything else counts as a cancel.
    if (written
        && project->streamRawCache(quality, flashConfig->previewQuality(), format == 1, QSize(pictureWidth, pictureHeight),
                                   previewSize, previews ? previewType : PreviewNone, order, sink, progress, encode))
        return;
    if (unreadable)
        addErrorMsg(QCoreApplication::translate("Export", "The movie is not written: a picture cannot be read."));
    else if (!written)
        addErrorMsg(QCoreApplication::translate("Export", "Can not write the movie's pictures: %1").arg(assets.spoolError()));
    else
        wasCancelled = true;
}

void BwFlashAS3Object::addEmbeddedTile(BwImage *tile, int quality, int x, int y, const QString &prefix, int level)
{
    // E.g. 3 levels, level 1 and tile 2, 1 give frame 1000 + 3 + 200 × 2 = 1403.
    const int levels = int(flashConfig->levelTiles.size());
    assets.addRawJpeg(getImageJpeg(tile, quality), QStringLiteral("%1_%2_%3").arg(prefix).arg(x).arg(y),
                      1000 + x + y + 200 * (levels - level));
}

void BwFlashAS3Object::addQtHotspots(BwProgress *progress)
{
    BwProgress *sub = progress ? progress->getSubProgress() : nullptr;
    const int reuse = project->config->hotspots->reuseType();
    // Each reuse flag collapses its axis to a single slot, so that slot's index picture serves the
    // whole axis.
    const int columns = (reuse & HotspotReuseColumn) ? 1 : project->columns;
    const int rows = (reuse & HotspotReuseRow) ? 1 : project->rows;
    const int states = (reuse & HotspotReuseState) ? 1 : project->states;
    const QSize size(pictureWidth, pictureHeight);
    const QVector<QRgb> ramp = greyRamp();
    // The index pictures as compressed tag bodies: a few bytes where the
    // picture is hundreds of kilobytes. Masks are read here, from the
    // project; their pictures are made on idle threads, in order of the
    // slots; the slots without a mask share one blank picture.
    struct Index
    {
        QString name;
        int frame;
        QByteArray body;
    };
    std::vector<std::unique_ptr<Index>> indexes;
    QByteArray blank;
    {
        // The block bounds the job group's lifetime, and the bodies are read only after it closes.
        BwJobGroup jobs(&bwImageThreadPool, 2 * getCpuCount());
        forEachSlot(columns, rows, states, progress, [&](int column, int row, int state) {
            const QSharedPointer<BwObjectImage> slot = project->image(column, row, state, 0);
            BwImage *mask = slot ? slot->getProcessedHotspotImage(sub) : nullptr;
            // An entry is pushed for every slot, with or without a mask, so the entries follow the
            // slot order. The unique_ptr keeps each Index at a fixed address while the vector
            // grows, since the jobs hold raw pointers.
            indexes.push_back(std::make_unique<Index>(Index{slotName("__hsimg_", state, row, column),
                                                            distanceFrame(2000, column, row, state), QByteArray()}));
            if (!mask || mask->isNull()) {
                // The mask belongs to this code. It is deleted here when unused, or by the job
                // after conversion.
                delete mask;
                return;
            }
            Index *index = indexes.back().get();
            jobs.run([mask, index, ramp, size] {
                QImage picture = convertToMac(*mask);
                delete mask;
                picture.setColorTable(ramp);
                // Fast scaling takes the nearest pixel, so the grey levels stay exact and are not
                // blended.
                if (picture.size() != size)
                    picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                index->body = FlashFile::getImageBmp(picture, false);
            });
        });
    }
    for (const auto &index : indexes) {
        // Slots without a body, whether they had no mask or got an empty result, share one
        // all-zero picture, which is made only when it is first needed.
        if (index->body.isEmpty()) {
            if (blank.isEmpty()) {
                QImage picture(size, QImage::Format_Indexed8);
                picture.fill(0);
                picture.setColorTable(ramp);
                blank = FlashFile::getImageBmp(picture, false);
            }
            index->body = blank;
        }
        assets.addRawBmp32(index->body, index->name, index->frame);
    }
}
