/*
 * Reads camera raw files through LibRaw when its header is found at build time; otherwise
 * openFileRead always reports that raw files cannot be read. openFileRead opens the file by name
 * or from the device's bytes, checks the size, unpacks it, renders it into memory and sizes the
 * picture as 8 or 16 bit. load then copies the rendered RGB rows into the picture's four-channel
 * pixels with full alpha and releases the decoder. The Decoder struct owns the processor, its
 * rendered image and any buffered file bytes. release frees the rendered image before deleting the
 * rest.
 */
#include "image/io/bwimagereaderwritermacosraw.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/io/bwbandaccess.h"
#include "image/io/bwimagesizecheck.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QSettings>
#include <QtDebug>

#include <cstring>

#if __has_include(<libraw/libraw.h>)
#include <libraw/libraw.h>
// Every LibRaw use below is compiled only when this is defined.
#define SPINFORGE_HAVE_LIBRAW 1
#endif

// The decoder and its rendered picture; the file bytes when decoding from a device.
struct BwImageReaderWriterMacosRaw::Decoder
{
#ifdef SPINFORGE_HAVE_LIBRAW
    LibRaw processor{LIBRAW_OPTIONS_NONE};
    libraw_processed_image_t *decoded = nullptr;
#endif
    // Holds the device's bytes alongside the processor for the whole decode when reading from a
    // buffer.
    QByteArray fileData;
};

BwImageReaderWriterMacosRaw::BwImageReaderWriterMacosRaw(BwImage *image) : BwImageReaderWriter(image) {}

BwImageReaderWriterMacosRaw::~BwImageReaderWriterMacosRaw()
{
    release();
}

QString BwImageReaderWriterMacosRaw::formatName()
{
    return QStringLiteral("Raw");
}

QStringList BwImageReaderWriterMacosRaw::supportedFileExt()
{
    // The setting's suffixes come first; removeDuplicates keeps the first copy of each.
    QStringList list = QSettings().value(QStringLiteral("bwimage/rawextentions")).toStringList();
    list << QStringLiteral("nef") << QStringLiteral("cr2") << QStringLiteral("crw") << QStringLiteral("dng")
         << QStringLiteral("raf") << QStringLiteral("mrw") << QStringLiteral("orf") << QStringLiteral("srf")
         << QStringLiteral("3fr") << QStringLiteral("fff") << QStringLiteral("pef") << QStringLiteral("raw")
         << QStringLiteral("arw");
    list.removeDuplicates();
    return list;
}

void BwImageReaderWriterMacosRaw::closeFile() {}

void BwImageReaderWriterMacosRaw::release()
{
#ifdef SPINFORGE_HAVE_LIBRAW
    // The rendered image is freed through LibRaw itself. decoder is nulled afterwards, so calling
    // release again does nothing.
    if (decoder && decoder->decoded)
        LibRaw::dcraw_clear_mem(decoder->decoded);
#endif
    delete decoder;
    decoder = nullptr;
}

bool BwImageReaderWriterMacosRaw::openFileRead(QIODevice *device, BwProgress *progress)
{
    // Frees any decoder from an earlier open before starting a new one.
    release();
#ifdef SPINFORGE_HAVE_LIBRAW
    decoder = new Decoder;
    LibRaw *processor = &decoder->processor;
    // Asks for 16-bit samples in output colour space 1, which load labels as sRGB.
    processor->imgdata.params.output_bps = 16;
    processor->imgdata.params.output_color = 1;
    int result;
    // With a file name LibRaw reads the file itself and the device is unused. Otherwise the device
    // is read to its end.
    if (!image->fileName.isEmpty()) {
        result = processor->open_file(image->fileName.toLocal8Bit().constData());
    } else {
        decoder->fileData = device->readAll();
        result = processor->open_buffer(decoder->fileData.data(), size_t(decoder->fileData.size()));
    }
    // Progress runs on a scale of 100 set by load: 30 after opening, 90 after copying.
    if (progress)
        progress->setValue(30);
    // A picture too large is refused before it is decoded.
    QByteArray sizeProblem;
    if (result == LIBRAW_SUCCESS) {
        // Checks the size before the costly unpack. A refusal reports its reason and frees the
        // decoder.
        sizeProblem = bwImageSizeProblem(processor->imgdata.sizes.iwidth, processor->imgdata.sizes.iheight, 2, 0, 0);
        if (!sizeProblem.isEmpty()) {
            if (progress)
                progress->reportError(tr("Cannot read camera raw file: %1").arg(QString::fromLatin1(sizeProblem)));
            release();
            return false;
        }
        result = processor->unpack();
    }
    // Each step runs only if the one before succeeded, so result holds the first failure code.
    if (result == LIBRAW_SUCCESS)
        result = processor->dcraw_process();
    if (result == LIBRAW_SUCCESS)
        decoder->decoded = processor->dcraw_make_mem_image(&result);
    const libraw_processed_image_t *decoded = decoder->decoded;
    // Accepts only a three-colour bitmap of 8 or 16 bits; anything else fails with LibRaw's text
    // for result.
    if (result != LIBRAW_SUCCESS || !decoded || decoded->type != LIBRAW_IMAGE_BITMAP || decoded->colors != 3
        || (decoded->bits != 8 && decoded->bits != 16)) {
        const QString message = QString::fromLatin1(libraw_strerror(result));
        qDebug() << "Raw decoding failed:" << message;
        if (progress)
            progress->reportError(tr("Cannot read camera raw file: %1").arg(message));
        release();
        return false;
    }
    // A 16-bit render keeps 16 bits per channel; an 8-bit one keeps 8.
    const BwImageFormat format = decoded->bits == 16 ? BwImageFormat16 : BwImageFormat8;
    // The rendered size is checked again. This failure and a failed init (which returns true) add
    // no message.
    if (!bwImageSizeProblem(decoded->width, decoded->height, format, 0, 0).isEmpty()
        || image->init(decoded->width, decoded->height, format, BwColor(0, 0, 0, 0))) {
        release();
        return false;
    }
    return true;
#else
    // Without LibRaw the device is never read.
    Q_UNUSED(device);
    if (progress)
        progress->reportError(tr("Camera raw files cannot be read in this build"));
    return false;
#endif
}

bool BwImageReaderWriterMacosRaw::load(QIODevice *device, BwProgress *progress)
{
    QElapsedTimer timer;
    timer.start();
    if (progress)
        progress->setMaximum(100);
    if (!openFileRead(device, progress))
        return false;
    qDebug() << "open " << timer.elapsed() << " ms";
#ifdef SPINFORGE_HAVE_LIBRAW
    image->icc = BwImage::srgbProfile(); // the colour space the decoder renders into
    const libraw_processed_image_t *decoded = decoder->decoded;
    const int width = image->width;
    const int height = image->height;
    // sampleBytes is 2 or 1. A 16-bit row of width 4000 takes 4000 × 3 × 2 = 24000 bytes.
    const int sampleBytes = decoded->bits / 8;
    const size_t rowBytes = size_t(width) * 3 * sampleBytes;
    int lockedBand = -1;
    for (int y = 0; y < height; ++y) {
        bwEnterRow(image, y, lockedBand);
        // s keeps advancing across the runs of one row, because the rendered rows are contiguous.
        const uchar *s = decoded->data + rowBytes * size_t(y);
        for (int x = 0; x < width; x += 256) {
            uchar *d = image->data(unsigned(x), unsigned(y), true);
            const int run = qMin(256, width - x);
            if (sampleBytes == 2) {
                auto *o = reinterpret_cast<quint16 *>(d);
                for (int i = 0; i < run; ++i, s += 6, o += 4) {
                    // Copies the three 16-bit samples as LibRaw laid them out, then sets alpha to
                    // 65535 so the pixel is opaque.
                    memcpy(o, s, 6);
                    o[3] = 65535;
                }
            } else {
                // 8-bit pixels take three bytes and an alpha of 255.
                for (int i = 0; i < run; ++i, s += 3, d += 4) {
                    memcpy(d, s, 3);
                    d[3] = 255;
                }
            }
        }
        bwLeaveRow(image, y, lockedBand);
    }
    bwReleaseBand(image, lockedBand);
    if (progress)
        progress->setValue(90);
    qDebug() << "done " << timer.elapsed() << " ms";
#endif
    // The rendered image is freed once copied; progress is left at 90.
    release();
    return true;
}
