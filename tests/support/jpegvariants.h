#pragma once

// JPEG files written as other programs write them, through libjpeg itself:
// restart markers, scan scripts of their own.

#include <QByteArray>
#include <QImage>

#include <cstdlib>
#include <utility>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace JpegVariants {

// `picture` at quality 90 (4:2:0), the compressor set up by `configure`.
template <typename Configure>
QByteArray encoded(const QImage &picture, Configure configure)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(picture.width());
    cinfo.image_height = JDIMENSION(picture.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    configure(cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray bytes(reinterpret_cast<const char *>(out), int(size));
    std::free(out);
    return bytes;
}

// Baseline with a restart marker after every row of blocks, as some
// cameras write.
inline QByteArray withRestarts(const QImage &picture)
{
    return encoded(picture, [](jpeg_compress_struct &cinfo) { cinfo.restart_in_rows = 1; });
}

// A sound progressive file of 568 scans: the DC coefficients, then every
// AC coefficient of every component on its own, in three steps of precision.
inline QByteArray manyScans(const QImage &picture)
{
    static const std::vector<jpeg_scan_info> script = [] {
        std::vector<jpeg_scan_info> scans{{3, {0, 1, 2, 0}, 0, 0, 0, 0}};
        for (const auto &[high, low] : {std::pair{0, 2}, std::pair{2, 1}, std::pair{1, 0}})
            for (int c = 0; c < 3; ++c)
                for (int k = 1; k < 64; ++k)
                    scans.push_back({1, {c, 0, 0, 0}, k, k, high, low});
        return scans;
    }();
    return encoded(picture, [](jpeg_compress_struct &cinfo) {
        cinfo.scan_info = script.data();
        cinfo.num_scans = int(script.size());
    });
}

} // namespace JpegVariants
