/*
 * Behaviour shared by every row decoder: picking a decoder by file suffix, passing its Exif block
 * and ICC profile to a BwImage, and helpers that open a file and start a decoder only to learn the
 * picture's size or held bytes.
 */
#include "image/io/bwrowdecoder.h"

#include "foundation/bwprogress.h"
#include "image/bwiccprofilecheck.h"
#include "image/bwimage.h"
#include "image/io/bwbanddecoder.h"
#include "image/io/bwjpegcodec.h"
#include "image/io/bwpngcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

BwRowDecoder::~BwRowDecoder() = default;

QString BwRowDecoder::iccProblem() const
{
    // By default a decoder reports no problem with its profile.
    return QString();
}

void BwRowDecoder::describe(BwImage *picture) const
{
    const QByteArray block = exif();
    if (!block.isEmpty())
        picture->decodeExif(block);
    picture->icc = iccProfile();
    // Only a picture without a profile and with no profile problem is tested for Adobe RGB.
    if (picture->icc.isEmpty() && iccProblem().isEmpty())
        picture->testForAdobeRGB();
}

void BwRowDecoder::reportIccProblem(BwProgress *progress, const QString &fileName) const
{
    const QString problem = iccProblem();
    if (progress && !problem.isEmpty())
        progress->reportError(bwUnusableProfileWarning(fileName, problem));
}

std::unique_ptr<BwRowDecoder> BwRowDecoder::create(const QString &suffix, QIODevice *device)
{
    const QString s = suffix.toLower();
    // Suffixes are compared in lower case; anything but JPEG and PNG goes to
    // BwBandDecoder::create(), which may return null.
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg"))
        return std::make_unique<BwJpegDecoder>(device);
    if (s == QLatin1String("png"))
        return std::make_unique<BwPngDecoder>(device);
    return BwBandDecoder::create(s, device);
}

bool BwRowDecoder::decodes(const QString &suffix)
{
    // Constructing with a null device only tests that a decoder exists for the suffix.
    return bool(create(suffix, nullptr));
}

QSize BwRowDecoder::pictureSize(const QString &path, qint64 *heldBytes)
{
    QFile file(path);
    const std::unique_ptr<BwRowDecoder> decoder = create(QFileInfo(path).suffix(), &file);
    // A start the decoder refused still yields its width and height; any other failed start gives
    // an invalid size.
    if (!decoder || !file.open(QIODevice::ReadOnly) || !(decoder->start() || decoder->refused()))
        return QSize();
    if (heldBytes)
        *heldBytes = decoder->heldBytes();
    return QSize(decoder->width(), decoder->height());
}

qint64 BwRowDecoder::heldBytes(const QString &path, int reduction)
{
    QFile file(path);
    const std::unique_ptr<BwRowDecoder> decoder = create(QFileInfo(path).suffix(), &file);
    if (!decoder || !file.open(QIODevice::ReadOnly))
        return 0;
    decoder->setReduction(reduction);
    // Gives 0 when no decoder exists, the file can't be opened or start fails without being
    // refused.
    return decoder->start() || decoder->refused() ? decoder->heldBytes() : 0;
}
