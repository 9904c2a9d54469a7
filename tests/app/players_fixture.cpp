// One movie for every player: installs the built-in templates with the
// generic Flash player (as a first start does), then writes a 36 x 1 project
// with the default skin whose rotate buttons turn at the speed given as the
// second argument, into the folder given as the first: out/movie.html (the
// HTML5 page, falling back to the generic Flash player and preferring it
// where Flash is) and flash/movie.swf with flash/movie.html (Flash 9).

#include "app/firststart.h"
#include "project/sfgconfigobjectoutputhtml.h"
#include "publish/bwobjectexport.h"
#include "publishfixture.h"
#include "skin/skin.h"
#include "skin/skinelement.h"
#include "skin/skinelementaction.h"
#include "testprogress.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

// Every held pan action below the element turns at speed.
void setPanSpeed(SkinElement *element, const QString &speed)
{
    for (SkinElementAction *action : element->actions) {
        if (action->source == ActionSourcePressed && (action->type == ActionPanLeft || action->type == ActionPanRight))
            action->actionValue = speed;
    }
    for (SkinElement *child : element->children)
        setPanSpeed(child, speed);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: players_fixture <folder> <speed>\n";
        return 2;
    }
    installBuiltinFolders();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString skinFile = folder + QStringLiteral("/rotate.bwsk");
    const QString size = QStringLiteral("<windowwidth>320</windowwidth><windowheight>240</windowheight>");
    const QString config = QStringLiteral(
        "<spinforgeconfig><object><input><columns>36</columns><rows>1</rows></input><output>"
        "<htmlcss><filename>out/object.xml</filename>%1<html><filename>out/$n.html</filename></html></htmlcss>"
        "<flash><filename>flash/movie.swf</filename><version>9</version>%1<skinfile>%2</skinfile>"
        "<html><filename>flash/$n.html</filename></html></flash>"
        "</output></object></spinforgeconfig>")
        .arg(size, skinFile.toHtmlEscaped());
    auto project = PublishFixture::projectFromConfig(config, folder, 36, 1, 320, 240);
    if (!project)
        return 3;

    Skin skin;
    if (skin.load(QStringLiteral(":/resources/skins/default.bwsk")) != 0)
        return 4;
    setPanSpeed(skin.root, QString::fromLocal8Bit(argv[2]));
    if (skin.save(skinFile) != 0)
        return 4;

    auto *html = PublishFixture::htmlItem(project.get());
    html->setSkinFile(skinFile);
    html->html->writeValueMap("values", {{QStringLiteral("swfgeneric"), true}, {QStringLiteral("swffirst"), true}});
    PrintingProgress progress;
    for (SfgConfigObjectOutputItem *item : project->config->output->items) {
        if (const int result = BwObjectExport::exportFile(project.get(), item, &progress))
            return result;
    }
    return 0;
}
