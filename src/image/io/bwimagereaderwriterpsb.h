#pragma once

#include "image/io/bwcolormodels.h"
#include "image/io/bwimagereaderwriter.h"

#include <QByteArray>
#include <QVector>

// Photoshop documents (PSD version 1, PSB version 2): reads the merged
// picture of 8, 16 or 32-bit float channels, raw or PackBits, RGB, grey,
// CMYK or indexed, with its ICC profile and EXIF block; writes uncompressed
// RGB with the ICC profile. Layers are skipped. Striped bands can be read
// lazily for a tiled picture. A file cut short is refused; rows that cannot
// be read are reported and, with the picture's option "strict", fail the
// load.
class BwImageReaderWriterPsb : public BwImageReaderWriter
{
public:
    BwImageReaderWriterPsb(BwImage *image, int version);
    ~BwImageReaderWriterPsb() override;

    QString formatName() override;
    using BwImageReaderWriter::load;
    using BwImageReaderWriter::save;
    bool load(QIODevice *device, BwProgress *progress) override;
    bool save(QIODevice *device, BwProgress *progress) override;
    bool readTileRow(unsigned int firstRow) override;
    bool openFileRead(QIODevice *device, BwProgress *progress) override;
    void closeFile() override;
    bool keep() override;
    bool opaque() const override;
    QString damageReport() const override;

    // Decodes PackBits bytes into at most `capacity` bytes of `out`; returns
    // the number of bytes written.
    static int unpack(const unsigned char *data, unsigned char *out, int length, int capacity);

private:
    quint8 readByte();
    quint16 readInt16();
    quint32 readInt32();
    quint64 readInt64();
    static QByteArray baInt16(quint16 value);
    static QByteArray baInt32(quint32 value);
    static QByteArray baInt64(quint64 value);
    bool writeInt16(quint16 value);
    bool writeInt32(quint32 value);
    bool writeInt64(quint64 value);
    bool writeBytes(const QByteArray &bytes);
    bool readSections(BwProgress *progress);
    void decodeResources(const QByteArray &resources);
    bool readPalette(quint32 size, BwProgress *progress);
    bool sectionFits(quint64 size, BwProgress *progress);
    bool checkDataEnd(BwProgress *progress);
    void failCutShort(BwProgress *progress, quint64 expectedSize);
    bool readChannelRow(int channel, int y, uchar *out);
    bool readRow(int y);
    void convertRow(int width);
    void applyAlpha(const uchar *alpha, int width);
    QByteArray encodeResources() const;
    void fail(BwProgress *progress, const QString &message);

    uchar *decompressionBuffer = nullptr;
    // One row of the picture's RGBA, and one row of each channel read.
    uchar *rowBuffer = nullptr;
    uchar *planeBuffer = nullptr;
    bool keepOpen = false;
    int version = 1;
    int depth = 8;
    int colorMode = 3;
    int compression = 0;
    int channels = 3;
    // Channels that make the colour (1 grey or indexed, 3 RGB, 4 CMYK) and
    // those read: the colour ones and alpha when the file has it.
    int colourChannels = 3;
    int usedChannels = 3;
    BwPalette palette;
    int failedRows = 0;
    int firstFailedRow = -1;
    int lastFailedRow = -1;
    QVector<int> rowByteCounts;
    QVector<quint64> rowOffsets;
    quint64 imageDataStart = 0;
    QIODevice *device = nullptr;
    QByteArray iccResource;
    QByteArray exifResource;
    int rowBytes = 0;
};
