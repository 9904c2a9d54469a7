#pragma once

#include <QByteArray>

// Little-endian integers and the bit strings of SWF records.

QByteArray fmUInt16(int value);
QByteArray fmUInt32(unsigned int value);
// Reads from the first 2 or 4 bytes; missing bytes count as 0.
unsigned int ba2UInt16(const QByteArray &bytes);
unsigned int ba2UInt32(const QByteArray &bytes);

// The count low bits of value as '0' and '1', most significant first.
QByteArray inttobin(int value, int count);
// Packs a bit string into bytes, first character into the top bit.
QByteArray bintostr(const QByteArray &bits);
// A bit string as an unsigned number; anything but '1' counts as 0.
unsigned int bintoint(const QByteArray &bits);

// A SWF rectangle with the given field size.
QByteArray fmRECT(int x1, int y1, int x2, int y2, int bits);

// A plain zlib stream at level 9.
QByteArray zlibCompress(const QByteArray &data);
// Inflates a zlib stream, giving at most limit bytes; stops at damage and
// returns what was inflated so far (ok false then).
QByteArray zlibInflate(const QByteArray &data, qint64 limit, bool *ok = nullptr);
