// Flash publishing speed and memory: a project of columns x rows synthetic
// pictures is published as a Flash 9 movie (JPEG pictures from the output
// cache, hotspot images) and as a Flash 8 movie; prints the wall time of
// each whole export (pictures processed, movie built and written), the
// movie's size and the peak resident memory.
//
// bench_flash [columns] [rows] [width] [height] [folder] [8|9] [jpeg|png|alpha] [quality]
//   (default 36 3 1024 768, a temporary folder, both versions, JPEG pictures,
//   the output's quality 90)
// A folder given keeps the pictures (p0.jpg ...) and the movies for other
// programs; pictures already there are reused. A version given runs only
// that export, so that the process's peak memory is that export's; the
// version word "pictures" only makes the pictures. The
// last word picks the Flash 9 picture format (the movie is then named
// movie9-<word>.swf).
//
// bench_flash frames <movie.swf> <folder> [name part]
//   writes every picture of a Flash movie (or those whose class name holds
//   the name part) as <class name>.png, decoded, for comparing the pictures
//   of two movies (bench_publish same <folder> <folder>).

#include "foundation/bwprogress.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "publish/flash/bwflash8object.h"
#include "publish/flash/bwflashas3object.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"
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
                                             const QString &format, int quality)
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
        "<quality>%8</quality><html><enabled>0</enabled></html></flash></output></object></spinforgeconfig>")
        .arg(columns).arg(rows).arg(version).arg(w / 2).arg(h / 2).arg(suffix).arg(formatValue).arg(quality);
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
         const QString &format, int quality)
{
    auto project = makeProject(folder, columns, rows, w, h, version, format, quality);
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

// The movie's pictures, each as a PNG file named by its class.
int writeFrames(const QString &movie, const QString &folder, const QString &part)
{
    FlashFile swf;
    if (!swf.openFile(movie) || !swf.error().isEmpty()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(movie));
        return 1;
    }
    QMap<int, QString> names;
    for (auto it = swf.symbolClasses.cbegin(); it != swf.symbolClasses.cend(); ++it)
        names.insert(it.value(), QString::fromLatin1(it.key()));
    QDir().mkpath(folder);
    int written = 0;
    for (const FTag &tag : std::as_const(swf.tags)) {
        const QByteArray data = tag.body();
        if (data.size() < 2)
            continue;
        const int id = int(ba2UInt16(data));
        const QString name = names.value(id, QString::number(id));
        if (!name.contains(part))
            continue;
        QImage picture;
        if (tag.code == FlashFile::DefineBitsJPEG2) {
            picture = QImage::fromData(data.mid(2), "JPG");
        } else if (tag.code == FlashFile::DefineBitsJPEG3) {
            picture = QImage::fromData(data.mid(6, int(ba2UInt32(data.mid(2, 4)))), "JPG");
        } else if (tag.code == FlashFile::DefineBitsLossless2 && data.size() > 7 && data.at(2) == 5) {
            const int w = int(ba2UInt16(data.mid(3, 2)));
            const int h = int(ba2UInt16(data.mid(5, 2)));
            bool ok = false;
            const QByteArray argb = zlibInflate(data.mid(7), qint64(w) * h * 4, &ok);
            if (!ok || argb.size() != qint64(w) * h * 4)
                continue;
            picture = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < h; ++y) {
                const uchar *p = reinterpret_cast<const uchar *>(argb.constData()) + qint64(y) * w * 4;
                for (int x = 0; x < w; ++x, p += 4)
                    picture.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
            }
        } else {
            continue;
        }
        if (!picture.isNull() && picture.save(QDir(folder).filePath(name + ".png")))
            ++written;
    }
    std::printf("%d pictures\n", written);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (argc > 3 && qstrcmp(argv[1], "frames") == 0)
        return writeFrames(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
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
    const int quality = argc > 8 ? atoi(argv[8]) : 90;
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
        run("Flash 9", dir.path(), columns, rows, w, h, 9, format, quality);
    if (version != 9)
        run("Flash 8", dir.path(), columns, rows, w, h, 8, format, quality);
    return 0;
}
