// Times the skin steps that visit every element, for a skin of many elements
// that share one id (the worst case for giving out unique uids), and prints
// one row per size: elements, then milliseconds to give the uids, save the
// skin file, read it back and generate its script.
//
// bench_skin [elements ...]     (default 10000 20000 40000)

#include "skin/js/javascriptskin.h"
#include "skin/skin.h"
#include "skin/skinconfigmaps.h"
#include "skin/skinelement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initConfigMaps();
    QList<int> sizes;
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {10000, 20000, 40000};

    QTemporaryDir dir;
    QTextStream out(stdout);
    out << "elements\tuids ms\tsave ms\tload ms\tscript ms\n";
    for (int size : std::as_const(sizes)) {
        Skin skin;
        for (int i = 0; i < size; ++i) {
            auto *element = new SkinElement(&skin);
            element->id = QStringLiteral("Dot");
            skin.root->addElement(element);
        }
        QElapsedTimer timer;
        timer.start();
        skin.assignUid();
        const qint64 uids = timer.restart();
        const QString file = dir.filePath(QStringLiteral("many.bwsk"));
        if (skin.save(file) != 0)
            return 1;
        const qint64 save = timer.restart();
        Skin loaded;
        if (loaded.load(file) != 0)
            return 1;
        const qint64 load = timer.restart();
        JavaScriptSkin generator(QStringLiteral("images"));
        if (generator.getCode(&loaded).isEmpty())
            return 1;
        const qint64 script = timer.elapsed();
        out << size << '\t' << uids << '\t' << save << '\t' << load << '\t' << script << Qt::endl;
    }
    return 0;
}
