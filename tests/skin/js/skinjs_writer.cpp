// Writes "skin.js" and the images of the test skins, one folder per skin,
// below the folder named on the command line: the fixture skins, the
// hostile skins ("hostile0" ...) and the shipped default skin ("default").
#include "skin/js/javascriptskin.h"

#include "skinjsfixtures.h"

#include "skin/skin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

bool write(Skin *skin, const QString &folder, const QString &imageFolder)
{
    skin->assignUid();
    JavaScriptSkin generator(imageFolder);
    const QStringList code = generator.getCode(skin);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("skin.js")));
    if (code.isEmpty() || !generator.saveFiles(folder, nullptr) || !file.open(QIODevice::WriteOnly)) {
        QTextStream(stderr) << folder << ": " << generator.errorString() << '\n';
        return false;
    }
    file.write(code.join(QLatin1Char('\n')).toUtf8());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: skinjs_writer <folder>\n";
        return 2;
    }
    initConfigMaps();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const QString &name : SkinJsFixtures::names())
        ok &= write(SkinJsFixtures::skin(name).get(), out.filePath(name), QStringLiteral("images"));
    const QStringList texts = SkinJsFixtures::hostileTexts();
    for (int i = 0; i < texts.size(); ++i) {
        ok &= write(SkinJsFixtures::hostileSkin(texts.at(i)).get(), out.filePath(QStringLiteral("hostile%1").arg(i)),
                    QStringLiteral("sk'in \"</x> #?%25%"));
    }
    Skin shipped;
    ok &= shipped.load(QStringLiteral(":/resources/skins/default.bwsk")) == 0
        && write(&shipped, out.filePath(QStringLiteral("default")), QStringLiteral("images"));
    return ok ? 0 : 1;
}
