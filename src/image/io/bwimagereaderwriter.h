#pragma once

#include <QCoreApplication>
#include <QString>

class BwImage;
class BwProgress;
class QFile;
class QIODevice;

// Base of the image file readers and writers, bound to one target picture.
// The by-name operations open the file and call the device operations that
// each format overrides. A reader that can read any band of 256 rows on demand
// may become the lazy source of a tiled picture (keep() true): the picture
// then owns it and calls readTileRow for each band on first use.
class BwImageReaderWriter
{
    Q_DECLARE_TR_FUNCTIONS(BwImageReader)

public:
    explicit BwImageReaderWriter(BwImage *image);
    virtual ~BwImageReaderWriter();

    BwImageReaderWriter(const BwImageReaderWriter &) = delete;
    BwImageReaderWriter &operator=(const BwImageReaderWriter &) = delete;

    virtual QString formatName();
    virtual bool load(QIODevice *device, BwProgress *progress);
    virtual bool save(QIODevice *device, BwProgress *progress);
    virtual bool load(const QString &fileName, BwProgress *progress);
    virtual bool save(const QString &fileName, BwProgress *progress);
    // Reads the band of 256 rows starting at `row` into the target picture.
    virtual bool readTileRow(unsigned int row);
    // Reads the header, sizes the target picture and prepares the decoder.
    virtual bool openFileRead(QIODevice *device, BwProgress *progress);
    virtual void closeFile();
    virtual bool keep();
    // After openFileRead: true when the file's pixels have no alpha.
    virtual bool opaque() const;
    // The rows the reads since openFileRead could not read, and why; empty
    // when there are none.
    virtual QString damageReport() const;

protected:
    // Reads every band from the top through readTileRow, each one pinned
    // while it is read; the progress value is the band's first row and no
    // band is started after a cancellation. Always true.
    bool readAllRows(BwProgress *progress);

    BwImage *image = nullptr;
    QFile *file = nullptr;
};
