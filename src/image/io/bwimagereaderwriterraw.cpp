/*
 * Reads and writes headerless pixel dumps. openFileRead sizes the picture from the options "width"
 * and "height" and takes the channel count and sample format from the bytes per pixel that the
 * file size gives. It then allocates one row buffer. readTileRow reads 256-row bands from offsets
 * computed from the row size. save turns each picture row into RGB or RGBA, by the option "alpha",
 * with bytes optionally swapped, and writes the rows back to back.
 */
#include "image/io/bwimagereaderwriterraw.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/io/bwbandaccess.h"
#include "image/io/bwimagesizecheck.h"

#include <QIODevice>

#include <cstdlib>
#include <cstring>

namespace {

// The file holds at least one byte per pixel for any layout it can have.
const quint64 rawMaxExpansion = 16;

} // namespace

BwImageReaderWriterRaw::BwImageReaderWriterRaw(BwImage *image) : BwImageReaderWriter(image) {}

BwImageReaderWriterRaw::~BwImageReaderWriterRaw()
{
    closeFile();
}

QString BwImageReaderWriterRaw::formatName()
{
    return QStringLiteral("RAW");
}

bool BwImageReaderWriterRaw::keep()
{
    return false;
}

void BwImageReaderWriterRaw::closeFile()
{
    free(rowBuffer);
    rowBuffer = nullptr;
    source = nullptr;
}

bool BwImageReaderWriterRaw::openFileRead(QIODevice *device, BwProgress *)
{
    closeFile();
    const qint64 size = device->size();
    // Both sizes must come from the options and be positive; the file holds nothing that gives
    // them.
    const qint64 width = image->options.value("width", 0).toInt();
    const qint64 height = image->options.value("height", 0).toInt();
    if (width <= 0 || height <= 0)
        return false;
    BwImageFormat format = BwImageFormat8;
    channels = 4;
    // Integer bytes per pixel pick the layout: 3 → 8-bit RGB, 6 → 16-bit RGB, 8 → 16-bit RGBA, 12
    // → float RGB, 16 → float RGBA, and any other value 8-bit RGBA. For example 100×100 with 30000
    // bytes gives 3.
    switch (size / (width * height)) {
    case 3:
        channels = 3;
        break;
    case 6:
        channels = 3;
        format = BwImageFormat16;
        break;
    case 8:
        format = BwImageFormat16;
        break;
    case 12:
        channels = 3;
        format = BwImageFormatFloat;
        break;
    case 16:
        format = BwImageFormatFloat;
        break;
    default:
        break;
    }
    if (!bwImageSizeProblem(quint64(width), quint64(height), format, size, rawMaxExpansion).isEmpty())
        return false;
    if (image->init(int(width), int(height), format, BwColor(0, 0, 0, 0)))
        return false;
    // Bytes of one stored row, for example 3 channels of 16 bits at width 100 give 600.
    rowSize = int(format) * channels * int(width);
    // Holds one RGBA row of the picture's format, which also fits a stored row of 3 or 4 channels.
    rowBuffer = static_cast<uchar *>(malloc(size_t(width) * 4 * format));
    source = device;
    // keep() is false, so load reads every band and closes at once.
    return rowBuffer != nullptr;
}

bool BwImageReaderWriterRaw::readTileRow(unsigned int row)
{
    if (!source || !rowBuffer)
        return false;
    const int width = image->width;
    // Rows are packed with no padding; with 300-byte rows, band 256 starts at byte 76800.
    source->seek(qint64(row) * rowSize);
    const int last = qMin(int(row) + 255, image->height - 1);
    for (int y = int(row); y <= last; ++y) {
        // A short file leaves the rest of the buffer zero.
        const qint64 n = source->read(reinterpret_cast<char *>(rowBuffer), rowSize);
        if (n < rowSize)
            memset(rowBuffer + qMax<qint64>(n, 0), 0, size_t(rowSize - qMax<qint64>(n, 0)));
        // Three-channel rows are widened to RGBA, while four-channel ones go through RGBAinv.
        if (channels == 3)
            image->RGBtoRGBA(rowBuffer, width);
        else
            image->RGBAinv(rowBuffer, width);
        bwWriteRow(image, y, rowBuffer);
    }
    return true;
}

bool BwImageReaderWriterRaw::load(QIODevice *device, BwProgress *progress)
{
    if (!openFileRead(device, progress)) {
        closeFile();
        return false;
    }
    readAllRows(progress);
    closeFile();
    return true;
}

bool BwImageReaderWriterRaw::save(QIODevice *device, BwProgress *progress)
{
    const int width = image->width;
    const int height = image->height;
    const int pixelBytes = image->format * 4;
    if (progress)
        progress->setMaximum(height);
    const bool alpha = image->options.value("alpha", false).toBool();
    const bool swap = image->options.value("swap", false).toBool();
    // Bytes written per row: 3 or 4 samples of the format's size.
    rowSize = image->format * width * (alpha ? 4 : 3);
    // Any buffer left from earlier is freed before a new one is taken.
    free(rowBuffer);
    rowBuffer = static_cast<uchar *>(malloc(size_t(width) * pixelBytes));
    if (!rowBuffer)
        return false;
    bool ok = true;
    int lockedBand = -1;
    for (int y = 0; y < height && ok; ++y) {
        // The progress is set and the cancel checked before the row is handled; a cancelled row is
        // still written and then the loop ends.
        const bool stop = progress && (progress->setValue(y), progress->canceled());
        bwEnterRow(image, y, lockedBand);
        bwReadRow(image, y, rowBuffer);
        if (alpha)
            image->RGBAinv(rowBuffer, width);
        else
            image->RGBAtoRGB(rowBuffer, width);
        // For RGB, (width*3+3)/4 counts the 3*width samples in groups of four, rounded up: width 5
        // gives 4.
        if (swap)
            image->RGBASwapByte(rowBuffer, alpha ? width : (width * 3 + 3) / 4);
        // A failed write is a failed save, not a short file reported as done.
        ok = device->write(reinterpret_cast<const char *>(rowBuffer), rowSize) == rowSize;
        bwLeaveRow(image, y, lockedBand);
        // A cancelled save leaves an incomplete file: not a success.
        if (stop) {
            // A cancelled save returns false even when every write succeeded.
            ok = false;
            break;
        }
    }
    bwReleaseBand(image, lockedBand);
    free(rowBuffer);
    rowBuffer = nullptr;
    return ok;
}
