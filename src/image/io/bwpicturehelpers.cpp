/*
 * Small picture helpers: pixel maps over 32-bit copies (sepia, grey, fading, low-key and high-key
 * masks), quarter-turn rotation, edge-extending borders, conversion to a fixed 256-colour palette,
 * a labelled grid picture, and encoding to or decoding from bytes. Encoding goes through the
 * program's PNG and JPEG writers into a QBuffer and keeps their error text; decoding sends data
 * with the PNG signature to the row decoder and anything else to Qt's reader.
 */
#include "image/io/bwpicturehelpers.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/io/bwimagereaderwriterjpeg.h"
#include "image/io/bwimagereaderwriterpng.h"
#include "image/io/bwpngcodec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QVector>

#include <cstring>

QVector<QRgb> macColorTable()
{
    QVector<QRgb> table(256);
    // Each entry becomes an opaque 0xAARRGGBB value.
    for (int i = 0; i < 256; ++i)
        table[i] = 0xFF000000u | QRgb(MacPalette[i][0]) << 16 | QRgb(MacPalette[i][1]) << 8 | QRgb(MacPalette[i][2]);
    return table;
}

namespace {

QImage as32Bit(const QImage &image)
{
    // A picture already in a 32-bit format is used as it is; any other is converted so that its
    // pixels read as QRgb.
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
               ? image
               : image.convertToFormat(QImage::Format_ARGB32);
}

// Applies `f` to every pixel of a 32-bit copy, giving a Format_RGB32 picture.
template <typename Function> QImage mapPixels(const QImage &image, Function f)
{
    const QImage source = as32Bit(image);
    QImage result(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto *s = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *d = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            d[x] = f(s[x]);
    }
    return result;
}

// The exposure overlay of channel values already reduced to 0..15.
QRgb tinted(int r, int g, int b)
{
    // Red is raised by 128 and each channel scaled up: r = 15 gives 128 + 120 + 7 = 255, g = 15
    // gives 127, r = 1 gives 136.
    return QRgb(128 + 8 * r + r / 2) << 16 | QRgb(8 * g + g / 2) << 8 | QRgb(8 * b + b / 2);
}

template <typename Function> void mapInPlace(QImage *image, Function f)
{
    for (int y = 0; y < image->height(); ++y) {
        auto *p = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x)
            p[x] = f(p[x]);
    }
}

int luminance(QRgb v)
{
    // The weights sum to 255, so white gives 65025 >> 8 = 254.
    return (80 * qRed(v) + 160 * qGreen(v) + 15 * qBlue(v)) >> 8;
}

QImage rotated(const QImage &image, int quarterTurns)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();
    // Every pixel is written, so the ARGB32 result starts uninitialised safely; quarter turns
    // other than 2 swap width and height.
    QImage result(quarterTurns == 2 ? w : h, quarterTurns == 2 ? h : w, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const auto *s = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (quarterTurns) {
            case 1:
                // Pixel (x, y) goes to (y, w - 1 - x): in a 4 by 2 picture, (3, 0) lands at (0,
                // 0).
                result.setPixel(y, w - 1 - x, s[x]);
                break;
            case 2:
                result.setPixel(w - 1 - x, h - 1 - y, s[x]);
                break;
            default:
                // Turns other than 1 and 2 map (x, y) to (h - 1 - y, x): in a 4 by 2 picture, (0,
                // 0) lands at (1, 0).
                result.setPixel(h - 1 - y, x, s[x]);
                break;
            }
        }
    }
    return result;
}

template <typename Writer, typename... Args> BwEncodedPicture writeToBytes(BwImage *image, Args... args)
{
    BwEncodedPicture encoded;
    // A null picture, or one with no width, gives empty bytes and no error text.
    if (!image || image->width == 0)
        return encoded;
    QBuffer buffer(&encoded.bytes);
    buffer.open(QIODevice::WriteOnly);
    Writer writer(image, args...);
    BwErrorCollector errors;
    if (!writer.save(&buffer, &errors)) {
        encoded.bytes.clear();
        encoded.error = errors.errors.isEmpty() ? QCoreApplication::translate("BwImageWriter", "the writer failed")
                                                : errors.errors.join(QStringLiteral("; "));
    }
    return encoded;
}

} // namespace

// A 6 by 6 by 6 cube of channel levels 255 to 0 in steps of 51, leaving out black (215 entries),
// then ten-step ramps of red, green, blue and grey (40), then black: 256 in all.
const int MacPalette[256][3] = {
#define SF_CUBE_B(r, g) {r, g, 255}, {r, g, 204}, {r, g, 153}, {r, g, 102}, {r, g, 51}, {r, g, 0}
#define SF_CUBE_G(r)                                                                                                   \
    SF_CUBE_B(r, 255), SF_CUBE_B(r, 204), SF_CUBE_B(r, 153), SF_CUBE_B(r, 102), SF_CUBE_B(r, 51), SF_CUBE_B(r, 0)
    SF_CUBE_G(255), SF_CUBE_G(204), SF_CUBE_G(153), SF_CUBE_G(102), SF_CUBE_G(51),
    SF_CUBE_B(0, 255), SF_CUBE_B(0, 204), SF_CUBE_B(0, 153), SF_CUBE_B(0, 102), SF_CUBE_B(0, 51),
    {0, 0, 255}, {0, 0, 204}, {0, 0, 153}, {0, 0, 102}, {0, 0, 51},
#undef SF_CUBE_G
#undef SF_CUBE_B
#define SF_RAMP(R, G, B)                                                                                               \
    {R(238), G(238), B(238)}, {R(221), G(221), B(221)}, {R(187), G(187), B(187)}, {R(170), G(170), B(170)},             \
        {R(136), G(136), B(136)}, {R(119), G(119), B(119)}, {R(85), G(85), B(85)}, {R(68), G(68), B(68)},               \
        {R(34), G(34), B(34)}, {R(17), G(17), B(17)}
#define SF_ON(v) v
#define SF_OFF(v) 0
    SF_RAMP(SF_ON, SF_OFF, SF_OFF), SF_RAMP(SF_OFF, SF_ON, SF_OFF), SF_RAMP(SF_OFF, SF_OFF, SF_ON),
    SF_RAMP(SF_ON, SF_ON, SF_ON),
#undef SF_ON
#undef SF_OFF
#undef SF_RAMP
    {0, 0, 0}};

void fadeImage(QImage *image, float factor)
{
    // Only alpha changes, scaled and truncated: alpha 255 with factor 0.5 gives 127.
    mapInPlace(image, [factor](QRgb v) { return (v & 0x00FFFFFFu) | QRgb(int(qAlpha(v) * factor)) << 24; });
}

void fillRectangle(QImage &image, int x, int y, int w, int h, unsigned int value)
{
    // Rows and columns are not clipped: the rectangle must lie inside a 32-bit image.
    for (int row = y; row < y + h; ++row) {
        auto *p = reinterpret_cast<QRgb *>(image.scanLine(row)) + x;
        std::fill(p, p + w, QRgb(value));
    }
}

QImage lowKeyMask(const QImage &image)
{
    return mapPixels(image, [](QRgb v) -> QRgb {
        const int r = qRed(v), g = qGreen(v), b = qBlue(v);
        // Any channel from 16 up gives 0x00FFFFFF; pure black stays; near-black is tinted: (3, 0,
        // 0) gives red 128 + 24 + 1 = 153.
        if (r >= 16 || g >= 16 || b >= 16)
            return 0x00FFFFFFu;
        if (r == 0 && g == 0 && b == 0)
            return v;
        return tinted(r, g, b);
    });
}

QImage highKeyMask(const QImage &image)
{
    return mapPixels(image, [](QRgb v) -> QRgb {
        const int r = qRed(v), g = qGreen(v), b = qBlue(v);
        // Any channel under 240 gives opaque black; pure white stays; others are tinted by their
        // excess over 240: (250, 255, 240) gives red 213, green 127, blue 0.
        if (r < 240 || g < 240 || b < 240)
            return 0xFF000000u;
        if (r == 255 && g == 255 && b == 255)
            return v;
        return tinted(r - 240, g - 240, b - 240);
    });
}

void insertImage(QImage &dst, int x, int y, const QImage &src)
{
    // Copies whole rows without clipping: dst must be 32-bit and large enough at (x, y).
    const QImage source = src.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < source.height(); ++row)
        memcpy(reinterpret_cast<QRgb *>(dst.scanLine(y + row)) + x, source.constScanLine(row),
               size_t(source.width()) * sizeof(QRgb));
}

void convertToSepia(QImage *image)
{
    mapInPlace(image, [](QRgb v) {
        const int y = luminance(v);
        return qRgb(y, 7 * y / 10, y / 4);
    });
}

void convertToGrayscale(QImage *image)
{
    mapInPlace(image, [](QRgb v) {
        const int y = luminance(v);
        return qRgb(y, y, y);
    });
}

QImage convertToMac(const QImage &image)
{
    if (image.isNull())
        return QImage();
    // The table is built once, at the first call.
    static const QVector<QRgb> table = macColorTable();
    // Returned as it is only when it already uses exactly this palette.
    if (image.format() == QImage::Format_Indexed8 && image.colorTable() == table)
        return image;
    // Qt keeps a picture that is indexed already as it is, whatever its
    // palette: every picture is mapped by its colours.
    return as32Bit(image).convertToFormat(QImage::Format_Indexed8, table);
}

QImage convertToMac(BwImage &image)
{
    return convertToMac(image.toQImage());
}

QImage imageRot90(const QImage &image)
{
    return rotated(image, 1);
}

QImage imageRot180(const QImage &image)
{
    return rotated(image, 2);
}

QImage imageRot270(const QImage &image)
{
    return rotated(image, 3);
}

QImage imageGrowBorder(const QImage &image, int n)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    if (w == 0 || h == 0)
        return image;
    QImage result(w + 2 * n, h + 2 * n, QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        // qBound clamps to the nearest edge pixel: with n = 2, rows 0 to 2 of the result all
        // repeat source row 0.
        const auto *s = reinterpret_cast<const QRgb *>(source.constScanLine(qBound(0, y - n, h - 1)));
        auto *d = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            d[x] = s[qBound(0, x - n, w - 1)];
    }
    // The bordered picture goes back to the caller's format.
    return result.convertToFormat(image.format());
}

QImage getHolodeck(int n)
{
    static const Qt::GlobalColor gridColours[] = {Qt::darkRed,  Qt::darkGreen,  Qt::darkBlue,
                                                  Qt::darkCyan, Qt::darkYellow, Qt::darkGray};
    const QString faces[] = {QCoreApplication::translate("BwImage", "front"),
                             QCoreApplication::translate("BwImage", "right"),
                             QCoreApplication::translate("BwImage", "back"),
                             QCoreApplication::translate("BwImage", "left"),
                             QCoreApplication::translate("BwImage", "up"),
                             QCoreApplication::translate("BwImage", "down")};
    // Face numbers outside 0 to 5 are clamped to the nearest face.
    const int face = qBound(0, n, 5);
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(QColor(gridColours[face]));
    // Lines at 0, 15, up to 255: 18 each way.
    for (int i = 0; i < 256; i += 15) {
        painter.drawLine(i, 0, i, 255);
        painter.drawLine(0, i, 255, i);
    }
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(30);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, faces[face]);
    painter.end();
    return image;
}

BwEncodedPicture encodePNG(BwImage *image)
{
    return writeToBytes<BwImageReaderWriterPng>(image);
}

BwEncodedPicture encodeJpeg(BwImage *image, int quality)
{
    return writeToBytes<BwImageReaderWriterJpeg>(image, quality, true);
}

QByteArray getImagePNG(BwImage *image)
{
    return encodePNG(image).bytes;
}

QByteArray getImagePNG(const QImage &image)
{
    BwImage picture(image);
    return getImagePNG(&picture);
}

QByteArray getImageJpeg(BwImage *image, int quality)
{
    return encodeJpeg(image, quality).bytes;
}

QByteArray getImageJpeg(const QImage &image, int quality)
{
    BwImage picture(image);
    return getImageJpeg(&picture, quality);
}

QByteArray getImageQtPNG(const QImage &image)
{
    // Qt's own PNG writer; its result is not checked, so a failure gives whatever bytes were
    // written.
    QByteArray bytes;
    if (image.width() == 0)
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray imageToBase64(const QImage &image)
{
    // No width check here, unlike getImageQtPNG.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

QImage imageFromBase64(const QByteArray &text)
{
    return decodePicture(QByteArray::fromBase64(text));
}

QImage decodePicture(const QByteArray &bytes, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Data without the eight-byte PNG signature goes to Qt's reader, which detects the format
    // itself.
    if (!bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8))) {
        QImageReader reader(&buffer);
        const QImage image = reader.read();
        if (image.isNull() && error)
            *error = reader.errorString();
        return image;
    }
    BwPngDecoder decoder(&buffer);
    decoder.setTakeGrey(true);
    bool whole = decoder.start();
    QImage image;
    if (whole) {
        // RGBX or RGBA 8888 so that each row is filled directly with the decoder's RGBA bytes.
        image = QImage(decoder.width(), decoder.height(),
                       decoder.opaque() ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888);
        whole = !image.isNull();
        // Stops at the first row that fails; finish() runs only after every row was read.
        for (int y = 0; whole && y < image.height(); ++y)
            whole = decoder.readRow(image.scanLine(y));
        whole = whole && decoder.finish();
    }
    if (!whole) {
        if (error)
            *error = decoder.failureText();
        return QImage();
    }
    // Converted to the 32-bit formats the helpers above read as QRgb.
    return image.convertToFormat(decoder.opaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32);
}

unsigned int b2v(char c)
{
    // Read as unsigned so bytes above 127 aren't sign-extended: char -1 gives 255.
    return static_cast<unsigned char>(c);
}
