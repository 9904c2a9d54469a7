// Builds and checks the player templates of the Flash writers.
//   flashtemplates check9 <movie>   checks an ActionScript 3 player template
//   flashtemplates check8 <movie>   checks an ActionScript 2 player template
//   flashtemplates build8 <movie>   writes the ActionScript 2 player template
//   flashtemplates controller8 <movie>   writes its controller movie
//   flashtemplates installer <movie>     writes the pages' installer movie
#include "publish/flash/flash8template.h"
#include "publish/flash/flashinstallermovie.h"
#include "publish/flash/flashtemplatecheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QMap>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: flashtemplates check9|check8|build8|controller8|installer <movie>\n";
        return 2;
    }
    const QString command = args[1];
    const QMap<QString, QByteArray (*)()> builders{{QStringLiteral("build8"), buildFlash8Template},
                                                    {QStringLiteral("controller8"), buildFlash8Controller},
                                                    {QStringLiteral("installer"), buildFlashInstallerMovie}};
    if (const auto build = builders.value(command)) {
        const QByteArray movie = build();
        QSaveFile file(args[2]);
        if (!file.open(QIODevice::WriteOnly) || file.write(movie) < 0 || !file.commit()) {
            err << "cannot write " << args[2] << "\n";
            return 1;
        }
        return 0;
    }
    QFile file(args[2]);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[2] << "\n";
        return 1;
    }
    const QByteArray movie = file.readAll();
    QStringList problems;
    if (command == QLatin1String("check9"))
        problems = checkFlash9Template(movie);
    else if (command == QLatin1String("check8"))
        problems = checkFlash8Template(movie);
    else {
        err << "unknown command " << command << "\n";
        return 2;
    }
    for (const QString &problem : problems)
        err << args[2] << ": " << problem << "\n";
    return problems.isEmpty() ? 0 : 1;
}
