#include "image/io/bwjpegcodec.h"

#include "image/bwiccprofilecheck.h"
#include "image/io/bwimagesizecheck.h"
#include "image/io/bwjpegcoefficients.h"
#include "image/io/bwjpegscanfilter.h"
#include "image/io/bwpicturefileproblem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QMap>
#include <QString>
#include <QtDebug>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

// The codec's libjpeg companions, named outside an anonymous namespace
// because the codecs' private states hold them.
namespace bwjpeg {

const int ioBufferSize = 4096;

struct QtSourceManager
{
    jpeg_source_mgr pub;
    QIODevice *device;
    // Set when the scans the decode does not use are dropped on the way.
    BwJpegScanFilter *filter = nullptr;
    // Bytes read before the filter was set, not yet filtered.
    JOCTET unfiltered[ioBufferSize];
    size_t unfilteredBytes = 0;
    bool bogusProgressionTold = false;
    // The file has several scans: its last ones may be missing.
    bool multiScan = false;
    // The device ended before the end marker.
    bool cutShort = false;
    // Room for a filtered piece of the device's data and an end marker.
    JOCTET buffer[ioBufferSize + BwJpegScanFilter::maxHeld + 2];
};

struct QtDestinationManager
{
    jpeg_destination_mgr pub;
    QIODevice *device;
    JOCTET buffer[ioBufferSize];
    // The device's own reason when writing to it failed.
    QString deviceError;
};

struct JpegErrorManager
{
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    // A strict read fails on damaged data instead of leaving the rest of
    // the picture grey.
    bool strict = false;
    // Every row has been decoded: a missing end marker alone harms nothing.
    bool rowsRead = false;
    // Why the program itself refused the picture, for the user.
    QString refusal;
    void (*emitMessage)(j_common_ptr, int) = nullptr;
};

} // namespace bwjpeg

using bwjpeg::JpegErrorManager;
using bwjpeg::QtDestinationManager;
using bwjpeg::QtSourceManager;

namespace {

const int jpegIoBufferSize = bwjpeg::ioBufferSize;
const int jpegIccMarker = JPEG_APP0 + 2;
const int jpegExifMarker = JPEG_APP0 + 1;
const int jpegIccHeaderSize = 14;
const int jpegIccPieceSize = 65519;
// Many tiny progressive scans make decoding quadratic; real files have few.
const int jpegMaxScans = 500;
// Decoded RGBA bytes per byte of JPEG data that a real file can reach.
const quint64 jpegMaxExpansion = 4096;

void qtInitSource(j_decompress_ptr) {}

// The device ended before the end marker. A single scan tells by its own
// warnings whether data is missing; a file of several scans may lack whole
// scans, which nothing else tells, so it is damaged.
void endedEarly(j_decompress_ptr cinfo)
{
    auto *src = reinterpret_cast<QtSourceManager *>(cinfo->src);
    if (src->cutShort)
        return;
    src->cutShort = true;
    if (src->multiScan)
        WARNMS(cinfo, JWRN_JPEG_EOF);
}

boolean qtFillInputBuffer(j_decompress_ptr cinfo)
{
    auto *src = reinterpret_cast<QtSourceManager *>(cinfo->src);
    qint64 n = src->device->read(reinterpret_cast<char *>(src->buffer), jpegIoBufferSize);
    if (n <= 0) {
        endedEarly(cinfo);
        // The rest of the picture decodes as missing.
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        n = 2;
    }
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = size_t(n);
    return TRUE;
}

boolean qtFillFilteredBuffer(j_decompress_ptr cinfo)
{
    auto *src = reinterpret_cast<QtSourceManager *>(cinfo->src);
    size_t n = 0;
    while (n == 0) {
        JOCTET raw[jpegIoBufferSize];
        const JOCTET *from = raw;
        qint64 got = 0;
        if (src->unfilteredBytes > 0) {
            from = src->unfiltered;
            got = qint64(std::exchange(src->unfilteredBytes, 0));
        } else {
            got = src->device->read(reinterpret_cast<char *>(raw), jpegIoBufferSize);
        }
        if (got <= 0) {
            endedEarly(cinfo);
            n = src->filter->end(src->buffer);
            src->buffer[n++] = 0xFF;
            src->buffer[n++] = JPEG_EOI;
            break;
        }
        n = src->filter->filter(from, size_t(got), src->buffer);
    }
    // What the decoder would find in the scans it no longer sees.
    if (src->filter->bogusComponent() >= 0 && !src->bogusProgressionTold) {
        src->bogusProgressionTold = true;
        WARNMS2(cinfo, JWRN_BOGUS_PROGRESSION, src->filter->bogusComponent(), src->filter->bogusCoefficient());
    }
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = n;
    return TRUE;
}

// The components decoded at one pixel a block, from their DC coefficient
// alone: those of a progressive file decoded at 1/8 of its size.
QByteArray dcOnlyComponents(j_decompress_ptr cinfo)
{
    QByteArray ids;
    for (int c = 0; cinfo->progressive_mode && c < cinfo->num_components; ++c) {
        if (cinfo->comp_info[c].DCT_scaled_size == 1)
            ids += char(cinfo->comp_info[c].component_id);
    }
    return ids;
}

// From here on, drops the AC scans of the `dcOnly` components.
void filterScans(j_decompress_ptr cinfo, const QByteArray &dcOnly, std::unique_ptr<BwJpegScanFilter> *owner)
{
    auto *src = reinterpret_cast<QtSourceManager *>(cinfo->src);
    QByteArray components;
    for (int c = 0; c < cinfo->num_components; ++c)
        components += char(cinfo->comp_info[c].component_id);
    *owner = std::make_unique<BwJpegScanFilter>(components, dcOnly);
    src->filter = owner->get();
    QByteArray firstScan;
    for (int c = 0; c < cinfo->comps_in_scan; ++c)
        firstScan += char(cinfo->cur_comp_info[c]->component_id);
    src->filter->scan(firstScan, cinfo->Ss, cinfo->Se, cinfo->Ah, cinfo->Al);
    // The bytes read past the header, the first scan's data, are filtered
    // when the decoder asks for them.
    src->unfilteredBytes = src->pub.bytes_in_buffer;
    memcpy(src->unfiltered, src->pub.next_input_byte, src->unfilteredBytes);
    src->pub.bytes_in_buffer = 0;
    src->pub.fill_input_buffer = qtFillFilteredBuffer;
    // The other components' coefficients are whole: nothing to smooth.
    cinfo->do_block_smoothing = FALSE;
}

void qtSkipInputData(j_decompress_ptr cinfo, long numBytes)
{
    if (numBytes <= 0)
        return;
    auto *src = reinterpret_cast<QtSourceManager *>(cinfo->src);
    while (numBytes > long(src->pub.bytes_in_buffer)) {
        numBytes -= long(src->pub.bytes_in_buffer);
        (*src->pub.fill_input_buffer)(cinfo);
    }
    src->pub.next_input_byte += numBytes;
    src->pub.bytes_in_buffer -= size_t(numBytes);
}

void qtTermSource(j_decompress_ptr cinfo)
{
    auto *src = reinterpret_cast<QtSourceManager *>(cinfo->src);
    if (!src->device->isSequential())
        src->device->seek(src->device->pos() - qint64(src->pub.bytes_in_buffer));
}

void qtInitDestination(j_compress_ptr) {}

boolean qtEmptyOutputBuffer(j_compress_ptr cinfo)
{
    auto *dest = reinterpret_cast<QtDestinationManager *>(cinfo->dest);
    if (dest->device->write(reinterpret_cast<const char *>(dest->buffer), jpegIoBufferSize) != jpegIoBufferSize) {
        dest->deviceError = dest->device->errorString();
        ERREXIT(cinfo, JERR_FILE_WRITE);
    }
    dest->pub.next_output_byte = dest->buffer;
    dest->pub.free_in_buffer = jpegIoBufferSize;
    return TRUE;
}

void qtTermDestination(j_compress_ptr cinfo)
{
    auto *dest = reinterpret_cast<QtDestinationManager *>(cinfo->dest);
    const qint64 n = jpegIoBufferSize - qint64(dest->pub.free_in_buffer);
    if (dest->device->write(reinterpret_cast<const char *>(dest->buffer), n) != n) {
        dest->deviceError = dest->device->errorString();
        ERREXIT(cinfo, JERR_FILE_WRITE);
    }
}

void jpegErrorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<JpegErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    qWarning("%s", err->message);
    longjmp(err->jump, 1);
}

void jpegOutputMessage(j_common_ptr cinfo)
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

void jpegStrictEmitMessage(j_common_ptr cinfo, int level)
{
    auto *err = reinterpret_cast<JpegErrorManager *>(cinfo->err);
    if (level < 0 && err->strict && damagesPicture(err->pub.msg_code, err->rowsRead)) {
        (*cinfo->err->format_message)(cinfo, err->message);
        qWarning("%s", err->message);
        longjmp(err->jump, 1);
    }
    err->emitMessage(cinfo, level);
}

void jpegLimitScans(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > jpegMaxScans) {
        auto *err = reinterpret_cast<JpegErrorManager *>(cinfo->err);
        qstrncpy(err->message, "too many progressive scans", sizeof(err->message));
        err->refusal = QCoreApplication::translate("BwImageReader", "the picture has more than %1 progressive scans")
                           .arg(jpegMaxScans);
        qWarning("%s", err->message);
        longjmp(err->jump, 1);
    }
}

void setupJpegErrors(JpegErrorManager &err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegErrorExit;
    err.pub.output_message = jpegOutputMessage;
    err.emitMessage = err.pub.emit_message;
    err.pub.emit_message = jpegStrictEmitMessage;
    err.message[0] = 0;
    err.refusal.clear();
}

struct JpegIcc
{
    QByteArray profile;
    // Why the pieces don't make a profile; empty when they do or there are none.
    QString problem;
};

// Joins the pieces of the ICC profile of the APP2 markers in the order of
// their sequence numbers: each numbered from 1 up to the count they all give,
// none missing, none twice.
JpegIcc iccFromMarkers(jpeg_saved_marker_ptr marker)
{
    QMap<int, QByteArray> pieces;
    int count = -1;
    bool numbered = true;
    bool twice = false;
    for (; marker; marker = marker->next) {
        if (marker->marker != jpegIccMarker || marker->data_length < jpegIccHeaderSize
            || memcmp(marker->data, "ICC_PROFILE", 12) != 0)
            continue;
        const int sequence = marker->data[12];
        const int total = marker->data[13];
        numbered = numbered && (count < 0 || total == count) && sequence >= 1 && sequence <= total;
        count = total;
        twice = twice || pieces.contains(sequence);
        pieces.insert(sequence, QByteArray(reinterpret_cast<const char *>(marker->data) + jpegIccHeaderSize,
                                           int(marker->data_length) - jpegIccHeaderSize));
    }
    JpegIcc icc;
    if (pieces.isEmpty())
        return icc;
    for (const QByteArray &piece : std::as_const(pieces))
        icc.profile += piece;
    if (twice)
        icc.problem = QCoreApplication::translate("BwIccProfile", "a piece of it is there twice");
    else if (!numbered)
        icc.problem = QCoreApplication::translate("BwIccProfile", "its pieces are numbered wrongly");
    else if (pieces.size() != count)
        icc.problem = QCoreApplication::translate("BwIccProfile", "a piece of it is missing");
    else if (icc.profile.isEmpty())
        icc.problem = QCoreApplication::translate("BwIccProfile", "it is empty");
    else
        icc.problem = bwIccProfileProblem(icc.profile);
    return icc;
}

// The EXIF block (a TIFF structure) of the first APP1 marker that holds one.
QByteArray exifFromMarkers(jpeg_saved_marker_ptr marker)
{
    for (; marker; marker = marker->next) {
        if (marker->marker != jpegExifMarker)
            continue;
        const QByteArray payload(reinterpret_cast<const char *>(marker->data), int(marker->data_length));
        qDebug() << "JPEG APP1" << payload.left(4);
        if (payload.startsWith(QByteArray("Exif\0\0", 6)))
            return payload.mid(6);
    }
    return QByteArray();
}

// The coefficients kept for a whole multi-scan (progressive) file after its
// header: every component's blocks at 64 coefficients of 2 bytes, or for the
// `dcOnly` components one coefficient a block and whole blocks for the rows
// being decoded. A single-scan file keeps one row of blocks.
qint64 coefficientBytes(j_decompress_ptr cinfo, const QByteArray &dcOnly)
{
    if (!jpeg_has_multiple_scans(cinfo))
        return 0;
    const qint64 blockBytes = DCTSIZE2 * qint64(sizeof(JCOEF));
    qint64 bytes = 0;
    for (int c = 0; c < cinfo->num_components; ++c) {
        const jpeg_component_info &component = cinfo->comp_info[c];
        const auto roundUp = [](qint64 blocks, int factor) { return (blocks + factor - 1) / factor * factor; };
        const qint64 columns = roundUp(component.width_in_blocks, component.h_samp_factor);
        const qint64 rows = roundUp(component.height_in_blocks, component.v_samp_factor);
        if (dcOnly.contains(char(component.component_id)))
            bytes += columns * rows * qint64(sizeof(JCOEF)) + columns * qMin<qint64>(rows, 5 * component.v_samp_factor) * blockBytes;
        else
            bytes += columns * rows * blockBytes;
    }
    return bytes;
}

void fillPixels(uchar *out, const uchar fill[4], int count)
{
    for (int i = 0; i < count; ++i, out += 4)
        memcpy(out, fill, 4);
}

} // namespace

struct BwJpegDecoder::State
{
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    QtSourceManager src;
    jpeg_progress_mgr scanLimit;
    bool created = false;
    // The header is read and the picture taken.
    bool started = false;
    // Decompression has begun: the rows up to the region are decoded.
    bool decoding = false;
    int reduction = 1;
    QRect region;
    uchar fill[4] = {0, 0, 0, 0};

    QRect decoded;
    QRect wanted;
    QRect overlap;
    bool rgba = false;
    // Decoded columns from `left`, of which the row's first `skip` are dropped.
    int skip = 0;
    // Column of the row where the decoded pixels start.
    int toX = 0;
    bool inPlace = false;
    int next = 0;
    std::vector<JSAMPLE> row;
    // From the saved markers, which the library frees when the read ends.
    QByteArray icc;
    QString iccProblem;
    QByteArray exif;
    // Coefficients the library keeps for the whole picture.
    qint64 held = 0;
    std::unique_ptr<BwJpegScanFilter> scanFilter;
    BwJpegCoefficients coefficients;

    // Starts decompression and decodes up to the region's first row; a
    // multi-scan file is read to its end here.
    bool begin();
};

BwJpegDecoder::BwJpegDecoder(QIODevice *device) : d(std::make_unique<State>())
{
    d->src.device = device;
}

BwJpegDecoder::~BwJpegDecoder()
{
    if (d->created)
        jpeg_destroy_decompress(&d->cinfo);
}

void BwJpegDecoder::setReduction(int denominator)
{
    d->reduction = denominator == 2 || denominator == 4 || denominator == 8 ? denominator : 1;
}

void BwJpegDecoder::setRegion(QRect rect, const uchar fill[4])
{
    d->region = rect;
    memcpy(d->fill, fill, 4);
}

void BwJpegDecoder::setStrict(bool strict)
{
    d->err.strict = strict;
}

int BwJpegDecoder::width() const
{
    return d->wanted.width();
}

int BwJpegDecoder::height() const
{
    return d->wanted.height();
}

QByteArray BwJpegDecoder::errorMessage() const
{
    return QByteArray(d->err.message);
}

QByteArray BwJpegDecoder::iccProfile() const
{
    return d->icc;
}

QString BwJpegDecoder::iccProblem() const
{
    return d->iccProblem;
}

QByteArray BwJpegDecoder::exif() const
{
    return d->exif;
}

QString BwJpegDecoder::failureText() const
{
    return QCoreApplication::translate("BwImageReader", "JPEG error: %1").arg(reason());
}

QString BwJpegDecoder::reason() const
{
    if (!d->err.refusal.isEmpty())
        return d->err.refusal;
    // What the library finds after the data ended is a consequence.
    return d->src.cutShort ? bwCutShortPictureFileReason() : QString::fromLocal8Bit(errorMessage());
}

qint64 BwJpegDecoder::heldBytes() const
{
    return d->held;
}

bool BwJpegDecoder::refused() const
{
    return !d->err.refusal.isEmpty();
}

bool BwJpegDecoder::start()
{
    State &s = *d;
    jpeg_decompress_struct &cinfo = s.cinfo;
    setupJpegErrors(s.err);
    cinfo.err = &s.err.pub;
    if (setjmp(s.err.jump))
        return false;
    jpeg_create_decompress(&cinfo);
    s.created = true;
    s.src.pub.init_source = qtInitSource;
    s.src.pub.fill_input_buffer = qtFillInputBuffer;
    s.src.pub.skip_input_data = qtSkipInputData;
    s.src.pub.resync_to_restart = jpeg_resync_to_restart;
    s.src.pub.term_source = qtTermSource;
    s.src.pub.bytes_in_buffer = 0;
    s.src.pub.next_input_byte = nullptr;
    cinfo.src = &s.src.pub;
    s.scanLimit.progress_monitor = jpegLimitScans;
    cinfo.progress = &s.scanLimit;
    jpeg_save_markers(&cinfo, jpegExifMarker, 0xFFFF);
    jpeg_save_markers(&cinfo, jpegIccMarker, 0xFFFF);

    jpeg_read_header(&cinfo, TRUE);
    s.src.multiScan = jpeg_has_multiple_scans(&cinfo);
    const JpegIcc icc = iccFromMarkers(cinfo.marker_list);
    s.iccProblem = icc.problem;
    s.icc = icc.problem.isEmpty() ? icc.profile : QByteArray();
    s.exif = exifFromMarkers(cinfo.marker_list);
    const QIODevice *device = s.src.device;
    const qint64 inputBytes = device->isSequential() ? 0 : device->size();
    const QByteArray sizeProblem =
        bwImageSizeProblem(cinfo.image_width, cinfo.image_height, 1, inputBytes, jpegMaxExpansion);
    if (!sizeProblem.isEmpty()) {
        qWarning() << "JPEG:" << sizeProblem;
        qstrncpy(s.err.message, sizeProblem.constData(), sizeof(s.err.message));
        return false;
    }
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(s.reduction);
    // Colour files are decoded straight into the RGBA layout.
    s.rgba = cinfo.out_color_space == JCS_RGB;
    if (s.rgba)
        cinfo.out_color_space = JCS_EXT_RGBA;
    // The output size alone: decoding starts at the first row asked for, so
    // that a look at the size does not read a multi-scan file whole.
    jpeg_calc_output_dimensions(&cinfo);
    // Other colour models fail without a message.
    if (cinfo.output_components != (s.rgba ? 4 : 3))
        return false;
    s.decoded = QRect(0, 0, int(cinfo.output_width), int(cinfo.output_height));
    s.wanted = s.region.isValid() ? s.region : s.decoded;
    const QByteArray dcOnly = dcOnlyComponents(&cinfo);
    s.held = coefficientBytes(&cinfo, dcOnly);
    if (s.held > BwJpegDecoder::maxHeldBytes) {
        const qint64 mib = 1 << 20;
        const qint64 needed = (s.held + mib - 1) / mib;
        const QByteArray problem = "progressive picture of " + QByteArray::number(cinfo.image_width) + " x "
                                   + QByteArray::number(cinfo.image_height) + " pixels would hold "
                                   + QByteArray::number(needed) + " MiB to decode";
        qWarning() << "JPEG:" << problem;
        qstrncpy(s.err.message, problem.constData(), sizeof(s.err.message));
        s.err.refusal = QCoreApplication::translate("BwImageReader",
                                                "the progressive picture (%1 x %2 pixels) would need %3 MiB to "
                                                "decode, more than the %4 MiB allowed; saved as baseline JPEG it "
                                                "is read")
                        .arg(cinfo.image_width)
                        .arg(cinfo.image_height)
                        .arg(needed)
                        .arg(BwJpegDecoder::maxHeldBytes / mib);
        return false;
    }
    if (!dcOnly.isEmpty())
        filterScans(&cinfo, dcOnly, &s.scanFilter);
    s.coefficients.takeOver(&cinfo, dcOnly);
    s.started = true;
    s.overlap = s.wanted & s.decoded;
    return true;
}

bool BwJpegDecoder::State::begin()
{
    if (setjmp(err.jump))
        return false;
    jpeg_start_decompress(&cinfo);
    decoding = true;
    // Chroma upsampling at the edge of a crop or after skipped rows lacks
    // its neighbours, so one block row and column more on every side is
    // decoded and dropped: the pixels equal a whole read's.
    const int blockWidth = cinfo.max_h_samp_factor * cinfo.min_DCT_scaled_size;
    const int blockHeight = cinfo.max_v_samp_factor * cinfo.min_DCT_scaled_size;
    const int from = qMax(0, overlap.left() - blockWidth);
    const int to = qMin(decoded.width(), overlap.left() + overlap.width() + blockWidth);
    JDIMENSION left = JDIMENSION(from);
    JDIMENSION columns = JDIMENSION(to - from);
    if (to - from < decoded.width())
        jpeg_crop_scanline(&cinfo, &left, &columns);
    row.resize(size_t(columns) * size_t(cinfo.output_components));
    const int firstRow = qMax(0, (overlap.top() / blockHeight - 1) * blockHeight);
    if (firstRow > 0)
        jpeg_skip_scanlines(&cinfo, JDIMENSION(firstRow));
    while (int(cinfo.output_scanline) < overlap.top()) {
        JSAMPROW rowPointer = row.data();
        jpeg_read_scanlines(&cinfo, &rowPointer, 1);
    }
    skip = overlap.left() - int(left);
    toX = overlap.left() - wanted.left();
    // Rows that fit the wanted rows exactly are decoded in place.
    inPlace = rgba && skip == 0 && toX == 0 && int(columns) == wanted.width();
    return true;
}

namespace {

bool readScanline(jpeg_decompress_struct &cinfo, JpegErrorManager &err, JSAMPROW row)
{
    if (setjmp(err.jump))
        return false;
    jpeg_read_scanlines(&cinfo, &row, 1);
    return true;
}

} // namespace

bool BwJpegDecoder::readRow(uchar *rgba)
{
    State &s = *d;
    const int y = s.wanted.top() + s.next;
    if (!s.started || s.next >= s.wanted.height())
        return false;
    ++s.next;
    const int w = s.wanted.width();
    if (y < s.overlap.top() || y > s.overlap.bottom()) {
        fillPixels(rgba, s.fill, w);
        return true;
    }
    if (!s.decoding && !s.begin())
        return false;
    if (!readScanline(s.cinfo, s.err, s.inPlace ? rgba : s.row.data()))
        return false;
    if (s.inPlace)
        return true;
    fillPixels(rgba, s.fill, s.toX);
    const JSAMPLE *from = s.row.data() + size_t(s.skip) * size_t(s.cinfo.output_components);
    uchar *to = rgba + size_t(s.toX) * 4;
    const int count = s.overlap.width();
    if (s.rgba) {
        memcpy(to, from, size_t(count) * 4);
    } else {
        for (int i = 0; i < count; ++i, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    fillPixels(rgba + size_t(s.toX + count) * 4, s.fill, w - s.toX - count);
    return true;
}

bool BwJpegDecoder::finish()
{
    State &s = *d;
    if (!s.started)
        return false;
    if (setjmp(s.err.jump))
        return false;
    const bool complete = s.overlap == s.decoded;
    s.err.rowsRead = s.next >= s.wanted.height();
    // A whole read stopped before its first row fails as one stopped later.
    if (!s.decoding && complete && !s.err.rowsRead)
        ERREXIT(&s.cinfo, JERR_TOO_LITTLE_DATA);
    if (s.decoding && (complete || !s.err.rowsRead))
        jpeg_finish_decompress(&s.cinfo);
    else
        jpeg_abort_decompress(&s.cinfo);
    s.coefficients.release();
    return true;
}

struct BwJpegEncoder::State
{
    jpeg_compress_struct cinfo;
    JpegErrorManager err;
    QtDestinationManager dest;
    bool created = false;
};

BwJpegEncoder::BwJpegEncoder(QIODevice *device) : d(std::make_unique<State>())
{
    d->dest.device = device;
}

BwJpegEncoder::~BwJpegEncoder()
{
    if (d->created)
        jpeg_destroy_compress(&d->cinfo);
}

QByteArray BwJpegEncoder::errorMessage() const
{
    // A failed write says the device's reason, not the library's guess.
    if (!d->dest.deviceError.isEmpty())
        return d->dest.deviceError.toLocal8Bit();
    return QByteArray(d->err.message);
}

bool BwJpegEncoder::start(int width, int height, const Settings &settings)
{
    State &s = *d;
    jpeg_compress_struct &cinfo = s.cinfo;
    setupJpegErrors(s.err);
    cinfo.err = &s.err.pub;
    if (setjmp(s.err.jump))
        return false;
    jpeg_create_compress(&cinfo);
    s.created = true;
    s.dest.pub.init_destination = qtInitDestination;
    s.dest.pub.empty_output_buffer = qtEmptyOutputBuffer;
    s.dest.pub.term_destination = qtTermDestination;
    s.dest.pub.next_output_byte = s.dest.buffer;
    s.dest.pub.free_in_buffer = jpegIoBufferSize;
    cinfo.dest = &s.dest.pub;
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&cinfo);
    cinfo.smoothing_factor = 0;
    if (!settings.subsampling) {
        for (int c = 0; c < 3; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
    }
    cinfo.density_unit = 1;
    cinfo.X_density = UINT16(settings.dpi);
    cinfo.Y_density = UINT16(settings.dpi);
    if (settings.progressive)
        jpeg_simple_progression(&cinfo);
    if (settings.optimize)
        cinfo.optimize_coding = TRUE;
    jpeg_set_quality(&cinfo, settings.quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);

    // A profile that does not fit the pixels is left out: they are then sRGB.
    const QByteArray icc = bwUsableRgbProfile(settings.icc);
    if (!icc.isEmpty()) {
        const int pieces = (icc.size() + jpegIccPieceSize - 1) / jpegIccPieceSize;
        std::vector<JOCTET> marker(jpegIccHeaderSize + jpegIccPieceSize);
        for (int i = 0; i < pieces; ++i) {
            const int size = qMin(jpegIccPieceSize, int(icc.size()) - i * jpegIccPieceSize);
            memcpy(marker.data(), "ICC_PROFILE", 12);
            marker[12] = JOCTET(i + 1);
            marker[13] = JOCTET(pieces);
            memcpy(marker.data() + jpegIccHeaderSize, icc.constData() + i * jpegIccPieceSize, size_t(size));
            jpeg_write_marker(&cinfo, jpegIccMarker, marker.data(), unsigned(size + jpegIccHeaderSize));
        }
    }
    return true;
}

bool BwJpegEncoder::writeRows(const uchar *const *rows, int count)
{
    State &s = *d;
    if (!s.created)
        return false;
    if (setjmp(s.err.jump))
        return false;
    jpeg_write_scanlines(&s.cinfo, const_cast<JSAMPARRAY>(rows), JDIMENSION(count));
    return true;
}

bool BwJpegEncoder::finish()
{
    State &s = *d;
    if (!s.created)
        return false;
    if (setjmp(s.err.jump))
        return false;
    jpeg_finish_compress(&s.cinfo);
    return true;
}

const uchar *BwJpegEncoder::opaqueRow(const uchar *rgba, int count, uchar *scratch)
{
    // The alpha bytes of two pixels at a time.
    const quint64 alphas = Q_UINT64_C(0xFF000000FF000000);
    quint64 all = alphas;
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        quint64 pair;
        memcpy(&pair, rgba + 4 * i, sizeof pair);
        all &= pair;
    }
    if (i < count)
        all &= quint64(rgba[4 * i + 3]) << 24 | Q_UINT64_C(0xFF00000000000000);
    if ((all & alphas) == alphas)
        return rgba;
    for (int i = 0; i < count; ++i) {
        const unsigned a = rgba[4 * i + 3];
        for (int c = 0; c < 3; ++c)
            scratch[4 * i + c] = uchar(rgba[4 * i + c] * a / 255);
        scratch[4 * i + 3] = uchar(a);
    }
    return scratch;
}

QByteArray BwJpegEncoder::encodeBands(int width, int height, const Settings &settings,
                                      const uchar *(*row)(const void *context, int y), const void *context)
{
    QByteArray bytes;
    if (width <= 0 || height <= 0)
        return bytes;
    // Room for a photograph's bytes up front (half a byte a pixel), the rest
    // given back at the end: no copying as the bytes grow, and a tile held in
    // memory keeps only its own bytes.
    bytes.reserve(int(qMin<qint64>(qint64(width) * height / 2 + 1024, qint64(1) << 24)));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BwJpegEncoder encoder(&buffer);
    if (!encoder.start(width, height, settings))
        return QByteArray();
    for (int y = 0; y < height; ++y) {
        const uchar *line = row(context, y);
        if (!encoder.writeRows(&line, 1))
            return QByteArray();
    }
    if (!encoder.finish())
        return QByteArray();
    bytes.squeeze();
    return bytes;
}
