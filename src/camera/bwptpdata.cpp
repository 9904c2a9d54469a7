/*
 * Encodes and decodes PTP's little-endian integers, strings and typed values. Every reader goes
 * through readLittleEndian, which skips out-of-range bytes so they count as zero. Typed reads
 * advance a caller-held position so that consecutive fields can be read in sequence.
 */
#include "camera/bwptpdata.h"

namespace {

quint64 readLittleEndian(const QByteArray &bytes, qint64 pos, int width)
{
    // Bytes 34 12 read at 0 with width 2 give 0x1234; read at 1, only 0x12 exists, giving 0x0012.
    quint64 value = 0;
    for (int i = 0; i < width; ++i) {
        const qint64 at = pos + i;
        if (at >= 0 && at < bytes.size())
            value |= quint64(quint8(bytes.at(at))) << (8 * i);
    }
    return value;
}

void appendLittleEndian(QByteArray &bytes, quint64 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

quint8 bwBaUint8(const QByteArray &bytes, qint64 pos) { return quint8(readLittleEndian(bytes, pos, 1)); }
quint16 bwBaUint16(const QByteArray &bytes, qint64 pos) { return quint16(readLittleEndian(bytes, pos, 2)); }
quint32 bwBaUint32(const QByteArray &bytes, qint64 pos) { return quint32(readLittleEndian(bytes, pos, 4)); }
quint64 bwBaUint64(const QByteArray &bytes, qint64 pos) { return readLittleEndian(bytes, pos, 8); }

void bwAppendUint16(QByteArray &bytes, quint16 value) { appendLittleEndian(bytes, value, 2); }
void bwAppendUint32(QByteArray &bytes, quint32 value) { appendLittleEndian(bytes, value, 4); }

QByteArray bwPtpString(const QString &text)
{
    QByteArray bytes;
    // "AB" encodes as 03, 41 00, 42 00, 00 00, because the count includes the terminating zero
    // unit.
    bytes.append(char((text.size() + 1) & 0xFF));
    for (QChar c : text)
        bwAppendUint16(bytes, c.unicode());
    bwAppendUint16(bytes, 0);
    return bytes;
}

QString bwReadPtpString(const QByteArray &bytes, qint64 *pos)
{
    qint64 at = pos ? *pos : 0;
    const int count = bwBaUint8(bytes, at);
    ++at;
    QString text;
    for (int i = 0; i < count; ++i, at += 2) {
        if (at >= bytes.size())
            break; // the rest reads as zero units, which are dropped
        const quint16 unit = bwBaUint16(bytes, at);
        if (unit)
            text.append(QChar(unit));
    }
    // pos advances by the declared count even when the array ended early or zero units were
    // dropped.
    if (pos)
        *pos += 1 + 2 * qint64(count);
    return text;
}

int ptpTypeLength(quint16 type)
{
    switch (type) {
    case PtpTypeInt8:
    case PtpTypeUint8:
        return 1;
    case PtpTypeInt16:
    case PtpTypeUint16:
        return 2;
    case PtpTypeInt32:
    case PtpTypeUint32:
        return 4;
    case PtpTypeInt64:
    case PtpTypeUint64:
        return 8;
    case PtpTypeInt128:
    case PtpTypeUint128:
        return 16;
    // Strings report 512, which value reads use as the expected reply size; reading one advances
    // by its encoded length instead.
    case PtpTypeStr:
        return 512;
    default:
        return 0;
    }
}

QVariant bwReadPtpVariant(quint16 type, const QByteArray &bytes, qint64 *pos)
{
    qint64 local = 0;
    // Without pos, reading starts at 0 and the advance goes to a discarded local.
    qint64 &at = pos ? *pos : local;
    QVariant value;
    switch (type) {
    case PtpTypeInt8: value = int(qint8(bwBaUint8(bytes, at))); break;
    case PtpTypeUint8: value = int(bwBaUint8(bytes, at)); break;
    case PtpTypeInt16: value = int(qint16(bwBaUint16(bytes, at))); break;
    case PtpTypeUint16: value = int(bwBaUint16(bytes, at)); break;
    case PtpTypeInt32: value = qint32(bwBaUint32(bytes, at)); break;
    case PtpTypeUint32: value = quint32(bwBaUint32(bytes, at)); break;
    case PtpTypeInt64: value = qint64(bwBaUint64(bytes, at)); break;
    case PtpTypeUint64: value = quint64(bwBaUint64(bytes, at)); break;
    case PtpTypeInt128:
    // Only bytes 8 to 15 of a 128-bit value are read, as a qint64, while the position still
    // advances by 16.
    case PtpTypeUint128: value = qint64(bwBaUint64(bytes, at + 8)); break;
    case PtpTypeStr: {
        qint64 stringPos = at;
        value = bwReadPtpString(bytes, &stringPos);
        at = stringPos;
        return value;
    }
    default:
        // Unknown and array types return invalid without moving the position.
        return QVariant();
    }
    at += ptpTypeLength(type);
    return value;
}

QByteArray bwEncodePtpVariant(quint16 type, const QVariant &value)
{
    QByteArray bytes;
    if (type == PtpTypeStr)
        return bwPtpString(value.toString());
    // Types above Uint128, except strings, encode to nothing; PtpTypeUndef has length 0 and also
    // gives no bytes.
    if (type > PtpTypeUint128)
        return bytes;
    const int length = ptpTypeLength(type);
    // 128-bit types get the value in the low 8 bytes followed by 8 zero bytes.
    appendLittleEndian(bytes, value.toULongLong(), qMin(length, 8));
    if (length > 8)
        appendLittleEndian(bytes, 0, length - 8);
    return bytes;
}

QList<quint16> bwReadPtpUint16Array(const QByteArray &bytes, qint64 *pos)
{
    const qint32 count = qint32(bwBaUint32(bytes, *pos));
    *pos += 4;
    QList<quint16> codes;
    // A zero count, or one that turns negative after the cast, returns empty with pos moved only
    // past the count.
    if (count <= 0)
        return codes;
    // A count larger than the reply holds is cut to the codes that exist.
    const qint64 available = qMax<qint64>(0, (bytes.size() - *pos) / 2);
    const qint64 n = qMin<qint64>(count, available);
    codes.reserve(n);
    for (qint64 i = 0; i < n; ++i)
        codes.append(bwBaUint16(bytes, *pos + 2 * i));
    *pos += 2 * qint64(count);
    return codes;
}
