// Writes the Flash 9 output of the 36 x 3 test project (area hotspot in the
// left half of every picture, default skin) into the folder given as the
// first argument, out/movie.swf and out/movie.html, with what a viewer
// reaches besides: start column 22 (its picture's white bar at x 154..157,
// near the middle), zoom up to 4, a point hotspot at (220, 50) and a
// polygon hotspot over (200..300, 130..200) of every 320 x 240 picture,
// each with a title and a link. Without inertia, so a drag ends where it is
// released.

#include "flashfixture.h"
#include "foundation/bwprogress.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjecthotspotitem.h"
#include "project/sfgconfigobjecthotspotpointitem.h"
#include "project/sfgconfigobjecthotspotpolyitem.h"
#include "project/sfgconfigobjecthotspots.h"
#include "publish/bwobjectexport.h"
#include "testprogress.h"

#include <QGuiApplication>
#include <QTextStream>

static SfgConfigObjectHotspotItem *addHotspot(BwObjectProject *project, HotspotItemType type, const QString &id)
{
    SfgConfigObjectHotspotItem *hotspot = project->config->hotspots->addNewHotspot();
    hotspot->setItemType(type);
    hotspot->setId(id);
    hotspot->setTitle(id + QStringLiteral(" <br/>title"));
    hotspot->setUrl(QStringLiteral("https://example.com/") + id);
    hotspot->setTarget(QStringLiteral("_blank"));
    hotspot->setReuseColumn(true);
    hotspot->setReuseRow(true);
    hotspot->setReuseState(true);
    return hotspot;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: flash9_viewer_fixture <folder>\n";
        return 2;
    }
    auto project = FlashFixture::makeProject(QString::fromLocal8Bit(argv[1]), 36, 3, 320, 240, 9,
                                             QStringLiteral("<skinfile>:/resources/skins/default.bwsk</skinfile>"
                                                            "<allowzoom>1</allowzoom><zoommax>4</zoommax>"
                                                            "<masssimulation>0</masssimulation>"));
    if (!project)
        return 3;
    project->config->control->setStartColumn(22);
    SfgConfigObjectHotspotPointItem *point = addHotspot(project.get(), HotspotItemPoint, QStringLiteral("point"))->addNewPointHSItem();
    point->setXPos(220);
    point->setYPos(50);
    addHotspot(project.get(), HotspotItemPoly, QStringLiteral("polygon"))
        ->addNewPolyHSItem()
        ->setPolygons({QStringLiteral("(200,130)(300,130)(300,200)(200,200)")});
    PrintingProgress progress;
    return BwObjectExport::exportFile(project.get(), FlashFixture::flashItem(project.get()), &progress);
}
