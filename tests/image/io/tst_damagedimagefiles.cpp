// Damaged files of every format: each load must end with an answer (no
// crash, no hang) and keep no picture far larger than its file.

#include "imagetestsupport.h"

#include "filesizelimit.h"
#include "pngdata.h"

#include "foundation/bwprogress.h"
#include "image/bwtiledimage.h"

#include <QBuffer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <zlib.h>

using namespace imagetest;

namespace {

// Saves the picture through its own writer with a null second argument and returns the bytes now
// on disk, which become the undamaged base file for a format.
QByteArray saved(BwImage &image, const QString &path)
{
    image.save(path, nullptr);
    return readFile(path);
}

// A PackBits document: every row of every channel as literal runs.
QByteArray packBitsDocument(int width, int height)
{
    // Writes v as n bytes, most significant first, so be(300, 4) gives 00 00 01 2C.
    auto be = [](quint64 v, int n) {
        QByteArray out;
        for (int i = n - 1; i >= 0; --i)
            out += char(v >> (8 * i));
        return out;
    };
    // The 26-byte header is signature, version 1, six reserved bytes, 3 channels, height, width,
    // depth 8 and colour mode 3. Three zero section lengths fill bytes 26 to 37 and compression 1
    // fills bytes 38 to 39, so the row byte counts begin at byte 40, the two offsets the damage
    // rows patch.
    QByteArray out = QByteArray("8BPS") + be(1, 2) + QByteArray(6, 0) + be(3, 2) + be(height, 4) + be(width, 4)
                     + be(8, 2) + be(3, 2) + be(0, 4) + be(0, 4) + be(0, 4) + be(1, 2);
    QList<QByteArray> rows;
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < height; ++y) {
            QByteArray row;
            // Each run is a header byte n - 1 followed by n literal samples, at most 128, so a
            // 300-wide row becomes runs of 128, 128 and 44, that is 303 bytes.
            for (int x = 0; x < width; x += 128) {
                const int n = qMin(128, width - x);
                row += char(n - 1);
                for (int i = 0; i < n; ++i)
                    row += char(sample(x + i, y, c));
            }
            rows << row;
        }
    // Every row byte count comes before any row data, two bytes each and channel by channel, so
    // the base document has 3 × 200 = 600 counts.
    for (const QByteArray &row : rows)
        out += be(quint64(row.size()), 2);
    for (const QByteArray &row : rows)
        out += row;
    return out;
}

// Builds a 200 × 150 RGB file of deflate-compressed 64 × 64 tiles through libtiff and returns its
// bytes.
QByteArray tiledTiff(const QString &path)
{
    TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 200);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 150);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, 64);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, 64);
    QByteArray tile(64 * 64 * 3, 0);
    // Tiles start at 0, 64 and 128 on y and at 0, 64, 128 and 192 on x, twelve in all; those on
    // the right and bottom edges reach past the picture.
    for (int ty = 0; ty < 150; ty += 64)
        for (int tx = 0; tx < 200; tx += 64) {
            for (int i = 0; i < tile.size(); ++i)
                tile[i] = char(sample(tx + i % 64, ty, i % 3));
            TIFFWriteTile(tif, tile.data(), quint32(tx), quint32(ty), 0, 0);
        }
    TIFFClose(tif);
    return readFile(path);
}

// Sets the first value of a classic little-endian TIFF directory entry.
QByteArray patchTiffTag(QByteArray tiff, int tag, quint32 value)
{
    // The first directory's offset is at byte 4 and its entry count at that offset; 12-byte
    // entries of tag, type, count and value or value offset follow.
    const quint32 ifd = qFromLittleEndian<quint32>(tiff.constData() + 4);
    const int count = qFromLittleEndian<quint16>(tiff.constData() + ifd);
    for (int i = 0; i < count; ++i) {
        char *entry = tiff.data() + ifd + 2 + 12 * i;
        if (qFromLittleEndian<quint16>(entry) != tag)
            continue;
        quint16 type = qFromLittleEndian<quint16>(entry + 2);
        // A single SHORT cannot hold a value above 65535, so the entry is retyped to LONG, which
        // still fits inline in the 4-byte value field.
        if (type == 3 && value > 0xFFFF && qFromLittleEndian<quint32>(entry + 4) == 1) {
            type = 4;
            qToLittleEndian<quint16>(type, entry + 2);
        }
        const quint32 n = qFromLittleEndian<quint32>(entry + 4);
        const int size = type == 3 ? 2 : 4;
        // Values totalling more than 4 bytes lie at the offset stored in the value field, so with
        // three LONG strip offsets (12 bytes) only the first is replaced. The loop does not stop,
        // so every entry carrying the tag is patched.
        char *target = n * size > 4 ? tiff.data() + qFromLittleEndian<quint32>(entry + 8) : entry + 8;
        if (size == 2)
            qToLittleEndian<quint16>(quint16(value), target);
        else
            qToLittleEndian<quint32>(value, target);
    }
    return tiff;
}

// Sets width and height in the IHDR chunk and mends its checksum.
QByteArray patchPngSize(QByteArray png, quint32 width, quint32 height)
{
    // Width sits at bytes 16 to 19 and height at 20 to 23, after the 8-byte signature, the 4-byte
    // IHDR length and the chunk type.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The CRC covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is stored
    // right after them at byte 29.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17));
    qToBigEndian(crc, png.data() + 29);
    return png;
}

// A blank two-colour palette PNG of one bit per pixel: deflate packs its
// rows about a thousand to one, and each bit widens to four bytes.
QByteArray palettePng(quint32 width, quint32 height)
{
    using PngData::chunk;
    QByteArray header(13, 0);
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 3; // palette
    // Each row is a filter byte of 0 plus one bit per pixel rounded up to whole bytes: width 16384
    // gives 1 + 2048 = 2049 bytes, times 16384 rows, all zero.
    const QByteArray rows(qsizetype(1 + (width + 7) / 8) * height, 0); // filter byte and bits per row
    // compressBound gives room for the worst case, and the buffer is then cut to the size
    // compress2 reports.
    QByteArray packed(qsizetype(compressBound(uLong(rows.size()))), 0);
    uLongf packedSize = uLongf(packed.size());
    compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize, reinterpret_cast<const Bytef *>(rows.constData()),
              uLong(rows.size()), 9);
    packed.truncate(qsizetype(packedSize));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("PLTE", QByteArray("\0\0\0\xff\xff\xff", 6))
           + chunk("IDAT", packed) + chunk("IEND", QByteArray());
}

QByteArray patchJpegSize(QByteArray jpeg, quint16 width, quint16 height)
{
    // The first FF C0 marker starts the baseline frame header, where two length bytes and one
    // precision byte come before height at +5 and width at +7, each two bytes big-endian.
    const int sof = jpeg.indexOf("\xff\xc0");
    qToBigEndian(height, jpeg.data() + sof + 5);
    qToBigEndian(width, jpeg.data() + sof + 7);
    return jpeg;
}

QByteArray patched(QByteArray bytes, int offset, const QByteArray &value)
{
    // Replaces exactly value.size() bytes at offset, so the length and every later offset stay as
    // they were.
    bytes.replace(offset, value.size(), value);
    return bytes;
}

QByteArray flipped(QByteArray bytes, int from, int to)
{
    // Inverts each byte from `from` to `to` inclusive and stops at the end, so a range past a
    // short file changes only the bytes that exist.
    for (int i = from; i <= to && i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ 0xFF);
    return bytes;
}

} // namespace

class TestDamagedImageFiles : public QObject
{
    Q_OBJECT

private slots:
    // A failure here stops Qt Test from running any of the test functions.
    void initTestCase() { QVERIFY(startCleanSettings(dir)); }

    void damagedFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("bytes");
        // mustFail demands that load returns false; otherwise any load result passes as long as
        // the raster bound holds.
        QTest::addColumn<bool>("mustFail");
        QTest::addColumn<bool>("tiled");

        BwImage picture;
        fillPattern(picture, 300, 200, BwImageFormat16, false);
        picture.icc = iccProfile("Damaged file test");
        QMap<QString, QByteArray> files;
        files["jpg"] = saved(picture, dir.filePath("base.jpg"));
        files["png"] = saved(picture, dir.filePath("base.png"));
        // The lzw option is set after the JPEG and PNG saves and is still set for the PSD save.
        picture.options["compress"] = "lzw";
        files["tif"] = saved(picture, dir.filePath("base.tif"));
        // The map key becomes the suffix of the damaged copy, so the tiled file is written as
        // damaged.tiff and the PackBits document as damaged.psb.
        files["tiff"] = tiledTiff(dir.filePath("tiles.tif"));
        files["psd"] = saved(picture, dir.filePath("base.psd"));
        files["psb"] = packBitsDocument(300, 200);
        writeDng(dir.filePath("base.dng"), 64, 48);
        files["dng"] = readFile(dir.filePath("base.dng"));
        // 15000 bytes, the 100 × 50 size options set in damagedFile times three.
        files["bin"] = QByteArray(100 * 50 * 3, '\x33');

        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString &suffix = it.key();
            const QByteArray &bytes = it.value();
            const bool headerMatters = suffix != "bin";
            // Six cut lengths, each loaded plain and tiled, give twelve rows per format; only cuts
            // of 0 and 10 bytes must fail, and not for bin, which has no header to lose.
            for (int cut : {0, 10, 30, 100, int(bytes.size() / 2), int(bytes.size() - 5)}) {
                for (bool tiled : {false, true})
                    QTest::addRow("%s cut at %d%s", qPrintable(suffix), cut, tiled ? " tiled" : "")
                        << suffix << bytes.left(cut) << (cut <= 10 && headerMatters) << tiled;
            }
            // A flipped signature must fail for every format with a header; the two flips after it
            // carry no expectation, the first loaded plain and the second tiled.
            QTest::addRow("%s signature flipped", qPrintable(suffix)) << suffix << flipped(bytes, 0, 3)
                                                                      << headerMatters << false;
            QTest::addRow("%s bytes 4-15 flipped", qPrintable(suffix)) << suffix << flipped(bytes, 4, 15) << false
                                                                       << false;
            QTest::addRow("%s bytes 16-40 flipped", qPrintable(suffix)) << suffix << flipped(bytes, 16, 40) << false
                                                                        << true;
        }
        // Each case is added twice, plain and tiled, and both loads must fail.
        const auto add = [](const char *name, const QString &suffix, const QByteArray &bytes) {
            QTest::newRow(name) << suffix << bytes << true << false;
            QTest::addRow("%s tiled", name) << suffix << bytes << true << true;
        };
        add("png absurd size", "png", patchPngSize(files["png"], 500000, 500000));
        add("png zero width", "png", patchPngSize(files["png"], 0, 20));
        // 1 GiB of pixels from about 33 KB.
        add("png palette of few bytes per pixel", "png", palettePng(16384, 16384));
        // One row of 2 MB of pixels from a hundred bytes, but 512 MB as tiles.
        add("png strip of one row", "png", palettePng(524288, 1));
        add("jpeg absurd size", "jpg", patchJpegSize(files["jpg"], 65000, 65000));
        // Tags 256 and 257 are ImageWidth and ImageLength; 400000 does not fit a SHORT, which
        // patchTiffTag turns into a LONG.
        add("tiff absurd size", "tif", patchTiffTag(patchTiffTag(files["tif"], 256, 400000), 257, 400000));
        // Tags 322 and 323 are TileWidth and TileLength, set here to 2^30 each.
        add("tiff tiles absurd tile size", "tif", patchTiffTag(patchTiffTag(files["tiff"], 322, 1 << 30), 323, 1 << 30));
        // Overwrites height at bytes 14 to 17 and width at bytes 18 to 21 in one write.
        add("psd absurd size", "psd", patched(files["psd"], 14, QByteArray("\x00\x07\xa1\x20\x00\x07\xa1\x20", 8)));
        // The channel count at bytes 12 to 13 becomes 32767.
        add("psd absurd channel count", "psd", patched(files["psd"], 12, QByteArray("\x7f\xff", 2)));
        // 26 header bytes, a 4-byte colour mode length taken as empty, then the image resources
        // length at byte 30 plus that many bytes; the sum is the offset of the layer section
        // length, 1034 for 1000 resource bytes.
        const int layerLength = 26 + 4 + 4 + int(qFromBigEndian<quint32>(files["psd"].constData() + 30));
        add("psd layer length past end", "psd", patched(files["psd"], layerLength, QByteArray("\x7f\xff\xff\xff", 4)));
        // Bytes 38 to 39 of the PackBits document hold its compression field, and 7 is not a
        // method the format defines.
        add("psd unknown compression", "psb", patched(files["psb"], 38, QByteArray("\x00\x07", 2)));
        // The bytes are whole; the damage comes from the 400000 × 400000 size options damagedFile
        // sets for tags starting with "bin absurd".
        add("bin absurd size option", "bin", files["bin"]);
        // Long thin pictures from a few bytes: each row costs as much as 256
        // pixels, and a tiled picture stores whole 256 x 256 blocks.
        add("psd tall and narrow", "psd",
            QByteArray("8BPS\0\1\0\0\0\0\0\0\0\3\0\x08\0\0\0\0\0\x20\0\x08\0\3", 26)
                + QByteArray(14, '\0') + QByteArray(64, '\x55'));
        add("tiff tall and narrow", "tif", stripedRgbFile(dir.filePath("tall.tif"), 64, 524288, 524288, COMPRESSION_NONE, 10));
        // Damaged offsets and counts are read as far as they go.
        const QByteArray tif = files["tif"];
        // Only the first strip's value changes, and the load may succeed with what it can read, so
        // only the raster bound is checked.
        QTest::newRow("tiff strip offset past end") << "tif" << patchTiffTag(tif, 273, 0x7FFFFFF0) << false << false;
        QTest::newRow("tiff strip byte count huge") << "tif" << patchTiffTag(tif, 279, 0x7FFFFFF0) << false << false;
        // Bytes 4 to 7 hold the little-endian directory offset, set far past the end of the file.
        QTest::newRow("tiff directory offset past end") << "tif" << patched(tif, 4, QByteArray("\xff\xff\xff\x0f", 4))
                                                        << true << false;
        // Sixty-four bytes of FF turn the first 32 two-byte row counts into 65535 each.
        QTest::newRow("psd packbits counts huge") << "psb" << patched(files["psb"], 40, QByteArray(64, '\xff')) << false
                                                  << false;
    }

    void damagedFile()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, mustFail);
        QFETCH(bool, tiled);
        const QString path = dir.filePath("damaged." + suffix);
        QVERIFY(writeFile(path, bytes));
        BwTiledImage tiledPicture;
        BwImage plainPicture;
        // Both objects exist on every run; the reference picks which one loads through the BwImage
        // interface.
        BwImage &picture = tiled ? static_cast<BwImage &>(tiledPicture) : plainPicture;
        const bool absurdOption = QByteArray(QTest::currentDataTag()).startsWith("bin absurd");
        // For the bin rows these options size the raw data: 100 × 50 matches the base file and
        // 400000 makes the absurd case.
        picture.options["width"] = absurdOption ? 400000 : 100;
        picture.options["height"] = absurdOption ? 400000 : 50;
        picture.options["lazyload"] = true;
        const bool loaded = picture.load(path, nullptr);
        if (mustFail)
            QVERIFY(!loaded);
        // Touch the last band, which a lazy source reads now.
        if (loaded && picture.width > 0 && picture.height > 0)
            picture.pixel(picture.width - 1, picture.height - 1);
        // Computed in 64 bits, since 400000 × 400000 × 4 already overflows 32.
        const qint64 raster = qint64(picture.width) * picture.height * 4 * picture.format;
        // The picture may take at most 64 MiB plus 65536 bytes per file byte, so a 1000-byte file
        // allows 67108864 + 65536000 bytes; the raster size is printed on failure.
        QVERIFY2(raster <= (qint64(64) << 20) + qint64(bytes.size()) * 65536, qPrintable(QString::number(raster)));
    }

    // Pictures too large to process, and headers claiming more than the file
    // can hold, are refused before decoding, with the reason.
    void refusedBeforeDecoding_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        BwImage picture;
        fillPattern(picture, 64, 64, BwImageFormat8, false);
        const QByteArray jpeg = saved(picture, dir.filePath("small.jpg"));
        QTest::newRow("png of 400 megapixels") << "png" << palettePng(20000, 20000) << "megapixels";
        QTest::newRow("jpeg of 900 megapixels") << "jpg" << patchJpegSize(jpeg, 30000, 30000) << "megapixels";
        QTest::newRow("tiff of 400000 rows in a few KB")
            << "tif" << stripedRgbFile(dir.filePath("tall.tif"), 256, 400000, 400000, COMPRESSION_LZW, 16)
            << "too few";
        QTest::newRow("tiff of uncompressed strips cut short")
            << "tif" << stripedRgbFile(dir.filePath("short.tif"), 2000, 2000, 16, COMPRESSION_NONE, 20) << "too few";
        // 26 + 14 + 113 = 153 bytes.
        QTest::newRow("psd of 4 megapixels in 153 bytes")
            << "psd"
            << QByteArray("8BPS\0\1\0\0\0\0\0\0\0\3\0\0\x08\0\0\0\x08\0\0\x08\0\3", 26) + QByteArray(14, '\0')
                   + QByteArray(113, '\x55')
            << "implausible";
    }

    void refusedBeforeDecoding()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = dir.filePath("refused." + suffix);
        QVERIFY(writeFile(path, bytes));
        BwTiledImage picture;
        BwErrorCollector errors;
        QVERIFY(!picture.load(path, &errors));
        // The joined messages must contain the row's reason word, and they are printed when they
        // don't.
        QVERIFY2(errors.errors.join('\n').contains(reason), qPrintable(errors.errors.join('\n')));
    }

    // A failed or cancelled save reports failure and keeps the old file.
    void failedSaveKeepsOldFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("diskFull");
        for (const char *suffix : {"jpg", "png", "tif", "psd", "psb", "bin"}) {
            QTest::addRow("%s cancelled", suffix) << QString(suffix) << false;
            QTest::addRow("%s disk full", suffix) << QString(suffix) << true;
        }
    }

    void failedSaveKeepsOldFile()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, diskFull);
        // A fresh folder for each row, so the file list check sees only this row's files.
        QTemporaryDir folder;
        const QString path = folder.filePath("picture." + suffix);
        QVERIFY(writeFile(path, "old content"));
        BwImage picture;
        fillPattern(picture, 300, 300, BwImageFormat8);
        BwProgress progress;
        // Cancelled rows set cancel before saving starts; disk-full rows leave progress running.
        progress.setCanceled(!diskFull);
        bool written = true;
        {
            // Disk-full rows set 1024 bytes and other rows RLIM_INFINITY; the inner block ends the
            // limit object's life before the checks run.
            const FileSizeLimit limit(diskFull ? 1024 : RLIM_INFINITY);
            written = picture.save(path, &progress);
        }
        QVERIFY(!written);
        QCOMPARE(readFile(path), QByteArray("old content"));
        // Hidden files count too, so no temporary or partial file may remain beside the old one.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"picture." + suffix});
    }

private:
    // Shared by all rows: base files, damaged copies and refused files are written here and
    // overwritten row by row.
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestDamagedImageFiles)
#include "tst_damagedimagefiles.moc"
