/*
 * Reads an SWF movie's stage size from its header without decoding the rest. In an uncompressed
 * movie the frame rectangle follows the 8-byte header. In a compressed one, only enough of the
 * zlib body is inflated to cover it. A bit reader then takes the 5-bit field width and four signed
 * fields, most significant bit first.
 */
#include "skineditor/swfstagesize.h"

#include <zlib.h>

namespace {

// Longest frame rectangle: 5 bits of field width, four fields of 31 bits.
constexpr int MaxRectBytes = 17;

// Inflates at most size bytes. A full output buffer makes inflate return Z_OK, so a long body is
// never fully unpacked. Returns empty on zlib errors.
QByteArray inflatedPrefix(const QByteArray &body, int size)
{
    QByteArray out(size, '\0');
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(size);
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    const int produced = size - int(stream.avail_out);
    inflateEnd(&stream);
    if (result != Z_OK && result != Z_STREAM_END)
        return {};
    return out.left(produced);
}

class BitReader
{
public:
    explicit BitReader(const QByteArray &data) : m_data(data) {}
    bool read(int bits, qint64 *value)
    {
        qint64 v = 0;
        for (int i = 0; i < bits; ++i) {
            const int byte = m_pos / 8;
            if (byte >= m_data.size())
                return false;
            v = (v << 1) | ((uchar(m_data.at(byte)) >> (7 - m_pos % 8)) & 1);
            ++m_pos;
        }
        *value = v;
        return true;
    }
    bool readSigned(int bits, qint64 *value)
    {
        if (!read(bits, value))
            return false;
        // Sign extension: with 4 bits, raw 14 (1110) becomes 14 - 16 = -2.
        if (bits > 0 && (*value & (qint64(1) << (bits - 1))))
            *value -= qint64(1) << bits;
        return true;
    }

private:
    const QByteArray &m_data;
    int m_pos = 0;
};

} // namespace

QSize swfStageSize(const QByteArray &data)
{
    // The 8 header bytes plus at least one rectangle byte.
    if (data.size() < 9)
        return {};
    const QByteArray signature = data.left(3);
    QByteArray rect;
    if (signature == "FWS")
        rect = data.mid(8, MaxRectBytes);
    else if (signature == "CWS")
        rect = inflatedPrefix(data.mid(8), MaxRectBytes);
    else
        return {};

    BitReader reader(rect);
    qint64 bits = 0;
    qint64 xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // A field width of 0 reads four zeros and yields a 0 by 0 size.
    if (!reader.read(5, &bits) || !reader.readSigned(int(bits), &xmin)
        || !reader.readSigned(int(bits), &xmax) || !reader.readSigned(int(bits), &ymin)
        || !reader.readSigned(int(bits), &ymax))
        return {};
    // Twips to pixels: xmax 11000 gives a width of 550.
    return QSize(int(xmax / 20), int(ymax / 20));
}
