/*
 * Resolves the folders and translation path the preferences start from, preferring a value stored
 * in QSettings. The template and turntable folders share one helper that walks a chain of
 * subfolders below the application data folder, creating each step when it is absent.
 */
#include "dialogs/project/preferencefolders.h"

#include "foundation/bwsystemhelpers.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

QDir configuredOrDefault(const QString &key, const QStringList &folders)
{
    // An empty setting counts as none configured, so the built-in chain is used.
    const QString configured = QSettings().value(key, QString()).toString();
    if (!configured.isEmpty())
        return QDir(configured);
    QDir dir = getAppDataDirectory();
    for (const QString &folder : folders) {
        if (!dir.cd(folder)) {
            dir.mkdir(folder);
            dir.cd(folder);
        }
    }
    return dir;
}

} // namespace

QDir preferenceTemplateDirectory()
{
    return configuredOrDefault(QStringLiteral("general/html/dir"),
                               {QStringLiteral("Verhoek"), QStringLiteral("Wheelcraft"), QStringLiteral("HtmlTemplates")});
}

QDir preferenceTurntableDirectory()
{
    return configuredOrDefault(QStringLiteral("general/turntable/dir"),
                               {QStringLiteral("Verhoek"), QStringLiteral("Turntables")});
}

QString preferenceLanguagePath()
{
    QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    // Each fallback is taken only when the folder before it does not exist; the embedded resource
    // path ends the chain and is not tested.
    if (!QDir(path).exists()) {
        path = getAppDataDirectory().absoluteFilePath(QStringLiteral("BrambleworksSoftware/translations"));
        if (!QDir(path).exists())
            path = QStringLiteral(":/translations");
    }
    // A stored language path wins over whichever folder was found above, even if that folder is
    // missing.
    return QSettings().value(QStringLiteral("general/languagepath"), path).toString();
}
