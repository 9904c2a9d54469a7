#pragma once

// JPEG data damaged as files get damaged, and pictures detailed enough that
// every part of their data matters.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace DamagedJpeg {

// A picture of many colours, whose data a cut or zeros spoil visibly.
inline QImage detailedPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, ((x / 7 + y / 5) % 2) * 160 + 40, y * 2));
    return image;
}

// Where the marker after the data of scan `n` (from 1) starts; -1 when the
// file has fewer scans.
inline int scanEnd(const QByteArray &jpeg, int n)
{
    int pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = int(jpeg.indexOf("\xff\xda", pos + 1));
        if (pos < 0)
            return -1;
    }
    pos += 2 + (uchar(jpeg[pos + 2]) << 8 | uchar(jpeg[pos + 3]));
    for (; pos + 1 < jpeg.size(); ++pos) {
        const uchar next = uchar(jpeg[pos + 1]);
        if (uchar(jpeg[pos]) == 0xFF && next != 0x00 && next != 0xFF && (next < 0xD0 || next > 0xD7))
            return pos;
    }
    return -1;
}

// `jpeg` with `damage`: "cut in half", "middle zeroed" (its middle third),
// "end marker missing" (harmless to a single scan), "cut after the third
// scan", "cut after the last restart" and "cut before the last restart"
// (its last restart marker kept or not, the rows after it missing),
// "trailing bytes" after the end marker (harmless), "not a picture" (all
// zeros), "empty"; any other name leaves it whole.
inline QByteArray damaged(QByteArray jpeg, const QString &damage)
{
    const int third = int(jpeg.size() / 3);
    int restart = -1;
    for (char code = '\xd0'; code != '\xd8'; ++code)
        restart = qMax(restart, int(jpeg.lastIndexOf(QByteArray("\xff") + code)));
    if (damage == QLatin1String("cut in half"))
        jpeg.truncate(jpeg.size() / 2);
    else if (damage == QLatin1String("cut after the third scan") && scanEnd(jpeg, 3) > 0)
        jpeg.truncate(scanEnd(jpeg, 3));
    else if (damage == QLatin1String("cut after the last restart") && restart > 0)
        jpeg.truncate(restart + 2);
    else if (damage == QLatin1String("cut before the last restart") && restart > 0)
        jpeg.truncate(restart);
    else if (damage == QLatin1String("trailing bytes"))
        jpeg += QByteArray(3000, '\x5a') + QByteArray("\xff\xd8\xff", 3);
    else if (damage == QLatin1String("middle zeroed"))
        jpeg.replace(third, third, QByteArray(third, '\0'));
    else if (damage == QLatin1String("end marker missing"))
        jpeg.chop(2);
    else if (damage == QLatin1String("not a picture"))
        jpeg.fill('\0');
    else if (damage == QLatin1String("empty"))
        jpeg.clear();
    return jpeg;
}

} // namespace DamagedJpeg
