/*
 * Turns pictures by quarter turns and resamples them through a 3-D matrix. Turning builds a new
 * picture of the turned size and copies into it block by block, with each 256 x 256 source block
 * and its destination rectangle locked together. transform instead splits its own rows among
 * TransformationThread jobs that read the source picture.
 */
#include "image/bwimage.h"

#include "foundation/bwprogress.h"
#include "image/bwlinearrow.h"
#include "image/bwmatrix3d.h"
#include "image/bwimagethread.h"
#include "image/bwtiledimage.h"
#include "image/transformationthread.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <cstring>

namespace {

// Copies src turned clockwise by quarter turns (0 to 3) into dst, which has
// the turned size and src's format, one 256 x 256 source block at a time with
// the block and its destination pinned.
void rotateInto(BwImage *src, BwImage *dst, int quarterTurns)
{
    // Bytes per pixel are taken as the format value times four channels.
    const int W = src->width, H = src->height, bpp = src->format * 4;
    for (int bx = 0; bx < W; bx += 256) {
        for (int by = 0; by < H; by += 256) {
            const int ex = std::min(bx + 256, W) - 1, ey = std::min(by + 256, H) - 1;
            int dx1, dy1, dx2, dy2;
            switch (quarterTurns) {
            // Destination rectangle of the block. Example for one clockwise turn of a picture H
            // rows high: block columns bx to ex become destination rows bx to ex, and block rows
            // by to ey become destination columns H - 1 - ey to H - 1 - by.
            case 1: dx1 = H - 1 - ey; dy1 = bx; dx2 = H - 1 - by; dy2 = ex; break;
            case 2: dx1 = W - 1 - ex; dy1 = H - 1 - ey; dx2 = W - 1 - bx; dy2 = H - 1 - by; break;
            case 3: dx1 = by; dy1 = W - 1 - ex; dx2 = ey; dy2 = W - 1 - bx; break;
            default: dx1 = bx; dy1 = by; dx2 = ex; dy2 = ey; break;
            }
            src->lock(bx, by);
            dst->lockRect(dx1, dy1, dx2, dy2);
            for (int y = by; y <= ey; ++y) {
                const uchar *p = BwLinearRow::address(src, bx, y, false);
                if (quarterTurns == 0) {
                    // A destination run may cross a tile edge only for a tiled target.
                    for (int x = bx; x <= ex;) {
                        const int run = std::min(ex + 1 - x, 256 - (x & 255));
                        std::memcpy(BwLinearRow::address(dst, x, y, true), p + (x - bx) * bpp, size_t(run) * bpp);
                        x += run;
                    }
                    continue;
                }
                for (int x = bx; x <= ex; ++x, p += bpp) {
                    int tx, ty;
                    switch (quarterTurns) {
                    // A clockwise turn sends source (x, y) to (H - 1 - y, x). Example: in a 4 x 2
                    // picture the top-left pixel lands at (1, 0), the top-right corner of the 2 x
                    // 4 result.
                    case 1: tx = H - 1 - y; ty = x; break;
                    case 2: tx = W - 1 - x; ty = H - 1 - y; break;
                    default: tx = y; ty = W - 1 - x; break;
                    }
                    std::memcpy(BwLinearRow::address(dst, tx, ty, true), p, size_t(bpp));
                }
            }
            dst->unlockRect(dx1, dy1, dx2, dy2);
            src->unlock(bx, by);
            // Lets the destination drop cached blocks after each block is written.
            dst->cleanCache();
        }
    }
}

BwImage *rotated(BwImage *src, BwImage *result, int quarterTurns)
{
    const bool odd = quarterTurns % 2 != 0;
    // Any odd count, negative odd ones included, swaps the sides.
    result->init(odd ? src->height : src->width, odd ? src->width : src->height, src->format, BwColor(0, 0, 0, 0));
    result->copyMetaData(src); // init clears the profile
    // Counts outside 0 to 3 and empty pictures return the freshly initialised result with no
    // pixels copied.
    if (quarterTurns >= 0 && quarterTurns <= 3 && result->width > 0 && result->height > 0)
        rotateInto(src, result, quarterTurns);
    return result;
}

} // namespace

bool BwImage::transform(BwImage *source, BwMatrix3d<float> matrix, BwProgress *progress, bool filtered)
{
    // This picture is the output and must already have its size; neither side may exceed the
    // thread size limit.
    if (!source || source == this || !BwImageThread::acceptableSize(source->width, source->height) ||
        width > BwImageThread::MaxSide || height > BwImageThread::MaxSide)
        return false;
    copyMetaData(source);
    QElapsedTimer timer;
    timer.start();
    if (progress) {
        progress->start();
        progress->setLabel(tr("Image transformation..."));
        progress->setMaximum(height);
    }
    qDebug() << "start image transform";
    runImageJobs(height, source, this, progress, [&] {
        auto *job = new TransformationThread;
        job->matrix = matrix;
        job->filtered = filtered;
        return job;
    });
    qDebug() << "Transformation time " << timer.elapsed() << " ms";
    // Without a progress object the result is true; with one, a cancel that it records gives
    // false.
    if (!progress)
        return true;
    progress->stop();
    return !progress->canceled();
}

BwImage *BwImage::rotate(int quarterTurns)
{
    return rotated(this, new BwImage, quarterTurns);
}

BwImage *BwTiledImage::rotate(int quarterTurns)
{
    return rotated(this, new BwTiledImage, quarterTurns);
}
