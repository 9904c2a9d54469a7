/*
 * Checks an ICC profile's structure before passing it to lcms: its size, the size its header
 * claims, and that every tag lies inside it. It then checks that the colour space fits the pixel
 * kind. Results of the RGB check are cached per profile in a mutex-guarded map, so repeated
 * pictures with the same profile are checked only once.
 */
#include "image/bwiccprofilecheck.h"

#include "foundation/bwtexthelpers.h"

#include <QCoreApplication>
#include <QtEndian>

#include <lcms2.h>

namespace {

// The fixed header length; the tag count follows it, then 12-byte tag entries.
constexpr qsizetype headerSize = 128;
constexpr qsizetype tagEntrySize = 12;

quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// The tag table after the header: its count, then offset and size of each
// tag, all of it inside the profile.
bool tagTableFits(const QByteArray &profile)
{
    const qsizetype size = profile.size();
    const quint64 count = bigEndian32(profile, headerSize);
    // The count is checked against the room left before the loop runs, so no entry is read past
    // the end. Example: a 200-byte profile has room for at most (200 − 132) / 12 = 5 tags. Callers
    // must first make sure there are at least 132 bytes.
    if (count > quint64(size - headerSize - 4) / tagEntrySize)
        return false;
    for (quint64 i = 0; i < count; ++i) {
        const qsizetype entry = headerSize + 4 + qsizetype(i) * tagEntrySize;
        const quint64 offset = bigEndian32(profile, entry + 4);
        const quint64 length = bigEndian32(profile, entry + 8);
        // Offset and length are each below 2^32, so their sum can't overflow in 64 bits.
        if (offset + length > quint64(size))
            return false;
    }
    return true;
}

cmsColorSpaceSignature signatureOf(BwIccPixels pixels)
{
    switch (pixels) {
    case BwIccPixels::Grey:
        return cmsSigGrayData;
    case BwIccPixels::Cmyk:
        return cmsSigCmykData;
    default:
        return cmsSigRgbData;
    }
}

// A colour space as the profile names it ("RGB", "GRAY", "CMYK", ...).
QString signatureName(quint32 signature)
{
    QByteArray name(4, '\0');
    qToBigEndian(signature, name.data());
    // Signatures are four ASCII bytes, padded with blanks, as in "RGB ".
    return QString::fromLatin1(name).trimmed();
}

} // namespace

QString bwIccProfileProblem(const QByteArray &profile, BwIccPixels pixels)
{
    // An empty profile means there is none, which is not a problem. The checks run from cheapest
    // to the lcms parse.
    if (profile.isEmpty())
        return QString();
    if (profile.size() < headerSize + 4)
        return QCoreApplication::translate("BwIccProfile", "it has only %1 bytes").arg(profile.size());
    const quint32 claimed = bigEndian32(profile, 0);
    if (claimed != quint64(profile.size()))
        return QCoreApplication::translate("BwIccProfile", "its header gives %1 bytes, but it has %2")
            .arg(claimed)
            .arg(profile.size());
    if (!tagTableFits(profile))
        return QCoreApplication::translate("BwIccProfile", "its tag table runs past its end");
    cmsHPROFILE opened = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    if (!opened)
        return QCoreApplication::translate("BwIccProfile", "it can't be read");
    const cmsColorSpaceSignature space = cmsGetColorSpace(opened);
    cmsCloseProfile(opened);
    const cmsColorSpaceSignature wanted = signatureOf(pixels);
    if (space != wanted)
        return QCoreApplication::translate("BwIccProfile", "it is made for %1 pixels, not for %2 pixels")
            .arg(signatureName(space), signatureName(wanted));
    return QString();
}

QByteArray bwUsableRgbProfile(const QByteArray &profile)
{
    if (profile.isEmpty())
        return profile;
    // The cache is static and shared by every caller. A profile with any problem is replaced by an
    // empty one, so the picture is taken as sRGB.
    static BwProfileMemo usable([](const QByteArray &bytes) { return bwIccProfileProblem(bytes).isEmpty(); });
    return usable(profile) ? profile : QByteArray();
}

bool BwProfileMemo::operator()(const QByteArray &profile)
{
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_known.constFind(profile);
        if (it != m_known.constEnd())
            return it.value();
    }
    // The check runs outside the lock, so a slow parse doesn't block other threads. Two threads
    // may check the same profile at once; the later insert just replaces the entry.
    const bool fact = m_measure(profile);
    QMutexLocker lock(&m_mutex);
    m_known.insert(profile, fact);
    return fact;
}

QString bwUnusableProfileWarning(const QString &fileName, const QString &reason)
{
    // Without a file name, the warning speaks of "a picture" instead.
    if (fileName.isEmpty())
        return QCoreApplication::translate(
                   "BwIccProfile", "The colour profile of a picture can't be used (%1); the picture is taken as sRGB.")
            .arg(reason);
    return QCoreApplication::translate(
               "BwIccProfile",
               "The colour profile of the picture '%1' can't be used (%2); the picture is taken as sRGB.")
        .arg(isolatedPath(fileName), reason);
}
