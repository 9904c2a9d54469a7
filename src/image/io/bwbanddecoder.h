#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <memory>

class QIODevice;

// Row-by-row decoding of the files whose readers read any band of 256 rows
// (TIFF and Photoshop) into 8-bit RGBA rows, optionally reduced by
// averaging blocks of pixels and cut to a region, with the interface of the
// JPEG decoder. Only one band of the picture is held at a time, at the
// file's depth; 16-bit and float pixels become 8-bit as they are handed out.
class BwBandDecoder
{
public:
    // A decoder for files with `suffix` (any case); decodes() tells whether
    // there is one for it.
    BwBandDecoder(QIODevice *device, const QString &suffix);
    ~BwBandDecoder();
    BwBandDecoder(const BwBandDecoder &) = delete;
    BwBandDecoder &operator=(const BwBandDecoder &) = delete;
    static bool decodes(const QString &suffix);

    // Before start(): give 1/`denominator` of the size (1, 2, 4 or 8),
    // each pixel the average of a block of the file's.
    void setReduction(int denominator);
    // Before start(): give only `rect` of the (reduced) picture; its parts
    // beyond the picture are `fill` (four bytes, RGBA). Rows below it are
    // not read.
    void setRegion(QRect rect, const uchar fill[4]);
    // Before start(): fail on rows the file does not hold whole, instead of
    // leaving them transparent black.
    void setStrict(bool strict);

    // Reads the header; false on damaged data or a picture the reader
    // refuses.
    bool start();
    // Size of the rows readRow() gives: the region's, or the reduced picture's.
    int width() const;
    int height() const;
    // The next row into `rgba` (width() pixels); false on damaged data when
    // strict.
    bool readRow(uchar *rgba);
    // Ends the read; false when rows were damaged and the read is strict.
    bool finish();

    // After start(): whether every pixel of the file is opaque, as its
    // channels tell.
    bool opaque() const;
    // After start(): the ICC profile, the file's own or the one its EXIF
    // data names; the EXIF block is read into the profile only.
    QByteArray iccProfile() const;
    QByteArray exif() const;
    // Why the last call failed.
    QByteArray errorMessage() const;

private:
    struct State;
    std::unique_ptr<State> d;
};
