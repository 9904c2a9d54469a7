#include "publish/html5/leveltiler.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "publish/html5/tilepattern.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

QString LevelTiler::tileFileName(const QMap<QChar, int> &variables) const
{
    const QString name = expandTilePattern(pattern, variables);
    return QDir::cleanPath(QDir::isAbsolutePath(name) ? name : folder + QLatin1Char('/') + name);
}

bool LevelTiler::save(BwImage *tile, const QString &name, QString *error) const
{
    // JPEG and PNG are encoded in memory and written checked, but without
    // syncing each small file to disk; other formats go through the
    // picture's own save.
    const QString suffix = QFileInfo(name).suffix().toLower();
    QByteArray data;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        data = getImageJpeg(tile, quality);
    } else if (suffix == QLatin1String("png")) {
        data = getImagePNG(tile);
    } else {
        BwErrorCollector collector;
        const bool saved = tile->save(name, &collector, quality, true);
        *error = collector.errors.join(QLatin1Char(' '));
        return saved;
    }
    if (data.isEmpty()) {
        *error = QCoreApplication::translate("Tiling", "The tile cannot be encoded.");
        return false;
    }
    QDir().mkpath(QFileInfo(name).absolutePath());
    BwSafeFile file(name);
    file.setSyncOnCommit(false);
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    if (!saved)
        *error = file.errorString();
    return saved;
}

void LevelTiler::tileLevel(BwImage *picture, QMap<QChar, int> variables, bool embed, const QString &embedPrefix,
                           int level)
{
    if (!picture || tileSize < 1)
        return;
    tileRows(picture, 0, picture->height, 0, (picture->height + tileSize - 1) / tileSize - 1, variables, embed,
             embedPrefix, level);
}

int LevelTiler::bandTop(int row) const
{
    return qMax(0, row * tileSize - overlap);
}

int LevelTiler::bandBottom(int row, int height) const
{
    return qMin(height, (row + 1) * tileSize + overlap);
}

void LevelTiler::tileRows(BwImage *picture, int top, int height, int firstRow, int lastRow,
                          QMap<QChar, int> variables, bool embed, const QString &embedPrefix, int level)
{
    if (!picture || picture->width <= 0 || height <= 0 || tileSize < 1 || firstRow > lastRow)
        return;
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
    BwImage buffer;
    buffer.options.insert("optimize", true);
    int made = 0;
    for (int k = firstRow * cols; k < (lastRow + 1) * cols; ++k) {
        const int tx = k % cols;
        const int ty = k / cols;
        const int tw = qMin(width - tx * tileSize, tileSize) + 2 * overlap;
        const int th = qMin(height - ty * tileSize, tileSize) + 2 * overlap;
        if (buffer.width != tw || buffer.height != th)
            buffer.init(tw, th, picture->format, BwColor(0, 0, 0, 0));

        // Source block, cut at the picture's edges.
        int x0 = tx * tileSize - overlap;
        int y0 = ty * tileSize - overlap;
        int bw = tw;
        int bh = th;
        int dx = 0;
        int dy = 0;
        const bool cutLeft = x0 < 0;
        const bool cutTop = y0 < 0;
        if (cutLeft) {
            dx = -x0;
            bw += x0;
            x0 = 0;
        }
        if (cutTop) {
            dy = -y0;
            bh += y0;
            y0 = 0;
        }
        const bool cutRight = x0 + bw > width;
        const bool cutBottom = y0 + bh > height;
        if (cutRight)
            bw = width - x0;
        if (cutBottom)
            bh = height - y0;

        buffer.fill(BwColor(1, 0, 0, 1));
        buffer.copyFrom(picture, x0, y0 - top, bw, bh, dx, dy);
        if (!keepProfile)
            buffer.icc.clear();

        // The border at the picture's edges repeats the outermost pixels.
        if (overlap > 0) {
            if (cutLeft) {
                for (int y = 0; y < bh; ++y) {
                    const BwColor c = picture->pixel(0, y0 - top + y);
                    buffer.setPixel(0, dy + y, c.r, c.g, c.b, c.a);
                }
            }
            if (cutRight) {
                for (int y = 0; y < bh; ++y) {
                    const BwColor c = picture->pixel(width - 1, y0 - top + y);
                    buffer.setPixel(tw - 1, dy + y, c.r, c.g, c.b, c.a);
                }
            }
            if (cutTop) {
                for (int x = 0; x < tw; ++x) {
                    const BwColor c = buffer.pixel(x, 1);
                    buffer.setPixel(x, 0, c.r, c.g, c.b, c.a);
                }
            }
            if (cutBottom) {
                for (int x = 0; x < tw; ++x) {
                    const BwColor c = buffer.pixel(x, th - 2);
                    buffer.setPixel(x, th - 1, c.r, c.g, c.b, c.a);
                }
            }
        }

        if (embed) {
            auto copy = QSharedPointer<BwImage>::create(buffer);
            embedded.append({copy, tx, ty, embedPrefix, level});
        } else {
            variables[QLatin1Char('x')] = tx;
            variables[QLatin1Char('y')] = ty;
            const QString name = tileFileName(variables);
            QString reason;
            if (save(&buffer, name, &reason))
                written.append(name);
            else
                errors.append(QCoreApplication::translate("Tiling", "Can not write tile '%1': %2")
                                  .arg(QDir::toNativeSeparators(name), reason));
        }
        ++made;
    }
    qDebug() << "Tiling time " << timer.elapsed() << " ms " << " Tiles: " << made;
}
