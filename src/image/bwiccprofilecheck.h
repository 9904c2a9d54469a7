#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

// The kinds of pixels a colour profile can describe.
enum class BwIccPixels { Rgb, Grey, Cmyk };

// Why `profile` can't be used for pixels of kind `pixels`, as a short text
// for the user: its header gives another size than it has, its tag table
// runs past its end, Little CMS can't open it, or it is made for other
// pixels. Empty when it can be used; an empty profile (none) always can.
QString bwIccProfileProblem(const QByteArray &profile, BwIccPixels pixels = BwIccPixels::Rgb);

// `profile` when RGB pixels can use it, else empty (none, so sRGB): what
// the writers embed and the conversions start from. Every picture of a
// movie usually carries the same profile: it is checked once.
QByteArray bwUsableRgbProfile(const QByteArray &profile);

// The warning for the picture in `fileName` (empty for a picture without a
// file) whose profile can't be used for `reason`.
QString bwUnusableProfileWarning(const QString &fileName, const QString &reason);

// What `measure` says of each profile, measured once: every picture of a
// movie usually carries the same profile. Safe on any thread.
class BwProfileMemo
{
public:
    explicit BwProfileMemo(bool (*measure)(const QByteArray &profile)) : m_measure(measure) {}
    bool operator()(const QByteArray &profile);

private:
    bool (*m_measure)(const QByteArray &profile);
    QMutex m_mutex;
    QHash<QByteArray, bool> m_known;
};
