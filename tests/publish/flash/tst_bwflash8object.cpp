/*
 * Tests the Flash 8 writer createFlash8Object. Each test builds a small project in a temporary
 * folder with FlashFixture or MovieProjectFixture, writes out/movie.swf and reads it back with
 * FlashFile. The helpers below list export names, draw striped pictures and measure mean grey or
 * colour differences, so lossy JPEG views can be compared with expected pictures within a
 * tolerance. Exported pictures are found with findAssetTag. The tag just before the export (index
 * exported - 1) is taken as the define tag, and its first two bytes, the character id, are skipped
 * before decoding.
 */
#include "testprogress.h"
#include "flashfixture.h"
#include "movieprojectfixture.h"
#include "project/sfgconfigobjectcontrol.h"
#include "publish/flash/bwflash8object.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"

#include <QTest>

namespace {

// Export names in tag order.
QStringList exportsOf(const FlashFile &swf)
{
    // Skips the count and the first character id, two 16-bit fields each, in the SWF ExportAssets
    // layout. Only the first name of each tag is therefore read, and constData stops at that
    // name's terminating zero.
    QStringList names;
    for (const FTag &tag : swf.tags) {
        if (tag.code == FlashFile::ExportAssets)
            names << QString::fromLatin1(tag.data.mid(4).constData());
    }
    return names;
}

// Black and white vertical bands `band` pixels wide.
QImage bands(int w, int h, int band)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int x = 0; x < w; ++x) {
        // Even band numbers are black and odd ones white: with band 8, x 0..7 is black, 8..15
        // white, 16..23 black.
        const QRgb colour = (x / band) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        for (int y = 0; y < h; ++y)
            image.setPixel(x, y, colour);
    }
    return image;
}

// Mean difference of grey levels between two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    // Sizes come from a alone, so b must be at least as large as a.
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    // Dividing by the pixel count gives a per-pixel mean on the 0..255 grey scale.
    return double(sum) / (qint64(a.width()) * a.height());
}

// Mean difference per colour channel between two pictures of one size.
double colourDifference(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    // The extra factor 3 averages over red, green and blue, so the result is per channel on a
    // 0..255 scale.
    return double(sum) / (3.0 * a.width() * a.height());
}

} // namespace

class TestBwFlash8Object : public QObject
{
    Q_OBJECT

private slots:
    // Views are written from the start view outwards, one frame each, each
    // its own slot's picture however many are encoded at once; the
    // variables and calls go into one action block in frame 1.
    void writesMovie()
    {
        QTemporaryDir dir;
        // A 5 x 2 grid of 40 x 30 pictures; the window takes the pictures' size, so the movie is
        // 40 pixels wide.
        auto project = FlashFixture::makeProject(dir.path(), 5, 2, 40, 30, 8,
                                                 QStringLiteral("<framerate>20</framerate>"));
        // Start column 2 sets the order checked below. Views begin at column 2, then go left first
        // and right next outwards (2, 1, 3, 0, 4), and row 0 comes before row 1.
        project->config->control->setStartColumn(2);
        project->config->control->setControlType(ObjectControlAbsolute);
        TestProgress progress;
        QCOMPARE(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), &progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        FlashFile swf;
        QVERIFY(swf.openFile(dir.filePath(QStringLiteral("out/movie.swf"))));
        QVERIFY(swf.error().isEmpty());
        // Ten views, one frame each, plus three further frames.
        QCOMPARE(swf.frameCount, 3 + 10);
        // The SWF header stores the frame rate as 8.8 fixed point, so 20 frames a second is 20 *
        // 256 = 5120.
        QCOMPARE(swf.frameRate, 20 * 256);
        QCOMPARE(swf.width, 40);
        const QStringList names = exportsOf(swf);
        QCOMPARE(names.mid(0, 6), (QStringList{"img_0_2", "img_0_1", "img_0_3", "img_0_0", "img_0_4", "img_1_2"}));
        // Ten view pictures and ten hotspot pictures, one of each per slot.
        QCOMPARE(names.size(), 10 + 10);
        // The hotspot exports follow the ten views in plain row and column order, not in the
        // start-view order the views use.
        QCOMPARE(names.mid(10, 2), (QStringList{"hs_0_0", "hs_0_1"}));
        QVERIFY(!names.contains(QStringLiteral("dummy.png")) && !names.contains(QStringLiteral("pre_dummy.png")));
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 5; ++column) {
                const int exported = swf.findAssetTag(QStringLiteral("img_%1_%2").arg(row).arg(column).toLatin1());
                QVERIFY(exported > 0);
                // mid(2) drops the 16-bit character id of the DefineBitsJPEG2 tag, which leaves
                // the JPEG stream.
                const QImage view = QImage::fromData(swf.tags[exported - 1].data.mid(2), "JPG");
                // Its own slot's picture is the nearest of all.
                int nearest = -1;
                double least = 0;
                // Compares the view with all ten source pictures, so a view that shows another
                // slot's picture is caught even when it is close to its own.
                for (int i = 0; i < 10; ++i) {
                    const double difference = colourDifference(view, PublishFixture::picture(i, 40, 30));
                    if (nearest < 0 || difference < least) {
                        nearest = i;
                        least = difference;
                    }
                }
                // imageIndex maps the grid position to the slot whose picture it should show.
                QCOMPARE(nearest, project->imageIndex(column, row, 0, 0));
                // The bound of 8 per channel leaves room for JPEG loss while still telling the
                // distinct fixture pictures apart.
                QVERIFY2(least <= 8, qPrintable(QStringLiteral("view %1 %2 differs by %3").arg(row).arg(column).arg(least)));
            }
        }

        // The action block before the frame-1 placeholder picture.
        QByteArray block;
        // The last DoAction tag holding obj.imgMaxX is taken as the block of variables and calls.
        for (const FTag &tag : swf.tags) {
            if (tag.code == FlashFile::DoAction && tag.data.contains("obj.imgMaxX"))
                block = tag.data;
        }
        // A DoAction block ends with a zero end-of-actions byte.
        QVERIFY(block.endsWith('\0'));
        // After the variable name comes an SWF ActionPush (0x96) with a 5-byte payload: type 7, a
        // 32-bit integer, then the value. The absolute control type set above is written as 3.
        QVERIFY(block.contains(QByteArray("obj.control") + '\0' + QByteArray::fromHex("96050007") + fmUInt32(3)));
        // The start column of 2 arrives as an integer push of 2.
        QVERIFY(block.contains(QByteArray("obj.imgStartX") + '\0' + QByteArray::fromHex("96050007") + fmUInt32(2)));
        // The hotspot title is written with its XML escapes decoded, as one zero-terminated
        // string.
        QVERIFY(block.contains(QByteArray("Left <br/>third & more") + '\0'));
        QVERIFY(block.contains("addQtHotspot"));
        // The project neither allows zoom nor uses a skin, so the block holds no zoom variable and
        // no controller call.
        QVERIFY(!block.contains("obj.zoom"));
        QVERIFY(!block.contains("addController"));
    }

    // The player works the speed back from a whole-number delay.
    void autoPlayDelay_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("delay");
        // Each row fixes the whole-number delay written for a speed: 1 gives 9, 9.9 gives 1 and
        // -0.1 gives 0.
        QTest::newRow("speed 1") << 1.0 << 9;
        QTest::newRow("speed 9.9") << 9.9 << 1;
        QTest::newRow("speed -0.1 would divide by zero") << -0.1 << 0;
    }

    void autoPlayDelay()
    {
        QFETCH(double, speed);
        QFETCH(int, delay);
        QTemporaryDir dir;
        // Two slots are enough for the auto-play variables to be written.
        auto project = FlashFixture::makeProject(dir.path(), 2, 1, 40, 30, 8);
        FlashFixture::flashItem(project.get())->setAutoPlaySpeed(speed);
        TestProgress progress;
        QCOMPARE(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), &progress), 0);
        FlashFile swf;
        QVERIFY(swf.openFile(dir.filePath(QStringLiteral("out/movie.swf"))));
        QByteArray block;
        for (const FTag &tag : swf.tags) {
            if (tag.code == FlashFile::DoAction && tag.data.contains("obj.autodelay"))
                block = tag.data;
        }
        // The delay is pushed as a 32-bit integer, in the same pattern as the other variables.
        QVERIFY(block.contains(QByteArray("obj.autodelay") + '\0' + QByteArray::fromHex("96050007") + fmUInt32(delay)));
    }

    // A frame rate of 0 or less keeps the player's own (12 frames a second),
    // as the Flash 9 writer keeps its template's.
    void frameRate_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("written");
        // Expected values are in the header's 8.8 fixed-point form; 12 * 256 is the player's
        // default.
        QTest::newRow("20") << 20 << 20 * 256;
        QTest::newRow("0") << 0 << 12 * 256;
        QTest::newRow("negative") << -5 << 12 * 256;
    }

    void frameRate()
    {
        QFETCH(int, setting);
        QFETCH(int, written);
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 2, 1, 40, 30, 8,
                                                 QStringLiteral("<framerate>%1</framerate>").arg(setting));
        // A null progress is accepted; the export still has to succeed.
        QCOMPARE(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), nullptr), 0);
        FlashFile swf;
        QVERIFY(swf.openFile(dir.filePath(QStringLiteral("out/movie.swf"))));
        QCOMPARE(swf.frameRate, written);
    }

    // A picture of the view's size keeps its sharp edges; larger ones are reduced to the view.
    void viewPictures_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("tolerance");
        // A half-pixel shift of the bands differs by about 15 on average.
        QTest::newRow("view size") << 1 << 4.0;
        QTest::newRow("twice the view size") << 2 << 16.0;
    }

    void viewPictures()
    {
        QFETCH(int, scale);
        QFETCH(double, tolerance);
        QTemporaryDir dir;
        // Quality 95 keeps JPEG loss low enough for the tolerances in the rows.
        auto project = FlashFixture::makeProject(dir.path(), 1, 1, 64, 48, 8, QStringLiteral("<quality>95</quality>"));
        const QString file = dir.filePath(QStringLiteral("pictures/bands.png"));
        // Bands 8 * scale wide become 8 pixels wide once the picture is reduced by scale, so the
        // same reference bands(64, 48, 8) serves both rows.
        QVERIFY(bands(64 * scale, 48 * scale, 8 * scale).save(file, "PNG"));
        // Points slot 0 at the striped picture instead of the fixture's own.
        project->images[0]->fileName = file;
        QCOMPARE(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), nullptr), 0);
        FlashFile swf;
        QVERIFY(swf.openFile(dir.filePath(QStringLiteral("out/movie.swf"))));
        const int exported = swf.findAssetTag("img_0_0");
        QVERIFY(exported > 0);
        const FTag &jpeg = swf.tags[exported - 1];
        // Views are written as DefineBitsJPEG2 tags.
        QCOMPARE(jpeg.code, int(FlashFile::DefineBitsJPEG2));
        const QImage view = QImage::fromData(jpeg.data.mid(2), "JPG");
        // Whatever the source size, the view comes out at the 64 x 48 view size.
        QCOMPARE(view.size(), QSize(64, 48));
        const double difference = meanDifference(view, bands(64, 48, 8));
        QVERIFY2(difference <= tolerance, qPrintable(QStringLiteral("mean difference %1").arg(difference)));
    }

    // Views larger than the window's width are scaled to it in the
    // pictures' own shape, never to the window's.
    void viewsKeepThePicturesShape_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QSize>("view");
        // 160 x 90 scaled to the 64-pixel window width: 90 * 64 / 160 = 36.
        QTest::newRow("wide") << QSize(160, 90) << QString() << QSize(64, 36);
        // 90 x 160 scaled to width 64: 160 * 64 / 90 = 113.8, written as 113, so the height may
        // exceed the 48-pixel window.
        QTest::newRow("tall") << QSize(90, 160) << QString() << QSize(64, 113);
        // With zoom up to 2 the width limit doubles to 128: 90 * 128 / 160 = 72.
        QTest::newRow("wide, zoom to twice") << QSize(160, 90)
                                             << QStringLiteral("<allowzoom>1</allowzoom><zoommax>2</zoommax>")
                                             << QSize(128, 72);
        // A picture smaller than the window is not enlarged.
        QTest::newRow("smaller than the window") << QSize(48, 20) << QString() << QSize(48, 20);
    }

    void viewsKeepThePicturesShape()
    {
        QFETCH(QSize, picture);
        QFETCH(QString, extra);
        QFETCH(QSize, view);
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 1, 1, 64, 48, 8, extra);
        // The fixture's picture file is overwritten with a flat picture of the row's size.
        QImage source(picture, QImage::Format_RGB32);
        source.fill(Qt::darkCyan);
        QVERIFY(source.save(project->images[0]->fileName, "JPG", 95));
        // Clears the cached size so the writer measures the new file instead of the fixture's 64 x
        // 48.
        project->images[0]->sourceSize = QSize(); // read again from the file
        QCOMPARE(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), nullptr), 0);
        FlashFile swf;
        QVERIFY(swf.openFile(dir.filePath(QStringLiteral("out/movie.swf"))));
        const int exported = swf.findAssetTag("img_0_0");
        QVERIFY(exported > 0);
        QCOMPARE(QImage::fromData(swf.tags[exported - 1].data.mid(2), "JPG").size(), view);
    }

    void croppedViews_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QSize>("view");
        QTest::addColumn<double>("tolerance");
        // Without tile settings the view takes the crop's size, 80 x 60.
        QTest::newRow("view of the crop's size") << QString() << QSize(80, 60) << 3.0;
        // A fixed tile width of 40 halves the view to 40 x 30 and keeps the crop's 4:3 shape.
        QTest::newRow("view half the crop") << QStringLiteral("<tilewidthauto>0</tilewidthauto><tilewidth>40</tilewidth>")
                                            << QSize(40, 30) << 6.0;
    }

    // A cropped project's views show the crop, not the whole picture
    // squeezed into the crop's shape; the hotspot picture is cut alike.
    void croppedViews()
    {
        QFETCH(QString, tile);
        QFETCH(QSize, view);
        QFETCH(double, tolerance);
        QTemporaryDir dir;
        // The crop covers the middle of the 160 x 120 picture, from (40, 30) to (120, 90).
        const QRect crop(40, 30, 80, 60);
        auto project = FlashFixture::makeProject(
            dir.path(), 1, 1, 160, 120, 8, QStringLiteral("<quality>95</quality>") + tile,
            QStringLiteral("<imageprocessing><crop><enable>1</enable><xpos>%1</xpos><ypos>%2</ypos>"
                           "<width>%3</width><height>%4</height></crop></imageprocessing>")
                .arg(crop.x()).arg(crop.y()).arg(crop.width()).arg(crop.height()));
        // Blocks of 40 x 30 in colours of their own: the crop holds the middle four.
        QImage blocks(160, 120, QImage::Format_RGB32);
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x)
                blocks.setPixel(x, y, QColor::fromHsv((x / 40 * 4 + y / 30) * 22, 220, 90 + x / 40 * 40).rgb());
        }
        // Quality 100 limits the source's own JPEG loss.
        QVERIFY(blocks.save(project->images[0]->fileName, "JPG", 100));
        // Reads the saved JPEG back, so the reference carries the same loss the writer starts
        // from.
        const QImage source(project->images[0]->fileName);
        TestProgress progress;
        QCOMPARE(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), &progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));

        FlashFile swf;
        QVERIFY(swf.openFile(dir.filePath(QStringLiteral("out/movie.swf"))));
        const int exported = swf.findAssetTag("img_0_0");
        QVERIFY(exported > 0);
        const QImage picture = QImage::fromData(swf.tags[exported - 1].data.mid(2), "JPG");
        QCOMPARE(picture.size(), view);
        // The expected view is the crop scaled to the view size with the aspect ratio ignored.
        // With no tile settings this leaves the crop unchanged.
        const QImage expected = source.copy(crop).scaled(view, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = colourDifference(picture, expected);
        QVERIFY2(difference <= tolerance, qPrintable(QStringLiteral("mean difference %1").arg(difference)));

        // Hotspot 1 covers the left half of the whole picture: the crop's first 40 columns.
        const int mask = swf.findAssetTag("hs_0_0");
        QVERIFY(mask > 0);
        const QByteArray data = swf.tags[mask - 1].data;
        // In a DefineBitsLossless2 tag the width and height, 16 bits each, follow the character id
        // and the format byte, at offsets 3 and 5.
        QCOMPARE(QSize(int(ba2UInt16(data.mid(3))), int(ba2UInt16(data.mid(5)))), crop.size());
        // The zlib data from offset 7 must inflate to 4 bytes per pixel of the crop.
        const QByteArray pixels = zlibInflate(data.mid(7), qint64(crop.width()) * crop.height() * 4);
        QCOMPARE(pixels.size(), crop.width() * crop.height() * 4);
        // Byte 1 of each pixel is red, and it holds the hotspot index. Crop column 39 is picture
        // column 79, still in the left half (x < 80), so its index is 1. Crop column 40 is picture
        // column 80, outside it, so its index is 0.
        QCOMPARE(int(quint8(pixels.at(39 * 4 + 1))), 1);
        QCOMPARE(int(quint8(pixels.at(40 * 4 + 1))), 0);
    }

    // The hotspot pictures show the hotspot editor's masks before they are
    // saved, as the other writers do, and the files' masks otherwise.
    void hotspotPicturesFollowTheEditor_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("foreignPalette");
        QTest::addColumn<int>("left");
        // The fixture's saved masks give index 1 to the left half.
        QTest::newRow("mask file") << false << false << 1;
        // A staged mask with index 2 must override the saved file's index 1.
        QTest::newRow("unsaved edit") << true << false << 2;
        // Another tool's indexed mask: its indexes, not its colours, count.
        QTest::newRow("palette in another order") << true << true << 2;
        QTest::newRow("mask file, palette in another order") << false << true << 2;
    }

    void hotspotPicturesFollowTheEditor()
    {
        QFETCH(bool, edited);
        QFETCH(bool, foreignPalette);
        QFETCH(int, left);
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 2, 1, 40, 30, 8);
        // A mask with the row's index in its left half, using the fixture's palette.
        QImage mask = FlashFixture::hotspotMask(40, 30, left);
        if (foreignPalette) {
            const QVector<QRgb> system = mask.colorTable();
            // Reversing the colour table leaves each pixel's index as it is but gives it another
            // colour.
            mask.setColorTable(QVector<QRgb>(system.crbegin(), system.crend()));
        }
        // stageHotspotMask holds the edited mask without writing it, so the file still has index
        // 1.
        if (edited)
            project->stageHotspotMask(project->image(0)->expandHotspotFilename(), mask);
        else if (foreignPalette)
            QVERIFY(mask.save(project->image(0)->expandHotspotFilename(), "PNG"));
        QCOMPARE(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), nullptr), 0);
        FlashFile swf;
        QVERIFY(swf.openFile(dir.filePath(QStringLiteral("out/movie.swf"))));
        const int exported = swf.findAssetTag("hs_0_0");
        QVERIFY(exported > 0);
        const QByteArray data = swf.tags[exported - 1].data;
        // Format 5 is the SWF lossless 32-bit ARGB format.
        QCOMPARE(data.at(2), char(5));
        const int width = int(ba2UInt16(data.mid(3)));
        const int height = int(ba2UInt16(data.mid(5)));
        QCOMPARE(QSize(width, height), QSize(40, 30));
        // Pixels as alpha, red, green, blue; the grey level is the hotspot's index.
        const QByteArray pixels = zlibInflate(data.mid(7), qint64(width) * height * 4);
        QCOMPARE(pixels.size(), width * height * 4);
        // Pixel 0 lies in the left half and carries the expected index.
        QCOMPARE(int(quint8(pixels.at(1))), left);
        // The last pixel of the first row lies in the right half and carries 0.
        QCOMPARE(int(quint8(pixels.at((width - 1) * 4 + 1))), 0);
    }

    // The views of a project whose pictures are a movie's frames (slots
    // without file names) show those frames, not blank views.
    void movieViews()
    {
        QTemporaryDir dir;
        // The Flash output sits in the fixture's output node; its page is disabled because only
        // the movie is checked.
        auto project = MovieProjectFixture::make(
            dir.path(), 3, 2,
            QStringLiteral("<flash><filename>out/movie.swf</filename><version>8</version><windowwidth>64</windowwidth>"
                           "<windowheight>48</windowheight><html><enabled>0</enabled></html></flash>"));
        QVERIFY(project);
        TestProgress progress;
        QCOMPARE(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), &progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        FlashFile swf;
        QVERIFY(swf.openFile(dir.filePath(QStringLiteral("out/movie.swf"))));
        for (int i = 0; i < 6; ++i) {
            // Slot i lies at row i / 3 and column i % 3 of the 3 x 2 grid.
            const QByteArray name = QStringLiteral("img_%1_%2").arg(i / 3).arg(i % 3).toLatin1();
            const int exported = swf.findAssetTag(name);
            QVERIFY2(exported > 0, name.constData());
            const FTag &jpeg = swf.tags[exported - 1];
            // shows checks that the decoded view is frame i of the fixture's movie.
            QVERIFY2(MovieProjectFixture::shows(QImage::fromData(jpeg.data.mid(2), "JPG"), i), name.constData());
        }
    }

    void cancelLeavesNoMovie()
    {
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 3, 1, 40, 30, 8);
        TestProgress progress;
        // With cancelAfter at 2 the export of three pictures must end with a nonzero result,
        // report an error and leave no out/movie.swf.
        progress.cancelAfter = 2;
        QVERIFY(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), &progress) != 0);
        QVERIFY(!progress.errors.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out/movie.swf"))));
    }
};

QTEST_MAIN(TestBwFlash8Object)
#include "tst_bwflash8object.moc"
