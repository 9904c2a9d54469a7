/*
 * Tests BwProcessingSettings: dewobble offsets, the image rectangle, cutting, and above all
 * loading a source picture by its different roads, which are loadSource (plain or tiled), loadPre
 * (reduced), and BwPreRows (row by row). Most tests write a picture into a QTemporaryDir, point
 * sourceFile at it, set a few flags and then load it each way. Each road's messages are gathered
 * in a TestProgress and matched against a text built from isolatedPath of the file. BwPreRows must
 * have every row of its rect read with readRow before finish reports whether the rows were sound.
 */
#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/bwtiledimage.h"
#include "image/io/bwjpegcodec.h"
#include "project/bwprocessingsettings.h"
#include "damagedjpeg.h"
#include "jpegvariants.h"
#include "testprogress.h"
#include "../image/io/imagetestsupport.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

// Pixel (x, y) of the test pictures: red = x, green = y (mod 256), blue 7.
static void paintCoordinates(BwImage *picture)
{
    // The masks make the ramps wrap every 256 pixels, so a 600-pixel-wide picture repeats red
    // values from x = 256 on; dividing by 255 maps 0..255 onto 0..1.
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
            picture->setPixel(x, y, (x & 255) / 255.0f, (y & 255) / 255.0f, 7 / 255.0f, 1.0f);
}

class TestBwProcessingSettings : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the ellipse's major and minor axis ends relative to its centre, the anchor
    // column, the column count, the column asked for and the offset expected for it.
    void dewobble_data()
    {
        QTest::addColumn<QList<int>>("points");  // major x, y, minor x, y
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("column");
        QTest::addColumn<QPoint>("offset");

        // With four columns each step turns a quarter: column 0 is the major point (10, 0), column
        // 1 the minor point (0, 5), column 2 the opposite major point, column 3 the opposite minor
        // point.
        const QList<int> ellipse{10, 0, 0, 5};
        QTest::newRow("ellipse column 0") << ellipse << 0 << 4 << 0 << QPoint(10, 0);
        QTest::newRow("ellipse column 1") << ellipse << 0 << 4 << 1 << QPoint(0, 5);
        QTest::newRow("ellipse column 2") << ellipse << 0 << 4 << 2 << QPoint(-10, 0);
        QTest::newRow("ellipse column 3") << ellipse << 0 << 4 << 3 << QPoint(0, -5);
        // Anchor beyond the column wraps: anchor 3, column 1 is two columns on.
        QTest::newRow("anchor wraps") << ellipse << 3 << 4 << 1 << QPoint(-10, 0);
        // Here column 2 equals the anchor, so no turn is made and the major point itself comes
        // back.
        QTest::newRow("anchor column gives major point") << QList<int>{6, 3, -2, 5} << 2 << 8 << 2 << QPoint(6, 3);
        // Minor point reached clockwise: the columns run the other way.
        QTest::newRow("reversed direction") << QList<int>{10, 0, 0, -5} << 0 << 4 << 1 << QPoint(0, -5);
        // A circle over two columns: column 1 is half a turn on, the point opposite (3, 4).
        QTest::newRow("circle") << QList<int>{3, 4, 3, 4} << 0 << 2 << 1 << QPoint(-3, -4);
        // This row and the next have one axis of length zero; like the overflowing row below, they
        // expect no offset at all.
        QTest::newRow("major zero") << QList<int>{0, 0, 0, 5} << 0 << 4 << 1 << QPoint();
        QTest::newRow("minor zero") << QList<int>{10, 0, 0, 0} << 0 << 4 << 1 << QPoint();
        QTest::newRow("same x: vertical line") << QList<int>{4, 0, 4, 3} << 0 << 4 << 1 << QPoint(0, 3);
        QTest::newRow("overflowing axes") << QList<int>{1, 0, 1000000, 1} << 0 << 4 << 1 << QPoint();
    }

    void dewobble()
    {
        QFETCH(QList<int>, points);
        QFETCH(int, anchor);
        QFETCH(int, columns);
        QFETCH(int, column);
        QFETCH(QPoint, offset);
        // The four axis values are spread into separate arguments; note that column comes before
        // columns in the call.
        QCOMPARE(bwDewobbleOffset(points[0], points[1], points[2], points[3], anchor, column, columns), offset);
    }

    void imageRect_data()
    {
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("whole picture") << false << QPoint() << QRect(0, 0, 100, 50);
        QTest::newRow("whole picture moved") << false << QPoint(10, 0) << QRect(10, 0, 100, 50);
        // The crop (5, 5, 20, 30) moved by (-3, 4) starts at (2, 9) and keeps its size; without a
        // crop the whole 100 x 50 picture is moved instead.
        QTest::newRow("crop moved") << true << QPoint(-3, 4) << QRect(2, 9, 20, 30);
    }

    void imageRect()
    {
        QFETCH(bool, crop);
        QFETCH(QPoint, offset);
        QFETCH(QRect, rect);
        BwProcessingSettings settings;
        settings.cropEnabled = crop;
        settings.cropRect = QRect(5, 5, 20, 30);
        settings.offset = offset;
        QCOMPARE(settings.imageRect(QSize(100, 50)), rect);
    }

    // Cuts across tile borders and beyond the source, from plain and tiled
    // sources alike; the fill keeps its alpha.
    void cut_data()
    {
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("plain inside") << false << QRect(250, 240, 300, 40);
        // Starts 20 pixels left of a 600 x 530 source and runs to x = 680 and y = 560, so it
        // passes the left, right and bottom edges.
        QTest::newRow("plain beyond") << false << QRect(-20, 500, 700, 60);
        QTest::newRow("tiled inside") << true << QRect(250, 240, 300, 40);
        QTest::newRow("tiled beyond") << true << QRect(-20, 500, 700, 60);
        // Lies wholly outside the source, so every sampled pixel must be the fill.
        QTest::newRow("tiled outside") << true << QRect(900, 900, 5, 5);
    }

    void cut()
    {
        QFETCH(bool, tiled);
        QFETCH(QRect, rect);
        // The same test runs on both kinds of image through the BwImage base class.
        std::unique_ptr<BwImage> source(tiled ? new BwTiledImage : new BwImage);
        QVERIFY(!source->init(600, 530, BwImageFormat8, BwColor(0, 0, 0, 1)));
        paintCoordinates(source.get());
        const BwColor fill(0.2f, 0.4f, 0.6f, 0.5f);
        // The cut is owned here, and its size must equal the rectangle's even where the rectangle
        // leaves the source.
        std::unique_ptr<BwImage> sub(BwProcessingSettings::cut(source.get(), rect, fill));
        QCOMPARE(QSize(sub->width, sub->height), rect.size());
        // Whatever the source, the cut is expected to be a plain image, never a tiled one.
        QVERIFY(!dynamic_cast<BwTiledImage *>(sub.get()));
        const QRect inside(0, 0, source->width, source->height);
        // Only every seventh row and fifth column are sampled; each sampled point is mapped back
        // to source coordinates to choose between a source pixel and the fill.
        for (int y = 0; y < sub->height; y += 7) {
            for (int x = 0; x < sub->width; x += 5) {
                const QPoint p(rect.x() + x, rect.y() + y);
                const BwColor expected = inside.contains(p) ? source->pixel(p.x(), p.y()) : fill;
                const BwColor got = sub->pixel(x, y);
                // Red, green and alpha must each agree within 0.005, just over one 8-bit step
                // (1/255).
                QVERIFY2(qAbs(got.r - expected.r) < 0.005f && qAbs(got.a - expected.a) < 0.005f
                             && qAbs(got.g - expected.g) < 0.005f,
                         qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            }
        }
    }

    // A project's JPEG picture damaged anywhere gives no picture on every
    // road its pixels take to an output, whole or reduced, named as damaged;
    // one whose header is not a picture's cannot be read; a missing end
    // marker alone harms nothing but a progressive file, whose last scans
    // may be missing.
    void damagedJpegRefused_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("says");
        // The four damages are run for a baseline and for a progressive file; an empty "says"
        // marks a file that must still load.
        for (bool progressive : {false, true}) {
            const char *kind = progressive ? "progressive, " : "";
            QTest::addRow("%swhole", kind) << progressive << "whole" << "";
            QTest::addRow("%send marker missing", kind)
                << progressive << "end marker missing" << (progressive ? "is damaged." : "");
            QTest::addRow("%scut in half", kind) << progressive << "cut in half" << "is damaged.";
            QTest::addRow("%smiddle zeroed", kind) << progressive << "middle zeroed" << "is damaged.";
        }
        // A progressive-only row, and then a header that is no picture's; this last one is refused
        // with a reading error, not called damaged.
        QTest::newRow("progressive, cut after the third scan") << true << "cut after the third scan" << "is damaged.";
        QTest::newRow("not a picture") << false << "not a picture" << "can't be read: JPEG error: ";
    }

    void damagedJpegRefused()
    {
        QFETCH(bool, progressive);
        QFETCH(QString, damage);
        QFETCH(QString, says);
        QTemporaryDir dir;
        BwProcessingSettings settings;
        settings.sourceFile = dir.filePath(QStringLiteral("p1.jpg"));
        // A 160 x 120 picture is saved as JPEG at quality 90, then damaged in place.
        BwImage source(DamagedJpeg::detailedPicture(160, 120));
        source.options["progressive"] = progressive;
        QVERIFY(source.save(settings.sourceFile, nullptr, 90, true));
        QFile file(settings.sourceFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The whole file is read back, damaged in memory by the named kind, and written over the
        // original after truncating it to zero length.
        const QByteArray jpeg = DamagedJpeg::damaged(file.readAll(), damage);
        QVERIFY(file.resize(0) && file.seek(0) && file.write(jpeg) == jpeg.size());
        file.close();
        // The expected message is a prefix: the file's path as isolatedPath gives it, followed by
        // the reason text of the row.
        const bool refused = !says.isEmpty();
        const QString message = QStringLiteral("Picture file '%1' %2").arg(isolatedPath(settings.sourceFile), says);
        const auto told = [&message](const QStringList &errors) {
            return std::any_of(errors.cbegin(), errors.cend(), [&](const QString &error) { return error.startsWith(message); });
        };

        // Both whole-load roads, plain and tiled, must refuse the same files and name them.
        for (bool tiled : {false, true}) {
            settings.tiled = tiled;
            TestProgress progress;
            std::unique_ptr<BwImage> picture(settings.loadSource(&progress, nullptr));
            QCOMPARE(!picture, refused);
            if (refused)
                QVERIFY2(told(progress.errors), qPrintable(progress.errors.join('\n')));
            else
                QCOMPARE(QSize(picture->width, picture->height), QSize(160, 120));
        }

        // Thumbnails read it as far as it decodes.
        settings.tiled = false;
        // With strict off, as for thumbnails, whatever decodes is kept, so only the unreadable
        // header yields no picture.
        settings.strict = false;
        std::unique_ptr<BwImage> shown(settings.loadSource(nullptr, nullptr));
        QCOMPARE(bool(shown), damage != QLatin1String("not a picture"));
        settings.strict = true;

        // Decoded in part and row by row, at a quarter and an eighth of the
        // size: damage in the rows is reported there, a header that is not
        // a picture's left to the whole load.
        for (const QSize target : {QSize(40, 30), QSize(20, 15)}) {
            QRect rect;
            int reduction = 1;
            TestProgress partProgress;
            // At 40 x 30 and 20 x 15 the reduction is 160 / 40 = 4 and 160 / 20 = 8; rect and
            // reduction are written back by loadPre.
            std::unique_ptr<BwImage> reduced(settings.loadPre(target, &partProgress, nullptr, &rect, &reduction));
            QCOMPARE(!reduced, damage == QLatin1String("not a picture"));
            // A damaged file still returns an image here, but a null one, and the damage is
            // reported; only the unreadable header returns nothing, without a message from this
            // road.
            QCOMPARE(reduced && reduced->isNull(), refused && reduced);
            QCOMPARE(partProgress.errors.contains(message), refused && reduced);
            // Where nothing was returned, reduction keeps its starting value of 1.
            QCOMPARE(reduction, reduced ? 160 / target.width() : 1);
        }
        // The row reader opens on any file whose header reads; damage shows only when finish is
        // called after all rows.
        BwPreRows rows(settings);
        if (damage == QLatin1String("not a picture")) {
            QVERIFY(!rows.isOpen());
            return;
        }
        QVERIFY(rows.isOpen());
        // Four bytes per pixel for one row of the reader's rect, which every readRow call fills.
        std::vector<uchar> row(size_t(rows.rect().width()) * 4);
        for (int y = 0; y < rows.rect().height(); ++y)
            rows.readRow(row.data());
        TestProgress progress;
        // finish returns true only for a sound file, and names the file in the progress when it
        // does not.
        QCOMPARE(rows.finish(&progress), !refused);
        QCOMPARE(told(progress.errors), refused);
    }

    // A sound JPEG file the program refuses (more scans than it decodes) is
    // named once on every road, with the reason, and not called damaged.
    void refusedJpegNamedOnce()
    {
        QTemporaryDir dir;
        BwProcessingSettings settings;
        settings.sourceFile = dir.filePath(QStringLiteral("p1.jpg"));
        // The file is valid JPEG with more scans than the decoder accepts, so every road must
        // refuse it.
        QVERIFY(imagetest::writeFile(settings.sourceFile,
                                     JpegVariants::manyScans(DamagedJpeg::detailedPicture(64, 48))));
        // An exact list of one message: the road must neither repeat it nor add a "damaged" line.
        const QStringList once{QStringLiteral("Picture file '%1' can't be read: JPEG error: the picture has more "
                                              "than 500 progressive scans")
                                   .arg(isolatedPath(settings.sourceFile))};
        for (bool tiled : {false, true}) {
            settings.tiled = tiled;
            TestProgress progress;
            QVERIFY(!std::unique_ptr<BwImage>(settings.loadSource(&progress, nullptr)));
            QCOMPARE(progress.errors, once);
        }
        settings.tiled = false;
        // An empty target and a small one both go through loadPre; each returns a null image, not
        // nothing.
        for (const QSize target : {QSize(), QSize(16, 12)}) {
            TestProgress progress;
            QRect rect;
            int reduction = 1;
            std::unique_ptr<BwImage> pre(settings.loadPre(target, &progress, nullptr, &rect, &reduction));
            QVERIFY(pre && pre->isNull());
            QCOMPARE(progress.errors, once);
        }
        BwPreRows rows(settings);
        QVERIFY(rows.isOpen());
        std::vector<uchar> row(size_t(rows.rect().width()) * 4);
        for (int y = 0; y < rows.rect().height(); ++y)
            rows.readRow(row.data());
        TestProgress progress;
        QVERIFY(!rows.finish(&progress));
        QCOMPARE(progress.errors, once);
    }

    // A JPEG source is read at the largest reduction whose picture still
    // covers the output, on whole reduced pixels: a rectangle that ends
    // between them at the picture's right or bottom edge gets the partial
    // one there, one that ends between them inside the picture, or reaches
    // beyond a picture edge that lies between them, is read larger. What a
    // progressive file holds is counted at that reduction.
    void reducedReadCoversTheOutput_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<int>("reduction");
        QTest::addColumn<QSize>("decoded");
        // 160 / 8 = 20 and 120 / 8 = 15 exactly, so the eighth covers the 20 x 15 target.
        QTest::newRow("eighth, covered exactly") << QSize(160, 120) << QRect() << QSize(20, 15) << 8 << QSize(20, 15);
        // 164 / 8 = 20.5 and 124 / 8 = 15.5: the picture ends between reduced pixels at its right
        // and bottom, so the partial ones are kept, giving 21 x 16.
        QTest::newRow("eighth, sides between blocks")
            << QSize(164, 124) << QRect() << QSize(20, 15) << 8 << QSize(21, 16);
        // At an eighth 160 is only 20 pixels, one short of 21, so a quarter is read: 40 x 30.
        QTest::newRow("quarter, a pixel wider than covered")
            << QSize(160, 120) << QRect() << QSize(21, 15) << 4 << QSize(40, 30);
        // The crop ends at x = 140, inside the picture and between eighth-pixels (132 / 8 = 16.5),
        // so a quarter is used: 132 / 4 = 33 by 96 / 4 = 24.
        QTest::newRow("crop ending between blocks inside")
            << QSize(160, 120) << QRect(8, 8, 132, 96) << QSize(16, 12) << 4 << QSize(33, 24);
        // This crop ends at the picture's own edges, 164 and 124, so the partial eighth-pixels are
        // allowed: 19.5 rounds up to 20, 14.5 to 15.
        QTest::newRow("crop to the edges between blocks")
            << QSize(164, 124) << QRect(8, 8, 156, 116) << QSize(19, 14) << 8 << QSize(20, 15);
        // The crop runs past 164 x 124, whose edges lie between eighth-pixels, so a quarter is
        // read of the full crop: 168 / 4 by 128 / 4.
        QTest::newRow("crop beyond edges between blocks")
            << QSize(164, 124) << QRect(0, 0, 168, 128) << QSize(21, 16) << 4 << QSize(42, 32);
        QTest::newRow("whole size") << QSize(164, 124) << QRect() << QSize(164, 124) << 1 << QSize(164, 124);
    }

    void reducedReadCoversTheOutput()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, crop);
        QFETCH(QSize, target);
        QFETCH(int, reduction);
        QFETCH(QSize, decoded);
        QTemporaryDir dir;
        BwProcessingSettings settings;
        settings.sourceFile = dir.filePath(QStringLiteral("p1.jpg"));
        BwImage source(DamagedJpeg::detailedPicture(picture.width(), picture.height()));
        source.options["progressive"] = true;
        QVERIFY(source.save(settings.sourceFile, nullptr, 90, false));
        // An invalid QRect means no crop; one with a crop is also marked configured.
        settings.configured = settings.cropEnabled = crop.isValid();
        settings.cropRect = crop;
        QRect rect;
        int used = 0;
        std::unique_ptr<BwImage> pre(settings.loadPre(target, nullptr, nullptr, &rect, &used));
        QVERIFY(pre && !pre->isNull());
        QCOMPARE(used, reduction);
        QCOMPARE(QSize(pre->width, pre->height), decoded);
        // The estimate must equal what the decoder holds for the file at the chosen reduction plus
        // four bytes per decoded pixel.
        const qint64 held = BwRowDecoder::heldBytes(settings.sourceFile, reduction);
        // Example: 20 x 15 decoded adds 4 * 300 = 1200 bytes to the held bytes.
        QCOMPARE(settings.estimateBytes(target), held + 4 * qint64(decoded.width()) * decoded.height());
        if (reduction == 8)
            QVERIFY(held < BwRowDecoder::heldBytes(settings.sourceFile, 1) / 2);
    }

    // A picture file the readers refuse is named once, its path kept in
    // order in a right-to-left text, with the reason, also where the reader
    // itself gives none (grey pictures) or would name another fault (an
    // empty file, one cut short, a Photoshop section whose length is wrong).
    void unreadablePictureSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");

        // Makes a 16 x 12 picture of one mid-grey in the given format and returns its encoding in
        // the named file format, built in memory.
        const auto encoded = [](QImage::Format format, const char *kind) {
            QImage image(16, 12, format);
            image.fill(QColor(90, 90, 90));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, kind);
            return bytes;
        };
        const QString grey = QStringLiteral("it is a greyscale picture; only colour (RGB) pictures are read");
        QTest::newRow("grey JPEG") << "p.jpg" << encoded(QImage::Format_Grayscale8, "JPEG") << grey;
        QTest::newRow("grey PNG") << "p.png" << encoded(QImage::Format_Grayscale8, "PNG") << grey;
        QTest::newRow("16-bit grey PNG") << "p.png" << encoded(QImage::Format_Grayscale16, "PNG") << grey;
        QTest::newRow("grey PNG with alpha") << "p.png" << greyAlphaPng() << grey;
        // The header claims 13000 x 13000 pixels.
        QByteArray huge = encoded(QImage::Format_RGB32, "JPEG");
        // 0xFF 0xC0 marks a baseline JPEG frame header; the four bytes written at its offset 5 are
        // the header's height and width fields.
        const int frame = int(huge.indexOf("\xff\xc0"));
        huge.replace(frame + 5, 4, QByteArray("\x32\xc8\x32\xc8", 4));
        QTest::newRow("over 160 megapixels")
            << "p.jpg" << huge << "JPEG error: the picture (13000 x 13000 pixels) is larger than the 160 megapixels";
        // A progressive 4:4:4 header claiming 11300 x 11300 pixels, in a file
        // large enough for them.
        QByteArray progressive = BwJpegEncoder::encode(16, 16, {90, false, false, true, 96, QByteArray()}, [](int) {
            static const std::vector<uchar> row(16 * 4, 200);
            return row.data();
        });
        // 0xFF 0xC2 marks a progressive frame header, patched the same way as the baseline one
        // above.
        const int progressiveFrame = int(progressive.indexOf("\xff\xc2"));
        progressive.replace(progressiveFrame + 5, 4, QByteArray("\x2c\x24\x2c\x24", 4));
        // Zero padding appended to the encoded data.
        progressive += QByteArray(200000, '\0');
        QTest::newRow("progressive, too large to hold")
            << "p.jpg" << progressive
            << "JPEG error: the progressive picture (11300 x 11300 pixels) would need 732 MiB to decode";

        const QString empty = QStringLiteral("the file is empty");
        // An empty file gives the same reason whatever the suffix, and so whatever reader is
        // chosen for it.
        for (const char *suffix : {"jpg", "png", "tif", "psd"})
            QTest::newRow(qPrintable(QStringLiteral("empty %1").arg(QLatin1String(suffix))))
                << QStringLiteral("p.%1").arg(QLatin1String(suffix)) << QByteArray() << empty;
        const QByteArray png = encoded(QImage::Format_RGB32, "PNG");
        // Forty bytes end inside the PNG header chunks; the next row keeps only ten bytes past the
        // start of the pixel chunk's type.
        QTest::newRow("PNG cut in its header") << "p.png" << png.left(40) << "PNG error: the file is cut short";
        QTest::newRow("PNG cut in its pixels")
            << "p.png" << png.left(png.indexOf("IDAT") + 10) << "PNG error: the file is cut short";
        // The image resources claim 1 GiB.
        QByteArray document = QByteArray("8BPS") + QByteArray("\0\1", 2) + QByteArray(6, 0)
                              + QByteArray("\0\3\0\0\0\x0c\0\0\0\x10\0\x08\0\x03", 14)
                              + QByteArray(4, 0) + QByteArray("\x40\0\0\0", 4) + QByteArray(64, 0);
        QTest::newRow("Photoshop resources longer than the file")
            << "p.psd" << document
            << "Damaged Photoshop document: the length of a section runs past the end of the file";
    }

    void unreadablePictureSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        BwProcessingSettings settings;
        settings.sourceFile = dir.filePath(name);
        QFile file(settings.sourceFile);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        TestProgress progress;
        QVERIFY(!std::unique_ptr<BwImage>(settings.loadSource(&progress, nullptr)));
        // All messages are joined so the path count and the two accepted shapes can be checked on
        // one text.
        const QString said = progress.errors.join(QLatin1Char('\n'));
        const QString path = isolatedPath(settings.sourceFile);
        // The path must appear exactly once, whichever reader refused the file.
        QCOMPARE(said.count(path), 1);
        // A picture that decoded in part is damaged, its reader's reason first.
        QVERIFY2(said.startsWith(QStringLiteral("Picture file '%1' can't be read: %2").arg(path, reason))
                     || said == reason + QStringLiteral("\nPicture file '%1' is damaged.").arg(path),
                 qPrintable(said));
    }

private:
    // A 2 x 1 PNG of grey with alpha, which the toolkit reads as colour.
    static QByteArray greyAlphaPng()
    {
        // CRC-32 as PNG chunks need it: reflected polynomial, start and final inversion all ones;
        // the subtraction turns the low bit into an all-ones or all-zero mask.
        const auto crc32 = [](const QByteArray &bytes) {
            quint32 crc = 0xffffffffu;
            for (char c : bytes) {
                crc ^= uchar(c);
                for (int k = 0; k < 8; ++k)
                    crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
            }
            return ~crc;
        };
        // A PNG chunk is its big-endian data length, its type, its data and a CRC over the type
        // and data.
        const auto chunk = [&](const QByteArray &type, const QByteArray &data) {
            QByteArray out(4, 0);
            qToBigEndian(quint32(data.size()), out.data());
            QByteArray crc(4, 0);
            qToBigEndian(crc32(type + data), crc.data());
            return out + type + data + crc;
        };
        // Width 2, height 1, 8 bits, colour type 4; one row: filter 0, two grey and alpha pairs.
        const QByteArray header("\0\0\0\x02\0\0\0\x01\x08\x04\0\0\0", 13);
        const QByteArray row("\0\x80\xff\x40\x80", 5);
        // qCompress puts a four-byte length before the zlib stream; mid(4) drops it so the chunk
        // holds the bare stream PNG expects.
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", qCompress(row).mid(4))
               + chunk("IEND", QByteArray());
    }

    // A PNG, TIFF or Photoshop source is decoded for the outputs a row at a
    // time, at 8 bits and only within the crop, with the pixels of the whole
    // load; damage found after the first rows is reported with its reason as
    // for a JPEG source, by the row read and by the reduced one.
    void sourceInRows_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QString>("damage");
        // The whole load levels 16-bit and float sources at their depth.
        QTest::newRow("png 8-bit with alpha") << "png" << 1 << true << false << 0 << "";
        QTest::newRow("png 16-bit") << "png" << 2 << false << false << 2 << "";
        QTest::newRow("png cut in the last band") << "png" << 1 << false << false << 0 << "PNG error";
        QTest::newRow("tiff 8-bit with alpha") << "tif" << 1 << true << false << 0 << "";
        QTest::newRow("tiff 16-bit") << "tif" << 2 << false << false << 2 << "";
        // This row's file is rewritten as a striped TIFF whose later rows can't be read; it is
        // expected to report opaque.
        QTest::newRow("tiff strips missing")
            << "tif" << 1 << false << true << 0 << "rows of the TIFF file could not be read (rows 300 to 511)";
        QTest::newRow("psd 8-bit") << "psd" << 1 << false << true << 0 << "";
        QTest::newRow("psb 16-bit") << "psb" << 2 << false << true << 2 << "";
    }

    void sourceInRows()
    {
        QFETCH(QString, suffix);
        QFETCH(int, format);
        QFETCH(bool, alpha);
        QFETCH(bool, opaque);
        QFETCH(int, tolerance);
        QFETCH(QString, damage);
        const bool damaged = !damage.isEmpty();
        QTemporaryDir dir;
        BwProcessingSettings settings;
        settings.sourceFile = dir.filePath(QStringLiteral("p1.") + suffix);
        // A 300 x 600 source starting fully transparent, then painted with the coordinate ramps at
        // full alpha.
        BwImage source(300, 600, BwImageFormat(format), BwColor(0, 0, 0, 0));
        paintCoordinates(&source);
        // One quarter-alpha pixel at (5, 590), inside the crop, tests that alpha comes through.
        if (alpha)
            source.setPixel(5, 590, 0.5f, 0.5f, 0.5f, 0.25f);
        QVERIFY(source.save(settings.sourceFile, nullptr));
        // Damaged TIFF rows replace the saved file; other damaged files are cut to nine tenths of
        // their size.
        if (damaged && suffix == QLatin1String("tif")) {
            imagetest::stripedRgbFile(settings.sourceFile, 300, 600, 16, COMPRESSION_LZW, 300);
        } else if (damaged) {
            QFile file(settings.sourceFile);
            QVERIFY(file.resize(file.size() * 9 / 10));
        }
        // The crop (4, 8, 288, 584) and the levels must lead decodesRegion to report true, so the
        // row reader decodes only the crop.
        settings.configured = settings.cropEnabled = true;
        settings.cropRect = QRect(4, 8, 288, 584);
        settings.levelsEnabled = true;
        settings.blackPoint = 10;
        settings.gamma = 1.2f;
        settings.whitePoint = 240;
        QVERIFY(settings.decodesRegion());

        BwPreRows rows(settings);
        QVERIFY(rows.isOpen());
        QCOMPARE(rows.rect(), settings.cropRect);
        QCOMPARE(rows.opaque(), opaque);
        std::vector<uchar> row(size_t(rows.rect().width()) * 4);
        // For a sound file the expected rows come from the whole load put through pre() over the
        // same crop; a damaged file has none to compare.
        std::unique_ptr<BwImage> whole(damaged ? nullptr : settings.loadSource(nullptr, nullptr));
        std::unique_ptr<BwImage> expected(whole ? settings.pre(whole.get(), settings.cropRect) : nullptr);
        int worst = 0;
        for (int y = 0; y < rows.rect().height(); ++y) {
            rows.readRow(row.data());
            // The expected pointer in the condition skips the comparison for damaged files while
            // every row is still read.
            for (int x = 0; expected && x < rows.rect().width(); ++x) {
                const QRgb want = expected->pixelRgb(x, y);
                const uchar *got = row.data() + 4 * x;
                // The largest difference over red, green, blue and alpha, measured in 8-bit steps,
                // must stay within the row's tolerance.
                worst = qMax(worst, qMax(qAbs(got[0] - qRed(want)), qAbs(got[1] - qGreen(want))));
                worst = qMax(worst, qMax(qAbs(got[2] - qBlue(want)), qAbs(got[3] - qAlpha(want))));
            }
        }
        QVERIFY2(worst <= tolerance, qPrintable(QString::number(worst)));
        const QString message = QStringLiteral("Picture file '%1' is damaged.").arg(isolatedPath(settings.sourceFile));
        TestProgress progress;
        // Damage must make finish fail, add the "damaged" line, and carry the reader's own reason
        // text.
        QCOMPARE(rows.finish(&progress), !damaged);
        QCOMPARE(progress.errors.contains(message), damaged);
        QVERIFY2(progress.errors.join('\n').contains(damage), qPrintable(progress.errors.join('\n')));

        // Reduced for a small output: the whole crop, averaged.
        QRect rect;
        int reduction = 1;
        TestProgress reducedProgress;
        // The 60 x 120 target is smaller than the crop, so the crop is read reduced, and rect
        // reports the crop back.
        std::unique_ptr<BwImage> reduced(settings.loadPre(QSize(60, 120), &reducedProgress, nullptr, &rect, &reduction));
        QVERIFY(reduced);
        QCOMPARE(rect, settings.cropRect);
        QCOMPARE(reduced->isNull(), damaged);
        QCOMPARE(reducedProgress.errors.contains(message), damaged);
        QVERIFY2(reducedProgress.errors.join('\n').contains(damage), qPrintable(reducedProgress.errors.join('\n')));
        if (!damaged) {
            QVERIFY(reduction > 1);
            QCOMPARE(reduced->format, BwImageFormat8);
            // Each side of the crop is divided by the reduction with integer division.
            QCOMPARE(QSize(reduced->width, reduced->height), QSize(288 / reduction, 584 / reduction));
        }
    }
};

QTEST_GUILESS_MAIN(TestBwProcessingSettings)
#include "tst_bwprocessingsettings.moc"
