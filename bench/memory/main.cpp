// Writes the pictures and the template project of the memory benchmark
// (run.sh), one picture a folder, each the largest of its kind the readers
// accept.
//
// bench_memory pictures <folder> [side [kind ...]]   (default 12600, every kind)
//   <folder>/<kind>/picture.<suffix> for each kind (kept when present):
//   PNG 8-bit, 16-bit, 8-bit with alpha, palette, and 16-bit interlaced (at
//   the interlaced limit); TIFF 8-bit, 16-bit, float, grey, palette and CMYK
//   (Deflate); Photoshop 8-bit; JPEG baseline and progressive, 4:2:0 and
//   4:4:4 (progressive 4:4:4 at the largest size the reader takes, and
//   beyond it at the side asked for, where it is refused); the same as
//   noisy "photo" pictures, which compress as photographs do. Prints each
//   kind and its size, one a line.
// bench_memory camera <camera folder> <folder>
//   from the camera-like pictures pic_NNN.jpg of the first folder
//   (bench/camera-pictures.sh), of W x H pixels: <folder>/camera-WxH[-444]
//   [-progressive]/pic_NNN.jpg, the same pixels and profile saved at quality
//   92 as baseline and progressive, 4:2:0 and 4:4:4 (kept when present), so
//   that a progressive file holds the coefficients of its baseline one.
//   Prints each kind and its size, one a line.
// bench_memory template <project file> <columns> [<width> <height>]
//   a project of a row of pictures with one HTML5 output of 640 x 480 (its
//   pictures and player configuration, no page); given a picture size, the
//   output is level tiles instead: 256-pixel tiles, levels halved from that
//   full size down to one tile.
// bench_memory compare <folder> <folder>
//   PSNR of every JPEG or PNG picture of the first folder against the same
//   one of the second, over all of them.

#include "image/bwimage.h"
#include "image/io/bwjpegcodec.h"
#include "image/io/bwpngcodec.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputitem.h"
#include "skin/skinconfigmaps.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>

#include <png.h>
#include <tiffio.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A smooth picture with some texture, as a stitched panorama or a scan may
// be: rows of RGBA in 0..1, from tables of one row and one column.
class Pattern
{
public:
    // Precomputes one texture offset per column and colour channel, 0.08 times a sine whose phase
    // moves by one radian from channel to channel. `side` also sets the scale of the ramps in
    // row(), and `across` holds exactly `side` columns, so row() must never be asked for a wider
    // row.
    explicit Pattern(int side) : side(side), across(size_t(side) * 3)
    {
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c)
                across[size_t(3 * x + c)] = 0.08f * std::sin(float(x) * 0.013f + float(c));
    }

    // Writes w RGBA pixels of row y into out, 4 * w floats. Red ramps across, green ramps down and
    // blue is their mean; each is mapped into 0.1..0.9, shifted by the column texture times a
    // cosine of the row, then clamped to 0..1. At x = 0, y = 0, for example, red is 0.1 and green
    // is 0.1 + 0.08 * sin(1), about 0.167.
    void row(int y, int w, bool alpha, float *out) const
    {
        const float v = float(y) / float(side), down = std::cos(float(y) * 0.011f);
        for (int x = 0; x < w; ++x) {
            const float u = float(x) / float(side);
            const float base[3] = {u, v, 0.5f * (u + v)};
            for (int c = 0; c < 3; ++c)
                out[4 * x + c] = std::fmin(1.0f, std::fmax(0.0f, 0.1f + 0.8f * base[c] + across[size_t(3 * x + c)] * down));
            // Alpha, when asked for, ramps from 0.5 at the left edge towards 1 at the right;
            // otherwise every pixel is opaque.
            out[4 * x + 3] = alpha ? 0.5f + 0.5f * u : 1.0f;
        }
    }

private:
    int side;
    std::vector<float> across;
};

// Writes a w x h PNG of the pattern through libpng one row at a time, so no whole picture is held.
// Returns false if the file cannot be opened or libpng reports an error.
bool writePng(const QString &path, int w, int h, int bits, int colourType, bool interlaced)
{
    FILE *f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so any later failure frees its structures,
    // closes the file and returns false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    // Compression level 1 is the fastest zlib level that still compresses.
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), bits, colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A palette picture gets 256 entries: red rising, green falling and blue at half the index.
    // These are the same colours writeTiff gives its palette kind.
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[256];
        for (int i = 0; i < 256; ++i)
            palette[i] = {png_byte(i), png_byte(255 - i), png_byte(i / 2)};
        png_set_PLTE(png, info, palette, 256);
    }
    png_write_info(png, info);
    // Samples a pixel: 1 for the palette index, 4 for RGBA, 3 for RGB.
    const int channels = colourType == PNG_COLOR_TYPE_PALETTE ? 1 : (colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 3);
    // With Adam7, libpng returns the number of passes and expects every row once per pass, picking
    // out that pass's pixels itself. The whole pattern is therefore computed and written once per
    // pass.
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    const Pattern pattern(w);
    std::vector<float> rgba(size_t(w) * 4);
    std::vector<png_byte> row(size_t(w) * size_t(channels) * size_t(bits / 8));
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            pattern.row(y, w, channels == 4, rgba.data());
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < channels; ++c) {
                    // A palette pixel takes the red sample as its index, so the index rises across
                    // the picture.
                    const float v = channels == 1 ? rgba[size_t(4 * x)] : rgba[size_t(4 * x + c)];
                    if (bits == 16) {
                        const quint16 s = quint16(v * 65535.0f + 0.5f);
                        // PNG stores 16-bit samples most significant byte first, two bytes a
                        // sample; 1.0 maps to 65535.
                        qToBigEndian(s, &row[size_t(2 * (channels * x + c))]);
                    } else {
                        row[size_t(channels * x + c)] = png_byte(v * 255.0f + 0.5f);
                    }
                }
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

enum class TiffKind { Rgb8, Rgb16, Float, Grey, Palette, Cmyk };

// Writes a w x h Deflate-compressed TIFF of the pattern one scanline at a time, in the sample
// layout of `kind`. Returns false if the file cannot be created or a scanline fails.
bool writeTiff(const QString &path, int w, int h, TiffKind kind)
{
    // The "8" in the mode asks libtiff for a BigTIFF file, whose 64-bit offsets let the file grow
    // past 4 GiB.
    TIFF *tif = TIFFOpen(QFile::encodeName(path).constData(), "w8");
    if (!tif)
        return false;
    const int samples = kind == TiffKind::Grey || kind == TiffKind::Palette ? 1 : (kind == TiffKind::Cmyk ? 4 : 3);
    const int bits = kind == TiffKind::Rgb16 ? 16 : (kind == TiffKind::Float ? 32 : 8);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // Strips are 64 rows. Deflate runs at quality 1, its fastest setting, with a predictor suited
    // to the samples: floating point for floats, horizontal differencing otherwise.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 64);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tif, TIFFTAG_ZIPQUALITY, 1);
    TIFFSetField(tif, TIFFTAG_PREDICTOR, kind == TiffKind::Float ? PREDICTOR_FLOATINGPOINT : PREDICTOR_HORIZONTAL);
    if (kind == TiffKind::Float)
        TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    switch (kind) {
    case TiffKind::Grey:
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        break;
    case TiffKind::Palette: {
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
        // Colour map entries are 16-bit: i * 257 spreads 0..255 over 0..65535, since 255 * 257 =
        // 65535. The colours match the PNG palette.
        std::vector<uint16_t> r(256), g(256), b(256);
        for (int i = 0; i < 256; ++i) {
            r[size_t(i)] = uint16_t(i * 257);
            g[size_t(i)] = uint16_t((255 - i) * 257);
            b[size_t(i)] = uint16_t(i / 2 * 257);
        }
        TIFFSetField(tif, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
        break;
    }
    case TiffKind::Cmyk:
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_SEPARATED);
        TIFFSetField(tif, TIFFTAG_INKSET, INKSET_CMYK);
        break;
    default:
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    }
    const Pattern pattern(w);
    std::vector<float> rgba(size_t(w) * 4);
    std::vector<uchar> row(size_t(w) * size_t(samples) * size_t(bits / 8));
    for (int y = 0; y < h; ++y) {
        pattern.row(y, w, false, rgba.data());
        for (int x = 0; x < w; ++x) {
            const float *p = &rgba[size_t(4 * x)];
            float v[4] = {p[0], p[1], p[2], 0.0f};
            if (kind == TiffKind::Grey || kind == TiffKind::Palette)
                v[0] = 0.3f * p[0] + 0.6f * p[1] + 0.1f * p[2];
            if (kind == TiffKind::Cmyk) {
                // K is one minus the brightest channel, and each ink is the rest of its channel's
                // darkness scaled by 1 - k. Pure black (k = 1) gets no coloured ink, which avoids
                // dividing by zero. For example, (0.9, 0.5, 0.1) gives k = 0.1 and C, M, Y = 0,
                // 0.444, 0.889.
                const float k = 1.0f - std::fmax(p[0], std::fmax(p[1], p[2]));
                for (int c = 0; c < 3; ++c)
                    v[c] = k < 1.0f ? (1.0f - p[c] - k) / (1.0f - k) : 0.0f;
                v[3] = k;
            }
            for (int c = 0; c < samples; ++c) {
                const size_t i = size_t(samples * x + c);
                // Float samples hold each value raised to the power 2.2, while the integer kinds
                // store the value scaled to their range.
                if (bits == 32)
                    reinterpret_cast<float *>(row.data())[i] = std::pow(v[c], 2.2f);
                else if (bits == 16)
                    reinterpret_cast<quint16 *>(row.data())[i] = quint16(v[c] * 65535.0f + 0.5f);
                else
                    row[i] = uchar(v[c] * 255.0f + 0.5f);
            }
        }
        // libtiff returns -1 when a scanline cannot be written; the file is closed before giving
        // up.
        if (TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) < 0) {
            TIFFClose(tif);
            return false;
        }
    }
    TIFFClose(tif);
    return true;
}

// Writes a w x h three-channel 8-bit Photoshop file without compression: a header, then the pixels
// as whole planes, all rows of the first channel, then the second, then the third.
bool writePsd(const QString &path, int w, int h)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // All fields are big-endian: signature, version 1, six reserved bytes, 3 channels, height,
    // width, depth 8, colour mode 3, three empty section lengths and a compression word of 0.
    QByteArray header("8BPS");
    const auto be = [&header](quint32 v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            header += char((v >> (8 * i)) & 255);
    };
    be(1, 2);
    header += QByteArray(6, 0);
    be(3, 2);
    be(quint32(h), 4);
    be(quint32(w), 4);
    be(8, 2);
    be(3, 2);
    be(0, 4);
    be(0, 4);
    be(0, 4);
    be(0, 2);
    file.write(header);
    const Pattern pattern(w);
    std::vector<float> rgba(size_t(w) * 4);
    QByteArray row(w, 0);
    // The planes follow one another, so the pattern of each row is computed once per channel.
    for (int c = 0; c < 3; ++c) {
        for (int y = 0; y < h; ++y) {
            pattern.row(y, w, false, rgba.data());
            for (int x = 0; x < w; ++x)
                row[x] = char(uchar(rgba[size_t(4 * x + c)] * 255.0f + 0.5f));
            if (file.write(row) != row.size())
                return false;
        }
    }
    return file.flush();
}

// Grain of a photograph: hashed noise of up to `amount` levels a sample.
int grain(quint32 x, quint32 y, int amount)
{
    // Mixes both coordinates into a 32-bit hash. Taking the remainder by 2 * amount + 1 and
    // subtracting amount gives a value in -amount..amount; for amount 12 that is one of 25 steps
    // from -12 to 12.
    quint32 h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return int(h % quint32(2 * amount + 1)) - amount;
}

// Noisy pictures compress as photographs do (some 4 bits a pixel at 4:4:4);
// the plain pattern compresses far more.
bool writeJpeg(const QString &path, int w, int h, bool subsampling, bool progressive, bool noisy = false)
{
    // Encodes a w x h JPEG at quality 90. The encoder pulls rows by index through the callback,
    // which rebuilds the one reused 8-bit RGBA buffer on each call. An empty result counts as
    // failure.
    const Pattern pattern(w);
    std::vector<float> rgba(size_t(w) * 4);
    std::vector<uchar> row(size_t(w) * 4);
    BwJpegEncoder::Settings settings;
    settings.quality = 90;
    settings.subsampling = subsampling;
    settings.progressive = progressive;
    const QByteArray bytes = BwJpegEncoder::encode(w, h, settings, [&](int y) {
        pattern.row(y, w, false, rgba.data());
        for (size_t i = 0; i < row.size(); ++i) {
            // Grain depends on the byte index, so each colour channel of a pixel gets its own; the
            // fourth byte of each pixel is alpha and gets none. The clamp after adding the noise
            // keeps every byte within 0..255.
            const int noise = noisy && i % 4 != 3 ? grain(quint32(i), quint32(y), 12) : 0;
            row[i] = uchar(qBound(0, int(rgba[i] * 255.0f + 0.5f) + noise, 255));
        }
        return static_cast<const uchar *>(row.data());
    });
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One kind of picture: its folder name, file suffix and writer, which is called with the path and
// the square side.
struct Kind
{
    const char *name;
    const char *suffix;
    std::function<bool(const QString &path, int side)> write;
    // A side of its own instead of the one asked for (0: none).
    int ownSide = 0;
};

// The side of the largest square progressive 4:4:4 JPEG the reader takes,
// on whole blocks.
int progressiveFullColourSide()
{
    // The side follows from the reader's byte limit at six bytes a pixel, rounded down to a
    // multiple of 8 for whole 8 x 8 blocks. A limit of 6,150,000 bytes, for example, gives
    // 1,025,000 pixels, a square root of about 1012.4 and a side of 1008.
    const double pixels = double(BwJpegDecoder::maxHeldBytes) / (3 * 2);
    return int(std::sqrt(pixels)) / 8 * 8;
}

// Arguments are pictures <folder> [side [kind ...]]; main checks that args[2] exists.
int pictures(const QStringList &args)
{
    const QDir folder(args[2]);
    const int side = args.size() > 3 ? args[3].toInt() : 12600;
    // The interlaced limit, as a square.
    const int interlacedSide = int(std::sqrt(double(BwPngDecoder::interlacedMaxPixels)));
    // The limit kinds never exceed the side asked for, while the interlaced PNG takes its own
    // limit side whatever side is asked.
    const int fullColourSide = qMin(side, progressiveFullColourSide());
    const std::vector<Kind> kinds = {
        {"png-8", "png", [](const QString &p, int s) { return writePng(p, s, s, 8, PNG_COLOR_TYPE_RGB, false); }},
        {"png-16", "png", [](const QString &p, int s) { return writePng(p, s, s, 16, PNG_COLOR_TYPE_RGB, false); }},
        {"png-8-alpha", "png",
         [](const QString &p, int s) { return writePng(p, s, s, 8, PNG_COLOR_TYPE_RGB_ALPHA, false); }},
        {"png-palette", "png",
         [](const QString &p, int s) { return writePng(p, s, s, 8, PNG_COLOR_TYPE_PALETTE, false); }},
        {"png-16-interlaced", "png",
         [](const QString &p, int s) { return writePng(p, s, s, 16, PNG_COLOR_TYPE_RGB, true); }, interlacedSide},
        {"tiff-8", "tif", [](const QString &p, int s) { return writeTiff(p, s, s, TiffKind::Rgb8); }},
        {"tiff-16", "tif", [](const QString &p, int s) { return writeTiff(p, s, s, TiffKind::Rgb16); }},
        {"tiff-float", "tif", [](const QString &p, int s) { return writeTiff(p, s, s, TiffKind::Float); }},
        {"tiff-grey", "tif", [](const QString &p, int s) { return writeTiff(p, s, s, TiffKind::Grey); }},
        {"tiff-palette", "tif", [](const QString &p, int s) { return writeTiff(p, s, s, TiffKind::Palette); }},
        {"tiff-cmyk", "tif", [](const QString &p, int s) { return writeTiff(p, s, s, TiffKind::Cmyk); }},
        {"psd-8", "psd", [](const QString &p, int s) { return writePsd(p, s, s); }},
        {"jpeg", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, true, false); }},
        {"jpeg-progressive", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, true, true); }},
        {"jpeg-444", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, false, false); }},
        {"jpeg-444-limit", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, false, false); },
         fullColourSide},
        {"jpeg-progressive-444", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, false, true); },
         fullColourSide},
        {"jpeg-progressive-444-over", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, false, true); }},
        {"photo-444", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, false, false, true); }},
        {"photo-progressive", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, true, true, true); }},
        {"photo", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, true, false, true); }},
        {"photo-444-limit", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, false, false, true); },
         fullColourSide},
        {"photo-progressive-444", "jpg", [](const QString &p, int s) { return writeJpeg(p, s, s, false, true, true); },
         fullColourSide},
    };
    const QStringList wanted = args.mid(4);
    for (const Kind &kind : kinds) {
        // Kind names after the side act as a filter; with none given, every kind is written.
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(kind.name)))
            continue;
        const QString dir = folder.filePath(QString::fromLatin1(kind.name));
        const QString path = dir + QStringLiteral("/picture.") + QString::fromLatin1(kind.suffix);
        const int w = kind.ownSide > 0 ? kind.ownSide : side;
        // An existing picture is kept, so reruns only add what is missing. Writing to a .part file
        // and then renaming it means an interrupted write never leaves a picture that a later run
        // would keep.
        if (!QFile::exists(path)) {
            std::fprintf(stderr, "writing %s\n", qPrintable(path));
            QDir().mkpath(dir);
            if (!kind.write(path + QStringLiteral(".part"), w) || !QFile::rename(path + QStringLiteral(".part"), path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
        // This line is printed for kept pictures too, with the side they are expected to have.
        std::printf("%s %dx%d\n", kind.name, w, w);
    }
    return 0;
}

// The same pixels and profile as baseline and progressive, 4:2:0 and 4:4:4.
int cameraKinds(const QStringList &args)
{
    // Arguments are camera <camera folder> <folder>. Each pic_*.jpg, taken in name order, yields
    // four JPEGs at quality 92 that carry its ICC profile.
    const QDir from(args[2]), to(args[3]);
    const QStringList names = from.entryList({QStringLiteral("pic_*.jpg")}, QDir::Files, QDir::Name);
    QSize size;
    for (const QString &name : names) {
        // The size is read for each file before any decoding, so folder names can be built and
        // existing outputs skipped without loading the picture.
        size = BwRowDecoder::pictureSize(from.filePath(name));
        BwImage picture;
        for (const bool subsampling : {true, false}) {
            for (const bool progressive : {false, true}) {
                const QString kind = QStringLiteral("camera-%1x%2%3%4")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(QLatin1String(subsampling ? "" : "-444"),
                                              QLatin1String(progressive ? "-progressive" : ""));
                const QString path = to.filePath(kind + QLatin1Char('/') + name);
                if (QFile::exists(path))
                    continue;
                // The picture is decoded only when a variant is missing, and at most once per
                // file; the remaining variants reuse it.
                if (picture.isNull() && !picture.load(from.filePath(name), nullptr)) {
                    std::fprintf(stderr, "cannot read %s\n", qPrintable(from.filePath(name)));
                    return 1;
                }
                QDir().mkpath(to.filePath(kind));
                BwJpegEncoder::Settings settings;
                settings.quality = 92;
                settings.subsampling = subsampling;
                settings.progressive = progressive;
                settings.icc = picture.icc;
                // The encoder reads rows straight from the decoded picture.
                const QByteArray bytes = BwJpegEncoder::encode(picture.width, picture.height, settings, [&](int y) {
                    return static_cast<const uchar *>(picture.scanLine(y));
                });
                // The same .part-then-rename step as in pictures() keeps interrupted writes from
                // being kept.
                QFile file(path + QStringLiteral(".part"));
                if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
                    || !file.rename(path)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                    return 1;
                }
            }
        }
    }
    // Only the size of the last file is printed. With no files the size stays invalid and 1 is
    // returned.
    for (const char *kind : {"", "-progressive", "-444", "-444-progressive"})
        std::printf("camera-%dx%d%s %dx%d\n", size.width(), size.height(), kind, size.width(), size.height());
    return names.isEmpty() ? 1 : 0;
}

// Arguments are template <project file> <columns> [<width> <height>]. Builds the project from an
// XML configuration string and saves it, returning 1 if parsing or saving fails.
int writeTemplate(const QStringList &args)
{
    // Both config tables are set up before the project is built from XML.
    initConfigMaps();
    initObjectConfigMaps();
    BwObjectProject project;
    // The column count is at least 1, so 0 or non-numeric text yields one column.
    const QString xml = QStringLiteral("<c><object><input><columns>%1</columns></input><output><htmlcss>"
                                       "<filename>output/$n.xml</filename><windowwidth>640</windowwidth>"
                                       "<windowheight>480</windowheight><imagepath>images</imagepath>"
                                       "<html><enabled>0</enabled></html></htmlcss></output></object></c>")
                            .arg(qMax(1, args[3].toInt()));
    if (project.initFromConfigString(xml) != 0)
        return 1;
    if (args.size() >= 6) {
        SfgConfigObjectOutputItem *item = project.config->output->items.value(0);
        const int tile = 256;
        item->setLevelTileEnabled(1);
        item->setLevelTileSize(tile);
        item->setLevelTileFilename(QStringLiteral("tiles/%c/%r/%x_%y.jpg"));
        // Level widths halve, rounding up, until a level fits in one tile. A 5000 x 3000 picture
        // gives widths 5000, 2500, 1250, 625, 313 and 157, where 157 x 94 fits and ends the loop.
        // Only each level's width is set; the height only decides when to stop.
        for (int w = args[4].toInt(), h = args[5].toInt(); w > 0; w = (w + 1) / 2, h = (h + 1) / 2) {
            item->addNewLevelTile()->setWidth(w);
            if (w <= tile && h <= tile)
                break;
        }
    }
    return project.saveConfigAs(args[2]) == 0 ? 0 : 1;
}

// PSNR of the RGB of every picture under folder `a` against the picture of
// the same path under `b`, over all of them together: an export of a
// progressive file against one of the same picture saved as baseline.
int comparePictures(const QStringList &args)
{
    // Arguments are compare <a> <b>. Every .jpg and .png under a, subfolders included, is paired
    // with the file at the same relative path under b.
    const QDir a(args[2]), b(args[3]);
    QDirIterator it(a.path(), {QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    double squares = 0;
    qint64 samples = 0;
    int files = 0, unmatched = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        BwImage first, second;
        // A pair counts as unmatched when either file fails to load, the sizes differ or either is
        // not 8-bit; it adds nothing to the sums.
        if (!first.load(path, nullptr) || !second.load(b.filePath(a.relativeFilePath(path)), nullptr)
            || first.width != second.width || first.height != second.height || first.format != BwImageFormat8
            || second.format != BwImageFormat8) {
            ++unmatched;
            continue;
        }
        ++files;
        for (int y = 0; y < first.height; ++y) {
            const uchar *p = first.scanLine(y), *q = second.scanLine(y);
            // Pixels take four bytes. Only the first three, the colour samples, are compared, so
            // alpha never counts.
            for (int x = 0; x < first.width; ++x, p += 4, q += 4) {
                for (int c = 0; c < 3; ++c) {
                    const double e = double(p[c]) - double(q[c]);
                    squares += e * e;
                }
            }
        }
        // Squared errors and sample counts add up across files, so large pictures weigh by their
        // pixel count rather than each file's PSNR being averaged.
        samples += qint64(first.width) * first.height * 3;
    }
    // PSNR is 10 log10(255² / MSE); a mean squared error of 6.5 gives 10 log10(10003.8), about
    // 40.0 dB. A zero error prints "identical" instead of an infinite value, and so does the case
    // where nothing matched.
    const double mse = samples > 0 ? squares / double(samples) : 0;
    if (mse > 0)
        std::printf("%d pictures, %d unmatched, PSNR %.2f dB\n", files, unmatched, 10 * std::log10(255.0 * 255.0 / mse));
    else
        std::printf("%d pictures, %d unmatched, identical\n", files, unmatched);
    // Success needs at least one compared pair and no unmatched file.
    return files > 0 && unmatched == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Each mode checks the argument count it reads before indexing: pictures needs a folder, and
    // the other modes need two further arguments.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("pictures"))
        return pictures(args);
    if (args.size() >= 4 && args[1] == QLatin1String("camera"))
        return cameraKinds(args);
    if (args.size() >= 4 && args[1] == QLatin1String("template"))
        return writeTemplate(args);
    if (args.size() >= 4 && args[1] == QLatin1String("compare"))
        return comparePictures(args);
    std::fprintf(stderr, "usage: bench_memory pictures <folder> [side [kind ...]] | camera <camera folder> <folder> | "
                         "template <project file> <columns> [<width> <height>] | compare <output folder> "
                         "<output folder>\n");
    // Exit code 2 marks a usage error, distinct from the 1 returned by a failed mode.
    return 2;
}
