/*
 * Tests the per-slot picture cache that updateRawCache and streamRawCache fill on BwObjectProject:
 * JPEG or PNG bytes plus a small preview. Each test starts from init(), which builds a fresh
 * six-slot project: four 80x60 PNGs, an empty slot 4, and a 50x90 picture in slot 5. The tests
 * check several things: repeat calls with the same arguments leave the cache alone, changed
 * arguments rebuild it, cancellation stops the run partway, and bad or refused sources get an
 * error and no picture. Other tests compare the batch output against running getImageRect,
 * processImagePre, scaling and processImagePost by hand, and check colour profiles and progressive
 * JPEG sources.
 */
#include "foundation/bwprogress.h"
#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/io/bwjpegcodec.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/sfgconfigobjecttransform.h"

#include "../image/io/imagetestsupport.h"
#include "../image/tiffbuilder.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Records errors; cancels once setValue reaches cancelAt.
class TestProgress : public BwProgress
{
public:
    // Messages in the order they were reported; tests check both the count and the text.
    QStringList errors;
    // setValue value at which cancellation is requested; the default -1 leaves it off unless a
    // caller reports -1.
    int cancelAt = -1;
    void reportError(const QString &message) override { errors << message; }
    void setValue(int value) override
    {
        // The base records the value before the cancel flag is raised, so cancelAt is the last
        // value the progress saw before cancelling.
        BwProgress::setValue(value);
        if (value == cancelAt)
            setCanceled(true);
    }
};

// Addresses of every slot's cache bytes: unchanged addresses mean untouched caches.
QVector<const char *> cacheAddresses(const BwObjectProject &project)
{
    // Three entries per slot, in the order JPEG, PNG, preview. A byte array copied by assignment
    // shares its data, so the same pointer means the slot's buffer was never replaced.
    QVector<const char *> addresses;
    for (const auto &slot : project.images)
        addresses << slot->jpegCache.constData() << slot->pngCache.constData() << slot->previewCache.constData();
    return addresses;
}

} // namespace

// Holds one temporary directory for all the test's files, plus a project that init() rebuilds
// before every test function.
class TestBwObjectProjectCache : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Replaced in init(), so cache state from one test function never reaches the next.
    std::unique_ptr<BwObjectProject> project;

    // Fills the picture with one colour and draws a white line across row h/2 (row 30 for 60
    // high), so it is not uniform. The file format follows the name's extension.
    QString writePicture(const QString &name, int w, int h, QRgb colour)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        for (int x = 0; x < w; ++x)
            image.setPixel(x, h / 2, qRgb(255, 255, 255));
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }

private slots:
    void initTestCase()
    {
        // QStandardPaths test mode redirects standard locations to test directories, so settings
        // written by the project code stay out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Runs once, before any project in init() parses its configuration.
        initObjectConfigMaps();
        QVERIFY(dir.isValid());
    }

    // Six slots: four pictures, one empty slot, one of another size.
    void init()
    {
        project = std::make_unique<BwObjectProject>();
        // initFromConfigString returns 0 on success; the XML asks for six columns.
        QCOMPARE(project->initFromConfigString(QStringLiteral("<c><object><input><columns>6</columns></input></object></c>")), 0);
        // Six columns, one row, one state: slots 0 to 5. Slot 4 is never given a file.
        project->init(6, 1, 1, 1);
        const QRgb colours[] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200), qRgb(90, 90, 90)};
        for (int i = 0; i < 4; ++i)
            project->images[i]->fileName = writePicture(QStringLiteral("p%1.png").arg(i), 80, 60, colours[i]);
        // Differs in both size and aspect from the 80x60 pictures, yet must still come out at the
        // asked output size.
        project->images[5]->fileName = writePicture(QStringLiteral("other.png"), 50, 90, qRgb(10, 10, 10));
    }

    void secondCallProcessesNothing()
    {
        // Arguments in order: quality 80, preview quality 30, JPEG output, 40x30 picture, 8x6
        // preview, colour preview, no progress.
        QVERIFY(project->updateRawCache(80, 30, true, QSize(40, 30), QSize(8, 6), PreviewColor, nullptr));
        const auto before = cacheAddresses(*project);
        // Same arguments again: the cache must be kept as it is, so every buffer address must be
        // unchanged.
        QVERIFY(project->updateRawCache(80, 30, true, QSize(40, 30), QSize(8, 6), PreviewColor, nullptr));
        QCOMPARE(cacheAddresses(*project), before);
        for (const auto &slot : project->images) {
            // Every slot gets a 40x30 picture and an 8x6 preview, including empty slot 4 and the
            // 50x90 slot 5.
            QCOMPARE(QImage::fromData(slot->jpegCache).size(), QSize(40, 30));
            QCOMPARE(QImage::fromData(slot->previewCache).size(), QSize(8, 6));
        }
    }

    // Each change refills every slot's main picture (and the preview where asked).
    void staleKeys_data()
    {
        // Each row changes one thing after a first JPEG run at preview quality 30: the preview
        // quality rises to 50, the output switches to PNG, or the cache is cleared before the same
        // call is repeated.
        QTest::addColumn<int>("previewQuality");
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<bool>("clear");
        QTest::newRow("preview quality") << 50 << true << false;
        QTest::newRow("png after jpeg") << 30 << false << false;
        QTest::newRow("cleared") << 30 << true << true;
    }

    void staleKeys()
    {
        QFETCH(int, previewQuality);
        QFETCH(bool, jpeg);
        QFETCH(bool, clear);
        // The copies in old keep the first buffers alive, so a rebuilt buffer cannot reuse a freed
        // address and look untouched.
        QVERIFY(project->updateRawCache(80, 30, true, QSize(40, 30), QSize(8, 6), PreviewGrayscale, nullptr));
        QVector<QByteArray> old;
        for (const auto &slot : project->images)
            old << slot->jpegCache << slot->previewCache;
        if (clear)
            project->clearRawCache();
        QVERIFY(project->updateRawCache(80, previewQuality, jpeg, QSize(40, 30), QSize(8, 6), PreviewGrayscale,
                                        nullptr));
        for (int i = 0; i < project->images.size(); ++i) {
            const auto &slot = project->images[i];
            // Exactly one of the two main caches is filled, so switching to PNG also empties the
            // JPEG cache.
            QCOMPARE(slot->jpegCache.isEmpty(), !jpeg);
            QCOMPARE(slot->pngCache.isEmpty(), jpeg);
            QCOMPARE(QImage::fromData(jpeg ? slot->jpegCache : slot->pngCache).size(), QSize(40, 30));
            // Checked only for JPEG, because in the PNG row the JPEG cache is empty.
            if (jpeg)
                QVERIFY(slot->jpegCache.constData() != old[2 * i].constData());
            // The preview is rebuilt in every row, even the PNG row where its own quality did not
            // change.
            QVERIFY(slot->previewCache.constData() != old[2 * i + 1].constData());
        }
    }

    void zeroPreviewSizeKeepsPreviews()
    {
        // Not a picture, only a marker; a zero preview size must leave the previews as they were,
        // neither rebuilt nor cleared.
        for (const auto &slot : project->images)
            slot->previewCache = "old";
        QVERIFY(project->updateRawCache(80, 30, true, QSize(40, 30), QSize(0, 0), PreviewSepia, nullptr));
        for (const auto &slot : project->images)
            QCOMPARE(slot->previewCache, QByteArray("old"));
    }

    void cancelKeepsKey()
    {
        TestProgress progress;
        // Cancellation is raised when progress reaches 3.
        progress.cancelAt = 3;
        QVERIFY(!project->updateRawCache(80, 30, true, QSize(40, 30), QSize(), PreviewNone, &progress));
        // A cancelled run returns false and leaves cacheQuality at 0 instead of the asked 80. Slot
        // 1 keeps what it made before the cancel; slots 2 and 5 stay empty.
        QCOMPARE(project->cacheQuality, 0);
        QVERIFY(!project->images[1]->jpegCache.isEmpty());
        QVERIFY(project->images[2]->jpegCache.isEmpty());
        QVERIFY(project->images[5]->jpegCache.isEmpty());
    }

    // Missing and unreadable pictures report errors and get no picture, so
    // that no writer puts a blank frame over an earlier good one; empty
    // slots report nothing and get blank pictures; the others are filled.
    void badInput()
    {
        // Never written, so slot 1 points at a file that does not exist.
        project->images[1]->fileName = dir.filePath(QStringLiteral("missing.png"));
        QFile corrupt(dir.filePath(QStringLiteral("corrupt.jpg")));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        // 26 bytes: the literal's 25 characters plus its terminating zero. The file is named .jpg
        // but is not a decodable picture.
        corrupt.write(QByteArray("\xff\xd8\xff\xe0 not really a picture", 26));
        corrupt.close();
        project->images[2]->fileName = corrupt.fileName();
        TestProgress progress;
        // PNG output, no preview. The call still returns true: bad sources are reported through
        // progress instead of failing the run.
        QVERIFY(project->updateRawCache(90, 30, false, QSize(40, 30), QSize(), PreviewNone, &progress));
        // The missing one; the unreadable one by name, with the reader's reason.
        QCOMPARE(progress.errors.size(), 2);
        // Only the start of the message is fixed; the decoder's own reason follows it.
        QVERIFY2(progress.errors.last().startsWith(
                     QStringLiteral("Picture file '%1' can't be read: JPEG error: ").arg(isolatedPath(corrupt.fileName()))),
                 qPrintable(progress.errors.join(QLatin1Char('\n'))));
        for (int i = 0; i < project->images.size(); ++i) {
            // Slot 1 (missing) and slot 2 (corrupt) keep empty caches.
            if (i == 1 || i == 2) {
                QVERIFY(project->images[i]->pngCache.isEmpty());
                continue;
            }
            const QImage image = QImage::fromData(project->images[i]->pngCache);
            QCOMPARE(image.size(), QSize(40, 30));
            // Pixel (3,3) lies away from the white line, which falls on row 15 after scaling 60
            // rows to 30. Only the empty slot 4 has a zero there, a fully transparent black pixel.
            QCOMPARE(image.pixel(3, 3) == 0, i == 4);
        }
        // Slot 0's source red of 200 survives the PNG round trip unchanged.
        QCOMPARE(qRed(QImage::fromData(project->images[0]->pngCache).pixel(3, 3)), 200);
    }

    // The batch gives the pixels of the step-by-step pipeline (its JPEG files
    // carry fitted Huffman tables, so their bytes differ).
    // A picture the encoder refuses (taller than a JPEG file can be) gets
    // no cached picture but the reason, by the file's name; streamed, the
    // reason goes to progress and the sink gets the picture empty.
    void encoderRefusalIsKept()
    {
        // 70000 rows is more than the 65500 the refusal message names.
        const QSize tall(4, 70000);
        TestProgress progress;
        // Preview quality 0 and no preview. The refusal goes to each slot's cacheProblem, not to
        // progress, so the run succeeds with no errors.
        QVERIFY(project->updateRawCache(80, 0, true, tall, QSize(), PreviewNone, &progress));
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join(QLatin1Char('\n'))));
        const QString reason = QStringLiteral("Maximum supported image dimension is 65500 pixels");
        // Slots 0 and 5 have files, so their message starts with the file's name.
        for (int i : {0, 5}) {
            const auto &slot = project->images[i];
            QVERIFY(slot->jpegCache.isEmpty());
            QVERIFY2(slot->cacheProblem.startsWith(QStringLiteral("Picture '%1' can't be published: ").arg(isolatedPath(slot->fileName)))
                         && slot->cacheProblem.contains(reason),
                     qPrintable(slot->cacheProblem));
        }
        // Empty slot 4 has no file name; only the reason is checked.
        QVERIFY2(project->images[4]->cacheProblem.contains(reason), qPrintable(project->images[4]->cacheProblem));

        // As PNG the same size is made, and the reason is gone.
        QVERIFY(project->updateRawCache(80, 0, false, tall, QSize(), PreviewNone, &progress));
        QCOMPARE(QImage::fromData(project->images[0]->pngCache).size(), tall);
        QVERIFY(project->images[0]->cacheProblem.isEmpty());

        QStringList delivered;
        // Records what each call delivered. Returning false for an empty picture stops the stream,
        // so only slot 0 of the slots {0, 1} is delivered.
        const auto sink = [&](const QByteArray &picture, const QByteArray &) {
            delivered << (picture.isEmpty() ? QStringLiteral("empty") : QStringLiteral("picture"));
            return !picture.isEmpty();
        };
        QVERIFY(!project->streamRawCache(80, 0, true, tall, QSize(), PreviewNone, {0, 1}, sink, &progress));
        QCOMPARE(delivered, QStringList{"empty"});
        // The stream reports the refusal once through progress, naming slot 0's file.
        QCOMPARE(progress.errors.size(), 1);
        QVERIFY2(progress.errors.first().startsWith(QStringLiteral("Picture '%1'").arg(isolatedPath(project->images[0]->fileName)))
                     && progress.errors.first().contains(reason),
                 qPrintable(progress.errors.join(QLatin1Char('\n'))));
    }

    // The published picture and its preview keep the source's colour
    // profile, whether the source is decoded whole or by rows, reduced, or
    // named Adobe RGB only by its EXIF data; without it every viewer shows
    // other colours. The profile is read from the encoded bytes.
    void cachedPicturesKeepTheSourceProfile_data()
    {
        // Files named profile.* carry an Adobe RGB profile; *exif.jpg files have no profile, only
        // EXIF data.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("kept");
        QTest::newRow("JPEG with a profile") << "profile.jpg" << true << QSize(160, 120) << true;
        QTest::newRow("JPEG with a profile, reduced") << "profile.jpg" << true << QSize(40, 30) << true;
        QTest::newRow("JPEG with a profile, as PNG") << "profile.jpg" << false << QSize(80, 60) << true;
        QTest::newRow("JPEG named Adobe RGB by EXIF") << "adobe exif.jpg" << true << QSize(80, 60) << true;
        QTest::newRow("JPEG named sRGB by EXIF") << "srgb exif.jpg" << true << QSize(80, 60) << false;
        QTest::newRow("PNG with a profile") << "profile.png" << true << QSize(80, 60) << true;
    }

    void cachedPicturesKeepTheSourceProfile()
    {
        QFETCH(QString, source);
        QFETCH(bool, jpeg);
        QFETCH(QSize, size);
        QFETCH(bool, kept);
        // A uniform 160x120 colour, saved as JPEG or PNG according to the name.
        BwImage picture(160, 120, BwImageFormat8, BwColor(0.5f, 0.25f, 0.78f, 1));
        if (source.startsWith(QLatin1String("profile")))
            picture.icc = BwImage::adobeRgbProfile();
        const QString path = dir.filePath(source);
        QVERIFY(picture.save(path, nullptr, 92, true));
        if (source.contains(QLatin1String("exif"))) {
            // Only the file whose name starts with adobe is expected to keep a profile; the other
            // is built with a different EXIF value and expects none.
            const QByteArray exif = adobeRgbExif(source.startsWith(QLatin1String("adobe")) ? 65535 : 1);
            QVERIFY(imagetest::writeFile(path, imagetest::jpegWithExif(imagetest::readFile(path), exif)));
        }
        project->images[0]->fileName = path;
        QVERIFY(project->updateRawCache(90, 30, jpeg, size, QSize(16, 12), PreviewSepia, nullptr));
        // The main picture is read from whichever cache the format filled.
        QByteArray written = jpeg ? project->images[0]->jpegCache : project->images[0]->pngCache;
        QByteArray profile;
        if (jpeg) {
            profile = imagetest::jpegIccProfile(written);
        } else {
            BwImage decoded;
            QVERIFY(decoded.fromData(&written, nullptr));
            profile = decoded.icc;
        }
        // The result is either exactly the Adobe RGB profile or no profile at all.
        QCOMPARE(profile, kept ? BwImage::adobeRgbProfile() : QByteArray());
        // The preview is read as JPEG and must carry the same profile as the main picture, or
        // none.
        QCOMPARE(imagetest::jpegIccProfile(project->images[0]->previewCache), profile);
    }

    void matchesStepByStep()
    {
        // Crop 70x50 at (5,4), plus the levels, sharpening, mask and slot-2 offset set in
        // configure().
        configure(QRect(5, 4, 70, 50));
        // Too large for slot 2's rectangle at half its size.
        const QSize size(36, 26);
        QVERIFY(project->updateRawCache(85, 30, true, size, QSize(), PreviewNone, nullptr));
        for (int i = 0; i < project->images.size(); ++i) {
            // A null result means the source could not be loaded (empty slot 4). A failed scale
            // returns non-null "not scaled" bytes, which make the comparison fail.
            const QByteArray expected = stepByStep(i, size, 85);
            if (expected.isNull())
                QVERIFY(project->images[i]->isEmpty());
            else
                QCOMPARE(QImage::fromData(project->images[i]->jpegCache), QImage::fromData(expected));
        }
    }

    // JPEG and PNG sources are decoded only where the output rectangle lies,
    // and at a half, a quarter or an eighth of their size when that still
    // covers the output: the same pixels as the step-by-step pipeline
    // without reduction, close pixels with it (masks and offsets in place),
    // also where the picture ends between reduced pixels.
    void jpegSourcesMatchStepByStep_data()
    {
        // A minPsnr of 0 means the pixels must be identical.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("minPsnr");
        const QSize picture(160, 120);
        QTest::newRow("odd crop, not reduced") << picture << QRect(5, 3, 150, 110) << QSize(40, 30) << 0.0;
        QTest::newRow("crop, halved") << picture << QRect(8, 8, 144, 104) << QSize(40, 29) << 28.0;
        // For example, 160x120 quartered is 40x30, which still covers 24x18.
        QTest::newRow("whole, quartered") << picture << QRect() << QSize(24, 18) << 28.0;
        // The 144x104 crop quartered is exactly 36x26.
        QTest::newRow("crop, quartered, covered exactly") << picture << QRect(8, 8, 144, 104) << QSize(36, 26) << 26.0;
        QTest::newRow("whole, eighth, covered exactly") << picture << QRect() << QSize(20, 15) << 26.0;
        // 164x124 divided by eight is 20.5x15.5, so the picture ends partway through a reduced
        // pixel.
        QTest::newRow("sides between blocks, eighth") << QSize(164, 124) << QRect() << QSize(20, 15) << 26.0;
        QTest::newRow("crop to the edges between blocks, eighth")
            << QSize(164, 124) << QRect(8, 8, 156, 116) << QSize(19, 14) << 26.0;
    }

    void jpegSourcesMatchStepByStep()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, crop);
        QFETCH(QSize, size);
        QFETCH(double, minPsnr);
        // Slots 0 to 3 become JPEGs; slot 5 stays the 50x90 PNG from init().
        for (int i = 0; i < 4; ++i)
            project->images[i]->fileName =
                writeDetailedJpeg(QStringLiteral("d%1.jpg").arg(i), picture.width(), picture.height(), i);
        configure(crop);
        QVERIFY(project->updateRawCache(90, 30, true, size, QSize(), PreviewNone, nullptr));
        for (int i = 0; i < project->images.size(); ++i) {
            const QByteArray expected = stepByStep(i, size, 90);
            const QByteArray &actual = project->images[i]->jpegCache;
            if (expected.isNull()) {
                QVERIFY(project->images[i]->isEmpty());
                continue;
            }
            // Slot 2's offset of 7 pixels makes its rectangle odd: never reduced.
            if (minPsnr == 0.0 || i == 2) {
                QCOMPARE(QImage::fromData(actual), QImage::fromData(expected));
                continue;
            }
            // Reduced decoding only has to come close to the step-by-step result, within the row's
            // minimum PSNR.
            const double value = psnr(QImage::fromData(actual), QImage::fromData(expected));
            QVERIFY2(value >= minPsnr, qPrintable(QStringLiteral("slot %1: %2 dB").arg(i).arg(value)));
        }
    }

    // A progressive source gives the bytes of the same picture saved as
    // baseline (the same coefficients), at every reduction, also where the
    // picture ends between reduced pixels, at 4:2:0 and 4:4:4.
    void progressiveSourcesMatchBaseline_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("subsampling");
        // Two chroma modes times two picture sizes times four output sizes gives 16 rows. The last
        // output size is the picture's own, so nothing is reduced.
        for (const bool subsampling : {true, false}) {
            const char *chroma = subsampling ? "4:2:0" : "4:4:4";
            for (const QSize picture : {QSize(160, 120), QSize(164, 124)}) {
                for (const QSize size : {QSize(20, 15), QSize(40, 30), QSize(80, 60), picture})
                    QTest::addRow("%s, %dx%d to %dx%d", chroma, picture.width(), picture.height(), size.width(),
                                  size.height())
                        << picture << size << subsampling;
            }
        }
    }

    void progressiveSourcesMatchBaseline()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, size);
        QFETCH(bool, subsampling);
        configure(QRect());
        // Index 0 holds the baseline pass, index 1 the progressive pass.
        QByteArrayList caches[2];
        for (const bool progressive : {false, true}) {
            BwJpegEncoder::Settings settings;
            settings.quality = 92;
            settings.subsampling = subsampling;
            settings.progressive = progressive;
            for (int i = 0; i < 4; ++i) {
                // Converted to RGBX8888 before the encoder reads it row by row through
                // constScanLine.
                const QImage image = detailedPicture(picture.width(), picture.height(), i)
                                         .convertToFormat(QImage::Format_RGBX8888);
                // The bool argument becomes 0 or 1 at the start of the name, so each pass writes
                // its own files.
                const QString path = dir.filePath(QStringLiteral("%1%2.jpg").arg(progressive).arg(i));
                QVERIFY(imagetest::writeFile(path, BwJpegEncoder::encode(image.width(), image.height(), settings,
                                                                         [&image](int y) { return image.constScanLine(y); })));
                project->images[i]->fileName = path;
            }
            QVERIFY(project->updateRawCache(90, 30, true, size, QSize(), PreviewNone, nullptr));
            for (int i = 0; i < 4; ++i)
                caches[progressive] << project->images[i]->jpegCache;
        }
        // Rules out an empty cache, which would let two empty lists compare equal.
        QVERIFY(!caches[0].contains(QByteArray()));
        QCOMPARE(caches[1], caches[0]);
    }

private:
    // Crop (off for an invalid rectangle), levels, sharpening, a feathered
    // top mask and an offset of 7 pixels for slot 2.
    void configure(QRect crop)
    {
        SfgConfigObjectImageProcessing *p = project->config->imageProcessing;
        // A default QRect is invalid, so the crop is turned off while its zero coordinates are
        // still written.
        p->crop->setEnable(crop.isValid());
        p->crop->setXpos(crop.x());
        p->crop->setYpos(crop.y());
        p->crop->setWidth(crop.width());
        p->crop->setHeight(crop.height());
        p->levels->setEnable(true);
        p->levels->setGamma(1.3f);
        p->sharpen->setEnable(true);
        p->masks->setEnable(true);
        p->masks->setMaskTop(true);
        p->masks->setFeather(6);
        p->transform->setEnable(true);
        // An individual transform with a horizontal offset of 7, for slot 2 as the comment above
        // says.
        p->transform->addNewIndividualTransform(0, 2, 0)->setOffX(7);
    }

    // Slot i through the pipeline's public steps one after the other, as JPEG.
    QByteArray stepByStep(int i, QSize size, int quality)
    {
        const auto &slot = project->images[i];
        // getImage returns an owned picture, or null when the slot has none.
        std::unique_ptr<BwImage> source(slot->getImage(nullptr));
        if (!source)
            return QByteArray();
        // The same rectangle the batch uses, passed to both the pre and post steps.
        const QRect r = project->getImageRect(source.get(), i, 0, 0);
        std::unique_ptr<BwImage> pre(project->processImagePre(source.get(), r, i, 0, 0));
        BwImage scaled;
        if (!scaled.scaled(pre.get(), nullptr, unsigned(size.width()), unsigned(size.height())))
            return QByteArray("not scaled");
        // Scale from the processed picture to the output. For example, a crop 70 wide going to 36
        // gives s of about 0.514.
        const double s = double(size.width()) / pre->width;
        std::unique_ptr<BwImage> post(project->processImagePost(
            &scaled, r, float(s), i, 0, 0, QPointF(r.left() - r.left() / s, r.top() - r.top() / s)));
        return getImageJpeg(post.get(), quality);
    }

    // Gradients under a checker pattern of cells that stay a few pixels wide
    // in the output, moved by `seed`.
    static QImage detailedPicture(int w, int h, int seed)
    {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgb(x * 255 / w, ((x / 16 + y / 12 + seed) % 2) * 160 + 40, y * 255 / h));
        return image;
    }

    QString writeDetailedJpeg(const QString &name, int w, int h, int seed)
    {
        const QString path = dir.filePath(name);
        // Written by Qt's JPEG writer at quality 92.
        detailedPicture(w, h, seed).save(path, "JPEG", 92);
        return path;
    }

    static double psnr(const QImage &a, const QImage &b)
    {
        // Different sizes or a null picture give 0, which fails any positive threshold.
        if (a.size() != b.size() || a.isNull())
            return 0.0;
        double sum = 0.0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += std::pow(qRed(p) - qRed(q), 2) + std::pow(qGreen(p) - qGreen(q), 2)
                       + std::pow(qBlue(p) - qBlue(q), 2);
            }
        // Mean squared error over all pixels and all three colour channels.
        const double mse = sum / (3.0 * a.width() * a.height());
        // Identical pictures get 99 instead of infinity. For example, an MSE of 1 gives
        // 10·log10(65025), about 48.1 dB.
        return mse > 0.0 ? 10.0 * std::log10(255.0 * 255.0 / mse) : 99.0;
    }
};

QTEST_GUILESS_MAIN(TestBwObjectProjectCache)
#include "tst_bwobjectprojectcache.moc"
