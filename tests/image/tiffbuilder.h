/*
 * Serialises TIFF structures for tests: entries are kept in the order added, then build writes an
 * 8-byte header ("II" or "MM", 42, directory offset 8) followed by one directory. Each directory
 * is a 2-byte entry count, 12-byte entries and a 4-byte next-directory offset, followed by every
 * payload longer than 4 bytes, which its entry points at. buildWith places a second directory
 * right after the first and links it through a LONG entry. All numbers follow the byte order
 * chosen at construction.
 */
#pragma once

#include <QByteArray>
#include <QPair>
#include <QVector>

// Builds a TIFF structure: header, one directory at offset 8, value data after it.
class TiffBuilder
{
public:
    explicit TiffBuilder(bool littleEndian = true)
        : le(littleEndian)
    {
    }

    // The payload must already be in the builder's byte order; count is stored as given and is not
    // checked against it.
    TiffBuilder &entry(quint16 tag, quint16 type, quint32 count, const QByteArray &payload)
    {
        entries.append({tag, type, count, payload});
        return *this;
    }
    // Pads the 2-byte value to 4 bytes so it sits at the start of the inline value field.
    TiffBuilder &shortValue(quint16 tag, quint16 value) { return entry(tag, 3, 1, u16(value) + QByteArray(2, '\0')); }
    TiffBuilder &longValue(quint16 tag, quint32 value) { return entry(tag, 4, 1, u32(value)); }
    // Each pair is numerator then denominator, 8 bytes, so rational data always goes out of line.
    TiffBuilder &rationals(quint16 tag, const QVector<QPair<quint32, quint32>> &values, quint16 type = 5)
    {
        QByteArray payload;
        for (const auto &v : values)
            payload += u32(v.first) + u32(v.second);
        return entry(tag, type, quint32(values.size()), payload);
    }
    TiffBuilder &ascii(quint16 tag, const QByteArray &text)
    {
        return entry(tag, 2, quint32(text.size()), text);
    }

    QByteArray build(quint32 nextOffset = 0) const
    {
        QByteArray out = le ? QByteArray("II") : QByteArray("MM");
        return out + u16(42) + u32(8) + directory(8, nextOffset);
    }

    // The first directory with a sub-directory (tag 34665 or 34853) after it.
    QByteArray buildWith(quint16 subTag, const TiffBuilder &sub) const
    {
        // Appends a placeholder LONG and builds once to learn the first directory's full length,
        // which is where the sub-directory goes, then writes that offset into the placeholder; the
        // payload stays 4 bytes, so the length does not change.
        TiffBuilder first = *this;
        first.longValue(subTag, 0);
        const quint32 subOffset = quint32(first.build().size());
        first.entries.last().payload = u32(subOffset);
        return first.build() + sub.directory(int(subOffset), 0);
    }

    // The directory and its value data, placed at byte `at`.
    QByteArray directory(int at, quint32 nextOffset) const
    {
        QByteArray out;
        QByteArray data;
        // For a directory at 8 with three entries, value data starts at 8 + 2 + 36 + 4 = 50.
        const int dataStart = at + 2 + entries.size() * 12 + 4;
        out += u16(quint16(entries.size()));
        for (const Entry &e : entries) {
            out += u16(e.tag) + u16(e.type) + u32(e.count);
            if (e.payload.size() <= 4) {
                out += e.payload + QByteArray(4 - e.payload.size(), '\0');
            } else {
                out += u32(quint32(dataStart + data.size()));
                data += e.payload;
            }
        }
        out += u32(nextOffset);
        return out + data;
    }

    QByteArray u16(quint16 v) const
    {
        QByteArray b(2, '\0');
        b[le ? 0 : 1] = char(v & 0xFF);
        b[le ? 1 : 0] = char(v >> 8);
        return b;
    }
    QByteArray u32(quint32 v) const
    {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[le ? i : 3 - i] = char((v >> (8 * i)) & 0xFF);
        return b;
    }

private:
    struct Entry
    {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray payload;
    };
    bool le;
    QVector<Entry> entries;
};

// EXIF data as a camera writes it for Adobe RGB pictures: ColorSpace in the
// EXIF directory, white point, primaries and YCbCr coefficients in the first.
inline QByteArray adobeRgbExif(quint32 colorSpace = 65535, quint32 whiteX = 313)
{
    TiffBuilder first(false);
    // Big-endian first directory with 318 white point, 319 six primaries and 529 YCbCr
    // coefficients; the white x uses denominator 1000 when it is 313 and 10000 otherwise.
    first.rationals(318, {{whiteX, whiteX == 313 ? 1000u : 10000u}, {329, 1000}})
        .rationals(319, {{640, 1000}, {33, 100}, {21, 100}, {71, 100}, {15, 100}, {6, 100}})
        .rationals(529, {{299, 1000}, {587, 1000}, {114, 1000}});
    // Tag 34665 links the EXIF directory, which holds ColorSpace (40961).
    return first.buildWith(34665, TiffBuilder(false).shortValue(40961, quint16(colorSpace)));
}
