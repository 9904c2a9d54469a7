#include "testprogress.h"
#include "flashfixture.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/flash/bwflashas3object.h"
#include "publish/flash/flashabcfile.h"
#include "publish/flash/flashabcverifier.h"
#include "publish/flash/flashfile.h"

#include <QtTest>

namespace {

struct Movie
{
    FlashFile swf;
    FlashAbcFile abc;
};

std::unique_ptr<Movie> readMovie(const QString &path)
{
    auto movie = std::make_unique<Movie>();
    if (!movie->swf.openFile(path) || !movie->swf.error().isEmpty() || movie->swf.findAbcFile() < 0)
        return nullptr;
    movie->abc.read(movie->swf.tags[movie->swf.findAbcFile()].data);
    return movie;
}

QByteArray metadataOf(const FlashFile &swf)
{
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
        auto project = FlashFixture::makeProject(dir.path(), 3, 2, 64, 48, 9,
            QStringLiteral("<skinfile>:/resources/skins/default.bwsk</skinfile><framerate>25</framerate>"
                           "<custommenutext>a &amp; b</custommenutext><networkaccess>1</networkaccess>"));
        project->config->userdata->setTitle(QStringLiteral("Vase & \u00e9"));
        QMap<QString, QVariant> values;
        TestProgress progress;
        QCOMPARE(createFlash9Object(project.get(), FlashFixture::flashItem(project.get()), &progress, &values), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        auto movie = readMovie(dir.filePath(QStringLiteral("out/movie.swf")));
        QVERIFY(movie);
        QVERIFY(movie->abc.ok());
        QCOMPARE(movie->abc.findString("<vrobject></vrobject>"), -1);
        QCOMPARE(movie->abc.findString("<skin></skin>"), -1);
        QCOMPARE(movie->abc.findString("<sounds></sounds>"), -1);
        QCOMPARE(movie->swf.frameRate, 25 * 256);
        QCOMPARE(movie->swf.width, 64);
        // The default skin's control bar sits in a 56 pixel bottom margin.
        QCOMPARE(movie->swf.height, 48 + 56);
        QCOMPARE(movie->swf.fileAttributes() & 0x11u, 0x11u);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                QVERIFY(movie->abc.findString(QStringLiteral("__img_0_%1_%2").arg(row).arg(column).toLatin1()) > 0);
                QVERIFY(movie->abc.findString(QStringLiteral("__hsimg_0_%1_%2").arg(row).arg(column).toLatin1()) > 0);
            }
        }
        for (const char *method : {"getImage", "getSound", "getByteArray"}) {
            const int body = movie->abc.findMethodBody("ImageRepository", method);
            QCOMPARE(verifyAbcMethodBody(movie->abc, movie->abc.methodBodies[body]), QString());
        }

        // The configuration: a display element, escaped once.
        QByteArray config;
        for (const QByteArray &s : std::as_const(movie->abc.stringPool)) {
            if (s.startsWith("<?xml"))
                config = s;
        }
        QDomDocument document;
        QVERIFY(document.setContent(config));
        const QDomElement display = document.documentElement().firstChildElement(QStringLiteral("display"));
        QCOMPARE(display.attribute(QStringLiteral("custommenutext")), QStringLiteral("a & b"));
        QCOMPARE(display.attribute(QStringLiteral("scalemode")), QStringLiteral("stage"));
        QCOMPARE(values.value(QStringLiteral("_bw_margin_left")).toInt(), 0);
        QVERIFY(values.value(QStringLiteral("_bw_object")).toString().contains(QStringLiteral("<display")));
        QCOMPARE(values.value(QStringLiteral("_bw_filelist")).toStringList(), QStringList{QStringLiteral("movie.swf")});

        const QByteArray metadata = metadataOf(movie->swf);
        QVERIFY(metadata.contains("<dc:title>Vase &amp; &#233;</dc:title>"));
        QVERIFY(metadata.contains("<dc:rights>&#0169; </dc:rights>"));
        QVERIFY(metadata.endsWith('\0'));
        QDomDocument rdf;
        QVERIFY(rdf.setContent(metadata.chopped(1), true));
        const QDomNodeList titles = rdf.elementsByTagNameNS(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("title"));
        QCOMPARE(titles.size(), 1);
    }

    void withoutSkin()
    {
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 2, 1, 40, 30, 9, QStringLiteral("<framerate>0</framerate>"));
        QMap<QString, QVariant> values;
        QCOMPARE(createFlash9Object(project.get(), FlashFixture::flashItem(project.get()), nullptr, &values), 0);
        auto movie = readMovie(dir.filePath(QStringLiteral("out/movie.swf")));
        QVERIFY(movie);
        QVERIFY(movie->abc.findString("<skin></skin>") > 0);
        QVERIFY(movie->abc.findString("<sounds>\n</sounds>") > 0);
        QCOMPARE(movie->swf.frameRate, 30 * 256);
        QCOMPARE(movie->swf.width, 40);
        QCOMPARE(movie->swf.fileAttributes() & 0x01u, 0u);
        for (const char *key : {"_bw_margin_left", "_bw_margin_top", "_bw_margin_right", "_bw_margin_bottom"})
            QCOMPARE(values.value(QString::fromLatin1(key)).toInt(), 0);
    }

    // Failures are reported, and no movie is left behind.
    void failures_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("cancelAfter");
        QTest::addColumn<bool>("badTemplate");
        QTest::newRow("cancelled") << QString() << 1 << false;
        QTest::newRow("damaged template") << QString() << -1 << true;
        QTest::newRow("missing skin") << QStringLiteral("<skinfile>no-such-skin</skinfile>") << -1 << false;
    }

    void failures()
    {
        QFETCH(QString, extra);
        QFETCH(int, cancelAfter);
        QFETCH(bool, badTemplate);
        QTemporaryDir dir;
        QSettings settings;
        if (badTemplate) {
            QFile damaged(dir.filePath(QStringLiteral("bad.swf")));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("CWS\x0a\x00\x10\x00\x00garbage");
            damaged.close();
            settings.setValue(QStringLiteral("flash9/template"), damaged.fileName());
        }
        auto project = FlashFixture::makeProject(dir.path(), 2, 1, 40, 30, 9, extra);
        TestProgress progress;
        progress.cancelAfter = cancelAfter;
        const int result = createFlash9Object(project.get(), FlashFixture::flashItem(project.get()), &progress, nullptr);
        settings.remove(QStringLiteral("flash9/template"));
        QVERIFY(!progress.errors.isEmpty());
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
