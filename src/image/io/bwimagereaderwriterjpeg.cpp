#include "image/io/bwimagereaderwriterjpeg.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/bwtiledimage.h"
#include "image/io/bwbandaccess.h"
#include "image/io/bwimagesizecheck.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QMap>
#include <QtDebug>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace {

const int ioBufferSize = 4096;
const int iccMarker = JPEG_APP0 + 2;
const int exifMarker = JPEG_APP0 + 1;
const int iccHeaderSize = 14;
const int iccPieceSize = 65519;
// Many tiny progressive scans make decoding quadratic; real files have few.
const int maxScans = 500;
// Decoded RGBA bytes per byte of JPEG data that a real file can reach.
const quint64 jpegMaxExpansion = 4096;

struct QtSourceManager
{
    jpeg_source_mgr pub;
    QIODevice *device;
    JOCTET buffer[ioBufferSize];
};

struct QtDestinationManager
{
    jpeg_destination_mgr pub;
    QIODevice *device;
    JOCTET buffer[ioBufferSize];
    // The device's own reason when writing to it failed.
    QString deviceError;
};

struct ErrorManager
{
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    // A strict read fails on damaged data instead of leaving the rest of
    // the picture grey.
    bool strict = false;
    // Every row has been decoded: a missing end marker alone harms nothing.
    bool rowsRead = false;
    void (*emitMessage)(j_common_ptr, int) = nullptr;
};

void qt_init_source(j_decompress_ptr) {}

boolean qt_fill_input_buffer(j_decompress_ptr cinfo)
{
    auto *src = reinterpret_cast<QtSourceManager *>(cinfo->src);
    qint64 n = src->device->read(reinterpret_cast<char *>(src->buffer), ioBufferSize);
    if (n <= 0) {
        // A truncated file ends as if it were complete.
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        n = 2;
    }
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = size_t(n);
    return TRUE;
}

void qt_skip_input_data(j_decompress_ptr cinfo, long numBytes)
{
    if (numBytes <= 0)
        return;
    auto *src = reinterpret_cast<QtSourceManager *>(cinfo->src);
    while (numBytes > long(src->pub.bytes_in_buffer)) {
        numBytes -= long(src->pub.bytes_in_buffer);
        qt_fill_input_buffer(cinfo);
    }
    src->pub.next_input_byte += numBytes;
    src->pub.bytes_in_buffer -= size_t(numBytes);
}

void qt_term_source(j_decompress_ptr cinfo)
{
    auto *src = reinterpret_cast<QtSourceManager *>(cinfo->src);
    if (!src->device->isSequential())
        src->device->seek(src->device->pos() - qint64(src->pub.bytes_in_buffer));
}

void qt_init_destination(j_compress_ptr) {}

boolean qt_empty_output_buffer(j_compress_ptr cinfo)
{
    auto *dest = reinterpret_cast<QtDestinationManager *>(cinfo->dest);
    if (dest->device->write(reinterpret_cast<const char *>(dest->buffer), ioBufferSize) != ioBufferSize) {
        dest->deviceError = dest->device->errorString();
        ERREXIT(cinfo, JERR_FILE_WRITE);
    }
    dest->pub.next_output_byte = dest->buffer;
    dest->pub.free_in_buffer = ioBufferSize;
    return TRUE;
}

void qt_term_destination(j_compress_ptr cinfo)
{
    auto *dest = reinterpret_cast<QtDestinationManager *>(cinfo->dest);
    const qint64 n = ioBufferSize - qint64(dest->pub.free_in_buffer);
    if (dest->device->write(reinterpret_cast<const char *>(dest->buffer), n) != n) {
        dest->deviceError = dest->device->errorString();
        ERREXIT(cinfo, JERR_FILE_WRITE);
    }
}

void my_error_exit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    qWarning("%s", err->message);
    longjmp(err->jump, 1);
}

void my_output_message(j_common_ptr cinfo)
{
    char buffer[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, buffer);
    qDebug("%s", buffer);
}

// Warnings of data that does not decode to the picture it describes.
bool damagesPicture(int code, bool rowsRead)
{
    switch (code) {
    case JWRN_JPEG_EOF:
        return !rowsRead;
    case JWRN_HIT_MARKER:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        return true;
    default:
        return false;
    }
}

void strictEmitMessage(j_common_ptr cinfo, int level)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    if (level < 0 && err->strict && damagesPicture(err->pub.msg_code, err->rowsRead)) {
        (*cinfo->err->format_message)(cinfo, err->message);
        qWarning("%s", err->message);
        longjmp(err->jump, 1);
    }
    err->emitMessage(cinfo, level);
}

void limitScans(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > maxScans) {
        auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
        qstrncpy(err->message, "too many progressive scans", sizeof(err->message));
        qWarning("%s", err->message);
        longjmp(err->jump, 1);
    }
}

void setupErrors(ErrorManager &err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = my_error_exit;
    err.pub.output_message = my_output_message;
    err.emitMessage = err.pub.emit_message;
    err.pub.emit_message = strictEmitMessage;
    err.message[0] = 0;
}

void reportJpegFailure(BwProgress *progress, const char *message)
{
    if (progress)
        progress->reportError(QCoreApplication::translate("BwImageReader", "JPEG error: %1")
                                  .arg(QString::fromLocal8Bit(message)));
}

// Joins the pieces of the ICC profile of the APP2 markers in the order of
// their sequence numbers.
QByteArray iccFromMarkers(jpeg_saved_marker_ptr marker)
{
    QMap<int, QByteArray> pieces;
    for (; marker; marker = marker->next) {
        if (marker->marker != iccMarker || marker->data_length < iccHeaderSize
            || memcmp(marker->data, "ICC_PROFILE", 12) != 0)
            continue;
        pieces.insert(marker->data[12], QByteArray(reinterpret_cast<const char *>(marker->data) + iccHeaderSize,
                                                   int(marker->data_length) - iccHeaderSize));
    }
    QByteArray icc;
    for (const QByteArray &piece : pieces)
        icc += piece;
    return icc;
}

// 8-bit R, G, B composited onto black from one run of picture pixels.
void toRgb(const uchar *p, BwImageFormat format, int count, uchar *out)
{
    switch (format) {
    case BwImageFormat8:
        for (int i = 0; i < count; ++i, p += 4) {
            const unsigned a = p[3];
            for (int c = 0; c < 3; ++c)
                *out++ = uchar(p[c] * a / 255);
        }
        break;
    case BwImageFormat16: {
        const auto *s = reinterpret_cast<const quint16 *>(p);
        for (int i = 0; i < count; ++i, s += 4) {
            const quint32 a = s[3];
            for (int c = 0; c < 3; ++c)
                *out++ = uchar((quint32(s[c]) * a / 65535) >> 8);
        }
        break;
    }
    case BwImageFormatFloat: {
        const auto *s = reinterpret_cast<const float *>(p);
        for (int i = 0; i < count; ++i, s += 4) {
            for (int c = 0; c < 3; ++c) {
                const float v = powf(s[c] * s[3], 0.45454543828964233f) * 255.0f;
                *out++ = v >= 255.0f ? 255 : (v <= 0.0f || std::isnan(v) ? 0 : uchar(floorf(v + 0.5f)));
            }
        }
        break;
    }
    }
}

} // namespace

BwImageReaderWriterJpeg::BwImageReaderWriterJpeg(BwImage *image, int quality, bool subsampling)
    : BwImageReaderWriter(image), quality(quality), subsampling(subsampling)
{
}

QString BwImageReaderWriterJpeg::formatName()
{
    return QStringLiteral("JPEG");
}

QStringList BwImageReaderWriterJpeg::supportedFileExt()
{
    return {QStringLiteral("jpg"), QStringLiteral("jpeg")};
}

void BwImageReaderWriterJpeg::setReduction(int denominator)
{
    reduction = denominator == 2 || denominator == 4 || denominator == 8 ? denominator : 1;
}

void BwImageReaderWriterJpeg::setRegion(QRect rect, BwColor fill)
{
    region = rect;
    regionFill = fill;
}

bool BwImageReaderWriterJpeg::load(QIODevice *device, BwProgress *progress)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    QtSourceManager src;
    jpeg_progress_mgr scanLimit;
    std::vector<JSAMPLE> row;
    BwImage *const picture = image;
    volatile int lockedBand = -1;
    // Rows of a picture that was not cleared beforehand which hold decoded
    // pixels; -1 while the picture is cleared or not yet made.
    volatile int decodedRows = -1;
    // Clears the rows that no decoded pixel reached.
    const auto clearRest = [&] {
        if (decodedRows < 0)
            return;
        for (int y = decodedRows; y < picture->height; ++y)
            memset(picture->scanLine(y), 0, size_t(picture->width) * 4);
        decodedRows = -1;
    };

    setupErrors(err);
    err.strict = picture->options.value("strict", false).toBool();
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        bwReleaseBand(picture, lockedBand);
        clearRest();
        jpeg_destroy_decompress(&cinfo);
        reportJpegFailure(progress, err.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    src.pub.init_source = qt_init_source;
    src.pub.fill_input_buffer = qt_fill_input_buffer;
    src.pub.skip_input_data = qt_skip_input_data;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = qt_term_source;
    src.pub.bytes_in_buffer = 0;
    src.pub.next_input_byte = nullptr;
    src.device = device;
    cinfo.src = &src.pub;
    scanLimit.progress_monitor = limitScans;
    cinfo.progress = &scanLimit;
    jpeg_save_markers(&cinfo, exifMarker, 0xFFFF);
    jpeg_save_markers(&cinfo, iccMarker, 0xFFFF);

    jpeg_read_header(&cinfo, TRUE);
    const qint64 inputBytes = device->isSequential() ? 0 : device->size();
    if (!bwImageSizePlausible(cinfo.image_width, cinfo.image_height, 1, inputBytes, jpegMaxExpansion)) {
        qWarning() << "JPEG: implausible size" << cinfo.image_width << "x" << cinfo.image_height;
        qstrncpy(err.message, "implausible picture size", sizeof(err.message));
        longjmp(err.jump, 1);
    }
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(reduction);
    // Colour files are decoded straight into the picture's RGBA layout.
    const bool rgba = cinfo.out_color_space == JCS_RGB;
    if (rgba)
        cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != (rgba ? 4 : 3)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const QRect decoded(0, 0, int(cinfo.output_width), int(cinfo.output_height));
    const QRect wanted = region.isValid() ? region : decoded;
    const QRect overlap = wanted & decoded;
    // A plain picture that the decoder covers whole is not cleared first.
    const bool clear = overlap != wanted || qobject_cast<BwTiledImage *>(picture);
    const BwColor background = overlap == wanted ? BwColor(0, 0, 0, clear ? 0 : -1) : regionFill;
    if (picture->init(wanted.width(), wanted.height(), BwImageFormat8, background)) {
        jpeg_destroy_decompress(&cinfo);
        reportJpegFailure(progress, "not enough memory");
        return false;
    }
    if (!clear)
        decodedRows = 0;
    if (progress)
        progress->setMaximum(overlap.height());
    const bool complete = overlap == decoded;
    bool cancelled = false;
    if (!overlap.isEmpty()) {
        // Chroma upsampling at the edge of a crop or after skipped rows
        // lacks its neighbours, so one block row and column more on every
        // side is decoded and dropped: the pixels equal a whole read's.
        const int blockWidth = cinfo.max_h_samp_factor * cinfo.min_DCT_scaled_size;
        const int blockHeight = cinfo.max_v_samp_factor * cinfo.min_DCT_scaled_size;
        const int from = qMax(0, overlap.left() - blockWidth);
        const int to = qMin(decoded.width(), overlap.left() + overlap.width() + blockWidth);
        JDIMENSION left = JDIMENSION(from);
        JDIMENSION columns = JDIMENSION(to - from);
        if (to - from < decoded.width())
            jpeg_crop_scanline(&cinfo, &left, &columns);
        const int pixelBytes = cinfo.output_components;
        row.resize(size_t(columns) * size_t(pixelBytes));
        const int firstRow = qMax(0, (overlap.top() / blockHeight - 1) * blockHeight);
        if (firstRow > 0)
            jpeg_skip_scanlines(&cinfo, JDIMENSION(firstRow));
        while (int(cinfo.output_scanline) < overlap.top()) {
            JSAMPROW rowPointer = row.data();
            jpeg_read_scanlines(&cinfo, &rowPointer, 1);
        }
        const int skip = overlap.left() - int(left);
        const int toX = overlap.left() - wanted.left();
        // Rows that fit the picture's rows exactly are decoded in place.
        const bool inPlace = rgba && !qobject_cast<BwTiledImage *>(picture) && skip == 0 && toX == 0
                             && int(columns) == picture->width;
        for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
            const int py = y - wanted.top();
            if (progress) {
                progress->setValue(py);
                if (progress->canceled()) {
                    cancelled = true;
                    break;
                }
            }
            if (lockedBand < 0 && (py & 255) != 0) {
                picture->lockRow(py);
                lockedBand = py;
            }
            bwEnterRow(picture, py, lockedBand);
            JSAMPROW rowPointer = inPlace ? picture->scanLine(py) : row.data();
            jpeg_read_scanlines(&cinfo, &rowPointer, 1);
            const JSAMPLE *s = row.data() + size_t(skip) * size_t(pixelBytes);
            for (int x = 0; x < overlap.width() && !inPlace;) {
                uchar *d = picture->data(unsigned(toX + x), unsigned(py), true);
                const int run = qMin(256 - ((toX + x) & 255), overlap.width() - x);
                if (rgba) {
                    memcpy(d, s, size_t(run) * 4);
                    s += size_t(run) * 4;
                } else {
                    for (int i = 0; i < run; ++i, s += 3, d += 4) {
                        d[0] = s[0];
                        d[1] = s[1];
                        d[2] = s[2];
                        d[3] = 255;
                    }
                }
                x += run;
            }
            bwLeaveRow(picture, py, lockedBand);
            if (decodedRows >= 0)
                decodedRows = py + 1;
        }
    }
    bwReleaseBand(picture, lockedBand);
    clearRest();

    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker; marker = marker->next) {
        if (marker->marker != exifMarker)
            continue;
        const QByteArray payload(reinterpret_cast<const char *>(marker->data), int(marker->data_length));
        qDebug() << "JPEG APP1" << payload.left(4);
        if (payload.startsWith(QByteArray("Exif\0\0", 6)))
            picture->decodeExif(payload.mid(6));
    }
    picture->icc = iccFromMarkers(cinfo.marker_list);

    // A part read on purpose ends here; a whole or cancelled read is finished
    // (a cancelled one fails there for its missing rows).
    err.rowsRead = !cancelled;
    if (complete || cancelled)
        jpeg_finish_decompress(&cinfo);
    else
        jpeg_abort_decompress(&cinfo);
    if (picture->icc.isEmpty())
        picture->testForAdobeRGB();
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool BwImageReaderWriterJpeg::save(QIODevice *device, BwProgress *progress)
{
    jpeg_compress_struct cinfo;
    ErrorManager err;
    QtDestinationManager dest;
    std::vector<JSAMPLE> row;
    BwImage *const picture = image;
    volatile int lockedBand = -1;
    const int width = picture->width;
    const int height = picture->height;

    if (progress)
        progress->setMaximum(height);
    setupErrors(err);
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        bwReleaseBand(picture, lockedBand);
        jpeg_destroy_compress(&cinfo);
        // A failed write says the device's reason, not the library's guess.
        if (!dest.deviceError.isEmpty())
            qstrncpy(err.message, dest.deviceError.toLocal8Bit().constData(), sizeof(err.message));
        reportJpegFailure(progress, err.message);
        return false;
    }
    jpeg_create_compress(&cinfo);
    dest.pub.init_destination = qt_init_destination;
    dest.pub.empty_output_buffer = qt_empty_output_buffer;
    dest.pub.term_destination = qt_term_destination;
    dest.pub.next_output_byte = dest.buffer;
    dest.pub.free_in_buffer = ioBufferSize;
    dest.device = device;
    cinfo.dest = &dest.pub;
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    cinfo.smoothing_factor = 0;

    subsampling = picture->options.value("subsampling", subsampling).toBool();
    if (quality > 89)
        subsampling = false;
    if (!subsampling) {
        for (int c = 0; c < 3; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
    }
    const int dpi = picture->options.value("dpi", 96).toInt();
    cinfo.density_unit = 1;
    cinfo.X_density = UINT16(dpi);
    cinfo.Y_density = UINT16(dpi);

    int q = 75;
    if (quality >= 0)
        q = qMin(quality, 100);
    const int optionQuality = picture->options.value("quality", 0).toInt();
    if (optionQuality >= 1 && optionQuality <= 100)
        q = optionQuality;
    if (picture->options.value("progressive", false).toBool())
        jpeg_simple_progression(&cinfo);
    // Huffman tables fitted to the picture: smaller files for a second pass
    // over the coefficients.
    if (picture->options.value("optimize", false).toBool())
        cinfo.optimize_coding = TRUE;
    jpeg_set_quality(&cinfo, q, TRUE);
    jpeg_start_compress(&cinfo, TRUE);

    const QByteArray &icc = picture->icc;
    if (!icc.isEmpty()) {
        const int pieces = (icc.size() + iccPieceSize - 1) / iccPieceSize;
        std::vector<JOCTET> marker(iccHeaderSize + iccPieceSize);
        for (int i = 0; i < pieces; ++i) {
            const int size = qMin(iccPieceSize, icc.size() - i * iccPieceSize);
            memcpy(marker.data(), "ICC_PROFILE", 12);
            marker[12] = JOCTET(i + 1);
            marker[13] = JOCTET(pieces);
            memcpy(marker.data() + iccHeaderSize, icc.constData() + i * iccPieceSize, size_t(size));
            jpeg_write_marker(&cinfo, iccMarker, marker.data(), unsigned(size + iccHeaderSize));
        }
    }

    row.resize(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        if (progress) {
            progress->setValue(y);
            if (progress->canceled())
                break;
        }
        bwEnterRow(picture, y, lockedBand);
        for (int x = 0; x < width; x += 256)
            toRgb(picture->data(unsigned(x), unsigned(y), false), picture->format, qMin(256, width - x),
                  row.data() + size_t(x) * 3);
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
        bwLeaveRow(picture, y, lockedBand);
    }
    bwReleaseBand(picture, lockedBand);
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}
