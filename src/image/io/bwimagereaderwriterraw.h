#pragma once

#include "image/io/bwimagereaderwriter.h"

// A headerless dump of a picture's pixels. The reader takes the size from the
// picture's options "width" and "height" and the channel layout from the
// file size; alpha is stored inverted (0 means opaque).
class BwImageReaderWriterRaw : public BwImageReaderWriter
{
public:
    explicit BwImageReaderWriterRaw(BwImage *image);
    ~BwImageReaderWriterRaw() override;

    QString formatName() override;
    using BwImageReaderWriter::load;
    using BwImageReaderWriter::save;
    bool load(QIODevice *device, BwProgress *progress) override;
    bool save(QIODevice *device, BwProgress *progress) override;
    bool readTileRow(unsigned int row) override;
    bool openFileRead(QIODevice *device, BwProgress *progress) override;
    void closeFile() override;
    bool keep() override;

private:
    uchar *rowBuffer = nullptr;
    int rowSize = 0;
    int channels = 4;
    QIODevice *source = nullptr;
};
