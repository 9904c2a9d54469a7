#include "image/io/bwimagereaderwritertiff.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/io/bwbandaccess.h"
#include "image/bwtiffifd.h"
#include "image/bwtiledimage.h"
#include "image/io/bwimagesizecheck.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QSettings>
#include <QtDebug>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Decoded RGBA bytes per byte of TIFF data (LZW and Deflate stay far below).
const quint64 tiffMaxExpansion = quint64(1) << 16;
// No single libtiff allocation (strip arrays, strip buffers) beyond this.
const tmsize_t maxSingleAlloc = tmsize_t(1) << 30;
const quint64 maxTileBuffer = quint64(256) << 20;

// The most decoded bytes one stored byte of a strip or tile can give, by
// compression: PackBits repeats a byte at most 128 times for 2, Deflate
// expands at most 1032 times, LZW's 12-bit codes stand for at most 4096
// bytes. Unknown schemes get the general bound.
quint64 maxRatio(quint16 compression)
{
    switch (compression) {
    case COMPRESSION_NONE:
        return 1;
    case COMPRESSION_PACKBITS:
        return 64;
    case COMPRESSION_DEFLATE:
    case COMPRESSION_ADOBE_DEFLATE:
        return 1032;
    case COMPRESSION_LZW:
        return 4096;
    default:
        return tiffMaxExpansion;
    }
}
const double resolution = 150.0;

QIODevice *deviceOf(thandle_t handle)
{
    return static_cast<QIODevice *>(handle);
}

tmsize_t bwtiffReadProc(thandle_t handle, void *buffer, tmsize_t size)
{
    QIODevice *device = deviceOf(handle);
    if (!device->isReadable())
        return -1;
    return tmsize_t(device->read(static_cast<char *>(buffer), qint64(size)));
}

// The device's reason for the last write that failed on this thread; libtiff
// itself only says what it was writing.
thread_local QString t_writeError;

tmsize_t bwtiffWriteProc(thandle_t handle, void *buffer, tmsize_t size)
{
    QIODevice *device = deviceOf(handle);
    const qint64 written = device->write(static_cast<const char *>(buffer), qint64(size));
    if (written != qint64(size) && t_writeError.isEmpty())
        t_writeError = device->errorString();
    return tmsize_t(written);
}

toff_t bwtiffSeekProc(thandle_t handle, toff_t offset, int whence)
{
    QIODevice *device = deviceOf(handle);
    const qint64 delta = qint64(offset);
    switch (whence) {
    case SEEK_SET:
        device->seek(delta);
        break;
    case SEEK_CUR:
        device->seek(device->pos() + delta);
        break;
    case SEEK_END:
        device->seek(device->size() + delta);
        break;
    default:
        break;
    }
    return toff_t(device->pos());
}

int bwtiffCloseProc(thandle_t)
{
    return 0;
}

toff_t bwtiffSizeProc(thandle_t handle)
{
    return toff_t(deviceOf(handle)->size());
}

int bwtiffMapProc(thandle_t, void **, toff_t *)
{
    return 0;
}

void bwtiffUnmapProc(thandle_t, void *, toff_t) {}

QString formatMessage(const char *fmt, va_list ap)
{
    char text[512];
    vsnprintf(text, sizeof(text), fmt, ap);
    return QString::fromLocal8Bit(text);
}

bool readSetting(const char *key)
{
    return QSettings().value(QLatin1String(key), true).toBool();
}

} // namespace

BwImageReaderWriterTiff::BwImageReaderWriterTiff(BwImage *image) : BwImageReaderWriter(image) {}

BwImageReaderWriterTiff::~BwImageReaderWriterTiff()
{
    closeFile();
}

QString BwImageReaderWriterTiff::formatName()
{
    return QStringLiteral("TIFF");
}

bool BwImageReaderWriterTiff::keep()
{
    return lazy;
}

int BwImageReaderWriterTiff::errorHandler(TIFF *, void *user, const char *, const char *fmt, va_list ap)
{
    // The first error tells the cause; those after it follow from it.
    auto *self = static_cast<BwImageReaderWriterTiff *>(user);
    const QString message = formatMessage(fmt, ap);
    if (self->errorText.isEmpty())
        self->errorText = message;
    qDebug() << "Error:" << message;
    return 1;
}

int BwImageReaderWriterTiff::warningHandler(TIFF *, void *, const char *module, const char *fmt, va_list ap)
{
    const QString message = formatMessage(fmt, ap);
    if (module)
        qDebug() << "Warning:" << (QString::fromLocal8Bit(module) + QLatin1Char(':') + message);
    else
        qDebug() << "Warning:" << message;
    return 1;
}

// Opens through the client procedures with message handlers of this file
// alone, so that files open on several threads keep their messages apart.
TIFF *BwImageReaderWriterTiff::open(QIODevice *device, const char *name, const char *mode)
{
    errorText.clear();
    t_writeError.clear();
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, errorHandler, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options, warningHandler, this);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, maxSingleAlloc);
    TIFF *tif = TIFFClientOpenExt(name, mode, device, bwtiffReadProc, bwtiffWriteProc, bwtiffSeekProc,
                                  bwtiffCloseProc, bwtiffSizeProc, bwtiffMapProc, bwtiffUnmapProc, options);
    TIFFOpenOptionsFree(options);
    return tif;
}

void BwImageReaderWriterTiff::readExtraDirectories(QIODevice *device)
{
    // The directory reader knows the classic layout only.
    if (TIFFIsBigTIFF(handle))
        return;
    const struct
    {
        ttag_t tag;
        BwTiffIFD *BwImage::*field;
    } directories[] = {{TIFFTAG_EXIFIFD, &BwImage::exifIfd}, {TIFFTAG_GPSIFD, &BwImage::gpsIfd}};
    for (const auto &entry : directories) {
        toff_t offset = 0;
        if (!TIFFGetField(handle, entry.tag, &offset))
            continue;
        const qint64 position = device->pos();
        if (device->seek(qint64(offset))) {
            auto *ifd = new BwTiffIFD(device);
            ifd->littleEndian = !TIFFIsBigEndian(handle);
            ifd->readIFD();
            delete (image->*entry.field);
            image->*entry.field = ifd;
        }
        device->seek(position);
    }
}

void BwImageReaderWriterTiff::readTextTags()
{
    const struct
    {
        const char *setting;
        ttag_t tag;
        QString BwImage::*field;
    } texts[] = {{"bwimage/exif/readtitle", TIFFTAG_DOCUMENTNAME, &BwImage::title},
                 {"bwimage/exif/readdescription", TIFFTAG_IMAGEDESCRIPTION, &BwImage::description},
                 {"bwimage/exif/readartist", TIFFTAG_ARTIST, &BwImage::artist},
                 {"bwimage/exif/readcopyright", TIFFTAG_COPYRIGHT, &BwImage::copyright},
                 {"bwimage/exif/readdatetime", TIFFTAG_DATETIME, &BwImage::dateTime}};
    for (const auto &entry : texts) {
        char *text = nullptr;
        if (readSetting(entry.setting) && TIFFGetField(handle, entry.tag, &text) && text)
            image->*entry.field = QString::fromLatin1(text);
    }
}

// Whether the strips or tiles the file holds can give the picture its header
// claims; reading one that can't would decode row after row of nothing.
bool BwImageReaderWriterTiff::dataFits(quint32 width, quint32 height, qint64 fileSize)
{
    if (fileSize <= 0)
        return true;
    quint16 compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(handle, TIFFTAG_COMPRESSION, &compression);
    quint64 stored = 0;
    const quint32 count = TIFFNumberOfStrips(handle) > 0 && !TIFFIsTiled(handle) ? TIFFNumberOfStrips(handle)
                                                                                   : TIFFNumberOfTiles(handle);
    for (quint32 i = 0; i < count; ++i) {
        const quint64 offset = TIFFGetStrileOffset(handle, i);
        if (offset < quint64(fileSize))
            stored += qMin<quint64>(TIFFGetStrileByteCount(handle, i), quint64(fileSize) - offset);
    }
    const double needed = double(width) * height * samplesPerPixel * bitsPerSample / 8;
    if (needed / double(maxRatio(compression)) <= double(stored) + 1024)
        return true;
    errorText = QStringLiteral("the file holds %1 bytes of picture data, too few for %2 x %3 pixels")
                    .arg(stored)
                    .arg(width)
                    .arg(height);
    return false;
}

bool BwImageReaderWriterTiff::openFileRead(QIODevice *device, BwProgress *progress)
{
    striped = tiled = lazy = false;
    wholeImage = true;
    failedRows = 0;
    closeFile();
    handle = open(device, "bwimage", "r");
    if (!handle)
        return false;

    quint32 width = 0;
    quint32 height = 0;
    TIFFGetField(handle, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(handle, TIFFTAG_IMAGELENGTH, &height);
    qDebug() << "TIFF Image " << width << " x " << height;
    if (progress)
        progress->setMaximum(int(height));

    quint16 sampleFormat = SAMPLEFORMAT_UINT;
    TIFFGetFieldDefaulted(handle, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(handle, TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    TIFFGetFieldDefaulted(handle, TIFFTAG_PLANARCONFIG, &planarConfig);
    TIFFGetFieldDefaulted(handle, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    if (!TIFFGetField(handle, TIFFTAG_PHOTOMETRIC, &photometric))
        photometric = 0xFFFF;
    if (!TIFFGetField(handle, TIFFTAG_TILEWIDTH, &tileWidth) || !TIFFGetField(handle, TIFFTAG_TILELENGTH, &tileHeight))
        tileWidth = tileHeight = 0;
    bitsPerPixel = quint32(bitsPerSample) * 4;
    qDebug() << "TIFF Tiles " << tileWidth << " x " << tileHeight;
    qDebug() << "Format: BitsPerSample " << bitsPerSample << ", Samples per Pixel " << samplesPerPixel
             << ", Planar " << planarConfig << ", Photometric " << photometric;

    const bool rgb = photometric == PHOTOMETRIC_RGB && planarConfig == PLANARCONFIG_CONTIG;
    if (rgb && samplesPerPixel > 4) {
        closeFile();
        return false;
    }
    // Rows are copied as whole 8, 16 or float samples; anything else is
    // converted by libtiff.
    const bool directSamples = samplesPerPixel >= 3
                               && ((bitsPerSample == 8 && sampleFormat == SAMPLEFORMAT_UINT)
                                   || (bitsPerSample == 16 && sampleFormat == SAMPLEFORMAT_UINT)
                                   || (bitsPerSample == 32 && sampleFormat == SAMPLEFORMAT_IEEEFP));
    wholeImage = !(rgb && directSamples);
    const BwImageFormat format = wholeImage ? BwImageFormat8
                                 : bitsPerSample == 16 ? BwImageFormat16
                                 : bitsPerSample == 32 ? BwImageFormatFloat
                                                       : BwImageFormat8;
    const qint64 inputBytes = device->isSequential() ? 0 : device->size();
    const QByteArray sizeProblem = bwImageSizeProblem(width, height, format, inputBytes, tiffMaxExpansion);
    if (!sizeProblem.isEmpty() || !dataFits(width, height, inputBytes)) {
        if (!sizeProblem.isEmpty())
            errorText = QString::fromLatin1(sizeProblem);
        closeFile();
        return false;
    }
    if (image->init(int(width), int(height), format, BwColor(0, 0, 0, 0))) {
        errorText = QStringLiteral("not enough memory");
        closeFile();
        return false;
    }
    scanlineSize = width * bitsPerPixel / 8;

    // A grey or CMYK file's profile does not describe the RGB pixels it becomes.
    const bool colour = photometric == PHOTOMETRIC_RGB || photometric == PHOTOMETRIC_YCBCR
                        || photometric == PHOTOMETRIC_PALETTE;
    quint32 iccSize = 0;
    void *iccData = nullptr;
    if (colour && TIFFGetField(handle, TIFFTAG_ICCPROFILE, &iccSize, &iccData) && iccData && iccSize > 0)
        image->icc = QByteArray(static_cast<const char *>(iccData), int(iccSize));
    readExtraDirectories(device);
    readTextTags();

    quint16 extraCount = 0;
    quint16 *extraTypes = nullptr;
    TIFFGetField(handle, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes);
    premultiplied = samplesPerPixel == 4 && extraCount == 1 && extraTypes && extraTypes[0] == EXTRASAMPLE_ASSOCALPHA;

    if (wholeImage)
        return true;
    if (tileWidth && tileHeight) {
        tiled = true;
        const quint64 size = quint64(tileWidth) * tileHeight * bitsPerPixel / 8;
        if (size > maxTileBuffer || TIFFTileSize64(handle) > size) {
            errorText = QStringLiteral("implausible tile size %1 x %2").arg(tileWidth).arg(tileHeight);
            closeFile();
            return false;
        }
        tileBufferSize = quint32(size);
    } else {
        striped = true;
        quint16 compression = 0;
        rowsPerStrip = 0;
        TIFFGetFieldDefaulted(handle, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        if (TIFFGetFieldDefaulted(handle, TIFFTAG_COMPRESSION, &compression))
            lazy = compression == COMPRESSION_NONE
                   || (rowsPerStrip >= 1 && rowsPerStrip <= 256 && 256 % rowsPerStrip == 0);
        if (TIFFScanlineSize64(handle) > scanlineSize) {
            closeFile();
            return false;
        }
    }
    wholeImage = false;
    buffer = static_cast<uchar *>(malloc(tiled ? tileBufferSize : scanlineSize));
    if (!buffer) {
        closeFile();
        return false;
    }
    return true;
}

bool BwImageReaderWriterTiff::load(QIODevice *device, BwProgress *progress)
{
    if (!openFileRead(device, progress)) {
        if (progress)
            progress->reportError(tr("Cannot read TIFF file: %1")
                                      .arg(errorText));
        return false;
    }
    bool result = true;
    if (wholeImage) {
        result = readCompleteImage(progress);
    } else if (striped) {
        auto *tiledImage = dynamic_cast<BwTiledImage *>(image);
        if (lazy && tiledImage && image->options.value("lazyload", false).toBool()) {
            tiledImage->setLazyLoader(this);
            return true;
        }
        lazy = false;
        result = readAllRows(progress);
    } else if (tiled) {
        result = readAllTiles(progress);
    }
    if (failedRows > 0 && progress)
        progress->reportError(tr("%1 rows of the TIFF file could not be read: %2")
                                  .arg(failedRows)
                                  .arg(errorText));
    closeFile();
    return result;
}

void BwImageReaderWriterTiff::closeFile()
{
    free(buffer);
    buffer = nullptr;
    if (handle) {
        TIFFClose(handle);
        handle = nullptr;
    }
}

// Stores `count` rows of widened RGBA pixels, `columns` wide, at picture
// column x0, in runs that end at the picture's 256-column boundaries.
void BwImageReaderWriterTiff::storeRows(const uchar *rows, int firstRow, int count, int columns, qint64 rowStride,
                                        int x0)
{
    const int pixelBytes = int(bitsPerPixel / 8);
    for (int r = 0; r < count; ++r) {
        const uchar *s = rows + rowStride * r;
        for (int x = x0; x < x0 + columns;) {
            const int run = qMin(256 - (x & 255), x0 + columns - x);
            memcpy(image->data(unsigned(x), unsigned(firstRow + r), true), s, size_t(run) * pixelBytes);
            s += size_t(run) * pixelBytes;
            x += run;
        }
    }
}

bool BwImageReaderWriterTiff::readTileRow(unsigned int row)
{
    if (!handle || !buffer)
        return false;
    const int width = image->width;
    const int last = qMin(int(row) + 255, image->height - 1);
    for (int y = int(row); y <= last; ++y) {
        if (TIFFReadScanline(handle, buffer, quint32(y), 0) < 0) {
            // The rest of a strip that fails (its data cut short or damaged)
            // fails as well: it is given up at once, not row by row.
            const qint64 stripEnd = rowsPerStrip ? (y / qint64(rowsPerStrip) + 1) * rowsPerStrip - 1 : last;
            const int skipTo = int(qMin<qint64>(stripEnd, last));
            failedRows += skipTo - y + 1;
            y = skipTo;
            continue;
        }
        if (samplesPerPixel == 3)
            image->RGBtoRGBA(buffer, width);
        if (premultiplied)
            image->RGBAmulToRGBA(buffer, width);
        storeRows(buffer, y, 1, width, 0, 0);
    }
    return true;
}

bool BwImageReaderWriterTiff::readAllTiles(BwProgress *progress)
{
    const int width = image->width;
    const int height = image->height;
    const int tw = int(tileWidth);
    const int th = int(tileHeight);
    for (int ty = 0; ty < height; ty += th) {
        if (progress) {
            progress->setValue(ty);
            if (progress->canceled())
                break;
        }
        const int rows = qMin(th, height - ty);
        for (int tx = 0; tx < width; tx += tw) {
            const int columns = qMin(tw, width - tx);
            image->lockRect(tx, ty, tx + columns - 1, ty + rows - 1);
            if (TIFFReadTile(handle, buffer, quint32(tx), quint32(ty), 0, 0) < 0) {
                failedRows += rows;
            } else {
                if (samplesPerPixel == 3)
                    image->RGBtoRGBA(buffer, tw * th);
                if (premultiplied)
                    image->RGBAmulToRGBA(buffer, tw * th);
                storeRows(buffer, ty, rows, columns, qint64(tw) * bitsPerPixel / 8, tx);
            }
            image->unlockRect(tx, ty, tx + columns - 1, ty + rows - 1);
        }
        image->cleanCache();
    }
    return true;
}

bool BwImageReaderWriterTiff::readCompleteImage(BwProgress *progress)
{
    const int width = image->width;
    const int height = image->height;
    std::vector<quint32> raster;
    try {
        raster.resize(size_t(width) * size_t(height));
    } catch (const std::bad_alloc &) {
        return false;
    }
    if (!TIFFReadRGBAImage(handle, quint32(width), quint32(height), raster.data(), 0)) {
        if (progress)
            progress->reportError(tr("Cannot read TIFF file: %1")
                                      .arg(errorText));
        return false;
    }
    quint16 extraCount = 0;
    quint16 *extraTypes = nullptr;
    // libtiff hands out colour premultiplied by any alpha it found.
    const bool hasAlpha = TIFFGetField(handle, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes) && extraCount > 0;
    int lockedBand = -1;
    for (int y = 0; y < height; ++y) {
        if (progress)
            progress->setValue(y);
        bwEnterRow(image, y, lockedBand);
        auto *source = reinterpret_cast<uchar *>(raster.data() + size_t(height - 1 - y) * size_t(width));
        for (int x = 0; x < width; ++x) {
            const quint32 v = raster[size_t(height - 1 - y) * size_t(width) + size_t(x)];
            source[4 * x] = uchar(TIFFGetR(v));
            source[4 * x + 1] = uchar(TIFFGetG(v));
            source[4 * x + 2] = uchar(TIFFGetB(v));
            source[4 * x + 3] = uchar(TIFFGetA(v));
        }
        if (hasAlpha)
            image->RGBAmulToRGBA(source, width);
        bwWriteRow(image, y, source);
        bwLeaveRow(image, y, lockedBand);
    }
    bwReleaseBand(image, lockedBand);
    return true;
}

// Pins or releases the picture tiles that the region's columns cover in the
// band of row y: the whole band without a crop, tile by tile with one.
void BwImageReaderWriterTiff::pinRegion(const QRect &region, int y, bool pin, bool wholeBands)
{
    if (wholeBands) {
        pin ? image->lockRow(y) : image->unlockRow(y);
        return;
    }
    for (int x = region.left() & ~255; x <= region.right(); x += 256)
        pin ? image->lock(x, y) : image->unlock(x, y);
}

bool BwImageReaderWriterTiff::save(QIODevice *device, BwProgress *progress)
{
    const int fullWidth = image->width;
    const int fullHeight = image->height;
    if (progress)
        progress->setMaximum(fullHeight);
    const bool crop = image->options.value("crop", false).toBool();
    QRect region(0, 0, fullWidth, fullHeight);
    if (crop) {
        region = image->getCropEstimate();
        qDebug() << "TIFF-Crop " << region;
        region = region.intersected(QRect(0, 0, fullWidth, fullHeight));
    }
    if (region.isEmpty())
        return false;

    const bool big = qint64(fullWidth) * fullHeight * 4 * image->format > 0x7F000000LL;
    closeFile();
    handle = open(device, "bwiostream", big ? "w8" : "w");
    if (!handle)
        return false;

    const quint16 bits = quint16(8 * image->format);
    TIFFSetField(handle, TIFFTAG_IMAGEWIDTH, quint32(region.width()));
    TIFFSetField(handle, TIFFTAG_IMAGELENGTH, quint32(region.height()));
    TIFFSetField(handle, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(handle, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(handle, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(handle, TIFFTAG_SAMPLESPERPIXEL, 4);
    if (image->format == BwImageFormatFloat)
        TIFFSetField(handle, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    const quint16 extra = EXTRASAMPLE_ASSOCALPHA;
    TIFFSetField(handle, TIFFTAG_EXTRASAMPLES, 1, &extra);

    const QString compress = image->options.value("compress", QStringLiteral("none")).toString().toLower();
    quint16 compression = COMPRESSION_NONE;
    if (compress == QLatin1String("lzw") || QSettings().value(QStringLiteral("general/compresstiff"), false).toBool())
        compression = COMPRESSION_LZW;
    else if (compress == QLatin1String("deflate"))
        compression = COMPRESSION_ADOBE_DEFLATE;
    else if (compress == QLatin1String("packbits"))
        compression = COMPRESSION_PACKBITS;
    TIFFSetField(handle, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(handle, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(handle, TIFFTAG_ROWSPERSTRIP, 256);
    TIFFSetField(handle, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(handle, TIFFTAG_XRESOLUTION, resolution);
    TIFFSetField(handle, TIFFTAG_YRESOLUTION, resolution);
    const QMap<QByteArray, QVariant> &options = image->options;
    if (crop) {
        TIFFSetField(handle, TIFFTAG_XPOSITION, region.left() / resolution);
        TIFFSetField(handle, TIFFTAG_YPOSITION, region.top() / resolution);
        TIFFSetField(handle, TIFFTAG_PIXAR_IMAGEFULLWIDTH, quint32(fullWidth));
        TIFFSetField(handle, TIFFTAG_PIXAR_IMAGEFULLLENGTH, quint32(fullHeight));
    } else {
        if (options.contains("crop_x") && options.contains("crop_y")) {
            TIFFSetField(handle, TIFFTAG_XPOSITION, options.value("crop_x").toDouble() / resolution);
            TIFFSetField(handle, TIFFTAG_YPOSITION, options.value("crop_y").toDouble() / resolution);
        }
        if (options.contains("fullwidth") && options.contains("fullheight")) {
            TIFFSetField(handle, TIFFTAG_PIXAR_IMAGEFULLWIDTH, options.value("fullwidth").toUInt());
            TIFFSetField(handle, TIFFTAG_PIXAR_IMAGEFULLLENGTH, options.value("fullheight").toUInt());
        }
    }
    if (!image->icc.isEmpty())
        TIFFSetField(handle, TIFFTAG_ICCPROFILE, quint32(image->icc.size()), image->icc.constData());

    std::vector<uchar> row(size_t(TIFFScanlineSize64(handle)));
    const int pixelBytes = image->format * 4;
    bool ok = row.size() >= size_t(region.width()) * pixelBytes;
    int pinnedRow = -1;
    for (int y = region.top(); ok && y <= region.bottom(); ++y) {
        if (progress) {
            progress->setValue(y);
            if (progress->canceled()) {
                ok = false;
                break;
            }
        }
        if (y == region.top() || (y & 255) == 0) {
            pinRegion(region, y, true, !crop);
            pinnedRow = y;
        }
        uchar *d = row.data();
        for (int x = region.left(); x <= region.right();) {
            const int run = qMin(256 - (x & 255), region.right() + 1 - x);
            memcpy(d, image->data(unsigned(x), unsigned(y), false), size_t(run) * pixelBytes);
            d += size_t(run) * pixelBytes;
            x += run;
        }
        image->RGBAtoRGBAmul(row.data(), region.width());
        if (TIFFWriteScanline(handle, row.data(), quint32(y - region.top()), 0) < 0)
            ok = false;
        if ((y & 255) == 255) {
            pinRegion(region, y, false, !crop);
            image->cleanCache();
            pinnedRow = -1;
        }
    }
    if (pinnedRow >= 0) {
        pinRegion(region, pinnedRow, false, !crop);
        image->cleanCache();
    }
    // Closing writes the directory; a write error on the way shows up as a
    // message from libtiff.
    if (ok && !TIFFFlush(handle))
        ok = false;
    TIFFClose(handle);
    handle = nullptr;
    if (!ok && progress)
        progress->reportError(tr("Cannot write TIFF file: %1").arg(errorText)
                              + (t_writeError.isEmpty() ? QString() : QStringLiteral(": ") + t_writeError));
    return ok && errorText.isEmpty();
}
