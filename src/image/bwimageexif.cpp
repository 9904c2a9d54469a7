/*
 * Reads a picture's EXIF block as a TIFF directory that replaces the stored one. It then copies
 * text tags, the EXIF sub-directory and the GPS sub-directory into the picture as each QSettings
 * switch allows, and every switch defaults to on.
 */
#include "image/bwimage.h"

#include "image/bwtiffifd.h"

#include <QBuffer>
#include <QDebug>
#include <QSettings>

void BwImage::decodeExif(const QByteArray &exif)
{
    // QBuffer needs a modifiable byte array, so the const input is copied.
    QByteArray bytes = exif;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto *directory = new BwTiffIFD(&buffer);
    // The previous directory is dropped before parsing, so a bad header leaves ifd null.
    delete ifd;
    ifd = nullptr;
    if (!directory->readTIFFHeader()) {
        delete directory;
        return;
    }
    ifd = directory;

    QSettings settings;
    const auto enabled = [&settings](const char *key) {
        return settings.value(QLatin1String("bwimage/exif/") + QLatin1String(key), true).toBool();
    };
    const struct {
        const char *key;
        int tag;
        QString *field;
    } texts[] = {
        {"readtitle", 269, &title},
        {"readdescription", 270, &description},
        {"readartist", 315, &artist},
        {"readcopyright", 33432, &copyright},
        {"readdatetime", 306, &dateTime},
    };
    // An empty tag never overwrites a field that already holds text.
    for (const auto &t : texts) {
        if (!enabled(t.key))
            continue;
        const QString text = ifd->getAsciiTag(t.tag);
        if (!text.isEmpty())
            *t.field = text;
    }

    if (enabled("keepall")) {
        delete exifIfd;
        // The sub-directory is replaced only when keepall is on; testForAdobeRGB needs it.
        exifIfd = ifd->getExifIFD();
    }
    if (enabled("readgps")) {
        delete gpsIfd;
        gpsIfd = ifd->getGpsIFD();
        if (gpsIfd) {
            qDebug() << "Lat/Lon:" << gpsIfd->getLatitude() << "," << gpsIfd->getLongitude();
            qDebug() << "Direction:" << gpsIfd->getDirection();
            qDebug() << "Timestamp:" << gpsIfd->getGpsTimestamp();
        }
    }
    buffer.close();
}
