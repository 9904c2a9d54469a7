/*
 * Converts pixels between ICC profiles with Little CMS, renders pictures for a screen profile, and
 * builds, describes and recognises profiles. An empty profile stands for sRGB throughout:
 * openProfile substitutes the built-in sRGB profile for it, and profileIsSrgb accepts it at once.
 * Converting opens the picture's usable profile and the target, transforms each row and records
 * the target on the picture. The built sRGB and Adobe RGB profiles are created once per process
 * with a fixed creation date, and testForAdobeRGB assigns the Adobe RGB one when the EXIF data
 * match the values it is built from.
 */
#include "image/bwimage.h"

#include "image/bwiccprofilecheck.h"
#include "image/bwtiffifd.h"

#include <QDebug>
#include <QFile>
#include <QSettings>

#include <lcms2.h>

#include <cmath>
#include <vector>

namespace {

cmsUInt32Number lcmsType(BwImageFormat format)
{
    // Each format is described to Little CMS as four interleaved channels of its sample type; any
    // other format is treated as 8-bit.
    switch (format) {
    case BwImageFormat16:
        return TYPE_RGBA_16;
    case BwImageFormatFloat:
        return TYPE_RGBA_FLT;
    default:
        return TYPE_RGBA_8;
    }
}

cmsHPROFILE openProfile(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return cmsCreate_sRGBProfile();
    return cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));
}

QString profileDescription(cmsHPROFILE profile)
{
    // The first call asks only for the size in bytes; the buffer then holds that many bytes of
    // wide characters plus a terminating zero.
    const cmsUInt32Number bytes = cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", nullptr, 0);
    if (bytes == 0)
        return QString();
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, 0);
    cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", text.data(), bytes);
    return QString::fromWCharArray(text.data());
}

QByteArray saveProfile(cmsHPROFILE profile)
{
    // Two-step save: the first call reports the size, the second fills the buffer, which is then
    // trimmed to the size actually written.
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile, nullptr, &size) || size == 0)
        return QByteArray();
    QByteArray bytes(int(size), '\0');
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
        return QByteArray();
    bytes.resize(int(size));
    return bytes;
}

// Profiles built here carry this creation date (2000-01-01) instead of the
// time of building, so that the same picture always gives the same bytes.
QByteArray saveBuiltProfile(cmsHPROFILE profile)
{
    static const char fixedDate[12] = {0x07, char(0xD0), 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    constexpr int dateOffset = 24;
    QByteArray bytes = saveProfile(profile);
    // Saved profiles shorter than the date field are returned unchanged.
    if (bytes.size() >= dateOffset + int(sizeof fixedDate))
        bytes.replace(dateOffset, int(sizeof fixedDate), fixedDate, int(sizeof fixedDate));
    return bytes;
}

QByteArray buildSrgbProfile()
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    if (!profile)
        return QByteArray();
    const QByteArray bytes = saveBuiltProfile(profile);
    cmsCloseProfile(profile);
    return bytes;
}

// A version 2 display profile of the Adobe RGB (1998) colour space: D65 white,
// its primaries and a single gamma of 563/256, built from the published values.
QByteArray buildAdobeRgbProfile()
{
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    // 563/256 is 2.19921875, and the one curve serves all three channels.
    cmsToneCurve *gamma = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve *curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(gamma);
    if (!profile)
        return QByteArray();
    // Saved as version 2.1 with an English description, so that iccProfileDescription has text to
    // show.
    cmsSetProfileVersion(profile, 2.1);
    cmsMLU *name = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(name, "en", "US", "Adobe RGB (1998)");
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, name);
    cmsMLUfree(name);
    const QByteArray bytes = saveBuiltProfile(profile);
    cmsCloseProfile(profile);
    return bytes;
}

bool hasPlainPixels(const BwImage *image)
{
    // True only for a non-null picture with a pixel buffer in memory.
    return image->imageData && image->imageData->pixels && !image->isNull();
}

bool rationalsEqual(const QVector<BwRational> &values, std::initializer_list<BwRational> expected)
{
    // A different count fails, and each value is compared with the expected one at the same
    // position.
    if (values.size() != int(expected.size()))
        return false;
    int i = 0;
    for (const BwRational &e : expected)
        if (values.at(i++) != e)
            return false;
    return true;
}

} // namespace

bool BwImage::convertToIccProfile(const QByteArray &target)
{
    // A profile that can't be used counts as none: the pixels are sRGB.
    const QByteArray own = bwUsableRgbProfile(icc);
    // When both sides are sRGB, nothing is converted and false is returned.
    if (own.isEmpty() && target.isEmpty())
        return false;
    // Null pictures pass because they have no rows to convert; any other picture needs a plain
    // buffer.
    if (!hasPlainPixels(this) && !isNull()) {
        qDebug() << "convertToIccProfile: picture has no plain pixel buffer";
        return false;
    }
    cmsHPROFILE source = openProfile(own);
    if (!source) {
        qDebug() << "error in input color profile";
        return false;
    }
    cmsHPROFILE destination = openProfile(target);
    if (!destination) {
        cmsCloseProfile(source);
        qDebug() << "error in output color profile";
        return false;
    }
    const cmsUInt32Number type = lcmsType(format);
    // Both sides use the same pixel layout with perceptual intent, and each row is read through
    // data(..., false) and written back through data(..., true).
    cmsHTRANSFORM transform = cmsCreateTransform(source, type, destination, type, INTENT_PERCEPTUAL, 0);
    if (!transform) {
        qDebug() << "Error: failed to create Transform from cmsCreateTransform";
    } else {
        for (int y = 0; y < height; ++y)
            cmsDoTransform(transform, data(0, unsigned(y), false), data(0, unsigned(y), true), cmsUInt32Number(width));
        cmsDeleteTransform(transform);
    }
    // An empty target is stored as the built sRGB profile rather than as empty bytes.
    icc = target.isEmpty() ? srgbProfile() : saveProfile(destination);
    cmsCloseProfile(source);
    cmsCloseProfile(destination);
    return true;
}

QImage BwImage::toQImageCms(const QByteArray &screenProfile)
{
    const QByteArray own = bwUsableRgbProfile(icc);
    // Pictures without a usable profile or without plain pixels take the unmanaged path.
    if (own.isEmpty() || !hasPlainPixels(this))
        return toQImage();
    cmsHPROFILE source = openProfile(own);
    if (!source) {
        qDebug() << "error in input color profile";
        return toQImage();
    }
    cmsHPROFILE screen = openProfile(screenProfile);
    if (!screen) {
        cmsCloseProfile(source);
        qDebug() << "error in output color profile";
        return toQImage();
    }
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
        cmsCloseProfile(source);
        cmsCloseProfile(screen);
        return image;
    }
    // Pre-filled white, so every byte starts at 255 before the transform writes the colour
    // channels.
    image.fill(0xFFFFFFFFu);
    qDebug() << " src profile " << profileDescription(source);
    cmsHTRANSFORM transform = cmsCreateTransform(source, lcmsType(format), screen, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
    // The profiles can be closed as soon as the transform exists.
    cmsCloseProfile(source);
    cmsCloseProfile(screen);
    if (!transform) {
        qDebug() << "Error: failed to create Transform from cmsCreateTransform";
        return toQImage();
    }
    for (int y = 0; y < height; ++y) {
        const uchar *src = data(0, unsigned(y), false);
        uchar *dst = image.scanLine(y);
        cmsDoTransform(transform, src, dst, cmsUInt32Number(width));
        // QImage ARGB32 is B, G, R, A in memory; alpha stays linear.
        for (int x = 0; x < width; ++x) {
            // Alpha comes from the source pixel scaled to 8 bits: 16-bit alpha keeps its top byte,
            // and float alpha is clamped to 0 to 255 and rounded. Example: float 0.5 gives 127.5,
            // which rounds to 128; NaN gives 0.
            const uchar *p = src + qint64(x) * bytesPerPixel();
            int alpha = 0;
            switch (format) {
            case BwImageFormat8:
                alpha = p[3];
                break;
            case BwImageFormat16:
                alpha = reinterpret_cast<const quint16 *>(p)[3] >> 8;
                break;
            case BwImageFormatFloat: {
                const double v = double(reinterpret_cast<const float *>(p)[3]) * 255.0;
                alpha = v >= 255.0 ? 255 : (!(v > 0.0) ? 0 : int(floor(v + 0.5)));
                break;
            }
            }
            dst[x * 4 + 3] = uchar(alpha);
        }
    }
    cmsDeleteTransform(transform);
    return image;
}

QByteArray BwImage::getScreenIccProfile(QWidget *)
{
    // There is no display-profile service here: the screen is sRGB (empty)
    // unless the user names a profile file.
    const QString path = QSettings().value(QStringLiteral("general/screenprofile")).toString();
    if (path.isEmpty())
        return QByteArray();
    QFile file(path);
    // Files over 64 MiB, or files that fail to open, count as no profile, that is sRGB.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024)
        return QByteArray();
    return file.readAll();
}

QString BwImage::iccProfileDescription()
{
    if (icc.isEmpty())
        return QString();
    cmsHPROFILE profile = openProfile(icc);
    if (!profile) {
        qDebug() << "error in color profile";
        return QString();
    }
    const QString text = profileDescription(profile);
    cmsCloseProfile(profile);
    return text;
}

QByteArray BwImage::srgbProfile()
{
    // Built on the first call and shared by every later call.
    static const QByteArray bytes = buildSrgbProfile();
    return bytes;
}

QByteArray BwImage::adobeRgbProfile()
{
    static const QByteArray bytes = buildAdobeRgbProfile();
    return bytes;
}

namespace {

// Converts a grid of colours from the profile to sRGB and looks for any that
// moves by more than one level.
bool measureSrgb(const QByteArray &profile)
{
    cmsHPROFILE source = openProfile(profile);
    if (!source)
        return false;
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform =
        // The few colours are converted through the profiles themselves: no
        // lookup table is worth building for them.
        srgb ? cmsCreateTransform(source, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC,
                                  cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE)
             : nullptr;
    bool same = transform != nullptr;
    if (transform) {
        constexpr int steps = 9;
        // The grid has 9 levels per channel, 0, 32, ..., 224 and 256 capped to 255, so it holds
        // 729 colours.
        std::vector<uchar> in, out(size_t(steps * steps * steps) * 3);
        for (int r = 0; r < steps; ++r)
            for (int g = 0; g < steps; ++g)
                for (int b = 0; b < steps; ++b)
                    for (int v : {r, g, b})
                        in.push_back(uchar(qMin(255, v * 32)));
        cmsDoTransform(transform, in.data(), out.data(), cmsUInt32Number(steps * steps * steps));
        // Stops at the first channel that moves by more than one level.
        for (size_t i = 0; i < in.size() && same; ++i)
            same = std::abs(int(in[i]) - int(out[i])) <= 1;
        cmsDeleteTransform(transform);
    }
    if (srgb)
        cmsCloseProfile(srgb);
    cmsCloseProfile(source);
    // A profile that fails to open or to convert counts as not sRGB.
    return same;
}

} // namespace

bool BwImage::profileIsSrgb(const QByteArray &profile)
{
    if (profile.isEmpty())
        return true;
    // Non-empty profiles are measured through a function-local BwProfileMemo built on measureSrgb.
    static BwProfileMemo srgb(measureSrgb);
    return srgb(profile);
}

void BwImage::testForAdobeRGB()
{
    // Needs both the main directory and the EXIF sub-directory, and decodeExif keeps the latter
    // only when its keepall switch is on.
    if (!ifd || !exifIfd)
        return;
    if (exifIfd->getColorspace() != 65535)
        return;
    // The white point and primaries are compared, in order, with the values buildAdobeRgbProfile
    // is built from.
    if (!rationalsEqual(ifd->getWhitepoint(), {BwRational(313, 1000), BwRational(329, 1000)}))
        return;
    if (!rationalsEqual(ifd->getPrimaryChromaticities(),
                        {BwRational(64, 100), BwRational(33, 100), BwRational(21, 100), BwRational(71, 100),
                         BwRational(15, 100), BwRational(6, 100)}))
        return;
    if (!rationalsEqual(ifd->getYCbCrCoefficients(),
                        {BwRational(299, 1000), BwRational(587, 1000), BwRational(114, 1000)}))
        return;
    qDebug() << "Assigning Adobe RGB profile";
    const QByteArray profile = adobeRgbProfile();
    // If the profile could not be built, the picture keeps its current one.
    if (!profile.isEmpty())
        icc = profile;
}
