/*
 * Saves each picture that a camera driver announces through its newImage signal into one folder,
 * and reports by signal either the path written or a failure message.
 */
#include "camera/bwcameraimagesaver.h"

#include "camera/bwcameracontrol.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"

#include <QFileInfo>

BwCameraImageSaver::BwCameraImageSaver(BwCameraControl *camera, const QDir &folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{
    connect(camera, &BwCameraControl::newImage, this,
            [this](const QByteArray &bytes, const QString &name) { save(bytes, name); });
}

QString BwCameraImageSaver::save(const QByteArray &bytes, const QString &cameraName)
{
    const QString name = bwCameraFileBaseName(cameraName);
    QString path = m_folder.filePath(name);
    const QFileInfo info(name);
    // Tries numbered names until one is free: if photo.jpg exists it tries photo_1.jpg, then
    // photo_2.jpg; a name without a suffix gets no dot.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = m_folder.filePath(QStringLiteral("%1_%2%3").arg(info.completeBaseName()).arg(n).arg(
            info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix()));
    QString reason;
    if (!BwSafeFile::writeFile(path, bytes, &reason)) {
        emit failed(tr("Could not write %1: %2").arg(isolatedPath(path), reason));
        // An empty path tells the caller that nothing was written.
        return QString();
    }
    emit saved(path);
    return path;
}
