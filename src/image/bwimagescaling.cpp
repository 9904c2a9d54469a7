/*
 * Rescales a source BwImage into this one with one of several scalers. Each public method sizes
 * the destination through prepareDestination and sets up the progress with the destination height
 * as its maximum. It then runs its kind of job over the destination rows, split among the pool
 * threads by runImageJobs except in scaled_nothread. Each method returns false when setup fails or
 * the progress was cancelled. scaleImage and scaled_nothread also refuse an empty source or a
 * progress that is already cancelled.
 */
#include "image/bwimage.h"

#include "foundation/bwprogress.h"
#include "image/fastscalethread.h"
#include "image/scaleimagethread.h"
#include "image/scalethread.h"

#include <QDebug>
#include <QElapsedTimer>


namespace {

// Sizes the destination for a scaler: w x h when w is not 0 (cleared to
// transparent black in its own format), else its present size. False when
// the size is unusable or the memory cannot be had.
bool prepareDestination(BwImage *dst, BwImage *src, unsigned w, unsigned h)
{
    // Rejects a missing source, scaling a picture into itself, and source sides outside the limits
    // the jobs accept.
    if (!src || src == dst || !BwImageThread::acceptableSize(src->width, src->height))
        return false;
    if (w != 0) {
        if (w > unsigned(BwImageThread::MaxSide) || h > unsigned(BwImageThread::MaxSide))
            return false;
        if (dst->init(int(w), int(h), dst->format, BwColor(0, 0, 0, 0)) && h != 0)
            return false;
    }
    // Checked again because a requested width of 0 keeps the destination's present size, which was
    // not checked above.
    if (dst->width > BwImageThread::MaxSide || dst->height > BwImageThread::MaxSide)
        return false;
    dst->copyMetaData(src);
    return true;
}

void startProgress(BwProgress *progress, const QString &label, int maximum)
{
    if (progress) {
        progress->start();
        progress->setLabel(label);
        progress->setMaximum(maximum);
    }
}

bool finishProgress(BwProgress *progress)
{
    // Without a progress nothing can cancel, so the run counts as finished.
    if (!progress)
        return true;
    progress->stop();
    return !progress->canceled();
}

// Sizes the destination of a separable scaler; false when it cannot start.
bool startSeparable(BwImage *dst, BwImage *src, BwProgress *progress, unsigned w, unsigned h)
{
    if (!src || src->width <= 0 || src->height <= 0 || (progress && progress->canceled()))
        return false;
    if (!prepareDestination(dst, src, w, h) || dst->width <= 0 || dst->height <= 0)
        return false;
    startProgress(progress, BwImage::tr("Image rescaling..."), dst->height);
    return true;
}

} // namespace

bool BwImage::scaled(BwImage *source, BwProgress *progress, unsigned w, unsigned h)
{
    // Scales with a zero shift and a default extent.
    return scaledShifted(source, progress, w, h, QPointF());
}

bool BwImage::scaledShifted(BwImage *source, BwProgress *progress, unsigned w, unsigned h, QPointF shift,
                            QSizeF extent)
{
    if (!prepareDestination(this, source, w, h))
        return false;
    QElapsedTimer timer;
    timer.start();
    startProgress(progress, tr("Image rescaling..."), height);
    qDebug() << "start scaled, threads" << getCpuCount();
    // Each job gets its own copy of the shift and the extent.
    runImageJobs(height, source, this, progress, [shift, extent] {
        auto *job = new ScaleThread;
        job->shift = shift;
        job->extent = extent;
        return job;
    });
    qDebug() << "Scaling time " << timer.elapsed() << " ms";
    return finishProgress(progress);
}

bool BwImage::scaleImage(BwImage *source, BwProgress *progress, unsigned w, unsigned h)
{
    QElapsedTimer timer;
    timer.start();
    if (!startSeparable(this, source, progress, w, h))
        return false;
    qDebug() << "start scaleImage";
    runImageJobs(height, source, this, progress, [] { return new ScaleImageThread; });
    qDebug() << "Scaling time " << timer.elapsed() << " ms " << " Threads: " << getCpuCount();
    return finishProgress(progress);
}

bool BwImage::scaled_nothread(BwImage *source, BwProgress *progress, unsigned w, unsigned h)
{
    QElapsedTimer timer;
    timer.start();
    if (!startSeparable(this, source, progress, w, h))
        return false;
    qDebug() << "start scaled_nothread";
    // A single job on the calling thread covers every row, so its range is the whole picture and
    // cancel is checked after each row.
    ScaleImageThread job; // reads the configured kernel now
    job.source = source;
    job.destination = this;
    job.firstRow = 0;
    job.lastRow = height - 1;
    job.rowStep = 1;
    job.prepare();
    int counter = 0;
    for (int r = 0; r < height; ++r) {
        job.scaleRow(r);
        ++counter;
        if (progress) {
            progress->setValue(counter);
            if (progress->canceled())
                break;
        }
    }
    // Called even when the loop stopped on a cancel.
    job.endRows();
    qDebug() << "Scaling time " << timer.elapsed() << " ms " << counter << " Threads: " << 1;
    return finishProgress(progress);
}

bool BwImage::fastScaled(BwImage *source, BwProgress *progress, unsigned w, unsigned h)
{
    if (!prepareDestination(this, source, w, h))
        return false;
    QElapsedTimer timer;
    timer.start();
    startProgress(progress, tr("Image rescaling..."), height);
    qDebug() << "Start fast image scaling";
    runImageJobs(height, source, this, progress, [] { return new FastScaleThread; });
    qDebug() << "Scaling time " << timer.elapsed() << " ms";
    return finishProgress(progress);
}
