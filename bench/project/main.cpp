#include "describedproject.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sequencepatternengine.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjecthotspots.h"
#include "foundation/bwprogress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// Keeps the errors a load or save reports.
class RecordingProgress : public BwProgress
{
public:
    QStringList errors;
    void reportError(const QString &message) override { errors << message; }
};

constexpr int columns = 72;
constexpr int rows = 12;
constexpr int runs = 5;

// Best of a few runs, in milliseconds.
template <typename Work>
double best(Work work)
{
    double fastest = 1e12;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        fastest = std::min(fastest, clock.nsecsElapsed() / 1e6);
    }
    return fastest;
}

// A saved project: every slot with a picture, ten point and ten polygon
// hotspots placed on every slot.
QString makeProject(const QString &folder)
{
    BwObjectProject project;
    project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr);
    project.init(columns, rows, 1, 1);
    for (int i = 0; i < project.images.size(); ++i)
        project.images[i]->fileName = QStringLiteral("%1/pics/img_%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
    for (int h = 0; h < 20; ++h) {
        SfgConfigObjectHotspotItem *hotspot = project.config->hotspots->addNewHotspot();
        hotspot->setId(QStringLiteral("h%1").arg(h));
        hotspot->setTitle(QStringLiteral("Hotspot %1").arg(h));
        hotspot->setItemType(h < 10 ? HotspotItemPoint : HotspotItemPoly);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (h < 10) {
                    SfgConfigObjectHotspotPointItem *point = hotspot->addNewPointHSItem();
                    point->setColumn(c);
                    point->setRow(r);
                    point->setXPos(100 + c);
                    point->setYPos(200 + r);
                } else {
                    SfgConfigObjectHotspotPolyItem *poly = hotspot->addNewPolyHSItem();
                    poly->setColumn(c);
                    poly->setRow(r);
                    poly->setPolygons({QStringLiteral("(10,10)(200,10)(200,150)(10,150)")});
                }
            }
        }
    }
    const QString file = folder + QStringLiteral("/bench.sfgr");
    project.save(file, nullptr);
    return file;
}

// Processor seconds used by this process so far.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Largest resident size of this process so far, in MB. Read from the
// process status: getrusage keeps the peak of the parent across exec.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// In a process of its own, so that the peak memory is that of one load:
// loads the file, then saves it under another name. Prints a line after
// each step: the result, the processor seconds of the step and the peak
// resident megabytes of the process so far, then the messages reported.
int loadAndSave(const QString &file)
{
    BwObjectProject project;
    RecordingProgress progress;
    auto step = [&](const char *name, auto work) {
        const double started = cpuSeconds();
        const int result = work();
        std::printf("%s %d %.2f %.0f\t%s\n", name, result, cpuSeconds() - started, peakMegabytes(),
                    qPrintable(progress.errors.join(QLatin1Char(' '))));
        std::fflush(stdout);
        return result;
    };
    std::printf("start 0 0 %.0f\t\n", peakMegabytes());
    if (step("load", [&] { return project.load(file, &progress); }) == 0)
        step("save", [&] { return project.save(file + QStringLiteral(".saved.sfgr"), &progress); });
    return 0;
}

// Loads and saves projects with descriptions of the given sizes in the
// given encoding, each in a child process, and prints the child's lines per
// size.
int describedProjects(const QStringList &sizes, const QString &encoding)
{
    QTemporaryDir dir;
    std::printf("%s; description MB, file MB, then per step: result, CPU-s, peak resident MB, messages\n",
                qPrintable(encoding));
    for (const QString &size : sizes) {
        const QString file = makeDescribedProject(dir.path(), size.toInt(), encoding);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load-and-save"), file});
        child.waitForFinished(-1);
        std::printf("%s %.1f\n", qPrintable(size), QFileInfo(file).size() / 1e6);
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                std::printf("    %s\n", line.constData());
        }
        std::fflush(stdout);
        QFile::remove(file);
        QFile::remove(file + QStringLiteral(".saved.sfgr"));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initObjectConfigMaps();
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--make-described")) {
        std::printf("%s\n", qPrintable(makeDescribedProject(arguments.value(1), arguments.value(2).toInt(),
                                                             QStringLiteral("UTF-8"))));
        return 0;
    }
    if (arguments.value(0) == QLatin1String("--load-and-save"))
        return loadAndSave(arguments.value(1));
    // --descriptions [--encoding NAME] [sizes...]
    if (arguments.value(0) == QLatin1String("--descriptions")) {
        QStringList sizes = arguments.mid(1);
        QString encoding = QStringLiteral("UTF-8");
        if (sizes.value(0) == QLatin1String("--encoding") && sizes.size() > 1) {
            encoding = sizes.at(1);
            sizes = sizes.mid(2);
        }
        if (sizes.isEmpty())
            sizes = {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("60"),
                     QStringLiteral("70")};
        return describedProjects(sizes, encoding);
    }
    QTemporaryDir dir;
    const QString file = makeProject(dir.path());
    std::printf("project of %d x %d slots, 20 hotspots on every slot, %lld bytes\n", columns, rows,
                static_cast<long long>(QFileInfo(file).size()));

    BwObjectProject project;
    const double load = best([&] { project.load(file, nullptr); });
    const double save = best([&] { project.save(QString(), nullptr); });
    const double modified = best([&] { project.isModified(); });
    std::printf("load:        %8.1f ms\n", load);
    std::printf("save:        %8.1f ms\n", save);
    std::printf("isModified:  %8.1f ms\n", modified);

    const QString pattern = QStringLiteral("'shot_' + lfill(row, 2, '0') + '_' + lfill(column, 3, '0') + '.jpg'");
    const double shared = best([&] {
        SequencePatternEngine engine;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                engine.evaluate(pattern, c, r, 0, 0, columns, rows, 1, 1, nullptr);
    });
    const double single = best([&] {
        for (int c = 0; c < 24; ++c)
            evalSequencePattern(pattern, c, 0, 0, 0, columns, rows, 1, 1, nullptr);
    });
    std::printf("patterns, one shared engine, %d slots: %8.1f ms\n", columns * rows, shared);
    std::printf("patterns, one engine per slot (24 slots, scaled to %d): %8.1f ms\n", columns * rows,
                single * columns * rows / 24);
    return 0;
}
