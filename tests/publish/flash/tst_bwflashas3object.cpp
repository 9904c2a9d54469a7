/*
 * Tests the ActionScript 3 writer createFlash9Object. Projects from FlashFixture or
 * MovieProjectFixture are written into temporary folders, and readMovie reopens out/movie.swf with
 * FlashFile and parses its ABC bytecode with FlashAbcFile. definedPicture decodes the picture
 * behind a symbol class name from any of three SWF define tag types. meanDifference compares that
 * picture with what the project's output caches hold, or with a fixture's frames. The tests cover
 * replaced placeholders and the written configuration and metadata, output without a skin,
 * pictures streamed in each format with holes, movie-frame projects, hotspot index pictures, and
 * cleanup of spool files on failure.
 */
#include "testprogress.h"
#include "flashfixture.h"
#include "movieprojectfixture.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/flash/bwflashas3object.h"
#include "publish/flash/flashabcfile.h"
#include "publish/flash/flashabcverifier.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// Keeps a parsed SWF and its ABC block together, so tests can look up tags and ActionScript
// strings side by side.
struct Movie
{
    FlashFile swf;
    FlashAbcFile abc;
};

std::unique_ptr<Movie> readMovie(const QString &path)
{
    auto movie = std::make_unique<Movie>();
    // Returns null when the file cannot be opened, reports a parse error or holds no ABC tag, so a
    // test's QVERIFY(movie) covers all three cases.
    if (!movie->swf.openFile(path) || !movie->swf.error().isEmpty() || movie->swf.findAbcFile() < 0)
        return nullptr;
    movie->abc.read(movie->swf.tags[movie->swf.findAbcFile()].data);
    return movie;
}

// The picture a define tag of the movie holds, by its class name; null when absent.
QImage definedPicture(const FlashFile &swf, const QString &name)
{
    // A missing class gives -1. A 16-bit id read below is never negative, so no tag matches and
    // the result is null.
    const int id = swf.symbolClasses.value("BWRPimg" + name.toLatin1() + "Class", -1);
    for (const FTag &tag : swf.tags) {
        // Every define tag starts with its 16-bit character id; shorter tags cannot match.
        if (tag.data.size() < 2 || int(ba2UInt16(tag.data)) != id)
            continue;
        if (tag.code == FlashFile::DefineBitsJPEG2)
            return QImage::fromData(tag.data.mid(2), "JPEG").convertToFormat(QImage::Format_ARGB32);
        if (tag.code == FlashFile::DefineBitsJPEG3) {
            // In DefineBitsJPEG3 a 32-bit JPEG length follows the id. The JPEG stream starts at
            // offset 6, and zlib-compressed alpha, one byte per pixel, comes after it.
            const int length = int(ba2UInt32(tag.data.mid(2)));
            QImage picture = QImage::fromData(tag.data.mid(6, length), "JPEG").convertToFormat(QImage::Format_ARGB32);
            const QByteArray alpha = zlibInflate(tag.data.mid(6 + length), qint64(picture.width()) * picture.height());
            // Alpha that does not inflate to exactly one byte per pixel gives a null picture,
            // which meanDifference rejects.
            if (alpha.size() != qint64(picture.width()) * picture.height())
                return QImage();
            for (int y = 0; y < picture.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb c = line[x];
                    // Puts each alpha byte on its pixel, in row-major order.
                    line[x] = qRgba(qRed(c), qGreen(c), qBlue(c), quint8(alpha[y * picture.width() + x]));
                }
            }
            return picture;
        }
        // Only format 5, 32-bit ARGB, is decoded; the 7 bytes before the pixels are the id, the
        // format, the width and the height.
        if (tag.code == FlashFile::DefineBitsLossless2 && tag.data.size() > 7 && tag.data[2] == 5) {
            const int w = int(ba2UInt16(tag.data.mid(3)));
            const int h = int(ba2UInt16(tag.data.mid(5)));
            const QByteArray argb = zlibInflate(tag.data.mid(7), qint64(w) * h * 4);
            if (argb.size() != qint64(w) * h * 4)
                return QImage();
            // SWF lossless alpha pixels are premultiplied, so they are stored as such and
            // converted to straight ARGB on return.
            QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
            for (int i = 0; i < w * h; ++i) {
                const auto *p = reinterpret_cast<const quint8 *>(argb.constData() + 4 * i);
                // Bytes are alpha, red, green, blue per pixel; pixel i lies at column i % w and
                // row i / w.
                picture.setPixel(i % w, i / w, qRgba(p[1], p[2], p[3], p[0]));
            }
            return picture.convertToFormat(QImage::Format_ARGB32);
        }
    }
    return QImage();
}

// Mean difference per channel of two pictures of one size; -1 for other sizes.
double meanDifference(const QImage &a, const QImage &b)
{
    // Returns -1 for different sizes or a null picture, and callers require a result of at least
    // 0, so a missing picture fails instead of matching.
    if (a.size() != b.size() || a.isNull())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                   + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    // Averages over four channels, alpha included, so a lost or spurious transparency counts as a
    // difference.
    return double(sum) / (4.0 * x.width() * x.height());
}

QStringList spoolFiles(const QString &folder)
{
    // Spool names begin with a dot; QDir::Hidden is needed for such files to be listed on Unix.
    return QDir(folder).entryList({QStringLiteral(".spool*")}, QDir::Files | QDir::Hidden);
}

QByteArray metadataOf(const FlashFile &swf)
{
    // Returns the first Metadata tag's data, or an empty array when there is none.
    for (const FTag &tag : swf.tags) {
        if (tag.code == FlashFile::Metadata)
            return tag.data;
    }
    return QByteArray();
}

} // namespace

class TestBwFlashAS3Object : public QObject
{
    Q_OBJECT

private slots:
    // A 3 x 2 project with hotspots and the default skin: the placeholders
    // are replaced, every picture and hotspot image is a class the lookup
    // methods reach, the generated code passes the checker, and the page
    // values are left for the template.
    void writesMovie()
    {
        QTemporaryDir dir;
        // A 3 x 2 project with the default skin, 25 frames a second, menu text holding an escaped
        // ampersand and network access enabled.
        auto project = FlashFixture::makeProject(dir.path(), 3, 2, 64, 48, 9,
            QStringLiteral("<skinfile>:/resources/skins/default.bwsk</skinfile><framerate>25</framerate>"
                           "<custommenutext>a &amp; b</custommenutext><networkaccess>1</networkaccess>"));
        // The ampersand and the accented letter check how the title is escaped in the metadata.
        project->config->userdata->setTitle(QStringLiteral("Vase & \u00e9"));
        QMap<QString, QVariant> values;
        TestProgress progress;
        QCOMPARE(createFlash9Object(project.get(), FlashFixture::flashItem(project.get()), &progress, &values), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        auto movie = readMovie(dir.filePath(QStringLiteral("out/movie.swf")));
        QVERIFY(movie);
        QVERIFY(movie->abc.ok());
        // findString gives -1 for a string absent from the pool, so each placeholder must have
        // been replaced.
        QCOMPARE(movie->abc.findString("<vrobject></vrobject>"), -1);
        QCOMPARE(movie->abc.findString("<skin></skin>"), -1);
        QCOMPARE(movie->abc.findString("<sounds></sounds>"), -1);
        QCOMPARE(movie->swf.frameRate, 25 * 256);
        QCOMPARE(movie->swf.width, 64);
        // The default skin's control bar sits in a 56 pixel bottom margin.
        QCOMPARE(movie->swf.height, 48 + 56);
        // In the SWF FileAttributes flags, 0x01 is network access and 0x10 marks a Metadata tag;
        // both must be set.
        QCOMPARE(movie->swf.fileAttributes() & 0x11u, 0x11u);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Each slot's picture and hotspot picture classes appear in the ABC string pool,
                // named by 0, the row and the column.
                QVERIFY(movie->abc.findString(QStringLiteral("__img_0_%1_%2").arg(row).arg(column).toLatin1()) > 0);
                QVERIFY(movie->abc.findString(QStringLiteral("__hsimg_0_%1_%2").arg(row).arg(column).toLatin1()) > 0);
            }
        }
        for (const char *method : {"getImage", "getSound", "getByteArray"}) {
            const int body = movie->abc.findMethodBody("ImageRepository", method);
            // verifyAbcMethodBody returns an empty string when the body passes.
            QCOMPARE(verifyAbcMethodBody(movie->abc, movie->abc.methodBodies[body]), QString());
        }

        // The configuration: a display element, escaped once.
        QByteArray config;
        // The configuration is the pool string that begins with an XML declaration; the last such
        // string is kept.
        for (const QByteArray &s : std::as_const(movie->abc.stringPool)) {
            if (s.startsWith("<?xml"))
                config = s;
        }
        QDomDocument document;
        QVERIFY(document.setContent(config));
        const QDomElement display = document.documentElement().firstChildElement(QStringLiteral("display"));
        // The menu text arrives as "a & b" after one round of XML decoding, so it was not escaped
        // twice.
        QCOMPARE(display.attribute(QStringLiteral("custommenutext")), QStringLiteral("a & b"));
        QCOMPARE(display.attribute(QStringLiteral("scalemode")), QStringLiteral("stage"));
        QCOMPARE(values.value(QStringLiteral("_bw_margin_left")).toInt(), 0);
        QVERIFY(values.value(QStringLiteral("_bw_object")).toString().contains(QStringLiteral("<display")));
        // The page values carry zero margins, the configuration text and only the movie file
        // itself.
        QCOMPARE(values.value(QStringLiteral("_bw_filelist")).toStringList(), QStringList{QStringLiteral("movie.swf")});

        const QByteArray metadata = metadataOf(movie->swf);
        // Non-ASCII characters are written as numeric entities, é as &#233;, and the ampersand as
        // &amp;.
        QVERIFY(metadata.contains("<dc:title>Vase &amp; &#233;</dc:title>"));
        QVERIFY(metadata.contains("<dc:rights>&#0169; </dc:rights>"));
        // The metadata is stored as a zero-terminated string; chopped(1) drops that zero before
        // parsing.
        QVERIFY(metadata.endsWith('\0'));
        QDomDocument rdf;
        // Parsed with namespaces so the Dublin Core and XMP elements are found by namespace URI.
        QVERIFY(rdf.setContent(metadata.chopped(1), true));
        const QDomNodeList titles = rdf.elementsByTagNameNS(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("title"));
        QCOMPARE(titles.size(), 1);
        // The creation date and tool are standard XMP basic properties.
        const QString xmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
        QCOMPARE(rdf.elementsByTagNameNS(xmp, QStringLiteral("CreateDate")).size(), 1);
        QCOMPARE(rdf.elementsByTagNameNS(xmp, QStringLiteral("CreatorTool")).size(), 1);
        // The check with exiftool runs only where the tool is installed; otherwise the test ends
        // here with everything above passed.
        const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
        if (exiftool.isEmpty())
            return;
        QProcess tool;
        tool.start(exiftool, {QStringLiteral("-G1"), QStringLiteral("-s"), QStringLiteral("-XMP:all"),
                              dir.filePath(QStringLiteral("out/movie.swf"))});
        QVERIFY(tool.waitForFinished(-1));
        const QString read = QString::fromUtf8(tool.readAllStandardOutput());
        for (const char *tag : {"CreateDate", "CreatorTool"}) {
            // With -G1 -s exiftool prints each tag as [XMP-xmp] followed by its short name, which
            // this pattern matches.
            const QRegularExpression line(QStringLiteral("\\[XMP-xmp\\]\\s+%1\\s").arg(QLatin1String(tag)));
            QVERIFY2(line.match(read).hasMatch(), qPrintable(read));
        }
    }

    void withoutSkin()
    {
        QTemporaryDir dir;
        // A frame rate of 0 leaves the template's own rate, checked below as 30.
        auto project = FlashFixture::makeProject(dir.path(), 2, 1, 40, 30, 9, QStringLiteral("<framerate>0</framerate>"));
        QMap<QString, QVariant> values;
        QCOMPARE(createFlash9Object(project.get(), FlashFixture::flashItem(project.get()), nullptr, &values), 0);
        auto movie = readMovie(dir.filePath(QStringLiteral("out/movie.swf")));
        QVERIFY(movie);
        // Without a skin the skin placeholder is kept empty, and the sounds element holds only a
        // line break.
        QVERIFY(movie->abc.findString("<skin></skin>") > 0);
        QVERIFY(movie->abc.findString("<sounds>\n</sounds>") > 0);
        QCOMPARE(movie->swf.frameRate, 30 * 256);
        QCOMPARE(movie->swf.width, 40);
        // Network access is not asked for here, so bit 0x01 stays clear.
        QCOMPARE(movie->swf.fileAttributes() & 0x01u, 0u);
        // Without a skin's control bar every margin is 0.
        for (const char *key : {"_bw_margin_left", "_bw_margin_top", "_bw_margin_right", "_bw_margin_bottom"})
            QCOMPARE(values.value(QString::fromLatin1(key)).toInt(), 0);
    }

    void streamedPictures_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<double>("tolerance");
        // Format 1 is JPEG, 0 lossless and 2 JPEG with alpha, as the row names give; alpha's extra
        // loss gets a wider tolerance.
        QTest::newRow("JPEG") << 1 << false << 0.5;
        QTest::newRow("lossless") << 0 << false << 0.5;
        QTest::newRow("JPEG with alpha") << 2 << false << 4.0;
        QTest::newRow("JPEG, holes repeated") << 1 << true << 0.5;
    }

    // Pictures are made as the movie is written, not kept in the project's
    // caches: every picture and preview decodes to what the output cache
    // holds for its slot, in each picture format; a hole is an empty picture
    // or, when asked, repeats the one before; no spool file stays behind.
    void streamedPictures()
    {
        QFETCH(int, format);
        QFETCH(bool, repeat);
        QFETCH(double, tolerance);
        // The settings go into the Flash item of both projects, so the writer and the reference
        // caches use the same format.
        const QString extra = QStringLiteral("<imageformat>%1</imageformat><repeatlastimage>%2</repeatlastimage>")
                                  .arg(format).arg(repeat ? 1 : 0);
        QTemporaryDir dir;
        QTemporaryDir cacheDir;
        auto project = FlashFixture::makeProject(dir.path(), 3, 2, 64, 48, 9, extra);
        // A second project in its own folder provides the reference caches, so filling them leaves
        // the tested project's caches empty as required.
        auto cached = FlashFixture::makeProject(cacheDir.path(), 3, 2, 64, 48, 9, extra);
        // Slot 4, row 1 column 1, gets no file name and becomes a hole in both projects.
        project->images[4]->fileName.clear();
        cached->images[4]->fileName.clear();
        TestProgress progress;
        QCOMPARE(createFlash9Object(project.get(), FlashFixture::flashItem(project.get()), &progress, nullptr), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        // After writing, no slot keeps a JPEG, PNG or preview cache.
        for (const QSharedPointer<BwObjectImage> &slot : std::as_const(project->images))
            QVERIFY(slot->jpegCache.isEmpty() && slot->pngCache.isEmpty() && slot->previewCache.isEmpty());
        QCOMPARE(spoolFiles(dir.filePath(QStringLiteral("out"))), QStringList());
        auto movie = readMovie(dir.filePath(QStringLiteral("out/movie.swf")));
        QVERIFY(movie);

        // The default preview: grey, a quarter of the size.
        QVERIFY(cached->updateRawCache(90, 25, format == 1, QSize(64, 48), QSize(16, 12), PreviewGrayscale, nullptr));
        for (int i = 0; i < 6; ++i) {
            const QString slot = QStringLiteral("0_%1_%2").arg(i / 3).arg(i % 3);
            const QSharedPointer<BwObjectImage> source = cached->images[i];
            const QImage picture = definedPicture(movie->swf, QStringLiteral("__img_") + slot);
            const QImage preview = definedPicture(movie->swf, QStringLiteral("__pimg_") + slot);
            // With repetition the hole defines no picture of its own, and the previous slot's
            // class, 0_1_0, is still present for it to reuse.
            if (i == 4 && repeat) {
                QVERIFY(picture.isNull() && preview.isNull());
                QVERIFY(movie->abc.findString("BWRPimg__img_0_1_0Class") > 0);
                continue;
            }
            // The reference is the JPEG cache for format 1 and the PNG cache otherwise.
            const QImage expected = QImage::fromData(format == 1 ? source->jpegCache : source->pngCache);
            const double difference = meanDifference(picture, expected);
            QVERIFY2(difference >= 0 && difference <= tolerance,
                     qPrintable(QStringLiteral("picture %1 differs by %2").arg(slot).arg(difference)));
            // An empty hole is transparent in the formats with alpha; plain JPEG has no alpha, so
            // its hole and every real picture are opaque.
            QCOMPARE(qAlpha(picture.pixel(5, 5)), i == 4 && format != 1 ? 0 : 255);
            const double previewDifference = meanDifference(preview, QImage::fromData(source->previewCache));
            QVERIFY2(previewDifference >= 0 && previewDifference <= 0.5,
                     qPrintable(QStringLiteral("preview %1 differs by %2").arg(slot).arg(previewDifference)));
        }
    }

    void moviePictures_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::newRow("holes repeated") << true;
        QTest::newRow("holes left empty") << false;
    }

    // A project whose pictures are a movie's frames (its slots have no file
    // names) has no holes: each slot defines its own frame, none an alias.
    void moviePictures()
    {
        QFETCH(bool, repeat);
        QTemporaryDir dir;
        auto project = MovieProjectFixture::make(
            dir.path(), 3, 2,
            QStringLiteral("<flash><filename>out/movie.swf</filename><version>9</version><windowwidth>64</windowwidth>"
                           "<windowheight>48</windowheight><repeatlastimage>%1</repeatlastimage>"
                           "<html><enabled>0</enabled></html></flash>")
                .arg(repeat ? 1 : 0));
        QVERIFY(project);
        TestProgress progress;
        QCOMPARE(createFlash9Object(project.get(), FlashFixture::flashItem(project.get()), &progress, nullptr), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        auto movie = readMovie(dir.filePath(QStringLiteral("out/movie.swf")));
        QVERIFY(movie);
        for (int i = 0; i < 6; ++i) {
            const QString slot = QStringLiteral("__img_0_%1_%2").arg(i / 3).arg(i % 3);
            // Each slot's own class decodes to frame i of the movie.
            QVERIFY2(MovieProjectFixture::shows(definedPicture(movie->swf, slot), i), qPrintable(slot));
        }
    }

    // Failures are reported, and no movie is left behind.
    // Each slot's hotspot index picture holds its own mask, made off the
    // calling thread whatever the order they finish in; a slot without a
    // mask gets a blank picture.
    void hotspotIndexPictures()
    {
        QTemporaryDir dir;
        const int columns = 6;
        // Six slots, so masks can finish in several orders.
        auto project = FlashFixture::makeProject(dir.path(), columns, 1, 40, 30, 9);
        for (int column = 0; column < columns; ++column) {
            const QString mask = dir.filePath(QStringLiteral("pictures/p%1_hs.png").arg(column));
            // Slot 2 has no mask and must come out blank.
            if (column == 2)
                QVERIFY(QFile::remove(mask));
            else
                QVERIFY(FlashFixture::hotspotMask(40, 30, 10 + column).save(mask, "PNG"));
        }
        TestProgress progress;
        QCOMPARE(createFlash9Object(project.get(), FlashFixture::flashItem(project.get()), &progress, nullptr), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        auto movie = readMovie(dir.filePath(QStringLiteral("out/movie.swf")));
        QVERIFY(movie);
        for (int column = 0; column < columns; ++column) {
            const QImage index = definedPicture(movie->swf, QStringLiteral("__hsimg_0_0_%1").arg(column));
            // The index picture has the mask's size.
            QCOMPARE(index.size(), QSize(40, 30));
            // The grey of each pixel is its mask's palette index.
            QCOMPARE(qRed(index.pixel(5, 5)), column == 2 ? 0 : 10 + column);
            // Pixel (35, 25) lies in the right half, which is 0 everywhere.
            QCOMPARE(qRed(index.pixel(35, 25)), 0);
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("cancelAfter");
        QTest::addColumn<bool>("badTemplate");
        // Cancels after the first step of the progress.
        QTest::newRow("cancelled") << QString() << 1 << false;
        // Points the writer at a template that cannot be read as a movie.
        QTest::newRow("damaged template") << QString() << -1 << true;
        // A skin path that does not exist; the export still goes on.
        QTest::newRow("missing skin") << QStringLiteral("<skinfile>no-such-skin</skinfile>") << -1 << false;
    }

    void failures()
    {
        QFETCH(QString, extra);
        QFETCH(int, cancelAfter);
        QFETCH(bool, badTemplate);
        QTemporaryDir dir;
        // The template path is set through the application's settings, where the writer reads it.
        QSettings settings;
        if (badTemplate) {
            QFile damaged(dir.filePath(QStringLiteral("bad.swf")));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            // Bytes that do not make a readable compressed movie, used as the damaged template.
            damaged.write("CWS\x0a\x00\x10\x00\x00garbage");
            damaged.close();
            settings.setValue(QStringLiteral("flash9/template"), damaged.fileName());
        }
        auto project = FlashFixture::makeProject(dir.path(), 2, 1, 40, 30, 9, extra);
        TestProgress progress;
        progress.cancelAfter = cancelAfter;
        const int result = createFlash9Object(project.get(), FlashFixture::flashItem(project.get()), &progress, nullptr);
        // The setting is removed before any check can end the test, so later tests use the default
        // template again.
        settings.remove(QStringLiteral("flash9/template"));
        QVERIFY(!progress.errors.isEmpty());
        // Whatever the failure, no spool file is left in the output folder.
        QCOMPARE(spoolFiles(dir.filePath(QStringLiteral("out"))), QStringList());
        // The cancelled and damaged-template rows carry no extra settings; those two must fail and
        // leave no movie.
        if (extra.isEmpty()) {
            QVERIFY(result != 0);
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out/movie.swf"))));
        } else {
            // A missing skin is reported; the movie is written without it.
            QVERIFY(progress.errors.first().contains(QStringLiteral("no-such-skin.bwsk")));
            QCOMPARE(result, 0);
        }
    }
};

QTEST_MAIN(TestBwFlashAS3Object)
#include "tst_bwflashas3object.moc"
