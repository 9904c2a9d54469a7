// Writes the Flash output of a 36 x 3 project with an area hotspot and the
// default skin into the folder given as the first argument:
// out/movie.swf and out/movie.html. The second argument is the Flash
// version (8 or 9); a third argument "tiles" embeds the pictures as tiles
// of one level. A third argument starting with "<" holds settings: its
// "control" element becomes the project's control node, the rest is added
// to the Flash output item. A fourth argument "<width>x<height>" gives the
// pictures that size (320 x 240 otherwise) in a window of 640 x 480, the
// output's default.

#include "flashfixture.h"
#include "foundation/bwprogress.h"
#include "publish/bwobjectexport.h"
#include "testprogress.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: flash_output_fixture <folder> <version>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QString skin = QStringLiteral("<skinfile>:/resources/skins/default.bwsk</skinfile>");
    if (argc > 3 && QByteArray(argv[3]) == "tiles")
        skin += QStringLiteral("<leveltileenabled>1</leveltileenabled><leveltilesize>128</leveltilesize>"
                               "<leveltile><width>320</width><embed>1</embed></leveltile>");
    QString control;
    if (argc > 3 && argv[3][0] == '<') {
        QString settings = QString::fromUtf8(argv[3]);
        const QRegularExpression node(QStringLiteral("<control>.*</control>"));
        control = node.match(settings).captured();
        skin += settings.remove(node);
    }
    const QStringList size = argc > 4 ? QString::fromLatin1(argv[4]).split(QLatin1Char('x')) : QStringList();
    const bool sized = size.size() == 2;
    auto project = FlashFixture::makeProject(folder, 36, 3, sized ? size[0].toInt() : 320, sized ? size[1].toInt() : 240,
                                             QString::fromLatin1(argv[2]).toInt(), skin, control);
    if (!project)
        return 3;
    if (sized) {
        FlashFixture::flashItem(project.get())->setWindowWidth(640);
        FlashFixture::flashItem(project.get())->setWindowHeight(480);
    }
    PrintingProgress progress;
    return BwObjectExport::exportFile(project.get(), FlashFixture::flashItem(project.get()), &progress);
}
