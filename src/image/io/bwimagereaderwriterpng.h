#pragma once

#include "image/io/bwimagereaderwriter.h"

// PNG files through libpng on any QIODevice: reads RGB, RGBA and palette
// files of 8 or 16 bits with their ICC profile; writes RGBA of 8 or 16 bits.
class BwImageReaderWriterPng : public BwImageReaderWriter
{
public:
    explicit BwImageReaderWriterPng(BwImage *image);

    QString formatName() override;
    using BwImageReaderWriter::load;
    using BwImageReaderWriter::save;
    bool load(QIODevice *device, BwProgress *progress) override;
    bool save(QIODevice *device, BwProgress *progress) override;
};
