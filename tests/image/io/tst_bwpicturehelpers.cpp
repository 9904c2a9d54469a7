/*
 * Tests the picture helpers: pixel maps, the Mac palette and conversion to it, fading and filling,
 * rotation and border growth, the byte encoders and base64, and decoding against Qt's own decoder.
 * pngFile builds small PNG files by hand with zlib, so colour types and depths that Qt's writer
 * does not produce can be decoded. standardError captures what a call writes to file descriptor 2,
 * so a failed decode can be checked for silence. Each data-driven slot pairs a _data function that
 * adds rows with a test that fetches them.
 */
#include "pngdata.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtEndian>
#include <QTest>

#include <cstdio>
#include <functional>
#include <unistd.h>
#include <zlib.h>

namespace {

// A PNG file of width x 3 pixels of the colour type and bit depth, its row
// bytes varied, with the tRNS chunk's data when given.
QByteArray pngFile(int width, int colourType, int depth, const QByteArray &transparent = QByteArray())
{
    // Grey has one channel, RGB three and grey with alpha two; any other type, such as 6 (RGB with
    // alpha), gets four.
    const int channels = colourType == 0 ? 1 : colourType == 2 ? 3 : colourType == 4 ? 2 : 4;
    // Bits per row rounded up to whole bytes: width 7, grey, 1 bit gives (7 + 7) / 8 = 1 byte;
    // width 5, type 6, 16 bits gives 320 bits, so 40 bytes.
    const int rowBytes = (width * channels * depth + 7) / 8;
    QByteArray rows;
    for (int y = 0; y < 3; ++y) {
        // Each row opens with filter type 0, so the bytes that follow are stored as they are; i *
        // 37 + y * 101 wraps in char and varies every byte.
        rows += '\0';
        for (int i = 0; i < rowBytes; ++i)
            rows += char(i * 37 + y * 101);
    }
    // compressBound is the most compress2 can write, so the buffer is large enough; packedSize
    // goes in as the capacity and comes back as the length used.
    QByteArray packed(qsizetype(compressBound(uLong(rows.size()))), 0);
    uLongf packedSize = uLongf(packed.size());
    compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize, reinterpret_cast<const Bytef *>(rows.constData()),
              uLong(rows.size()), 9);
    packed.truncate(qsizetype(packedSize));
    // Width and height are big-endian, then depth and colour type; the last three bytes stay zero,
    // so compression, filter and interlace methods are all 0.
    QByteArray header(13, 0);
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(3), header.data() + 4);
    header[8] = char(depth);
    header[9] = char(colourType);
    using PngData::chunk;
    // tRNS, when given, comes before IDAT, as PNG requires.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header)
        + (transparent.isEmpty() ? QByteArray() : chunk("tRNS", transparent)) + chunk("IDAT", packed)
        + chunk("IEND", QByteArray());
}

// What run writes to standard error, at the level of its file descriptor.
QByteArray standardError(const std::function<void()> &run)
{
    // The temporary file receives descriptor 2 while run executes.
    QTemporaryFile file;
    if (!file.open())
        return "no temporary file";
    // Flushing first sends earlier buffered output to the real standard error rather than into the
    // file.
    std::fflush(stderr);
    // The saved duplicate restores the original descriptor 2 afterwards.
    const int saved = dup(2);
    dup2(file.handle(), 2);
    run();
    // Flushing again moves anything run left in stdio buffers into the file before descriptor 2 is
    // switched back.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // Writes through descriptor 2 moved the shared file offset to the end, so reading starts over
    // from the beginning.
    file.seek(0);
    return file.readAll();
}

} // namespace

class TestBwPictureHelpers : public QObject
{
    Q_OBJECT

private slots:
    void pixelMaps_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QRgb>("input");
        QTest::addColumn<QRgb>("expected");
        // 0 sepia, 1 grey, 2 low key, 3 high key
        QTest::newRow("sepia of white") << 0 << qRgb(255, 255, 255) << qRgb(254, 177, 63);
        QTest::newRow("grey of white") << 1 << qRgb(255, 255, 255) << qRgb(254, 254, 254);
        QTest::newRow("low key dark") << 2 << qRgb(15, 15, 15) << QRgb(0x00FF7F7F);
        QTest::newRow("low key bright") << 2 << qRgb(16, 0, 0) << QRgb(0x00FFFFFF);
        QTest::newRow("low key black kept") << 2 << qRgba(0, 0, 0, 200) << qRgba(0, 0, 0, 200);
        QTest::newRow("high key bright") << 3 << qRgb(250, 245, 255) << QRgb(0x00D52A7F);
        QTest::newRow("high key dark") << 3 << qRgb(239, 255, 255) << QRgb(0xFF000000);
        QTest::newRow("high key white kept") << 3 << qRgb(255, 255, 255) << qRgb(255, 255, 255);
    }

    void pixelMaps()
    {
        QFETCH(int, operation);
        QFETCH(QRgb, input);
        QFETCH(QRgb, expected);
        QImage image(2, 1, QImage::Format_ARGB32);
        image.fill(input);
        QImage result = image;
        switch (operation) {
        case 0:
            convertToSepia(&result);
            break;
        case 1:
            convertToGrayscale(&result);
            break;
        case 2:
            result = lowKeyMask(image);
            break;
        default:
            result = highKeyMask(image);
            break;
        }
        // Only the masks return new images, and both must be RGB32; sepia and grey change the
        // image in place.
        if (operation >= 2)
            QCOMPARE(result.format(), QImage::Format_RGB32);
        // The raw scan line is read because pixel() on RGB32 reports alpha as 0xFF, which would
        // hide the zero alpha the masks store, as in 0x00FF7F7F.
        QCOMPARE(reinterpret_cast<const QRgb *>(result.constScanLine(0))[1], expected);
    }

    void macPalette()
    {
        QCOMPARE(QList<int>({MacPalette[1][0], MacPalette[1][1], MacPalette[1][2]}), QList<int>({255, 255, 204}));
        QCOMPARE(QList<int>({MacPalette[214][0], MacPalette[214][1], MacPalette[214][2]}), QList<int>({0, 0, 51}));
        QCOMPARE(QList<int>({MacPalette[225][0], MacPalette[225][1], MacPalette[225][2]}), QList<int>({0, 238, 0}));
        QCOMPARE(QList<int>({MacPalette[254][0], MacPalette[254][1], MacPalette[254][2]}), QList<int>({17, 17, 17}));
        QCOMPARE(MacPalette[255][0] + MacPalette[255][1] + MacPalette[255][2], 0);
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(qRgb(255, 204, 153));
        const QImage indexed = convertToMac(image);
        QCOMPARE(indexed.format(), QImage::Format_Indexed8);
        // (255, 204, 153) maps to index 8, and a null image gives a null result.
        QCOMPARE(indexed.pixelIndex(0, 0), 8);
        QVERIFY(convertToMac(QImage()).isNull());
    }

    void macIndexesByColour_data()
    {
        // A mask of three system colours, stored in another format; each
        // pixel must get the system index of its colour, as in every writer.
        QTest::addColumn<QString>("storage");
        QTest::newRow("32-bit") << "rgb";
        QTest::newRow("indexed, system order") << "system";
        QTest::newRow("indexed, reversed palette") << "reversed";
        QTest::newRow("indexed, palette of three") << "three";
    }

    void macIndexesByColour()
    {
        QFETCH(QString, storage);
        const QList<int> macIndexes = {0, 35, 215};
        // The full system palette, built from MacPalette, is both the colours of the mask and the
        // colour table the result must have.
        QVector<QRgb> system(256);
        for (int i = 0; i < 256; ++i)
            system[i] = qRgb(MacPalette[i][0], MacPalette[i][1], MacPalette[i][2]);

        QImage mask(3, 2, QImage::Format_RGB32);
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 2; ++y)
                mask.setPixel(x, y, system.at(macIndexes.at(x)));
        }
        // "rgb" keeps the 32-bit mask, "system" indexes it by the system table, and the other two
        // store indexes into a palette where each colour sits at another index, so convertToMac
        // must map by colour and not copy indexes.
        if (storage == QLatin1String("system")) {
            mask = mask.convertToFormat(QImage::Format_Indexed8, system);
        } else if (storage != QLatin1String("rgb")) {
            QVector<QRgb> palette;
            if (storage == QLatin1String("three"))
                palette = {system.at(215), system.at(0), system.at(35)};
            else
                palette = QVector<QRgb>(system.crbegin(), system.crend());
            QImage indexed(mask.size(), QImage::Format_Indexed8);
            indexed.setColorTable(palette);
            for (int x = 0; x < 3; ++x) {
                // Each column's colour is looked up in the chosen palette: in "three", system
                // colour 215 sits at index 0.
                const int index = int(palette.indexOf(system.at(macIndexes.at(x))));
                for (int y = 0; y < 2; ++y)
                    indexed.setPixel(x, y, uint(index));
            }
            mask = indexed;
        }

        const QImage indexed = convertToMac(mask);
        QCOMPARE(indexed.format(), QImage::Format_Indexed8);
        QCOMPARE(indexed.colorTable(), system);
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 2; ++y)
                QCOMPARE(indexed.pixelIndex(x, y), macIndexes.at(x));
        }
    }

    void fadeAndFill()
    {
        QImage image(4, 3, QImage::Format_ARGB32);
        image.fill(qRgba(10, 20, 30, 201));
        fillRectangle(image, 1, 1, 2, 2, 0xFF112233u);
        // Halving truncates: alpha 201 becomes 100, and the filled pixel's alpha 255 becomes 127.
        fadeImage(&image, 0.5f);
        QCOMPARE(image.pixel(0, 0), qRgba(10, 20, 30, 100));
        QCOMPARE(image.pixel(2, 2), qRgba(0x11, 0x22, 0x33, 127));
    }

    void rotationsAndBorder()
    {
        // Each pixel carries its own coordinates in red and green, so a comparison shows where it
        // moved.
        QImage image(3, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                image.setPixel(x, y, qRgb(x, y, 9));
        // In the 2 x 3 results, source pixel (2, 1) lands at (1, 0) after imageRot90, at (0, 2)
        // after imageRot270 and at (0, 0) after imageRot180.
        QCOMPARE(imageRot90(image).pixel(1, 2 - 2), image.pixel(2, 1));
        QCOMPARE(imageRot270(image).pixel(2 - 1 - 1, 2), image.pixel(2, 1));
        QCOMPARE(imageRot180(image).pixel(0, 0), image.pixel(2, 1));
        const QImage grown = imageGrowBorder(image, 2);
        // A border of 2 on each side turns 3 x 2 into 7 x 6; corners repeat the nearest corner
        // pixel, and inside pixels shift by 2, so (3, 2) holds source (1, 0).
        QCOMPARE(grown.size(), QSize(7, 6));
        QCOMPARE(grown.pixel(0, 0), image.pixel(0, 0));
        QCOMPARE(grown.pixel(6, 5), image.pixel(2, 1));
        QCOMPARE(grown.pixel(3, 2), image.pixel(1, 0));
    }

    // The byte helpers write with the program's own writers.
    void encodedBytes()
    {
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(qRgba(250, 20, 10, 255));
        const QByteArray png = getImagePNG(image);
        // The PNG signature and the JPEG start-of-image marker confirm each format; a null image
        // gives empty bytes from all three writers.
        QVERIFY(png.startsWith("\x89PNG"));
        QCOMPARE(QImage::fromData(png).pixel(5, 5), qRgba(250, 20, 10, 255));
        const QByteArray jpeg = getImageJpeg(image, 80);
        QVERIFY(jpeg.startsWith("\xff\xd8"));
        QCOMPARE(QImage::fromData(jpeg).size(), QSize(20, 10));
        QVERIFY(getImagePNG(QImage()).isEmpty());
        QVERIFY(getImageJpeg(QImage(), 80).isEmpty());
        QVERIFY(getImageQtPNG(QImage()).isEmpty());
        QCOMPARE(imageFromBase64(imageToBase64(image)).pixel(3, 3), image.pixel(3, 3));
        QVERIFY(imageFromBase64("bm90IGEgcGljdHVyZQ==").isNull());
        // b2v reads the char as unsigned: 0xF0 gives 240, not a sign-extended value.
        QCOMPARE(b2v(char(0xF0)), 240u);
    }

    void decodedPictures_data()
    {
        QTest::addColumn<QByteArray>("file");
        // A 5 x 3 image with varied colours and alphas, saved by Qt's PNG writer; Indexed8 yields
        // a palette file.
        const auto saved = [](QImage::Format format) {
            QImage image(5, 3, QImage::Format_ARGB32);
            for (int i = 0; i < 15; ++i)
                image.setPixel(i % 5, i / 5, qRgba(i * 17, 255 - i * 9, i * 5, 60 + i * 13));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.convertToFormat(format).save(&buffer, "PNG");
            return bytes;
        };
        QTest::newRow("RGB") << saved(QImage::Format_RGB32);
        QTest::newRow("RGB with alpha") << saved(QImage::Format_ARGB32);
        QTest::newRow("palette") << saved(QImage::Format_Indexed8);
        QTest::newRow("RGB with alpha, 16 bits") << pngFile(5, 6, 16);
        // Width 7 at depths below 8 leaves padding bits at the end of each row, which the decoder
        // must skip.
        for (const int depth : {1, 2, 4, 8, 16})
            QTest::addRow("grey, %d bits", depth) << pngFile(7, 0, depth);
        QTest::newRow("grey with alpha") << pngFile(5, 4, 8);
        QTest::newRow("grey with alpha, 16 bits") << pngFile(5, 4, 16);
        // For grey, tRNS holds one two-byte sample value that counts as transparent.
        QTest::newRow("grey with a transparent value") << pngFile(7, 0, 8, QByteArray("\0\x25", 2));
        QTest::newRow("JPEG") << getImageJpeg(QImage::fromData(saved(QImage::Format_RGB32)), 90);
    }

    // Any picture file decodes as Qt decodes it; PNG data through the
    // program's own decoder, grey files too.
    void decodedPictures()
    {
        QFETCH(QByteArray, file);
        QString error;
        const QImage decoded = decodePicture(file, &error);
        QVERIFY2(!decoded.isNull(), qPrintable(error));
        // Premultiplied: a pixel without alpha has no colour either.
        const QImage expected = QImage::fromData(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(decoded.size(), expected.size());
        const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = argb.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                // Each channel may differ by 1, allowing for rounding between the two decoders.
                QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1
                             && qAbs(qAlpha(a) - qAlpha(b)) <= 1,
                         qPrintable(QStringLiteral("%1,%2: %3 instead of %4").arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16)));
            }
        }
    }

    // Data that is no picture, or PNG data damaged inside its rows, gives
    // no picture and the reason, with nothing on standard error.
    void undecodablePictures_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("PNG damaged inside its rows") << PngData::damagedRows() << "PNG error: ";
        QTest::newRow("PNG cut short") << pngFile(40, 2, 8).left(60) << "PNG error: ";
        // An empty reason matches any prefix, so this row only needs some non-empty message.
        QTest::newRow("no picture") << QByteArray("not a picture") << "";
    }

    void undecodablePictures()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        QString error;
        QImage decoded;
        // The decoder must report through error alone and write nothing to standard error.
        QCOMPARE(standardError([&] { decoded = decodePicture(file, &error); }), QByteArray());
        QVERIFY(decoded.isNull());
        QVERIFY2(!error.isEmpty() && error.startsWith(reason), qPrintable(error));
    }
};

QTEST_MAIN(TestBwPictureHelpers)
#include "tst_bwpicturehelpers.moc"
