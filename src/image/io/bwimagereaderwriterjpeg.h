#pragma once

#include "image/io/bwimagereaderwriter.h"

#include "image/bwcolor.h"
#include "image/io/bwjpegcodec.h"

#include <QRect>
#include <QStringList>

// JPEG files through libjpeg on any QIODevice: keeps the ICC profile and the
// EXIF block when reading, embeds the ICC profile when writing. Damaged data
// (missing data, or a progressive file ending before its end marker) leaves
// the rows it spoils grey, or fails the read when the picture's option
// "strict" is true; a file the decoder refuses leaves the picture without
// pixels.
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
    // How save() encodes `picture` for this quality and chroma choice: its
    // options ("quality", "subsampling", "dpi", "progressive", "optimize")
    // and profile taken into account; qualities above 89 never subsample.
    static BwJpegEncoder::Settings encoderSettings(const BwImage *picture, int quality, bool subsampling);
    // Reports an encoder's error message (none when it is empty).
    static void reportFailure(BwProgress *progress, const QByteArray &message);
    // Reports a decoder's failure as it words it (none without a message).
    static void reportFailure(BwProgress *progress, const BwJpegDecoder &decoder);

    // Reading at 1/`denominator` of the size (1, 2, 4 or 8) by the decoder's
    // scaled inverse DCT, much cheaper than decoding whole and scaling.
    void setReduction(int denominator);
    // Reading only `rect` of the (reduced) picture: the picture gets the
    // rectangle's size, the part beyond the file's picture is `fill`. Rows and
    // columns outside it are not converted, rows below it not decoded at all,
    // so the device is left within the JPEG data.
    void setRegion(QRect rect, BwColor fill);

private:
    int quality;
    bool subsampling;
    int reduction = 1;
    QRect region;
    BwColor regionFill;
};
