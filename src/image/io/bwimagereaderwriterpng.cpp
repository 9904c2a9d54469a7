/*
 * Reads PNG files through BwPngDecoder, keeping 16-bit depth, and writes them through libpng.
 * openFileRead sizes the picture, takes its ICC profile and records whether the file is
 * interlaced. load then either hands the reader to a tiled picture as its lazy loader or decodes
 * every row at once and drops the decoder. readTileRow serves bands from the one decoder, tracking
 * nextRow, and starts again from the top of source when a band before it is asked for. save
 * converts each row with toFileRow and writes RGBA through libpng, with setjmp catching libpng's
 * errors.
 */
#include "image/io/bwimagereaderwriterpng.h"

#include "foundation/bwprogress.h"
#include "image/bwiccprofilecheck.h"
#include "image/bwimage.h"
#include "image/bwtiledimage.h"
#include "image/io/bwbandaccess.h"
#include "image/io/bwpngcodec.h"
#include "image/io/bwpngio.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtDebug>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Nothing is reported for an empty message.
void reportPngFailure(BwProgress *progress, const QByteArray &message)
{
    if (progress && !message.isEmpty())
        progress->reportError(BwPngDecoder::failureText(message));
}

// A keyword of 1 to 79 printable Latin-1 characters without leading, trailing
// or doubled spaces, as the iCCP chunk requires.
QByteArray iccKeyword(const QString &description)
{
    QByteArray keyword;
    // simplified collapses runs of whitespace; characters outside printable Latin-1 are dropped.
    for (const QChar c : description.simplified()) {
        const ushort u = c.unicode();
        if ((u >= 32 && u <= 126) || (u >= 161 && u <= 255))
            keyword += char(u);
    }
    // Simplified again because dropped characters can leave doubled spaces. Cutting to 79 can end
    // on a space, hence trimmed. An empty result becomes "ICC profile".
    keyword = keyword.simplified().left(79).trimmed();
    return keyword.isEmpty() ? QByteArray("ICC profile") : keyword;
}

// Big-endian file samples of one run of picture pixels.
void toFileRow(const uchar *p, BwImageFormat format, int count, uchar *out)
{
    switch (format) {
    case BwImageFormat8:
        memcpy(out, p, size_t(count) * 4);
        break;
    // Each 16-bit sample goes out high byte first, so 0x1234 becomes 0x12, 0x34.
    case BwImageFormat16: {
        const auto *s = reinterpret_cast<const quint16 *>(p);
        for (int i = 0; i < count * 4; ++i) {
            *out++ = uchar(s[i] >> 8);
            *out++ = uchar(s[i]);
        }
        break;
    }
    case BwImageFormatFloat: {
        const auto *s = reinterpret_cast<const float *>(p);
        for (int i = 0; i < count * 4; ++i) {
            // 1.0 gives 65536, which is clamped to 65535. NaN fails f > 0 and gives 0.
            const float f = floorf(powf(s[i], 0.4545454680919647f) * 65536.0f);
            const quint16 v = !(f > 0.0f) ? 0 : (f > 65535.0f ? 65535 : quint16(f));
            *out++ = uchar(v >> 8);
            *out++ = uchar(v);
        }
        break;
    }
    }
}

} // namespace

BwImageReaderWriterPng::BwImageReaderWriterPng(BwImage *image) : BwImageReaderWriter(image) {}

QString BwImageReaderWriterPng::formatName()
{
    return QStringLiteral("PNG");
}

BwImageReaderWriterPng::~BwImageReaderWriterPng() = default;

bool BwImageReaderWriterPng::openFileRead(QIODevice *device, BwProgress *progress)
{
    // source is kept so readTileRow can reopen the stream from its start.
    source = device;
    nextRow = 0;
    decoder = std::make_unique<BwPngDecoder>(device);
    // With depth kept, a 16-bit file gives channelBytes 2 and a 16-bit picture.
    decoder->setKeepDepth(true);
    if (!decoder->start()) {
        reportPngFailure(progress, decoder->errorMessage());
        decoder.reset();
        return false;
    }
    const BwImageFormat format = decoder->channelBytes() == 2 ? BwImageFormat16 : BwImageFormat8;
    // init reports failure by returning true. The decoder is dropped, so readTileRow then returns
    // false.
    if (image->init(decoder->width(), decoder->height(), format, BwColor(0, 0, 0, 0))) {
        reportPngFailure(progress, "not enough memory");
        decoder.reset();
        return false;
    }
    image->icc = decoder->iccProfile();
    // An interlaced file has no band of its own to read again.
    lazy = !decoder->interlaced();
    return true;
}

void BwImageReaderWriterPng::closeFile()
{
    decoder.reset();
}

// True only after load handed this reader to a tiled picture, so the base load keeps the file
// open.
bool BwImageReaderWriterPng::keep()
{
    return lazy;
}

bool BwImageReaderWriterPng::load(QIODevice *device, BwProgress *progress)
{
    if (!openFileRead(device, progress))
        return false;
    BwImage *const picture = image;
    auto *tiled = qobject_cast<BwTiledImage *>(picture);
    // All three are needed: a file that is not interlaced, a tiled picture, and the option
    // (default false).
    if (lazy && tiled && picture->options.value("lazyload", false).toBool()) {
        // No row is read now; the decoder stays open for readTileRow.
        tiled->setLazyLoader(this);
        return true;
    }
    // Clearing lazy makes keep() false, so the base load closes the file.
    lazy = false;
    const int height = picture->height;
    if (progress)
        progress->setMaximum(height);
    // Rows of a plain picture are decoded in place.
    std::vector<uchar> row(tiled ? size_t(picture->bytesPerLine()) : 0);
    volatile int lockedBand = -1;
    bool ok = true;
    bool cancelled = false;
    for (int y = 0; y < height && ok; ++y) {
        if (progress) {
            progress->setValue(y);
            // A cancel is recorded so that no error is reported for it.
            if ((cancelled = progress->canceled()))
                break;
        }
        bwEnterRow(picture, y, lockedBand);
        ok = decoder->readRow(tiled ? row.data() : picture->scanLine(y));
        if (ok && tiled)
            bwWriteRow(picture, y, row.data());
        bwLeaveRow(picture, y, lockedBand);
    }
    bwReleaseBand(picture, lockedBand);
    // A cancelled read leaves the rest of the file unread.
    ok = !cancelled && ok && decoder->finish();
    if (!ok && !cancelled)
        reportPngFailure(progress, decoder->errorMessage());
    // After an eager load the decoder is no longer needed.
    closeFile();
    return ok;
}

bool BwImageReaderWriterPng::readTileRow(unsigned int row)
{
    // decoder is null after a failed open or after closeFile.
    if (!decoder)
        return false;
    // Bands asked for out of order are read from the top again.
    if (int(row) < nextRow) {
        // After bands 0 and 256, nextRow is 512; asking for band 0 again replaces the decoder and
        // seeks to 0.
        decoder = std::make_unique<BwPngDecoder>(source);
        decoder->setKeepDepth(true);
        nextRow = 0;
        // If seeking or starting fails, the band is not read and the fresh decoder stays at row 0.
        if (!source->seek(0) || !decoder->start())
            return false;
    }
    std::vector<uchar> line(size_t(image->bytesPerLine()));
    // The band's last row, clipped to the picture: band 512 of a height of 600 ends at 599.
    const int last = qMin(int(row) + 255, image->height - 1);
    for (; nextRow <= last; ++nextRow) {
        if (!decoder->readRow(line.data())) {
            qWarning() << "PNG:" << decoder->errorMessage();
            return false;
        }
        // Rows before the band are decoded and discarded. Asking for band 512 with nextRow at 0
        // decodes rows 0 to 511 without writing them.
        if (nextRow >= int(row))
            bwWriteRow(image, nextRow, line.data());
    }
    return true;
}

bool BwImageReaderWriterPng::save(QIODevice *device, BwProgress *progress)
{
    BwImage *const picture = image;
    const int width = picture->width;
    const int height = picture->height;
    if (progress)
        progress->setMaximum(height);
    BwPngIo io;
    io.device = device;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &io, bwPngError, bwPngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_byte> row;
    volatile int lockedBand = -1;
    bool cancelled = false;
    // libpng jumps back here on an error. lockedBand is volatile so its value after the jump is
    // the current one.
    if (setjmp(png_jmpbuf(png))) {
        bwReleaseBand(picture, lockedBand);
        png_destroy_write_struct(&png, &info);
        reportPngFailure(progress, io.failure());
        return false;
    }
    bwPngRelaxProfileChecks(png);
    png_set_write_fn(png, &io, bwPngWrite, bwPngFlush);
    // Both 16-bit and float pictures are written at 16 bits per channel.
    const int bits = picture->format == BwImageFormat8 ? 8 : 16;
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), bits, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Pixels whose profile does not fit them are written as sRGB, without it.
    const QByteArray icc = bwUsableRgbProfile(picture->icc);
    if (!icc.isEmpty()) {
        const QByteArray keyword = iccKeyword(picture->iccProfileDescription());
        png_set_iCCP(png, info, keyword.constData(), PNG_COMPRESSION_TYPE_BASE,
                     reinterpret_cast<png_const_bytep>(icc.constData()), png_uint_32(icc.size()));
    }
    png_write_info(png, info);
    // Four channels of 1 or 2 bytes each: a 16-bit row of width 100 takes 800 bytes.
    row.resize(size_t(width) * 4 * (bits / 8));
    for (int y = 0; y < height; ++y) {
        if (progress) {
            progress->setValue(y);
            if (progress->canceled()) {
                cancelled = true;
                break;
            }
        }
        bwEnterRow(picture, y, lockedBand);
        // Converted in runs of at most 256 pixels, each run placed at its own byte offset in the
        // row.
        for (int x = 0; x < width; x += 256)
            toFileRow(picture->data(unsigned(x), unsigned(y), false), picture->format, qMin(256, width - x),
                      row.data() + size_t(x) * 4 * (bits / 8));
        png_write_row(png, row.data());
        bwLeaveRow(picture, y, lockedBand);
    }
    bwReleaseBand(picture, lockedBand);
    // A cancelled write leaves an incomplete file: not a success.
    if (!cancelled)
        png_write_end(png, info);
    // The write structures are destroyed in either case; the result depends only on cancellation.
    png_destroy_write_struct(&png, &info);
    return !cancelled;
}
