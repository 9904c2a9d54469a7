/*
 * Decodes a PNG file through libpng, one RGBA row per call, with 8-bit or native-order 16-bit
 * channels. start() reads the header, chooses libpng's transforms, checks size limits and works
 * out three rectangles: the reduced picture, the wanted region and their overlap. readRow() then
 * takes file rows strictly in order, fills pixels outside the overlap with the fill colour and
 * averages blocks of r x r pixels when reduced. finish() reads the end of the file only after the
 * whole picture was read. libpng's error handler longjmps, so every function that calls into
 * libpng sets its own setjmp point first.
 */
#include "image/io/bwpngcodec.h"

#include "image/io/bwimagesizecheck.h"
#include "image/io/bwpicturefileproblem.h"
#include "image/io/bwpngio.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// Decoded RGBA bytes per byte of PNG data, the bound JPEG files are held
// to: deflate reaches about 1000:1, which RGB samples stay within. Palette
// pixels of a few bits would widen up to 32 times more; such files (a
// 437 KB one may claim 60000 x 60000 pixels) are refused rather than trusted.
const quint64 pngMaxExpansion = 4096;
// Largest single chunk allocation libpng may make: 64 MiB.
const png_alloc_size_t maxChunk = png_alloc_size_t(64) << 20;

// Pixel i of `out`, as channels of type T: the average of the counts[i]
// pixels summed in sums[4 i ..].
template <typename T>
void storeAverages(const std::vector<quint64> &sums, const std::vector<quint32> &counts, int count, uchar *out)
{
    // Rounds to nearest: a sum of 10 over n = 4 gives (10 + 2) / 4 = 3. Every block of the overlap
    // holds at least one pixel, so n is never zero here.
    auto *o = reinterpret_cast<T *>(out);
    for (int i = 0; i < count; ++i) {
        const quint64 n = counts[size_t(i)];
        for (int c = 0; c < 4; ++c)
            o[4 * i + c] = T((sums[size_t(4 * i + c)] + n / 2) / n);
    }
}

// Adds the pixels of `row` from column `from` up to `to` into the sums of
// their blocks of `step` columns.
template <typename T>
void addPixels(const uchar *row, int from, int to, int step, int count, std::vector<quint64> &sums,
               std::vector<quint32> &counts)
{
    const auto *s = reinterpret_cast<const T *>(row);
    for (int i = 0; i < count; ++i) {
        // The last block is clipped at `to` and may hold fewer than `step` columns: width 10 with
        // step 4 gives blocks 0-3, 4-7 and 8-9, the last counted as 2.
        const int end = qMin(from + (i + 1) * step, to);
        for (int x = from + i * step; x < end; ++x) {
            for (int c = 0; c < 4; ++c)
                sums[size_t(4 * i + c)] += s[4 * x + c];
            ++counts[size_t(i)];
        }
    }
}

} // namespace

// Settings made before start(), then what start() derives and the position of the read that
// readRow() advances.
struct BwPngDecoder::State
{
    BwPngIo io;
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool keepDepth = false;
    bool takeGrey = false;
    int reduction = 1;
    QRect region;
    // Eight bytes so that start() can widen the four 8-bit fill channels to 16 bits in place.
    uchar fill[8] = {0};

    bool started = false;
    bool opaque = true;
    bool interlaced = false;
    int channelBytes = 1;
    int fileWidth = 0;
    int fileHeight = 0;
    size_t rowBytes = 0;
    // The picture's size after reduction, always at origin 0,0; wanted is the region if one was
    // set, else decoded; overlap is their intersection.
    QRect decoded;
    QRect wanted;
    QRect overlap;
    // Rows of `wanted` already returned; fileRow is the next row of the file libpng will deliver.
    int next = 0;
    int fileRow = 0;
    std::vector<png_byte> row;
    // An interlaced file's even rows: every pass but the last one fills only
    // these, and the last one holds the odd rows whole, in order. They are
    // decoded on the first row.
    std::vector<png_byte> evenRows;
    // One entry per overlap column (four sums, one count), used only when reducing.
    std::vector<quint64> sums;
    std::vector<quint32> counts;
    QByteArray icc;

    int pixelBytes() const { return 4 * channelBytes; }
    // Stores the reason for errorMessage() and returns false, so callers can write `return
    // s.fail(...)`.
    bool fail(const char *reason)
    {
        qstrncpy(io.message, reason, sizeof(io.message));
        return false;
    }
    void fillPixels(uchar *out, int count) const
    {
        for (int i = 0; i < count; ++i, out += pixelBytes())
            memcpy(out, fill, size_t(pixelBytes()));
    }
    // The next row of the file, or null on damaged data.
    const png_byte *nextFileRow();
    bool readEvenRows();
};

const png_byte *BwPngDecoder::State::nextFileRow()
{
    if (fileRow >= fileHeight)
        return nullptr;
    // The first row asked of an interlaced file runs six passes at once to build the even rows.
    if (interlaced && evenRows.empty() && !readEvenRows())
        return nullptr;
    // Damaged data makes libpng's error handler jump back here, giving null.
    if (setjmp(png_jmpbuf(png)))
        return nullptr;
    const int y = fileRow++;
    if (interlaced && y % 2 == 0) {
        // The last pass has nothing of this row: libpng only counts it.
        png_read_row(png, nullptr, nullptr);
        // Even rows come from the buffer built by readEvenRows(), indexed y / 2.
        return evenRows.data() + rowBytes * size_t(y / 2);
    }
    png_read_row(png, row.data(), nullptr);
    return row.data();
}

bool BwPngDecoder::State::readEvenRows()
{
    // Half the picture, rounded up: a height of 5 holds rows 0, 2 and 4.
    evenRows.resize(rowBytes * size_t((fileHeight + 1) / 2));
    if (setjmp(png_jmpbuf(png))) {
        // On failure the half-picture buffer is released.
        evenRows = std::vector<png_byte>();
        return false;
    }
    // libpng takes every row of the picture in every pass and merges the
    // pass's pixels into it; odd rows have none before the last pass.
    for (int pass = 0; pass < 6; ++pass) {
        for (int y = 0; y < fileHeight; ++y)
            png_read_row(png, y % 2 ? nullptr : evenRows.data() + rowBytes * size_t(y / 2), nullptr);
    }
    return true;
}

// Only the pointer is kept, for the read callback; the caller opens the device before start().
BwPngDecoder::BwPngDecoder(QIODevice *device) : d(std::make_unique<State>())
{
    d->io.device = device;
}

BwPngDecoder::~BwPngDecoder()
{
    // The info struct is passed only if it was created.
    if (d->png)
        png_destroy_read_struct(&d->png, d->info ? &d->info : nullptr, nullptr);
}

void BwPngDecoder::setKeepDepth(bool keep)
{
    d->keepDepth = keep;
}

void BwPngDecoder::setTakeGrey(bool take)
{
    d->takeGrey = take;
}

void BwPngDecoder::setReduction(int denominator)
{
    // Any other denominator means no reduction: 3 gives 1.
    d->reduction = denominator == 2 || denominator == 4 || denominator == 8 ? denominator : 1;
}

// The region is in the coordinates of the reduced picture; the fill is four 8-bit channels,
// widened by start() for 16-bit rows.
void BwPngDecoder::setRegion(QRect rect, const uchar fill[4])
{
    d->region = rect;
    memcpy(d->fill, fill, 4);
}

int BwPngDecoder::width() const
{
    return d->wanted.width();
}

int BwPngDecoder::height() const
{
    return d->wanted.height();
}

int BwPngDecoder::channelBytes() const
{
    return d->channelBytes;
}

bool BwPngDecoder::interlaced() const
{
    return d->interlaced;
}

bool BwPngDecoder::opaque() const
{
    return d->opaque;
}

QByteArray BwPngDecoder::iccProfile() const
{
    return d->icc;
}

QByteArray BwPngDecoder::errorMessage() const
{
    return d->io.failure();
}

QString BwPngDecoder::failureText() const
{
    return failureText(errorMessage());
}

QString BwPngDecoder::failureText(const QByteArray &message)
{
    // A file that ends early gets the shared wording; any other message is shown as libpng or the
    // device gave it.
    const QString reason =
        message == BwPngIo::cutShort ? bwCutShortPictureFileReason() : QString::fromLocal8Bit(message);
    return QCoreApplication::translate("BwImageReader", "PNG error: %1").arg(reason);
}

bool BwPngDecoder::start()
{
    State &s = *d;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s.io, bwPngError, bwPngWarning);
    if (!s.png)
        return s.fail("out of memory");
    s.info = png_create_info_struct(s.png);
    if (!s.info)
        return s.fail("out of memory");
    png_structp png = s.png;
    png_infop info = s.info;
    // Any libpng error from here on returns false, with its message already stored by bwPngError.
    if (setjmp(png_jmpbuf(png)))
        return false;
    bwPngRelaxProfileChecks(png);
    // Chunks this decoder does not use are skipped unread: libpng would
    // otherwise allocate and clear whatever size a text chunk claims.
    static const png_byte unusedChunks[] = "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0"
                                          "sCAL\0sPLT\0sRGB\0tEXt\0tIME\0zTXt";
    // With no list, this makes "never keep" the default for chunks libpng does not know.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    // Each name takes 5 bytes, four letters and a NUL; the literal's own final NUL ends the last
    // name, so 80 bytes give 16 names. iCCP is not listed, so profiles are still read.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unusedChunks, int(sizeof(unusedChunks) / 5));
    png_set_user_limits(png, png_uint_32(bwImageMaxSide), png_uint_32(bwImageMaxSide));
    png_set_chunk_malloc_max(png, maxChunk);
    png_set_read_fn(png, &s.io, bwPngRead);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    const bool grey = colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA;
    // Grey files are refused unless setTakeGrey() asked for them; no message is set.
    if (colorType != PNG_COLOR_TYPE_RGB && colorType != PNG_COLOR_TYPE_PALETTE && colorType != PNG_COLOR_TYPE_RGB_ALPHA
        && !(grey && s.takeGrey))
        return false;
    s.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    // The even rows of an interlaced file are held whole, so its size is bounded.
    if (s.interlaced && qint64(width) * height > interlacedMaxPixels)
        return s.fail(QByteArray("interlaced pictures of more than " + QByteArray::number(interlacedMaxPixels / 1000000)
                                 + " megapixels are not read: save the picture without interlacing")
                          .constData());
    const bool sixteen = png_get_bit_depth(png, info) == 16;
    const QIODevice *device = s.io.device;
    // A sequential device has no known size and is passed as 0.
    const qint64 inputBytes = device->isSequential() ? 0 : device->size();
    const QByteArray sizeProblem = bwImageSizeProblem(width, height, sixteen ? 2 : 1, inputBytes, pngMaxExpansion);
    if (!sizeProblem.isEmpty())
        return s.fail(sizeProblem.constData());

    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) {
            png_set_tRNS_to_alpha(png);
            s.opaque = false;
        }
    }
    if (grey) {
        png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) {
            png_set_tRNS_to_alpha(png);
            s.opaque = false;
        }
    }
    if (colorType == PNG_COLOR_TYPE_RGB_ALPHA || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        s.opaque = false;
    if (sixteen && s.keepDepth) {
        s.channelBytes = 2;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        // PNG samples are big-endian; swapping gives native order on little-endian machines.
        png_set_swap(png);
#endif
    } else if (sixteen) {
        png_set_scale_16(png);
    }
    // Files without any transparency get an alpha channel at full value after each pixel; libpng
    // uses the low byte of 0xffff for 8-bit rows.
    if (s.opaque)
        png_set_filler(png, 0xffff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // After the transforms each row must be four channels wide, or the copying in readRow() would
    // be wrong.
    png_read_update_info(png, info);
    s.rowBytes = png_get_rowbytes(png, info);
    if (png_get_channels(png, info) != 4 || s.rowBytes != size_t(width) * 4 * size_t(s.channelBytes))
        return s.fail("unexpected pixel layout");

    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileLength = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &profileLength) && profileLength > 0)
        s.icc = QByteArray(reinterpret_cast<const char *>(profile), int(profileLength));

    // Runs from the last channel down, so each 8-bit fill[c] is read before the 2-byte writes at
    // 2c cover it: c = 1 writes bytes 2 and 3, which held channels already widened. Times 257 maps
    // 0xff to 0xffff and 0x80 to 0x8080.
    if (s.channelBytes == 2) {
        for (int c = 3; c >= 0; --c) {
            const quint16 v = quint16(s.fill[c] * 257);
            memcpy(s.fill + 2 * c, &v, 2);
        }
    }
    s.fileWidth = int(width);
    s.fileHeight = int(height);
    const int r = s.reduction;
    // Rounded up: a width of 1001 reduced by 4 gives 251.
    s.decoded = QRect(0, 0, (s.fileWidth + r - 1) / r, (s.fileHeight + r - 1) / r);
    s.wanted = s.region.isValid() ? s.region : s.decoded;
    s.overlap = s.wanted & s.decoded;
    s.row.resize(s.rowBytes);
    if (r > 1) {
        // qMax keeps an empty overlap from giving a negative size.
        s.sums.resize(size_t(qMax(s.overlap.width(), 0)) * 4);
        s.counts.resize(size_t(qMax(s.overlap.width(), 0)));
    }
    s.started = true;
    return true;
}

// `rgba` must hold width() pixels of pixelBytes() each; returns false once every wanted row is
// given, before start() or on damaged data.
bool BwPngDecoder::readRow(uchar *rgba)
{
    State &s = *d;
    if (!s.started || s.next >= s.wanted.height())
        return false;
    const int y = s.wanted.top() + s.next;
    ++s.next;
    const int w = s.wanted.width();
    // Rows of the region outside the picture are all fill.
    if (y < s.overlap.top() || y > s.overlap.bottom()) {
        s.fillPixels(rgba, w);
        return true;
    }
    const int r = s.reduction;
    const int firstRow = y * r;
    const int endRow = qMin(firstRow + r, s.fileHeight);
    // File rows above the block are read and dropped; file rows can only be taken forward.
    while (s.fileRow < firstRow) {
        if (!s.nextFileRow())
            return false;
    }
    // toX fill pixels on the left, then count picture pixels starting at file column `from`: a
    // region starting at -2 gives toX = 2 and from = 0.
    const int toX = s.overlap.left() - s.wanted.left();
    const int count = s.overlap.width();
    const int from = s.overlap.left() * r;
    const size_t pixelBytes = size_t(s.pixelBytes());
    uchar *to = rgba + size_t(toX) * pixelBytes;
    s.fillPixels(rgba, toX);
    if (r == 1) {
        const png_byte *line = s.nextFileRow();
        if (!line)
            return false;
        memcpy(to, line + size_t(from) * pixelBytes, size_t(count) * pixelBytes);
    } else {
        std::fill(s.sums.begin(), s.sums.end(), 0);
        std::fill(s.counts.begin(), s.counts.end(), 0);
        const int end = qMin((s.overlap.right() + 1) * r, s.fileWidth);
        // Sums the block's file rows; the last block may have fewer than r rows.
        while (s.fileRow < endRow) {
            const png_byte *line = s.nextFileRow();
            if (!line)
                return false;
            if (s.channelBytes == 2)
                addPixels<quint16>(line, from, end, r, count, s.sums, s.counts);
            else
                addPixels<quint8>(line, from, end, r, count, s.sums, s.counts);
        }
        if (s.channelBytes == 2)
            storeAverages<quint16>(s.sums, s.counts, count, to);
        else
            storeAverages<quint8>(s.sums, s.counts, count, to);
    }
    s.fillPixels(rgba + size_t(toX + count) * pixelBytes, w - toX - count);
    return true;
}

bool BwPngDecoder::finish()
{
    State &s = *d;
    if (!s.started)
        return false;
    // Damage can hide behind the last row: a whole read checks the rest of
    // the data and the end of the file.
    if (s.overlap != s.decoded || s.next < s.wanted.height())
        return true;
    // Reaching here means every file row was read, so libpng can check the rest of the data.
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_read_end(s.png, nullptr);
    return true;
}
