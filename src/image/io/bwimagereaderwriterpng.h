#pragma once

#include "image/io/bwimagereaderwriter.h"

#include <memory>

class BwPngDecoder;

// PNG files through libpng on any QIODevice: reads RGB, RGBA and palette
// files of 8 or 16 bits with their ICC profile, a row at a time straight into
// the picture's bands (see BwPngDecoder); writes RGBA of 8 or 16 bits. With
// the option "lazyload" a tiled picture takes a file that is not interlaced
// as its lazy source: each band is decoded when first needed.
class BwImageReaderWriterPng : public BwImageReaderWriter
{
public:
    explicit BwImageReaderWriterPng(BwImage *image);
    ~BwImageReaderWriterPng() override;

    QString formatName() override;
    using BwImageReaderWriter::load;
    using BwImageReaderWriter::save;
    bool load(QIODevice *device, BwProgress *progress) override;
    bool save(QIODevice *device, BwProgress *progress) override;
    bool openFileRead(QIODevice *device, BwProgress *progress) override;
    bool readTileRow(unsigned int row) override;
    void closeFile() override;
    bool keep() override;

private:
    QIODevice *source = nullptr;
    std::unique_ptr<BwPngDecoder> decoder;
    // The row the decoder gives next.
    int nextRow = 0;
    bool lazy = false;
};
