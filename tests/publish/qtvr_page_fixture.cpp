// Writes the QuickTime VR output of a small project into the folder given as
// the first argument: out/movie.mov and its page out/movie.html, which embeds
// the sound file named by the second argument under the title given third.

#include "foundation/bwprogress.h"
#include "project/sfgconfigobjectoutputqtvr.h"
#include "publish/bwobjectexport.h"
#include "publishfixture.h"
#include "testprogress.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        QTextStream(stderr) << "usage: qtvr_page_fixture <folder> <sound file> <sound title>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString config = QStringLiteral(
        "<spinforgeconfig><object><input><columns>4</columns><rows>1</rows></input>"
        "<output><qtvr><filename>out/movie.mov</filename><html><filename>out/$n.html</filename></html></qtvr>"
        "</output></object></spinforgeconfig>");
    auto project = PublishFixture::projectFromConfig(config, folder, 4, 1, 160, 120);
    if (!project)
        return 3;
    auto *item = qobject_cast<SfgConfigObjectOutputQtvr *>(project->config->output->items.value(0));
    item->html->writeValueMap("values", {{QStringLiteral("soundfile"), QString::fromLocal8Bit(argv[2])},
                                         {QStringLiteral("soundtitle"), QString::fromLocal8Bit(argv[3])}});
    PrintingProgress progress;
    return BwObjectExport::exportFile(project.get(), item, &progress);
}
