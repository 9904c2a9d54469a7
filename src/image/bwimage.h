#pragma once

#include "foundation/bwrect.h"
#include "image/bwcolor.h"
#include "image/bwmatrix3d.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

class BwProgress;
class BwTiffIFD;
class QWidget;

// Channel format of a picture; the value is the number of bytes per channel.
// Any int read from a file fits the type, so an unknown value is checked,
// not undefined.
enum BwImageFormat : int {
    BwImageFormat8 = 1,
    BwImageFormat16 = 2,
    BwImageFormatFloat = 4
};

// Pixel memory shared by the pictures that clone one another.
struct BwImageData
{
    int refCount = 1;
    uchar *pixels = nullptr;
    // Bytes the pixel memory holds: at least the picture's, more when reused.
    qint64 capacity = 0;
};

// An RGBA raster of 8-bit, 16-bit or float channels with its ICC profile, EXIF
// directories, text metadata and reader/writer options. 8-bit and 16-bit colour
// holds gamma-encoded values, float linear light; alpha is always linear.
// The lock/unlock calls pin parts of a tiled picture; here they do nothing, so
// every algorithm written against them serves plain and tiled pictures alike.
class BwImage : public QObject
{
    Q_OBJECT

public:
    BwImage();
    BwImage(int w, int h, BwImageFormat format, BwColor colour);
    explicit BwImage(const QImage &image);
    BwImage(const BwImage &other);
    BwImage &operator=(const BwImage &other);
    ~BwImage() override;

    // Returns true when the picture has no pixel memory afterwards (failure or
    // an empty size); false on success.
    virtual bool init(int w, int h, BwImageFormat format, BwColor colour);
    // Address of pixel (x, y); no bounds check. `write` marks a tile modified.
    virtual uchar *data(unsigned x, unsigned y, bool write);

    virtual bool load(const QString &fileName, BwProgress *progress);
    virtual bool save(const QString &fileName, BwProgress *progress, int quality = 90, bool subsampling = true);

    virtual int applyLevels(BwImage *dst, int blackPoint, float gamma, int whitePoint, BwColor neutral);
    virtual void applySharpening(BwImage *dst, float amount);
    virtual void applyGaussianBlur(BwImage *dst, float radius);
    virtual void applyUnsharpMask(BwImage *dst, float amount, float radius, float threshold);
    // The rows top .. top + dst->height - 1 of the unsharp mask, into dst of
    // this picture's width. The blur reads the rows around them, so they come
    // out as in the whole picture's.
    void applyUnsharpMaskRows(BwImage *dst, int top, float amount, float radius, float threshold);
    // Rows (and columns) the unsharp mask of a picture of this size weighs
    // for each pixel: n, odd, centred on it.
    static int unsharpMaskKernel(float radius, int width, int height);
    virtual void applyUnsharpMask_nothread(BwImage *dst, float amount, float radius, float threshold);
    virtual void getHistogram(unsigned int (&histogram)[4][256]);

    virtual void fromQImage(const QImage &image);
    virtual QImage toQImage();
    virtual QImage toQImageCms(const QByteArray &screenProfile);

    virtual void insertImage(int x, int y, BwImage *src, bool rotate180 = false);
    virtual void fill(BwColor colour);
    virtual uchar *scanLine(int y);
    virtual void copyNewFrom(BwImage *src, int x, int y, int w, int h, bool rotate180 = false);
    virtual void copyFrom(BwImage *src, int sx, int sy, int w, int h, int dx, int dy);

    virtual QRgb pixelRgb(int x, int y);
    // Stored values scaled to 0..1; (0, 0, 0, 0) outside the picture.
    virtual BwColor pixel(int x, int y);
    virtual void setPixel(int x, int y, float r, float g, float b, float a);
    // Stores without pinning; the caller has pinned the pixel's tile.
    virtual void setPixelPreLocked(int x, int y, BwColor c);
    virtual void setPixelPreLocked(int x, int y, float r, float g, float b, float a);
    virtual BwImage rot180();
    // Linear-light values; (0, 0, 0, 0) outside the picture.
    virtual void setPixelGamma(int x, int y, float r, float g, float b, float a);
    virtual BwColor pixelGamma(int x, int y);

    virtual BwColor pixelFiltered(float x, float y, bool fullNormalise);
    virtual BwColor filter(int x, int y, int countX, int countY, float *hWeights, float *vWeights,
                           bool fullNormalise, BwRect *lockedRect);
    virtual BwColor filterXYPreLocked(int x, int y, int w, int h, float *weights);
    virtual void blendPixel(int x, int y, float r, float g, float b, float a);

    // Pinning of 256 x 256 blocks; no-ops for a plain picture.
    virtual void lockRow(int y);
    virtual void unlockRow(int y);
    virtual void lock(int x, int y);
    virtual void unlock(int x, int y);
    virtual void lockRect(int x1, int y1, int x2, int y2);
    virtual void unlockRect(int x1, int y1, int x2, int y2);
    virtual void lockRectDiff(BwRect oldRect, BwRect newRect);
    virtual void cleanCache();

    virtual bool scaled(BwImage *source, BwProgress *progress, unsigned w, unsigned h);
    // scaled() with every sample moved by `shift` source pixels, the
    // destination spanning `extent` of them (the whole source when empty).
    bool scaledShifted(BwImage *source, BwProgress *progress, unsigned w, unsigned h, QPointF shift,
                       QSizeF extent = QSizeF());
    virtual bool scaled_nothread(BwImage *source, BwProgress *progress, unsigned w, unsigned h);
    virtual bool scaleImage(BwImage *source, BwProgress *progress, unsigned w, unsigned h);
    virtual bool fastScaled(BwImage *source, BwProgress *progress, unsigned w, unsigned h);
    virtual bool fromData(QByteArray *data, BwProgress *progress);
    virtual bool transform(BwImage *source, BwMatrix3d<float> matrix, BwProgress *progress, bool filtered);
    virtual QRect getCropEstimate();
    virtual bool convertToIccProfile(const QByteArray &target);
    // A new picture turned clockwise by quarter turns; the caller owns it.
    virtual BwImage *rotate(int quarterTurns);
    virtual int orientation();

    void clear();
    void clone(const BwImage *other);
    void clone(const BwImage &other);
    void copyMetaData(const BwImage *other);
    QByteArray iccProfile() const;
    // A new plain picture (caller owns it) of w x h initialised with `colour`,
    // holding the part of this picture that overlaps (x, y, w, h).
    BwImage *getSubImage(int x, int y, unsigned w, unsigned h, BwColor colour);
    void setPixelGammaPreLocked(int x, int y, float r, float g, float b, float a);
    // Kernel pair from a kernel number (numbers outside 1..16 mean Cubic).
    void setDefaultFilter(int filterType);
    void fillGamma();
    // Linear light of every stored code of an 8 or 16-bit format (code^2.2);
    // null for float pictures.
    static const float *linearTable(BwImageFormat format);

    // In-place row conversions for file readers and writers, `count` pixels of
    // this picture's format.
    void RGBtoRGBA(uchar *data, int count);
    void RGBAtoRGB(uchar *data, int count);
    void RGBAinv(uchar *data, int count);
    void RGBAtoRGBAmul(uchar *data, int count);
    void RGBAmulToRGBA(uchar *data, int count);
    void RGBASwapByte(uchar *data, int count);

    // Colour management.
    static QByteArray getScreenIccProfile(QWidget *widget);
    QString iccProfileDescription();
    void testForAdobeRGB();
    // The Adobe RGB (1998) profile that testForAdobeRGB assigns, built once.
    static QByteArray adobeRgbProfile();
    // The sRGB profile pictures converted to sRGB carry, built once.
    static QByteArray srgbProfile();
    // Whether pixels in `profile` are sRGB pixels (within one level of 255):
    // true for no profile and for any sRGB profile, however it is written.
    static bool profileIsSrgb(const QByteArray &profile);

    // EXIF block (a TIFF structure) of a JPEG or Photoshop file.
    void decodeExif(const QByteArray &exif);

    // Suffix lists and names of the file formats.
    static QString imageFileFormatName(const QString &suffix);
    static QStringList imageFileExtentions();
    // Those of imageFileExtentions() that save() can write.
    static QStringList imageFileWriteExtentions();
    static QString imageFileFilterExtentions();
    static QString imageFileFilter();
    static QString imageFileLoslessExtentions();

    // Bytes per pixel and per row of a plain picture.
    int bytesPerPixel() const { return int(format) * 4; }
    qint64 bytesPerLine() const { return qint64(width) * format * 4; }
    bool isNull() const { return width <= 0 || height <= 0; }

    int width = 0;
    int height = 0;
    BwImageFormat format = BwImageFormat8;
    BwImageData *imageData = nullptr;
    float (*filterFunc)(float x, float support) = nullptr;
    float filterSupport = 0.0f;
    QString suffix;
    QString fileName;
    QMap<QByteArray, QVariant> options;
    const float *gammaTable = nullptr;
    bool wrap = false;
    BwTiffIFD *ifd = nullptr;
    BwTiffIFD *exifIfd = nullptr;
    BwTiffIFD *gpsIfd = nullptr;
    QString description;
    QString title;
    QString artist;
    QString copyright;
    QString dateTime;
    QByteArray icc;

protected:
    void initDefault();
    void clearData();
    void deleteDirectories();

    // The arithmetic of the value conversions, shared with the tiled picture.
    static void storePixel(uchar *p, BwImageFormat format, float r, float g, float b, float a);
    static BwColor loadPixel(const uchar *p, BwImageFormat format);
    static void storePixelGamma(uchar *p, BwImageFormat format, float r, float g, float b, float a);
    static BwColor loadPixelGamma(const uchar *p, BwImageFormat format, const float *gammaTable);
    static QRgb loadPixelRgb(const uchar *p, BwImageFormat format);
    // One pixel of `colour` as fill() and the tile fill write it.
    static void fillPixelBytes(uchar *pixel, BwImageFormat format, BwColor colour);
    // Converts `count` pixels starting at `p` to Qt's 0xAARRGGBB; float colour
    // is rounded (plain pictures) or truncated (tiled pictures).
    static void rowToQRgb(const uchar *p, BwImageFormat format, int count, QRgb *out, bool roundFloat);
    static void rowFromQRgb(const QRgb *in, int count, uchar *p);
    // Band-wise conversion to a QImage through data(), for plain and tiled pictures.
    QImage bandedToQImage(bool roundFloat);
    static bool isValidFormat(int format) { return format == 1 || format == 2 || format == 4; }

private:
    // Band-wise row copy shared by copyFrom, copyNewFrom and insertImage.
    void copyRow(BwImage *src, int sx, int sy, int dx, int dy, int count, bool reversed);
};
