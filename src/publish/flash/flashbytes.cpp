/*
 * Low-level byte helpers for the Flash writer: little-endian integers, bit strings held as text of
 * '0' and '1' characters for packed fields, and zlib compression and bounded inflation.
 */
#include "publish/flash/flashbytes.h"
#include "foundation/littleendian.h"

#include <zlib.h>

// Only the low 16 bits of value are kept.
QByteArray fmUInt16(int value)
{
    return baUInt16(quint16(value));
}

QByteArray fmUInt32(unsigned int value)
{
    return baUInt32(value);
}

// Reads up to count bytes, low byte first. Missing bytes count as zero, so 0x34 0x12 gives 0x1234
// and a single 0x34 gives 0x34.
static unsigned int littleEndian(const QByteArray &bytes, int count)
{
    unsigned int value = 0;
    for (int i = 0; i < count && i < bytes.size(); ++i)
        value |= unsigned(quint8(bytes[i])) << (8 * i);
    return value;
}

unsigned int ba2UInt16(const QByteArray &bytes)
{
    return littleEndian(bytes, 2);
}

unsigned int ba2UInt32(const QByteArray &bytes)
{
    return littleEndian(bytes, 4);
}

// Writes value as count characters, most significant bit first. Positions at 32 bits and above
// copy the sign, so inttobin(5, 4) is 0101 and inttobin(-1, 34) is 34 ones.
QByteArray inttobin(int value, int count)
{
    QByteArray bits(count, '0');
    for (int i = 0; i < count; ++i) {
        const int shift = count - 1 - i;
        if (shift < 32 && ((unsigned(value) >> shift) & 1u))
            bits[i] = '1';
        else if (shift >= 32 && value < 0)
            bits[i] = '1';
    }
    return bits;
}

QByteArray bintostr(const QByteArray &bits)
{
    // Packs the bits most significant first and pads the last byte with zero bits, so 10 bits take
    // 2 bytes.
    QByteArray bytes((bits.size() + 7) / 8, '\0');
    for (int i = 0; i < bits.size(); ++i) {
        if (bits[i] == '1')
            bytes[i / 8] = char(quint8(bytes[i / 8]) | (0x80 >> (i % 8)));
    }
    return bytes;
}

unsigned int bintoint(const QByteArray &bits)
{
    unsigned int value = 0;
    for (char c : bits)
        value = (value << 1) | (c == '1' ? 1u : 0u);
    return value;
}

QByteArray fmRECT(int x1, int y1, int x2, int y2, int bits)
{
    // A 5-bit field width, then x1, x2, y1 and y2 in that order, each bits wide. With bits 15 that
    // makes 65 bits in 9 bytes.
    return bintostr(inttobin(bits, 5) + inttobin(x1, bits) + inttobin(x2, bits) + inttobin(y1, bits)
                    + inttobin(y2, bits));
}

QByteArray zlibCompress(const QByteArray &data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(int(size), '\0');
    // Uses level 9, and any failure gives empty bytes.
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
                  uLong(data.size()), 9) != Z_OK)
        return QByteArray();
    out.resize(int(size));
    return out;
}

QByteArray zlibInflate(const QByteArray &data, qint64 limit, bool *ok)
{
    QByteArray out;
    z_stream stream = {};
    bool good = inflateInit(&stream) == Z_OK;
    if (good) {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        stream.avail_in = uInt(data.size());
        int status = Z_OK;
        // Grows with the data actually inflated, never by the size a header claims.
        while (status == Z_OK && out.size() < limit) {
            // Grows by at most 1 MiB per step, and never past limit.
            const qint64 chunk = qMin<qint64>(limit - out.size(), 1 << 20);
            const qint64 before = out.size();
            out.resize(int(before + chunk));
            stream.next_out = reinterpret_cast<Bytef *>(out.data() + before);
            stream.avail_out = uInt(chunk);
            status = inflate(&stream, Z_NO_FLUSH);
            out.resize(int(before + chunk - stream.avail_out));
            // A buffer error with no input left means the data is truncated, so the loop stops and
            // good becomes false.
            if (status == Z_BUF_ERROR && stream.avail_in == 0)
                break;
        }
        // Good when the stream ended, or when limit was reached with the stream still fine. In
        // that case out holds exactly limit bytes and the rest of the input is not read.
        good = status == Z_STREAM_END || (status == Z_OK && out.size() >= limit);
        inflateEnd(&stream);
    }
    if (ok)
        *ok = good;
    return out;
}
