/*
 * Decodes TIFF and Photoshop files row by row for a caller that asks for a region of a possibly
 * reduced picture. The reader writes into BandSink, which claims the file's full height but holds
 * only 256 rows. loadBand asks the reader for the band containing a row. readRow then converts
 * that band's rows to 8-bit RGBA, sums blocks of r × r pixels and averages them, and fills rows
 * and columns outside the picture with the fill colour. Calls go in this order: setters, start,
 * readRow once per output row, finish.
 */
#include "image/io/bwbanddecoder.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/io/bwimagereaderwriterpsb.h"
#include "image/io/bwimagereaderwritertiff.h"

#include <QCoreApplication>
#include <QIODevice>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The picture a reader fills band by band: as large as the file's picture
// to the reader, but holding only the 256 rows of one band. Only data()
// serves its rows; nothing else may be asked of it.
class BandSink : public BwImage
{
public:
    bool init(int w, int h, BwImageFormat format, BwColor colour) override
    {
        // init returns true on failure; only on success is height widened to the file's, so later
        // rows fold onto the 256 stored ones.
        const bool failed = BwImage::init(w, qMin(h, 256), format, colour);
        if (!failed)
            height = h;
        return failed;
    }
    uchar *data(unsigned x, unsigned y, bool write) override { return BwImage::data(x, y & 255u, write); }
};

// One row of the band's pixels as 8-bit RGBA: 16-bit values rounded,
// float colour gamma-encoded from linear light.
void toRgba8(const uchar *row, BwImageFormat format, int count, uchar *out)
{
    switch (format) {
    case BwImageFormat8:
        memcpy(out, row, size_t(count) * 4);
        break;
    case BwImageFormat16: {
        const auto *s = reinterpret_cast<const quint16 *>(row);
        for (qint64 i = 0; i < qint64(count) * 4; ++i)
            out[i] = uchar((quint32(s[i]) * 255 + 32767) / 65535);
        break;
    }
    case BwImageFormatFloat: {
        const auto *s = reinterpret_cast<const float *>(row);
        for (qint64 i = 0; i < qint64(count) * 4; ++i) {
            // Alpha, the fourth value of each pixel, stays linear; colour is clamped at 0 and
            // raised to 1/2.2, so linear 0.5 becomes about 0.73 and then 186.
            const float v = (i & 3) == 3 ? s[i] : powf(std::fmax(s[i], 0.0f), 1.0f / 2.2f);
            out[i] = v >= 1.0f ? 255 : (v > 0.0f ? uchar(v * 255.0f + 0.5f) : 0);
        }
        break;
    }
    }
}

} // namespace

struct BwBandDecoder::State
{
    QIODevice *device = nullptr;
    BandSink band;
    std::unique_ptr<BwImageReaderWriter> reader;
    int reduction = 1;
    QRect region;
    uchar fill[4] = {0, 0, 0, 0};
    bool strict = false;
    bool started = false;
    int reducedWidth = 0;
    int reducedHeight = 0;
    int nextRow = 0;
    int loadedBand = -1;
    std::vector<uchar> rows;
    std::vector<quint32> sums;
    QByteArray error;

    // Loads the band of file row y; false when strict and it is damaged.
    bool loadBand(int y)
    {
        const int first = y & ~255;
        if (first == loadedBand)
            return true;
        loadedBand = first;
        // Rows a reader cannot read stay as they are: transparent black.
        memset(band.imageData->pixels, 0, size_t(band.bytesPerLine()) * size_t(qMin(256, band.height)));
        reader->readTileRow(unsigned(first));
        const QString damage = reader->damageReport();
        if (damage.isEmpty() || !strict)
            return true;
        error = damage.toUtf8();
        return false;
    }
};

BwBandDecoder::BwBandDecoder(QIODevice *device) : d(std::make_unique<State>())
{
    d->device = device;
}

std::unique_ptr<BwBandDecoder> BwBandDecoder::create(const QString &suffix, QIODevice *device)
{
    const QString s = suffix.toLower();
    const bool tiff = BwImageReaderWriterTiff::supportedFileExt().contains(s);
    if (!tiff && s != QLatin1String("psd") && s != QLatin1String("psb"))
        return nullptr;
    std::unique_ptr<BwBandDecoder> decoder(new BwBandDecoder(device));
    BwImage *band = &decoder->d->band;
    // The reader is bound to the sink, so its decoded rows land in the band's 256 rows.
    if (tiff)
        decoder->d->reader = std::make_unique<BwImageReaderWriterTiff>(band);
    else
        decoder->d->reader = std::make_unique<BwImageReaderWriterPsb>(band, 1);
    return decoder;
}

BwBandDecoder::~BwBandDecoder()
{
    d->reader->closeFile();
}

void BwBandDecoder::setReduction(int denominator)
{
    // Any other value, 0 or 3 included, means no reduction.
    d->reduction = denominator == 2 || denominator == 4 || denominator == 8 ? denominator : 1;
}

void BwBandDecoder::setRegion(QRect rect, const uchar fill[4])
{
    d->region = rect;
    memcpy(d->fill, fill, 4);
}

void BwBandDecoder::setStrict(bool strict)
{
    d->strict = strict;
}

bool BwBandDecoder::start()
{
    if (!d->device)
        return false;
    BwErrorCollector errors;
    if (!d->reader->openFileRead(d->device, &errors)) {
        d->error = errors.errors.join(QLatin1Char('\n')).toUtf8();
        if (d->error.isEmpty())
            d->error = QCoreApplication::translate("BwBandDecoder", "The file cannot be read.").toUtf8();
        return false;
    }
    const int r = d->reduction;
    // After opening, the sink holds the file's size; rounding up gives a pixel for a partial
    // block, so width 1001 at r = 4 gives 251.
    d->reducedWidth = (d->band.width + r - 1) / r;
    d->reducedHeight = (d->band.height + r - 1) / r;
    // An invalid region means the whole reduced picture.
    if (!d->region.isValid())
        d->region = QRect(0, 0, d->reducedWidth, d->reducedHeight);
    d->rows.resize(size_t(d->band.width) * 4);
    d->sums.resize(size_t(d->reducedWidth) * 4);
    if (d->band.icc.isEmpty())
        d->band.testForAdobeRGB();
    d->started = true;
    return true;
}

int BwBandDecoder::width() const
{
    return d->region.width();
}

int BwBandDecoder::height() const
{
    return d->region.height();
}

bool BwBandDecoder::readRow(uchar *rgba)
{
    if (!d->started)
        return false;
    const QRect &region = d->region;
    // Each call hands out the next region row; rows outside the reduced picture come out as the
    // fill colour.
    const int y = region.top() + d->nextRow++;
    const int r = d->reduction;
    if (y >= 0 && y < d->reducedHeight) {
        // Sums of each reduced pixel's block of file pixels.
        const int first = y * r;
        // A block never crosses a band, because r divides 256 and first is a multiple of r, so one
        // loadBand covers every row summed; the last block is clipped to the file height.
        const int last = qMin(first + r, d->band.height) - 1;
        if (!d->loadBand(first))
            return false;
        std::fill(d->sums.begin(), d->sums.end(), 0u);
        for (int fy = first; fy <= last; ++fy) {
            toRgba8(d->band.data(0, unsigned(fy), false), d->band.format, d->band.width, d->rows.data());
            for (int x = 0; x < d->band.width * 4; ++x)
                d->sums[size_t(x / (4 * r)) * 4 + size_t(x & 3)] += d->rows[size_t(x)];
        }
        // The last reduced column may hold fewer file columns: width 1001 at r = 4 leaves 1001 −
        // 250·4 = 1 column.
        const int lastColumns = d->band.width - (d->reducedWidth - 1) * r;
        for (int x = 0; x < region.width(); ++x) {
            const int sx = region.left() + x;
            uchar *out = rgba + size_t(x) * 4;
            if (sx < 0 || sx >= d->reducedWidth) {
                memcpy(out, d->fill, 4);
                continue;
            }
            const quint32 count = quint32(last - first + 1) * quint32(sx == d->reducedWidth - 1 ? lastColumns : r);
            for (int c = 0; c < 4; ++c)
                out[c] = uchar((d->sums[size_t(sx) * 4 + size_t(c)] + count / 2) / count);
        }
        return true;
    }
    for (int x = 0; x < region.width(); ++x)
        memcpy(rgba + size_t(x) * 4, d->fill, 4);
    return true;
}

bool BwBandDecoder::finish()
{
    d->reader->closeFile();
    const QString damage = d->reader->damageReport();
    // Damage counts as failure only when strict; otherwise success means that start() succeeded.
    if (damage.isEmpty() || !d->strict)
        return d->started;
    d->error = damage.toUtf8();
    return false;
}

bool BwBandDecoder::opaque() const
{
    return d->started && d->reader->opaque();
}

QByteArray BwBandDecoder::iccProfile() const
{
    return d->band.icc;
}

QByteArray BwBandDecoder::errorMessage() const
{
    return d->error;
}

QString BwBandDecoder::failureText() const
{
    return QString::fromUtf8(d->error);
}
