/*
 * Loads a JPEG through BwJpegDecoder into an 8-bit picture. Each row is decoded straight into a
 * plain picture's scan line, or into a buffer that bwWriteRow copies into a tiled one. Saving
 * hands BwJpegEncoder one opaque 8-bit RGBX row at a time, with rows of other formats converted by
 * toRgbx first. setReduction and setRegion must come before load, and the picture's options tune
 * both directions. While a row is handled its band is pinned with bwEnterRow and bwLeaveRow;
 * bwReleaseBand lets go of the last band after the loop.
 */
#include "image/io/bwimagereaderwriterjpeg.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/bwtiledimage.h"
#include "image/io/bwbandaccess.h"
#include "image/io/bwjpegcodec.h"

#include <QCoreApplication>
#include <QIODevice>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// 8-bit RGBX composited onto black from one run of 16-bit or float pixels.
void toRgbx(const uchar *p, BwImageFormat format, int count, uchar *out)
{
    // Each channel is scaled by alpha before its high byte is kept. A channel of 65535 at alpha
    // 32768 gives 32768, then 128. The product always fits in 32 bits.
    if (format == BwImageFormat16) {
        const auto *s = reinterpret_cast<const quint16 *>(p);
        for (int i = 0; i < count; ++i, s += 4, out += 4) {
            const quint32 a = s[3];
            for (int c = 0; c < 3; ++c)
                out[c] = uchar((quint32(s[c]) * a / 65535) >> 8);
        }
    } else if (format == BwImageFormatFloat) {
        const auto *s = reinterpret_cast<const float *>(p);
        for (int i = 0; i < count; ++i, s += 4, out += 4) {
            for (int c = 0; c < 3; ++c) {
                // Channel times alpha is raised to the power 0.4545…, scaled to 255 and rounded,
                // so 0.5 at full alpha gives 186. NaN and non-positive results give 0; results of
                // 255 or more give 255.
                const float v = powf(s[c] * s[3], 0.45454543828964233f) * 255.0f;
                out[c] = v >= 255.0f ? 255 : (v <= 0.0f || std::isnan(v) ? 0 : uchar(floorf(v + 0.5f)));
            }
        }
    }
}

} // namespace

BwImageReaderWriterJpeg::BwImageReaderWriterJpeg(BwImage *image, int quality, bool subsampling)
    : BwImageReaderWriter(image), quality(quality), subsampling(subsampling)
{
}

QString BwImageReaderWriterJpeg::formatName()
{
    return QStringLiteral("JPEG");
}

QStringList BwImageReaderWriterJpeg::supportedFileExt()
{
    return {QStringLiteral("jpg"), QStringLiteral("jpeg")};
}

void BwImageReaderWriterJpeg::setReduction(int denominator)
{
    // Any other value, such as 0 or 3, reads at full size.
    reduction = denominator == 2 || denominator == 4 || denominator == 8 ? denominator : 1;
}

void BwImageReaderWriterJpeg::setRegion(QRect rect, BwColor fill)
{
    // A default (invalid) rect means no region, because load checks isValid.
    region = rect;
    regionFill = fill;
}

bool BwImageReaderWriterJpeg::load(QIODevice *device, BwProgress *progress)
{
    BwImage *const picture = image;
    // init() clears the name the warnings give.
    const QString fileName = picture->fileName;
    BwJpegDecoder decoder(device);
    decoder.setReduction(reduction);
    decoder.setStrict(picture->options.value("strict", false).toBool());
    if (region.isValid()) {
        // The fill colour becomes one 8-bit pixel, so the decoder gets its bytes in the picture's
        // layout.
        const BwImage fill(1, 1, BwImageFormat8, regionFill);
        decoder.setRegion(region, fill.imageData->pixels);
    }
    if (!decoder.start()) {
        reportFailure(progress, decoder);
        return false;
    }
    // Every row is written, so a plain picture is not cleared first; the
    // rows a failed read did not reach are cleared afterwards.
    const bool tiled = qobject_cast<BwTiledImage *>(picture);
    const int w = decoder.width();
    const int h = decoder.height();
    // init reports failure by returning true. A tiled picture starts filled with colour (0, 0, 0,
    // 0).
    if (picture->init(w, h, BwImageFormat8, BwColor(0, 0, 0, tiled ? 0 : -1))) {
        reportFailure(progress, "not enough memory");
        return false;
    }
    if (progress)
        progress->setMaximum(h);
    // Only a tiled picture needs this buffer, at 4 bytes per pixel: a width of 1000 takes 4000
    // bytes.
    std::vector<uchar> row(tiled ? size_t(w) * 4 : 0);
    // Carries the pinned band between bwEnterRow, bwLeaveRow and bwReleaseBand; -1 means none yet.
    volatile int lockedBand = -1;
    int decoded = 0;
    bool ok = true;
    for (int y = 0; y < h; ++y) {
        if (progress) {
            progress->setValue(y);
            if (progress->canceled())
                break;
        }
        bwEnterRow(picture, y, lockedBand);
        ok = decoder.readRow(tiled ? row.data() : picture->scanLine(y));
        if (ok && tiled)
            bwWriteRow(picture, y, row.data());
        bwLeaveRow(picture, y, lockedBand);
        if (!ok)
            break;
        // Counts the rows fully read. A failure at row 10 leaves decoded at 10, and rows 10 onward
        // are zeroed below.
        decoded = y + 1;
    }
    bwReleaseBand(picture, lockedBand);
    // init did not clear a plain picture, so every row a cancel or failure left unread is set to
    // zero bytes.
    if (!tiled) {
        for (int y = decoded; y < h; ++y)
            memset(picture->scanLine(y), 0, size_t(w) * 4);
    }
    // Metadata and ICC problems are handled even after a failed or cancelled read.
    decoder.describe(picture);
    decoder.reportIccProblem(progress, fileName);
    // A read that stopped early fails here for its missing rows.
    ok = ok && decoder.finish();
    if (!ok)
        reportFailure(progress, decoder);
    // A picture refused before its first row is no damaged one: none.
    if (!ok && decoder.refused())
        picture->clear();
    return ok;
}

void BwImageReaderWriterJpeg::reportFailure(BwProgress *progress, const BwJpegDecoder &decoder)
{
    // Nothing is reported when the decoder has no message.
    if (progress && !decoder.errorMessage().isEmpty())
        progress->reportError(decoder.failureText());
}

void BwImageReaderWriterJpeg::reportFailure(BwProgress *progress, const QByteArray &message)
{
    if (progress && !message.isEmpty())
        progress->reportError(QCoreApplication::translate("BwImageReader", "JPEG error: %1")
                                  .arg(QString::fromLocal8Bit(message)));
}

BwJpegEncoder::Settings BwImageReaderWriterJpeg::encoderSettings(const BwImage *picture, int quality, bool subsampling)
{
    BwJpegEncoder::Settings settings;
    settings.subsampling = picture->options.value("subsampling", subsampling).toBool();
    // This test uses the argument, so it overrides the "subsampling" option. Quality 95 with
    // option "quality" 50 gives quality 50 without subsampling.
    if (quality > 89)
        settings.subsampling = false;
    settings.dpi = picture->options.value("dpi", 96).toInt();
    // A negative quality keeps the encoder's default; 150 becomes 100.
    if (quality >= 0)
        settings.quality = qMin(quality, 100);
    const int optionQuality = picture->options.value("quality", 0).toInt();
    // The option wins only within 1..100, so its default of 0 is ignored.
    if (optionQuality >= 1 && optionQuality <= 100)
        settings.quality = optionQuality;
    settings.progressive = picture->options.value("progressive", false).toBool();
    settings.optimize = picture->options.value("optimize", false).toBool();
    settings.icc = picture->icc;
    return settings;
}

bool BwImageReaderWriterJpeg::save(QIODevice *device, BwProgress *progress)
{
    BwImage *const picture = image;
    const int width = picture->width;
    const int height = picture->height;
    if (progress)
        progress->setMaximum(height);

    const BwJpegEncoder::Settings settings = encoderSettings(picture, quality, subsampling);

    BwJpegEncoder encoder(device);
    bool ok = encoder.start(width, height, settings);
    // Opaque 8-bit rows of a plain picture are encoded where they are.
    const bool plain = picture->imageData && picture->imageData->pixels && !qobject_cast<BwTiledImage *>(picture);
    // For a plain picture this buffer also takes opaqueRow's output. qMax stops a negative width
    // from wrapping the size.
    std::vector<uchar> row(size_t(qMax(width, 0)) * 4);
    volatile int lockedBand = -1;
    for (int y = 0; y < height && ok; ++y) {
        if (progress) {
            progress->setValue(y);
            if (progress->canceled())
                break;
        }
        bwEnterRow(picture, y, lockedBand);
        const uchar *line = row.data();
        if (picture->format == BwImageFormat8) {
            if (plain) {
                // The pointer opaqueRow returns is what gets encoded: either the scan line or the
                // buffer.
                line = BwJpegEncoder::opaqueRow(picture->scanLine(y), width, row.data());
            } else {
                bwReadRow(picture, y, row.data());
                line = BwJpegEncoder::opaqueRow(row.data(), width, row.data());
            }
        } else {
            // Converted in runs of at most 256 pixels, each from its own data() pointer: a width
            // of 600 gives runs of 256, 256 and 88.
            for (int x = 0; x < width; x += 256)
                toRgbx(picture->data(unsigned(x), unsigned(y), false), picture->format, qMin(256, width - x),
                       row.data() + size_t(x) * 4);
        }
        // A failed write ends the loop through its condition.
        ok = encoder.writeRows(&line, 1);
        bwLeaveRow(picture, y, lockedBand);
    }
    bwReleaseBand(picture, lockedBand);
    // finish runs only if every write so far succeeded.
    ok = ok && encoder.finish();
    if (!ok)
        reportFailure(progress, encoder.errorMessage());
    return ok;
}
