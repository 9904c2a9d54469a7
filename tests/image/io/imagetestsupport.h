#pragma once

// Shared fixtures of the image file tests: patterned pictures, ICC profiles
// and the external tools that check interoperability.

#include "image/bwimage.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

#include <lcms2.h>
#include <tiffio.h>

#include <cmath>
#include <cstring>

namespace imagetest {

// Start of a test case that reads settings and writes to a scratch folder:
// settings in test mode and cleared; true when the folder is usable.
inline bool startCleanSettings(const QTemporaryDir &dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    return dir.isValid();
}

// Sample value of channel c at (x, y), different across pixels and channels.
inline quint32 sample(int x, int y, int c)
{
    return quint32(x * 37 + y * 101 + c * 53 + (x * y) % 17);
}

// A w x h picture with distinct values everywhere; alpha varies unless opaque.
inline void fillPattern(BwImage &image, int w, int h, BwImageFormat format, bool opaque = true)
{
    image.init(w, h, format, BwColor(0, 0, 0, 0));
    for (int y = 0; y < h; ++y) {
        image.lockRow(y);
        for (int x = 0; x < w; ++x) {
            uchar *p = image.data(unsigned(x), unsigned(y), true);
            for (int c = 0; c < 4; ++c) {
                const bool alpha = c == 3;
                const quint32 v = sample(x, y, c);
                switch (format) {
                case BwImageFormat8:
                    p[c] = alpha && opaque ? 255 : uchar(alpha ? 128 + v % 128 : v);
                    break;
                case BwImageFormat16:
                    reinterpret_cast<quint16 *>(p)[c] =
                        alpha && opaque ? 65535 : quint16(alpha ? 32768 + (v * 97) % 32768 : (v * 257 + 3) & 0xFFFF);
                    break;
                case BwImageFormatFloat:
                    reinterpret_cast<float *>(p)[c] =
                        alpha && opaque ? 1.0f : float(alpha ? 0.5 + (v % 500) / 999.0 : (v % 1000) / 999.0);
                    break;
                }
            }
        }
        image.unlockRow(y);
    }
}

// Largest difference of any channel value between two pictures of one format;
// -1 when size or format differ.
inline double maxDifference(BwImage &a, BwImage &b, bool withAlpha = true)
{
    if (a.width != b.width || a.height != b.height || a.format != b.format)
        return -1;
    double worst = 0;
    for (int y = 0; y < a.height; ++y) {
        a.lockRow(y);
        b.lockRow(y);
        for (int x = 0; x < a.width; ++x) {
            const uchar *p = a.data(unsigned(x), unsigned(y), false);
            const uchar *q = b.data(unsigned(x), unsigned(y), false);
            for (int c = 0; c < (withAlpha ? 4 : 3); ++c) {
                double d = 0;
                switch (a.format) {
                case BwImageFormat8:
                    d = std::abs(int(p[c]) - int(q[c]));
                    break;
                case BwImageFormat16:
                    d = std::abs(int(reinterpret_cast<const quint16 *>(p)[c])
                                 - int(reinterpret_cast<const quint16 *>(q)[c]));
                    break;
                case BwImageFormatFloat:
                    d = std::fabs(reinterpret_cast<const float *>(p)[c] - reinterpret_cast<const float *>(q)[c]);
                    break;
                }
                worst = std::max(worst, d);
            }
        }
        a.unlockRow(y);
        b.unlockRow(y);
    }
    return worst;
}

// The 8-bit R, G, B, A bytes of a picture (high bytes of 16-bit channels).
inline QByteArray rgba8(BwImage &image)
{
    QByteArray bytes;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uchar *p = image.data(unsigned(x), unsigned(y), false);
            for (int c = 0; c < 4; ++c)
                bytes += char(image.format == BwImageFormat16 ? p[2 * c + 1] : p[c]);
        }
    }
    return bytes;
}

// An sRGB ICC profile (a grey one of gamma 2.2 with grey set) carrying the
// given description.
inline QByteArray iccProfile(const char *description, bool grey = false)
{
    cmsToneCurve *gamma = grey ? cmsBuildGamma(nullptr, 2.2) : nullptr;
    cmsHPROFILE profile = grey ? cmsCreateGrayProfile(cmsD50_xyY(), gamma) : cmsCreate_sRGBProfile();
    if (gamma)
        cmsFreeToneCurve(gamma);
    cmsMLU *text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", description);
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(int(size), 0);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// The ICC profile of the APP2 markers of the JPEG data that starts at
// `from`, its pieces joined in sequence order; empty without one. Read
// marker by marker, not by the program's decoder.
inline QByteArray jpegIccProfile(const QByteArray &jpeg, qsizetype from = 0)
{
    QMap<int, QByteArray> pieces;
    for (qsizetype pos = from + 2; pos + 4 <= jpeg.size() && uchar(jpeg[pos]) == 0xFF;) {
        const int marker = uchar(jpeg[pos + 1]);
        const int length = uchar(jpeg[pos + 2]) << 8 | uchar(jpeg[pos + 3]);
        if (marker == 0xDA || marker == 0xD9)
            break;
        if (marker == 0xE2 && length >= 16 && jpeg.mid(pos + 4, 12) == QByteArray("ICC_PROFILE\0", 12))
            pieces.insert(uchar(jpeg[pos + 16]), jpeg.mid(pos + 18, length - 16));
        pos += 2 + length;
    }
    QByteArray icc;
    for (const QByteArray &piece : std::as_const(pieces))
        icc += piece;
    return icc;
}

// A JPEG file with an APP1 marker holding the EXIF block `exif` (a TIFF
// structure) right after its start, as cameras write it.
inline QByteArray jpegWithExif(const QByteArray &jpeg, const QByteArray &exif)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + exif;
    const int length = int(payload.size()) + 2;
    return jpeg.left(2) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + payload + jpeg.mid(2);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool haveTool(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// Runs a tool and returns its standard output; the exit code goes to *code.
inline QByteArray runTool(const QString &program, const QStringList &arguments, int *code = nullptr,
                          QByteArray *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1)) {
        process.kill();
        process.waitForFinished();
    }
    if (code)
        *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (errors)
        *errors = process.readAllStandardError();
    return process.readAllStandardOutput();
}

// An uncompressed or LZW striped 8-bit RGB file written straight with libtiff;
// with `writtenRows`, only the first rows hold data.
inline QByteArray stripedRgbFile(const QString &path, int w, int h, int rowsPerStrip, quint16 compression,
                                 int writtenRows = -1)
{
    TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    QByteArray row(w * 3, 0);
    for (int y = 0; y < (writtenRows < 0 ? h : writtenRows); ++y) {
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = char(sample(x, y, c));
        TIFFWriteScanline(tif, row.data(), quint32(y), 0);
    }
    TIFFClose(tif);
    return readFile(path);
}

// A small Bayer-pattern DNG of a grey ramp with a brighter green channel.
inline bool writeDng(const QString &path, int w, int h)
{
    TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "w");
    if (!tif)
        return false;
    const quint8 version[4] = {1, 4, 0, 0};
    const quint16 repeat[2] = {2, 2};
    const quint8 pattern[4] = {0, 1, 1, 2};
    const float colorMatrix[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    const float neutral[3] = {1.0f, 1.0f, 1.0f};
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, 0);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, 32803);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, h);
    TIFFSetField(tif, TIFFTAG_MAKE, "Spinforge");
    TIFFSetField(tif, TIFFTAG_MODEL, "Test rig");
    TIFFSetField(tif, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
    TIFFSetField(tif, TIFFTAG_CFAPATTERN, 4, pattern);
    TIFFSetField(tif, TIFFTAG_DNGVERSION, version);
    TIFFSetField(tif, TIFFTAG_DNGBACKWARDVERSION, version);
    TIFFSetField(tif, TIFFTAG_UNIQUECAMERAMODEL, "Spinforge Test rig");
    TIFFSetField(tif, TIFFTAG_COLORMATRIX1, 9, colorMatrix);
    TIFFSetField(tif, TIFFTAG_CALIBRATIONILLUMINANT1, 21);
    TIFFSetField(tif, TIFFTAG_ASSHOTNEUTRAL, 3, neutral);
    QVector<quint16> row(w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            row[x] = quint16(4000 + 200 * x + 100 * y);
        TIFFWriteScanline(tif, row.data(), quint32(y), 0);
    }
    TIFFClose(tif);
    return true;
}


} // namespace imagetest

#define SF_REQUIRE_TOOL(name)                                                                                          \
    do {                                                                                                               \
        if (!imagetest::haveTool(QStringLiteral(name)))                                                                \
            QSKIP(name " is not installed");                                                                           \
    } while (false)
