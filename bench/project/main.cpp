#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sequencepatternengine.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjecthotspots.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initObjectConfigMaps();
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
