#pragma once

// Colour profiles a JPEG file can carry that can't be used for its pixels,
// each as the APP2 marker payloads that hold it and the reason the program
// gives, for the reader, writer and batch tests.

#include "imagetestsupport.h"

#include "image/bwimage.h"

#include <QList>
#include <QString>
#include <QtEndian>

namespace imagetest {

// The payload of an APP2 marker holding piece `sequence` of `count`.
inline QByteArray iccPiece(int sequence, int count, const QByteArray &bytes)
{
    return QByteArray("ICC_PROFILE\0", 12) + char(sequence) + char(count) + bytes;
}

// A JPEG file with an APP2 marker for each payload right after its start
// (the file must carry no profile of its own).
inline QByteArray jpegWithIccPieces(const QByteArray &jpeg, const QList<QByteArray> &payloads)
{
    QByteArray markers;
    for (const QByteArray &payload : payloads) {
        const int length = int(payload.size()) + 2;
        markers += QByteArray("\xFF\xE2") + char(length >> 8) + char(length & 0xFF) + payload;
    }
    return jpeg.left(2) + markers + jpeg.mid(2);
}

// `profile` with the big-endian 32-bit `value` at `offset`.
inline QByteArray withWord(QByteArray profile, int offset, quint32 value)
{
    qToBigEndian(value, profile.data() + offset);
    return profile;
}

struct DamagedProfile
{
    const char *name;
    QList<QByteArray> payloads;
    QString reason;
};

// Each built from the Adobe RGB profile, whose pixels show wrong as sRGB.
inline QList<DamagedProfile> damagedProfiles()
{
    const QByteArray adobe = BwImage::adobeRgbProfile();
    const QByteArray head = adobe.left(adobe.size() / 2);
    const QByteArray tail = adobe.mid(adobe.size() / 2);
    const QString size = QString::number(adobe.size());
    const QByteArray grey = iccProfile("Spinforge grey", true);
    QByteArray unsigned_ = adobe;
    unsigned_.replace(36, 4, "xxxx");
    return {
        {"missing piece", {iccPiece(1, 2, head)}, "a piece of it is missing"},
        {"duplicated piece", {iccPiece(1, 2, head), iccPiece(1, 2, head), iccPiece(2, 2, tail)},
         "a piece of it is there twice"},
        {"pieces numbered from 0", {iccPiece(0, 2, head), iccPiece(1, 2, tail)}, "its pieces are numbered wrongly"},
        {"header claiming 2 GB", {iccPiece(1, 1, withWord(adobe, 0, 0x80000000u))},
         "its header gives 2147483648 bytes, but it has " + size},
        {"header claiming 100 bytes", {iccPiece(1, 1, withWord(adobe, 0, 100))},
         "its header gives 100 bytes, but it has " + size},
        {"tag count 0x0fffffff", {iccPiece(1, 1, withWord(adobe, 128, 0x0fffffffu))},
         "its tag table runs past its end"},
        {"tag beyond the end", {iccPiece(1, 1, withWord(adobe, 128 + 4 + 4, quint32(adobe.size()) - 4))},
         "its tag table runs past its end"},
        {"garbage", {iccPiece(1, 1, QByteArray(600, 'Z'))},
         "its header gives 1515870810 bytes, but it has 600"},
        {"too short", {iccPiece(1, 1, QByteArray("ZZZZ"))}, "it has only 4 bytes"},
        {"no profile signature", {iccPiece(1, 1, unsigned_)}, "it can't be read"},
        {"empty payload", {iccPiece(1, 1, QByteArray())}, "it is empty"},
        {"grey profile on RGB", {iccPiece(1, 1, grey)}, "it is made for GRAY pixels, not for RGB pixels"},
        {"header longer than bytes", {iccPiece(1, 1, adobe.left(adobe.size() - 60))},
         "its header gives " + size + " bytes, but it has " + QString::number(adobe.size() - 60)},
    };
}

} // namespace imagetest
