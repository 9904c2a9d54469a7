/*
 * Base behaviour shared by the format readers and writers. Loading by name opens a QFile, rejects
 * an empty one and hands the device to the device load; the file is kept only when keep() is true.
 * Saving by name writes through a BwSafeFile that is committed at the end. Until a format
 * overrides them, the device operations and band hooks here only fail or return empty answers.
 * readAllRows drives readTileRow over the picture one band at a time.
 */
#include "image/io/bwimagereaderwriter.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/io/bwpicturefileproblem.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

BwImageReaderWriter::BwImageReaderWriter(BwImage *image)
    : image(image)
{
}

BwImageReaderWriter::~BwImageReaderWriter()
{
    // The file that a lazy source keeps open is owned here until the reader is destroyed.
    delete file;
}

QString BwImageReaderWriter::formatName()
{
    return QString();
}

bool BwImageReaderWriter::load(QIODevice *, BwProgress *)
{
    return false;
}

bool BwImageReaderWriter::save(QIODevice *, BwProgress *)
{
    return false;
}

bool BwImageReaderWriter::load(const QString &fileName, BwProgress *progress)
{
    if (progress)
        progress->setLabel(tr("Loading %1 '%2'").arg(formatName(), leftToRightRun(QFileInfo(fileName).fileName())));
    // Drops any file an earlier load left open.
    delete file;
    file = new QFile(fileName);
    bool result = file->open(QIODevice::ReadOnly);
    // Every reader would take an empty file for one of some other kind.
    if (result && file->size() == 0) {
        if (progress)
            progress->reportError(bwEmptyPictureFileReason());
        result = false;
    }
    // The device load runs only when the file opened and is not empty.
    result = result && load(file, progress);
    // A lazy source still needs the open file for its later readTileRow calls.
    if (!keep()) {
        delete file;
        file = nullptr;
    }
    return result;
}

bool BwImageReaderWriter::save(const QString &fileName, BwProgress *progress)
{
    // Written beside the target and renamed over it only when complete, so a
    // failed save never leaves a half-written file in place of the old one.
    BwSafeFile out(fileName);
    const auto fail = [&] {
        if (progress)
            progress->reportError(tr("Cannot write '%1': %2").arg(isolatedPath(fileName), out.errorString()));
        return false;
    };
    if (!out.open(QIODevice::WriteOnly))
        return fail();
    if (progress)
        progress->setLabel(tr("Saving %1 '%2'").arg(formatName(), leftToRightRun(QFileInfo(fileName).fileName())));
    // No message is added here; cancelWriting discards what was written.
    if (!save(&out, progress)) {
        out.cancelWriting();
        return false;
    }
    return out.commit() || fail();
}

bool BwImageReaderWriter::readAllRows(BwProgress *progress)
{
    // Reads one band of 256 rows per step, so a height of 600 reads the bands starting at 0, 256
    // and 512. The result of readTileRow is ignored.
    for (int row = 0; row < image->height; row += 256) {
        if (progress) {
            progress->setValue(row);
            if (progress->canceled())
                break;
        }
        image->lockRow(row);
        readTileRow(unsigned(row));
        image->unlockRow(row);
        image->cleanCache();
    }
    return true;
}

bool BwImageReaderWriter::opaque() const
{
    return false;
}

QString BwImageReaderWriter::damageReport() const
{
    return QString();
}

bool BwImageReaderWriter::readTileRow(unsigned int)
{
    return false;
}

bool BwImageReaderWriter::openFileRead(QIODevice *, BwProgress *)
{
    return false;
}

void BwImageReaderWriter::closeFile()
{
}

bool BwImageReaderWriter::keep()
{
    return false;
}
