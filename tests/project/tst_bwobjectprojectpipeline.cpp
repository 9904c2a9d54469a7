/*
 * Tests the steps that turn one slot's source into its output through BwObjectProject and
 * BwObjectImage. These include placing the output rectangle from crop and transforms, filling
 * outside the source, orientation, sharpening and masks, tiled loading against plain loading,
 * missing files, thumbnails, first-picture info, preview pictures and hotspot mask names and
 * pictures. Each test builds its own project with newProject and writes its sources into the
 * shared temporary directory. The general/usetiledimage setting is removed at start, and
 * tiledSourceMatchesPlain removes it again after use, so every other test loads pictures plainly.
 */
#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/bwtiledimage.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/sfgconfigobjecttransform.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Picture = std::unique_ptr<BwImage>;

class RecordingProgress : public BwProgress
{
public:
    // Collected in the order reported, so tests can check how many errors each call added.
    QStringList errors;
    void reportError(const QString &message) override { errors << message; }
};

std::unique_ptr<BwObjectProject> newProject(int columns, int rows = 1, int states = 1)
{
    // The config XML sets the grid. init then makes one slot per column, row and state, for
    // example 36 slots for 12 x 3 x 1.
    auto project = std::make_unique<BwObjectProject>();
    const QString xml = QStringLiteral("<c><object><input><columns>%1</columns><rows>%2</rows>"
                                       "<states>%3</states></input></object></c>")
                            .arg(columns)
                            .arg(rows)
                            .arg(states);
    // A non-zero result from initFromConfigString means the config failed; the caller then gets
    // null.
    if (project->initFromConfigString(xml) != 0)
        return nullptr;
    project->init(columns, rows, states, 1);
    return project;
}

SfgConfigObjectImageProcessing *processing(BwObjectProject *project)
{
    // Shortcut to the project's image-processing settings, which tests change directly.
    return project->config->imageProcessing;
}

// A PNG of w x h: red rises with x, green with y, blue 100, opaque.
QString writePicture(const QTemporaryDir &dir, const QString &name, int w, int h)
{
    // Red goes from 0 at x = 0 to 255 at x = w - 1; for example, at width 40, x = 39 gives 255.
    // qMax keeps a one-pixel side from dividing by zero.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 255 / qMax(1, w - 1), y * 255 / qMax(1, h - 1), 100, 255));
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

bool near(BwColor a, BwColor b)
{
    // Each channel, alpha included, may differ by less than 0.01, about 2.5 of 255 levels.
    return qAbs(a.r - b.r) < 0.01f && qAbs(a.g - b.g) < 0.01f && qAbs(a.b - b.b) < 0.01f && qAbs(a.a - b.a) < 0.01f;
}

} // namespace

class TestBwObjectProjectPipeline : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        initObjectConfigMaps();
        // Starts from plain, not tiled, loading whatever earlier runs stored.
        QSettings().remove(QStringLiteral("general/usetiledimage"));
        QVERIFY(dir.isValid());
    }

    void imageRect_data()
    {
        QTest::addColumn<bool>("crop");
        QTest::addColumn<bool>("transform");
        QTest::addColumn<int>("column");
        QTest::addColumn<QRect>("rect");
        // Picture 40 x 20; individual offset (10, 0) on column 0; dewobble
        // ellipse (10, 0)-(0, 5) on 4 columns with row offset (1, 2).
        QTest::newRow("offset moves whole picture") << false << true << 0 << QRect(21, 2, 40, 20);
        // The expected values add up as follows. Column 0 gets its own offset (10,0), plus the
        // dewobble's (10,0), plus the row offset (1,2), giving (21,2). Column 1 gets (0,5) plus
        // (1,2), which moves the crop at (5,5) to (6,12).
        QTest::newRow("transform off") << false << false << 0 << QRect(0, 0, 40, 20);
        QTest::newRow("crop moved") << true << true << 0 << QRect(26, 7, 8, 6);
        QTest::newRow("dewobble column 1") << true << true << 1 << QRect(6, 12, 8, 6);
        QTest::newRow("crop, transform off") << true << false << 1 << QRect(5, 5, 8, 6);
    }

    void imageRect()
    {
        QFETCH(bool, crop);
        QFETCH(bool, transform);
        QFETCH(int, column);
        QFETCH(QRect, rect);
        auto project = newProject(4);
        SfgConfigObjectImageProcessing *p = processing(project.get());
        p->crop->setEnable(crop);
        p->crop->setXpos(5);
        p->crop->setYpos(5);
        p->crop->setWidth(8);
        p->crop->setHeight(6);
        p->transform->setEnable(transform);
        // Individual offset on slot (0,0,0); the dewobble below is added for (0,0).
        p->transform->addNewIndividualTransform(0, 0, 0)->setOffX(10);
        SfgConfigObjectTransformDewobble *wobble = p->transform->addNewDewobbleTransform(0, 0);
        wobble->setMajorOffX(10);
        wobble->setMinorOffY(5);
        wobble->setRowOffX(1);
        wobble->setRowOffY(2);
        BwImage picture(40, 20, BwImageFormat8, BwColor(0, 0, 0, 1));
        QCOMPARE(project->getImageRect(&picture, column, 0, 0), rect);
    }

    // The output rectangle beyond the source takes the background, alpha included.
    void preFillsBeyondSource_data()
    {
        QTest::addColumn<bool>("crop");
        QTest::newRow("offset past the right edge") << false;
        QTest::newRow("crop past the corner") << true;
    }

    void preFillsBeyondSource()
    {
        QFETCH(bool, crop);
        auto project = newProject(1);
        SfgConfigObjectImageProcessing *p = processing(project.get());
        // Half-transparent green, so the test also shows the background's alpha is kept.
        p->crop->setBgColor(QColor(0, 255, 0, 128));
        p->crop->setEnable(crop);
        // A 20x20 crop at (30,10) on a 40x20 picture runs past the right and bottom edges. In the
        // other row the crop is off and the offset of 10 pushes the rectangle past the right edge.
        p->crop->setXpos(30);
        p->crop->setYpos(10);
        p->crop->setWidth(20);
        p->crop->setHeight(20);
        p->transform->setEnable(!crop);
        p->transform->addNewIndividualTransform(0, 0, 0)->setOffX(10);
        project->images[0]->fileName = writePicture(dir, QStringLiteral("pre.png"), 40, 20);

        Picture source(project->images[0]->getImage(nullptr));
        QVERIFY(source);
        // Passed an empty rectangle; the result must still have the size getImageRect gives.
        Picture pre(project->processImagePre(source.get(), QRect(), 0, 0, 0));
        const QRect rect = project->getImageRect(source.get(), 0, 0, 0);
        QCOMPARE(QSize(pre->width, pre->height), rect.size());
        int outside = 0;
        for (int y = 0; y < pre->height; ++y)
            for (int x = 0; x < pre->width; ++x) {
                const QPoint s = rect.topLeft() + QPoint(x, y);
                // Source pixels are those with x below 40 and y below 20. The rectangles here
                // never start at negative coordinates, so no lower bound is needed.
                const bool in = s.x() < 40 && s.y() < 20;
                outside += in ? 0 : 1;
                // 128/255 is the background alpha as a float.
                const BwColor expected = in ? source->pixel(s.x(), s.y()) : BwColor(0, 1, 0, 128 / 255.0f);
                QVERIFY2(near(pre->pixel(x, y), expected), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        // Makes sure at least one pixel took the background path.
        QVERIFY(outside > 0);
    }

    void orientation_data()
    {
        QTest::addColumn<bool>("crop");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        // Orientation only counts when the crop is on; 45 degrees and a half turn leave the 30x20
        // size as it is.
        QTest::newRow("crop off ignores it") << false << 90 << QSize(30, 20);
        QTest::newRow("crop on turns") << true << 90 << QSize(20, 30);
        QTest::newRow("half turn") << true << 180 << QSize(30, 20);
        QTest::newRow("less than a quarter") << true << 45 << QSize(30, 20);
    }

    void orientation()
    {
        QFETCH(bool, crop);
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        auto project = newProject(1);
        processing(project.get())->crop->setEnable(crop);
        processing(project.get())->crop->setOrientation(orientation);
        project->images[0]->fileName = writePicture(dir, QStringLiteral("turn.png"), 30, 20);
        Picture source(project->images[0]->getImage(nullptr));
        QVERIFY(source);
        QCOMPARE(QSize(source->width, source->height), size);
        // getImage also records the source's date.
        QVERIFY(project->images[0]->sourceDate.isValid());
    }

    void sharpenSkips_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("changed");
        QTest::newRow("on") << 150.0 << 2.0 << true;
        QTest::newRow("amount 0") << 0.0 << 2.0 << false;
        QTest::newRow("radius 0") << 150.0 << 0.0 << false;
    }

    void sharpenSkips()
    {
        QFETCH(double, amount);
        QFETCH(double, radius);
        QFETCH(bool, changed);
        auto project = newProject(1);
        SfgConfigObjectSharpen *sharpen = processing(project.get())->sharpen;
        sharpen->setEnable(true);
        sharpen->setAmount(amount);
        sharpen->setRadius(radius);
        // Dark grey with a bright column at x = 8. Pixel (7,8), next to the column, changes only
        // if sharpening actually runs.
        BwImage picture(16, 16, BwImageFormat8, BwColor(0.2f, 0.2f, 0.2f, 1));
        for (int y = 0; y < 16; ++y)
            picture.setPixel(8, y, 0.9f, 0.9f, 0.9f, 1);
        // Scale 1, column 0, no offset.
        Picture result(project->processImagePost(&picture, QRect(), 1.0f, 0, 0, 0, QPointF()));
        QCOMPARE(!near(result->pixel(7, 8), picture.pixel(7, 8)), changed);
    }

    // Border masks paint the mask colour, except for negative columns.
    void masks_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("painted");
        QTest::newRow("column 0") << 0 << true;
        QTest::newRow("negative column") << -1 << false;
    }

    void masks()
    {
        QFETCH(int, column);
        QFETCH(bool, painted);
        auto project = newProject(1);
        SfgConfigObjectMasks *masks = processing(project.get())->masks;
        masks->setEnable(true);
        // Red left mask with a feather of 2.
        masks->setColor(QColor(255, 0, 0));
        masks->setMaskLeft(true);
        masks->setFeather(2);
        BwImage picture(10, 10, BwImageFormat8, BwColor(0, 0, 1, 1));
        Picture result(project->processImagePost(&picture, QRect(), 1.0f, column, 0, 0, QPointF()));
        // The left edge pixel is painted red only for column 0.
        QCOMPARE(near(result->pixel(0, 5), BwColor(1, 0, 0, 1)), painted);
        // The right edge keeps the source's blue in both rows.
        QVERIFY(near(result->pixel(9, 5), BwColor(0, 0, 1, 1)));
    }

    // Levels, crop and tiled loading give the same processed picture as plain loading.
    void tiledSourceMatchesPlain()
    {
        auto project = newProject(1);
        SfgConfigObjectImageProcessing *p = processing(project.get());
        p->crop->setEnable(true);
        p->crop->setXpos(200);
        p->crop->setYpos(250);
        p->crop->setWidth(400);
        p->crop->setHeight(300);
        p->levels->setEnable(true);
        p->levels->setGamma(1.4f);
        // 700x600, with the 400x300 crop at (200,250) lying fully inside.
        project->images[0]->fileName = writePicture(dir, QStringLiteral("big.png"), 700, 600);
        // Made before the setting is turned on, so this is the plain load.
        Picture plain(project->images[0]->getProcessedImage(nullptr));
        // With the setting on, getImage returns a BwTiledImage.
        QSettings().setValue(QStringLiteral("general/usetiledimage"), true);
        Picture source(project->images[0]->getImage(nullptr));
        QVERIFY(dynamic_cast<BwTiledImage *>(source.get()));
        Picture tiled(project->images[0]->getProcessedImage(nullptr));
        // Removed straight away, so later tests load plainly again.
        QSettings().remove(QStringLiteral("general/usetiledimage"));
        QCOMPARE(QSize(tiled->width, tiled->height), QSize(400, 300));
        QCOMPARE(tiled->toQImage(), plain->toQImage());
        // Guards against both results being the same blank white picture.
        QVERIFY(!near(plain->pixel(0, 0), BwColor(1, 1, 1, 1)));
    }

    void missingPicture()
    {
        auto project = newProject(2);
        project->images[0]->fileName = dir.filePath(QStringLiteral("nothere.jpg"));
        RecordingProgress progress;
        // The missing file gives one error.
        QVERIFY(!project->images[0]->getProcessedImage(&progress));
        QCOMPARE(progress.errors.size(), 1);
        // Slot 1 has no file: getImage returns null and reports nothing.
        QVERIFY(!project->images[1]->getImage(&progress));
        QCOMPARE(progress.errors.size(), 1);
        // With no source size known, the image size falls back to 1x1.
        QCOMPARE(project->imageSize(false), QSize(1, 1));
        Picture placeholder(project->images[1]->createEmptyImage(nullptr));
        // The placeholder for an empty slot is 512x512.
        QCOMPARE(QSize(placeholder->width, placeholder->height), QSize(512, 512));
    }

    void thumbnailSize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("thumbnail");
        // The longer side becomes 256: 1000x500 gives 256x128.
        QTest::newRow("wide") << QSize(1000, 500) << QSize(256, 128);
        QTest::newRow("tall") << QSize(500, 1000) << QSize(128, 256);
    }

    void thumbnailSize()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, thumbnail);
        auto project = newProject(2);
        project->images[0]->fileName = writePicture(dir, QStringLiteral("thumb.png"), source.width(), source.height());
        project->loadThumbnails(nullptr);
        QCOMPARE(project->images[0]->thumbnail.size(), thumbnail);
        QCOMPARE(project->images[0]->sourceSize, source);
        QCOMPARE(project->imageSize(false), source);
        QVERIFY(project->images[1]->thumbnail.isNull());
        // A slot without a file keeps an invalid size of -1 x -1 and no thumbnail.
        QCOMPARE(project->images[1]->sourceSize, QSize(-1, -1));
        // The project's time stamp comes from the first picture's date.
        QCOMPARE(project->timeStamp, project->images[0]->sourceDate);
    }

    // A JPEG source is decoded at reduced size, only within the output
    // rectangle; its thumbnail must match the one of the same picture read
    // whole (a PNG), transparent beyond the source included, and be brought
    // from the source's colour profile to the screen's as that one is.
    void jpegThumbnailMatchesWholeDecode_data()
    {
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<bool>("profile");
        QTest::newRow("whole picture") << QRect() << false;
        QTest::newRow("crop inside") << QRect(200, 100, 1000, 800) << false;
        // 800 + 1000 and 600 + 800 run past the 1600x1200 source, so part of the thumbnail is
        // transparent.
        QTest::newRow("crop beyond the source") << QRect(800, 600, 1000, 800) << false;
        QTest::newRow("Adobe RGB profile") << QRect() << true;
        QTest::newRow("Adobe RGB profile, crop inside") << QRect(200, 100, 1000, 800) << true;
    }

    void jpegThumbnailMatchesWholeDecode()
    {
        QFETCH(QRect, crop);
        QFETCH(bool, profile);
        auto project = newProject(2);
        const QString png = writePicture(dir, QStringLiteral("whole.png"), 1600, 1200);
        const QString jpeg = dir.filePath(QStringLiteral("whole.jpg"));
        if (profile) {
            // Colours well inside both gamuts: at their edge the conversion
            // magnifies the coding's small errors.
            QImage image = QImage(png).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    line[x] = qRgb(128 + qRed(line[x]) / 4, 96 + qGreen(line[x]) / 4, 128);
            }
            BwImage picture(image);
            picture.icc = BwImage::adobeRgbProfile();
            // The PNG and the JPEG carry the same pixels and the same Adobe RGB profile.
            QVERIFY(picture.save(png, nullptr, 100, false));
            QVERIFY(picture.save(jpeg, nullptr, 100, false));
        } else {
            // Without a profile, the JPEG is just Qt's save of the PNG at quality 100.
            QVERIFY(QImage(png).save(jpeg, "JPG", 100));
        }
        // Slot 0 is read whole as a PNG and serves as the reference; slot 1 is the JPEG decoded at
        // reduced size.
        project->images[0]->fileName = png;
        project->images[1]->fileName = jpeg;
        if (crop.isValid()) {
            SfgConfigObjectCrop *c = processing(project.get())->crop;
            c->setEnable(true);
            c->setXpos(crop.x());
            c->setYpos(crop.y());
            c->setWidth(crop.width());
            c->setHeight(crop.height());
        }
        project->loadThumbnails(nullptr);
        const QImage whole = project->images[0]->thumbnail;
        const QImage reduced = project->images[1]->thumbnail;
        // The recorded source size is the full size, even though the decode was reduced.
        QCOMPARE(project->images[1]->sourceSize, QSize(1600, 1200));
        QVERIFY(!whole.isNull());
        QCOMPARE(reduced.size(), whole.size());
        // The reduced decode samples up to half a source pixel off, which
        // moves the soft edge of the transparent part by a fraction of a
        // thumbnail pixel: partly transparent pixels are left out.
        int worst = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb a = whole.pixel(x, y), b = reduced.pixel(x, y);
                const auto partial = [](QRgb c) { return qAlpha(c) > 0 && qAlpha(c) < 255; };
                if (partial(a) || partial(b))
                    continue;
                worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)),
                              qAbs(qAlpha(a) - qAlpha(b))});
            }
        }
        // Every fully opaque or fully transparent pixel may differ by at most 6 levels in any
        // channel.
        QVERIFY2(worst <= 6, qPrintable(QStringLiteral("largest difference %1 levels").arg(worst)));
    }

    // An export reads only the first picture's size and date: a JPEG's or a
    // PNG's from its header (no thumbnail built), other files' and refused
    // JPEGs' as building the thumbnail records them.
    void firstSourceInfo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("thumbnail");
        // JPEG and PNG sizes come from the header, so no thumbnail is built.
        QTest::newRow("jpeg header") << "first.jpg" << QImage::Format_RGB32 << QSize(120, 80) << false;
        QTest::newRow("png header") << "first.png" << QImage::Format_RGB32 << QSize(120, 80) << false;
        // For BMP, the size is recorded by building the thumbnail.
        QTest::newRow("bmp thumbnail") << "first.bmp" << QImage::Format_RGB32 << QSize(120, 80) << true;
        // A one-channel grey JPEG is refused: no size and no thumbnail.
        QTest::newRow("refused jpeg") << "grey.jpg" << QImage::Format_Grayscale8 << QSize(-1, -1) << false;
    }

    void firstSourceInfo()
    {
        QFETCH(QString, name);
        QFETCH(QImage::Format, format);
        QFETCH(QSize, size);
        QFETCH(bool, thumbnail);
        auto project = newProject(2);
        QImage picture(120, 80, format);
        picture.fill(Qt::gray);
        const QString path = dir.filePath(name);
        QVERIFY(picture.save(path));
        project->images[0]->fileName = path;
        // Reads only the first slot, so slot 1 keeps its -1 x -1 size.
        project->loadFirstSourceInfo();
        const QSharedPointer<BwObjectImage> first = project->images[0];
        QCOMPARE(first->sourceSize, size);
        QCOMPARE(first->thumbnail.isNull(), !thumbnail);
        // When nothing could be read, the image size falls back to 1x1.
        QCOMPARE(project->imageSize(false), size.isValid() ? size : QSize(1, 1));
        QCOMPARE(project->images[1]->sourceSize, QSize(-1, -1));
        // A picture that can be read gives its date, and a page that shows
        // the preview still gets it.
        if (size.isValid()) {
            QCOMPARE(project->timeStamp, QFileInfo(path).lastModified());
            // The 120x80 picture fits 60x60 at a width of 60.
            QCOMPARE(project->getPreviewImage(60, 60).width(), 60);
        }
    }

    // A JPEG file the reader refuses (one grey channel) is an unreadable
    // picture for thumbnails and cached pictures, levels on or not.
    void refusedJpegIsUnreadable()
    {
        auto project = newProject(1);
        QImage grey(120, 80, QImage::Format_Grayscale8);
        grey.fill(200);
        const QString jpeg = dir.filePath(QStringLiteral("grey.jpg"));
        QVERIFY(grey.save(jpeg, "JPG", 95));
        project->images[0]->fileName = jpeg;
        // Levels are turned on so the refusal is also checked on the levels path.
        processing(project.get())->levels->setEnable(true);
        project->loadThumbnails(nullptr);
        QVERIFY(project->images[0]->thumbnail.isNull());
        QCOMPARE(project->images[0]->sourceSize, QSize(-1, -1));
        RecordingProgress progress;
        // The return value is not checked here; what counts is one reported error and an empty
        // JPEG cache.
        project->updateRawCache(80, 30, true, QSize(60, 40), QSize(), PreviewNone, &progress);
        QVERIFY(project->images[0]->jpegCache.isEmpty());
        QCOMPARE(progress.errors.size(), 1);
    }

    void thumbnailDropsCaches()
    {
        auto project = newProject(1);
        const auto &slot = project->images[0];
        slot->fileName = writePicture(dir, QStringLiteral("caches.png"), 40, 30);
        slot->jpegCache = "j";
        slot->pngCache = "p";
        slot->previewCache = "v";
        // Counts imagesUpdated emissions during loadThumbnail.
        QSignalSpy updated(project.get(), &BwObjectProject::imagesUpdated);
        slot->loadThumbnail(nullptr);
        // One emission. The JPEG and preview caches are dropped while the PNG cache is kept.
        QCOMPARE(updated.count(), 1);
        QVERIFY(slot->jpegCache.isEmpty());
        QVERIFY(slot->previewCache.isEmpty());
        QCOMPARE(slot->pngCache, QByteArray("p"));
    }

    void previewImage_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("size");
        // 1000x500 fits 100x100 as 100x50, which the thumbnail can supply; 400x300 gives 400x200
        // from the processed picture.
        QTest::newRow("from thumbnail") << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("processed at full size") << QSize(400, 300) << QSize(400, 200);
    }

    void previewImage()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, size);
        auto project = newProject(2);
        // The preview comes from the start column, slot 1, which is the only slot with a file.
        project->config->control->setStartColumn(1);
        project->images[1]->fileName = writePicture(dir, QStringLiteral("start.png"), 1000, 500);
        QCOMPARE(project->getPreviewImage(asked.width(), asked.height()).size(), size);
    }

    void hotspotName_data()
    {
        QTest::addColumn<bool>("movie");
        QTest::addColumn<QList<int>>("grid");  // columns, rows, states, slot index
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("mask");
        // The last extension is replaced by _hs.png.
        QTest::newRow("picture") << false << QList<int>{1, 1, 1, 0} << "/shots/vase/img_012.jpg"
                                 << "/shots/vase/img_012_hs.png";
        // Only the last dot's extension is dropped.
        QTest::newRow("two dots") << false << QList<int>{1, 1, 1, 0} << "/shots/vase/pic.final.tif"
                                  << "/shots/vase/pic.final_hs.png";
        // Slot 14 of 12 columns is column 2 of row 1 (14 = 2 + 1·12), hence _2_1.
        QTest::newRow("movie columns and rows") << true << QList<int>{12, 3, 1, 14} << "/m/turn.mov"
                                                << "/m/turn_2_1_hs.png";
        // With a single row, only the column index is added.
        QTest::newRow("movie columns only") << true << QList<int>{12, 1, 1, 5} << "/m/turn.mov" << "/m/turn_5_hs.png";
        // With a single slot, no index is added.
        QTest::newRow("movie one slot") << true << QList<int>{1, 1, 1, 0} << "/m/turn.mov" << "/m/turn_hs.png";
    }

    void hotspotName()
    {
        QFETCH(bool, movie);
        QFETCH(QList<int>, grid);
        QFETCH(QString, source);
        QFETCH(QString, mask);
        auto project = newProject(grid[0], grid[1], grid[2]);
        if (movie) {
            // For movie input the name comes from the project's file name, not from the slot's.
            project->config->input->setInputType(ObjectInputQtvr);
            project->config->setFilename(source);
        } else {
            project->images[grid[3]]->fileName = source;
        }
        QCOMPARE(project->images[grid[3]]->expandHotspotFilename(), mask);
    }

    void processedHotspot()
    {
        auto project = newProject(1);
        // spot.jpg is never written; the hotspot picture is found through the name derived from
        // it, spot_hs.png.
        const QString picture = dir.filePath(QStringLiteral("spot.jpg"));
        project->images[0]->fileName = picture;
        writePicture(dir, QStringLiteral("spot_hs.png"), 30, 20);
        Picture whole(project->images[0]->getProcessedHotspotImage(nullptr));
        QVERIFY(whole);
        QCOMPARE(QSize(whole->width, whole->height), QSize(30, 20));
        SfgConfigObjectCrop *crop = processing(project.get())->crop;
        crop->setEnable(true);
        // Crop x = 20, width 20, height 10; y keeps its default.
        crop->setXpos(20);
        crop->setWidth(20);
        crop->setHeight(10);
        Picture cut(project->images[0]->getProcessedHotspotImage(nullptr));
        QCOMPARE(QSize(cut->width, cut->height), QSize(20, 10));
        // The cut's first pixel is the whole mask's pixel at x = 20.
        QVERIFY(near(cut->pixel(0, 0), whole->pixel(20, 0)));
        // Pixel (15,5) maps to x = 35, past the 30-pixel-wide mask, so it is transparent.
        QCOMPARE(cut->pixel(15, 5).a, 0.0f);
    }
};

QTEST_GUILESS_MAIN(TestBwObjectProjectPipeline)
#include "tst_bwobjectprojectpipeline.moc"
