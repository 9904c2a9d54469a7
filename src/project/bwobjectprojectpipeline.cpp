/*
 * Turns a project's configuration into the geometry and settings used to process one grid slot's
 * picture. The crop, the per-slot transform and the dewobble offsets combine into a slot's source
 * rectangle. processingSettings gathers crop, levels, sharpen and mask values into one
 * BwProcessingSettings. processImage runs that object's pre step and then its post step, with the
 * mask picture from getMaskImage. Without a config the offsets are zero and the settings stay
 * unconfigured.
 */
#include "project/bwobjectproject.h"

#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwprocessingsettings.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/sfgconfigobjecttransform.h"
#include "quicktime/quicktimevrobjectfile.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSettings>

namespace {

BwColor colourOf(const QColor &colour)
{
    // QColor channels become 0–1 floats, alpha included.
    return BwColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), float(colour.alphaF()));
}

} // namespace

// With cropped set and cropping enabled, the crop size is returned; otherwise the first slot's
// source size. 1x1 is returned when there is no first slot, or when the width is 10 or less.
QSize BwObjectProject::imageSize(bool cropped)
{
    if (cropped && config && config->imageProcessing->crop->enable()) {
        const SfgConfigObjectCrop *crop = config->imageProcessing->crop;
        return QSize(crop->width(), crop->height());
    }
    const QSharedPointer<BwObjectImage> first = image(0, 0, 0, 0);
    if (!first)
        return QSize(1, 1);
    // A width under 10 counts as not yet known, so the thumbnail is loaded before the size is
    // read.
    if (first->sourceSize.width() < 10)
        first->loadThumbnail(nullptr);
    QSize size = first->sourceSize;
    // A movie tells its pictures' size also when its first one is damaged.
    if (size.width() < 0 && inputType() == ObjectInputQtvr && qtvrMovie)
        size = qtvrMovie->pictureSize(qtvrImageTrack);
    // E.g. a source still at width -1 with no movie to ask gives 1x1.
    if (size.width() <= 10)
        return QSize(1, 1);
    return size;
}

// Without cropping, the rectangle starts at the origin and has the given picture's size, or
// imageSize(true) when no picture is passed.
QRect BwObjectProject::getCropRect(BwImage *picture)
{
    if (config && config->imageProcessing->crop->enable()) {
        const SfgConfigObjectCrop *crop = config->imageProcessing->crop;
        return QRect(crop->xpos(), crop->ypos(), crop->width(), crop->height());
    }
    return QRect(QPoint(0, 0), picture ? QSize(picture->width, picture->height) : imageSize(true));
}

QRect BwObjectProject::getImageRect(BwImage *picture, int column, int row, int state)
{
    int x = 0, y = 0;
    // getCombinedOffsets takes the row before the column, unlike this method.
    getCombinedOffsets(x, y, row, column, state);
    return getCropRect(picture).translated(x, y);
}

// Offsets add up only with the transform section enabled: the slot's individual offset, then the
// dewobble offset, then the row's dewobble shift. E.g. (3,0) + (-1,2) + (0,5) gives (2,7).
void BwObjectProject::getCombinedOffsets(int &x, int &y, int row, int column, int state)
{
    x = y = 0;
    if (!config || !config->imageProcessing->transform->enable())
        return;
    const SfgConfigObjectTransform *transform = config->imageProcessing->transform;
    if (const auto *individual = transform->getIndividualTransformByRowColumnState(row, column, state)) {
        x += individual->offX();
        y += individual->offY();
    }
    int dx = 0, dy = 0;
    getDewobbleOffset(dx, dy, row, column, state);
    x += dx;
    y += dy;
    getDewobbleRowOffset(dx, dy, row, column, state);
    x += dx;
    y += dy;
}

void BwObjectProject::getDewobbleOffset(int &x, int &y, int row, int column, int state)
{
    x = y = 0;
    if (!config)
        return;
    const auto *node = config->imageProcessing->transform->getDewobbleTransformByRowState(row, state);
    if (!node)
        return;
    // The offset is derived from the major and minor offsets, the anchor picture, and the column's
    // place among all columns.
    const QPoint offset = bwDewobbleOffset(node->majorOffX(), node->majorOffY(), node->minorOffX(),
                                           node->minorOffY(), node->anchorImage(), column, columns);
    x = offset.x();
    y = offset.y();
}

// Needs no column: every slot of one row and state gets the same shift.
void BwObjectProject::getDewobbleRowOffset(int &x, int &y, int row, int /*column*/, int state)
{
    x = y = 0;
    if (!config)
        return;
    if (const auto *node = config->imageProcessing->transform->getDewobbleTransformByRowState(row, state)) {
        x = node->rowOffX();
        y = node->rowOffY();
    }
}

BwProcessingSettings BwObjectProject::processingSettings(int column, int row, int state)
{
    BwProcessingSettings s;
    // The tiled choice comes from the application settings, so it is set even without a config.
    s.tiled = QSettings().value("general/usetiledimage", false).toBool();
    if (!config)
        return s;
    s.configured = true;
    const SfgConfigObjectImageProcessing *processing = config->imageProcessing;
    const SfgConfigObjectCrop *crop = processing->crop;
    s.cropEnabled = crop->enable();
    s.cropRect = QRect(crop->xpos(), crop->ypos(), crop->width(), crop->height());
    // Degrees become whole quarter turns: 270 gives 3, and a value between steps rounds toward
    // zero.
    s.quarterTurns = crop->orientation() / 90;
    s.background = colourOf(crop->bgColor());
    int x = 0, y = 0;
    getCombinedOffsets(x, y, row, column, state);
    s.offset = QPoint(x, y);

    const SfgConfigObjectLevels *levels = processing->levels;
    s.levelsEnabled = levels->enable();
    if (s.levelsEnabled) {
        s.blackPoint = levels->blackPoint();
        s.gamma = levels->gamma();
        s.whitePoint = levels->whitePoint();
        s.neutral = BwColor(levels->neutralColorRed(), levels->neutralColorGreen(), levels->neutralColorBlue(), 0);
    }

    const SfgConfigObjectSharpen *sharpen = processing->sharpen;
    s.sharpenEnabled = sharpen->enable();
    if (s.sharpenEnabled) {
        s.amount = float(sharpen->amount());
        s.radius = float(sharpen->radius());
        s.threshold = float(sharpen->threshold());
    }

    const SfgConfigObjectMasks *masks = processing->masks;
    // A negative column turns masks off, whatever the config says.
    s.masksEnabled = masks->enable() && column >= 0;
    if (s.masksEnabled) {
        s.maskColour = colourOf(masks->color());
        s.feather = masks->feather();
    }
    return s;
}

BwImage *BwObjectProject::processImagePre(BwImage *picture, QRect rect, int column, int row, int state)
{
    if (!picture)
        return nullptr;
    // An invalid rect, such as a default QRect, stands for the slot's own rectangle.
    if (!rect.isValid())
        rect = getImageRect(picture, column, row, state);
    return processingSettings(column, row, state).pre(picture, rect);
}

BwImage *BwObjectProject::processImagePost(BwImage *picture, QRect rect, float scale, int column, int row,
                                           int state, QPointF offset)
{
    if (!picture)
        return nullptr;
    if (!rect.isValid())
        rect = getImageRect(picture, column, row, state);
    const BwProcessingSettings settings = processingSettings(column, row, state);
    QImage mask;
    if (settings.masksEnabled)
        mask = getMaskImage(column, row, state, QSize(picture->width, picture->height), rect, scale, offset);
    return settings.post(picture, mask, scale);
}

BwImage *BwObjectProject::processImage(BwImage *picture, QRect rect, float scale, int column, int row, int state,
                                       QPointF offset)
{
    QElapsedTimer timer;
    timer.start();
    // A null picture gives null from the pre step, and the post step passes null on. The
    // intermediate picture is deleted here, and the result goes to the caller.
    BwImage *pre = processImagePre(picture, rect, column, row, state);
    BwImage *result = processImagePost(pre, rect, scale, column, row, state, offset);
    delete pre;
    qDebug() << "Processing Time: " << timer.elapsed() << " ms";
    return result;
}
