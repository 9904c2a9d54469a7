/*
 * Builds a slot's pictures: the source, the fully processed picture, a tiled placeholder for empty
 * slots, and the area-hotspot mask. In a picture-file project the source is read from the slot's
 * file. In a movie project it comes from the movie sample chosen by the slot's grid index. The
 * hotspot mask is looked up first among the project's edited masks, then as a file beside the
 * source, then in the movie's hotspot track. Every returned picture is new, and its caller deletes
 * it. setSlotSource fills the source fields that both processingSettings and sourceSettings hand
 * on.
 */
#include "project/bwobjectimage.h"

#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/io/bwrowdecoder.h"
#include "project/bwobjectproject.h"
#include "project/bwprocessingsettings.h"
#include "project/bwthumbnailtask.h"
#include "project/sfgconfigobject.h"
#include "quicktime/quicktimevrobjectfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Pictures of an imported movie come from the movie, not from files.
bool picturesFromMovie(const BwObjectProject *project)
{
    // False without a project, so such a slot takes the file branch below, where expandFilename
    // gives an empty name.
    return project && project->inputType() == ObjectInputQtvr;
}

void setSlotSource(const BwObjectImage *slot, BwProcessingSettings *settings)
{
    const BwObjectProject *project = slot->project;
    // In a movie project whose movie is not open, none of the source fields are set, so the
    // settings carry no source at all.
    if (!picturesFromMovie(project)) {
        settings->sourceFile = slot->expandFilename();
    } else if (project->qtvrMovie) {
        // The slot's flat grid index picks the movie picture, and sampleOfPicture maps that to a
        // sample number. The sample's bytes are read here, so the settings carry the data itself
        // as well as the movie's name.
        settings->sourceSample = project->qtvrMovie->sampleOfPicture(project->imageIndexOf(slot));
        settings->sourceData = project->qtvrMovie->readSample(project->qtvrImageTrack, settings->sourceSample);
        settings->sourceMovie = project->qtvrMovie->fileName();
    }
}

} // namespace

bool BwObjectImage::hasPicture() const
{
    // In a movie project every slot counts as having a picture as soon as the movie is open,
    // whatever its file name holds.
    return picturesFromMovie(project) ? bool(project->qtvrMovie) : !fileName.isEmpty();
}

BwProcessingSettings BwObjectImage::processingSettings() const
{
    // Dereferences project without a check; getImage and loadSourceInfo test for a project before
    // calling this.
    BwProcessingSettings settings = project->processingSettings(getColumn(), getRow(), getState());
    setSlotSource(this, &settings);
    return settings;
}

BwProcessingSettings BwObjectImage::sourceSettings() const
{
    BwProcessingSettings settings;
    setSlotSource(this, &settings);
    return settings;
}

BwImage *BwObjectImage::getImage(BwProgress *progress)
{
    if (!project)
        return nullptr;
    // sourceDate is handed to the loader along with the progress, so that it can be updated as the
    // source is read.
    return processingSettings().loadSource(progress, &sourceDate);
}

BwImage *BwObjectImage::createEmptyImage(BwProgress *progress)
{
    // These are the defaults used without a project, without a first slot, or when the first
    // slot's picture cannot be read.
    int w = 512, h = 512;
    BwImageFormat format = BwImageFormat8;
    if (project) {
        // The size and format come from slot (0,0,0,0). Its picture is read in full only to
        // measure it, and is then deleted.
        if (const QSharedPointer<BwObjectImage> first = project->image(0, 0, 0, 0)) {
            BwImage *picture = first->getImage(progress);
            if (picture && !picture->isNull()) {
                w = picture->width;
                h = picture->height;
                format = picture->format;
            }
            delete picture;
        }
    }
    // The background has every channel at 1. When either the tile or the result cannot be made,
    // that plain picture is returned untiled.
    BwImage tile(QImage(QStringLiteral(":/images/noimage.jpg")));
    auto *result = new BwImage(w, h, format, BwColor(1, 1, 1, 1));
    if (tile.isNull() || result->isNull())
        return result;
    // The tile is rewritten pixel by pixel into the result's format, so that the copies below go
    // between pictures of one format.
    if (tile.format != format) {
        BwImage converted(tile.width, tile.height, format, BwColor(0, 0, 0, 0));
        for (int y = 0; y < tile.height; ++y)
            for (int x = 0; x < tile.width; ++x) {
                const BwColor c = tile.pixel(x, y);
                converted.setPixel(x, y, c.r, c.g, c.b, c.a);
            }
        tile = converted;
    }
    // Tiles are laid from the top-left corner, and the last tile in each direction is clipped.
    // Example: w 1000 with a 512-wide tile copies 512 columns at x 0 and 488 columns at x 512.
    for (int x = 0; x < w; x += tile.width)
        for (int y = 0; y < h; y += tile.height)
            result->copyFrom(&tile, 0, 0, qMin(tile.width, w - x), qMin(tile.height, h - y), x, y);
    return result;
}

BwImage *BwObjectImage::getProcessedImage(BwProgress *progress)
{
    BwImage *source = getImage(progress);
    if (!source)
        return nullptr;
    // An empty rectangle, scale 1 and a zero offset ask the pipeline for the whole picture at full
    // size. The source is deleted here; the caller owns only the result.
    BwImage *result = project->processImage(source, QRect(), 1.0f, getColumn(), getRow(), getState(), QPointF());
    delete source;
    return result;
}

void BwObjectImage::loadThumbnail(BwProgress *progress)
{
    if (!project)
        return;
    // Runs the thumbnail task within this call. Per the header, it refills thumbnail and
    // sourceSize and drops the JPEG and preview caches.
    BwThumbnailTask(this, progress).runHere();
}

void BwObjectImage::loadSourceInfo()
{
    if (!project)
        return;
    const BwProcessingSettings settings = processingSettings();
    // Only settings that decode by region ask the row decoder for the size from the file's header.
    // Otherwise size stays invalid, and the whole thumbnail is rebuilt below to learn it.
    const QSize size = settings.decodesRegion() ? BwRowDecoder::pictureSize(settings.sourceFile) : QSize();
    if (size.isValid()) {
        sourceSize = size;
        sourceDate = QFileInfo(settings.sourceFile).lastModified();
        return;
    }
    loadThumbnail(nullptr);
}

QString BwObjectImage::expandHotspotFilename() const
{
    if (!project)
        return QString();
    QString source;
    QString position;
    // In a movie project the mask name follows the movie file, with _column, _row and _state
    // suffixes for each dimension larger than 1. Example: 24 columns, 3 rows, 1 state and index 50
    // give 50 % 24 = 2 and (50 / 24) % 3 = 2, so the suffix is _2_2.
    if (project->inputType() == ObjectInputQtvr && project->config) {
        source = project->expandFilename(project->config->filename(), true);
        const int index = project->imageIndexOf(this);
        const int columns = project->columns, rows = project->rows, states = project->states;
        if (columns > 1)
            position += QLatin1Char('_') + QString::number(index % columns);
        if (rows > 1)
            position += QLatin1Char('_') + QString::number((index / columns) % rows);
        if (states > 1)
            position += QLatin1Char('_') + QString::number((index / (columns * rows)) % states);
    } else {
        source = expandFilename();
    }
    // A slot without a project-expanded name, or a movie project naming no movie, has no mask
    // file.
    if (source.isEmpty())
        return QString();
    return hotspotFilename(source, position);
}

QString BwObjectImage::hotspotFilename(const QString &picture, const QString &position)
{
    // Example: /a/b/pic.tar.jpg with position _2 gives /a/b/pic.tar_2_hs.png, since
    // completeBaseName drops only the last suffix.
    const QFileInfo info(picture);
    QString folder = info.path();
    // info.path() ends in a slash only for a root folder; the check keeps the slash from being
    // doubled there.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + info.completeBaseName() + position + QStringLiteral("_hs.png");
}

QStringList BwObjectImage::withoutHotspotMasks(const QStringList &files)
{
    // Both sides are cleaned because a bare name gets a ./ folder from hotspotFilename. For
    // example, pic.jpg gives ./pic_hs.png, which must match pic_hs.png in the list.
    QSet<QString> masks;
    for (const QString &file : files)
        masks.insert(QDir::cleanPath(hotspotFilename(file)));
    QStringList pictures;
    for (const QString &file : files) {
        if (!masks.contains(QDir::cleanPath(file)))
            pictures.append(file);
    }
    return pictures;
}

BwImage *BwObjectImage::getHotspotImage(BwProgress *progress)
{
    // A mask the hotspot editor changed comes first, then the mask file
    // beside the picture (or the movie). Its pixel values are the hotspots,
    // so it is read by index and handed on in the system palette.
    const QString name = expandHotspotFilename();
    if (project && !name.isEmpty()) {
        const QImage indices = project->hotspotMask(name);
        if (!indices.isNull())
            return new BwImage(indices);
    }
    if (!name.isEmpty() && QFileInfo(name).isFile()) {
        // Unreadable: the loader reports why.
        auto *mask = new BwImage;
        mask->load(name, progress);
        return mask;
    }
    // A movie input's own masks are the samples of its hotspot track.
    if (!project || project->inputType() != ObjectInputQtvr || !project->qtvrMovie || !project->qtvrHotspotTrack)
        return nullptr;
    QuickTimeVrObjectFile *movie = project->qtvrMovie.get();
    // A track of reused masks holds fewer pictures than the grid.
    const int sample = movie->sampleOfPicture(project->imageIndexOf(this));
    if (sample >= movie->sampleCount(project->qtvrHotspotTrack))
        return nullptr;
    const QByteArray data = movie->readSample(project->qtvrHotspotTrack, sample);
    // A sample that hotspotIndices cannot turn into an index picture is decoded as an ordinary
    // picture instead.
    const QImage indices = BwObjectProject::hotspotIndices(QImage::fromData(data));
    if (!indices.isNull())
        return new BwImage(indices);
    BwImage *mask = BwProcessingSettings::decodeSample(data, progress);
    // The picture number in the message counts from 1, so sample 0 is reported as picture 1.
    if (!mask && progress)
        progress->reportError(
            QCoreApplication::translate("BwObjectImage", "Hotspot picture %1 of the movie '%2' is damaged.")
                .arg(sample + 1)
                .arg(isolatedPath(movie->fileName())));
    return mask;
}

BwImage *BwObjectImage::getProcessedHotspotImage(BwProgress *progress)
{
    BwImage *mask = getHotspotImage(progress);
    if (!mask)
        return nullptr;
    // A mask whose output rectangle is its whole area is returned uncut. Otherwise the cut is
    // filled with 0,0,0,0 where it lies outside the mask, and the uncut mask is deleted.
    const QRect rect = project->getImageRect(mask, getColumn(), getRow(), getState());
    if (rect == QRect(0, 0, mask->width, mask->height))
        return mask;
    BwImage *cut = BwProcessingSettings::cut(mask, rect, BwColor(0, 0, 0, 0));
    delete mask;
    return cut;
}
