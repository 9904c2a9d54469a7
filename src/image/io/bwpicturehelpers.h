#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

class BwImage;

// Helpers on 32-bit QImages (0xAARRGGBB pixels) for overlays, previews and
// hotspot pictures, and the conversion of pictures to PNG and JPEG bytes.

// The classic 256-colour system palette: a 6 x 6 x 6 cube without black,
// ramps of red, green, blue and grey, and black last.
extern const int MacPalette[256][3];
// That palette as a colour table.
QVector<QRgb> macColorTable();

void fadeImage(QImage *image, float factor);
void fillRectangle(QImage &image, int x, int y, int w, int h, unsigned int value);
QImage lowKeyMask(const QImage &image);
QImage highKeyMask(const QImage &image);
void insertImage(QImage &dst, int x, int y, const QImage &src);
void convertToSepia(QImage *image);
void convertToGrayscale(QImage *image);
QImage convertToMac(const QImage &image);
QImage convertToMac(BwImage &image);

QImage imageRot90(const QImage &image);
QImage imageRot180(const QImage &image);
QImage imageRot270(const QImage &image);
QImage imageGrowBorder(const QImage &image, int n);
QImage getHolodeck(int n);

// A picture encoded in memory, or why the writer refused it (the bytes are
// then empty).
struct BwEncodedPicture
{
    QByteArray bytes;
    QString error;
};
BwEncodedPicture encodePNG(BwImage *image);
BwEncodedPicture encodeJpeg(BwImage *image, int quality);

// PNG and JPEG files in memory, written by the program's own writers;
// empty for a picture of width 0 or one the writer refuses.
QByteArray getImagePNG(BwImage *image);
QByteArray getImagePNG(const QImage &image);
QByteArray getImageJpeg(BwImage *image, int quality);
QByteArray getImageJpeg(const QImage &image, int quality);
// PNG bytes written by Qt.
QByteArray getImageQtPNG(const QImage &image);
QByteArray imageToBase64(const QImage &image);
QImage imageFromBase64(const QByteArray &text);
// A picture file in memory, decoded; null, with the reason in error (may be
// null), when it can't be. PNG data goes through the program's own decoder,
// so that no library writes its complaints to standard error.
QImage decodePicture(const QByteArray &bytes, QString *error = nullptr);

unsigned int b2v(char c);
