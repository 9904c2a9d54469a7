/*
 * Turns a slot's settings into pixels by one of two paths. Either the source is loaded whole
 * (loadSource, then turn, then pre's cut and levels), or, for files the row decoder takes, only
 * the output rectangle is decoded, at a reduced size (loadPre through loadRegion). post then
 * sharpens and masks the result. estimateBytes sizes either path from the file's header, so
 * callers can budget memory before loading. BwPreRows streams the same rectangle a row at a time
 * through precomputed level tables, and reports damage from finish. bwDewobbleOffset is separate
 * geometry that places a column on an ellipse.
 */
#include "project/bwprocessingsettings.h"

#include "foundation/bwprogress.h"
#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/bwimagemask.h"
#include "image/bwleveltables.h"
#include "image/bwtiledimage.h"
#include "image/io/bwpicturefileproblem.h"
#include "image/io/bwpngheader.h"
#include "image/io/bwrowdecoder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtMath>

#include <cmath>
#include <cstring>

QRect BwProcessingSettings::imageRect(QSize source) const
{
    // The offset is applied after the choice, so it moves a crop rectangle and the whole picture
    // alike; e.g. an uncropped 100x80 source with offset (5,-3) gives (5,-3,100,80).
    const QRect rect = cropEnabled ? cropRect : QRect(QPoint(0, 0), source);
    return rect.translated(offset);
}

BwImage *BwProcessingSettings::loadSource(BwProgress *progress, QDateTime *date) const
{
    // Without a file, a movie sample is the source only when sourceSample is 0 or more; an empty
    // slot gives null and reports nothing.
    if (sourceFile.isEmpty()) {
        if (sourceSample < 0)
            return nullptr;
        // The damaged-picture message, numbered from 1, is added whenever the sample gives null,
        // whether its bytes were empty or failed to decode.
        BwImage *picture = decodeSample(sourceData, progress);
        if (!picture && progress)
            progress->reportError(QCoreApplication::translate("BwObjectImage", "Picture %1 of the movie '%2' is damaged.")
                                      .arg(sourceSample + 1)
                                      .arg(isolatedPath(sourceMovie)));
        // turn passes null through, so a failed sample still returns null.
        return turn(picture);
    }
    const QFileInfo info(sourceFile);
    if (!info.isFile()) {
        if (progress)
            progress->reportError(
                QCoreApplication::translate("BwObjectImage", "Picture file '%1' not found.")
                    .arg(isolatedPath(sourceFile)));
        return nullptr;
    }
    // tiled chooses the tile-cache picture; either kind is owned here until it is returned or
    // deleted.
    BwImage *picture = tiled ? new BwTiledImage : new BwImage;
    picture->options["strict"] = strict;
    // The reader's reasons go out with the file's name.
    BwErrorCollector reasons(progress);
    // Collecting the reasons lets a failed load put them before the damaged-file message, and lets
    // a successful load pass them on afterwards.
    if (!picture->load(sourceFile, &reasons)) {
        // A picture that is not null after a failed load got as far as its header, so it is
        // reported as damaged rather than unreadable.
        reportUnreadable(progress, !picture->isNull(), reasons.errors);
        delete picture;
        return nullptr;
    }
    // Warnings from a successful load still reach progress.
    if (progress) {
        for (const QString &message : std::as_const(reasons.errors))
            progress->reportError(message);
    }
    // The date is set only when a picture is returned.
    if (date)
        *date = info.lastModified();
    return turn(picture);
}

BwImage *BwProcessingSettings::decodeSample(QByteArray data, BwProgress *progress)
{
    // Empty bytes give null with no report; loadSource adds the message.
    if (data.isEmpty())
        return nullptr;
    auto *picture = new BwImage;
    // A picture damaged inside a movie fails instead of showing in part.
    picture->options["strict"] = true;
    // data is a copy taken by value, so fromData may be given a pointer to it.
    if (!picture->fromData(&data, progress)) {
        delete picture;
        return nullptr;
    }
    return picture;
}

namespace {

// The largest reduction whose picture of `rect` still covers `target`, with
// `rect` (in a picture of `source` pixels) on whole reduced pixels: its left
// and top edges on them, its right and bottom ones too or at the picture's
// edge, where the decoder's last reduced pixel is a partial one; beyond the
// picture, the picture's edge on them too.
int reductionFor(QRect rect, QSize target, QSize source)
{
    // Without a target size, nothing is reduced.
    if (target.width() <= 0 || target.height() <= 0)
        return 1;
    // Tries 8, 4 and 2 in turn, so the first that fits is the largest; e.g. rect (0,0,1600,1200)
    // in a 1600x1200 source for a 150x150 target fits at 8, since 1600 >= 1200 and 1200 >= 1200.
    for (int d = 8; d > 1; d /= 2) {
        const auto onGrid = [d](int start, int length, int side) {
            const int end = start + length;
            // An end short of the side must lie on the grid, and an end past it only counts when
            // the side is a multiple of d too; e.g. d=8 and side 1001: end 1001 passes, end 1000
            // passes, end 1008 fails.
            return start % d == 0 && (end == side || (end % d == 0 && (end < side || side % d == 0)));
        };
        // qint64 keeps d times a large target from overflowing int.
        if (onGrid(rect.left(), rect.width(), source.width()) && onGrid(rect.top(), rect.height(), source.height())
            && rect.width() >= qint64(d) * target.width() && rect.height() >= qint64(d) * target.height())
            return d;
    }
    return 1;
}

// `rect` in pixels of the picture reduced to 1/`d`; a partial reduced pixel
// at its end counts whole.
QRect reducedRect(QRect rect, int d)
{
    // Starts round down and sizes round up; e.g. rect (16,8,100,50) at d=8 gives (2,1,13,7).
    return QRect(rect.left() / d, rect.top() / d, (rect.width() + d - 1) / d, (rect.height() + d - 1) / d);
}

} // namespace

bool BwProcessingSettings::decodesRegion() const
{
    // loadSource turns the picture before the crop rectangle is applied, and the row decoder reads
    // the file unturned, so a crop with turns, tiled loads and movie samples all take the
    // whole-load path.
    return !tiled && !sourceFile.isEmpty() && !(cropEnabled && quarterTurns != 0)
           && BwRowDecoder::decodes(QFileInfo(sourceFile).suffix());
}

qint64 BwProcessingSettings::estimateBytes(QSize target) const
{
    if (sourceFile.isEmpty() || !QFileInfo(sourceFile).isFile())
        return 1;
    // A PNG file is described by its header alone: Qt's reader prints
    // libpng's words about a damaged one on standard error.
    const BwPngHeader png = BwPngHeader::read(sourceFile);
    // The reader gets the file only when it is not a PNG, so Qt never opens a PNG here.
    QImageReader reader;
    if (!png.png)
        reader.setFileName(sourceFile);
    // What the decoder holds beside the rows (a progressive JPEG file's
    // coefficients, at the reduction it decodes at) counts whatever is made
    // of them.
    qint64 held = 0;
    // The row decoder's size is tried first, and it also fills held; other files fall back to the
    // PNG header or to Qt's reader.
    QSize size = BwRowDecoder::pictureSize(sourceFile, &held);
    if (!size.isValid())
        size = png.png ? png.size() : reader.size();
    if (!size.isValid())
        return 0;
    // On the region path, only the reduced rectangle is held, at 4 bytes a pixel; e.g. a 4000x3000
    // cut reduced by 8 is 500x375, which is 750000 bytes plus held.
    if (target.isValid() && decodesRegion()) {
        const QRect rect = imageRect(size);
        const int d = reductionFor(rect, target, size);
        // At d=1, held stays as pictureSize gave it; a reduction asks for the figure at that d.
        if (d > 1)
            held = BwRowDecoder::heldBytes(sourceFile, d);
        const QRect reduced = reducedRect(rect, d);
        return held + qint64(reduced.width()) * reduced.height() * 4;
    }
    // Files Qt can't describe (TIFF, Photoshop) may hold 16-bit samples.
    const QImage::Format format = reader.imageFormat();
    // e.g. a 16-bit PNG counts 8 bytes a pixel, while an 8-bit one counts 4.
    const bool deep = png.png ? png.bitDepth > 8
                              : format == QImage::Format_Invalid || QImage::toPixelFormat(format).bitsPerPixel() > 32;
    const qint64 bytesPerPixel = deep ? 8 : 4;
    const qint64 source = qint64(size.width()) * size.height();
    const qint64 cutArea = cropEnabled ? qint64(cropRect.width()) * cropRect.height() : source;
    // Source and cut are counted together because cut holds both at once; e.g. 1000x1000 at 4
    // bytes with a 500x500 crop gives (1000000 + 250000) * 4 = 5000000 bytes plus held.
    return held + (source + cutArea) * bytesPerPixel;
}

BwImage *BwProcessingSettings::loadPre(QSize target, BwProgress *progress, QDateTime *date, QRect *rect,
                                       int *reduction) const
{
    // Null here sends the caller to loadSource and pre.
    if (!decodesRegion())
        return nullptr;
    const QSize size = BwRowDecoder::pictureSize(sourceFile);
    if (!size.isValid())
        return nullptr;
    *rect = imageRect(size);
    BwImage *picture = loadRegion(*rect, size, target, background, progress, date, reduction);
    // applyLevels itself skips a picture without pixels, such as the one returned for damaged
    // rows.
    if (picture)
        applyLevels(picture);
    return picture;
}

BwImage *BwProcessingSettings::loadRegion(QRect rect, QSize source, QSize target, BwColor fill, BwProgress *progress,
                                          QDateTime *date, int *reduction) const
{
    const QFileInfo info(sourceFile);
    // The reduction is handed back before anything can fail.
    const int d = reductionFor(rect, target, source);
    *reduction = d;
    QFile file(sourceFile);
    const std::unique_ptr<BwRowDecoder> decoder = BwRowDecoder::create(info.suffix(), &file);
    // A missing decoder or a file that won't open gives null, which leaves the file to the whole
    // load.
    if (!decoder || !file.open(QIODevice::ReadOnly))
        return nullptr;
    // The fill colour goes to the decoder as one 8-bit pixel's bytes, used for parts of the
    // rectangle beyond the picture.
    const BwImage fillPixel(1, 1, BwImageFormat8, fill);
    decoder->setReduction(d);
    // The region is given to the decoder in reduced pixels, matching setReduction.
    decoder->setRegion(reducedRect(rect, d), fillPixel.imageData->pixels);
    decoder->setStrict(strict);
    // A file the decoder does not take, or whose header is damaged, is left
    // to the whole load, which reports the damage.
    if (!decoder->start())
        return nullptr;
    auto picture = std::make_unique<BwImage>(decoder->width(), decoder->height(), BwImageFormat8, BwColor(0, 0, 0, -1));
    // A picture that is null although the decoder has a size gives null; a zero size goes on and
    // reads no rows.
    if (picture->isNull() && decoder->width() > 0 && decoder->height() > 0)
        return nullptr;
    bool read = true;
    // Stops at the first row that fails.
    for (int y = 0; read && y < picture->height; ++y)
        read = decoder->readRow(picture->scanLine(y));
    // Damage found in the rows is reported here: the whole load would hold
    // the whole picture only to find it again.
    if (!read || !decoder->finish()) {
        reportUnreadable(progress, *decoder);
        // A picture without pixels, rather than null, tells the caller that the damage has already
        // been reported, so the file is not loaded whole again.
        return new BwImage;
    }
    picture->fileName = info.absoluteFilePath();
    picture->suffix = info.suffix().toLower();
    decoder->describe(picture.get());
    // ICC problems are reported only for a picture that decoded.
    decoder->reportIccProblem(progress, sourceFile);
    if (date)
        *date = info.lastModified();
    return picture.release();
}

void BwProcessingSettings::reportUnreadable(BwProgress *progress, bool damaged, const QStringList &reasons) const
{
    if (!progress)
        return;
    if (damaged) {
        // A damaged file lists each reason first, then the message naming the file.
        for (const QString &reason : reasons)
            progress->reportError(reason);
        progress->reportError(
            QCoreApplication::translate("BwObjectImage", "Picture file '%1' is damaged.")
                .arg(isolatedPath(sourceFile)));
        return;
    }
    // Readers refuse some kinds (grey, CMYK) without a word: the file's header tells why.
    const QString reason = reasons.isEmpty() ? bwPictureFileProblem(sourceFile) : reasons.join(QStringLiteral("; "));
    // Reasons follow a colon, joined by "; "; e.g. two reasons become "a; b".
    progress->reportError(
        reason.isEmpty()
            ? QCoreApplication::translate("BwObjectImage", "Picture file '%1' can't be read.")
                  .arg(isolatedPath(sourceFile))
            : QCoreApplication::translate("BwObjectImage", "Picture file '%1' can't be read: %2")
                  .arg(isolatedPath(sourceFile), reason));
}

void BwProcessingSettings::reportUnreadable(BwProgress *progress, const BwRowDecoder &decoder) const
{
    // The decoder's failure text is used only when it has an error message; a refused file is
    // reported as unreadable, not damaged.
    const QStringList reasons = decoder.errorMessage().isEmpty() ? QStringList() : QStringList{decoder.failureText()};
    reportUnreadable(progress, !decoder.refused(), reasons);
}

BwImage *BwProcessingSettings::turn(BwImage *source) const
{
    // The picture is turned only when cropping; otherwise it is returned as it came.
    if (!source || !cropEnabled || quarterTurns == 0)
        return source;
    BwImage *turned = source->rotate(quarterTurns);
    // rotate gives a new picture, so the unturned one is freed here.
    delete source;
    return turned;
}

BwImage *BwProcessingSettings::cut(BwImage *source, QRect rect, BwColor fill)
{
    const QRect overlap = rect & QRect(0, 0, source->width, source->height);
    // A rectangle inside the source is overwritten whole: no fill needed.
    const BwColor background = overlap == rect ? BwColor(0, 0, 0, -1) : fill;
    // Negative sizes are clamped to 0.
    auto *sub = new BwImage(qMax(rect.width(), 0), qMax(rect.height(), 0), source->format, background);
    sub->copyMetaData(source);
    // The overlap is copied to its place relative to the rectangle; in the example above, to
    // (10,5).
    if (!sub->isNull() && !overlap.isEmpty())
        sub->copyFrom(source, overlap.x(), overlap.y(), overlap.width(), overlap.height(), overlap.x() - rect.x(),
                      overlap.y() - rect.y());
    return sub;
}

BwImage *BwProcessingSettings::pre(BwImage *source, QRect rect) const
{
    if (!source)
        return nullptr;
    // source stays the caller's to delete.
    BwImage *picture = cut(source, rect, background);
    applyLevels(picture);
    return picture;
}

void BwProcessingSettings::applyLevels(BwImage *picture) const
{
    if (levelsEnabled && !picture->isNull()) {
        qDebug() << "Levels on" << picture->width << "x" << picture->height;
        // Levels map each value on its own, so the picture is its own destination.
        picture->applyLevels(picture, blackPoint, gamma, whitePoint, neutral);
    }
}

BwImage *BwProcessingSettings::post(BwImage *picture, const QImage &mask, float scale) const
{
    if (!picture)
        return nullptr;
    // The input picture is left unchanged; rows are written into the new one.
    auto *result = new BwImage(picture->width, picture->height, picture->format, BwColor(0, 0, 0, -1));
    postRows(picture, 0, result);
    // A mask is painted only with a configuration, with masks on, and with a mask image.
    if (configured && masksEnabled && !mask.isNull()) {
        BwImageMask painter;
        painter.init(mask);
        painter.calcDistanceMap();
        // The feather is multiplied by scale so it covers the same source distance at a smaller
        // size; e.g. feather 20 at scale 0.1 gives 2.
        painter.maskImage(result, float(feather) * scale, maskColour);
    }
    result->copyMetaData(picture);
    return result;
}

bool BwProcessingSettings::sharpens() const
{
    // A zero amount or radius would change nothing, so post only copies.
    return configured && sharpenEnabled && amount != 0.0f && radius != 0.0f;
}

void BwProcessingSettings::postRows(BwImage *picture, int top, BwImage *rows) const
{
    if (picture->isNull() || rows->isNull())
        return;
    if (sharpens())
        picture->applyUnsharpMaskRows(rows, top, amount / 100.0f, radius, threshold / 256.0f);
    else
        rows->copyFrom(picture, 0, top, picture->width, rows->height, 0, 0);
}

BwPreRows::BwPreRows(const BwProcessingSettings &settings) : settings(settings)
{
    // Each early return leaves open false; file stays a member because the decoder reads from it.
    if (!settings.decodesRegion())
        return;
    const QSize size = BwRowDecoder::pictureSize(settings.sourceFile);
    if (!size.isValid())
        return;
    file = std::make_unique<QFile>(settings.sourceFile);
    if (!file->open(QIODevice::ReadOnly))
        return;
    area = settings.imageRect(size);
    decoder = BwRowDecoder::create(QFileInfo(settings.sourceFile).suffix(), file.get());
    const BwImage fill(1, 1, BwImageFormat8, settings.background);
    // No reduction is set here: rows come at full size, in source pixels.
    decoder->setRegion(area, fill.imageData->pixels);
    decoder->setStrict(settings.strict);
    // A damaged header is left to the whole load, which reports it.
    if (!decoder->start() || decoder->width() != area.width() || decoder->height() != area.height())
        return;
    // Rows count as opaque when the decoder says so and either the rectangle lies inside the
    // picture or the fill's alpha byte is 255.
    opaqueRows = decoder->opaque() && (QRect(QPoint(0, 0), size).contains(area) || fill.imageData->pixels[3] == 255);
    // As a loaded picture gets it, with a profile named by the EXIF block.
    BwImage described;
    decoder->describe(&described);
    // Only the profile is kept from the described picture.
    icc = described.icc;
    // The tables are built once for the whole read.
    if (settings.levelsEnabled)
        levels = std::make_unique<BwLevelTables>(BwImageFormat8, settings.blackPoint, settings.gamma,
                                                 settings.whitePoint, settings.neutral);
    open = true;
}

BwPreRows::~BwPreRows() = default;

void BwPreRows::readRow(uchar *row)
{
    // Once a row fails, the decoder is not asked again, and every later row is zeroed at 4 bytes a
    // pixel.
    if (!failed && !decoder->readRow(row))
        failed = true;
    if (failed)
        memset(row, 0, size_t(area.width()) * 4);
    if (levels)
        levels->apply(row, row, area.width());
}

bool BwPreRows::finish(BwProgress *progress)
{
    // ICC problems are reported before finish, whether or not the read failed.
    decoder->reportIccProblem(progress, settings.sourceFile);
    // finish is skipped once a row has failed.
    if (!failed && !decoder->finish())
        failed = true;
    if (failed)
        settings.reportUnreadable(progress, *decoder);
    return !failed;
}

QPoint bwDewobbleOffset(int majorX, int majorY, int minorX, int minorY, int anchor, int column, int columns)
{
    const float Mx = float(majorX), My = float(majorY), mx = float(minorX), my = float(minorY);
    // A zero major or minor point, or fewer than one column, gives (0,0).
    if ((Mx == 0.0f && My == 0.0f) || (mx == 0.0f && my == 0.0f) || columns < 1)
        return QPoint();
    // Columns are counted from the anchor, wrapping round; e.g. anchor 5, column 2 and 8 columns
    // give c = 5.
    int c = column - anchor;
    if (anchor > column)
        c += columns;

    const float Mx2 = Mx * Mx, My2 = My * My, mx2 = mx * mx, my2 = my * my;
    float rx = 0.0f, ry = 0.0f, phi = 0.0f;
    // Fits x²/rx² + y²/ry² = 1 through both points: with mx² ≠ Mx², H is ry², and rx follows from
    // the major point.
    if (mx2 != Mx2) {
        const float H = (mx2 * My2 - Mx2 * my2) / (mx2 - Mx2);
        if (H > 0.0f && my != My) {
            ry = std::sqrt(H);
            // When |My| equals ry, the major point's denominator is zero, so rx is taken from the
            // minor point instead.
            if (std::fabs(My) == ry) {
                if (!(my2 < ry * ry))
                    return QPoint();
                rx = std::sqrt(mx2 / (1.0f - my2 / (ry * ry)));
            } else {
                rx = std::sqrt(Mx2 / (1.0f - My2 / (ry * ry)));
            }
        } else {
            // Otherwise only rx is set, from theta = atan2(mx, Mx), with phi = -theta; ry stays 0,
            // so every column's y is 0.
            const float theta = std::atan2(mx, Mx);
            phi = -theta;
            if (mx > Mx && std::sin(theta) != 0.0f)
                rx = float(std::fabs(double(mx) / double(std::sin(theta))));
            else
                rx = float(std::fabs(double(Mx) / double(std::cos(phi))));
        }
    } else if (my2 != My2) {
        // The same fit with the axes swapped: J is rx².
        const float J = (Mx2 * my2 - mx2 * My2) / (my2 - My2);
        if (J > 0.0f && mx != Mx) {
            rx = std::sqrt(J);
            if (std::fabs(Mx) == rx) {
                if (!(mx2 < rx * rx))
                    return QPoint();
                ry = std::sqrt(my2 / (1.0f - mx2 / (rx * rx)));
            } else {
                ry = std::sqrt(My2 / (1.0f - Mx2 / (rx * rx)));
            }
        } else {
            // Otherwise only ry is set, from the angle phi; rx stays 0.
            phi = std::atan2(My, my);
            if (my > My && std::cos(phi) != 0.0f)
                ry = float(std::fabs(double(my) / double(std::cos(phi))));
            else
                ry = float(std::fabs(double(My) / double(std::sin(phi))));
        }
    } else {
        // Equal squares on both axes give a circle with the major point's distance as its radius;
        // e.g. (3,4) gives 5.
        rx = ry = std::sqrt(Mx2 + My2);
    }
    // Zero, NaN or radii over 100000 give (0,0).
    if ((rx == 0.0f && ry == 0.0f) || std::isnan(rx) || std::isnan(ry) || std::fabs(rx) > 100000.0f
        || std::fabs(ry) > 100000.0f)
        return QPoint();

    // The column's angle in degrees; e.g. c = 5 of 8 columns is 225.
    float a = float(c) * (360.0f / float(columns));
    if (rx > 0.0f && ry > 0.0f) {
        // phi is the major point's angle on the ellipse, and psi the angle from it to the minor
        // point wrapped to ±π; a negative psi runs the columns the other way round.
        phi = std::atan2(My / ry, Mx / rx);
        double psi = double(std::atan2(my / ry, mx / rx)) - double(phi);
        if (psi < -M_PI)
            psi += 2.0 * M_PI;
        else if (psi > M_PI)
            psi -= 2.0 * M_PI;
        if (psi < 0.0)
            a = -a;
        qDebug() << "Dewobble phi" << qRadiansToDegrees(phi) << "psi" << qRadiansToDegrees(psi);
    }
    // x and y are rounded to the nearest whole pixel; e.g. major (5,0) and minor (-5,0) make a
    // circle of radius 5, and at a = 90 this gives (0,5).
    const double t = double(a) * M_PI / 180.0 + double(phi);
    const int x = int(std::floor(double(rx) * std::cos(t) + 0.5));
    const int y = int(std::floor(double(ry) * std::sin(t) + 0.5));
    qDebug() << "Dewobble rx" << rx << "ry" << ry << "a" << a << "phi" << phi << "x" << x << "y" << y;
    return QPoint(x, y);
}
