/*
 * Holds one TIFF directory entry: its header fields, the four inline bytes and the value bytes,
 * decoded in the byte order of the directory it points back to.
 */
#pragma once

#include "image/bwrational.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class BwTiffIFD;

// One entry of a TIFF directory with its value bytes.
class BwTiffTag
{
public:
    explicit BwTiffTag(BwTiffIFD *ifd);

    bool readEntry();
    QByteArray readData();

    unsigned int dataUInt32() const;
    int dataInt32() const { return static_cast<int>(dataUInt32()); }
    unsigned int dataUInt32(const QByteArray &bytes, int pos) const;
    BwRational dataRational() const;
    QVector<BwRational> dataRationals() const;
    double decodeLatLong() const;

    int typeLen() const;
    QString typeAsString() const;
    QString asString() const;

    BwTiffIFD *ifd = nullptr;
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    // The four inline bytes; value equals raw when the data fits in them.
    QByteArray raw;
    QByteArray value;
};
