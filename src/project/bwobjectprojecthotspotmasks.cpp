// Hotspot mask files: changed by the hotspot editor, written when the project is saved.

#include "project/bwobjectproject.h"

#include "foundation/bwprogress.h"

#include <QDir>
#include <QSaveFile>

void BwObjectProject::stageHotspotMask(const QString &fileName, const QImage &indexed)
{
    stagedMasks.insert(fileName, indexed);
}

QImage BwObjectProject::stagedHotspotMask(const QString &fileName) const
{
    return stagedMasks.value(fileName);
}

QImage BwObjectProject::hotspotMask(const QString &fileName) const
{
    const QImage staged = stagedHotspotMask(fileName);
    return staged.isNull() && !fileName.isEmpty() ? QImage(fileName) : staged;
}

bool BwObjectProject::writeStagedHotspotMasks(BwProgress *progress)
{
    for (auto it = stagedMasks.begin(); it != stagedMasks.end();) {
        QString error;
        if (!writeHotspotMaskFile(it.value(), it.key(), &error)) {
            qWarning("%s", qPrintable(error));
            if (progress)
                progress->reportError(error);
            return false;
        }
        it = stagedMasks.erase(it);
    }
    return true;
}

bool BwObjectProject::writeHotspotMaskFile(const QImage &indexed, const QString &fileName, QString *error)
{
    QSaveFile file(fileName);
    // The save's own result is not enough: a failed flush must show.
    const bool ok = file.open(QIODevice::WriteOnly) && indexed.save(&file, "PNG") && file.flush()
                    && file.error() == QFileDevice::NoError && file.commit();
    if (!ok && error) {
        *error = tr("Could not write the hotspot picture '%1': %2")
                     .arg(QDir::toNativeSeparators(fileName), file.errorString());
    }
    return ok;
}
