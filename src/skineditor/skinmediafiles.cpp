/*
 * Decides which dropped file suffixes the skin editor takes, and reads such files as raw bytes, as
 * pictures or as an SVG view box size.
 */
#include "skineditor/skinmediafiles.h"

#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

namespace SkinMediaFiles {

bool isPictureSuffix(const QString &suffix)
{
    // Compared in lower case, so "PNG" counts as "png".
    const QString s = suffix.toLower();
    return s == QLatin1String("gif") || s == QLatin1String("png")
        || BwImage::imageFileExtentions().contains(s);
}

bool isAcceptedSuffix(const QString &suffix)
{
    static const QStringList others{"mp3", "svg", "svgz", "swf", "gif"};
    return isPictureSuffix(suffix) || others.contains(suffix.toLower());
}

QImage readPicture(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("gif") || suffix == QLatin1String("png"))
        return decodePicture(readFile(path));
    BwImage image;
    image.load(path, nullptr);
    // A picture that the program's readers leave with zero width or height becomes a null image.
    if (image.width == 0 || image.height == 0)
        return {};
    return image.toQImage();
}

QByteArray readFile(const QString &path, bool *ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    // An empty file also gives an empty array, but with ok true; only ok tells the two cases
    // apart.
    return opened ? file.readAll() : QByteArray();
}

QSize svgViewBoxSize(const QByteArray &data)
{
    QSvgRenderer renderer(data);
    return renderer.viewBox().size();
}

} // namespace SkinMediaFiles
