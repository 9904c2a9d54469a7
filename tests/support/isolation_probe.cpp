// Writes a setting the way its first argument names, for tst_testisolation:
// "settings" through QSettings, "config" straight into the configuration folder.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    const QString how = app.arguments().value(1);
    if (how == QLatin1String("settings")) {
        QSettings().setValue(QStringLiteral("general/lastpath"), QStringLiteral("/tmp"));
        return 0;
    }
    if (how == QLatin1String("config")) {
        const QString folder = QDir::home().filePath(QStringLiteral(".config/DrVerhoek"));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/Wheelcraft.conf"));
        return file.open(QIODevice::WriteOnly) && file.write("[general]\n") > 0 ? 0 : 2;
    }
    return 2;
}
