// Writes the HTML5 output of a small project into the folder given as the
// first argument: out/movie.html with its player, skin and configuration.
// With a project name as second argument the project is named so, and the
// page, the configuration and the picture and skin image folders carry the
// name: out/<name>.html, out/<name>.xml, out/<name> pictures/, out/<name> skin/.
// A third argument "WxH" sets the size of the pictures (160x120 otherwise)
// and allows zooming, so that pictures larger than the player are written so.
// A fourth argument adds its elements to the output item (level tiles, say).

#include "foundation/bwprogress.h"
#include "publish/bwobjectexport.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publishfixture.h"
#include "testprogress.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: publish_page_fixture <folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QStringList size = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'))
                                      : QStringList{QStringLiteral("160"), QStringLiteral("120")};
    if (size.size() != 2)
        return 2;
    auto project = PublishFixture::makeProject(folder, 4, 2, size[0].toInt(), size[1].toInt(),
                                               argc > 3 ? QStringLiteral("<allowzoom>1</allowzoom>")
                                                       + (argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString())
                                                        : QString());
    if (!project)
        return 3;
    auto *item = PublishFixture::htmlItem(project.get());
    item->setSkinFile(QStringLiteral(":/resources/skins/default.bwsk"));
    if (argc > 2 && argv[2][0]) {
        project->fileName = folder + QLatin1Char('/') + QString::fromLocal8Bit(argv[2]) + QStringLiteral(".sfgr");
        item->setFilename(QStringLiteral("out/$n.xml"));
        item->setImagePath(QStringLiteral("$n pictures"));
        item->setSkinImagePath(QStringLiteral("$n skin"));
    }
    // Markup and non-ASCII text must reach the page as text.
    project->config->userdata->setTitle(QStringLiteral("Vase \"M\u00fcller\" <b>& 'co'"));
    project->config->userdata->setDescription(QStringLiteral("</script><script>window.injected = 1;</script> \u00e9"));
    PrintingProgress progress;
    return BwObjectExport::exportFile(project.get(), item, &progress);
}
