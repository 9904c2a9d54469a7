// Runs every JPEG picture of a folder through the output caches of one
// project (crop, levels, scaling to the output width with the Mitchell kernel,
// unsharp mask, JPEG) and writes the results. Prints the wall time and the
// peak resident memory.
//
// bench_pipeline <input folder> <output folder> [output width] [memory MB] [whole]
// With "whole" the sources go through the tile cache, which decodes them
// whole and at full size: the reference for the pixels of the fast path.

#include "foundation/bwprogress.h"
#include "image/bwresamplekernels.h"
#include "image/bwtiledimagemanager.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectsharpen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>

namespace {

class ErrorPrinter : public BwProgress
{
public:
    void reportError(const QString &message) override { std::fprintf(stderr, "error: %s\n", qPrintable(message)); }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QSettings().setValue(QStringLiteral("image/filter"), int(FilterMitchell));
    if (!qEnvironmentVariableIsSet("BENCH_DEBUG")) QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_pipeline <input folder> <output folder> [width] [memory MB] [whole]\n");
        return 2;
    }
    const QDir input(args[1]);
    const QDir output(args[2]);
    const int width = args.size() > 3 ? args[3].toInt() : 1500;
    const int memoryMb = args.size() > 4 ? args[4].toInt() : 640;
    tiledImageManager.limit = memoryMb * 4;
    QSettings().setValue(QStringLiteral("general/usetiledimage"), args.value(5) == QLatin1String("whole"));

    const QStringList files = input.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (files.isEmpty() || width < 1) {
        std::fprintf(stderr, "no pictures in %s\n", qPrintable(input.path()));
        return 2;
    }
    const QSize source = QImageReader(input.filePath(files.first())).size();

    BwObjectProject project;
    const QString xml = QStringLiteral("<c><object><input><columns>%1</columns></input></object></c>").arg(files.size());
    if (project.initFromConfigString(xml) != 0)
        return 1;
    project.init(files.size(), 1, 1, 1);
    for (int i = 0; i < files.size(); ++i)
        project.images[i]->fileName = input.absoluteFilePath(files[i]);

    // Crop a 5 % margin off every side.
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
    const QSize size(width, int(qint64(width) * crop.height() / crop.width()));

    ErrorPrinter progress;
    QElapsedTimer timer;
    timer.start();
    const bool ok = project.updateRawCache(90, 25, true, size, QSize(), PreviewNone, &progress);
    for (int i = 0; i < files.size(); ++i) {
        QFile out(output.filePath(files[i]));
        if (!out.open(QIODevice::WriteOnly) || out.write(project.images[i]->jpegCache) < 0)
            return 1;
    }
    const qint64 ms = timer.elapsed();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("pictures %d  source %dx%d  output %dx%d  threads %d  memory limit %d MB\n", int(files.size()),
                source.width(), source.height(), size.width(), size.height(), QThread::idealThreadCount(), memoryMb);
    std::printf("wall_ms %lld  peak_rss_mb %ld\n", ms, usage.ru_maxrss / 1024);
    return ok ? 0 : 1;
}
