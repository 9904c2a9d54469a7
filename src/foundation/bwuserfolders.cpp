/*
 * Finds the user's data folders, either from a setting or as levels created below the application
 * data folder, and finds the folder of the translation catalogues.
 */
#include "foundation/bwuserfolders.h"

#include "foundation/bwsystemhelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

QDir userDataFolder(const char *settingsKey, const QStringList &levels)
{
    // A configured folder is returned as written, neither created nor checked.
    const QString configured = QSettings().value(QLatin1String(settingsKey)).toString();
    if (!configured.isEmpty())
        return QDir(configured);
    QDir dir = getAppDataDirectory();
    for (const QString &level : levels) {
        dir.mkdir(level);
        dir.cd(level);
    }
    return dir;
}

QDir turntableScriptFolder()
{
    return userDataFolder(turntableFolderKey, {QStringLiteral("Verhoek"), QStringLiteral("Turntables")});
}

QDir htmlTemplateFolder()
{
    return userDataFolder(htmlTemplateFolderKey,
                          {QStringLiteral("Verhoek"), QStringLiteral("Wheelcraft"), QStringLiteral("HtmlTemplates")});
}

QString getLangPath()
{
    QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (!QDir(folder).exists()) {
        folder = getAppDataDirectory().absoluteFilePath(QStringLiteral("BrambleworksSoftware/translations"));
        qDebug().noquote() << QStringLiteral("Alternative language dir '%1'").arg(folder);
        if (!QDir(folder).exists())
            folder = QStringLiteral(":/translations");
    }
    // The setting overrides the searched folder and is not checked for existence; the search only
    // supplies the default.
    return QSettings().value(QStringLiteral("general/languagepath"), folder).toString();
}
