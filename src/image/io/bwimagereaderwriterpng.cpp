#include "image/io/bwimagereaderwriterpng.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/io/bwbandaccess.h"
#include "image/io/bwimagesizecheck.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtDebug>

#include <png.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Decoded RGBA bytes per byte of PNG data, the bound JPEG files are held
// to: deflate reaches about 1000:1, which RGB samples stay within. Palette
// pixels of a few bits would widen up to 32 times more; such files (a
// 437 KB one may claim 60000 x 60000 pixels) are refused rather than trusted.
const quint64 pngMaxExpansion = 4096;
const png_alloc_size_t maxChunk = png_alloc_size_t(64) << 20;

struct IoState
{
    QIODevice *device;
    char message[256];
    // The device's own reason when reading or writing it failed.
    QString deviceError;
};

void iod_read_fn(png_structp png, png_bytep data, png_size_t length)
{
    auto *state = static_cast<IoState *>(png_get_io_ptr(png));
    while (length > 0) {
        const qint64 n = state->device->read(reinterpret_cast<char *>(data), qint64(length));
        if (n <= 0) {
            state->deviceError = state->device->errorString();
            png_error(png, "Read Error");
            return;
        }
        data += n;
        length -= png_size_t(n);
    }
}

void iod_write_fn(png_structp png, png_bytep data, png_size_t length)
{
    auto *state = static_cast<IoState *>(png_get_io_ptr(png));
    if (state->device->write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length)) {
        state->deviceError = state->device->errorString();
        png_error(png, "Write Error");
    }
}

void iod_flush_fn(png_structp) {}

void pngErrorHandler(png_structp png, png_const_charp message)
{
    auto *state = static_cast<IoState *>(png_get_error_ptr(png));
    qDebug() << "PNG Error" << message;
    qstrncpy(state->message, message, sizeof(state->message));
    png_longjmp(png, 1);
}

void pngWarningHandler(png_structp, png_const_charp message)
{
    qDebug() << "PNG Warning" << message;
}

// Real-world profiles often trip libpng's stricter checks; keep them.
void relaxProfileChecks(png_structp png)
{
    png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
    png_set_benign_errors(png, 1);
}

void reportPngFailure(BwProgress *progress, const IoState &state)
{
    QString message = QString::fromLatin1(state.message);
    if (!state.deviceError.isEmpty())
        message += QStringLiteral(": ") + state.deviceError;
    if (progress)
        progress->reportError(QCoreApplication::translate("BwImageReader", "PNG error: %1").arg(message));
}

// A keyword of 1 to 79 printable Latin-1 characters without leading, trailing
// or doubled spaces, as the iCCP chunk requires.
QByteArray iccKeyword(const QString &description)
{
    QByteArray keyword;
    for (const QChar c : description.simplified()) {
        const ushort u = c.unicode();
        if ((u >= 32 && u <= 126) || (u >= 161 && u <= 255))
            keyword += char(u);
    }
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
            const float f = floorf(powf(s[i], 0.4545454680919647f) * 65536.0f);
            const quint16 v = !(f > 0.0f) ? 0 : (f > 65535.0f ? 65535 : quint16(f));
            *out++ = uchar(v >> 8);
            *out++ = uchar(v);
        }
        break;
    }
    }
}

// One file row (RGB or RGBA, 8 or 16 bits, big-endian) into picture pixels.
void fromFileRow(const uchar *s, int channels, bool sixteen, int count, uchar *d)
{
    if (!sixteen) {
        for (int i = 0; i < count; ++i, s += channels, d += 4) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = channels == 4 ? s[3] : 255;
        }
        return;
    }
    auto *o = reinterpret_cast<quint16 *>(d);
    for (int i = 0; i < count; ++i, s += channels * 2, o += 4) {
        for (int c = 0; c < 3; ++c)
            o[c] = quint16(s[2 * c] << 8 | s[2 * c + 1]);
        o[3] = channels == 4 ? quint16(s[6] << 8 | s[7]) : 65535;
    }
}

} // namespace

BwImageReaderWriterPng::BwImageReaderWriterPng(BwImage *image) : BwImageReaderWriter(image) {}

QString BwImageReaderWriterPng::formatName()
{
    return QStringLiteral("PNG");
}

bool BwImageReaderWriterPng::load(QIODevice *device, BwProgress *progress)
{
    IoState state{device, {0}, QString()};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, pngErrorHandler, pngWarningHandler);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    BwImage *const picture = image;
    // Everything libpng's error jump must not skip lives in this frame.
    std::vector<png_byte> row;
    std::vector<png_byte> whole;
    std::vector<png_bytep> rows;
    volatile int lockedBand = -1;
    bool cancelled = false;
    if (setjmp(png_jmpbuf(png))) {
        bwReleaseBand(picture, lockedBand);
        png_destroy_read_struct(&png, &info, nullptr);
        reportPngFailure(progress, state);
        return false;
    }
    relaxProfileChecks(png);
    // Chunks this reader does not use are skipped unread: libpng would
    // otherwise allocate and clear whatever size a text chunk claims.
    static const png_byte unusedChunks[] = "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0"
                                          "sCAL\0sPLT\0sRGB\0tEXt\0tIME\0zTXt";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unusedChunks, int(sizeof(unusedChunks) / 5));
    png_set_user_limits(png, png_uint_32(bwImageMaxSide), png_uint_32(bwImageMaxSide));
    png_set_chunk_malloc_max(png, maxChunk);
    png_set_read_fn(png, &state, iod_read_fn);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_PALETTE
        && colorType != PNG_COLOR_TYPE_RGB_ALPHA) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    const bool sixteen = colorType != PNG_COLOR_TYPE_PALETTE && bitDepth == 16;
    const BwImageFormat format = sixteen ? BwImageFormat16 : BwImageFormat8;
    const qint64 inputBytes = device->isSequential() ? 0 : device->size();
    const QByteArray sizeProblem = bwImageSizeProblem(width, height, format, inputBytes, pngMaxExpansion);
    if (!sizeProblem.isEmpty()) {
        qstrncpy(state.message, sizeProblem.constData(), sizeof(state.message));
        png_longjmp(png, 1);
    }
    if (progress)
        progress->setMaximum(int(height));
    if (picture->init(int(width), int(height), format, BwColor(0, 0, 0, 0))) {
        qstrncpy(state.message, "not enough memory", sizeof(state.message));
        png_longjmp(png, 1);
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // A palette with transparency expands to four channels.
    const int channels = png_get_channels(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    if ((channels != 3 && channels != 4) || rowBytes < size_t(width) * channels * (sixteen ? 2 : 1)) {
        qstrncpy(state.message, "unexpected pixel layout", sizeof(state.message));
        png_longjmp(png, 1);
    }

    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileLength = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &profileLength) && profileLength > 0)
        picture->icc = QByteArray(reinterpret_cast<const char *>(profile), int(profileLength));

    // Interlaced files need every pass before a row is complete.
    if (passes > 1) {
        whole.resize(rowBytes * height);
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = whole.data() + rowBytes * y;
        png_read_image(png, rows.data());
    } else {
        row.resize(rowBytes);
    }
    const int pixelBytes = channels * (sixteen ? 2 : 1);
    for (int y = 0; y < int(height); ++y) {
        if (progress) {
            progress->setValue(y);
            if (progress->canceled()) {
                cancelled = true;
                break;
            }
        }
        bwEnterRow(picture, y, lockedBand);
        png_bytep source = passes > 1 ? whole.data() + rowBytes * size_t(y) : row.data();
        if (passes <= 1)
            png_read_row(png, source, nullptr);
        for (int x = 0; x < int(width); x += 256)
            fromFileRow(source + size_t(x) * pixelBytes, channels, sixteen, qMin(256, int(width) - x),
                        picture->data(unsigned(x), unsigned(y), true));
        bwLeaveRow(picture, y, lockedBand);
    }
    bwReleaseBand(picture, lockedBand);
    // A cancelled read leaves the rest of the file unread.
    if (!cancelled)
        png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return !cancelled;
}

bool BwImageReaderWriterPng::save(QIODevice *device, BwProgress *progress)
{
    BwImage *const picture = image;
    const int width = picture->width;
    const int height = picture->height;
    if (progress)
        progress->setMaximum(height);
    IoState state{device, {0}, QString()};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, pngErrorHandler, pngWarningHandler);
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
    if (setjmp(png_jmpbuf(png))) {
        bwReleaseBand(picture, lockedBand);
        png_destroy_write_struct(&png, &info);
        reportPngFailure(progress, state);
        return false;
    }
    relaxProfileChecks(png);
    png_set_write_fn(png, &state, iod_write_fn, iod_flush_fn);
    const int bits = picture->format == BwImageFormat8 ? 8 : 16;
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), bits, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!picture->icc.isEmpty()) {
        const QByteArray keyword = iccKeyword(picture->iccProfileDescription());
        png_set_iCCP(png, info, keyword.constData(), PNG_COMPRESSION_TYPE_BASE,
                     reinterpret_cast<png_const_bytep>(picture->icc.constData()), png_uint_32(picture->icc.size()));
    }
    png_write_info(png, info);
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
    png_destroy_write_struct(&png, &info);
    return !cancelled;
}
