#include "publish/html5/bwtiletask.h"

#include "foundation/bwjobgroup.h"
#include "image/bwimage.h"
#include "image/bwimagethread.h"
#include "image/bwtiledimage.h"
#include "image/io/bwbandaccess.h"
#include "image/io/bwrowdecoder.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "publish/html5/halfscale.h"
#include "publish/html5/levelpyramid.h"

#include <QDebug>

namespace {

// Size of each level, each scaled from the previous one as the tiling does.
QVector<QSize> levelSizes(QSize start, const QVector<TileLevelSpec> &levels)
{
    QVector<QSize> sizes;
    QSize current = start;
    for (const TileLevelSpec &level : levels) {
        if (current.width() > 0 && current.width() != level.width) {
            const qint64 h = qint64(level.width) * current.height() / current.width();
            if (qint64(level.width) * h > 0)
                current = QSize(level.width, int(h));
        }
        sizes.append(current);
    }
    return sizes;
}

} // namespace

BwTileTask::BwTileTask(const QSharedPointer<BwObjectImage> &slot, int gridIndex, const QVector<TileLevelSpec> &levels,
                       const LevelTiler &tiler, QSize sourceSize, BwProgress *progress)
    : BwPipelineTask(progress)
    , tiler(tiler)
    , project(slot->project)
    , column(slot->getColumn())
    , row(slot->getRow())
    , state(slot->getState())
    , gridIndex(gridIndex)
    , levels(levels)
    , sourceSize(sourceSize)
    , settings(slot->processingSettings())
{
    // A row-by-row source whose first level is its output rectangle is decoded
    // into the run of levels that halve it; the front step then holds that
    // run's bands (and its last level when more follow), the back step the
    // levels after it.
    if (!settings.masksEnabled && settings.decodesRegion() && tiler.encodesInMemory()) {
        qint64 held = 0;
        const QSize size = BwRowDecoder::pictureSize(settings.sourceFile, &held);
        const QRect area = size.isValid() ? settings.imageRect(size) : QRect();
        const QVector<QSize> sizes = sizesFor(area.size());
        int end = 1;
        while (end < sizes.size() && halves(sizes, end, BwImageFormat8))
            ++end;
        if (!area.isEmpty() && !sizes.isEmpty() && sizes.first() == area.size() && postInBands(sizes, 0, end)) {
            streamedLevels = end;
            const QSize lastSize = end < sizes.size() ? sizes.at(end - 1) : QSize(0, 0);
            const qint64 last = 4 * qint64(lastSize.width()) * lastSize.height();
            estimate = held + runBytes(sizes.mid(0, end)) + heldBytes(sizes.mid(0, end)) + last;
            backEstimate = 2 * last + runBytes(sizes.mid(end, 1));
            return;
        }
    }
    // The front step holds the cut picture (decoded straight into it where
    // the reader can); the back step the picture and the next level, or the
    // picture and its post-processed copy when masks are painted, and the
    // bands of the levels being tiled.
    const qint64 bytes = 4 * qint64(qMax(sourceSize.width(), 0)) * qMax(sourceSize.height(), 0);
    estimate = settings.estimateBytes(sourceSize);
    backEstimate = (settings.masksEnabled ? 2 * bytes : bytes + bytes / 4) + runBytes(sizesFor(sourceSize).mid(0, 1));
}

BwTileTask::~BwTileTask()
{
    delete picture;
}

QVector<QSize> BwTileTask::sizesFor(QSize size) const
{
    return levelSizes(size, levels);
}

bool BwTileTask::halves(const QVector<QSize> &sizes, int i, BwImageFormat format) const
{
    const QSize &above = sizes.at(i - 1);
    return format == BwImageFormat8 && sizes.at(i) == QSize((above.width() + 1) / 2, (above.height() + 1) / 2);
}

bool BwTileTask::postInBands(const QVector<QSize> &sizes, int first, int end) const
{
    if (settings.masksEnabled)
        return false;
    if (!settings.sharpens())
        return true;
    // A band's sharpening equals the whole level's when the kernel is the
    // level's whatever the band's height: it is not longer than the level is wide.
    for (int i = first; i < end; ++i) {
        const QSize &size = sizes.at(i);
        if (BwImage::unsharpMaskKernel(settings.radius, size.width(), size.height())
            != BwImage::unsharpMaskKernel(settings.radius, size.width(), 1))
            return false;
    }
    return true;
}

qint64 BwTileTask::runBytes(const QVector<QSize> &sizes) const
{
    if (sizes.isEmpty())
        return 0;
    const QSize first = sizes.first();
    const int margin = BwImage::unsharpMaskKernel(settings.radius, first.width(), first.height()) / 2;
    return LevelPyramid::bytes(sizes, 4, tiler.tileSize, tiler.overlap, margin, settings.sharpens());
}

qint64 BwTileTask::heldBytes(const QVector<QSize> &sizes)
{
    // JPEG tiles of camera pictures take about a third of a byte a pixel
    // at quality 85; half a byte leaves room (PNG tiles take more, but are
    // rarely made of photographs this large).
    qint64 pixels = 0;
    for (const QSize &size : sizes)
        pixels += qint64(size.width()) * size.height();
    return pixels / 2;
}

void BwTileTask::front()
{
    if (streamedLevels > 0 && stream())
        return;
    streamedLevels = 0;
    // A row-by-row source is decoded only within the output rectangle, at full size.
    int reduction = 1;
    picture = settings.loadPre(QSize(), pixelProgress(), nullptr, &rect, &reduction);
    if (picture) {
        loaded = !picture->isNull();
        measured = picture->bytesPerLine() * picture->height;
        if (!loaded)
            useBlank();
        unreadable = !loaded && settings.hasSource();
        return;
    }
    BwImage *source = settings.hasSource() ? settings.loadSource(pixelProgress(), nullptr) : nullptr;
    if (source && !source->isNull()) {
        loaded = true;
        rect = settings.imageRect(QSize(source->width, source->height));
        measured = source->bytesPerLine() * source->height;
        if (rect == QRect(0, 0, source->width, source->height)) {
            // Nothing to cut: the source itself is the pre-processed picture.
            picture = source;
            source = nullptr;
            if (settings.levelsEnabled)
                picture->applyLevels(picture, settings.blackPoint, settings.gamma, settings.whitePoint, settings.neutral);
        } else {
            picture = settings.pre(source, rect);
            measured += picture->bytesPerLine() * picture->height;
        }
    }
    delete source;
    if (!picture || picture->isNull())
        useBlank();
    unreadable = !loaded && settings.hasSource();
}

bool BwTileTask::stream()
{
    BwPreRows rows(settings);
    if (!rows.isOpen())
        return false;
    rect = rows.rect();
    const QVector<QSize> sizes = sizesFor(rect.size());
    if (sizes.isEmpty() || sizes.first() != rect.size() || streamedLevels > sizes.size())
        return false;
    // Damage can show as late as after the last row, so the tiles wait in
    // memory until the read is known good: a damaged picture is not tiled,
    // and the tiles written before stay.
    tiler.hold = true;
    // Halving and sharpening keep opaque rows opaque.
    tiler.opaque = rows.opaque();
    picture = tileRun(sizes, 0, streamedLevels, BwImageFormat8, rows.iccProfile(), settings.sharpens(),
                      [&rows](int, uchar *line) { rows.readRow(line); });
    tiler.hold = false;
    tiler.opaque = false;
    next = streamedLevels;
    measured = estimate;
    loaded = rows.finish(pixelProgress());
    unreadable = !loaded;
    if (loaded) {
        tiler.writeHeld(helpers);
    } else {
        tiler.held.clear();
        tiler.embedded.clear();
        delete picture;
        picture = nullptr;
    }
    return true;
}

void BwTileTask::useBlank()
{
    // A slot without a usable picture is tiled blank, so that the player
    // finds every tile it asks for.
    delete picture;
    picture = new BwImage(sourceSize.width(), sourceSize.height(), BwImageFormat8, BwColor(0, 0, 0, 1));
    rect = QRect(QPoint(0, 0), sourceSize);
    loaded = false;
}

void BwTileTask::middle()
{
    if (!loaded || !settings.masksEnabled || !picture)
        return;
    const QVector<QSize> sizes = sizesFor(QSize(picture->width, picture->height));
    for (const QSize &size : sizes) {
        const float s = float(double(size.width()) / double(sourceSize.width()));
        const QPointF offset((s - 1) * rect.left() / s, (s - 1) * rect.top() / s);
        masks.append(project->getMaskImage(column, row, state, size, rect, s, offset));
    }
}

void BwTileTask::back()
{
    if (unreadable)
        return;
    BwImage *current = picture;
    picture = nullptr;
    if (current)
        tileFrom(current, next);
}

BwImage *BwTileTask::tileRun(const QVector<QSize> &sizes, int first, int end, BwImageFormat format,
                             const QByteArray &icc, bool sharpen, const std::function<void(int y, uchar *row)> &fill)
{
    QVector<LevelPyramid::Level> run;
    for (int i = first; i < end; ++i)
        run.append({sizes.at(i), levels.at(i).embed, i});
    // Sharpening a band reads the kernel's half length of rows beyond it.
    LevelPyramid::Post post;
    int margin = 0;
    if (sharpen && settings.sharpens()) {
        margin = BwImage::unsharpMaskKernel(settings.radius, sizes.at(first).width(), sizes.at(first).height()) / 2;
        const BwProcessingSettings *steps = &settings;
        post = [steps](BwImage *band, int top, BwImage *out) {
            // Image operations of a job run on the job's thread.
            const bool inlined = bwImageJobsInline;
            bwImageJobsInline = true;
            steps->postRows(band, top, out);
            bwImageJobsInline = inlined;
        };
    }
    // Tile rows wait for an idle thread ahead of the batch's other work.
    BwJobGroup jobs(helpers, 64, 2);
    LevelPyramid pyramid(tiler, run, levels.size(), format, gridIndex, post, margin, &jobs, end < levels.size());
    pyramid.setProfile(icc);
    const int height = sizes.at(first).height();
    for (int y = 0; y < height; ++y) {
        fill(y, pyramid.nextRow());
        pyramid.rowWritten();
    }
    pyramid.finish(&tiler);
    return pyramid.takeLast();
}

void BwTileTask::tileFrom(BwImage *current, int first)
{
    // Each level is scaled from the previous one, as a run of halvings
    // where it can be; a level is held whole only where a run ends (or
    // masks are painted), so a task holds at most two whole levels.
    const int count = levels.size();
    // After a streamed run the levels are those of the output rectangle.
    const QVector<QSize> sizes = sizesFor(first == 0 ? QSize(current->width, current->height) : rect.size());
    const bool post = loaded && (settings.sharpens() || settings.masksEnabled);
    int i = first;
    while (i < count && current) {
        const QSize size = sizes.at(i);
        if (QSize(current->width, current->height) != size) {
            qDebug() << "Scale level " << i << " to " << size.width() << "," << size.height();
            BwImage *scaled = halveImage(current, size.width(), size.height());
            if (!scaled) {
                scaled = new BwImage;
                scaled->scaled(current, nullptr, unsigned(size.width()), unsigned(size.height()));
            }
            delete current;
            current = scaled;
        }
        const auto rowsOf = [](BwImage *level) {
            return [level](int y, uchar *line) { bwReadRow(level, y, line); };
        };
        if (post && !postInBands(sizes, i, i + 1)) {
            // Masks are painted on the whole level.
            const float s = float(double(current->width) / double(sourceSize.width()));
            BwImage *levelPicture = settings.post(current, masks.value(i), s);
            tileRun(sizes, i, i + 1, levelPicture->format, levelPicture->icc, false, rowsOf(levelPicture));
            delete levelPicture;
            ++i;
            continue;
        }
        // A tiled picture is scaled, not halved, into the next level.
        const bool plain = !qobject_cast<BwTiledImage *>(current);
        int end = i + 1;
        while (plain && end < count && halves(sizes, end, current->format) && postInBands(sizes, end, end + 1))
            ++end;
        BwImage *last = tileRun(sizes, i, end, current->format, current->icc, post, rowsOf(current));
        delete current;
        current = last;
        i = end;
    }
    delete current;
}
