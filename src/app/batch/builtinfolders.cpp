#include "app/batch/builtinfolders.h"

#include "foundation/bwappversion.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwuserfolders.h"
#include "publish/flash/flashmetadata.h"
#include "publish/html5/htmltemplate.h"
#include "skin/skin.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSettings>

namespace {

// The manifest itself does not count.
bool holdsFiles(const QDir &dir)
{
    return dir.exists() && !dir.entryList(QDir::Files).isEmpty();
}

bool holdsEntries(const QDir &dir)
{
    return dir.exists() && !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

// The manifest of an installed folder: relative path and digest of every file
// as it was installed, so that a later installation knows which files the
// user has changed since.
const char *const manifestName = ".spinforge-installed";

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

QMap<QString, QByteArray> readManifest(const QDir &target)
{
    QMap<QString, QByteArray> manifest;
    QFile file(target.filePath(QLatin1String(manifestName)));
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
            if (fields.size() == 2)
                manifest.insert(QString::fromUtf8(fields.at(1)), fields.at(0));
        }
    }
    return manifest;
}

void writeManifest(const QDir &target, const QMap<QString, QByteArray> &manifest)
{
    QByteArray text;
    for (auto it = manifest.cbegin(); it != manifest.cend(); ++it)
        text += it.value() + '\t' + it.key().toUtf8() + '\n';
    BwSafeFile::writeFile(target.filePath(QLatin1String(manifestName)), text);
}

// Copies a built-in folder tree. A file already there is replaced only while
// it is the one an earlier installation put there.
void installTree(const QString &resource, const QDir &target)
{
    QMap<QString, QByteArray> manifest = readManifest(target);
    QDirIterator it(resource, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(resource).relativeFilePath(source);
        const QString destination = target.filePath(relative);
        if (QFileInfo::exists(destination)) {
            if (digestOf(destination) != manifest.value(relative))
                continue;
            QFile::remove(destination);
        }
        QDir().mkpath(QFileInfo(destination).absolutePath());
        if (BwSafeFile::copyFile(source, destination)) {
            QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            manifest.insert(relative, digestOf(destination));
        }
    }
    writeManifest(target, manifest);
}

} // namespace

void installBuiltinFolders()
{
    struct Folder
    {
        QString resource;
        QDir target;
        bool installed;
    };
    const QDir skins = Skin::defaultSkinDirectory();
    const QDir templates = HtmlTemplate::defaultDirectory(QString());
    const QDir controllers = Skin::defaultControllerDirectory();
    const QDir turntables = turntableScriptFolder();
    const QList<Folder> folders{
        {QStringLiteral(":/resources/skins"), skins, holdsFiles(skins)},
        {HtmlTemplate::builtinDirectory(QString()), templates, holdsEntries(templates)},
        {QStringLiteral(":/resources/Flash8Controller"), controllers, holdsEntries(controllers)},
        // Present where the capture library is loaded (a run with windows).
        {QStringLiteral(":/turntables"), turntables, holdsEntries(turntables)},
    };

    QSettings settings;
    const bool sameRevision = settings.value(QStringLiteral("install/version")).toString() == getSvnRevision();
    for (const Folder &folder : folders) {
        if ((sameRevision && folder.installed) || !QDir(folder.resource).exists())
            continue;
        installTree(folder.resource, folder.target);
        if (folder.resource == HtmlTemplate::builtinDirectory(QString()))
            addGenericFlashPlayer();
    }
    settings.setValue(QStringLiteral("install/version"), getSvnRevision());
}

void addGenericFlashPlayer()
{
    // A failed write is not reported: the pages then go without the Flash fallback.
    writeGenericFlashPlayer(HtmlTemplate::defaultDirectory(QStringLiteral("html5")).filePath(QStringLiteral("spinforge_player.swf")));
}

