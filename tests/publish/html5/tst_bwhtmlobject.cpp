/*
 * Exports small generated projects to HTML5 with BwObjectExport and checks what lands on disk: the
 * XML configuration, pictures, level tiles, hotspot index pictures, player script, page, Flash
 * fallback skin and package. init gives each test a fresh temporary folder, a 3 x 2 project of 200
 * x 150 pictures with its HTML output item, and empty application settings, so nothing one test
 * changes reaches the next. Tests adjust the item or the project's processing, run exportItem with
 * a TestProgress that collects errors, then read results back from out/ with the helpers in the
 * anonymous namespace. Failure tests expect a non-zero result, a matching message and no page.
 */
#include "foundation/zipfile.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectlevels.h"
#include "publish/html5/halfscale.h"
#include "publish/html5/leveltiler.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/bwprocessingsettings.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectoutputhtml.h"
#include "project/sfgconfigobjectoutputleveltile.h"
#include "publish/html5/bwhtmlobject.h"
#include "publish/bwobjectexport.h"
#include "movieprojectfixture.h"
#include "publishfixture.h"
#include "skin/skin.h"
#include "skin/skinelement.h"
#include "testprogress.h"

#include <QDomDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace PublishFixture;

namespace {

// Returns a null document when the file cannot be opened or parsed, so later attribute lookups
// give empty strings and the comparisons fail instead of crashing.
QDomDocument readXml(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QDomDocument();
    QDomDocument document;
    if (!document.setContent(&file))
        return QDomDocument();
    return document;
}

// Looks only one level below the root element; a missing element gives a null QDomElement whose
// attributes are all empty.
QDomElement child(const QDomDocument &document, const QString &name)
{
    return document.documentElement().firstChildElement(name);
}

// Decodes the whole buffer and reports whether the decoder met any invalid UTF-8 sequence; the
// decoded text itself is not used.
bool isUtf8(const QByteArray &data)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The call is what drives the decoder, and hasError is only meaningful after it has seen the
    // data.
    const QString text = decoder(data);
    return !decoder.hasError();
}

// A missing or unreadable file gives a null image, whose size matches none of the sizes the tests
// expect.
QSize imageSize(const QString &path)
{
    return QImage(path).size();
}

// The picture files a Flash skin description names (its "...url" attributes
// other than movie addresses).
QStringList flashSkinPictures(const QDomDocument &skin)
{
    // Every "element" node anywhere in the document is searched, and a picture named twice is
    // listed twice.
    QStringList pictures;
    const QDomNodeList elements = skin.elementsByTagName(QStringLiteral("element"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomNamedNodeMap attributes = elements.at(i).attributes();
        for (int a = 0; a < attributes.size(); ++a) {
            const QDomAttr attribute = attributes.item(a).toAttr();
            // The name test is a suffix match, so any attribute ending in "url" counts except
            // swfurl.
            if (attribute.name().endsWith(QLatin1String("url")) && attribute.name() != QLatin1String("swfurl"))
                pictures << attribute.value();
        }
    }
    return pictures;
}

} // namespace

class TestBwHtmlObject : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Remade by init for each test; pictureSize and tilesMatchWholeLevels replace it with a
    // project of their own.
    std::unique_ptr<BwObjectProject> project;
    // Comes from the current project, so every test that remakes the project must fetch it again.
    SfgConfigObjectOutputHtmlCss *item = nullptr;

    // Every output path is under out/ in the temporary folder, matching the item's default
    // out/object.xml.
    QString out(const QString &name) const { return dir->filePath(QStringLiteral("out/") + name); }

    // Returns BwObjectExport's result, 0 on success; errors are collected in the given progress.
    int exportItem(TestProgress *progress)
    {
        return BwObjectExport::exportFile(project.get(), item, progress);
    }

private slots:
    void initTestCase()
    {
        // The default-constructed QSettings used in init and failures find their store by these
        // names.
        QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
        QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    }

    void init()
    {
        // Cleared before each test so a player path set by the failures test cannot leak into the
        // next one.
        QSettings().clear();
        dir = std::make_unique<QTemporaryDir>();
        // 3 columns by 2 rows of 200 x 150 pictures: 6 slots, slot 4 being row 1, column 1.
        project = makeProject(dir->path(), 3, 2, 200, 150);
        QVERIFY(project);
        item = htmlItem(project.get());
        QVERIFY(item);
    }

    // The main road: configuration, pictures, player script and page.
    void defaultOutputWritesEveryFile()
    {
        TestProgress progress;
        // 0 means success; the error list is shown if the export reports any.
        QCOMPARE(exportItem(&progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));

        const QDomDocument config = readXml(out(QStringLiteral("object.xml")));
        QCOMPARE(config.documentElement().tagName(), QStringLiteral("vrobject"));
        const QDomElement input = child(config, QStringLiteral("input"));
        QCOMPARE(input.attribute("columns"), QStringLiteral("3"));
        QCOMPARE(input.attribute("rows"), QStringLiteral("2"));
        QCOMPARE(input.attribute("fileextension"), QStringLiteral("jpg"));
        QCOMPARE(input.attribute("imagepath"), QStringLiteral("images"));
        // The values checked here and below come straight from the fixture project's 3 x 2 grid
        // and default output settings.
        QCOMPARE(input.attribute("preview"), QStringLiteral("4"));
        // Window 640 wide keeps the 4:3 aspect; pictures are limited to the source.
        QCOMPARE(input.attribute("windowheight"), QStringLiteral("480"));
        // 640 x 480 is larger than the source, so the pictures stay at their 200 x 150.
        QCOMPARE(input.attribute("width"), QStringLiteral("200"));
        QCOMPARE(input.attribute("height"), QStringLiteral("150"));
        QStringList children;
        for (QDomElement e = config.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            children << e.tagName();
        // Order matters: the element sequence of the configuration is compared as a list.
        QCOMPARE(children, QStringList({"input", "control", "view", "autorotate", "userdata", "qthotspots", "hotspots"}));

        // File names are img_0_<row>_<column>.jpg, so 2 rows by 3 columns give six files, all at
        // source size.
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column)
                QCOMPARE(imageSize(out(QStringLiteral("images/img_0_%1_%2.jpg").arg(row).arg(column))), QSize(200, 150));
        }
        // The pictures keep their content: slot 4's colour.
        const QColor expected = picture(4, 200, 150).pixelColor(150, 75);
        // img_0_1_1 is row 1, column 1, which is slot 4 in a 3-column grid.
        const QColor got = QImage(out(QStringLiteral("images/img_0_1_1.jpg"))).pixelColor(150, 75);
        // Hue with a tolerance of 8 because JPEG compression shifts colours slightly.
        QVERIFY(qAbs(got.hue() - expected.hue()) < 8);

        QFile player(out(QStringLiteral("spinforge_player.js")));
        QVERIFY(player.open(QIODevice::ReadOnly));
        const QByteArray script = player.readAll();
        // The player script must start with a line of exactly 70 slashes.
        QVERIFY(script.startsWith(QByteArray(70, '/') + '\n'));
        QVERIFY(script.contains("spinforgePlayer"));

        QFile page(out(QStringLiteral("movie.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        QVERIFY(isUtf8(html));
        QVERIFY(html.contains("src=\"spinforge_player.js\""));
        QVERIFY(html.contains("readConfigUrl(\"object.xml\")"));
        // The default page writes no swfobject.js.
        QVERIFY(!QFile::exists(out(QStringLiteral("swfobject.js"))));

        QVERIFY(item->createdFiles.contains(out(QStringLiteral("object.xml"))));
        QVERIFY(item->createdFiles.contains(out(QStringLiteral("spinforge_player.js"))));
        // One configuration, six pictures and one player script; the page is not counted in
        // createdFiles.
        QCOMPARE(item->createdFiles.size(), 1 + 6 + 1);
    }

    // Window and picture sizes from the output settings.
    void pictureSize_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("pictures");
        // With zoom on, pictures are twice the window, capped at the source: 160 x 120 doubled is
        // 320 x 240, limited to 200 x 150.
        QTest::newRow("zoom limited to the source")
            << "<allowzoom>1</allowzoom><windowwidth>160</windowwidth>" << QSize(160, 120) << QSize(200, 150);
        // Window 80 x 60 doubled gives 160 x 120, below the 200 x 150 source, so no cap applies.
        QTest::newRow("zoom") << "<allowzoom>1</allowzoom><windowwidth>80</windowwidth>" << QSize(80, 60) << QSize(160, 120);
        // An explicit tile width of 400 gives 400 x 300 pictures, larger than the source, while
        // the window stays at the default 640 x 480.
        QTest::newRow("explicit width, not limited")
            << "<tilewidthauto>0</tilewidthauto><tilewidth>400</tilewidth>" << QSize(640, 480) << QSize(400, 300);
        // Without a kept aspect the 100 x 40 window is used as given and the pictures follow it
        // exactly.
        QTest::newRow("free aspect")
            << "<keepwindowaspectratio>0</keepwindowaspectratio><windowwidth>100</windowwidth><windowheight>40</windowheight>"
            << QSize(100, 40) << QSize(100, 40);
    }

    void pictureSize()
    {
        QFETCH(QString, settings);
        QFETCH(QSize, window);
        QFETCH(QSize, pictures);
        // A fresh project with the row's settings replaces the one init made; the item must be
        // fetched again.
        project = makeProject(dir->path(), 2, 1, 200, 150, settings);
        item = htmlItem(project.get());
        TestProgress progress;
        QCOMPARE(exportItem(&progress), 0);
        const QDomElement input = child(readXml(out(QStringLiteral("object.xml"))), QStringLiteral("input"));
        QCOMPARE(QSize(input.attribute("windowwidth").toInt(), input.attribute("windowheight").toInt()), window);
        QCOMPARE(QSize(input.attribute("width").toInt(), input.attribute("height").toInt()), pictures);
        // img_0_0_1 is row 0, column 1, the second of the two pictures.
        QCOMPARE(imageSize(out(QStringLiteral("images/img_0_0_1.jpg"))), pictures);
    }

    // Level tiles: names, sizes with and without the one-pixel border, and the
    // pattern the player reads.
    void levelTiles_data()
    {
        QTest::addColumn<bool>("overlap");
        QTest::addColumn<QSize>("firstTile");
        QTest::addColumn<QSize>("lastTile");
        // Level 0 is 200 x 150 in tiles of 64: 4 x 3 tiles, the last 8 x 22 pixels;
        // the border adds a pixel on every side.
        QTest::newRow("overlap") << true << QSize(66, 66) << QSize(10, 24);
        QTest::newRow("no overlap") << false << QSize(64, 64) << QSize(8, 22);
    }

    void levelTiles()
    {
        QFETCH(bool, overlap);
        QFETCH(QSize, firstTile);
        QFETCH(QSize, lastTile);
        // Levels are added 100 then 200 wide, but level 0 turns out to be the widest, 200, so
        // levels are numbered widest first.
        item->setLevelTileEnabled(1);
        item->setLevelTileSize(64);
        item->setLevelTileOverlap(overlap);
        item->addNewLevelTile()->setWidth(100);
        item->addNewLevelTile()->setWidth(200);
        TestProgress progress;
        QCOMPARE(exportItem(&progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));

        // Slot 4 (column 1, row 1): level 0 is the widest.
        QCOMPARE(imageSize(out(QStringLiteral("tiles/c4_l0_0_0.jpg"))), firstTile);
        // c4_l0_2_3 is slot 4, level 0, tile row 2, column 3: the bottom-right tile of the 4 x 3
        // grid.
        QCOMPARE(imageSize(out(QStringLiteral("tiles/c4_l0_2_3.jpg"))), lastTile);
        // Level 1 is 100 x 75, so 2 x 2 tiles: row 1 exists, row 2 does not.
        QVERIFY(QFile::exists(out(QStringLiteral("tiles/c4_l1_1_1.jpg"))));
        QVERIFY(!QFile::exists(out(QStringLiteral("tiles/c4_l1_2_0.jpg"))));
        // With level tiles on, no whole pictures are written to images/.
        QVERIFY(!QFile::exists(out(QStringLiteral("images/img_0_0_0.jpg"))));
        // 6 slots x (12 + 4) tiles, the configuration and the player.
        QCOMPARE(item->createdFiles.size(), 6 * 16 + 2);

        const QDomElement input = child(readXml(out(QStringLiteral("object.xml"))), QStringLiteral("input"));
        QCOMPARE(input.attribute("leveltileurl"), QStringLiteral("tiles/c%c_l%r_%y_%x.jpg"));
        QCOMPARE(input.attribute("width"), QStringLiteral("200"));
        // The overlap flag must reach the player as 1 or 0.
        QCOMPARE(input.attribute("overlap"), overlap ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(input.firstChildElement("level").attribute("width"), QStringLiteral("200"));
        QCOMPARE(input.lastChildElement("level").attribute("height"), QStringLiteral("75"));

        // The tile holds the picture's pixels: the top-left tile of slot 4 at level 0.
        const QImage tile(out(QStringLiteral("tiles/c4_l0_0_0.jpg")));
        const QColor expected = picture(4, 200, 150).pixelColor(40, 40);
        // With the border, the tile's pixel (41, 41) comes from the picture's (40, 40), since the
        // first column and row are the border.
        const QColor got = tile.pixelColor(40 + (overlap ? 1 : 0), 40 + (overlap ? 1 : 0));
        QVERIFY2(qAbs(got.red() - expected.red()) < 12 && qAbs(got.green() - expected.green()) < 12,
                 qPrintable(got.name() + " " + expected.name()));
    }

    // Levels wider than the 200 x 150 pictures are scaled up to the width
    // each asks for, and every level keeps its place.
    void levelsWiderThanPictures()
    {
        item->setLevelTileEnabled(1);
        item->setLevelTileSize(64);
        item->setLevelTileOverlap(false);
        // Added in mixed order; the levels come out sorted widest first: 800, 400, 100.
        for (const int width : {800, 100, 400})
            item->addNewLevelTile()->setWidth(width);
        TestProgress progress;
        QCOMPARE(exportItem(&progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));

        // 800 x 600 in 13 x 10 tiles, 400 x 300 in 7 x 5, 100 x 75 in 2 x 2.
        QCOMPARE(imageSize(out(QStringLiteral("tiles/c4_l0_9_12.jpg"))), QSize(32, 24));
        QVERIFY(!QFile::exists(out(QStringLiteral("tiles/c4_l0_10_0.jpg"))));
        QCOMPARE(imageSize(out(QStringLiteral("tiles/c4_l1_4_6.jpg"))), QSize(16, 44));
        QCOMPARE(imageSize(out(QStringLiteral("tiles/c4_l2_1_1.jpg"))), QSize(36, 11));
        // Per slot 130 + 35 + 4 tiles, for 6 slots, plus configuration and player.
        QCOMPARE(item->createdFiles.size(), 6 * (130 + 35 + 4) + 2);

        // The widest level holds the picture scaled up four times.
        const QImage tile(out(QStringLiteral("tiles/c4_l0_0_0.jpg")));
        const QColor expected = picture(4, 200, 150).pixelColor(10, 10);
        // Scaled up four times, the picture's pixel (10, 10) covers tile pixels 40 to 43; 42 lies
        // inside that block, away from its edges.
        const QColor got = tile.pixelColor(42, 42);
        QVERIFY2(qAbs(got.red() - expected.red()) < 12 && qAbs(got.green() - expected.green()) < 12,
                 qPrintable(got.name() + " " + expected.name()));

        const QDomElement input = child(readXml(out(QStringLiteral("object.xml"))), QStringLiteral("input"));
        QCOMPARE(input.attribute("width"), QStringLiteral("800"));
        QCOMPARE(input.attribute("height"), QStringLiteral("600"));
        QStringList widths;
        for (QDomElement e = input.firstChildElement("level"); !e.isNull(); e = e.nextSiblingElement("level"))
            widths << e.attribute("width") + QLatin1Char('x') + e.attribute("height");
        // The configuration lists the levels widest first, each with its height from the 4:3
        // aspect.
        QCOMPARE(widths, QStringList({"800x600", "400x300", "100x75"}));
    }

    // A level that would not fit in memory scaled up is refused, and no
    // tile is written.
    void levelTooWideToScaleUp()
    {
        item->setLevelTileEnabled(1);
        item->setLevelTileSize(64);
        item->addNewLevelTile()->setWidth(100);
        // 40000 wide at 4:3 is 40000 x 30000, the size the expected message quotes.
        item->addNewLevelTile()->setWidth(40000);
        TestProgress progress;
        QVERIFY(exportItem(&progress) != 0);
        QVERIFY2(progress.errors.join('\n').contains(QStringLiteral("40000 pixels wide would be 40000 x 30000 pixels")),
                 qPrintable(progress.errors.join('\n')));
        // With levels numbered widest first, level 1 is the 100-wide one; even its first tile is
        // absent.
        QVERIFY(!QFile::exists(out(QStringLiteral("tiles/c4_l1_0_0.jpg"))));
    }

    // Levels are made and tiled a band of rows at a time, a JPEG source
    // decoded straight into them: the tiles must hold what the whole levels
    // give (each level halved or scaled from the one before, then post-
    // processed and tiled whole), next to the bands' edges too.
    void tilesMatchWholeLevels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<bool>("sharpen");
        QTest::addColumn<bool>("levels");
        QTest::addColumn<bool>("overlap");
        QTest::addColumn<QString>("format");
        QTest::newRow("sharpened, one level") << QSize(150, 200) << QRect() << QList<int>{150} << true << false
                                              << true << "jpg";
        // 301 x 203 halves to 151 x 102 and 76 x 51; 40 x 26 is scaled.
        QTest::newRow("odd halvings, then scaled") << QSize(301, 203) << QRect() << QList<int>{301, 151, 76, 40}
                                                   << false << false << true << "jpg";
        QTest::newRow("cropped, levels, sharpened")
            << QSize(260, 190) << QRect(13, 7, 231, 170) << QList<int>{231, 116, 58} << true << true << true << "jpg";
        QTest::newRow("cropped beyond the picture, no border")
            << QSize(200, 150) << QRect(-9, 20, 190, 140) << QList<int>{190, 95} << true << false << false << "jpg";
        QTest::newRow("first level scaled, PNG tiles") << QSize(240, 180) << QRect() << QList<int>{200, 100, 50}
                                                       << true << true << true << "png";
    }

    void tilesMatchWholeLevels()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, crop);
        QFETCH(QList<int>, widths);
        QFETCH(bool, sharpen);
        QFETCH(bool, levels);
        QFETCH(bool, overlap);
        QFETCH(QString, format);
        // Noise makes every pixel's sharpening depend on its neighbours.
        project = makeProject(dir->path(), 1, 1, size.width(), size.height());
        item = htmlItem(project.get());
        const QString file = project->images[0]->fileName;
        QImage noise(size, QImage::Format_RGB32);
        // A fixed seed makes the noise the same on every run; each step is a linear congruential
        // update.
        quint32 seed = 7;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) {
                // Red and green take the top bytes of the seed; blue is a diagonal ramp.
                seed = seed * 1664525u + 1013904223u;
                noise.setPixel(x, y, qRgb(int(seed >> 24), int(seed >> 16) & 255, (x + y) & 255));
            }
        // Saved as JPEG at quality 100 so the export reads a JPEG source, the case the band
        // decoding handles.
        QVERIFY(noise.save(file, "JPG", 100));
        SfgConfigObjectImageProcessing *processing = project->config->imageProcessing;
        if (crop.isValid()) {
            // A clear coloured fill beyond the picture's edges: its tiles
            // must show it composited onto black, not its colour.
            processing->crop->setBgColor(QColor(255, 0, 0, 0));
            processing->crop->setEnable(true);
            processing->crop->setXpos(crop.x());
            processing->crop->setYpos(crop.y());
            processing->crop->setWidth(crop.width());
            processing->crop->setHeight(crop.height());
        }
        processing->levels->setEnable(levels);
        // Fixed levels values are set for every row; only the enable flag varies.
        processing->levels->setBlackPoint(12);
        processing->levels->setGamma(1.3f);
        processing->levels->setWhitePoint(230);
        processing->sharpen->setEnable(sharpen);
        processing->sharpen->setAmount(200.0);
        processing->sharpen->setRadius(4.0);
        item->setLevelTileEnabled(1);
        item->setLevelTileSize(64);
        item->setLevelTileOverlap(overlap);
        item->setLevelTileFilename(QStringLiteral("tiles/%r/%y_%x.") + format);
        for (int width : widths)
            item->addNewLevelTile()->setWidth(width);
        TestProgress progress;
        QCOMPARE(exportItem(&progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));

        // The reference: each whole level scaled from the one before,
        // post-processed whole and tiled alike.
        const BwProcessingSettings settings = project->processingSettings(0, 0, 0);
        BwImage source;
        QVERIFY(source.load(file, nullptr));
        // pre() crops to imageRect for the source size before any scaling, giving the starting
        // level.
        std::unique_ptr<BwImage> level(settings.pre(&source, settings.imageRect(size)));
        QTemporaryDir referenceDir;
        for (int r = 0; r < widths.size(); ++r) {
            const int w = widths.at(r);
            // A level that already has the asked width, such as the first when it equals the
            // source, is used unchanged.
            if (level->width != w) {
                // The height follows the previous level with integer division: from 76 x 51, width
                // 40 gives 40 * 51 / 76 = 26.
                const int h = w * level->height / level->width;
                std::unique_ptr<BwImage> scaled(halveImage(level.get(), w, h));
                // Where halveImage returns null, the level is scaled instead, as the row comment
                // says of 40 x 26.
                if (!scaled) {
                    scaled = std::make_unique<BwImage>();
                    scaled->scaled(level.get(), nullptr, unsigned(w), unsigned(h));
                }
                level = std::move(scaled);
            }
            // Post-processing is applied to the whole level, the reference the banded export must
            // match.
            const std::unique_ptr<BwImage> post(settings.post(level.get(), QImage(), 1.0f));
            LevelTiler reference;
            reference.folder = referenceDir.path();
            reference.pattern = QStringLiteral("%r/%y_%x.") + format;
            reference.tileSize = 64;
            reference.overlap = overlap ? 1 : 0;
            reference.quality = item->quality();
            reference.tileLevel(post.get(), {{QLatin1Char('r'), r}}, false, QString(), r);
            // Each reference tile is compared by its path relative to the reference folder, which
            // mirrors tiles/ in the output.
            for (const QString &expectedFile : std::as_const(reference.written)) {
                const QString name = QDir(referenceDir.path()).relativeFilePath(expectedFile);
                const QImage got(out(QStringLiteral("tiles/") + name));
                const QImage expected(expectedFile);
                QVERIFY2(got.size() == expected.size(), qPrintable(name));
                // Largest difference of any channel over the whole tile; at most 1 is allowed.
                int worst = 0;
                for (int y = 0; y < got.height(); ++y)
                    for (int x = 0; x < got.width(); ++x) {
                        const QRgb a = got.pixel(x, y), b = expected.pixel(x, y);
                        worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                          qAbs(qBlue(a) - qBlue(b))});
                    }
                // A size mismatch fails earlier, so the pixel loop only runs on tiles of equal
                // size.
                QVERIFY2(worst <= 1, qPrintable(QStringLiteral("tile %1: largest difference %2").arg(name).arg(worst)));
            }
            // The same number of files per level folder means the export wrote no extra tiles
            // either.
            QCOMPARE(QDir(out(QStringLiteral("tiles/%1").arg(r))).entryList(QDir::Files).size(),
                     reference.written.size());
        }
    }

    void moviePictures_data()
    {
        QTest::addColumn<bool>("tiles");
        QTest::addColumn<QString>("settings");
        QTest::newRow("pictures, holes repeated") << false << "<repeatlastimage>1</repeatlastimage>";
        QTest::newRow("level tiles") << true
                                     << "<leveltileenabled>1</leveltileenabled><leveltilesize>64</leveltilesize>"
                                        "<leveltile><width>64</width></leveltile>";
    }

    // A project whose pictures are a movie's frames (slots without file
    // names) has every frame written, as pictures or as tiles, none blank
    // and none replaced by another.
    void moviePictures()
    {
        QFETCH(bool, tiles);
        QFETCH(QString, settings);
        QTemporaryDir movieDir;
        // The movie project has 3 columns by 2 rows of frames and its page writing turned off,
        // with the row's settings put into the HTML output element.
        auto movie = MovieProjectFixture::make(
            movieDir.path(), 3, 2,
            QStringLiteral("<htmlcss><filename>out/object.xml</filename>%1<html><enabled>0</enabled></html></htmlcss>")
                .arg(settings));
        QVERIFY(movie);
        TestProgress progress;
        QCOMPARE(BwObjectExport::exportFile(movie.get(), htmlItem(movie.get()), &progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        // Frame i lies at row i / 3, column i % 3; shows checks the picture displays frame i
        // itself.
        for (int i = 0; i < 6; ++i) {
            const QString file = movieDir.filePath(
                tiles ? QStringLiteral("out/tiles/c%1_l0_0_0.jpg").arg(i)
                      : QStringLiteral("out/images/img_0_%1_%2.jpg").arg(i / 3).arg(i % 3));
            QVERIFY2(MovieProjectFixture::shows(QImage(file), i), qPrintable(file));
        }
        const QDomDocument config = readXml(movieDir.filePath(QStringLiteral("out/object.xml")));
        // No aliases element, so no slot is given another's picture.
        QVERIFY(child(config, QStringLiteral("input")).firstChildElement(QStringLiteral("aliases")).isNull());
    }

    // Hotspot index pictures are written also when level tiles are on.
    void hotspotPicturesWithTiles()
    {
        project->config->hotspots->setEnabled(true);
        // With row reuse only row 0 gets hotspot pictures, as the two checks below show.
        project->config->hotspots->setReuseType(HotspotReuseRow);
        item->setLevelTileEnabled(1);
        item->addNewLevelTile()->setWidth(100);
        TestProgress progress;
        QCOMPARE(exportItem(&progress), 0);
        // hs_0_0_2 is row 0, column 2; hs_0_1_0 in row 1 is not written.
        QVERIFY(QFile::exists(out(QStringLiteral("images/hs_0_0_2.png"))));
        QVERIFY(!QFile::exists(out(QStringLiteral("images/hs_0_1_0.png"))));
        const QImage index(out(QStringLiteral("images/hs_0_0_0.png")));
        // The index picture keeps the full picture size even though the only tile level is 100
        // wide.
        QCOMPARE(index.size(), QSize(200, 150));
        // No mask was drawn, so the index there is 0, no hotspot.
        QCOMPARE(index.pixelIndex(10, 10), 0);
    }

    // A mask's pixel values name its hotspots, whatever colours its palette
    // gives them: hotspot 1 in the left third, 2 in the right third.
    void hotspotPicturesByIndex_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::newRow("system palette") << "system";
        QTest::newRow("entries 1 and 2 swapped") << "swapped";
        QTest::newRow("grey ramp") << "grey";
    }

    void hotspotPicturesByIndex()
    {
        QFETCH(QString, palette);
        QImage mask(200, 150, QImage::Format_Indexed8);
        // Every row starts from the same table; the swapped and grey rows change only the colours,
        // never the pixel values.
        QVector<QRgb> colours = macColorTable();
        if (palette == QLatin1String("swapped"))
            std::swap(colours[1], colours[2]);
        // The palette test is part of the loop condition, so the loop runs only for the grey row.
        for (int i = 0; palette == QLatin1String("grey") && i < 256; ++i)
            colours[i] = qRgb(i, i, i);
        mask.setColorTable(colours);
        // Columns below 66 get value 1, from 134 on value 2, the middle 0.
        for (int y = 0; y < mask.height(); ++y) {
            uchar *line = mask.scanLine(y);
            for (int x = 0; x < mask.width(); ++x)
                line[x] = x < 66 ? 1 : x >= 134 ? 2 : 0;
        }
        // Saved where the project looks for the first picture's hotspot mask.
        QVERIFY(mask.save(project->image(0)->expandHotspotFilename(), "PNG"));
        project->config->hotspots->setEnabled(true);
        TestProgress progress;
        QCOMPARE(exportItem(&progress), 0);
        const QImage index(out(QStringLiteral("images/hs_0_0_0.png")));
        QCOMPARE(index.format(), QImage::Format_Indexed8);
        // The last column is 199: the middle check at 99 falls in the 0 band, the corner at 199 in
        // the value-2 band.
        const int last = index.width() - 1;
        // The index must equal the mask's pixel values, not anything derived from the palette's
        // colours.
        QCOMPARE(index.pixelIndex(0, 0), 1);
        QCOMPARE(index.pixelIndex(last / 2, 0), 0);
        QCOMPARE(index.pixelIndex(last, index.height() - 1), 2);
    }

    // Every failure fails the item with a message.
    void failures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        // Whether the run fails before its configuration would be written:
        // a page template is read after it.
        QTest::addColumn<bool>("beforeConfiguration");
        QTest::newRow("output folder is a file") << "blocked" << "Can not write file" << true;
        QTest::newRow("player script unreadable") << "player" << "Can not read from file" << true;
        QTest::newRow("template error") << "template" << "in line" << false;
        QTest::newRow("missing template") << "notemplate" << "cannot be read" << false;
        QTest::newRow("crop without size") << "crop" << "no size" << true;
        QTest::newRow("tile size 0") << "tilesize" << "tile size" << true;
    }

    void failures()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QFETCH(bool, beforeConfiguration);
        // A plain file named out stands where the output folder must be created.
        if (failure == QLatin1String("blocked")) {
            QFile blocker(dir->filePath(QStringLiteral("out")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else if (failure == QLatin1String("player")) {
            // Points the player script setting at a file that does not exist; init's clear keeps
            // this from reaching other tests.
            QSettings().setValue(QStringLiteral("html5/player"), dir->filePath(QStringLiteral("missing.js")));
        } else if (failure == QLatin1String("template")) {
            const QString file = dir->filePath(QStringLiteral("broken.bwt"));
            QFile broken(file);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // The call to an undefined function on the template's third line makes the script fail
            // with a message naming the line.
            broken.write("<p>\n<?bws var x = 1;\nundefinedFunction(); ?>\n</p>\n");
            broken.close();
            item->html->setHtmlTemplate(file);
        } else if (failure == QLatin1String("notemplate")) {
            // A template name that does not resolve to any file.
            item->html->setHtmlTemplate(QStringLiteral("nothing.bwt"));
        } else if (failure == QLatin1String("crop")) {
            project->config->imageProcessing->crop->setEnable(true);
            // Crop enabled with width 0 and height 100 has no usable size.
            project->config->imageProcessing->crop->setWidth(0);
            project->config->imageProcessing->crop->setHeight(100);
        } else if (failure == QLatin1String("tilesize")) {
            item->setLevelTileEnabled(1);
            // Tile size 0 with one level to tile.
            item->setLevelTileSize(0);
            item->addNewLevelTile()->setWidth(100);
        }
        TestProgress progress;
        QVERIFY(exportItem(&progress) != 0);
        QVERIFY2(progress.errors.join('\n').contains(message), qPrintable(progress.errors.join('\n')));
        // No row may leave a page behind.
        QVERIFY(!QFile::exists(out(QStringLiteral("movie.html"))));
        // The template rows fail after the configuration is written, so only the other rows are
        // checked for its absence.
        if (beforeConfiguration)
            QVERIFY(!QFile::exists(out(QStringLiteral("object.xml"))));
    }

    // A write that fails (here the pictures' folder is a file, as a full disk
    // fails every file after it) ends the writing: the reason is reported
    // once, not once per picture, and no later file is written. The
    // configuration of an earlier run stays as it was: the new one is
    // written only after every picture.
    void failedWriteReportedOnce()
    {
        // out/ must exist so that a plain file named images can take the pictures folder's place.
        QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("out"))));
        QFile blocker(out(QStringLiteral("images")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray earlier("<vrobject>earlier</vrobject>\n");
        QFile previous(out(QStringLiteral("object.xml")));
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write(earlier);
        previous.close();
        TestProgress progress;
        QVERIFY(exportItem(&progress) != 0);
        // Exactly one write error across all six pictures.
        const QStringList failed = progress.errors.filter(QStringLiteral("Can not write file"));
        QCOMPARE(failed.size(), 1);
        // The player script comes after the pictures, so its absence shows writing stopped at the
        // first failure.
        QVERIFY(!QFile::exists(out(QStringLiteral("spinforge_player.js"))));
        QVERIFY(!QFile::exists(out(QStringLiteral("movie.html"))));
        // The same QFile object is reopened after its close to compare the old content.
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), earlier);
    }

    // Cancelling fails the item.
    void cancel()
    {
        TestProgress progress;
        // Cancels the run early through TestProgress; the export must return non-zero and the
        // progress must show the cancel.
        progress.cancelAfter = 1;
        QVERIFY(exportItem(&progress) != 0);
        QVERIFY(progress.canceled());
    }

    // The page's Flash fallback gets the skin as Flash skin XML in
    // "skin.xml", its pictures beside the skin script's, and the player is
    // told where both are; without a skin there is no skin.xml.
    void flashFallbackSkin_data()
    {
        QTest::addColumn<QString>("skinFile");
        QTest::addColumn<bool>("written");
        QTest::newRow("default skin") << QStringLiteral(":/resources/skins/default.bwsk") << true;
        QTest::newRow("missing skin") << QStringLiteral("nosuchskin") << false;
    }

    void flashFallbackSkin()
    {
        QFETCH(QString, skinFile);
        QFETCH(bool, written);
        item->setSkinFile(skinFile);
        item->setSkinImagePath(QStringLiteral("skin pictures"));
        // Sets the swfgeneric value in the page's values map, which this test relies on to give
        // the page its Flash fallback.
        item->html->writeValueMap("values", {{QStringLiteral("swfgeneric"), true}});
        TestProgress progress;
        QCOMPARE(exportItem(&progress), 0);

        QFile page(out(QStringLiteral("movie.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        // The skin address appears in the page only when a skin was written; the object
        // configuration's is always there.
        QCOMPARE(html.contains("skinxml: \"skin.xml\", objxml: \"object.xml\""), written);
        QVERIFY(html.contains("objxml: \"object.xml\""));
        QCOMPARE(QFile::exists(out(QStringLiteral("skin.xml"))), written);
        if (!written)
            return;
        const QDomDocument skin = readXml(out(QStringLiteral("skin.xml")));
        QCOMPARE(skin.documentElement().tagName(), QStringLiteral("skin"));
        // The default skin's bottom margin must reach the Flash description as 56.
        QCOMPARE(skin.documentElement().attribute(QStringLiteral("marginbottom")), QStringLiteral("56"));
        // Every picture the skin names is there, below the skin image folder.
        const QStringList pictures = flashSkinPictures(skin);
        for (const QString &picture : pictures) {
            QVERIFY2(picture.startsWith(QLatin1String("skin pictures/")), qPrintable(picture));
            QVERIFY2(!QImage(out(picture)).isNull(), qPrintable(picture));
        }
        // At least six pictures, so the loop above was not checking an empty list.
        QVERIFY(pictures.size() >= 6);
    }

    // The package is one file holding everything: with a skin, its Flash
    // description and every picture that names, each once.
    void package_data()
    {
        QTest::addColumn<QString>("skinFile");
        QTest::addColumn<bool>("flashOnly");
        QTest::newRow("no skin") << QString() << false;
        QTest::newRow("default skin") << QStringLiteral(":/resources/skins/default.bwsk") << false;
        // Its pictures then come from the Flash description alone.
        QTest::newRow("default skin, for Flash only") << QStringLiteral(":/resources/skins/default.bwsk") << true;
    }

    void package()
    {
        QFETCH(QString, skinFile);
        QFETCH(bool, flashOnly);
        // Every top-level element is marked as not for HTML5 and the skin saved into the test
        // folder, so its pictures can only come from the Flash description.
        if (flashOnly) {
            Skin skin;
            QCOMPARE(skin.load(skinFile), 0);
            for (SkinElement *element : std::as_const(skin.root->children))
                element->notinhtml5 = true;
            skinFile = dir->filePath(QStringLiteral("flash-only.bwsk"));
            QCOMPARE(skin.save(skinFile), 0);
        }
        item->setSkinFile(skinFile);
        // The package template with a .bwpkg file name makes the output one zip archive.
        item->html->setHtmlTemplate(QStringLiteral("bwpkg.bwt"));
        item->html->setFilename(QStringLiteral("out/movie.bwpkg"));
        TestProgress progress;
        QCOMPARE(exportItem(&progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        ZipFile zip;
        QCOMPARE(zip.load(out(QStringLiteral("movie.bwpkg"))), 0);
        for (const char *member : {"info.txt", "object.xml", "spinforge_player.js", "images/img_0_1_2.jpg", "preview.jpg"})
            QVERIFY2(zip.findFile(QLatin1String(member)) >= 0, member);
        // info.txt must start with the package heading and the title line.
        QVERIFY(zip.getFileData(QStringLiteral("info.txt")).startsWith("Brambleworks Package\nTitle      :"));
        QVERIFY(zip.getFileData(QStringLiteral("object.xml")).startsWith("<?xml"));
        // skin.xml is packed exactly when a skin file was given.
        QCOMPARE(zip.findFile(QStringLiteral("skin.xml")) >= 0, !skinFile.isEmpty());
        if (!skinFile.isEmpty()) {
            QDomDocument skin;
            QVERIFY(skin.setContent(zip.getFileData(QStringLiteral("skin.xml"))));
            const QStringList pictures = flashSkinPictures(skin);
            QVERIFY(pictures.size() >= 6);
            for (const QString &picture : pictures)
                QVERIFY2(!QImage::fromData(zip.getFileData(picture)).isNull(), qPrintable(picture));
        }
        QStringList names;
        for (const ZipFileEntry *member : std::as_const(zip.members))
            names << member->name;
        // Same size as a set means no member name is stored twice.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());

        // The outside check with Python's zipfile module is skipped when python3 is not installed.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return;
        QProcess check;
        check.start(python, {QStringLiteral("-c"),
                             QStringLiteral("import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                            "assert z.testzip() is None; print(len(z.namelist()))"),
                             out(QStringLiteral("movie.bwpkg"))});
        // Waits without a time limit; exit code 0 means testzip found no bad member and the
        // archive opened.
        QVERIFY(check.waitForFinished(-1));
        QCOMPARE(check.exitCode(), 0);
    }
};

QTEST_MAIN(TestBwHtmlObject)
#include "tst_bwhtmlobject.moc"
