#pragma once

#include "image/io/bwrowdecoder.h"

#include <memory>

// Row-by-row PNG decoding through libpng into RGBA rows: RGB, RGBA and
// palette files (a palette's transparency becomes alpha, other files get
// alpha 255), 8-bit rows unless 16-bit ones are kept, optionally reduced by
// averaging blocks of pixels and cut to a region. Grey files are not taken
// unless asked for.
// An interlaced file's even rows are whole only after six of its seven
// passes: they (half the picture) are decoded on the first row, the odd ones
// then come in order from the last pass. Such files are refused above
// interlacedMaxPixels.
class BwPngDecoder : public BwRowDecoder
{
public:
    explicit BwPngDecoder(QIODevice *device);
    ~BwPngDecoder() override;
    BwPngDecoder(const BwPngDecoder &) = delete;
    BwPngDecoder &operator=(const BwPngDecoder &) = delete;

    static constexpr qint64 interlacedMaxPixels = 40 * 1000 * 1000;

    // Before start(): rows of 16-bit channels (native byte order) for a
    // 16-bit file, instead of 8-bit ones.
    void setKeepDepth(bool keep);
    // Before start(): grey files are taken too, their rows as RGBA.
    void setTakeGrey(bool take);
    void setReduction(int denominator) override;
    void setRegion(QRect rect, const uchar fill[4]) override;
    // Damaged PNG data always fails the read.
    void setStrict(bool) override {}

    bool start() override;
    int width() const override;
    int height() const override;
    // After start(): bytes per channel of the rows, 1 or 2.
    int channelBytes() const;
    bool interlaced() const;
    bool readRow(uchar *rgba) override;
    bool finish() override;
    bool opaque() const override;
    QByteArray iccProfile() const override;
    QByteArray exif() const override { return QByteArray(); }
    QByteArray errorMessage() const override;
    QString failureText() const override;
    // `message` as the PNG reader and writer report their failures.
    static QString failureText(const QByteArray &message);

private:
    struct State;
    std::unique_ptr<State> d;
};
