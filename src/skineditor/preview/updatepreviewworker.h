#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Skin;

// Writes "skin.js" and its image files for a copy of the skin, on the
// preview's thread. Each generation goes into a new numbered subfolder, so
// the web view never shows a file it fetched earlier under the same URL.
class UpdatePreviewWorker : public QObject
{
    Q_OBJECT

public:
    explicit UpdatePreviewWorker(const QString &previewFolder);

    // The folder of one generation.
    static QString generationFolder(const QString &previewFolder, int generation);

public slots:
    void generatePreviewFiles(std::shared_ptr<Skin> skin, int generation);

signals:
    // error is empty when every file was written.
    void signalFilesUpdated(int generation, const QString &error);

private:
    QString m_previewFolder;
};
