#pragma once

#include <QDir>
#include <QObject>

class BwCameraControl;

// Writes every picture a camera downloads into one folder under the
// camera's file name (reduced to a base name; an existing file is kept and
// the new one gets a numbered name).
class BwCameraImageSaver : public QObject
{
    Q_OBJECT

public:
    BwCameraImageSaver(BwCameraControl *camera, const QDir &folder, QObject *parent = nullptr);

    // Writes one picture; the path written, or empty on failure.
    QString save(const QByteArray &bytes, const QString &cameraName);

signals:
    void saved(const QString &path);
    void failed(const QString &message);

private:
    QDir m_folder;
};
