// Flash publishing speed and memory: a project of columns x rows synthetic
// pictures is published as a Flash 9 movie (JPEG pictures from the output
// cache, hotspot images) and as a Flash 8 movie; prints the wall time of
// each whole export (pictures processed, movie built and written), the
// movie's size and the peak resident memory.
//
// bench_flash [columns] [rows] [width] [height] [folder] [8|9] [jpeg|png|alpha]
//   (default 36 3 1024 768, a temporary folder, both versions, JPEG pictures)
// A folder given keeps the pictures (p0.jpg ...) and the movies for other
// programs; pictures already there are reused. A version given runs only
// that export, so that the process's peak memory is that export's; the
// version word "pictures" only makes the pictures. The
// last word picks the Flash 9 picture format (the movie is then named
// movie9-<word>.swf).

#include "foundation/bwprogress.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "publish/flash/bwflash8object.h"
#include "publish/flash/bwflashas3object.h"
#include "skin/skinconfigmaps.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

std::unique_ptr<BwObjectProject> makeProject(const QString &folder, int columns, int rows, int w, int h, int version,
                                             const QString &format)
{
    // Picture formats as the output stores them.
    const int formatValue = format == QLatin1String("png") ? 0 : format == QLatin1String("alpha") ? 2 : 1;
    const QString suffix = format.isEmpty() || version == 8 ? QString() : QLatin1Char('-') + format;
    auto project = std::make_unique<BwObjectProject>();
    const QString config = QStringLiteral(
        "<spinforgeconfig><object><input><columns>%1</columns><rows>%2</rows></input>"
        "<hotspots><enabled>1</enabled></hotspots>"
        "<output><flash><filename>out/movie%3%6.swf</filename><version>%3</version>"
        "<windowwidth>%4</windowwidth><windowheight>%5</windowheight><imageformat>%7</imageformat>"
        "<html><enabled>0</enabled></html></flash></output></object></spinforgeconfig>")
        .arg(columns).arg(rows).arg(version).arg(w / 2).arg(h / 2).arg(suffix).arg(formatValue);
    if (project->initFromConfigString(config) != 0)
        return nullptr;
    project->fileName = folder + QStringLiteral("/movie.sfgr");
    project->setBasePath(folder);
    project->init(columns, rows, 1, 1);
    for (int i = 0; i < columns * rows; ++i)
        project->images[i]->fileName = folder + QStringLiteral("/pictures/p%1.jpg").arg(i);
    return project;
}

void run(const char *label, const QString &folder, int columns, int rows, int w, int h, int version,
         const QString &format)
{
    auto project = makeProject(folder, columns, rows, w, h, version, format);
    auto *flash = qobject_cast<SfgConfigObjectOutputFlash *>(project->config->output->items.value(0));
    BwProgress progress;
    QElapsedTimer timer;
    timer.start();
    const int result = version == 8 ? createFlash8Object(project.get(), flash, &progress)
                                    : createFlash9Object(project.get(), flash, &progress, nullptr);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const QFileInfo movie(project->expandFilename(flash->filename(), true));
    std::printf("%-8s %3d x %d pictures of %d x %d: %7.2f s, movie %7.1f MB, peak memory %ld MB%s\n", label, columns,
                rows, w, h, seconds, movie.size() / 1048576.0, peakMegabytes(), result == 0 ? "" : " (failed)");
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    initConfigMaps();
    initObjectConfigMaps();
    const int columns = argc > 1 ? atoi(argv[1]) : 36;
    const int rows = argc > 2 ? atoi(argv[2]) : 3;
    const int w = argc > 3 ? atoi(argv[3]) : 1024;
    const int h = argc > 4 ? atoi(argv[4]) : 768;
    QTemporaryDir temporary;
    const QDir dir(argc > 5 ? QString::fromLocal8Bit(argv[5]) : temporary.path());
    const int version = argc > 6 ? atoi(argv[6]) : 0;
    const QString format = argc > 7 ? QString::fromLocal8Bit(argv[7]) : QString();
    QDir().mkpath(dir.filePath(QStringLiteral("pictures")));
    for (int i = 0; i < columns * rows; ++i) {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("pictures/p%1.jpg").arg(i))))
            continue;
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 47) % 360, 200, 180));
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        for (int y = 0; y < h; y += 16)
            painter.drawLine(0, y, w, (y * 7 + i * 13) % h);
        painter.end();
        picture.save(dir.filePath(QStringLiteral("pictures/p%1.jpg").arg(i)), "JPG", 90);
    }
    if (argc > 6 && qstrcmp(argv[6], "pictures") == 0)
        return 0;
    if (version != 8)
        run("Flash 9", dir.path(), columns, rows, w, h, 9, format);
    if (version != 9)
        run("Flash 8", dir.path(), columns, rows, w, h, 8, format);
    return 0;
}
