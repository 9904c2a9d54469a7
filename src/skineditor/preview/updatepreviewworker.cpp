/*
 * Writes one preview generation into its own numbered subfolder and reports it with one
 * signalFilesUpdated per call. The error it carries is the first failure met, checked in this
 * order: folder creation, code generation, image writing, then skin.js.
 */
#include "skineditor/preview/updatepreviewworker.h"

#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "skin/js/javascriptskin.h"
#include "skin/skin.h"

#include <QDir>

UpdatePreviewWorker::UpdatePreviewWorker(const QString &previewFolder)
    : m_previewFolder(previewFolder)
{
}

QString UpdatePreviewWorker::generationFolder(const QString &previewFolder, int generation)
{
    return previewFolder + QLatin1Char('/') + QString::number(generation);
}

void UpdatePreviewWorker::generatePreviewFiles(std::shared_ptr<Skin> skin, int generation)
{
    const QString folder = generationFolder(m_previewFolder, generation);
    QString error;
    // mkpath also succeeds when the folder already exists; when it fails, nothing else is tried.
    if (!QDir().mkpath(folder)) {
        error = tr("The folder %1 could not be created.").arg(isolatedPath(folder));
        emit signalFilesUpdated(generation, error);
        return;
    }

    JavaScriptSkin generator(QStringLiteral("images"));
    skin->assignUid();
    const QStringList lines = generator.getCode(skin.get());
    // Empty code still goes on to write the images and an empty skin.js; only the first error
    // found is kept.
    if (lines.isEmpty())
        error = generator.errorString();
    if (!generator.saveFiles(folder, nullptr) && error.isEmpty())
        error = tr("Not every image of the skin could be written.");

    QString reason;
    if (!BwSafeFile::writeFile(folder + QStringLiteral("/skin.js"), lines.join(QLatin1Char('\n')).toUtf8(), &reason)
        && error.isEmpty())
        error = reason;
    emit signalFilesUpdated(generation, error);
}
