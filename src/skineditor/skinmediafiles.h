#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Reading the media files the skin editor takes in.
namespace SkinMediaFiles {

// "gif" and "png" through Qt's reader, other picture suffixes through the
// program's own readers; null when the file gives no picture.
QImage readPicture(const QString &path);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString &path, bool *ok = nullptr);
// A file suffix (any case) that can be dropped: pictures, "mp3", "svg",
// "svgz", "swf", "gif".
bool isAcceptedSuffix(const QString &suffix);
bool isPictureSuffix(const QString &suffix);
// Size of the view box of SVG data (compressed accepted).
QSize svgViewBoxSize(const QByteArray &data);

} // namespace SkinMediaFiles
