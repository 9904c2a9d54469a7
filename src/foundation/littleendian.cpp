/*
 * Turns unsigned integers into their little-endian bytes, lowest first: 0x1234 gives 0x34, then
 * 0x12.
 */
#include "foundation/littleendian.h"

QByteArray baUInt16(unsigned short value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

QByteArray baUInt32(unsigned int value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}
