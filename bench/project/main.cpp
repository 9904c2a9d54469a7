#include "describedproject.h"
#include "readback.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sequencepatternengine.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjecthotspots.h"
#include "foundation/bwprogress.h"
#include "project/sfgconfigobjectoutput.h"
#include "publish/bwobjectexport.h"
#include "skin/skinconfigmaps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QImage>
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

// A description of &< pairs that takes the given number of bytes in the
// project file (9 bytes a pair): the most markup a project file can hold.
QString markupDescription(qint64 fileBytes)
{
    return QStringLiteral("&<").repeated(fileBytes / 9);
}

// One output of each kind, each in a folder of its own.
const char *const outputKinds[][2] = {
    {"page", "<htmlcss><filename>page/$n.xml</filename><html><filename>page/$n.html</filename></html></htmlcss>"},
    {"jsxml", "<htmlcss><filename>jsxml/$n.xml</filename><html><filename>jsxml/$n.html</filename>"
              "<values><value id=\"jsxml\">true</value></values></html></htmlcss>"},
    {"package", "<htmlcss><filename>package/$n.xml</filename><html><filename>package/$n.bwpkg</filename>"
                "<template>bwpkg.bwt</template></html></htmlcss>"},
    {"flash9", "<flash><filename>flash9/$n.swf</filename><html><filename>flash9/$n.html</filename></html></flash>"},
    {"flash8", "<flash><version>8</version><filename>flash8/$n.swf</filename>"
               "<html><filename>flash8/$n.html</filename></html></flash>"},
    {"qtvr", "<qtvr><filename>qtvr/$n.mov</filename><html><filename>qtvr/$n.html</filename></html></qtvr>"},
};

// A project of two small pictures and one output of every kind (or of the
// kind named only), whose description is the given text, written in folder
// as exported.sfgr.
QString makeExportProject(const QString &folder, const QString &text, const QString &only = QString())
{
    QString outputs;
    for (const auto &kind : outputKinds) {
        if (only.isEmpty() || only == QLatin1String(kind[0]))
            outputs += QLatin1String(kind[1]);
    }
    QString pictures;
    for (int i = 0; i < 2; ++i) {
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 120, 200, 180));
        const QString name = QStringLiteral("pic_%1.jpg").arg(i);
        picture.save(QDir(folder).filePath(name), "JPG", 90);
        pictures += QStringLiteral("<image><orderid>%2,0,0,0</orderid><filename>%1</filename></image>").arg(name).arg(i);
    }
    const QString project = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<spinforgeconfig><object><input><type>images</type>"
        "<images>%1</images><columns>2</columns><rows>1</rows></input><userdata><title>Vase</title>"
        "<description>%2</description></userdata><output>%3</output></object></spinforgeconfig>\n")
        .arg(pictures, text.toHtmlEscaped(), outputs);
    const QString file = QDir(folder).filePath(QStringLiteral("exported.sfgr"));
    QFile out(file);
    const QByteArray bytes = project.toUtf8();
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? file : QString();
}

// The description of size (millions of characters, or with markup "markup"
// millions of bytes of "&amp;&lt;" in the project file).
QString exportDescription(const QString &size, const QString &text)
{
    const qint64 amount = qint64(size.toDouble() * 1e6);
    return text == QLatin1String("markup") ? markupDescription(amount) : benchDescription(amount);
}

// In a process of its own, so that the peak memory is that of one export:
// loads the file and exports its output number index. Prints the load's
// processor seconds, then the export's result, wall and processor seconds,
// the peak resident megabytes of the process and the messages reported.
int exportOne(const QString &file, int index)
{
    initConfigMaps();
    BwObjectProject project;
    RecordingProgress progress;
    double started = cpuSeconds();
    if (project.load(file, &progress) != BwObjectProject::LoadOk) {
        std::printf("load failed: %s\n", qPrintable(progress.errors.join(QLatin1Char(' '))));
        return 1;
    }
    project.loadFirstSourceInfo();
    const double load = cpuSeconds() - started;
    SfgConfigObjectOutputItem *item = project.config->output->items.value(index);
    QElapsedTimer clock;
    clock.start();
    started = cpuSeconds();
    const int result = BwObjectExport::exportFile(&project, item, &progress);
    std::printf("%.2f %d %.2f %.2f %.0f\t%s\n", load, result, clock.nsecsElapsed() / 1e9, cpuSeconds() - started,
                peakMegabytes(), qPrintable(progress.errors.join(QLatin1Char(' ')).left(300)));
    return 0;
}

// Exports projects with descriptions of the given sizes through every
// output kind, each export in a child process, and prints a line per export.
// Sizes are millions of characters of text, or with markup millions of
// bytes of "&amp;&lt;" in the project file.
int describedExports(const QStringList &sizes, bool markup)
{
    QTemporaryDir dir;
    std::printf("description (%s), file MB, output, load CPU-s, result, export wall-s, export CPU-s, peak resident MB, "
                "messages\n",
                markup ? "MB of &amp;&lt; in the file" : "millions of characters");
    for (const QString &size : sizes) {
        const QString folder = dir.filePath(size);
        QDir().mkpath(folder);
        const QString file =
            makeExportProject(folder, exportDescription(size, markup ? QStringLiteral("markup") : QStringLiteral("plain")));
        for (int i = 0; i < int(std::size(outputKinds)); ++i) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--export"), file, QString::number(i)});
            child.waitForFinished(-1);
            std::printf("%s %.1f %-8s %s", qPrintable(size), QFileInfo(file).size() / 1e6, outputKinds[i][0],
                        child.readAllStandardOutput().constData());
            std::fflush(stdout);
        }
        QDir(folder).removeRecursively();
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
    if (arguments.value(0) == QLatin1String("--make-exported")) {
        const QString text = exportDescription(arguments.value(2), arguments.value(3));
        std::printf("%s\n", qPrintable(makeExportProject(arguments.value(1), text, arguments.value(4))));
        return 0;
    }
    // --check-exported FILE SIZE plain|markup KIND: the outputs hold the description whole.
    if (arguments.value(0) == QLatin1String("--check-exported")) {
        const QString text = exportDescription(arguments.value(2), arguments.value(3));
        const QString problem = readBackExport(arguments.value(1), arguments.value(4), text);
        std::printf("%s\n", problem.isEmpty() ? "whole" : qPrintable(problem));
        return problem.isEmpty() ? 0 : 1;
    }
    if (arguments.value(0) == QLatin1String("--export"))
        return exportOne(arguments.value(1), arguments.value(2).toInt());
    if (arguments.value(0) == QLatin1String("--exports") || arguments.value(0) == QLatin1String("--markup-exports"))
        return describedExports(arguments.size() > 1 ? arguments.mid(1)
                                                     : QStringList{QStringLiteral("12"), QStringLiteral("24"),
                                                                   QStringLiteral("48"), QStringLiteral("60")},
                                arguments.value(0) == QLatin1String("--markup-exports"));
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
