#pragma once

#include <QByteArray>

// Inflated data never grows beyond this, whatever a gzip trailer claims.
constexpr int MaxUngzipSize = 64 * 1024 * 1024;

// Little-endian 32-bit value at pos; bytes outside the data count as 0.
quint32 readUInt32(const QByteArray &data, int pos);
// Data that starts with the gzip magic bytes, inflated; other data unchanged.
// Empty when the data does not inflate or inflates beyond MaxUngzipSize.
QByteArray makeUngzip(const QByteArray &data);
// One gzip member of data at compression level 9; gzip data unchanged.
QByteArray makeGzip(const QByteArray &data);
// Data starts with the gzip magic bytes 1F 8B.
bool isGzip(const QByteArray &data);
