#pragma once

#include "image/io/bwimagereaderwriter.h"

#include <QStringList>

// JPEG files through libjpeg on any QIODevice: keeps the ICC profile and the
// EXIF block when reading, embeds the ICC profile when writing.
class BwImageReaderWriterJpeg : public BwImageReaderWriter
{
public:
    BwImageReaderWriterJpeg(BwImage *image, int quality, bool subsampling);

    QString formatName() override;
    using BwImageReaderWriter::load;
    using BwImageReaderWriter::save;
    bool load(QIODevice *device, BwProgress *progress) override;
    bool save(QIODevice *device, BwProgress *progress) override;

    static QStringList supportedFileExt();

private:
    int quality;
    bool subsampling;
};
