// Hotspot mask files: changed by the hotspot editor, written when the project is saved.

#include "project/bwobjectproject.h"

#include "foundation/bwprogress.h"

#include <QDir>
#include "foundation/bwsafefile.h"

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
    BwSafeFile file(fileName);
    const bool ok = file.open(QIODevice::WriteOnly) && indexed.save(&file, "PNG") && file.commit();
    if (!ok && error) {
        *error = tr("Could not write the hotspot picture '%1': %2")
                     .arg(QDir::toNativeSeparators(fileName), file.errorString());
    }
    return ok;
}
