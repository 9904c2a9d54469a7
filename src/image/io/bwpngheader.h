#pragma once

#include <QSize>
#include <QtGlobal>

class QIODevice;
class QString;

// What the start of a PNG file says: its signature and IHDR chunk, read
// without libpng. Asking Qt's reader instead would print libpng's own
// complaints about a damaged file on standard error.
struct BwPngHeader
{
    // The data starts with the PNG signature.
    bool png = false;
    // Signature and a whole IHDR chunk follow, its width and height in the
    // range a PNG file allows (1 to 2^31 - 1).
    bool valid = false;
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = 0;
    int colourType = -1;

    // Grey or grey with alpha.
    bool grey() const { return valid && (colourType == 0 || colourType == 4); }
    // Invalid unless valid.
    QSize size() const;

    // From the start of the device (open for reading) or the file at path.
    static BwPngHeader read(QIODevice *device);
    static BwPngHeader read(const QString &path);
};
