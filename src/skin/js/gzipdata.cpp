/*
 * Converts between raw bytes and a single gzip member, with zlib in raw-deflate mode and the gzip
 * header and trailer built and parsed by hand. makeUngzip uses deflateStart to skip the optional
 * header fields. It inflates into a buffer that starts from the trailer's size hint and doubles up
 * to MaxUngzipSize. makeGzip writes a fixed 10-byte header, deflates in one call, then appends the
 * CRC-32 and the input length as little-endian 32-bit values. Each function hands back data that
 * already has the wanted form unchanged.
 */
#include "skin/js/gzipdata.h"

#include <zlib.h>

namespace {

constexpr int GzipHeaderSize = 10;
// Caps only the first allocation: an announced size of 10 gives 256 bytes, and 5 MB gives 1 MB.
constexpr int FirstBufferSize = 1024 * 1024;
// Header flags that announce optional fields after the fixed header.
constexpr quint8 FlagHeaderCrc = 0x02;
constexpr quint8 FlagExtra = 0x04;
constexpr quint8 FlagName = 0x08;
constexpr quint8 FlagComment = 0x10;

// Low byte first: 0x12345678 is appended as 78 56 34 12.
void appendUInt32(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// Offset of the deflate stream, past the header's optional fields; -1 when
// the header runs past the end.
int deflateStart(const QByteArray &data)
{
    if (data.size() < GzipHeaderSize)
        return -1;
    // Byte 3 of the header is the flag byte.
    const quint8 flags = quint8(data.at(3));
    qsizetype pos = GzipHeaderSize;
    if (flags & FlagExtra) {
        if (pos + 2 > data.size())
            return -1;
        // The extra field is a 2-byte little-endian length and then that many bytes: length bytes
        // 05 00 move pos from 10 to 17. The size check at the end rejects a field that runs past
        // the data.
        pos += 2 + (quint8(data.at(pos)) | (quint8(data.at(pos + 1)) << 8));
    }
    for (quint8 flag : {FlagName, FlagComment}) {
        if (!(flags & flag))
            continue;
        // The name and the comment each end at a NUL byte and come in this order.
        const qsizetype end = data.indexOf('\0', pos);
        if (end < 0)
            return -1;
        pos = end + 1;
    }
    // The two header CRC bytes are skipped, not verified.
    if (flags & FlagHeaderCrc)
        pos += 2;
    return pos <= data.size() ? int(pos) : -1;
}

} // namespace

bool isGzip(const QByteArray &data)
{
    return data.size() >= 2 && quint8(data.at(0)) == 0x1F && quint8(data.at(1)) == 0x8B;
}

// pos may lie partly outside the data: with a 2-byte array and pos -2, only bytes 0 and 1 count,
// landing in bits 16 to 31.
quint32 readUInt32(const QByteArray &data, int pos)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        const int at = pos + i;
        if (at >= 0 && at < data.size())
            value |= quint32(quint8(data.at(at))) << (8 * i);
    }
    return value;
}

QByteArray makeUngzip(const QByteArray &data)
{
    if (!isGzip(data))
        return data;
    const int start = deflateStart(data);
    if (start < 0)
        return QByteArray();

    z_stream stream = {};
    // Negative window bits select raw deflate, because the gzip header is parsed above.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + start));
    stream.avail_in = uInt(data.size() - start);

    // The trailer's size is only a hint for the first allocation; the
    // buffer grows as the data inflates, up to the cap.
    const quint32 announced = readUInt32(data, int(data.size()) - 4);
    QByteArray out;
    out.resize(qBound(qsizetype(256), qsizetype(announced), qsizetype(FirstBufferSize)));
    int result = Z_OK;
    while (result == Z_OK) {
        // When the buffer is full it doubles (256, 512, …). At MaxUngzipSize the loop stops with
        // an error, so oversized output gives an empty result.
        if (stream.total_out == uLong(out.size())) {
            if (out.size() >= MaxUngzipSize) {
                result = Z_BUF_ERROR;
                break;
            }
            out.resize(qMin<qsizetype>(out.size() * 2, MaxUngzipSize));
        }
        // Recomputed on every pass because resize may move the buffer.
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + stream.total_out);
        stream.avail_out = uInt(out.size() - stream.total_out);
        result = inflate(&stream, Z_NO_FLUSH);
    }
    const uLong produced = stream.total_out;
    inflateEnd(&stream);
    // Truncated or corrupt input never reaches Z_STREAM_END and yields an empty array. Bytes after
    // the first member are ignored.
    if (result != Z_STREAM_END)
        return QByteArray();
    out.truncate(qsizetype(produced));
    return out;
}

QByteArray makeGzip(const QByteArray &data)
{
    if (isGzip(data))
        return data;
    // fromRawData does not copy, so detach gives out its own buffer before resize and append write
    // to it.
    QByteArray out = QByteArray::fromRawData("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x00", GzipHeaderSize);
    out.detach();

    z_stream stream = {};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    const qsizetype headerEnd = out.size();
    // deflateBound is the worst-case size, so the single Z_FINISH call below has room to finish
    // the stream.
    out.resize(headerEnd + qsizetype(deflateBound(&stream, uLong(data.size()))));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data() + headerEnd);
    stream.avail_out = uInt(out.size() - headerEnd);
    deflate(&stream, Z_FINISH);
    out.truncate(headerEnd + qsizetype(stream.total_out));
    deflateEnd(&stream);

    // The CRC covers the uncompressed input; the size is stored modulo 2^32.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
    appendUInt32(out, crc);
    appendUInt32(out, quint32(data.size()));
    return out;
}
