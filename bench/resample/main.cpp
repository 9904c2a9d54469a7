// Scaling (6000 x 4000 -> 1500 x 1000, Lanczos 3) and unsharp mask (sigma 1,
// amount 1, threshold 0) of one photo-like picture, file to file: TIFF in,
// TIFF out, both in linear light (gamma 2.2), by BwImage and by libvips and
// ImageMagick. Every side runs as a whole process (start, reading, work,
// writing) with its default threads; the sides take turns, the medians are
// printed, and each tool's output is compared with ours (PSNR).
//
// bench_resample [runs]
// bench_resample --run <scaled|scaleImage|unsharp|copy> <in> <out>   (our side)
#include "image/bwimage.h"
#include "image/bwimagethread.h"
#include "image/bwresamplekernels.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Our side of one measurement; exit code 0 on success.
int runOurs(const QString &operation, const QString &in, const QString &out)
{
    // The filter is set through the application settings before any work; the scaling calls below
    // take only the images and the target size.
    QSettings().setValue(QStringLiteral("image/filter"), int(FilterLanczos_3));
    BwImage source;
    if (!source.load(in, nullptr) || source.isNull())
        return 1;
    BwImage result;
    bool ok = true;
    if (operation == QLatin1String("scaled")) {
        ok = result.scaled(&source, nullptr, 1500, 1000);
    } else if (operation == QLatin1String("scaleImage")) {
        ok = result.scaleImage(&source, nullptr, 1500, 1000);
    } else if (operation == QLatin1String("unsharp")) {
        // applyUnsharpMask writes into the target it is given, so the target first takes the
        // source's width, height and format.
        result.init(source.width, source.height, source.format, BwColor(0, 0, 0, -1));
        source.applyUnsharpMask(&result, 1.0f, 2.0f, 0.0f); // radius 2: Gaussian sigma 1
    } else {
        // The copy case only assigns and saves, so its time is start, reading and writing alone.
        result = source;
    }
    return ok && result.save(out, nullptr) ? 0 : 1;
}

// A photo-like picture: smooth colour ramps, rings and fine noise.
bool writePicture(const QString &ppm, int w, int h)
{
    QFile f(ppm);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A binary PPM header (P6) with 8 bits per channel; raw RGB rows follow, three bytes per
    // pixel, top row first.
    f.write(QStringLiteral("P6\n%1 %2\n255\n").arg(w).arg(h).toLatin1());
    QByteArray row(w * 3, 0);
    // A fixed seed writes the same noise every time, so every side gets identical input.
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give 0..15, shifted to -8..7 of noise around each value.
            const int noise = int(seed >> 28) - 8;
            // Rings centred at (w/2, h/3): the sine of the distance over 9 repeats about every
            // 56.5 pixels (2π·9), mapped to 0..1.
            const double ring = 0.5 + 0.5 * std::sin(std::hypot(x - w / 2.0, y - h / 3.0) / 9.0);
            // Red ramps left to right, green follows the rings up to 200, blue ramps top to
            // bottom; qBound keeps the noise inside 0..255. Example: x = 3000 of 6000 gives 127
            // plus the noise.
            row[x * 3] = char(qBound(0, int(255.0 * x / w) + noise, 255));
            row[x * 3 + 1] = char(qBound(0, int(200.0 * ring) + noise, 255));
            row[x * 3 + 2] = char(qBound(0, int(255.0 * y / h) + noise, 255));
        }
        f.write(row);
    }
    return true;
}

struct Side
{
    const char *name;
    QString program;
    QStringList args; // %in and %out are replaced
    QString output;
    QVector<double> wall;
};

// Whole wall time of one process in ms, or -1 when it fails.
double timeProcess(const QString &program, const QStringList &args)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    // A process that runs past 600000 ms (ten minutes), crashes or exits non-zero counts as
    // failed, and its standard error is printed.
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::printf("  (%s failed: %s)\n", qPrintable(program), p.readAllStandardError().constData());
        return -1;
    }
    return t.nsecsElapsed() / 1e6;
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper middle:
// {5, 3, 9, 7} sorts to 3, 5, 7, 9 and returns v[2] = 7.
double median(QVector<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// ImageMagick's compare prints the metric on standard error, and null: discards the difference
// picture; the text is returned as printed, not parsed.
QString psnr(const QString &a, const QString &b)
{
    QProcess p;
    p.start(QStringLiteral("compare"), {QStringLiteral("-metric"), QStringLiteral("PSNR"), a, b,
                                        QStringLiteral("null:")});
    p.waitForFinished(120000);
    return QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    // The first three fields of /proc/loadavg, the 1, 5 and 15 minute averages; empty where that
    // file can't be read.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

// Runs the sides in turn `runs` times and prints medians and PSNR against the first side.
void compare(const char *title, QVector<Side> sides, const QString &in, const QTemporaryDir &dir, int runs)
{
    for (int r = 0; r < runs; ++r)
        for (int k = 0; k < sides.size(); ++k) {
            // The start rotates with the run, so each side goes first in turn: with three sides,
            // run 1 goes 1, 2, 0 and run 2 goes 2, 0, 1.
            Side &s = sides[(k + r) % sides.size()];
            // Each run overwrites the side's file, so the PSNR compares the last run's outputs.
            s.output = dir.filePath(QStringLiteral("%1.tif").arg(QLatin1String(s.name)));
            QStringList args = s.args;
            args.replaceInStrings(QStringLiteral("%in"), in);
            args.replaceInStrings(QStringLiteral("%out"), s.output);
            const double ms = timeProcess(s.program, args);
            // Failed runs are left out, so the median covers successes only; a side that never
            // succeeds prints -1.
            if (ms >= 0)
                s.wall << ms;
        }
    std::printf("\n%s (median of %d, load %s)\n", title, runs, qPrintable(loadAverage()));
    const double ours = median(sides[0].wall);
    for (const Side &s : sides) {
        const double ms = median(s.wall);
        // A ratio above 1 means this side is faster: ours at 400 ms against 200 ms prints 2.00; a
        // failed side prints 0.00.
        std::printf("  %-34s %8.0f ms  ours/this %.2f", s.name, ms, ms > 0 ? ours / ms : 0.0);
        if (&s != &sides[0])
            std::printf("  PSNR vs ours %s dB", qPrintable(psnr(sides[0].output, s.output)));
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    // A child run: exactly '--run <operation> <in> <out>' hands the work to runOurs, whose exit
    // code the parent's timeProcess checks.
    if (argc == 5 && std::strcmp(argv[1], "--run") == 0)
        return runOurs(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString self = QCoreApplication::applicationFilePath();
    const QString vipsLinear = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_vips_linear");
    const QString convert = QFile::exists(QStringLiteral("/usr/bin/convert"))
                                ? QStringLiteral("/usr/bin/convert")
                                : QStandardPaths::findExecutable(QStringLiteral("convert"));
    QTemporaryDir dir;
    const QString ppm = dir.filePath(QStringLiteral("in.ppm"));
    const QString in = dir.filePath(QStringLiteral("in.tif"));
    // The PPM is turned into TIFF by vips copy; that time is not reported, and a failure of either
    // step ends with exit code 1.
    if (!writePicture(ppm, 6000, 4000) || timeProcess(QStringLiteral("vips"), {QStringLiteral("copy"), ppm, in}) < 0)
        return 1;
    std::printf("6000x4000 8-bit RGB, uncompressed TIFF in and out, linear light (gamma 2.2) on every side;\n"
                "each time is a whole process: start, reading, the work, writing. %d processors.\n"
                "vips: bench_vips_linear (one libvips chain); ImageMagick: convert -gamma .. -gamma 2.2.\n",
                getCpuCount());

    const QStringList ours = {QStringLiteral("--run")};
    const bool tools = QFile::exists(vipsLinear) && !convert.isEmpty();
    if (!tools)
        std::printf("bench_vips_linear (libvips-dev) or convert missing: only our side runs\n");
    // ImageMagick's -gamma g raises values to 1/g, so 0.4545 gives v^2.2 into linear light, and
    // the closing -gamma 2.2 gives v^(1/2.2) back.
    const QStringList gammaIn = {QStringLiteral("%in"), QStringLiteral("-gamma"), QStringLiteral("0.454545454545")};
    const QStringList gammaOut = {QStringLiteral("-gamma"), QStringLiteral("2.2"), QStringLiteral("%out")};

    QVector<Side> copy = {{"ours: load + save", self, ours + QStringList{"copy", "%in", "%out"}, {}, {}}};
    if (tools) {
        copy << Side{"vips copy", QStringLiteral("vips"), {"copy", "%in", "%out"}, {}, {}}
             << Side{"convert (copy)", convert, {"%in", "%out"}, {}, {}};
    }
    compare("Reading and writing only", copy, in, dir, runs);

    for (const char *scaler : {"scaled", "scaleImage"}) {
        QVector<Side> sides = {{scaler, self, ours + QStringList{scaler, "%in", "%out"}, {}, {}}};
        if (tools) {
            sides << Side{"vips resize lanczos3", vipsLinear, {"resize", "%in", "%out", "0.25"}, {}, {}}
                  << Side{"convert -filter Lanczos -resize", convert,
                          gammaIn + QStringList{"-filter", "Lanczos", "-resize", "1500x1000!"} + gammaOut, {}, {}};
        }
        compare(qPrintable(QStringLiteral("%1 to 1500x1000, Lanczos 3").arg(QLatin1String(scaler))), sides, in, dir,
                runs);
    }
    std::printf("(scaled samples at i * 4 + 0.5, 1.5 source pixels from the tools' centred grid: expect a\n"
                " lower PSNR for it than for scaleImage)\n");

    QVector<Side> unsharp = {{"applyUnsharpMask", self, ours + QStringList{"unsharp", "%in", "%out"}, {}, {}}};
    if (tools) {
        unsharp << Side{"vips gaussblur + linear", vipsLinear, {"unsharp", "%in", "%out", "1", "1"}, {}, {}}
                << Side{"convert -unsharp 0x1+1+0", convert,
                        gammaIn + QStringList{"-unsharp", "0x1+1+0"} + gammaOut, {}, {}};
    }
    compare("Unsharp mask sigma 1, amount 1, threshold 0", unsharp, in, dir, runs);
    return 0;
}
