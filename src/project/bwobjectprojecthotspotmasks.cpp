// Hotspot mask files: changed by the hotspot editor, written when the project is saved.

#include "project/bwobjectproject.h"
#include "foundation/bwtexthelpers.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "image/io/bwpicturehelpers.h"

#include <QDir>

#include <cstring>

void BwObjectProject::stageHotspotMask(const QString &fileName, const QImage &indexed)
{
    // Staging again under the same name replaces the earlier mask.
    stagedMasks.insert(fileName, indexed);
}

QImage BwObjectProject::stagedHotspotMask(const QString &fileName) const
{
    return stagedMasks.value(fileName);
}

QImage BwObjectProject::hotspotMask(const QString &fileName) const
{
    const QImage staged = stagedHotspotMask(fileName);
    // The file is read only when nothing is staged under that name and the name is not empty;
    // either way, the picture goes through hotspotIndices.
    return hotspotIndices(staged.isNull() && !fileName.isEmpty() ? QImage(fileName) : staged);
}

QImage BwObjectProject::hotspotIndices(const QImage &mask)
{
    QImage indexed;
    switch (mask.format()) {
    case QImage::Format_Invalid:
        return QImage();
    case QImage::Format_Indexed8:
        indexed = mask;
        break;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        // Mono pixels keep their values 0 and 1 as indices.
        indexed = mask.convertToFormat(QImage::Format_Indexed8);
        break;
    case QImage::Format_Grayscale8:
        // Grey values become indices one byte per pixel. The copy goes row by row because
        // scanlines may be padded beyond the width.
        indexed = QImage(mask.size(), QImage::Format_Indexed8);
        for (int y = 0; y < mask.height(); ++y)
            std::memcpy(indexed.scanLine(y), mask.constScanLine(y), size_t(mask.width()));
        break;
    default:
        // A mask in colours has no indices: its colours are looked up.
        return convertToMac(mask);
    }
    // Whatever the palette, the pixel values are the hotspots; the system
    // palette makes the colours tell the same.
    indexed.setColorTable(macColorTable());
    return indexed;
}

bool BwObjectProject::writeStagedHotspotMasks(BwProgress *progress)
{
    // Each mask leaves the map only after its file is written, so on a failure that mask and the
    // ones after it stay staged for the next save.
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
    // The steps short-circuit: a failed open skips the save, and a failed save skips commit.
    const bool ok = file.open(QIODevice::WriteOnly) && indexed.save(&file, "PNG") && file.commit();
    if (!ok && error) {
        *error = tr("Could not write the hotspot picture '%1': %2")
                     .arg(isolatedPath(fileName), file.errorString());
    }
    return ok;
}
