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

// `jpeg` with `damage`: "cut in half", "middle zeroed" (its middle third),
// "end marker missing" (harmless), "not a picture" (all zeros), "empty";
// any other name leaves it whole.
inline QByteArray damaged(QByteArray jpeg, const QString &damage)
{
    const int third = int(jpeg.size() / 3);
    if (damage == QLatin1String("cut in half"))
        jpeg.truncate(jpeg.size() / 2);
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
