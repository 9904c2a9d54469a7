// Builds and checks the player templates of the Flash writers.
//   flashtemplates check9 <movie>   checks an ActionScript 3 player template
//   flashtemplates check8 <movie>   checks an ActionScript 2 player template
//   flashtemplates build8 <movie>   writes the ActionScript 2 player template
//   flashtemplates controller8 <movie>   writes its controller movie
#include "publish/flash/flash8template.h"
#include "publish/flash/flashtemplatecheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: flashtemplates check9|check8|build8|controller8 <movie>\n";
        return 2;
    }
    const QString command = args[1];
    if (command == QLatin1String("build8") || command == QLatin1String("controller8")) {
        const QByteArray movie = command == QLatin1String("build8") ? buildFlash8Template() : buildFlash8Controller();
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
