/*
 * Checks svgToImage, which draws SVG data into an ARGB32 picture, and the previews an SVG skin
 * element builds. An invalid size, or one with no positive height, draws at the SVG's own size.
 * Very large sizes come out smaller but keep their proportions. Empty or non-SVG data gives a null
 * image, and gzip-compressed SVG, made at run time, must draw like the plain text.
 */
#include "skin/skin.h"
#include "skin/skinelementsvg.h"

#include <QProcess>
#include <QTest>

namespace {

// Builds a red-filled SVG with a 40 by 20 viewBox; the caller supplies the width and height
// attributes.
QByteArray svg(const char *size)
{
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' ") + size
         + " viewBox='0 0 40 20'><rect width='40' height='20' fill='#ff0000'/></svg>";
}

} // namespace

class TestSkinElementSvg : public QObject
{
    Q_OBJECT

private slots:
    void render_data();
    void render();
    void previews();
};

void TestSkinElementSvg::render_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("result");

    const QByteArray normal = svg("width='40' height='20'");
    QTest::newRow("null data") << QByteArray() << QSize(10, 10) << QSize();
    QTest::newRow("own size") << normal << QSize(-1, -1) << QSize(40, 20);
    QTest::newRow("zero height means own size") << normal << QSize(200, 0) << QSize(40, 20);
    QTest::newRow("scaled") << normal << QSize(200, 100) << QSize(200, 100);
    QTest::newRow("gzip compressed") << QByteArray() << QSize(-1, -1) << QSize(40, 20);
    // Drawn scaled down to the one limit on skin pictures.
    QTest::newRow("absurd own size") << svg("width='900000' height='900000'") << QSize() << QSize(4096, 4096);
    // 40000 square comes out 4096 square, 80000 by 20000 keeps its 4 to 1 shape at 8192 by 2048,
    // and 100000 by 100 becomes 16384 by 16.
    QTest::newRow("huge element") << normal << QSize(40000, 40000) << QSize(4096, 4096);
    QTest::newRow("huge wide element") << normal << QSize(80000, 20000) << QSize(8192, 2048);
    QTest::newRow("long thin element") << normal << QSize(100000, 100) << QSize(16384, 16);
    QTest::newRow("largest drawn whole") << normal << QSize(16384, 1024) << QSize(16384, 1024);
    QTest::newRow("not svg") << QByteArray("hello") << QSize() << QSize();
}

void TestSkinElementSvg::render()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QFETCH(QSize, result);

    // This row's data column is empty, so the gzip tool compresses the plain SVG here and its
    // output becomes the data.
    if (QTest::currentDataTag() == QLatin1String("gzip compressed")) {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.svg")));
        file.open(QIODevice::WriteOnly);
        file.write(svg("width='40' height='20'"));
        file.close();
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c"), file.fileName()});
        gzip.waitForFinished();
        data = gzip.readAllStandardOutput();
    }
    const QImage image = svgToImage(data, size);
    // A null image has size 0 by 0, so rows expecting no picture give an invalid QSize and are
    // compared with that.
    QCOMPARE(image.size(), result.isValid() ? result : QSize(0, 0));
    if (image.isNull())
        return;
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // An opaque red bottom right pixel shows the drawing fills the whole picture at the size
    // chosen.
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), qRgba(255, 0, 0, 255));
}

void TestSkinElementSvg::previews()
{
    Skin skin;
    SkinElementSvg element(&skin);
    element.image = svg("width='40' height='20'");
    // The preview stays at the SVG's own 40 by 20 whatever width is set, and no hover or active
    // preview is made from the single picture.
    element.width = 300;
    element.updatePreview();
    QCOMPARE(element.preview.size(), QSize(40, 20));
    QVERIFY(element.previewover.isNull());
    QVERIFY(element.previewactive.isNull());
}

QTEST_GUILESS_MAIN(TestSkinElementSvg)
#include "tst_skinelementsvg.moc"
