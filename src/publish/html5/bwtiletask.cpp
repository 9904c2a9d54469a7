#include "publish/html5/bwtiletask.h"

#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "publish/html5/halfscale.h"

#include <QDebug>

#include <cmath>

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
    // The front step holds the cut picture (decoded straight into it where
    // the reader can); the back step the picture and the next level, or the
    // picture and its post-processed copy when masks are painted.
    const qint64 bytes = 4 * qint64(qMax(sourceSize.width(), 0)) * qMax(sourceSize.height(), 0);
    estimate = settings.estimateBytes(sourceSize);
    backEstimate = settings.masksEnabled ? 2 * bytes : bytes + bytes / 4;
}

BwTileTask::~BwTileTask()
{
    delete picture;
}

void BwTileTask::front()
{
    // A JPEG source is decoded only within the output rectangle, at full size.
    int reduction = 1;
    picture = settings.loadPre(QSize(), pixelProgress(), nullptr, &rect, &reduction);
    if (picture) {
        loaded = !picture->isNull();
        measured = picture->bytesPerLine() * picture->height;
        if (!loaded)
            useBlank();
        unreadable = !loaded && !settings.sourceFile.isEmpty();
        return;
    }
    BwImage *source = settings.sourceFile.isEmpty() ? nullptr : settings.loadSource(pixelProgress(), nullptr);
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
    unreadable = !loaded && !settings.sourceFile.isEmpty();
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
    if (!loaded || !settings.masksEnabled)
        return;
    const QVector<QSize> sizes = levelSizes(QSize(picture->width, picture->height), levels);
    for (const QSize &size : sizes) {
        const float s = float(double(size.width()) / double(sourceSize.width()));
        const QPointF offset((s - 1) * rect.left() / s, (s - 1) * rect.top() / s);
        masks.append(project->getMaskImage(column, row, state, size, rect, s, offset));
    }
}

void BwTileTask::back()
{
    // Each level is scaled from the previous one; a picture is freed as soon
    // as nothing needs it any more, so a task holds at most two levels and
    // one post-processed copy, of a band of tile rows when only sharpening
    // needs it.
    if (unreadable)
        return;
    BwImage *current = picture;
    picture = nullptr;
    const bool post = loaded && (settings.sharpenEnabled || settings.masksEnabled);
    const int count = levels.size();
    for (int i = 0; i < count; ++i) {
        const int w = levels.at(i).width;
        if (current->width != w && current->width > 0) {
            const qint64 h = qint64(w) * current->height / current->width;
            if (qint64(w) * h > 0) {
                qDebug() << "Scale level " << i << " to " << w << "," << h;
                BwImage *scaled = halveImage(current, w, int(h));
                if (!scaled) {
                    scaled = new BwImage;
                    scaled->scaled(current, nullptr, unsigned(w), unsigned(h));
                }
                delete current;
                current = scaled;
            }
        }
        const float s = float(double(current->width) / double(sourceSize.width()));
        QMap<QChar, int> variables;
        variables[QLatin1Char('c')] = gridIndex;
        variables[QLatin1Char('r')] = i;
        variables[QLatin1Char('l')] = count - 1 - i;
        const QString prefix = QStringLiteral("mres_%1_%2").arg(gridIndex).arg(count - 1 - i);
        if (post && !settings.masksEnabled) {
            tileSharpenedInBands(current, variables, levels.at(i).embed, prefix, i);
        } else {
            BwImage *levelPicture = post ? settings.post(current, masks.value(i), s) : current;
            tiler.tileLevel(levelPicture, variables, levels.at(i).embed, prefix, i);
            if (levelPicture != current)
                delete levelPicture;
        }
    }
    delete current;
}

void BwTileTask::tileSharpenedInBands(BwImage *level, const QMap<QChar, int> &variables, bool embed,
                                      const QString &prefix, int index)
{
    // Each band is sharpened from the whole level, so its rows come out as
    // in the whole level's; one band picture serves every band.
    BwImage band;
    const int rows = (level->height + tiler.tileSize - 1) / tiler.tileSize;
    for (int row = 0; row < rows; ++row) {
        const int top = tiler.bandTop(row);
        const int height = tiler.bandBottom(row, level->height) - top;
        if (band.width != level->width || band.height != height) {
            band.init(level->width, height, level->format, BwColor(0, 0, 0, -1));
            band.copyMetaData(level);
        }
        settings.postRows(level, top, &band);
        tiler.tileRows(&band, top, level->height, row, row, variables, embed, prefix, index);
    }
}
