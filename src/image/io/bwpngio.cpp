/*
 * Connects libpng's read, write, error and warning callbacks to a QIODevice through BwPngIo. The
 * error handler and a failed read or write store a reason in BwPngIo and longjmp to the setjmp
 * point of the calling code; failure() joins that reason with the device's own.
 */
#include "image/io/bwpngio.h"

#include <QIODevice>
#include <QtDebug>

QByteArray BwPngIo::failure() const
{
    // For example "Read Error: " followed by the device's errorString().
    QByteArray text(message);
    if (!deviceError.isEmpty())
        text += ": " + deviceError.toLocal8Bit();
    return text;
}

void BwPngIo::fail(png_structp png, const char *reason)
{
    qstrncpy(message, reason, sizeof(message));
    png_longjmp(png, 1);
}

void bwPngRead(png_structp png, png_bytep data, png_size_t length)
{
    auto *io = static_cast<BwPngIo *>(png_get_io_ptr(png));
    // A read may return fewer bytes than asked, so it loops until the request is filled.
    while (length > 0) {
        const qint64 n = io->device->read(reinterpret_cast<char *>(data), qint64(length));
        // No bytes before the request is filled means the data ended early; png_error hands this
        // to the error handler, which does not return here.
        if (n == 0)
            png_error(png, BwPngIo::cutShort);
        if (n < 0) {
            io->deviceError = io->device->errorString();
            png_error(png, "Read Error");
        }
        data += n;
        length -= png_size_t(n);
    }
}

void bwPngWrite(png_structp png, png_bytep data, png_size_t length)
{
    auto *io = static_cast<BwPngIo *>(png_get_io_ptr(png));
    // A short write counts as failure.
    if (io->device->write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length)) {
        io->deviceError = io->device->errorString();
        png_error(png, "Write Error");
    }
}

void bwPngFlush(png_structp) {}

void bwPngError(png_structp png, png_const_charp message)
{
    auto *io = static_cast<BwPngIo *>(png_get_error_ptr(png));
    qDebug() << "PNG Error" << message;
    // The error pointer must be a BwPngIo; qstrncpy truncates longer messages to fit the buffer.
    qstrncpy(io->message, message, sizeof(io->message));
    png_longjmp(png, 1);
}

void bwPngWarning(png_structp, png_const_charp message)
{
    qDebug() << "PNG Warning" << message;
}

void bwPngRelaxProfileChecks(png_structp png)
{
    png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
    // Benign errors become warnings instead of failing the read.
    png_set_benign_errors(png, 1);
}
