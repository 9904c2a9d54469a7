#pragma once

#include "image/bwrational.h"

#include <QIODevice>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVector>

class BwTiffTag;

// One directory of a TIFF structure (the layout of EXIF blocks) read from a
// device. Values are read while parsing, so a parsed directory outlives its device.
class BwTiffIFD
{
public:
    explicit BwTiffIFD(QIODevice *device);
    virtual ~BwTiffIFD();

    BwTiffIFD(const BwTiffIFD &) = delete;
    BwTiffIFD &operator=(const BwTiffIFD &) = delete;

    unsigned int readUInt32();
    int readInt32() { return static_cast<int>(readUInt32()); }
    unsigned short readUInt16();

    bool readTIFFHeader();
    bool readIFD();
    // New directories (caller owns them) at the offsets of tags 34665 and 34853.
    BwTiffIFD *getExifIFD();
    BwTiffIFD *getGpsIFD();

    BwTiffTag *tag(int number) const { return tags.value(number, nullptr); }

    QString getAsciiTag(int tag) const;
    QString getDocumentName() const { return getAsciiTag(269); }
    QString getImageDescription() const { return getAsciiTag(270); }
    QString getMake() const { return getAsciiTag(271); }
    QString getDateTime() const { return getAsciiTag(306); }
    QString getArtist() const { return getAsciiTag(315); }
    QString getCopyright() const { return getAsciiTag(33432); }

    unsigned int getOrientation() const;
    unsigned short getColorspace() const;
    double getLatitude() const;
    double getLongitude() const;
    double getGpsTimestamp() const;
    double getDirection() const;
    QVector<BwRational> getWhitepoint() const;
    QVector<BwRational> getPrimaryChromaticities() const;
    QVector<BwRational> getYCbCrCoefficients() const;

    QPointer<QIODevice> device;
    QMap<int, BwTiffTag *> tags;
    bool littleEndian = false;

private:
    BwTiffIFD *subDirectory(int tagNumber);
    double signedCoordinate(int valueTag, int refTag, char negative) const;
};
