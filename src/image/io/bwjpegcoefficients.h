#pragma once

#include <QByteArray>

#include <memory>

struct jpeg_decompress_struct;

// The coefficients libjpeg keeps of a whole multi-scan (progressive) file,
// held here instead of by its memory manager: in memory the system hands
// over zeroed, in large pages where it can, so that none is cleared twice;
// and for components decoded from their DC coefficient alone, just that
// coefficient a block, whole blocks only for the rows being decoded.
class BwJpegCoefficients
{
public:
    BwJpegCoefficients();
    ~BwJpegCoefficients();
    BwJpegCoefficients(const BwJpegCoefficients &) = delete;
    BwJpegCoefficients &operator=(const BwJpegCoefficients &) = delete;

    // Before decompression starts: the coefficient arrays `cinfo` asks for
    // come from here; components with an id in `dcOnly` keep DC only (their
    // AC scans must not reach the decoder). Uses `cinfo`'s client data.
    void takeOver(jpeg_decompress_struct *cinfo, const QByteArray &dcOnly);
    // After the decoder is done with them: gives the memory back.
    void release();

    struct Store;

private:
    std::unique_ptr<Store> d;
};
