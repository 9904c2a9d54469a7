#include "image/io/bwimagesizecheck.h"

#include <climits>

#include <unistd.h>

namespace {

// Enough for the smallest files of any format: a picture of one tile, at
// four bytes a channel.
const quint64 smallFileAllowance = quint64(4) << 20;

qint64 physicalMemory()
{
    static const qint64 bytes = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0)
            return qint64(1) << 40;
        return qint64(pages) * pageSize;
    }();
    return bytes;
}

} // namespace

bool bwImageFitsInMemory(qint64 width, qint64 height, int bytesPerPixel)
{
    if (width < 0 || height < 0 || width > INT_MAX || height > INT_MAX || bytesPerPixel < 1)
        return false;
    if (width == 0 || height == 0)
        return true;
    // A row's bytes times the height, compared without overflowing.
    return width * bytesPerPixel <= physicalMemory() / height;
}

QByteArray bwImageSizeProblem(quint64 width, quint64 height, int bytesPerChannel, qint64 inputBytes,
                              quint64 maxExpansion)
{
    const QByteArray size = QByteArray::number(width) + " x " + QByteArray::number(height);
    if (width < 1 || height < 1 || width > bwImageMaxSide || height > bwImageMaxSide)
        return "implausible picture size " + size;
    if (width * height > bwImageMaxPixels)
        return "the picture (" + size + " pixels) is larger than the " + QByteArray::number(bwImageMaxMegapixels)
               + " megapixels a picture may have";
    if (inputBytes <= 0)
        return QByteArray();
    // Counted as the tile cache holds it, in whole tiles of 256 x 256: a
    // picture one pixel high still fills 256 rows of tiles, and a row costs
    // a reader about as much as 256 pixels.
    const auto wholeTiles = [](quint64 side) { return (side + 255) / 256 * 256; };
    const quint64 rasterBytes = wholeTiles(width) * wholeTiles(height) * 4 * quint64(bytesPerChannel);
    // Both factors stay far below 2^64: inputBytes < 2^63 is not a concern in
    // practice, maxExpansion is a small constant.
    const quint64 limit = quint64(inputBytes) > (quint64(1) << 40) / qMax<quint64>(maxExpansion, 1)
                              ? ~quint64(0)
                              : quint64(inputBytes) * maxExpansion + smallFileAllowance;
    if (rasterBytes > limit)
        return "implausible picture size " + size + " for a file of " + QByteArray::number(inputBytes) + " bytes";
    return QByteArray();
}
