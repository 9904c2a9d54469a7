#pragma once

#include <QByteArray>

// Little-endian integers as bytes, as ZIP archives and SWF movies store them.
QByteArray baUInt16(unsigned short value);
QByteArray baUInt32(unsigned int value);
