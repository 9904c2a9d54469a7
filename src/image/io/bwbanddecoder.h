#pragma once

#include "image/io/bwrowdecoder.h"

#include <QString>

#include <memory>

// Row-by-row decoding of the files whose readers read any band of 256 rows
// (TIFF and Photoshop), reduced by averaging blocks of pixels. Only one band
// of the picture is held at a time, at the file's depth; 16-bit values are
// rounded and float colour gamma-encoded to 8 bits as rows are handed out,
// before a reduction averages them. Without strictness, rows the file does
// not hold whole are transparent black. The ICC profile is the file's own or
// the one its EXIF data names; exif() is empty.
class BwBandDecoder : public BwRowDecoder
{
public:
    // The decoder for files with `suffix` (any case); null when neither
    // reader takes it.
    static std::unique_ptr<BwBandDecoder> create(const QString &suffix, QIODevice *device);
    ~BwBandDecoder() override;
    BwBandDecoder(const BwBandDecoder &) = delete;
    BwBandDecoder &operator=(const BwBandDecoder &) = delete;

    void setReduction(int denominator) override;
    void setRegion(QRect rect, const uchar fill[4]) override;
    void setStrict(bool strict) override;
    bool start() override;
    int width() const override;
    int height() const override;
    bool readRow(uchar *rgba) override;
    bool finish() override;
    bool opaque() const override;
    QByteArray iccProfile() const override;
    QByteArray exif() const override { return QByteArray(); }
    QByteArray errorMessage() const override;
    // The readers' own messages, as the whole load reports them.
    QString failureText() const override;

private:
    explicit BwBandDecoder(QIODevice *device);

    struct State;
    std::unique_ptr<State> d;
};
