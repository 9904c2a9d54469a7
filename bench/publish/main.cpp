// Publishes every JPEG picture of a folder as the level tiles of one HTML5
// output (256-px tiles, one pixel overlap, JPEG quality 85, levels halved
// down to one tile) and prints the wall time and the peak resident memory.
// With "process" the pictures are cropped, levelled and sharpened on the way.
//
// bench_publish publish <input folder> <output folder> [process] [memory MB]
// bench_publish project <input folder> <output folder> <project file> [process]
//   writes the same work as a template project for the real program's batch
//   mode (spinforge -x <input folder> -t <project file>).
// bench_publish thumbnails <input folder>
//   builds every picture's thumbnail, as opening the project in the window does.
// bench_publish compare <our tiles folder> <vips "_files" folder> <picture width> <height> [levels]
//   prints the PSNR of our tiles against those of vips dzsave, per level.
// bench_publish fidelity <tiles folder> ours|vips <reference picture>
//   prints the PSNR of the full-size level's tiles against the reference.
// bench_publish same <tiles folder> <other tiles folder>
//   prints the PSNR between the tiles of two runs (an older build's, say):
//   every tile (or picture) of the first folder against the one of the same
//   name in the other, which may be a JPEG for a PNG or the other way round.
// bench_publish srgb <file>
//   writes an sRGB ICC profile as cameras embed one, for the camera-like pictures.
// bench_publish codec <input folder>
//   the libjpeg floor of the plain work on one thread: processor seconds of
//   decoding every picture alone, and of encoding its level tiles alone (the
//   tiles of each level as the export codes them, in memory; the halving and
//   the files not counted).
// bench_publish stages <input folder> <output folder> [process] [pictures]
//   processor seconds of each step of the export on one thread, each step
//   timed alone over the first pictures (default 4): decoding (with the crop
//   and levels), conversion into and out of linear light (a read of each row
//   twice and a write of values between codes, as the sharpening makes them),
//   the sharpening (its own conversions included), halving, other
//   resampling, tile encoding, and writing the tile files.

#include "foundation/bwprogress.h"
#include "image/bwimagethread.h"
#include "image/bwlinearrow.h"
#include "image/io/bwjpegcodec.h"
#include "image/bwtiledimagemanager.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/bwprocessingsettings.h"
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
#include "publish/html5/halfscale.h"
#include "publish/html5/leveltiler.h"
#include "skin/skinconfigmaps.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>
#include <QThread>

#include <lcms2.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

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

// The project and its HTML5 item for the pictures of `input`, writing to
// `output`; null when the folder holds none.
struct Work
{
    BwObjectProject project;
    SfgConfigObjectOutputHtmlCss *item = nullptr;
    QSize source;
    QSize size;
    int levels = 0;
};

std::unique_ptr<Work> makeWork(const QDir &input, const QDir &output, bool process)
{
    const QStringList files = input.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no pictures in %s\n", qPrintable(input.path()));
        return nullptr;
    }
    auto work = std::make_unique<Work>();
    const QSize source = QImageReader(input.filePath(files.first())).size();
    BwObjectProject &project = work->project;
    const QString xml = QStringLiteral(
        "<c><object><input><columns>%1</columns></input><output><htmlcss><html><enabled>0</enabled></html>"
        "</htmlcss></output></object></c>").arg(files.size());
    if (project.initFromConfigString(xml) != 0)
        return nullptr;
    project.init(files.size(), 1, 1, 1);
    for (int i = 0; i < files.size(); ++i)
        project.images[i]->fileName = input.absoluteFilePath(files[i]);
    project.updateToConfig();
    // The tiles go to the output folder, outside the pictures' folder.
    project.outputFoldersAllowed = QStringList{QStringLiteral("/")};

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
    work->item = item;
    work->source = source;
    work->size = size;
    work->levels = int(levels.size());
    return work;
}

int writeProject(const QStringList &args)
{
    initConfigMaps();
    initObjectConfigMaps();
    const bool process = args.size() > 5 && args[5] == QLatin1String("process");
    const std::unique_ptr<Work> work = makeWork(QDir(args[2]), QDir(args[3]), process);
    if (!work)
        return 1;
    return work->project.saveConfigAs(args[4]) == 0 ? 0 : 1;
}

int publish(const QStringList &args)
{
    const bool process = args.size() > 4 && args[4] == QLatin1String("process");
    const int memoryMb = args.size() > 5 ? args[5].toInt() : 0;
    if (memoryMb > 0)
        tiledImageManager.limit = memoryMb * 4;

    initConfigMaps();
    initObjectConfigMaps();
    const std::unique_ptr<Work> work = makeWork(QDir(args[2]), QDir(args[3]), process);
    if (!work)
        return 2;
    BwObjectProject &project = work->project;
    SfgConfigObjectOutputHtmlCss *item = work->item;
    const QSize source = work->source;
    const QSize size = work->size;
    // The real program reads the first picture's size before it exports.
    project.loadFirstSourceInfo();

    ErrorPrinter progress;
    QElapsedTimer timer;
    timer.start();
    const int result = BwObjectExport::exportFile(&project, item, &progress);
    const qint64 ms = timer.elapsed();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("pictures %d  source %dx%d  tiled %dx%d  levels %d  tiles %d  threads %d  process %d\n",
                int(project.images.size()), source.width(), source.height(), size.width(), size.height(), work->levels,
                int(item->createdFiles.size()) - 2, QThread::idealThreadCount(), process ? 1 : 0);
    std::printf("wall_ms %lld  peak_rss_mb %ld\n", ms, usage.ru_maxrss / 1024);
    return result;
}

// The thumbnails of every picture, as opening such a project in the window builds them.
int thumbnails(const QStringList &args)
{
    initConfigMaps();
    initObjectConfigMaps();
    const std::unique_ptr<Work> work = makeWork(QDir(args[2]), QDir(args[2]), false);
    if (!work)
        return 2;
    QElapsedTimer timer;
    timer.start();
    work->project.loadThumbnails(nullptr);
    const qint64 ms = timer.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("pictures %d  thumbnails_ms %lld  peak_rss_mb %ld\n", int(work->project.images.size()), ms,
                usage.ru_maxrss / 1024);
    return 0;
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

// PSNR of the full-size level against a reference picture of that size.
// Our level 0 is vips's deepest level; vips's tiles carry no border on the
// picture's edges.
int fidelity(const QStringList &args)
{
    const QDir tiles(args[2]);
    const bool vips = args[3] == QLatin1String("vips");
    const QImage reference = QImage(args[4]).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[4]));
        return 1;
    }
    const QString level = vips ? QString::number(levelSizes(reference.size()).size() - 1) : QStringLiteral("0");
    const int cols = (reference.width() + tileSize - 1) / tileSize;
    const int rows = (reference.height() + tileSize - 1) / tileSize;
    double sum = 0;
    qint64 count = 0;
    for (int ty = 0; ty < rows; ++ty) {
        for (int tx = 0; tx < cols; ++tx) {
            const QImage tile =
                QImage(tiles.filePath(QStringLiteral("%1/%2_%3.jpg").arg(level).arg(tx).arg(ty))).convertToFormat(QImage::Format_RGB32);
            if (tile.isNull()) {
                std::fprintf(stderr, "missing tile %d_%d\n", tx, ty);
                return 1;
            }
            const int x0 = vips ? qMax(0, tx * tileSize - overlap) : tx * tileSize - overlap;
            const int y0 = vips ? qMax(0, ty * tileSize - overlap) : ty * tileSize - overlap;
            // Only the tile's own square, not its border.
            for (int y = ty * tileSize; y < qMin((ty + 1) * tileSize, reference.height()); ++y) {
                const QRgb *a = reinterpret_cast<const QRgb *>(tile.constScanLine(y - y0));
                const QRgb *b = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
                for (int x = tx * tileSize; x < qMin((tx + 1) * tileSize, reference.width()); ++x) {
                    const QRgb p = a[x - x0];
                    const QRgb q = b[x];
                    const int d[3] = {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)};
                    sum += d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                    count += 3;
                }
            }
        }
    }
    const double mse = sum / qMax<qint64>(count, 1);
    std::printf("level0 psnr_db %.2f\n", mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0);
    return 0;
}

// PSNR between the same-named tiles of two folders, all tiles together and
// the worst one; tiles of different sizes or missing count as failures.
int same(const QStringList &args)
{
    const QDir first(QFileInfo(args[2]).absoluteFilePath());
    const QDir second(QFileInfo(args[3]).absoluteFilePath());
    QDirIterator it(first.path(), {QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    double total = 0;
    qint64 totalCount = 0;
    double worst = 99.0;
    int tiles = 0;
    int identical = 0;
    int failed = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = first.relativeFilePath(path);
        const QImage a = QImage(path).convertToFormat(QImage::Format_RGB32);
        QString other = second.filePath(name);
        if (!QFileInfo::exists(other)) {
            const QString base = other.left(other.size() - QFileInfo(other).suffix().size());
            other = base + (name.endsWith(QLatin1String(".png")) ? QStringLiteral("jpg") : QStringLiteral("png"));
        }
        const QImage b = QImage(other).convertToFormat(QImage::Format_RGB32);
        ++tiles;
        if (a.isNull() || b.isNull() || a.size() != b.size()) {
            if (++failed <= 5)
                std::fprintf(stderr, "differs: %s\n", qPrintable(name));
            continue;
        }
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                const int d[3] = {qRed(p[x]) - qRed(q[x]), qGreen(p[x]) - qGreen(q[x]), qBlue(p[x]) - qBlue(q[x])};
                sum += d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
            }
        }
        const qint64 count = qint64(a.width()) * a.height() * 3;
        if (sum == 0)
            ++identical;
        else
            worst = qMin(worst, 10 * std::log10(255.0 * 255.0 * count / sum));
        total += sum;
        totalCount += count;
    }
    const double mse = total / qMax<qint64>(totalCount, 1);
    std::printf("tiles %d  identical %d  differing_or_missing %d  psnr_db %.2f  worst_tile_db %.2f\n", tiles, identical,
                failed, mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0, worst);
    return failed == 0 ? 0 : 1;
}

// An sRGB profile as cameras embed one: version 2, the sRGB primaries and
// white, and a tone curve of 1024 samples (about 2.7 KB).
int writeSrgb(const QStringList &args)
{
    std::vector<cmsUInt16Number> samples(1024);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double v = double(i) / 1023.0;
        const double linear = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        samples[i] = cmsUInt16Number(std::floor(linear * 65535.0 + 0.5));
    }
    cmsToneCurve *curve = cmsBuildTabulatedToneCurve16(nullptr, cmsUInt32Number(samples.size()), samples.data());
    cmsToneCurve *curves[3] = {curve, curve, curve};
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    cmsSetProfileVersion(profile, 2.1);
    cmsMLU *description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", "sRGB, as a camera embeds it");
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsMLUfree(description);
    const bool saved = cmsSaveProfileToFile(profile, QFile::encodeName(args[2]).constData());
    cmsCloseProfile(profile);
    if (!saved)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
    return saved ? 0 : 1;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Levels as the tile task sizes them: each width halved (rounding up), the
// height scaled from the level above (rounding down).
QVector<QSize> taskLevelSizes(QSize size)
{
    QVector<QSize> sizes{size};
    while (sizes.last().width() > tileSize || sizes.last().height() > tileSize) {
        const QSize s = sizes.last();
        const int w = (s.width() + 1) / 2;
        sizes.append(QSize(w, int(qint64(w) * s.height() / s.width())));
    }
    return sizes;
}

int stages(const QStringList &args)
{
    const bool process = args.size() > 4 && args[4] == QLatin1String("process");
    const int pictures = args.size() > 5 ? args[5].toInt() : 4;
    initConfigMaps();
    initObjectConfigMaps();
    const QDir output(args[3]);
    const std::unique_ptr<Work> work = makeWork(QDir(args[2]), output, process);
    if (!work)
        return 2;
    // Image operations run on this thread.
    bwImageJobsInline = true;
    enum Stage { Decode, Linear, Sharpen, Halve, Resample, Encode, Write, Stages };
    const char *names[Stages] = {"decode", "linear", "sharpen", "halve", "resample", "encode", "write"};
    double seconds[Stages] = {};
    qint64 tiles = 0;
    LevelTiler tiler;
    tiler.tileSize = tileSize;
    tiler.overlap = overlap;
    tiler.quality = 85;
    BwImage band;
    int done = 0;
    for (int p = 0; p < qMin(pictures, int(work->project.images.size())); ++p) {
        const BwProcessingSettings settings = work->project.images[p]->processingSettings();
        BwPreRows rows(settings);
        if (!rows.isOpen()) {
            std::fprintf(stderr, "cannot decode %s by rows\n", qPrintable(settings.sourceFile));
            return 1;
        }
        const QVector<QSize> sizes = taskLevelSizes(rows.rect().size());
        auto level = std::make_unique<BwImage>(sizes[0].width(), sizes[0].height(), BwImageFormat8, BwColor(0, 0, 0, -1));
        level->icc = rows.iccProfile();
        double start = threadSeconds();
        for (int y = 0; y < level->height; ++y)
            rows.readRow(level->scanLine(y));
        rows.finish(nullptr);
        seconds[Decode] += threadSeconds() - start;

        for (int i = 0; i < sizes.size(); ++i) {
            if (i > 0) {
                start = threadSeconds();
                BwImage *next = halveImage(level.get(), sizes[i].width(), sizes[i].height());
                const Stage stage = next ? Halve : Resample;
                if (!next) {
                    next = new BwImage;
                    next->scaled(level.get(), nullptr, unsigned(sizes[i].width()), unsigned(sizes[i].height()));
                }
                seconds[stage] += threadSeconds() - start;
                level.reset(next);
            }
            // The tiles are encoded from the level as it is: the sharpening
            // changes what they hold, not the work of coding them.
            BwImage *tiled = level.get();
            if (process && settings.sharpens()) {
                // The conversions the sharpening makes of each row: the blur's
                // read, the original's read and the result's write.
                // The values written lie between codes, as sharpened ones do:
                // each the mean of this row's and the row above's.
                const int w = level->width;
                std::vector<BwV4> a(static_cast<size_t>(w)), b(static_cast<size_t>(w));
                BwImage out(w, 1, BwImageFormat8, BwColor(0, 0, 0, -1));
                start = threadSeconds();
                for (int y = 0; y < level->height; ++y) {
                    BwLinearRow::read(level.get(), 0, y, w, b.data(), BwLinearRow::StoredAlpha, false);
                    for (int x = 0; x < w; ++x)
                        a[size_t(x)] = (a[size_t(x)] + b[size_t(x)]) * 0.5f;
                    BwLinearRow::write(&out, 0, 0, w, a.data());
                    BwLinearRow::read(level.get(), 0, y, w, a.data(), BwLinearRow::WeightAlpha, false);
                }
                seconds[Linear] += threadSeconds() - start;
                // A band of tile rows at a time into a reused picture, as the export does.
                start = threadSeconds();
                for (int top = 0; top < level->height; top += tileSize) {
                    const int rows = qMin(tileSize, level->height - top);
                    if (band.width != w || band.height != rows)
                        band.init(w, rows, BwImageFormat8, BwColor(0, 0, 0, -1));
                    settings.postRows(level.get(), top, &band);
                }
                seconds[Sharpen] += threadSeconds() - start;
            }
            // Encoding in memory, then writing the files, as the tiler does both.
            tiler.folder = output.absoluteFilePath(QStringLiteral("%1/%2").arg(p).arg(i));
            tiler.pattern = QStringLiteral("%x_%y.jpg");
            tiler.hold = true;
            start = threadSeconds();
            tiler.tileLevel(tiled, {}, false, QString(), i);
            seconds[Encode] += threadSeconds() - start;
            tiles += tiler.held.size();
            start = threadSeconds();
            tiler.writeHeld();
            seconds[Write] += threadSeconds() - start;
            if (!tiler.errors.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(tiler.errors.first()));
                return 1;
            }
        }
        ++done;
    }
    double total = 0;
    for (double s : seconds)
        total += s;
    std::printf("pictures %d  tiles %lld  process %d  total_s %.2f\n", done, tiles, process ? 1 : 0, total);
    for (int s = 0; s < Stages; ++s)
        std::printf("  %-9s %7.2f s %5.1f %%\n", names[s], seconds[s], total > 0 ? 100 * seconds[s] / total : 0.0);
    return 0;
}

int codec(const QStringList &args)
{
    const QDir input(args[2]);
    const QStringList files = input.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    BwJpegEncoder::Settings settings;
    settings.quality = 85;
    settings.optimize = true;
    double decoding = 0;
    double encoding = 0;
    qint64 tiles = 0;
    qint64 bytes = 0;
    for (const QString &name : files) {
        QFile file(input.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
            return 1;
        }
        BwJpegDecoder decoder(&file);
        if (!decoder.start()) {
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(name));
            return 1;
        }
        // The whole picture, so that the encoding below reads memory as the export does.
        const int width = decoder.width();
        const int height = decoder.height();
        std::vector<uchar> level(size_t(width) * size_t(height) * 4);
        double start = threadSeconds();
        for (int y = 0; y < height; ++y)
            decoder.readRow(level.data() + size_t(y) * size_t(width) * 4);
        decoder.finish();
        decoding += threadSeconds() - start;

        QSize size(width, height);
        for (;;) {
            const int cols = (size.width() + tileSize - 1) / tileSize;
            const int rows = (size.height() + tileSize - 1) / tileSize;
            const size_t rowBytes = size_t(size.width()) * 4;
            std::vector<uchar> edge(size_t(tileSize + 2 * overlap) * 4);
            start = threadSeconds();
            for (int ty = 0; ty < rows; ++ty) {
                for (int tx = 0; tx < cols; ++tx) {
                    const int x0 = tx * tileSize - overlap;
                    const int y0 = ty * tileSize - overlap;
                    const int tw = qMin(size.width() - tx * tileSize, tileSize) + 2 * overlap;
                    const int th = qMin(size.height() - ty * tileSize, tileSize) + 2 * overlap;
                    const QByteArray encoded = BwJpegEncoder::encode(tw, th, settings, [&](int y) -> const uchar * {
                        const uchar *line = level.data() + size_t(qBound(0, y0 + y, size.height() - 1)) * rowBytes;
                        if (x0 >= 0 && x0 + tw <= size.width())
                            return line + 4 * x0;
                        for (int x = 0; x < tw; ++x)
                            memcpy(edge.data() + 4 * x, line + 4 * qBound(0, x0 + x, size.width() - 1), 4);
                        return edge.data();
                    });
                    bytes += encoded.size();
                    ++tiles;
                }
            }
            encoding += threadSeconds() - start;
            if (size.width() <= tileSize && size.height() <= tileSize)
                break;
            const QSize half((size.width() + 1) / 2, (size.height() + 1) / 2);
            for (int y = 0; y < half.height(); ++y)
                halveRow(level.data() + size_t(2 * y) * rowBytes,
                         level.data() + size_t(qMin(2 * y + 1, size.height() - 1)) * rowBytes,
                         level.data() + size_t(y) * size_t(half.width()) * 4, size.width());
            size = half;
        }
    }
    std::printf("pictures %d  tiles %lld  tile_mb %.1f  decode_s %.2f  encode_s %.2f  codec_s %.2f\n",
                int(files.size()), tiles, double(bytes) / 1e6, decoding, encoding, decoding + encoding);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Whole 48-MP pictures are read as references.
    QImageReader::setAllocationLimit(0);
    if (!qEnvironmentVariableIsSet("BENCH_DEBUG"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("publish"))
        return publish(args);
    if (args.size() >= 5 && args[1] == QLatin1String("project"))
        return writeProject(args);
    if (args.size() >= 3 && args[1] == QLatin1String("thumbnails"))
        return thumbnails(args);
    if (args.size() >= 6 && args[1] == QLatin1String("compare"))
        return compare(args);
    if (args.size() >= 5 && args[1] == QLatin1String("fidelity"))
        return fidelity(args);
    if (args.size() >= 4 && args[1] == QLatin1String("same"))
        return same(args);
    if (args.size() >= 3 && args[1] == QLatin1String("srgb"))
        return writeSrgb(args);
    if (args.size() >= 3 && args[1] == QLatin1String("codec"))
        return codec(args);
    if (args.size() >= 4 && args[1] == QLatin1String("stages"))
        return stages(args);
    std::fprintf(stderr, "usage: bench_publish publish <input> <output> [process] [memory MB]\n"
                         "       bench_publish project <input> <output> <project file> [process]\n"
                         "       bench_publish thumbnails <input>\n"
                         "       bench_publish compare <our tiles> <vips files> <width> <height> [levels]\n"
                         "       bench_publish fidelity <tiles> ours|vips <reference picture>\n"
                         "       bench_publish same <tiles> <other tiles>\n"
                         "       bench_publish srgb <file>\n"
                         "       bench_publish codec <input>\n"
                         "       bench_publish stages <input> <output> [process] [pictures]\n");
    return 2;
}
