// Publishes every JPEG picture of a folder as the level tiles of one HTML5
// output (256-px tiles, one pixel overlap, JPEG quality 85, levels halved
// down to one tile) and prints the wall time and the peak resident memory.
// With "process" the pictures are cropped, levelled and sharpened on the way.
//
// bench_publish publish <input folder> <output folder> [process] [memory MB]
// bench_publish compare <our tiles folder> <vips "_files" folder> <picture width> <height> [levels]
//   prints the PSNR of our tiles against those of vips dzsave, per level.

#include "foundation/bwprogress.h"
#include "image/bwtiledimagemanager.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectoutputleveltile.h"
#include "project/sfgconfigobjectsharpen.h"
#include "publish/bwobjectexport.h"
#include "skin/skinconfigmaps.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QThread>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int tileSize = 256;
constexpr int overlap = 1;

class ErrorPrinter : public BwProgress
{
public:
    void reportError(const QString &message) override { std::fprintf(stderr, "error: %s\n", qPrintable(message)); }
};

// Widths of the levels: halved (rounding up) until the picture fits one tile.
QVector<QSize> levelSizes(QSize size)
{
    QVector<QSize> sizes{size};
    while (sizes.last().width() > tileSize || sizes.last().height() > tileSize) {
        const QSize s = sizes.last();
        sizes.append(QSize((s.width() + 1) / 2, (s.height() + 1) / 2));
    }
    return sizes;
}

int publish(const QStringList &args)
{
    const QDir input(args[2]);
    const QDir output(args[3]);
    const bool process = args.size() > 4 && args[4] == QLatin1String("process");
    const int memoryMb = args.size() > 5 ? args[5].toInt() : 900;
    tiledImageManager.limit = memoryMb * 4;

    const QStringList files = input.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no pictures in %s\n", qPrintable(input.path()));
        return 2;
    }
    const QSize source = QImageReader(input.filePath(files.first())).size();

    initConfigMaps();
    initObjectConfigMaps();
    BwObjectProject project;
    const QString xml = QStringLiteral(
        "<c><object><input><columns>%1</columns></input><output><htmlcss><html><enabled>0</enabled></html>"
        "</htmlcss></output></object></c>").arg(files.size());
    if (project.initFromConfigString(xml) != 0)
        return 1;
    project.init(files.size(), 1, 1, 1);
    for (int i = 0; i < files.size(); ++i)
        project.images[i]->fileName = input.absoluteFilePath(files[i]);

    QSize size = source;
    if (process) {
        SfgConfigObjectImageProcessing *processing = project.config->imageProcessing;
        const QRect crop(source.width() / 20, source.height() / 20, source.width() * 9 / 10, source.height() * 9 / 10);
        processing->crop->setEnable(true);
        processing->crop->setXpos(crop.x());
        processing->crop->setYpos(crop.y());
        processing->crop->setWidth(crop.width());
        processing->crop->setHeight(crop.height());
        processing->levels->setEnable(true);
        processing->levels->setBlackPoint(8);
        processing->levels->setGamma(1.1f);
        processing->levels->setWhitePoint(245);
        processing->sharpen->setEnable(true);
        processing->sharpen->setAmount(60.0);
        processing->sharpen->setRadius(1.2);
        size = crop.size();
    }

    auto *item = qobject_cast<SfgConfigObjectOutputHtmlCss *>(project.config->output->items.value(0));
    item->setFilename(output.absoluteFilePath(QStringLiteral("object.xml")));
    item->setQuality(85);
    item->setLevelTileEnabled(1);
    item->setLevelTileSize(tileSize);
    item->setLevelTileOverlap(overlap == 1);
    item->setLevelTileFilename(QStringLiteral("tiles/%c/%r/%x_%y.jpg"));
    const QVector<QSize> levels = levelSizes(size);
    for (const QSize &level : levels)
        item->addNewLevelTile()->setWidth(level.width());

    ErrorPrinter progress;
    QElapsedTimer timer;
    timer.start();
    const int result = BwObjectExport::exportFile(&project, item, &progress);
    const qint64 ms = timer.elapsed();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("pictures %d  source %dx%d  tiled %dx%d  levels %d  tiles %d  threads %d  process %d\n",
                int(files.size()), source.width(), source.height(), size.width(), size.height(), int(levels.size()),
                int(item->createdFiles.size()) - 2, QThread::idealThreadCount(), process ? 1 : 0);
    std::printf("wall_ms %lld  peak_rss_mb %ld\n", ms, usage.ru_maxrss / 1024);
    return result;
}

// PSNR over the pixels both tile sets hold of each picture position. Our
// level r (0 = full size) is vips's level top - r.
int compare(const QStringList &args)
{
    const QDir ours(args[2]);
    const QDir vips(args[3]);
    const QVector<QSize> sizes = levelSizes(QSize(args[4].toInt(), args[5].toInt()));
    const int checkLevels = args.size() > 6 ? args[6].toInt() : int(sizes.size());
    const int top = int(sizes.size()) - 1;
    double total = 0;
    qint64 totalCount = 0;
    for (int r = 0; r < qMin(checkLevels, int(sizes.size())); ++r) {
        double sum = 0;
        qint64 count = 0;
        const QSize level = sizes.at(r);
        const int cols = (level.width() + tileSize - 1) / tileSize;
        const int rows = (level.height() + tileSize - 1) / tileSize;
        for (int ty = 0; ty < rows; ++ty) {
            for (int tx = 0; tx < cols; ++tx) {
                const QImage a(ours.filePath(QStringLiteral("%1/%2_%3.jpg").arg(r).arg(tx).arg(ty)));
                const QImage b(vips.filePath(QStringLiteral("%1/%2_%3.jpg").arg(top - r).arg(tx).arg(ty)));
                if (a.isNull() || b.isNull()) {
                    std::fprintf(stderr, "missing tile %d %d_%d\n", r, tx, ty);
                    return 1;
                }
                // Picture position of each tile's first pixel.
                const int ax = tx * tileSize - overlap;
                const int ay = ty * tileSize - overlap;
                const int bx = qMax(0, ax);
                const int by = qMax(0, ay);
                for (int y = by; y < qMin(by + b.height(), ay + a.height()); ++y) {
                    if (y >= level.height())
                        break;
                    for (int x = bx; x < qMin(bx + b.width(), ax + a.width()); ++x) {
                        if (x >= level.width())
                            break;
                        const QRgb p = a.pixel(x - ax, y - ay);
                        const QRgb q = b.pixel(x - bx, y - by);
                        const int d[3] = {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)};
                        sum += d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                        count += 3;
                    }
                }
            }
        }
        const double mse = sum / qMax<qint64>(count, 1);
        std::printf("level %d  %dx%d  psnr_db %.2f\n", r, level.width(), level.height(),
                    mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0);
        total += sum;
        totalCount += count;
    }
    const double mse = total / qMax<qint64>(totalCount, 1);
    std::printf("all_levels psnr_db %.2f\n", mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("BENCH_DEBUG"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("publish"))
        return publish(args);
    if (args.size() >= 6 && args[1] == QLatin1String("compare"))
        return compare(args);
    std::fprintf(stderr, "usage: bench_publish publish <input> <output> [process] [memory MB]\n"
                         "       bench_publish compare <our tiles> <vips files> <width> <height> [levels]\n");
    return 2;
}
