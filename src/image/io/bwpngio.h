#pragma once

#include <QByteArray>
#include <QString>

#include <png.h>

class QIODevice;

// libpng's companions shared by the PNG decoder and writer: the device the
// callbacks read or write, and the message of the error that ended a call.
struct BwPngIo
{
    QIODevice *device = nullptr;
    char message[256] = {0};
    // The device's own reason when reading or writing it failed.
    QString deviceError;

    // The library's or the device's reason, for the reader's or writer's error.
    QByteArray failure() const;
    // The failure of a read that found the data ending before the picture.
    static constexpr const char *cutShort = "Read Error: the data ends early";
    // Ends the current library call with `reason`.
    [[noreturn]] void fail(png_structp png, const char *reason);
};

void bwPngRead(png_structp png, png_bytep data, png_size_t length);
void bwPngWrite(png_structp png, png_bytep data, png_size_t length);
void bwPngFlush(png_structp png);
// Error and warning handlers; the error pointer is the BwPngIo.
void bwPngError(png_structp png, png_const_charp message);
void bwPngWarning(png_structp png, png_const_charp message);
// Real-world profiles often trip libpng's stricter checks; keep them.
void bwPngRelaxProfileChecks(png_structp png);
