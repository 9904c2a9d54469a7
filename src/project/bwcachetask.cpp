/*
 * Renders one picture slot into encoded bytes and a preview in stages that share their results as
 * members, so they must run in order. front() loads a prepared picture or the source, scales it to
 * the requested size and records scale and offset against source pixels. middle() fetches a mask
 * with those values, and back() post-processes, encodes and builds the preview. done() hands
 * everything to the request's deliver callback or stores it on the slot.
 */
#include "project/bwcachetask.h"

#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectimage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

BwCacheTask::BwCacheTask(const QSharedPointer<BwObjectImage> &slot, const BwCacheRequest &request,
                         BwProgress *progress)
    : BwPipelineTask(progress)
    , slot(slot)
    , project(slot->project)
    , column(slot->getColumn())
    , row(slot->getRow())
    , state(slot->getState())
    , request(request)
    , settings(slot->processingSettings())
    , hasSource(settings.hasSource())
{
    // The memory estimate comes from the requested size before anything is loaded.
    estimate = settings.estimateBytes(request.size);
}

BwCacheTask::~BwCacheTask()
{
    // picture is still set here only if back() did not run, since back() deletes it and sets it to
    // null.
    delete picture;
}

void BwCacheTask::front()
{
    timer.start();
    const QSize size = request.size;
    int reduction = 1;
    // loadPre may decode at reduced size and report the factor through reduction, which otherwise
    // stays 1.
    BwImage *pre = settings.loadPre(size, pixelProgress(), &date, &rect, &reduction);
    if (pre) {
        measured = pre->bytesPerLine() * pre->height;
    } else {
        BwImage *source = settings.loadSource(pixelProgress(), &date);
        if (source && !source->isNull()) {
            rect = settings.imageRect(QSize(source->width, source->height));
            pre = settings.pre(source, rect);
            measured = (source->bytesPerLine() + pre->bytesPerLine()) * qMax(source->height, pre->height);
        }
        delete source;
    }
    // When nothing could be loaded, picture stays null, and back() decides between leaving the
    // output empty and making a blank.
    if (!pre || pre->isNull()) {
        delete pre;
        return;
    }
    if (reduction == 1 && pre->width == size.width() && pre->height == size.height()) {
        picture = pre;
    } else {
        // A reduced pixel u spans source pixels d u .. d u + d - 1: this shift
        // keeps the samples where the full-size picture has them, and the
        // rectangle spans a part of a partial last pixel.
        const qreal shift = qreal(1 - reduction) / reduction;
        picture = new BwImage;
        // If scaling fails, picture is null as though nothing had loaded.
        if (!picture->scaledShifted(pre, nullptr, unsigned(qMax(size.width(), 0)), unsigned(qMax(size.height(), 0)),
                                    QPointF(shift, shift), QSizeF(rect.size()) / reduction)) {
            delete picture;
            picture = nullptr;
        }
    }
    if (picture != pre)
        delete pre;
    // Scale and offset relate the picture to source pixels, whatever the decoder reduced.
    const double s = double(size.width()) / double(rect.width());
    scale = float(s);
    offset = QPointF(rect.left() - rect.left() / s, rect.top() - rect.top() / s);
}

void BwCacheTask::middle()
{
    if (picture && settings.masksEnabled)
        mask = project->getMaskImage(column, row, state, QSize(picture->width, picture->height), rect, scale, offset);
}

void BwCacheTask::back()
{
    // A slot that has a source but no picture is not encoded; only setPreview is raised, so done()
    // writes the encoded and preview members as they are.
    if (!picture && hasSource) {
        setPreview = true;
        return;
    }
    const QSize size = request.size;
    // A slot with no source gets a transparent 8-bit blank of the requested size, with negative
    // sizes clamped to 0.
    BwImage *output = picture ? settings.post(picture, mask, scale)
                              : new BwImage(qMax(size.width(), 0), qMax(size.height(), 0), BwImageFormat8,
                                            BwColor(0, 0, 0, 0));
    delete picture;
    picture = nullptr;
    qDebug() << "Processing Time: " << timer.elapsed() << " ms";
    output->options.insert("optimize", true);
    // A custom encoder replaces the JPEG or PNG path, and only the built-in path can set problem.
    if (request.encode) {
        encoded = request.encode(output);
    } else {
        const BwEncodedPicture result = request.jpeg ? encodeJpeg(output, request.quality) : encodePNG(output);
        encoded = result.bytes;
        if (!result.error.isEmpty())
            problem = refusal(result.error);
    }

    // With PreviewNone, no preview is made, but done() still writes the preview member to the
    // slot.
    if (request.preview == PreviewNone) {
        setPreview = true;
    } else if (request.previewSize.width() > 0 && request.previewSize.height() > 0) {
        BwImage small;
        small.scaled(output, nullptr, unsigned(request.previewSize.width()), unsigned(request.previewSize.height()));
        QImage image = small.toQImage();
        if (request.preview == PreviewGrayscale)
            convertToGrayscale(&image);
        else if (request.preview == PreviewSepia)
            convertToSepia(&image);
        // The preview is shown in the picture's colours: it keeps its profile.
        BwImage toned(image);
        toned.icc = output->icc;
        preview = getImageJpeg(&toned, request.previewQuality);
        setPreview = true;
    }
    delete output;
}

QString BwCacheTask::refusal(const QString &reason) const
{
    const QString source = settings.sourceFile.isEmpty() ? settings.sourceMovie : settings.sourceFile;
    // A blank slot with no file or movie is named by its coordinates.
    if (source.isEmpty())
        return QCoreApplication::translate("BwObjectImage",
                                           "The blank picture of column %1, row %2, state %3 can't be published: %4")
            .arg(column)
            .arg(row)
            .arg(state)
            .arg(reason);
    return QCoreApplication::translate("BwObjectImage", "Picture '%1' can't be published: %2")
        .arg(isolatedPath(source), reason);
}

void BwCacheTask::done()
{
    // The source date is kept only when a loader set a valid one.
    if (date.isValid())
        slot->sourceDate = date;
    if (request.deliver) {
        // The callback receives the results by move, and the slot's caches stay untouched.
        request.deliver(slot.get(), std::move(encoded), std::move(preview), problem);
        return;
    }
    slot->cacheProblem = problem;
    // Only one cache kind is kept: a JPEG result clears the PNG cache and the reverse.
    if (request.jpeg) {
        slot->jpegCache = encoded;
        slot->pngCache.clear();
    } else {
        slot->pngCache = encoded;
        slot->jpegCache.clear();
    }
    if (setPreview)
        slot->previewCache = preview;
}
