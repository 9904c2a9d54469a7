#include "foundation/bwhelppage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

QUrl helpPageUrl(const QString &section)
{
    QFile resource(QStringLiteral(":/resources/help/index.html"));
    if (!resource.open(QIODevice::ReadOnly))
        return QUrl();
    const QByteArray page = resource.readAll();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/help");
    const QString path = folder + QStringLiteral("/index.html");
    QFile current(path);
    // A page of another version is replaced.
    if (!current.open(QIODevice::ReadOnly) || current.readAll() != page) {
        current.close();
        QSaveFile copy(path);
        if (!QDir().mkpath(folder) || !copy.open(QIODevice::WriteOnly) || copy.write(page) != page.size()
            || !copy.commit())
            return QUrl();
        // The save may report success after a failed write: read it back.
        QFile written(path);
        if (!written.open(QIODevice::ReadOnly) || written.readAll() != page)
            return QUrl();
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!section.isEmpty())
        url.setFragment(section);
    return url;
}
