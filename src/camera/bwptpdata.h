#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// PTP data encoding (little-endian). Readers treat every byte at or past the
// end of the array as 0, so short replies never read outside their bytes.

quint8 bwBaUint8(const QByteArray &bytes, qint64 pos);
quint16 bwBaUint16(const QByteArray &bytes, qint64 pos);
quint32 bwBaUint32(const QByteArray &bytes, qint64 pos);
quint64 bwBaUint64(const QByteArray &bytes, qint64 pos);

void bwAppendUint16(QByteArray &bytes, quint16 value);
void bwAppendUint32(QByteArray &bytes, quint32 value);

// Count byte (code units + 1), UTF-16LE code units, terminating zero unit.
QByteArray bwPtpString(const QString &text);
// Decodes a PTP string at *pos (0 when pos is null), advancing *pos.
QString bwReadPtpString(const QByteArray &bytes, qint64 *pos = nullptr);

// Bytes a value of the PTP data type takes (0 for unknown and array types).
int ptpTypeLength(quint16 type);
// One value of the data type at *pos, advancing *pos past it; invalid for
// unknown and array types.
QVariant bwReadPtpVariant(quint16 type, const QByteArray &bytes, qint64 *pos = nullptr);
// The value in the data type's wire form (no bytes for unknown types).
QByteArray bwEncodePtpVariant(quint16 type, const QVariant &value);

// A count-prefixed array of 16-bit codes, bounded by the bytes that exist.
QList<quint16> bwReadPtpUint16Array(const QByteArray &bytes, qint64 *pos);

enum BwPtpDataType : quint16 {
    PtpTypeUndef = 0x0000,
    PtpTypeInt8 = 0x0001,
    PtpTypeUint8 = 0x0002,
    PtpTypeInt16 = 0x0003,
    PtpTypeUint16 = 0x0004,
    PtpTypeInt32 = 0x0005,
    PtpTypeUint32 = 0x0006,
    PtpTypeInt64 = 0x0007,
    PtpTypeUint64 = 0x0008,
    PtpTypeInt128 = 0x0009,
    PtpTypeUint128 = 0x000A,
    PtpTypeStr = 0xFFFF,
};
