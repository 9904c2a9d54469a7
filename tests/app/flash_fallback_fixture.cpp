// Installs the built-in templates with the generic Flash player into the
// user's folders (as a first start does), then writes the HTML5 output of a
// 36 x 1 project with the default skin and the Flash fallback preferred,
// into the folder given as the first argument: out/movie.html beside
// spinforge_player.swf, skin.xml and the configuration out/object.xml.
// A second argument holds more elements of the HTML5 output item (level
// tiles, for instance), a third the pictures' size (default 320x240).

#include "app/firststart.h"
#include "foundation/bwprogress.h"
#include "project/sfgconfigobjectoutputhtml.h"
#include "publish/bwobjectexport.h"
#include "publishfixture.h"
#include "testprogress.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: flash_fallback_fixture <folder> [<elements> [<width>x<height>]]\n";
        return 2;
    }
    installBuiltinFolders();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QStringList size = QString::fromLatin1(argc > 3 ? argv[3] : "320x240").split(QLatin1Char('x'));
    if (size.size() != 2 || size[0].toInt() < 1 || size[1].toInt() < 1) {
        QTextStream(stderr) << "the pictures' size is WIDTHxHEIGHT\n";
        return 2;
    }
    auto project = PublishFixture::makeProject(folder, 36, 1, size[0].toInt(), size[1].toInt(),
                                               QStringLiteral("<windowwidth>320</windowwidth><windowheight>240</windowheight>")
                                                   + (argc > 2 ? QString::fromUtf8(argv[2]) : QString()));
    if (!project)
        return 3;
    auto *item = PublishFixture::htmlItem(project.get());
    item->setSkinFile(QStringLiteral(":/resources/skins/default.bwsk"));
    item->html->writeValueMap("values", {{QStringLiteral("swfgeneric"), true}, {QStringLiteral("swffirst"), true}});
    PrintingProgress progress;
    return BwObjectExport::exportFile(project.get(), item, &progress);
}
