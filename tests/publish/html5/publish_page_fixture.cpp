// Writes the HTML5 output of a small project into the folder given as the
// first argument: out/movie.html with its player, skin and configuration.
// With a project name as second argument the project is named so, and the
// page, the configuration and the picture and skin image folders carry the
// name: out/<name>.html, out/<name>.xml, out/<name> pictures/, out/<name> skin/.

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
    auto project = PublishFixture::makeProject(folder, 4, 2, 160, 120);
    if (!project)
        return 3;
    auto *item = PublishFixture::htmlItem(project.get());
    item->setSkinFile(QStringLiteral(":/resources/skins/default.bwsk"));
    if (argc > 2) {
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
