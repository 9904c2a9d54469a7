#pragma once

#include "image/io/bwimagereaderwriter.h"

#include <QByteArray>
#include <QStringList>

// Camera raw files, decoded by LibRaw into 16-bit sRGB. Reading only.
class BwImageReaderWriterMacosRaw : public BwImageReaderWriter
{
public:
    explicit BwImageReaderWriterMacosRaw(BwImage *image);
    ~BwImageReaderWriterMacosRaw() override;

    QString formatName() override;
    using BwImageReaderWriter::load;
    bool load(QIODevice *device, BwProgress *progress) override;
    bool openFileRead(QIODevice *device, BwProgress *progress) override;
    void closeFile() override;

    // Suffixes of the camera raw files: the setting "bwimage/rawextentions"
    // followed by the built-in ones, without duplicates.
    static QStringList supportedFileExt();

private:
    struct Decoder;
    void release();

    Decoder *decoder = nullptr;
};
