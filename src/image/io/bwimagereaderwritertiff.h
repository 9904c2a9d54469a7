#pragma once

#include "image/io/bwcolormodels.h"
#include "image/io/bwimagereaderwriter.h"

#include <QRect>
#include <QStringList>

#include <tiffio.h>

// TIFF and BigTIFF through libtiff on any QIODevice. RGB(A) files of 8, 16
// or 32-bit float samples, and grey, palette and CMYK files (which become
// 8-bit RGBA), are read strip by strip or tile by tile (striped files
// possibly lazily, one 256-row band at a time; readTileRow serves any band
// of either layout); every other kind goes through libtiff's RGBA reader,
// also one band at a time. Rows that cannot be read are reported; with the
// picture's option "strict" they fail the load.
class BwImageReaderWriterTiff : public BwImageReaderWriter
{
public:
    explicit BwImageReaderWriterTiff(BwImage *image);
    ~BwImageReaderWriterTiff() override;

    // File name suffixes read as TIFF, lower case.
    static const QStringList &supportedFileExt();

    QString formatName() override;
    using BwImageReaderWriter::load;
    using BwImageReaderWriter::save;
    bool load(QIODevice *device, BwProgress *progress) override;
    bool save(QIODevice *device, BwProgress *progress) override;
    bool readTileRow(unsigned int row) override;
    bool openFileRead(QIODevice *device, BwProgress *progress) override;
    void closeFile() override;
    bool keep() override;
    bool opaque() const override;
    QString damageReport() const override;

    using BwImageReaderWriter::readAllRows;
    bool readAllTiles(BwProgress *progress);

    // The last message libtiff reported for this file.
    QString lastError() const { return errorText; }

private:
    static int errorHandler(TIFF *tif, void *user, const char *module, const char *fmt, va_list ap);
    static int warningHandler(TIFF *tif, void *user, const char *module, const char *fmt, va_list ap);
    TIFF *open(QIODevice *device, const char *name, const char *mode);
    void readExtraDirectories(QIODevice *device);
    bool dataFits(quint32 width, quint32 height, qint64 fileSize);
    void readTextTags();
    bool openFile(QIODevice *device, BwProgress *progress);
    bool chooseSamples(quint16 sampleFormat);
    void convert(uchar *samples, int count, uchar *rgba);
    bool readLibraryBand(int row, int last);
    bool readTile(int tx, int ty, int first, int last);
    void readTileBand(int row, int last);
    void noteFailedRows(int first, int last);
    void storeRows(const uchar *rows, int firstRow, int count, int columns, qint64 rowStride, int x0);
    void pinRegion(const QRect &region, int y, bool pin, bool wholeBands);

    TIFF *handle = nullptr;
    quint16 samplesPerPixel = 0;
    quint32 tileWidth = 0;
    quint32 tileHeight = 0;
    quint16 bitsPerSample = 0;
    quint16 photometric = 0;
    quint16 planarConfig = 0;
    quint32 bitsPerPixel = 0;
    quint32 scanlineSize = 0;
    quint32 rowsPerStrip = 0;
    bool premultiplied = false;
    // How the file's samples become RGBA: copied (RGB), converted here, or
    // converted by libtiff's RGBA reader.
    enum class Samples { Rgb, Grey, Palette, Cmyk, Library };
    Samples samples = Samples::Rgb;
    BwPalette palette;
    TIFFRGBAImage library = {};
    bool libraryStarted = false;
    // One scanline or tile as the file holds it, and as RGBA of the picture.
    uchar *raw = nullptr;
    uchar *buffer = nullptr;
    bool striped = false;
    bool tiled = false;
    bool lazy = false;
    int failedRows = 0;
    int firstFailedRow = -1;
    int lastFailedRow = -1;
    int errorCount = 0;
    QString errorText;
};
