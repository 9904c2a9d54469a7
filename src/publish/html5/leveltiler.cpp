/*
 * Tiles level pictures: tileLevel passes a whole picture to tileRows, which builds each tile of
 * the asked tile rows from a band of level rows, its border repeating the level's outermost
 * pixels. Each tile is then kept in `embedded`, streamed into JPEG straight from the picture's
 * rows, encoded in memory and handed to store, or saved through the picture's own save; each
 * file's outcome goes to `written` or `errors`. store holds encoded tiles while `hold` is set, and
 * writeHeld later writes them a run of 32 at a time on a job group, each run in a tiler copy of
 * its own.
 */
#include "publish/html5/leveltiler.h"

#include "foundation/bwjobgroup.h"
#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/bwtiledimage.h"
#include "image/io/bwbandaccess.h"
#include "image/io/bwimagereaderwriterjpeg.h"
#include "image/io/bwpicturehelpers.h"
#include "publish/html5/tilepattern.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstring>
#include <vector>

QString LevelTiler::tileFileName(const QMap<QChar, int> &variables) const
{
    // A relative expanded name is joined to `folder`, and cleanPath folds '.', '..' and doubled
    // slashes, so folder '/out' with 'a/../t.jpg' gives '/out/t.jpg'.
    const QString name = expandTilePattern(pattern, variables);
    return QDir::cleanPath(QDir::isAbsolutePath(name) ? name : folder + QLatin1Char('/') + name);
}

namespace {

bool isJpegName(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

bool isPngName(const QString &name)
{
    return QFileInfo(name).suffix().toLower() == QLatin1String("png");
}

// A JPEG or PNG tile encoded in memory.
QByteArray encodeTile(BwImage *tile, const QString &name, int quality)
{
    return isJpegName(name) ? getImageJpeg(tile, quality) : getImagePNG(tile);
}

} // namespace

bool LevelTiler::encodesInMemory() const
{
    return isJpegName(pattern) || isPngName(pattern);
}

bool LevelTiler::save(BwImage *tile, const QString &name, QString *error) const
{
    BwErrorCollector collector;
    // The collector's messages are joined with spaces into *error whether or not the save
    // succeeded.
    const bool saved = tile->save(name, &collector, quality, true);
    *error = collector.errors.join(QLatin1Char(' '));
    return saved;
}

bool LevelTiler::write(const QByteArray &data, const QString &name, QString *error) const
{
    // Empty bytes mean the encoder failed; this is reported instead of writing an empty file.
    if (data.isEmpty()) {
        *error = QCoreApplication::translate("Tiling", "The tile cannot be encoded.");
        return false;
    }
    const QFileInfo info(name);
    const QString folder = info.absolutePath();
    // A new BwSafeFolder is made only when the tile's folder differs from the last one, so
    // consecutive tiles of one folder reuse it; both members are mutable so this const method can
    // keep them.
    if (!openFolder || folder != openFolderName) {
        openFolder = std::make_shared<BwSafeFolder>(folder);
        openFolderName = folder;
    }
    return openFolder->writeFile(info.fileName(), data, error);
}

void LevelTiler::store(const QByteArray &data, const QString &name)
{
    // Only non-empty bytes are held; empty ones fall through to write, which turns them into an
    // error at once.
    if (hold && !data.isEmpty()) {
        held.append({name, data});
        return;
    }
    QString reason;
    const bool saved = write(data, name, &reason);
    noteWritten(name, saved, reason);
}

void LevelTiler::writeHeld(QThreadPool *helpers)
{
    const QVector<HeldTile> tiles = std::move(held);
    held.clear();
    // Each run is written by a tiler of its own (the folder it made last is
    // its own), the outcomes gathered in order afterwards.
    constexpr int runLength = 32;
    const int count = int(tiles.size());
    // Each run starts from this tiler with empty result lists and hold off, so its lists carry
    // only the outcomes of its own tiles.
    LevelTiler plain = *this;
    plain.written.clear();
    plain.errors.clear();
    plain.embedded.clear();
    plain.hold = false;
    // One run per 32 tiles, rounding up: 70 held tiles give 3 runs of 32, 32 and 6.
    std::vector<LevelTiler> runs(size_t((count + runLength - 1) / runLength), plain);
    {
        BwJobGroup jobs(helpers, 64, 2);
        for (size_t r = 0; r < runs.size(); ++r) {
            jobs.run([&tiles, &runs, r, count] {
                LevelTiler &run = runs[r];
                for (int i = int(r) * runLength; i < qMin(count, int(r + 1) * runLength); ++i) {
                    QString reason;
                    const bool saved = run.write(tiles.at(i).data, tiles.at(i).name, &reason);
                    run.noteWritten(tiles.at(i).name, saved, reason);
                }
            });
        }
    }
    // Appending run by run keeps `written` and `errors` in the order the tiles were held.
    for (const LevelTiler &run : runs) {
        written += run.written;
        errors += run.errors;
    }
}

void LevelTiler::noteWritten(const QString &name, bool saved, const QString &reason)
{
    if (saved)
        written.append(name);
    else
        errors.append(QCoreApplication::translate("Tiling", "Can not write tile '%1': %2")
                          .arg(isolatedPath(name), reason));
}

void LevelTiler::tileLevel(BwImage *picture, QMap<QChar, int> variables, bool embed, const QString &embedPrefix,
                           int level)
{
    if (!picture || tileSize < 1)
        return;
    // The whole picture is its own band with top 0: a 1000-row level with tiles of 512 gives tile
    // rows 0 .. (1000 + 511) / 512 - 1 = 1.
    tileRows(picture, 0, picture->height, 0, (picture->height + tileSize - 1) / tileSize - 1, variables, embed,
             embedPrefix, level);
}

int LevelTiler::bandTop(int row) const
{
    // With tiles of 512 and overlap 1, tile row 1 starts reading at level row 511, and row 0 at 0
    // rather than -1.
    return qMax(0, row * tileSize - overlap);
}

int LevelTiler::bandBottom(int row, int height) const
{
    // One past the last row read, capped at the level's height: row 0 of a 1000-row level ends at
    // 513, row 1 at 1000.
    return qMin(height, (row + 1) * tileSize + overlap);
}

void LevelTiler::tileRows(BwImage *picture, int top, int height, int firstRow, int lastRow,
                          QMap<QChar, int> variables, bool embed, const QString &embedPrefix, int level)
{
    if (!picture || picture->width <= 0 || height <= 0 || tileSize < 1 || firstRow > lastRow)
        return;
    // A band that misses any row the asked tile rows read is rejected without a message or an
    // error entry.
    if (top > bandTop(firstRow) || top + picture->height < bandBottom(lastRow, height))
        return;
    const int width = picture->width;
    const int cols = (width + tileSize - 1) / tileSize;
    qDebug() << "Saving tiles " << cols << " x " << lastRow - firstRow + 1;
    QElapsedTimer timer;
    timer.start();

    // Tiles of an sRGB picture carry no profile (viewers take sRGB without
    // one); all are coded with fitted Huffman tables. Both save bytes, not pixels.
    const bool keepProfile = !BwImage::profileIsSrgb(picture->icc);
    // JPEG files of a plain 8-bit picture are encoded straight from its
    // rows; other tiles are copied into a picture of their own first.
    const bool plain8 = picture->format == BwImageFormat8 && picture->imageData && picture->imageData->pixels
                        && !qobject_cast<BwTiledImage *>(picture);
    BwJpegEncoder::Settings settings = BwImageReaderWriterJpeg::encoderSettings(picture, quality, true);
    settings.optimize = true;
    if (!keepProfile)
        settings.icc.clear();
    // One buffer serves every tile that is not streamed, made anew only when the tile's size or
    // the format changes.
    BwImage buffer;
    buffer.options.insert("optimize", true);
    const int pixelBytes = picture->bytesPerPixel();
    std::vector<uchar> edge;
    std::vector<uchar> composited;
    int made = 0;
    for (int k = firstRow * cols; k < (lastRow + 1) * cols; ++k) {
        const int tx = k % cols;
        const int ty = k / cols;
        // Width with both borders, even at the level's edges: width 1000, tiles of 512 and overlap
        // 1 make column 1 min(488, 512) + 2 = 490 pixels wide.
        const int tw = qMin(width - tx * tileSize, tileSize) + 2 * overlap;
        const int th = qMin(height - ty * tileSize, tileSize) + 2 * overlap;
        // The tile's pixel (x, y) is the level's (x0 + x, y0 + y); the border
        // beyond the level's edges repeats its outermost pixels.
        const int x0 = tx * tileSize - overlap;
        const int y0 = ty * tileSize - overlap;
        const int from = qMax(0, x0);
        const int to = qMin(width, x0 + tw);
        edge.resize(size_t(tw) * size_t(pixelBytes));
        const auto row = [&](int y) -> const uchar * {
            // The level row is clamped to 0 .. height - 1, which repeats the top and bottom rows
            // in the border, then made relative to the band by subtracting top.
            const unsigned sy = unsigned(qBound(0, y0 + y, height - 1) - top);
            // A tile lying wholly inside the level's columns of a plain 8-bit picture reads its
            // row straight from the picture, with no copy.
            if (plain8 && from == x0 && to == x0 + tw)
                return picture->data(unsigned(x0), sy, false);
            for (int x = x0; x < from; ++x)
                memcpy(edge.data() + size_t(x - x0) * pixelBytes, picture->data(0, sy, false), size_t(pixelBytes));
            for (int x = from; x < to;) {
                // Each copy stops at the next multiple of 256 columns: from column 250 it takes at
                // most 6 pixels.
                const int run = qMin(to - x, 256 - (x & 255));
                memcpy(edge.data() + size_t(x - x0) * pixelBytes, picture->data(unsigned(x), sy, false),
                       size_t(run) * pixelBytes);
                x += run;
            }
            for (int x = to; x < x0 + tw; ++x)
                memcpy(edge.data() + size_t(x - x0) * pixelBytes, picture->data(unsigned(width - 1), sy, false),
                       size_t(pixelBytes));
            return edge.data();
        };

        QString name;
        if (!embed) {
            variables[QLatin1Char('x')] = tx;
            variables[QLatin1Char('y')] = ty;
            name = tileFileName(variables);
        }
        if (plain8 && !embed && isJpegName(name)) {
            // Scratch for opaqueRow, 4 bytes per tile pixel, used only when the pictures are not
            // known to be opaque.
            composited.resize(size_t(tw) * 4);
            store(BwJpegEncoder::encode(tw, th, settings,
                                        [&](int y) {
                                            return opaque ? row(y)
                                                          : BwJpegEncoder::opaqueRow(row(y), tw, composited.data());
                                        }),
                  name);
        } else {
            if (buffer.width != tw || buffer.height != th || buffer.format != picture->format)
                buffer.init(tw, th, picture->format, BwColor(0, 0, 0, -1));
            buffer.icc = keepProfile ? picture->icc : QByteArray();
            for (int y = 0; y < th; ++y)
                bwWriteRow(&buffer, y, row(y));
            if (embed) {
                // The buffer is overwritten by the next tile, so the embedded tile gets a BwImage
                // object of its own.
                auto copy = QSharedPointer<BwImage>::create(buffer);
                embedded.append({copy, tx, ty, embedPrefix, level});
            } else if (isJpegName(name) || isPngName(name)) {
                // Encoded in memory and written checked, but without syncing
                // each small file to disk.
                store(encodeTile(&buffer, name, quality), name);
            } else {
                // Formats not encoded in memory are saved at once, even while `hold` is set.
                QString reason;
                const bool saved = save(&buffer, name, &reason);
                noteWritten(name, saved, reason);
            }
        }
        ++made;
    }
    qDebug() << "Tiling time " << timer.elapsed() << " ms " << " Tiles: " << made;
}
