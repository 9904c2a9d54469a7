#pragma once

#include "image/io/bwrowdecoder.h"

#include <QByteArray>
#include <QRect>

#include <memory>

class QIODevice;

// Row-by-row JPEG decoding through libjpeg into 8-bit RGBA rows (alpha 255),
// optionally reduced by the decoder's scaled inverse DCT and cut to a region.
// Only colour (YCbCr or RGB) files are read. Rows come from the top; a
// caller may stop early and finish(). start() reads only the header; a
// multi-scan (progressive) file is read whole at the first row, its
// coefficients held until finish(), and refused when the decode at its
// reduction would hold more than maxHeldBytes of them.
// At 1/8 of the size, components decoded from their DC coefficient alone
// are read from their DC scans and keep one coefficient a block.
class BwJpegDecoder : public BwRowDecoder
{
public:
    // The most coefficient bytes a multi-scan file may need: with the rows
    // an export holds besides, the process stays under 1 GiB.
    static constexpr qint64 maxHeldBytes = qint64(720) << 20;

    explicit BwJpegDecoder(QIODevice *device);
    ~BwJpegDecoder() override;
    BwJpegDecoder(const BwJpegDecoder &) = delete;
    BwJpegDecoder &operator=(const BwJpegDecoder &) = delete;

    // Before start(): decode at 1/`denominator` of the size (1, 2, 4 or 8).
    void setReduction(int denominator) override;
    // Before start(): give only `rect` of the (reduced) picture; its parts
    // beyond the picture are `fill` (four bytes, RGBA). Rows and columns
    // outside it are not converted, rows below it not decoded at all.
    void setRegion(QRect rect, const uchar fill[4]) override;
    // Before start(): fail on data that does not decode to the whole picture
    // instead of leaving the rows it spoils grey.
    void setStrict(bool strict) override;

    // Reads the header; false on damaged data, an implausible size, too
    // many coefficients to hold or (without an error message) a colour
    // model other than RGB.
    bool start() override;
    // Size of the rows readRow() gives: the region's, or the reduced picture's.
    int width() const override;
    int height() const override;
    // Decodes the next row into `rgba` (width() pixels); false on damaged data.
    bool readRow(uchar *rgba) override;
    // Ends the read. A whole picture, or a read stopped before its last row,
    // is finished (which fails for the missing rows and leaves the device
    // after the JPEG data); a region's read is abandoned below the region.
    bool finish() override;

    // From the header, after start() and still after finish(): the ICC
    // profile joined from its markers, and the EXIF block (a TIFF structure)
    // when there is one.
    QByteArray iccProfile() const override;
    QByteArray exif() const override;
    // Why the profile can't be used: its pieces are missing, numbered wrongly
    // or there twice, or it does not fit the RGB pixels.
    QString iccProblem() const override;
    // Why the last call failed.
    QByteArray errorMessage() const override;
    QString failureText() const override;
    // Why the last call failed, for the user: errorMessage() or, for a
    // picture the program refuses (its memory, its scans), a translated text.
    QString reason() const;
    // The coefficient bytes a multi-scan file holds at the reduction set,
    // 0 for a single-scan one; also after start() refused them.
    qint64 heldBytes() const override;
    bool refused() const override;
    // JPEG pictures have no alpha.
    bool opaque() const override { return true; }

private:
    struct State;
    std::unique_ptr<State> d;
};

// JPEG encoding through libjpeg from rows of 8-bit RGBX pixels (the fourth
// byte is not read), so that pictures and tiles in memory are encoded in place.
class BwJpegEncoder
{
public:
    struct Settings
    {
        int quality = 75;
        // 4:2:0 chroma; off gives 4:4:4.
        bool subsampling = true;
        // Huffman tables fitted to the picture: smaller files for a second
        // pass over the coefficients.
        bool optimize = false;
        bool progressive = false;
        int dpi = 96;
        QByteArray icc;
    };

    explicit BwJpegEncoder(QIODevice *device);
    ~BwJpegEncoder();
    BwJpegEncoder(const BwJpegEncoder &) = delete;
    BwJpegEncoder &operator=(const BwJpegEncoder &) = delete;

    bool start(int width, int height, const Settings &settings);
    // The next `count` rows, each `width` pixels.
    bool writeRows(const uchar *const *rows, int count);
    bool finish();
    QByteArray errorMessage() const;

    // `count` 8-bit RGBA pixels as the encoder takes them, composited onto
    // black: `rgba` itself when every pixel is opaque, else `scratch` (which
    // may be `rgba`) holding the composited pixels.
    static const uchar *opaqueRow(const uchar *rgba, int count, uchar *scratch);

    // A whole JPEG file in memory of `height` rows, row y given by `row(y)`
    // and read before the next call; empty on failure.
    template <typename Row>
    static QByteArray encode(int width, int height, const Settings &settings, Row row);

private:
    static QByteArray encodeBands(int width, int height, const Settings &settings,
                                  const uchar *(*row)(const void *context, int y), const void *context);

    struct State;
    std::unique_ptr<State> d;
};

template <typename Row>
QByteArray BwJpegEncoder::encode(int width, int height, const Settings &settings, Row row)
{
    return encodeBands(width, height, settings,
                       [](const void *context, int y) { return (*static_cast<const Row *>(context))(y); }, &row);
}
