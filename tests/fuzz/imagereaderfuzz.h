#pragma once

// Shared body of the image reader fuzz targets: decodes the input with one
// reader into a plain picture, or lazily into a tiled one (first input bit),
// and touches every band so that lazy sources read all of it.

#include "fuzzquiet.h"

#include "image/bwimage.h"
#include "image/bwtiledimage.h"

#include <QBuffer>

#include <cstdint>

// `configure(reader, picture, flags)` sets a reader's own options from the
// first input byte.
template <typename Reader, typename Configure, typename... Args>
int fuzzImageReaderWith(const uint8_t *data, size_t size, Configure configure, Args... args)
{
    fuzzQuiet();
    if (size < 1)
        return 0;
    const bool tiled = data[0] & 1;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BwTiledImage tiledPicture;
    BwImage plainPicture;
    BwImage &picture = tiled ? static_cast<BwImage &>(tiledPicture) : plainPicture;
    picture.options["lazyload"] = true;
    picture.options["width"] = 16;
    picture.options["height"] = 16;
    auto *reader = new Reader(&picture, args...);
    configure(reader, picture, data[0]);
    const bool loaded = reader->load(&buffer, nullptr);
    if (!reader->keep())
        delete reader;
    if (loaded) {
        for (int y = 0; y < picture.height; y += 256)
            picture.pixel(picture.width - 1, y);
    }
    return 0;
}

template <typename Reader, typename... Args> int fuzzImageReader(const uint8_t *data, size_t size, Args... args)
{
    return fuzzImageReaderWith<Reader>(data, size, [](Reader *, BwImage &, uint8_t) {}, args...);
}
