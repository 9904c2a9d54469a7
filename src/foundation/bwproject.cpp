/*
 * Holds a project's document, its file name and a base folder. The base folder is stored relative
 * to the project file whenever it lies at most one level above it. basePath, expandFilename and
 * getRelativeFilename turn stored names into absolute paths and back. The modified check compares
 * a digest of the document with the one taken at resetModified, unless markModified has been
 * called.
 */
#include "foundation/bwproject.h"

#include "foundation/bwsystemhelpers.h"
#include "foundation/bwxmldocument.h"

#include <QFileInfo>
#include <QLocale>

namespace {

const QLatin1String twoLevelsUp("../..");

QString withSlash(const QString &path)
{
    // An empty path stays empty rather than becoming the root: "img" gives "img/", "" gives "".
    return path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

BwProject::BwProject(QObject *parent)
    : QObject(parent)
{
}

BwProject::~BwProject() = default;

void BwProject::setBasePath(const QString &path)
{
    const QString folder = withSlash(path);
    storedBasePath = folder;
    // An untitled project keeps the path as given, with its slash.
    if (fileName.isEmpty())
        return;

    const QFileInfo project(fileName);
    // Project /p/x.proj with path /p/img/ gives "img/x.proj", so "img" is stored; with /q/ it
    // gives "../q/x.proj" and "../q" is stored; two or more levels up keeps the absolute form.
    const QString relative = project.absoluteDir().relativeFilePath(folder + project.fileName());
    if (relative.startsWith(twoLevelsUp))
        return;
    storedBasePath = QFileInfo(relative).path();
    // The project's own folder is stored as empty.
    if (storedBasePath == QLatin1String("."))
        storedBasePath.clear();
}

QString BwProject::basePath(bool absolute)
{
    if (!absolute)
        return storedBasePath;
    const bool relative = storedBasePath.isEmpty() || QDir::isRelativePath(storedBasePath);
    const QString path = withSlash(storedBasePath);
    // Relative or empty bases are resolved against the project file's folder; an untitled project
    // returns them unresolved.
    if (relative && !fileName.isEmpty())
        return QFileInfo(fileName).absolutePath() + QLatin1Char('/') + path;
    return path;
}

int BwProject::load(const QString &, BwProgress *)
{
    // The base reads nothing and returns 1.
    return 1;
}

int BwProject::save(const QString &, BwProgress *)
{
    return 1;
}

QString BwProject::expandVariables(const QString &text)
{
    const QString base = withSlash(basePath(true));
    const QString name = projectName(false);
    QString result = text;
    // projectName(false) is empty in the base, so only $t is replaced there.
    if (!name.isEmpty()) {
        result.replace(QLatin1String("$n"), name);
        result.replace(QLatin1String("$p"), name);
        // "$d/" goes first so the base's own trailing slash is not doubled: "$d/pic" with base
        // "/p/" gives "/p/pic".
        result.replace(QLatin1String("$d/"), base);
        result.replace(QLatin1String("$d"), base);
        result.replace(QLatin1String("$f"), base + name);
    }
    // A null time stamp makes $t expand to nothing.
    const QString stamp = timeStamp.isNull() ? QString() : QLocale::system().toString(timeStamp, QLocale::ShortFormat);
    result.replace(QLatin1String("$t"), stamp);
    return result;
}

QString BwProject::expandFilename(const QString &name, bool expand)
{
    const QString expanded = expand ? expandVariables(name) : name;
    if (expanded.isEmpty() || QDir::isAbsolutePath(expanded))
        return expanded;
    const QString base = withSlash(QDir(basePath(expand)).absolutePath());
    return QFileInfo(base + expanded).absoluteFilePath();
}

QString BwProject::projectName(bool)
{
    return QString();
}

QString BwProject::getRelativeFilename(const QString &name)
{
    const QString base = basePath(true);
    // Resource paths (":") and bases that are not absolute leave the name as given.
    if (base.isEmpty() || base.startsWith(QLatin1Char(':')) || base == QLatin1String(".")
        || QDir::isRelativePath(base))
        return name;
    const QString relative = QDir(base).relativeFilePath(name);
    // Files two or more levels above the base keep the name as given.
    return relative.startsWith(twoLevelsUp) ? name : relative;
}

void BwProject::resetModified()
{
    m_savedDigest = xmlTextDigest(document, 2, &m_digestMemo);
    m_marked = false;
}

bool BwProject::isModified()
{
    // Before any save or load the digest is empty, so only markModified counts.
    return m_marked || (!m_savedDigest.isEmpty() && m_savedDigest != xmlTextDigest(document, 2, &m_digestMemo));
}

bool BwProject::isEmpty()
{
    return true;
}

QImage BwProject::getPreviewImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QDir BwProject::autoBackupDir()
{
    QDir dir = getAppDataDirectory();
    // Each level is created and then entered; if one cannot be entered, the deepest folder reached
    // is returned.
    for (const QString &level : {QStringLiteral("Verhoek"), QStringLiteral("Autobackup")}) {
        dir.mkpath(level);
        if (!dir.cd(level))
            break;
    }
    return dir;
}
