#include "image/io/bwrowdecoder.h"

#include "image/io/bwjpegcodec.h"
#include "image/io/bwpngcodec.h"

#include <QString>

BwRowDecoder::~BwRowDecoder() = default;

std::unique_ptr<BwRowDecoder> BwRowDecoder::create(const QString &suffix, QIODevice *device)
{
    const QString s = suffix.toLower();
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg"))
        return std::make_unique<BwJpegDecoder>(device);
    if (s == QLatin1String("png"))
        return std::make_unique<BwPngDecoder>(device);
    return nullptr;
}

bool BwRowDecoder::decodes(const QString &suffix)
{
    return bool(create(suffix, nullptr));
}
