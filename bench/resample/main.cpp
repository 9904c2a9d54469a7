// Times BwImage::scaled / scaleImage (Lanczos 3, linear light) and the
// threaded unsharp mask on a 6000 x 4000 8-bit RGB picture, and the same work
// done by `vips resize` and ImageMagick's `convert` on the same picture.
// The tools' times include reading and writing their files; the time of a
// plain copy with the same tool is printed and subtracted as well. Processor
// times (all threads) are printed too: they depend less on the machine's load.
#include "image/bwimage.h"
#include "image/bwimagethread.h"
#include "image/bwresamplekernels.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <functional>

#include <sys/resource.h>

namespace {

const int Runs = 3;

// Wall time and processor time (user + system, all threads) in ms.
struct Timing
{
    double wall = -1;
    double cpu = -1;
};

double cpuMs(int who)
{
    rusage u;
    getrusage(who, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

Timing bestOf(const std::function<void()> &work)
{
    Timing best { 1e30, 1e30 };
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer t;
        const double c = cpuMs(RUSAGE_SELF);
        t.start();
        work();
        best.wall = std::min(best.wall, t.nsecsElapsed() / 1e6);
        best.cpu = std::min(best.cpu, cpuMs(RUSAGE_SELF) - c);
    }
    return best;
}

// Best times of a command, or -1 when it cannot be run.
Timing bestCommand(const QString &program, const QStringList &args)
{
    Timing best { 1e30, 1e30 };
    for (int i = 0; i < Runs; ++i) {
        QProcess p;
        QElapsedTimer t;
        const double c = cpuMs(RUSAGE_CHILDREN);
        t.start();
        p.start(program, args);
        if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::printf("  (%s failed: %s)\n", qPrintable(program), p.readAllStandardError().constData());
            return Timing();
        }
        best.wall = std::min(best.wall, t.nsecsElapsed() / 1e6);
        best.cpu = std::min(best.cpu, cpuMs(RUSAGE_CHILDREN) - c);
    }
    return best;
}

// A photo-like picture: smooth colour ramps, rings and fine noise.
void makePicture(BwImage &image, int w, int h)
{
    image.init(w, h, BwImageFormat8, BwColor(0, 0, 0, 1));
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y) {
        uchar *p = image.scanLine(y);
        for (int x = 0; x < w; ++x, p += 4) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28) - 8;
            const double ring = 0.5 + 0.5 * std::sin(std::hypot(x - w / 2.0, y - h / 3.0) / 9.0);
            p[0] = uchar(qBound(0, int(255.0 * x / w) + noise, 255));
            p[1] = uchar(qBound(0, int(200.0 * ring) + noise, 255));
            p[2] = uchar(qBound(0, int(255.0 * y / h) + noise, 255));
            p[3] = 255;
        }
    }
}

bool writePpm(BwImage &image, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QStringLiteral("P6\n%1 %2\n255\n").arg(image.width).arg(image.height).toLatin1());
    QByteArray row(image.width * 3, 0);
    for (int y = 0; y < image.height; ++y) {
        const uchar *p = image.scanLine(y);
        for (int x = 0; x < image.width; ++x)
            std::memcpy(row.data() + x * 3, p + x * 4, 3);
        f.write(row);
    }
    return true;
}

void report(const char *what, Timing ours, Timing tool, Timing toolCopy, double goal, const char *goalText)
{
    std::printf("%s\n  ours: wall %7.1f ms, cpu %7.1f ms\n", what, ours.wall, ours.cpu);
    if (tool.wall < 0) {
        std::printf("  tool not available\n");
        return;
    }
    const double net = std::max(tool.wall - toolCopy.wall, 1e-3);
    std::printf("  tool: wall %7.1f ms, cpu %7.1f ms; its plain copy: wall %7.1f ms, cpu %7.1f ms\n", tool.wall,
                tool.cpu, toolCopy.wall, toolCopy.cpu);
    std::printf("  ratio ours/tool: wall %.2f, wall without the copy %.2f, cpu %.2f (goal %s %.2f)\n",
                ours.wall / tool.wall, ours.wall / net, ours.cpu / std::max(tool.cpu, 1e-3), goalText, goal);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    QSettings().setValue(QStringLiteral("image/filter"), int(FilterLanczos_3));
    qputenv("QT_LOGGING_RULES", "*.debug=false");

    QTemporaryDir dir;
    const QString ppm = dir.filePath(QStringLiteral("in.ppm"));
    const QString vimg = dir.filePath(QStringLiteral("in.v"));
    std::printf("Making a 6000 x 4000 picture, %d worker jobs\n", getCpuCount());
    BwImage picture;
    makePicture(picture, 6000, 4000);
    writePpm(picture, ppm);
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
    const QString convert = QFile::exists(QStringLiteral("/usr/bin/convert"))
        ? QStringLiteral("/usr/bin/convert")
        : QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (!vips.isEmpty())
        QProcess::execute(vips, { QStringLiteral("copy"), ppm, vimg });

    BwImage out;
    const Timing scaled = bestOf([&] { out.scaled(&picture, nullptr, 1500, 1000); });
    const Timing scaleImage = bestOf([&] { out.scaleImage(&picture, nullptr, 1500, 1000); });
    BwImage sharp(6000, 4000, BwImageFormat8, BwColor(0, 0, 0, -1));
    const Timing unsharp = bestOf([&] { picture.applyUnsharpMask(&sharp, 1.0f, 2.0f, 0.0f); });

    Timing vipsResize, vipsCopy, imResize, imCopy, imUnsharp;
    if (!vips.isEmpty()) {
        const QString o = dir.filePath(QStringLiteral("out.v"));
        vipsCopy = bestCommand(vips, { QStringLiteral("copy"), vimg, o });
        vipsResize = bestCommand(vips, { QStringLiteral("resize"), vimg, o, QStringLiteral("0.25"),
                                         QStringLiteral("--kernel"), QStringLiteral("lanczos3") });
    }
    if (!convert.isEmpty()) {
        const QString o = dir.filePath(QStringLiteral("out.ppm"));
        imCopy = bestCommand(convert, { ppm, o });
        imResize = bestCommand(convert, { ppm, QStringLiteral("-filter"), QStringLiteral("Lanczos"),
                                          QStringLiteral("-resize"), QStringLiteral("1500x1000"), o });
        imUnsharp = bestCommand(convert, { ppm, QStringLiteral("-unsharp"), QStringLiteral("0x2"), o });
    }

    std::printf("\n6000x4000 -> 1500x1000, Lanczos 3 (ours in linear light), best of %d:\n", Runs);
    report("scaled vs vips resize", scaled, vipsResize, vipsCopy, 1.5, "<=");
    report("scaleImage vs vips resize", scaleImage, vipsResize, vipsCopy, 1.5, "<=");
    report("scaled vs convert -resize", scaled, imResize, imCopy, 1.0, "<");
    report("scaleImage vs convert -resize", scaleImage, imResize, imCopy, 1.0, "<");
    std::printf("\nUnsharp mask radius 2 on 6000x4000:\n");
    report("applyUnsharpMask vs convert -unsharp", unsharp, imUnsharp, imCopy, 1.0, "<");
    return 0;
}
