/*
 * Reads TIFF files through libtiff over a QIODevice and writes RGBA TIFF files. openFile reads the
 * header tags and lets chooseSamples pick how samples become RGBA: this file's own conversion for
 * RGB, grey, palette and CMYK, otherwise libtiff's RGBA reader. It then checks the size against
 * the file's stored data and sizes the buffers. Reading goes by 256-row bands through readTileRow,
 * or tile row by tile row through readAllTiles on a full load of a tiled file. noteFailedRows
 * tallies rows that cannot be read, and damageReport sums them up. Errors are gathered per reader
 * by handlers set at open, and save writes associated-alpha RGBA scanlines in 256-row strips,
 * optionally cropped.
 */
#include "image/io/bwimagereaderwritertiff.h"

#include "foundation/bwprogress.h"
#include "image/bwiccprofilecheck.h"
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
// openFile refuses a tiled file whose decoded or stored tile would need a buffer over 256 MiB.
const quint64 maxTileBuffer = quint64(256) << 20;

// The most decoded bytes one stored byte of a strip or tile can give, by
// compression: PackBits repeats a byte at most 128 times for 2, Deflate
// expands at most 1032 times, LZW's 12-bit codes stand for at most 4096
// bytes. Unknown schemes get the general bound.
quint64 maxRatio(quint16 compression)
{
    // dataFits divides the decoded size a header claims by this ratio to find the least stored
    // data that could give it.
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
// Written as both resolutions in pixels per inch, and used to turn pixel positions into the inch
// positions of the crop tags: a left edge of 300 becomes 2.0.
const double resolution = 150.0;

QIODevice *deviceOf(thandle_t handle)
{
    return static_cast<QIODevice *>(handle);
}

tmsize_t bwtiffReadProc(thandle_t handle, void *buffer, tmsize_t size)
{
    QIODevice *device = deviceOf(handle);
    // A device that cannot be read gives -1, which libtiff takes as a read error.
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
    // Only the first failed write's reason is kept; it is cleared in open.
    if (written != qint64(size) && t_writeError.isEmpty())
        t_writeError = device->errorString();
    return tmsize_t(written);
}

// Whether or not the seek succeeds, the device's actual position is returned, so libtiff sees
// where reading will go on. An unknown whence leaves the position as it was.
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

// Closing the TIFF leaves the device open; its owner closes it.
int bwtiffCloseProc(thandle_t)
{
    return 0;
}

toff_t bwtiffSizeProc(thandle_t handle)
{
    return toff_t(deviceOf(handle)->size());
}

// Returning 0 refuses memory mapping, so libtiff reads everything through the read procedure.
int bwtiffMapProc(thandle_t, void **, toff_t *)
{
    return 0;
}

void bwtiffUnmapProc(thandle_t, void *, toff_t) {}

QString formatMessage(const char *fmt, va_list ap)
{
    // Messages longer than the buffer are cut to 511 characters.
    char text[512];
    vsnprintf(text, sizeof(text), fmt, ap);
    return QString::fromLocal8Bit(text);
}

bool readSetting(const char *key)
{
    // A setting never stored counts as true.
    return QSettings().value(QLatin1String(key), true).toBool();
}

} // namespace

BwImageReaderWriterTiff::BwImageReaderWriterTiff(BwImage *image) : BwImageReaderWriter(image) {}

BwImageReaderWriterTiff::~BwImageReaderWriterTiff()
{
    closeFile();
}

const QStringList &BwImageReaderWriterTiff::supportedFileExt()
{
    static const QStringList list = {QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("btf")};
    return list;
}

QString BwImageReaderWriterTiff::formatName()
{
    return QStringLiteral("TIFF");
}

bool BwImageReaderWriterTiff::keep()
{
    // Only a striped file chosen for lazy loading keeps the reader open after load.
    return lazy;
}

int BwImageReaderWriterTiff::errorHandler(TIFF *, void *user, const char *, const char *fmt, va_list ap)
{
    // The first error tells the cause; those after it follow from it.
    auto *self = static_cast<BwImageReaderWriterTiff *>(user);
    const QString message = formatMessage(fmt, ap);
    // The first message is kept for the user; errorCount counts all of them, which lets
    // readLibraryBand notice errors during one band.
    if (self->errorText.isEmpty())
        self->errorText = message;
    ++self->errorCount;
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
    // Cleared for each file so that messages of an earlier file are not reported for this one.
    errorText.clear();
    t_writeError.clear();
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, errorHandler, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options, warningHandler, this);
    // libtiff refuses any single allocation above 1 GiB for this file.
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
    // Each entry pairs a tag holding a directory offset with the picture member that receives the
    // parsed directory.
    const struct
    {
        ttag_t tag;
        BwTiffIFD *BwImage::*field;
    } directories[] = {{TIFFTAG_EXIFIFD, &BwImage::exifIfd}, {TIFFTAG_GPSIFD, &BwImage::gpsIfd}};
    for (const auto &entry : directories) {
        toff_t offset = 0;
        if (!TIFFGetField(handle, entry.tag, &offset))
            continue;
        // The device position is restored after each directory so that libtiff's reading is not
        // disturbed.
        const qint64 position = device->pos();
        if (device->seek(qint64(offset))) {
            auto *ifd = new BwTiffIFD(device);
            // The directory is read in the byte order of the TIFF file itself.
            ifd->littleEndian = !TIFFIsBigEndian(handle);
            ifd->readIFD();
            // A directory from an earlier file is deleted and replaced; one whose offset cannot be
            // reached leaves the old one in place.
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
        // A text tag is taken only when its setting allows it and the tag holds text, decoded as
        // Latin-1.
        if (readSetting(entry.setting) && TIFFGetField(handle, entry.tag, &text) && text)
            image->*entry.field = QString::fromLatin1(text);
    }
}

// Whether the strips or tiles the file holds can give the picture its header
// claims; reading one that can't would decode row after row of nothing.
bool BwImageReaderWriterTiff::dataFits(quint32 width, quint32 height, qint64 fileSize)
{
    // A size of zero (a sequential device) or less gives nothing to compare against, and the check
    // passes.
    if (fileSize <= 0)
        return true;
    quint16 compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(handle, TIFFTAG_COMPRESSION, &compression);
    quint64 stored = 0;
    // Strips are counted for a striped file, tiles otherwise.
    const quint32 count = TIFFNumberOfStrips(handle) > 0 && !TIFFIsTiled(handle) ? TIFFNumberOfStrips(handle)
                                                                                   : TIFFNumberOfTiles(handle);
    for (quint32 i = 0; i < count; ++i) {
        const quint64 offset = TIFFGetStrileOffset(handle, i);
        // Strips or tiles that start beyond the end add nothing, and those running past it count
        // only up to the end.
        if (offset < quint64(fileSize))
            stored += qMin<quint64>(TIFFGetStrileByteCount(handle, i), quint64(fileSize) - offset);
    }
    // For example 10000×10000 8-bit RGB needs 3e8 bytes. Uncompressed, 1 MB stored is refused;
    // with LZW's ratio, 3e8/4096 ≈ 73242 bytes suffice.
    const double needed = double(width) * height * samplesPerPixel * bitsPerSample / 8;
    // The 1024 bytes of slack keep tiny pictures from failing on rounding.
    if (needed / double(maxRatio(compression)) <= double(stored) + 1024)
        return true;
    errorText = QStringLiteral("the file holds %1 bytes of picture data, too few for %2 x %3 pixels")
                    .arg(stored)
                    .arg(width)
                    .arg(height);
    return false;
}

// Chooses how the file's samples become RGBA; false when neither this reader
// nor libtiff's RGBA reader can read them (errorText says why).
bool BwImageReaderWriterTiff::chooseSamples(quint16 sampleFormat)
{
    // One sample per pixel is contiguous whatever the planar configuration says.
    const bool contiguous = planarConfig == PLANARCONFIG_CONTIG || samplesPerPixel == 1;
    const bool whole = sampleFormat == SAMPLEFORMAT_UINT;
    const bool byteSamples = whole && (bitsPerSample == 8 || bitsPerSample == 16);
    quint16 inkSet = INKSET_CMYK;
    TIFFGetFieldDefaulted(handle, TIFFTAG_INKSET, &inkSet);
    // Library is the default; each branch below picks a kind of its own only when the samples
    // match it exactly.
    samples = Samples::Library;
    // Direct RGB needs contiguous samples, at least 3 per pixel, and 8- or 16-bit integers or
    // 32-bit floats.
    if (photometric == PHOTOMETRIC_RGB && planarConfig == PLANARCONFIG_CONTIG) {
        const bool direct = (byteSamples || (bitsPerSample == 32 && sampleFormat == SAMPLEFORMAT_IEEEFP));
        if (samplesPerPixel >= 3 && direct)
            samples = Samples::Rgb;
    } else if (contiguous && (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE)) {
        const bool packed = whole && (bitsPerSample == 1 || bitsPerSample == 2 || bitsPerSample == 4);
        // Grey takes one sample of 1, 2, 4, 8 or 16 bits, or grey with alpha at 8 or 16 bits.
        if ((samplesPerPixel == 1 && (packed || byteSamples)) || (samplesPerPixel == 2 && byteSamples))
            samples = Samples::Grey;
    } else if (photometric == PHOTOMETRIC_PALETTE && samplesPerPixel == 1 && whole && bitsPerSample <= 8
               && 8 % bitsPerSample == 0) {
        quint16 *red = nullptr, *green = nullptr, *blue = nullptr;
        if (TIFFGetField(handle, TIFFTAG_COLORMAP, &red, &green, &blue)) {
            // Tables of 8-bit values are common despite the 16 bits the format asks for.
            const int size = 1 << bitsPerSample;
            // A table of 2^bits entries, for example 16 at 4 bits; it is wide if any value exceeds
            // 255.
            bool wide = false;
            for (int i = 0; i < size; ++i)
                wide = wide || red[i] > 255 || green[i] > 255 || blue[i] > 255;
            // Wide values are scaled with rounding: 65535 gives 255 and 32768 gives 128. Narrow
            // tables are taken as they are.
            const auto narrow = [wide](quint16 v) { return uchar(wide ? (quint32(v) * 255 + 32767) / 65535 : v); };
            palette.resize(size);
            for (int i = 0; i < size; ++i)
                palette[i] = bwPaletteEntry(narrow(red[i]), narrow(green[i]), narrow(blue[i]));
            samples = Samples::Palette;
        }
    } else if (photometric == PHOTOMETRIC_SEPARATED && contiguous && inkSet == INKSET_CMYK && byteSamples
               && (samplesPerPixel == 4 || samplesPerPixel == 5)) {
        // CMYK needs contiguous 8- or 16-bit samples: four inks, or four inks and alpha.
        samples = Samples::Cmyk;
    }
    if (samples != Samples::Library)
        return true;
    char message[1024] = {};
    // libtiff's own reader is the fallback; its message becomes the error unless an error handler
    // already set one.
    if (!TIFFRGBAImageOK(handle, message) || !TIFFRGBAImageBegin(&library, handle, 0, message)) {
        if (errorText.isEmpty())
            errorText = QString::fromLocal8Bit(message);
        return false;
    }
    // Recorded so that closeFile ends the RGBA reader before the file is closed.
    libraryStarted = true;
    // The RGBA reader is asked for rows top to bottom whatever the file's orientation.
    library.req_orientation = ORIENTATION_TOPLEFT;
    return true;
}

bool BwImageReaderWriterTiff::openFileRead(QIODevice *device, BwProgress *progress)
{
    // A failure is reported to the progress with the first error message; openFile itself reports
    // nothing.
    if (openFile(device, progress))
        return true;
    if (progress)
        progress->reportError(tr("Cannot read TIFF file: %1").arg(errorText));
    return false;
}

bool BwImageReaderWriterTiff::openFile(QIODevice *device, BwProgress *progress)
{
    // State from an earlier file is reset before anything else, since one reader can open several
    // files.
    striped = tiled = lazy = false;
    failedRows = 0;
    firstFailedRow = lastFailedRow = -1;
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
    // A file without a photometric tag gets a value that matches none of this reader's own kinds.
    if (!TIFFGetField(handle, TIFFTAG_PHOTOMETRIC, &photometric))
        photometric = 0xFFFF;
    // A file counts as tiled only if it has both tile dimensions.
    if (!TIFFGetField(handle, TIFFTAG_TILEWIDTH, &tileWidth) || !TIFFGetField(handle, TIFFTAG_TILELENGTH, &tileHeight))
        tileWidth = tileHeight = 0;
    qDebug() << "TIFF Tiles " << tileWidth << " x " << tileHeight;
    qDebug() << "Format: BitsPerSample " << bitsPerSample << ", Samples per Pixel " << samplesPerPixel
             << ", Planar " << planarConfig << ", Photometric " << photometric;

    // Contiguous RGB with more than four samples per pixel is refused before any path is chosen.
    if (photometric == PHOTOMETRIC_RGB && planarConfig == PLANARCONFIG_CONTIG && samplesPerPixel > 4) {
        closeFile();
        return false;
    }
    if (!chooseSamples(sampleFormat)) {
        closeFile();
        return false;
    }
    // RGB keeps the depth of its samples; every other kind becomes 8-bit.
    const BwImageFormat format = samples != Samples::Rgb ? BwImageFormat8
                                 : bitsPerSample == 16 ? BwImageFormat16
                                 : bitsPerSample == 32 ? BwImageFormatFloat
                                                       : BwImageFormat8;
    // Bits of one RGBA pixel in the picture's format: 32 for 8-bit, 64 for 16-bit, 128 for float.
    bitsPerPixel = quint32(format) * 32;
    // A sequential device gives 0, which skips dataFits and is passed to bwImageSizeProblem as the
    // input size.
    const qint64 inputBytes = device->isSequential() ? 0 : device->size();
    const QByteArray sizeProblem = bwImageSizeProblem(width, height, format, inputBytes, tiffMaxExpansion);
    // errorText already holds dataFits's reason; the size problem takes its place when there is
    // one.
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
    // One RGBA row in bytes; width 1000 at 16 bits gives 8000.
    scanlineSize = width * bitsPerPixel / 8;

    // A grey or CMYK file's profile does not describe the RGB pixels it becomes.
    const bool colour = photometric == PHOTOMETRIC_RGB || photometric == PHOTOMETRIC_YCBCR
                        || photometric == PHOTOMETRIC_PALETTE;
    quint32 iccSize = 0;
    void *iccData = nullptr;
    // Only colour files keep their profile.
    if (colour && TIFFGetField(handle, TIFFTAG_ICCPROFILE, &iccSize, &iccData) && iccData && iccSize > 0)
        image->icc = QByteArray(static_cast<const char *>(iccData), int(iccSize));
    readExtraDirectories(device);
    readTextTags();

    quint16 extraCount = 0;
    quint16 *extraTypes = nullptr;
    TIFFGetField(handle, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes);
    const int colourSamples = samples == Samples::Rgb ? 3 : samples == Samples::Cmyk ? 4 : 1;
    // Colour is un-premultiplied only for exactly one extra sample, marked as associated alpha,
    // beyond the colour samples.
    premultiplied = samplesPerPixel == colourSamples + 1 && extraCount == 1 && extraTypes
                    && extraTypes[0] == EXTRASAMPLE_ASSOCALPHA;

    quint64 rawSize = 0;
    quint64 pixelSize = 0;
    // The RGBA reader fills a band of up to 256 rows of 32-bit pixels, so no raw buffer is taken.
    if (samples == Samples::Library) {
        // libtiff's RGBA reader fills one band of 32-bit pixels at a time.
        pixelSize = quint64(width) * 256 * 4;
        striped = true;
    } else if (tileWidth && tileHeight) {
        tiled = true;
        // A tile decodes into a buffer of RGBA pixels; raw holds it as stored.
        pixelSize = quint64(tileWidth) * tileHeight * bitsPerPixel / 8;
        rawSize = quint64(TIFFTileSize64(handle));
        if (pixelSize > maxTileBuffer || rawSize > maxTileBuffer) {
            errorText = QStringLiteral("implausible tile size %1 x %2").arg(tileWidth).arg(tileHeight);
            closeFile();
            return false;
        }
    } else {
        striped = true;
        quint16 compression = 0;
        rowsPerStrip = 0;
        TIFFGetFieldDefaulted(handle, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        // Lazy reading needs uncompressed strips or strips that divide 256. Then each band,
        // starting at a multiple of 256, starts at the first row of a strip: 64 rows per strip
        // qualifies, 100 does not.
        if (TIFFGetFieldDefaulted(handle, TIFFTAG_COMPRESSION, &compression))
            lazy = compression == COMPRESSION_NONE
                   || (rowsPerStrip >= 1 && rowsPerStrip <= 256 && 256 % rowsPerStrip == 0);
        // A strip is read one scanline at a time: raw takes the file's samples of one row and
        // buffer its RGBA.
        pixelSize = scanlineSize;
        rawSize = quint64(TIFFScanlineSize64(handle));
    }
    // Library reading has no raw size and gets no raw buffer; any other failed allocation fails
    // the open.
    raw = rawSize ? static_cast<uchar *>(malloc(size_t(rawSize))) : nullptr;
    buffer = static_cast<uchar *>(malloc(size_t(pixelSize)));
    if (!buffer || (rawSize && !raw)) {
        errorText = QStringLiteral("not enough memory");
        closeFile();
        return false;
    }
    return true;
}

bool BwImageReaderWriterTiff::load(QIODevice *device, BwProgress *progress)
{
    if (!openFileRead(device, progress))
        return false;
    bool result = true;
    if (striped) {
        auto *tiledImage = dynamic_cast<BwTiledImage *>(image);
        // The lazy path returns with the file open; the tiled picture reads bands later and the
        // reader stays until closeFile.
        if (lazy && tiledImage && image->options.value("lazyload", false).toBool()) {
            tiledImage->setLazyLoader(this);
            return true;
        }
        // Cleared so that noteFailedRows does not log each band during the full read; the damage
        // is reported once below.
        lazy = false;
        result = readAllRows(progress);
    } else if (tiled) {
        // Tiled files are read tile row by tile row, so each tile is decoded once.
        result = readAllTiles(progress);
    }
    if (failedRows > 0) {
        const QString message = damageReport();
        qDebug() << message;
        if (progress)
            progress->reportError(message);
        // Damaged rows fail the load only with the picture's option "strict".
        if (image->options.value("strict", false).toBool())
            result = false;
    }
    closeFile();
    return result;
}

void BwImageReaderWriterTiff::closeFile()
{
    free(raw);
    raw = nullptr;
    free(buffer);
    buffer = nullptr;
    // The RGBA reader refers to the TIFF handle, so it is ended before the handle is closed.
    if (libraryStarted) {
        TIFFRGBAImageEnd(&library);
        libraryStarted = false;
    }
    if (handle) {
        TIFFClose(handle);
        handle = nullptr;
    }
}

bool BwImageReaderWriterTiff::opaque() const
{
    // Opaque when the chosen kind has no alpha sample: 3 RGB samples, 1 grey, any palette, 4 inks,
    // or a library reader that found no alpha.
    switch (samples) {
    case Samples::Rgb:
        return samplesPerPixel == 3;
    case Samples::Grey:
        return samplesPerPixel == 1;
    case Samples::Palette:
        return true;
    case Samples::Cmyk:
        return samplesPerPixel == 4;
    case Samples::Library:
        return libraryStarted && !library.alpha;
    }
    return false;
}

QString BwImageReaderWriterTiff::damageReport() const
{
    if (failedRows == 0)
        return QString();
    return tr("%1 rows of the TIFF file could not be read (rows %2 to %3): %4")
        .arg(failedRows)
        .arg(firstFailedRow)
        .arg(lastFailedRow)
        .arg(errorText);
}

void BwImageReaderWriterTiff::noteFailedRows(int first, int last)
{
    // Both ends count: rows 10 to 12 add 3.
    failedRows += last - first + 1;
    if (firstFailedRow < 0)
        firstFailedRow = first;
    lastFailedRow = last;
    // A lazily read band has no one to report to but the log.
    if (lazy)
        qWarning() << "TIFF: rows" << first << "to" << last << "could not be read:" << errorText;
}

// Turns `count` pixels of the file's samples into RGBA of the picture's
// format; 16-bit samples of the converted kinds are narrowed in place first.
void BwImageReaderWriterTiff::convert(uchar *in, int count, uchar *rgba)
{
    const int channels = samplesPerPixel;
    // The narrowed byte i is written over bytes already read, because wide[i] sits at bytes 2i and
    // 2i+1. 65535 becomes 255 and 257 becomes 1.
    if (samples != Samples::Rgb && samples != Samples::Palette && bitsPerSample == 16) {
        const auto *wide = reinterpret_cast<const quint16 *>(in);
        for (qint64 i = 0; i < qint64(count) * channels; ++i)
            in[i] = uchar((quint32(wide[i]) * 255 + 32767) / 65535);
    }
    // Min-is-white grey is inverted on the way to RGBA.
    const bool inverted = photometric == PHOTOMETRIC_MINISWHITE;
    switch (samples) {
    case Samples::Rgb:
        // RGB keeps its depth and is copied as it is; three samples are then widened to RGBA.
        memcpy(rgba, in, size_t(count) * channels * image->format);
        if (channels == 3)
            image->RGBtoRGBA(rgba, count);
        break;
    case Samples::Grey:
        if (channels == 1) {
            bwGreyToRgba(in, qMin<int>(bitsPerSample, 8), count, inverted, rgba);
            break;
        }
        // Grey with alpha: the grey byte goes to all three colour bytes and the second sample
        // becomes alpha.
        for (int i = 0; i < count; ++i) {
            rgba[4 * i] = rgba[4 * i + 1] = rgba[4 * i + 2] = inverted ? uchar(255 - in[2 * i]) : in[2 * i];
            rgba[4 * i + 3] = in[2 * i + 1];
        }
        break;
    case Samples::Palette:
        bwPaletteToRgba(in, bitsPerSample, count, palette, rgba);
        break;
    case Samples::Cmyk:
        bwCmykToRgba(in, channels, count, rgba);
        // A fifth sample is taken as alpha after the CMYK conversion.
        if (channels == 5)
            for (int i = 0; i < count; ++i)
                rgba[4 * i + 3] = in[5 * i + 4];
        break;
    case Samples::Library:
        break;
    }
    // Associated alpha is taken out again through RGBAmulToRGBA.
    if (premultiplied)
        image->RGBAmulToRGBA(rgba, count);
}

// Stores `count` rows of RGBA pixels, `columns` wide, at picture column x0,
// in runs that end at the picture's 256-column boundaries.
void BwImageReaderWriterTiff::storeRows(const uchar *rows, int firstRow, int count, int columns, qint64 rowStride,
                                        int x0)
{
    const int pixelBytes = int(bitsPerPixel / 8);
    for (int r = 0; r < count; ++r) {
        const uchar *s = rows + rowStride * r;
        for (int x = x0; x < x0 + columns;) {
            // Each run ends at the next multiple of 256. For x0 = 200 and 400 columns the runs are
            // 56, 256 and 88 pixels.
            const int run = qMin(256 - (x & 255), x0 + columns - x);
            // Each image->data call gets a run that lies inside one 256-column span.
            memcpy(image->data(unsigned(x), unsigned(firstRow + r), true), s, size_t(run) * pixelBytes);
            s += size_t(run) * pixelBytes;
            x += run;
        }
    }
}

// Rows row .. last through libtiff's RGBA reader, which gives colour
// premultiplied by any alpha it finds. A band with any error fails whole.
bool BwImageReaderWriterTiff::readLibraryBand(int row, int last)
{
    const int width = image->width;
    const int rows = last - row + 1;
    auto *raster = reinterpret_cast<quint32 *>(buffer);
    // The band is requested from its first row at the left edge.
    library.row_offset = row;
    library.col_offset = 0;
    const int errorsBefore = errorCount;
    // An error message during the call fails the band even if TIFFRGBAImageGet reports success.
    if (!TIFFRGBAImageGet(&library, raster, quint32(width), quint32(rows)) || errorCount > errorsBefore)
        return false;
    for (int r = 0; r < rows; ++r) {
        // Each 32-bit pixel is read into v before its four bytes are rewritten in place as R, G,
        // B, A.
        auto *pixels = reinterpret_cast<uchar *>(raster + qint64(r) * width);
        for (int x = 0; x < width; ++x) {
            const quint32 v = raster[qint64(r) * width + x];
            pixels[4 * x] = uchar(TIFFGetR(v));
            pixels[4 * x + 1] = uchar(TIFFGetG(v));
            pixels[4 * x + 2] = uchar(TIFFGetB(v));
            pixels[4 * x + 3] = uchar(TIFFGetA(v));
        }
        // The RGBA reader gives premultiplied colour when the file has alpha, and it is
        // un-premultiplied here.
        if (library.alpha)
            image->RGBAmulToRGBA(pixels, width);
    }
    storeRows(buffer, row, rows, width, qint64(width) * 4, 0);
    return true;
}

bool BwImageReaderWriterTiff::readTileRow(unsigned int row)
{
    if (!handle || !buffer)
        return false;
    const int width = image->width;
    // Bands of 256 rows cut at the picture's end.
    const int last = qMin(int(row) + 255, image->height - 1);
    // Failures are counted, and the call still returns true so that the rest of the picture is
    // read.
    if (samples == Samples::Library) {
        if (!readLibraryBand(int(row), last))
            noteFailedRows(int(row), last);
        return true;
    }
    if (tiled) {
        readTileBand(int(row), last);
        return true;
    }
    // Strips are read scanline by scanline; raw takes the stored row and buffer its RGBA.
    for (int y = int(row); y <= last; ++y) {
        if (TIFFReadScanline(handle, raw, quint32(y), 0) < 0) {
            // The rest of a strip that fails (its data cut short or damaged)
            // fails as well: it is given up at once, not row by row.
            const qint64 stripEnd = rowsPerStrip ? (y / qint64(rowsPerStrip) + 1) * rowsPerStrip - 1 : last;
            // The rest of the failing strip is given up, within the band. With 64 rows per strip,
            // a failure at row 70 skips to row 127; without a strip height it skips to the band's
            // end.
            const int skipTo = int(qMin<qint64>(stripEnd, last));
            noteFailedRows(y, skipTo);
            y = skipTo;
            continue;
        }
        convert(raw, width, buffer);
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
    // Progress moves by tile rows; a cancel stops the reading but still counts as success here.
    for (int ty = 0; ty < height; ty += th) {
        if (progress) {
            progress->setValue(ty);
            if (progress->canceled())
                break;
        }
        const int rows = qMin(th, height - ty);
        bool failed = false;
        for (int tx = 0; tx < width; tx += tw) {
            const int columns = qMin(tw, width - tx);
            // The picture area of each tile is locked while the tile is stored.
            image->lockRect(tx, ty, tx + columns - 1, ty + rows - 1);
            // Every tile is tried even after one fails; a failure marks all rows of its tile row.
            failed = !readTile(tx, ty, ty, ty + rows - 1) || failed;
            image->unlockRect(tx, ty, tx + columns - 1, ty + rows - 1);
        }
        if (failed)
            noteFailedRows(ty, ty + rows - 1);
        // Picture tiles of the finished tile row may leave memory before the next one.
        image->cleanCache();
    }
    return true;
}

// The tile at (tx, ty), its rows first .. last stored; false when it cannot
// be read.
bool BwImageReaderWriterTiff::readTile(int tx, int ty, int first, int last)
{
    // Tile coordinates are pixel positions of the tile's corner.
    if (TIFFReadTile(handle, raw, quint32(tx), quint32(ty), 0, 0) < 0)
        return false;
    const int tw = int(tileWidth);
    const qint64 stride = qint64(tw) * bitsPerPixel / 8;
    // The whole tile is converted even when only some of its rows are stored.
    convert(raw, tw * int(tileHeight), buffer);
    // Columns past the picture's right edge are dropped: at width 1000 with 256-wide tiles, the
    // tile at 768 stores 232.
    storeRows(buffer + (first - ty) * stride, first, last - first + 1, qMin(tw, image->width - tx), stride, tx);
    return true;
}

// Rows row .. last of a tiled file, tile row by tile row; tiles that reach
// into the next band are read again for it.
void BwImageReaderWriterTiff::readTileBand(int row, int last)
{
    const int th = int(tileHeight);
    // Starts at the tile row holding the band's first row. With 384-row tiles the band at 256
    // takes rows 256–383 of tile row 0 and 384–511 of tile row 384.
    for (int ty = row - row % th; ty <= last; ty += th) {
        const int first = qMax(ty, row);
        const int end = qMin(ty + th - 1, last);
        bool failed = false;
        for (int tx = 0; tx < image->width; tx += int(tileWidth))
            failed = !readTile(tx, ty, first, end) || failed;
        if (failed)
            noteFailedRows(first, end);
    }
}

// Pins or releases the picture tiles that the region's columns cover in the
// band of row y: the whole band without a crop, tile by tile with one.
void BwImageReaderWriterTiff::pinRegion(const QRect &region, int y, bool pin, bool wholeBands)
{
    if (wholeBands) {
        pin ? image->lockRow(y) : image->unlockRow(y);
        return;
    }
    // Starts at the 256-column boundary at or left of the region, so a left edge of 300 starts at
    // 256.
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
    // Without a crop the whole picture is written.
    QRect region(0, 0, fullWidth, fullHeight);
    if (crop) {
        region = image->getCropEstimate();
        qDebug() << "TIFF-Crop " << region;
        region = region.intersected(QRect(0, 0, fullWidth, fullHeight));
    }
    // An empty region, for example a crop outside the picture, writes nothing and fails.
    if (region.isEmpty())
        return false;

    // Over 0x7F000000 bytes of RGBA in the full picture, the file is written as BigTIFF ("w8"):
    // 25000×25000 8-bit is, 20000×20000 is not.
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
    // Alpha is declared associated, matching the premultiplied rows written below.
    const quint16 extra = EXTRASAMPLE_ASSOCALPHA;
    TIFFSetField(handle, TIFFTAG_EXTRASAMPLES, 1, &extra);

    const QString compress = image->options.value("compress", QStringLiteral("none")).toString().toLower();
    quint16 compression = COMPRESSION_NONE;
    // The stored setting "general/compresstiff" forces LZW over any other compression option.
    if (compress == QLatin1String("lzw") || QSettings().value(QStringLiteral("general/compresstiff"), false).toBool())
        compression = COMPRESSION_LZW;
    else if (compress == QLatin1String("deflate"))
        compression = COMPRESSION_ADOBE_DEFLATE;
    else if (compress == QLatin1String("packbits"))
        compression = COMPRESSION_PACKBITS;
    TIFFSetField(handle, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(handle, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // Strips of 256 rows match the picture's bands.
    TIFFSetField(handle, TIFFTAG_ROWSPERSTRIP, 256);
    TIFFSetField(handle, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(handle, TIFFTAG_XRESOLUTION, resolution);
    TIFFSetField(handle, TIFFTAG_YRESOLUTION, resolution);
    const QMap<QByteArray, QVariant> &options = image->options;
    if (crop) {
        // The crop's corner is recorded in inches at 150 pixels per inch, with the full picture
        // size.
        TIFFSetField(handle, TIFFTAG_XPOSITION, region.left() / resolution);
        TIFFSetField(handle, TIFFTAG_YPOSITION, region.top() / resolution);
        TIFFSetField(handle, TIFFTAG_PIXAR_IMAGEFULLWIDTH, quint32(fullWidth));
        TIFFSetField(handle, TIFFTAG_PIXAR_IMAGEFULLLENGTH, quint32(fullHeight));
    } else {
        // Without a crop, position and full size are copied from options set elsewhere, when both
        // values of a pair are present.
        if (options.contains("crop_x") && options.contains("crop_y")) {
            TIFFSetField(handle, TIFFTAG_XPOSITION, options.value("crop_x").toDouble() / resolution);
            TIFFSetField(handle, TIFFTAG_YPOSITION, options.value("crop_y").toDouble() / resolution);
        }
        if (options.contains("fullwidth") && options.contains("fullheight")) {
            TIFFSetField(handle, TIFFTAG_PIXAR_IMAGEFULLWIDTH, options.value("fullwidth").toUInt());
            TIFFSetField(handle, TIFFTAG_PIXAR_IMAGEFULLLENGTH, options.value("fullheight").toUInt());
        }
    }
    // Pixels whose profile does not fit them are written as sRGB, without it.
    const QByteArray icc = bwUsableRgbProfile(image->icc);
    if (!icc.isEmpty())
        TIFFSetField(handle, TIFFTAG_ICCPROFILE, quint32(icc.size()), icc.constData());

    std::vector<uchar> row(size_t(TIFFScanlineSize64(handle)));
    const int pixelBytes = image->format * 4;
    // The scanline libtiff expects must hold a full RGBA row of the region, or nothing is written.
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
        // Picture tiles are pinned at the first row and at each 256-row boundary, and released at
        // a band's last row.
        if (y == region.top() || (y & 255) == 0) {
            pinRegion(region, y, true, !crop);
            pinnedRow = y;
        }
        uchar *d = row.data();
        for (int x = region.left(); x <= region.right();) {
            // Runs end at 256-column boundaries; each copies from one picture tile.
            const int run = qMin(256 - (x & 255), region.right() + 1 - x);
            memcpy(d, image->data(unsigned(x), unsigned(y), false), size_t(run) * pixelBytes);
            d += size_t(run) * pixelBytes;
            x += run;
        }
        // Rows are premultiplied to match the associated alpha declared above.
        image->RGBAtoRGBAmul(row.data(), region.width());
        if (TIFFWriteScanline(handle, row.data(), quint32(y - region.top()), 0) < 0)
            ok = false;
        if ((y & 255) == 255) {
            pinRegion(region, y, false, !crop);
            image->cleanCache();
            pinnedRow = -1;
        }
    }
    // A band that was still pinned when the loop ended, by the region's end or a cancel, is
    // released here.
    if (pinnedRow >= 0) {
        pinRegion(region, pinnedRow, false, !crop);
        image->cleanCache();
    }
    // Closing writes the directory; a write error on the way shows up as a
    // message from libtiff.
    if (ok && !TIFFFlush(handle))
        ok = false;
    // The device stays open; bwtiffCloseProc does nothing.
    TIFFClose(handle);
    handle = nullptr;
    if (!ok && progress)
        progress->reportError(tr("Cannot write TIFF file: %1").arg(errorText)
                              + (t_writeError.isEmpty() ? QString() : QStringLiteral(": ") + t_writeError));
    // Any libtiff error message fails the save, even when every call returned success.
    return ok && errorText.isEmpty();
}
