// Writes a QuickTime VR object movie of columns x rows pictures of the given
// size (decoded and encoded again as JPEG quality 90, one at a time as the
// movie is written) and prints the wall time of the write, the resident
// memory before it, the peak resident memory of the process and the
// movie's size. Pictures already in the work folder are reused, so that a
// second run measures the export alone.
//
// bench_quicktime <work folder> [columns 36] [rows 3] [width 1600] [height 1200] [quality 90]

#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputqtvr.h"
#include "publish/quicktime/qtvrobjectwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// A memory figure of /proc/self/status ("VmRSS:", "VmHWM:") in MB.
double residentMegabytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_quicktime <work folder> [columns] [rows] [width] [height] [quality]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int columns = argc > 2 ? atoi(argv[2]) : 36;
    const int rows = argc > 3 ? atoi(argv[3]) : 3;
    const int width = argc > 4 ? atoi(argv[4]) : 1600;
    const int height = argc > 5 ? atoi(argv[5]) : width * 3 / 4;
    const int quality = argc > 6 ? atoi(argv[6]) : 90;
    initObjectConfigMaps();

    QDir().mkpath(folder + QStringLiteral("/pictures"));
    BwObjectProject project;
    project.initFromConfigString(QStringLiteral(
        "<spinforgeconfig><object><input><columns>%1</columns><rows>%2</rows></input><output><qtvr>"
        "<filename>movie.mov</filename><tilewidthauto>0</tilewidthauto><tilewidth>%3</tilewidth>"
        "<quality>%4</quality><html><enabled>0</enabled></html></qtvr></output></object></spinforgeconfig>")
                                     .arg(columns).arg(rows).arg(width).arg(quality));
    project.fileName = folder + QStringLiteral("/movie.sfgr");
    project.setBasePath(folder);
    project.init(columns, rows, 1, 1);
    for (int i = 0; i < columns * rows; ++i) {
        const QString file = folder + QStringLiteral("/pictures/p%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(file)) {
            QImage picture(width, height, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv((i * 10) % 360, 120, 200));
            QPainter painter(&picture);
            painter.setPen(Qt::black);
            for (int x = 0; x < width; x += 37)
                painter.drawLine(x, 0, (x * 7 + i * 13) % width, height);
            painter.end();
            picture.save(file, "JPG", 92);
        }
        project.images[i]->fileName = file;
    }

    auto *output = qobject_cast<SfgConfigObjectOutputQtvr *>(project.config->output->items.value(0));
    const double before = residentMegabytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const int result = createQtvrObject(&project, output, nullptr);
    const qint64 ms = timer.elapsed();
    const qint64 size = QFileInfo(folder + QStringLiteral("/movie.mov")).size();
    std::printf("result %d\npictures %d of %d x %d\nwrite time %.2f s\nRSS before the export %.1f MB\n"
                "peak RSS %.1f MB\nmovie %.1f MB\n",
                result, columns * rows, width, height, ms / 1000.0, before, residentMegabytes("VmHWM:"),
                size / 1048576.0);
    return result == 0 ? 0 : 1;
}
