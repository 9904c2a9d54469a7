#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

class ZipFile;

// The HTML pages the preview server generates itself. Every text taken from
// a path, a file name or a translation is HTML-escaped; links are
// percent-encoded.
class BwIndexPage
{
public:
    // urlPath empty: the root page listing prefixes (prefix -> path).
    // Otherwise the page of the folder on disk, with links under urlPath.
    static QByteArray createIndexPage(const QString &urlPath, const QString &folder,
                                      const QMap<QString, QString> &prefixes);
    // Start page of a package: loads the player and skin scripts it holds.
    static QByteArray getPackageIndex(const ZipFile &package);
};
