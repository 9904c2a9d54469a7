/*
 * Implements the plain, untiled picture: one contiguous RGBA buffer whose channels are 1, 2 or 4
 * bytes wide, as BwImageFormat gives. Pixel memory comes from a process-wide recycler that reuses
 * blocks of freed pictures. Clones share one BwImageData through its reference count, and the last
 * owner hands the memory back. Loads, stores and QImage conversions go through static value
 * helpers that turn stored codes into floats and back, and apply the 2.2 gamma where a format
 * holds encoded colour. Region copies and QImage conversions move runs that never cross a
 * 256-pixel block and call the pin calls around each row, so the same code serves tiled
 * subclasses.
 */
#include "image/bwimage.h"

#include "image/bwgamma.h"
#include "image/bwresamplekernels.h"
#include "image/bwtiffifd.h"
#include "image/io/bwimagesizecheck.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using BwGamma::kInverseGamma;
using BwGamma::positive;

// Built once on first call (a function-local static, so thread-safe): entry i is (i/255)^2.2, e.g.
// code 128 gives about 0.22.
const float *gammaTable8()
{
    static const std::vector<float> table = [] {
        std::vector<float> t(256);
        for (int i = 0; i < 256; ++i)
            t[i] = powf(float(i * (1.0 / 255)), 2.2f);
        return t;
    }();
    return table.data();
}

// The same table for 16-bit codes: 65536 floats (256 KB), built on first call, entry i is
// (i/65535)^2.2.
const float *gammaTable16()
{
    static const std::vector<float> table = [] {
        std::vector<float> t(65536);
        for (int i = 0; i < 65536; ++i)
            t[i] = powf(float(i * (1.0 / 65535)), 2.2f);
        return t;
    }();
    return table.data();
}

// Pixel memory. Large buffers start on a huge-page boundary and ask for huge
// pages, so that filling a big picture the first time takes a fault per 2 MB
// instead of per 4 KB. Freed with free().
uchar *allocateFreshPixels(qint64 bytes)
{
    // Requests under 16 MB (eight huge pages) take plain malloc.
    const size_t hugePage = size_t(2) << 20;
    if (bytes < qint64(8 * hugePage))
        return static_cast<uchar *>(malloc(size_t(bytes)));
    // aligned_alloc needs a size that is a multiple of the alignment, so the request is rounded
    // up, e.g. 17 MB becomes 18 MB. The madvise call is only a hint and its result is ignored.
    const size_t size = (size_t(bytes) + hugePage - 1) / hugePage * hugePage;
    void *pixels = aligned_alloc(hugePage, size);
    if (pixels)
        madvise(pixels, size, MADV_HUGEPAGE);
    return static_cast<uchar *>(pixels);
}

// Pixel memory of pictures that were freed, kept for the next pictures: the
// kernel clears every page of fresh memory on first touch, which costs as
// much as a fast pixel step, while kept memory is reused as it is. Blocks of
// at least a megabyte are kept, up to keptLimit bytes in all (the oldest go
// first); a request takes the smallest kept block that holds it with at most
// a quarter to spare.
class PixelRecycler
{
public:
    // Blocks under 1 MB are never pooled; 128 MB is also the largest block worth keeping.
    static constexpr qint64 smallest = qint64(1) << 20;
    static constexpr qint64 keptLimit = qint64(128) << 20;

    // `capacity` receives the true size of the block handed out, and the caller must pass it back
    // to give().
    uchar *take(qint64 bytes, qint64 *capacity)
    {
        if (bytes >= smallest) {
            std::lock_guard<std::mutex> lock(mutex);
            int best = -1;
            for (int i = 0; i < int(blocks.size()); ++i) {
                const qint64 size = blocks[size_t(i)].capacity;
                // Best fit with at most 25% slack: a request for 8 MB accepts blocks of 8 to 10 MB
                // and passes over a 12 MB block.
                if (size >= bytes && size - bytes <= bytes / 4 && (best < 0 || size < blocks[size_t(best)].capacity))
                    best = i;
            }
            if (best >= 0) {
                // Copied before erase, which moves the later elements.
                const Block block = blocks[size_t(best)];
                blocks.erase(blocks.begin() + best);
                kept -= block.capacity;
                *capacity = block.capacity;
                return block.pixels;
            }
        }
        *capacity = bytes;
        // A fresh block records the requested size as its capacity, even when allocateFreshPixels
        // rounded it up.
        return allocateFreshPixels(bytes);
    }

    // Takes ownership of `pixels`; null is ignored. A block too small to pool, or too big ever to
    // fit under keptLimit, is freed at once.
    void give(uchar *pixels, qint64 capacity)
    {
        if (!pixels)
            return;
        if (capacity < smallest || capacity > keptLimit) {
            free(pixels);
            return;
        }
        std::vector<uchar *> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex);
            blocks.push_back({pixels, capacity});
            kept += capacity;
            // Evicts from the front, where the oldest blocks sit, until the total is back within
            // 128 MB.
            while (kept > keptLimit) {
                dropped.push_back(blocks.front().pixels);
                kept -= blocks.front().capacity;
                blocks.erase(blocks.begin());
            }
        }
        // Freed after the lock is released, so other threads wait only for the bookkeeping.
        for (uchar *block : dropped)
            free(block);
    }

private:
    struct Block
    {
        uchar *pixels;
        qint64 capacity;
    };
    std::mutex mutex;
    std::vector<Block> blocks;
    qint64 kept = 0;
};

// Never destroyed: pictures may be freed while the program ends.
PixelRecycler &pixelRecycler()
{
    static PixelRecycler &recycler = *new PixelRecycler;
    return recycler;
}

// Scales by 256 and rounds, clamping at 255, so store8 and loadPixel's /256 round-trip: code 200
// loads as 0.78125 and stores back as 200; 1.0 gives 256, clamped to 255.
inline uchar store8(float v)
{
    const float t = positive(v) * 256.0f;
    return t > 255.0f ? 255 : uchar(floor(double(t) + 0.5));
}

// As store8 with 65536: 1.0 clamps to 65535.
inline quint16 store16(float v)
{
    const float t = positive(v) * 65536.0f;
    return t > 65535.0f ? 65535 : quint16(floor(double(t) + 0.5));
}

// Encodes linear light with the inverse gamma and scales by 255, not 256, matching the /255 of
// gammaTable8.
inline uchar storeGamma8(float c)
{
    const float t = powf(positive(c), kInverseGamma) * 255.0f;
    return t > 255.0f ? 255 : uchar(floor(double(t) + 0.5));
}

inline quint16 storeGamma16(float c)
{
    const float t = powf(positive(c), kInverseGamma) * 65535.0f;
    return t > 65535.0f ? 65535 : quint16(floor(double(t) + 0.5));
}

// NaN and negatives give 0 because `!(v > 0)` holds for both.
inline int to8BitRounded(double v)
{
    if (v >= 255.0)
        return 255;
    if (!(v > 0.0))
        return 0;
    return int(floor(v + 0.5));
}

// Truncates rather than rounds: 254.9 gives 254; NaN gives 0.
inline int to8BitTruncated(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 255.0f ? 255 : int(v);
}

// floor(255·v): 0.5 gives 127 and 1.0 gives 255; NaN and negatives give 0.
inline int fill8(float v)
{
    const float t = floorf(255.0f * v);
    if (!(t > 0.0f))
        return 0;
    return t > 255.0f ? 255 : int(t);
}

} // namespace

// An empty picture still gets its own BwImageData, so clearData and clone always find one.
BwImage::BwImage()
{
    initDefault();
    imageData = new BwImageData;
}

BwImage::BwImage(int w, int h, BwImageFormat format, BwColor colour)
{
    initDefault();
    // Called qualified, so this class's init runs even though the function is virtual.
    BwImage::init(w, h, format, colour);
}

BwImage::BwImage(const QImage &image)
{
    initDefault();
    BwImage::fromQImage(image);
}

// Shares the other picture's pixel memory through clone() instead of copying the pixels.
BwImage::BwImage(const BwImage &other)
    : QObject()
{
    initDefault();
    imageData = new BwImageData;
    clone(other);
}

BwImage &BwImage::operator=(const BwImage &other)
{
    // clone() ignores self-assignment.
    clone(other);
    return *this;
}

BwImage::~BwImage()
{
    width = 0;
    height = 0;
    // clearData drops this picture's reference; the last owner returns the pixel memory to the
    // recycler.
    deleteDirectories();
    icc.clear();
    clearData();
}

void BwImage::initDefault()
{
    ifd = nullptr;
    exifIfd = nullptr;
    gpsIfd = nullptr;
    width = 0;
    height = 0;
    icc.clear();
    format = BwImageFormat8;
    wrap = false;
    gammaTable = nullptr;
    imageData = nullptr;
    // The resampling kernel starts as configuredFilter() gives it.
    setDefaultFilter(configuredFilter());
}

void BwImage::setDefaultFilter(int filterType)
{
    setupFilter(filterType, filterFunc, filterSupport);
}

void BwImage::deleteDirectories()
{
    delete ifd;
    delete exifIfd;
    delete gpsIfd;
    ifd = nullptr;
    exifIfd = nullptr;
    gpsIfd = nullptr;
}

void BwImage::clearData()
{
    if (imageData) {
        // Only the last owner gives the block back, with its recorded capacity, so the recycler
        // can reuse the whole block. The ICC profile is not cleared here.
        if (--imageData->refCount <= 0) {
            pixelRecycler().give(imageData->pixels, imageData->capacity);
            delete imageData;
        }
        imageData = nullptr;
    }
    deleteDirectories();
    suffix.clear();
    fileName.clear();
    gammaTable = nullptr;
}

const float *BwImage::linearTable(BwImageFormat format)
{
    if (format == BwImageFormat8)
        return gammaTable8();
    if (format == BwImageFormat16)
        return gammaTable16();
    return nullptr;
}

void BwImage::fillGamma()
{
    gammaTable = linearTable(format);
}

// Releases the old data before taking new memory, so a picture re-initialised at the same size can
// get its own freed block back. Bytes are w·format·4·h, e.g. 1000 x 800 at 16 bits is 6,400,000
// bytes, which is large enough for the pool. A colour with negative alpha skips the fill, and the
// memory keeps whatever a reused block held. Returns true on failure.
bool BwImage::init(int w, int h, BwImageFormat format, BwColor colour)
{
    width = w;
    height = h;
    this->format = format;
    icc.clear();
    clearData();
    imageData = new BwImageData;

    if (w > 0 && h > 0 && isValidFormat(format)) {
        if (bwImageFitsInMemory(w, h, format * 4))
            imageData->pixels = pixelRecycler().take(qint64(w) * format * 4 * h, &imageData->capacity);
        if (imageData->pixels) {
            if (colour.a >= 0.0f)
                fill(colour);
        } else {
            qWarning() << "BwImage: cannot allocate" << w << "x" << h << "pixels of format" << int(format);
        }
    }
    if (!imageData->pixels) {
        // Without pixel memory the picture is empty whatever was asked for.
        width = 0;
        height = 0;
        if (!isValidFormat(this->format))
            this->format = BwImageFormat8;
    }
    // Runs after the format is settled, so gammaTable matches the final format.
    fillGamma();
    return imageData->pixels == nullptr;
}

void BwImage::clear()
{
    init(0, 0, BwImageFormat8, BwColor(0, 0, 0, 0));
}

void BwImage::clone(const BwImage &other)
{
    clone(&other);
}

// Shares the pixel memory instead of copying it: writes through data() on either picture show in
// both. clearData also resets this picture's file name, suffix and directories; only the ICC
// profile is copied from the other.
void BwImage::clone(const BwImage *other)
{
    if (!other || other == this)
        return;
    clearData();
    if (other->imageData && other->imageData->pixels) {
        imageData = other->imageData;
        ++imageData->refCount;
        width = other->width;
        height = other->height;
    } else {
        // A source without a plain pixel buffer (empty, or tiled) gives an empty clone.
        imageData = new BwImageData;
        width = 0;
        height = 0;
    }
    format = other->format;
    wrap = other->wrap;
    fillGamma();
    copyMetaData(other);
}

void BwImage::copyMetaData(const BwImage *other)
{
    if (other && other != this)
        icc = other->icc;
}

QByteArray BwImage::iccProfile() const
{
    return icc;
}

// Byte offset is (y·width + x)·format·4, e.g. a 16-bit picture 100 wide at (3, 2) gives (200 +
// 3)·8 = 1624. `write` is ignored here.
uchar *BwImage::data(unsigned x, unsigned y, bool)
{
    if (!imageData || !imageData->pixels)
        return nullptr;
    return imageData->pixels + (qint64(y) * width + x) * format * 4;
}

uchar *BwImage::scanLine(int y)
{
    return data(0, unsigned(y), false);
}

BwImage *BwImage::getSubImage(int x, int y, unsigned w, unsigned h, BwColor colour)
{
    // Sizes above INT_MAX produce an empty picture instead of a wrapped negative size.
    const bool sane = w <= unsigned(INT_MAX) && h <= unsigned(INT_MAX);
    auto *sub = new BwImage(sane ? int(w) : 0, sane ? int(h) : 0, format, colour);
    sub->copyMetaData(this);
    if (sub->isNull())
        return sub;
    // Clips the request to this picture; e.g. x = −10, w = 50, width 30 copies source columns
    // 0..29 to sub columns 10..39 and leaves the rest in `colour`.
    const qint64 left = std::max<qint64>(x, 0);
    const qint64 right = std::min<qint64>(qint64(x) + w, width);
    const qint64 top = std::max<qint64>(y, 0);
    const qint64 bottom = std::min<qint64>(qint64(y) + h, height);
    // Band-wise, so that a tiled source works too.
    if (left < right && top < bottom)
        sub->copyFrom(this, int(left), int(top), int(right - left), int(bottom - top), int(left - x), int(top - y));
    return sub;
}

// Value arithmetic

void BwImage::storePixel(uchar *p, BwImageFormat format, float r, float g, float b, float a)
{
    // Each value passes through positive() before it is scaled; float pictures store that value
    // unscaled.
    switch (format) {
    case BwImageFormat8:
        p[0] = store8(r);
        p[1] = store8(g);
        p[2] = store8(b);
        p[3] = store8(a);
        break;
    case BwImageFormat16: {
        auto *q = reinterpret_cast<quint16 *>(p);
        q[0] = store16(r);
        q[1] = store16(g);
        q[2] = store16(b);
        q[3] = store16(a);
        break;
    }
    case BwImageFormatFloat: {
        auto *f = reinterpret_cast<float *>(p);
        f[0] = positive(r);
        f[1] = positive(g);
        f[2] = positive(b);
        f[3] = positive(a);
        break;
    }
    }
}

BwColor BwImage::loadPixel(const uchar *p, BwImageFormat format)
{
    switch (format) {
    case BwImageFormat8:
        // Division by 256 inverts store8: 255 loads as 0.996, not 1.0.
        return BwColor(p[0] / 256.0f, p[1] / 256.0f, p[2] / 256.0f, p[3] / 256.0f);
    case BwImageFormat16: {
        const auto *q = reinterpret_cast<const quint16 *>(p);
        return BwColor(q[0] / 65536.0f, q[1] / 65536.0f, q[2] / 65536.0f, q[3] / 65536.0f);
    }
    case BwImageFormatFloat: {
        const auto *f = reinterpret_cast<const float *>(p);
        return BwColor(f[0], f[1], f[2], f[3]);
    }
    }
    return BwColor();
}

// Colour is gamma-encoded for the 8 and 16-bit formats; alpha stays linear. Float stores
// unchanged, since float already holds linear light.
void BwImage::storePixelGamma(uchar *p, BwImageFormat format, float r, float g, float b, float a)
{
    switch (format) {
    case BwImageFormat8:
        p[0] = storeGamma8(r);
        p[1] = storeGamma8(g);
        p[2] = storeGamma8(b);
        p[3] = store8(a);
        break;
    case BwImageFormat16: {
        auto *q = reinterpret_cast<quint16 *>(p);
        q[0] = storeGamma16(r);
        q[1] = storeGamma16(g);
        q[2] = storeGamma16(b);
        q[3] = store16(a);
        break;
    }
    case BwImageFormatFloat:
        storePixel(p, format, r, g, b, a);
        break;
    }
}

BwColor BwImage::loadPixelGamma(const uchar *p, BwImageFormat format, const float *gammaTable)
{
    switch (format) {
    case BwImageFormat8:
        // gammaTable must belong to the picture's format; fillGamma keeps it so.
        return BwColor(gammaTable[p[0]], gammaTable[p[1]], gammaTable[p[2]], p[3] / 256.0f);
    case BwImageFormat16: {
        const auto *q = reinterpret_cast<const quint16 *>(p);
        return BwColor(gammaTable[q[0]], gammaTable[q[1]], gammaTable[q[2]], q[3] / 65536.0f);
    }
    case BwImageFormatFloat:
        return loadPixel(p, format);
    }
    return BwColor();
}

QRgb BwImage::loadPixelRgb(const uchar *p, BwImageFormat format)
{
    switch (format) {
    case BwImageFormat8:
        return qRgba(p[0], p[1], p[2], p[3]);
    case BwImageFormat16: {
        const auto *q = reinterpret_cast<const quint16 *>(p);
        // Keeps the high byte: 0xABCD becomes 0xAB.
        return qRgba(q[0] >> 8, q[1] >> 8, q[2] >> 8, q[3] >> 8);
    }
    case BwImageFormatFloat: {
        // Values outside 0..1 are clamped to the nearest end.
        const auto *f = reinterpret_cast<const float *>(p);
        int c[4];
        for (int i = 0; i < 4; ++i) {
            // No gamma encoding here, unlike rowToQRgb: floor(256·v), so 0.5 gives 128 and 1.0
            // gives 256, clamped to 255.
            const float v = floorf(256.0f * f[i]);
            c[i] = !(v > 0.0f) ? 0 : (v > 255.0f ? 255 : int(v));
        }
        return qRgba(c[0], c[1], c[2], c[3]);
    }
    }
    return 0;
}

void BwImage::fillPixelBytes(uchar *pixel, BwImageFormat format, BwColor colour)
{
    // Codes come from fill8 (floor of 255·v). The 16-bit format widens them by 257, so 255 becomes
    // 65535; float keeps the colour as given.
    const int c[4] = {fill8(colour.r), fill8(colour.g), fill8(colour.b), fill8(colour.a)};
    switch (format) {
    case BwImageFormat8:
        for (int i = 0; i < 4; ++i)
            pixel[i] = uchar(c[i]);
        break;
    case BwImageFormat16: {
        auto *q = reinterpret_cast<quint16 *>(pixel);
        for (int i = 0; i < 4; ++i)
            q[i] = quint16(c[i] * 257);
        break;
    }
    case BwImageFormatFloat: {
        auto *f = reinterpret_cast<float *>(pixel);
        f[0] = colour.r;
        f[1] = colour.g;
        f[2] = colour.b;
        f[3] = colour.a;
        break;
    }
    }
}

void BwImage::rowToQRgb(const uchar *p, BwImageFormat format, int count, QRgb *out, bool roundFloat)
{
    switch (format) {
    case BwImageFormat8:
        for (int i = 0; i < count; ++i, p += 4)
            out[i] = qRgba(p[0], p[1], p[2], p[3]);
        break;
    case BwImageFormat16: {
        const auto *q = reinterpret_cast<const quint16 *>(p);
        for (int i = 0; i < count; ++i, q += 4)
            out[i] = qRgba(q[0] >> 8, q[1] >> 8, q[2] >> 8, q[3] >> 8);
        break;
    }
    case BwImageFormatFloat: {
        const auto *f = reinterpret_cast<const float *>(p);
        for (int i = 0; i < count; ++i, f += 4) {
            if (roundFloat) {
                // Float holds linear light, so colour is encoded with the 1/2.2 power before
                // scaling to 8 bits; alpha is scaled without it.
                out[i] = qRgba(to8BitRounded(pow(double(f[0]), 1 / 2.2) * 255),
                               to8BitRounded(pow(double(f[1]), 1 / 2.2) * 255),
                               to8BitRounded(pow(double(f[2]), 1 / 2.2) * 255), to8BitRounded(double(f[3]) * 255));
            } else {
                out[i] = qRgba(to8BitTruncated(powf(f[0], kInverseGamma) * 255.0f),
                               to8BitTruncated(powf(f[1], kInverseGamma) * 255.0f),
                               to8BitTruncated(powf(f[2], kInverseGamma) * 255.0f), to8BitTruncated(f[3] * 255.0f));
            }
        }
        break;
    }
    }
}

void BwImage::rowFromQRgb(const QRgb *in, int count, uchar *p)
{
    // Writes the 8-bit layout only; callers fill 8-bit pictures.
    for (int i = 0; i < count; ++i, p += 4) {
        const QRgb v = in[i];
        p[0] = uchar(qRed(v));
        p[1] = uchar(qGreen(v));
        p[2] = uchar(qBlue(v));
        p[3] = uchar(qAlpha(v));
    }
}

// Pixel access

BwColor BwImage::pixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return BwColor(0, 0, 0, 0);
    return loadPixel(data(unsigned(x), unsigned(y), false), format);
}

void BwImage::setPixel(int x, int y, float r, float g, float b, float a)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    storePixel(data(unsigned(x), unsigned(y), true), format, r, g, b, a);
}

void BwImage::setPixelPreLocked(int x, int y, BwColor c)
{
    storePixel(data(unsigned(x), unsigned(y), true), format, c.r, c.g, c.b, c.a);
}

void BwImage::setPixelPreLocked(int x, int y, float r, float g, float b, float a)
{
    storePixel(data(unsigned(x), unsigned(y), true), format, r, g, b, a);
}

BwColor BwImage::pixelGamma(int x, int y)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return BwColor(0, 0, 0, 0);
    return loadPixelGamma(data(unsigned(x), unsigned(y), false), format, gammaTable);
}

void BwImage::setPixelGamma(int x, int y, float r, float g, float b, float a)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    setPixelGammaPreLocked(x, y, r, g, b, a);
}

void BwImage::setPixelGammaPreLocked(int x, int y, float r, float g, float b, float a)
{
    storePixelGamma(data(unsigned(x), unsigned(y), true), format, r, g, b, a);
}

QRgb BwImage::pixelRgb(int x, int y)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    return loadPixelRgb(data(unsigned(x), unsigned(y), false), format);
}

void BwImage::blendPixel(int x, int y, float r, float g, float b, float a)
{
    const BwColor old = pixel(x, y);
    // Mixes the new colour over the old with weight `a` and keeps the old alpha. Outside the
    // picture pixel() returns zeros and setPixel() ignores the store.
    setPixel(x, y, (1 - a) * old.r + a * r, (1 - a) * old.g + a * g, (1 - a) * old.b + a * b, old.a);
}

int BwImage::orientation()
{
    // Without an EXIF directory the orientation is 0.
    return exifIfd ? int(exifIfd->getOrientation()) : 0;
}

// Pinning: nothing to do for a plain picture.

void BwImage::lockRow(int) {}
void BwImage::unlockRow(int) {}
void BwImage::lock(int, int) {}
void BwImage::unlock(int, int) {}
void BwImage::lockRect(int, int, int, int) {}
void BwImage::unlockRect(int, int, int, int) {}
void BwImage::lockRectDiff(BwRect, BwRect) {}
void BwImage::cleanCache() {}

// Filling and conversion

void BwImage::fill(BwColor colour)
{
    if (!imageData || !imageData->pixels || isNull())
        return;
    const int bpp = bytesPerPixel();
    uchar pixelBytes[16];
    fillPixelBytes(pixelBytes, format, colour);
    uchar *p = imageData->pixels;
    const qint64 count = qint64(width) * height;
    // All four bytes equal (transparent black, or opaque white 255,255,255,255) allows one memset
    // over the whole buffer.
    if (format == BwImageFormat8 && pixelBytes[0] == pixelBytes[1] && pixelBytes[1] == pixelBytes[2]
        && pixelBytes[2] == pixelBytes[3]) {
        memset(p, pixelBytes[0], size_t(count) * 4);
        return;
    }
    // Fill the first row, then copy it down.
    const qint64 rowBytes = bytesPerLine();
    // Builds the first row pixel by pixel, then copies it to every later row.
    for (int x = 0; x < width; ++x)
        memcpy(p + qint64(x) * bpp, pixelBytes, size_t(bpp));
    for (int y = 1; y < height; ++y)
        memcpy(p + y * rowBytes, p, size_t(rowBytes));
}

void BwImage::fromQImage(const QImage &image)
{
    // ARGB32 gives one QRgb per pixel, which rowFromQRgb splits into R, G, B, A bytes.
    const QImage argb = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    if (init(argb.width(), argb.height(), BwImageFormat8, BwColor(0, 0, 0, 0)))
        return;
    for (int y = 0; y < height; ++y) {
        // Pins once per 256-row band and works in 256-pixel runs, the block size of tiled
        // pictures.
        if ((y & 255) == 0)
            lockRow(y);
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < width; x += 256)
            rowFromQRgb(row + x, std::min(256, width - x), data(unsigned(x), unsigned(y), true));
        if ((y & 255) == 255 || y == height - 1)
            unlockRow(y);
    }
}

QImage BwImage::bandedToQImage(bool roundFloat)
{
    if (isNull())
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    // QImage allocation can fail; its null image is returned as is.
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y) {
        if ((y & 255) == 0)
            lockRow(y);
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; x += 256)
            rowToQRgb(data(unsigned(x), unsigned(y), false), format, std::min(256, width - x), row + x, roundFloat);
        if ((y & 255) == 255 || y == height - 1)
            unlockRow(y);
    }
    return image;
}

QImage BwImage::toQImage()
{
    return bandedToQImage(true);
}

// Region copies

void BwImage::copyRow(BwImage *src, int sx, int sy, int dx, int dy, int count, bool reversed)
{
    const int bpp = bytesPerPixel();
    if (!reversed) {
        while (count > 0) {
            // Each run ends at the next 256 boundary of either column, so both data() pointers
            // stay inside one block. E.g. sx = 250, dx = 10, count 20 gives runs of 6 then 14.
            // memmove allows source and destination to overlap.
            const int run = std::min({256 - (dx & 255), 256 - (sx & 255), count});
            memmove(data(unsigned(dx), unsigned(dy), true), src->data(unsigned(sx), unsigned(sy), false),
                    size_t(run) * bpp);
            sx += run;
            dx += run;
            count -= run;
        }
        return;
    }
    // Reversed: the destination runs up from dx while the source runs down from sx.
    uchar *d = nullptr;
    const uchar *s = nullptr;
    for (int i = 0; i < count; ++i, ++dx, --sx) {
        if (!d || (dx & 255) == 0)
            d = data(unsigned(dx), unsigned(dy), true);
        // The source runs downward, so it enters a new block when sx reaches a column ending in
        // 255.
        if (!s || (sx & 255) == 255)
            s = src->data(unsigned(sx), unsigned(sy), false);
        memcpy(d, s, size_t(bpp));
        d += bpp;
        s -= bpp;
    }
}

namespace {

bool rectInside(const BwImage *image, int x, int y, int w, int h)
{
    // Sums are taken in 64 bits so that x + w cannot overflow; empty or negative sizes are
    // rejected.
    return x >= 0 && y >= 0 && w > 0 && h > 0 && qint64(x) + w <= image->width && qint64(y) + h <= image->height;
}

} // namespace

void BwImage::copyFrom(BwImage *src, int sx, int sy, int w, int h, int dx, int dy)
{
    if (!src)
        return;
    // A size of −1 means the source's full width or height.
    if (w == -1)
        w = src->width;
    if (h == -1)
        h = src->height;
    // Nothing is copied unless both rectangles fit and the formats match; there is no partial
    // copy.
    if (src->format != format || !rectInside(src, sx, sy, w, h) || !rectInside(this, dx, dy, w, h)) {
        qWarning() << "BwImage::copyFrom: rectangle outside the pictures or formats differ";
        return;
    }
    for (int k = 0; k < h; ++k) {
        const int srow = sy + k;
        const int drow = dy + k;
        lockRow(drow);
        src->lockRow(srow);
        copyRow(src, sx, srow, dx, drow, w, false);
        if ((srow & 255) == 0) {
            src->cleanCache();
            cleanCache();
        }
        src->unlockRow(srow);
        unlockRow(drow);
    }
    copyMetaData(src);
}

void BwImage::copyNewFrom(BwImage *src, int x, int y, int w, int h, bool rotate180)
{
    if (!src || src == this)
        return;
    if (w == -1)
        w = src->width;
    if (h == -1)
        h = src->height;
    // A rectangle outside the source leaves this picture empty, in the source's format.
    if (!rectInside(src, x, y, w, h)) {
        qWarning() << "BwImage::copyNewFrom: rectangle outside the source";
        init(0, 0, src->format, BwColor(0, 0, 0, 0));
        return;
    }
    if (init(w, h, src->format, BwColor(0, 0, 0, 0)))
        return;
    for (int k = 0; k < h; ++k) {
        // Turned half round: row k takes source row y + h − 1 − k, read right to left from column
        // x + w − 1.
        const int srow = rotate180 ? y + h - 1 - k : y + k;
        lockRow(k);
        src->lockRow(srow);
        copyRow(src, rotate180 ? x + w - 1 : x, srow, 0, k, w, rotate180);
        if ((srow & 255) == 0) {
            src->cleanCache();
            cleanCache();
        }
        src->unlockRow(srow);
        unlockRow(k);
    }
    copyMetaData(src);
}

void BwImage::insertImage(int x, int y, BwImage *src, bool rotate180)
{
    if (!src || src->height <= 0 || src == this)
        return;
    // The whole source must fit; there is no clipping. Unlike copyFrom, metadata is not copied.
    if (src->format != format || !rectInside(this, x, y, src->width, src->height)) {
        qWarning() << "BwImage::insertImage: source does not fit or formats differ";
        return;
    }
    const int w = src->width;
    const int h = src->height;
    for (int k = 0; k < h; ++k) {
        const int drow = rotate180 ? y + h - 1 - k : y + k;
        lockRow(drow);
        src->lockRow(k);
        // Turned: destination x + j takes source w - 1 - j.
        if (rotate180)
            copyRow(src, w - 1, k, x, drow, w, true);
        else
            copyRow(src, 0, k, x, drow, w, false);
        unlockRow(drow);
        src->unlockRow(k);
        if ((drow & 255) == 0) {
            src->cleanCache();
            cleanCache();
        }
    }
}

BwImage BwImage::rot180()
{
    BwImage result;
    result.copyNewFrom(this, 0, 0, -1, -1, true);
    // The turned picture carries no ICC profile.
    result.icc.clear();
    return result;
}

// Row helpers

void BwImage::RGBtoRGBA(uchar *data, int count)
{
    const int cb = format;
    // Back to front, because each 4-channel pixel lands at or after its 3-channel source; going
    // forward would overwrite pixels not yet read. The buffer must hold count·4·format bytes.
    // Alpha is set to opaque.
    for (int i = count - 1; i >= 0; --i) {
        uchar *d = data + qint64(i) * 4 * cb;
        memmove(d, data + qint64(i) * 3 * cb, size_t(3 * cb));
        switch (format) {
        case BwImageFormat8:
            d[3] = 255;
            break;
        case BwImageFormat16: {
            const quint16 v = 65535;
            memcpy(d + 6, &v, 2);
            break;
        }
        case BwImageFormatFloat: {
            const float v = 1.0f;
            memcpy(d + 12, &v, 4);
            break;
        }
        }
    }
}

void BwImage::RGBAtoRGB(uchar *data, int count)
{
    const int cb = format;
    // Front to back is safe here, since each destination lies at or before its source.
    for (int i = 0; i < count; ++i)
        memmove(data + qint64(i) * 3 * cb, data + qint64(i) * 4 * cb, size_t(3 * cb));
}

void BwImage::RGBAinv(uchar *data, int count)
{
    // Inverts alpha only: 8-bit 255 − a, 16-bit 65535 − a, float 1 − a.
    for (int i = 0; i < count; ++i) {
        switch (format) {
        case BwImageFormat8:
            data[i * 4 + 3] = uchar(255 - data[i * 4 + 3]);
            break;
        case BwImageFormat16: {
            auto *q = reinterpret_cast<quint16 *>(data) + qint64(i) * 4 + 3;
            *q = quint16(65535 - *q);
            break;
        }
        case BwImageFormatFloat: {
            auto *f = reinterpret_cast<float *>(data) + qint64(i) * 4 + 3;
            *f = 1.0f - *f;
            break;
        }
        }
    }
}

namespace {

// Integer division truncates: colour 200 at alpha 128 becomes 200·128/255 = 100.
template <typename T, quint32 Max> void premultiply(T *p, int count)
{
    for (int i = 0; i < count; ++i, p += 4) {
        const quint32 a = p[3];
        for (int c = 0; c < 3; ++c)
            p[c] = T(quint32(p[c]) * a / Max);
    }
}

// Undoes premultiply with a clamp to Max; the round trip loses precision: 100 at alpha 128 becomes
// 100·255/128 = 199, not 200. Zero alpha gives black; full alpha is skipped.
template <typename T, quint32 Max> void unpremultiply(T *p, int count)
{
    for (int i = 0; i < count; ++i, p += 4) {
        const quint32 a = p[3];
        if (a == Max)
            continue;
        for (int c = 0; c < 3; ++c)
            p[c] = a == 0 ? T(0) : T(std::min<quint64>(quint64(p[c]) * Max / a, Max));
    }
}

} // namespace

void BwImage::RGBAtoRGBAmul(uchar *data, int count)
{
    switch (format) {
    case BwImageFormat8:
        premultiply<uchar, 255>(data, count);
        break;
    case BwImageFormat16:
        premultiply<quint16, 65535>(reinterpret_cast<quint16 *>(data), count);
        break;
    case BwImageFormatFloat: {
        auto *f = reinterpret_cast<float *>(data);
        for (int i = 0; i < count; ++i, f += 4)
            for (int c = 0; c < 3; ++c)
                f[c] *= f[3];
        break;
    }
    }
}

void BwImage::RGBAmulToRGBA(uchar *data, int count)
{
    switch (format) {
    case BwImageFormat8:
        unpremultiply<uchar, 255>(data, count);
        break;
    case BwImageFormat16:
        unpremultiply<quint16, 65535>(reinterpret_cast<quint16 *>(data), count);
        break;
    case BwImageFormatFloat: {
        auto *f = reinterpret_cast<float *>(data);
        for (int i = 0; i < count; ++i, f += 4) {
            if (f[3] == 1.0f)
                continue;
            for (int c = 0; c < 3; ++c)
                f[c] = f[3] == 0.0f ? 0.0f : f[c] / f[3];
        }
        break;
    }
    }
}

void BwImage::RGBASwapByte(uchar *data, int count)
{
    // 8-bit channels have no byte order to swap.
    if (format == BwImageFormat8)
        return;
    const int cb = format;
    const qint64 values = qint64(count) * 4;
    // Reverses the bytes of each 2 or 4-byte channel value: count·4 values in all.
    for (qint64 i = 0; i < values; ++i)
        std::reverse(data + i * cb, data + (i + 1) * cb);
}
