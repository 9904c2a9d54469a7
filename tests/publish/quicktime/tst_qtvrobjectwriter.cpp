/*
 * Writes QuickTime VR object movies from fixture projects with createQtvrObject, or with
 * BwObjectExport when the HTML page is wanted. It then reads them back through
 * QuickTimeVrObjectFile, through ffprobe and ffmpeg, and through Python readers kept beside these
 * tests. The checks cover the VR header, user data, sample timing, picture order and colours,
 * hotspot ids, titles and area numbers, cropping of masks, cancellation, and the page written with
 * the movie.
 */
#include "publish/quicktime/qtvrobjectwriter.h"
#include "testpaths.h"

#include "testprogress.h"
#include "qtvrfixture.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectimage.h"
#include "publish/bwobjectexport.h"
#include "quicktime/quicktimevrobjectfile.h"

#include <QFile>

#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestQtvrObjectWriter : public QObject
{
    Q_OBJECT

private slots:
    void movieReadsBackAsWritten_data();
    void movieReadsBackAsWritten();
    void hotspotIdsStayDistinct();
    void ffprobeReadsTracksFramesAndUserData();
    void cancelWritesNothing();
    void pythonAtomWalkerChecksVrAtoms();
    void hotspotTrackHoldsAreaNumbers();
    void croppedProjectCutsItsMasks();
    void exportWritesMovieAndPage();
};

void TestQtvrObjectWriter::movieReadsBackAsWritten_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startState");
    QTest::newRow("one row") << 6 << 1 << 1 << 1 << 3 << 0 << 0;
    QTest::newRow("grid") << 4 << 3 << 1 << 1 << 1 << 2 << 0;
    // Two states and two frames with start state 1 check that states and frames are both written
    // and kept apart.
    QTest::newRow("states and frames") << 3 << 2 << 2 << 2 << 2 << 1 << 1;
    // Seventy frames of a 2 x 1 grid make 140 samples in a single view row.
    QTest::newRow("many frames") << 2 << 1 << 1 << 70 << 0 << 0 << 0;
}

void TestQtvrObjectWriter::movieReadsBackAsWritten()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, states);
    QFETCH(int, frames);
    QFETCH(int, startColumn);
    QFETCH(int, startRow);
    QFETCH(int, startState);
    QTemporaryDir dir;
    const QString control = QStringLiteral("<control><startcolumn>%1</startcolumn><startrow>%2</startrow>"
                                           "<startstate>%3</startstate></control>"
                                           "<userdata><title>Caf\u00e9 \u2013 Z\u00fcrich</title><author>Ana \u00d8</author>"
                                           "<copyright>\u00a9 2026</copyright></userdata>")
                                .arg(startColumn).arg(startRow).arg(startState);
    auto project = QtvrFixture::makeProject(dir.path(), columns, rows, states, frames, control);
    QCOMPARE(createQtvrObject(project.get(), QtvrFixture::qtvrItem(project.get()), nullptr), 0);

    QuickTimeVrObjectFile movie;
    QCOMPARE(movie.openFile(dir.filePath(QStringLiteral("out/movie.mov"))), 0);
    QCOMPARE(int(movie.info.columns), columns);
    QCOMPARE(int(movie.info.rows), rows);
    QCOMPARE(movie.info.viewStates, states);
    QCOMPARE(movie.animationFrames, frames);
    QCOMPARE(movie.info.startColumn(), startColumn);
    QCOMPARE(movie.info.startRow(), startRow);
    // The header stores the default state one higher than the project's start state. For example,
    // start state 1 is read back as 2.
    QCOMPARE(movie.info.defaultViewState, startState + 1);
    QCOMPARE(movie.userdata(udta2qType("nam")), QString::fromUtf8("Caf\u00e9 \u2013 Z\u00fcrich"));
    QCOMPARE(movie.userdata(udta2qType("aut")), QString::fromUtf8("Ana \u00d8"));
    QCOMPARE(movie.userdata(udta2qType("cpy")), QString::fromUtf8("\u00a9 2026"));
    QCOMPARE(movie.userdata(udta2qType("swr")), QStringLiteral("KARVEL Wheelcraft 1.3.0 (10618)"));
    QCOMPARE(movie.controller(), str2qType("qtvr"));
    // The fixture enables no hotspots, so no hotspot track is written.
    QCOMPARE(movie.hotspotTrackId, 0);

    // Every sample lasts at least one unit, and the movie covers them all.
    const int count = columns * rows * states * frames;
    QCOMPARE(movie.sampleCount(movie.imageTrackId), count);
    QTAtom *mvhd = movie.moov->findAtom(str2qType("mvhd"));
    // The value at 24 must be at least count, because each sample lasts one unit or more.
    QVERIFY(mvhd->readUInt32(24) >= quint32(count));
    QCOMPARE(mvhd->readUInt32(28), 0x1000u);
    // Preview time and duration, and the selection time.
    QCOMPARE((QList<quint32>{mvhd->readUInt32(80), mvhd->readUInt32(84), mvhd->readUInt32(92)}),
             (QList<quint32>{3600, 3600, 3600}));
    QTAtom *stts = movie.track(movie.imageTrackId)->findAtom(str2qType("stts"));
    QVERIFY(stts->readUInt32(20) >= 1);
    // The first time-to-sample entry's count times its duration must not run past the value
    // checked at 24.
    QVERIFY(quint64(stts->readUInt32(16)) * stts->readUInt32(20) <= mvhd->readUInt32(24));

    // Pictures in grid order.
    for (int i = 0; i < count; i += qMax(1, count / 7)) {
        const QImage frame = QImage::fromData(movie.readSample(movie.imageTrackId, i), "JPG");
        QVERIFY(!frame.isNull());
        const QColor got = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        const QColor want = QtvrFixture::colour(i);
        // Each channel may differ by less than 12 after JPEG compression.
        QVERIFY2(qAbs(got.red() - want.red()) < 12 && qAbs(got.green() - want.green()) < 12
                     && qAbs(got.blue() - want.blue()) < 12,
                 qPrintable(QStringLiteral("frame %1").arg(i)));
    }
    // An absent track id yields a null track and an empty sample, not a failure.
    QVERIFY(!movie.track(99));
    QVERIFY(movie.readSample(99, 0).isEmpty());
}

void TestQtvrObjectWriter::hotspotIdsStayDistinct()
{
    QTemporaryDir dir;
    const QString hotspots = QStringLiteral(
        "<hotspots><enabled>1</enabled>"
        "<hotspot><id>3</id><title>A&lt;br/&gt;B&lt;i&gt;C&lt;/i&gt;</title><url>page.html</url><target>_blank</target></hotspot>"
        "<hotspot><id>3</id><title>\u00c9t\u00e9</title><url>b.html</url></hotspot>"
        "<hotspot><id>door</id><title>x</title></hotspot></hotspots>");
    auto project = QtvrFixture::makeProject(dir.path(), 3, 1, 1, 1, hotspots);
    // Two warnings are expected: one for the repeated id 3, one for the non-numeric id "door".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Hotspot id")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Hotspot id")));
    QCOMPARE(createQtvrObject(project.get(), QtvrFixture::qtvrItem(project.get()), nullptr), 0);
    QuickTimeVrObjectFile movie;
    QCOMPARE(movie.openFile(dir.filePath(QStringLiteral("out/movie.mov"))), 0);
    QCOMPARE(movie.hotspots.size(), 3);
    // The first hotspot with id 3 keeps it. Later clashes get other ids.
    QCOMPARE(movie.hotspots[0].id, 3u);
    // Markup in a title is flattened: a line break becomes a space and other tags are dropped, so
    // A<br/>B<i>C</i> reads "A BC".
    QCOMPARE(movie.hotspots[0].title, QStringLiteral("A BC"));
    // The link and its target are stored together in this bracketed form.
    QCOMPARE(movie.hotspots[0].url, QStringLiteral("<page.html> T<_blank>"));
    QCOMPARE(movie.hotspots[1].title, QString::fromUtf8("\u00c9t\u00e9"));
    QVERIFY(movie.hotspots[1].id != 3u && movie.hotspots[2].id != 3u);
    QVERIFY(movie.hotspots[1].id != movie.hotspots[2].id);
    QVERIFY(movie.hotspotTrackId > 0);
    // One hotspot sample per view, three for a 3-column grid.
    QCOMPARE(movie.sampleCount(movie.hotspotTrackId), 3);
}

void TestQtvrObjectWriter::ffprobeReadsTracksFramesAndUserData()
{
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffprobe.isEmpty() || ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    QTemporaryDir dir;
    auto project = QtvrFixture::makeProject(
        dir.path(), 4, 2, 1, 1,
        QStringLiteral("<userdata><title>T\u00eate</title><author>Bo</author><copyright>C 2026</copyright></userdata>"));
    QCOMPARE(createQtvrObject(project.get(), QtvrFixture::qtvrItem(project.get()), nullptr), 0);
    const QString file = dir.filePath(QStringLiteral("out/movie.mov"));

    QProcess probe;
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                          QStringLiteral("-show_format"), QStringLiteral("-of"), QStringLiteral("json"), file});
    QVERIFY(probe.waitForFinished(-1));
    QCOMPARE(probe.exitCode(), 0);
    const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonArray streams = info.value(QStringLiteral("streams")).toArray();
    // ffprobe lists three streams, and the picture stream is the third.
    QCOMPARE(streams.size(), 3);
    const QJsonObject video = streams.at(2).toObject();
    QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), QStringLiteral("mjpeg"));
    // 4 columns times 2 rows give 8 pictures.
    QCOMPARE(video.value(QStringLiteral("nb_frames")).toString(), QStringLiteral("8"));
    const QJsonObject tags = info.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
    QCOMPARE(tags.value(QStringLiteral("title")).toString(), QString::fromUtf8("T\u00eate"));
    // The author user data surfaces under ffprobe's artist tag.
    QCOMPARE(tags.value(QStringLiteral("artist")).toString(), QStringLiteral("Bo"));
    QCOMPARE(tags.value(QStringLiteral("copyright")).toString(), QStringLiteral("C 2026"));

    QProcess decode;
    decode.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                          QStringLiteral("-map"), QStringLiteral("0:2"), QStringLiteral("-vsync"), QStringLiteral("passthrough"),
                          dir.filePath(QStringLiteral("frame%02d.png"))});
    QVERIFY(decode.waitForFinished(-1));
    QCOMPARE(decode.exitCode(), 0);
    for (int i = 0; i < 8; ++i) {
        const QImage frame(dir.filePath(QStringLiteral("frame%1.png").arg(i + 1, 2, 10, QLatin1Char('0'))));
        QVERIFY2(!frame.isNull(), qPrintable(QString::number(i)));
        const QColor got = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        const QColor want = QtvrFixture::colour(i);
        // Hues wrap at 360, so a hue of 0 read back as 359 is still accepted.
        QVERIFY2(qAbs(got.hue() - want.hue()) < 8 || qAbs(got.hue() - want.hue()) > 352,
                 qPrintable(QStringLiteral("frame %1").arg(i)));
    }
}

void TestQtvrObjectWriter::cancelWritesNothing()
{
    QTemporaryDir dir;
    auto project = QtvrFixture::makeProject(dir.path(), 4, 1, 1, 1);
    TestProgress progress;
    // Cancelled before writing starts, the writer must return Canceled and leave no partial movie.
    progress.setCanceled(true);
    QCOMPARE(createQtvrObject(project.get(), QtvrFixture::qtvrItem(project.get()), &progress),
             int(QuickTimeFile::Canceled));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out/movie.mov"))));
}

namespace {

// Runs a Python reader of this folder on arguments; its standard output, or
// its error text in `error`.
QByteArray runReader(const char *script, const QStringList &arguments, QString *error)
{
    // Scripts are taken from the source tree. The caller passes arguments such as the movie path
    // and points to sample.
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                 QStringList{TestPaths::source(QStringLiteral("tests/publish/quicktime/") + QLatin1String(script))}
                     + arguments);
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        *error = QString::fromLocal8Bit(reader.readAllStandardError()) + QStringLiteral(" (the reader failed)");
    return reader.readAllStandardOutput();
}

} // namespace

void TestQtvrObjectWriter::pythonAtomWalkerChecksVrAtoms()
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    auto project = QtvrFixture::makeProject(dir.path(), 5, 2, 1, 1,
                                            QStringLiteral("<hotspots><enabled>1</enabled></hotspots>"));
    QCOMPARE(createQtvrObject(project.get(), QtvrFixture::qtvrItem(project.get()), nullptr), 0);
    QString error;
    // The reader is given the movie and the expected 5 columns and 2 rows, and checks the VR atoms
    // against them.
    runReader("qtvr_atoms.py", {dir.filePath(QStringLiteral("out/movie.mov")), QStringLiteral("5"), QStringLiteral("2")},
              &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The hotspot track's pictures, decoded by a reader of its own, hold the
// area numbers of the masks, also of masks saved as ordinary RGB pictures.
void TestQtvrObjectWriter::hotspotTrackHoldsAreaNumbers()
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    auto project = QtvrFixture::makeProject(dir.path(), 3, 1, 1, 1,
                                            QStringLiteral("<hotspots><enabled>1</enabled></hotspots>"));
    // Colours of the MacPalette entry for an area number, the form the writer reads from RGB
    // masks.
    const auto colour = [](int area) { return qRgb(MacPalette[area][0], MacPalette[area][1], MacPalette[area][2]); };
    // Slot 0: areas 1 and 2 side by side in RGB; slot 1: area 200 of
    // another tool's mask, whose palette is a grey ramp; slot 2: no mask file.
    QImage rgb(64, 48, QImage::Format_RGB32);
    rgb.fill(colour(1));
    for (int y = 0; y < 48; ++y)
        for (int x = 32; x < 64; ++x)
            rgb.setPixel(x, y, colour(2));
    QVERIFY(rgb.save(project->images[0]->expandHotspotFilename(), "PNG"));
    QImage indexed(64, 48, QImage::Format_Indexed8);
    QVector<QRgb> ramp(256);
    for (int i = 0; i < 256; ++i)
        ramp[i] = qRgb(i, i, i);
    indexed.setColorTable(ramp);
    indexed.fill(0);
    for (int y = 0; y < 24; ++y)
        std::fill_n(indexed.scanLine(y), 64, uchar(200));
    // This mask's palette is a grey ramp, so index 200 has no MacPalette colour. The area number
    // must come from the index itself.
    QVERIFY(indexed.save(project->images[1]->expandHotspotFilename(), "PNG"));
    QCOMPARE(createQtvrObject(project.get(), QtvrFixture::qtvrItem(project.get()), nullptr), 0);

    QString error;
    const QByteArray indices = runReader(
        "qtvr_hotspots.py", {dir.filePath(QStringLiteral("out/movie.mov")), QStringLiteral("10,10"), QStringLiteral("50,40")},
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One line per slot, giving the areas at (10,10) and (50,40). Slot 0 is left area 1 and right
    // area 2. Slot 1 is 200 in its top half, and (50,40) lies below that. Slot 2 has no mask, so
    // both points are 0.
    QCOMPARE(QString::fromLatin1(indices).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{"1 2", "200 0", "0 0"}));
}

// A cropped project's hotspot pictures are cut as its pictures are: the
// right half kept shows only the area on the right.
void TestQtvrObjectWriter::croppedProjectCutsItsMasks()
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    auto project = QtvrFixture::makeProject(
        dir.path(), 1, 1, 1, 1,
        QStringLiteral("<hotspots><enabled>1</enabled></hotspots><imageprocessing><crop><enable>1</enable>"
                       "<xpos>32</xpos><ypos>0</ypos><width>32</width><height>48</height></crop></imageprocessing>"));
    const auto colour = [](int area) { return qRgb(MacPalette[area][0], MacPalette[area][1], MacPalette[area][2]); };
    QImage mask(64, 48, QImage::Format_RGB32);
    mask.fill(colour(1));
    for (int y = 0; y < 48; ++y)
        for (int x = 32; x < 64; ++x)
            mask.setPixel(x, y, colour(2));
    QVERIFY(mask.save(project->images[0]->expandHotspotFilename(), "PNG"));
    QCOMPARE(createQtvrObject(project.get(), QtvrFixture::qtvrItem(project.get()), nullptr), 0);
    QString error;
    const QByteArray indices = runReader(
        "qtvr_hotspots.py", {dir.filePath(QStringLiteral("out/movie.mov")), QStringLiteral("2,10"), QStringLiteral("29,40")},
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Both points fall inside the 32-pixel-wide crop, so both read area 2.
    QCOMPARE(QString::fromLatin1(indices).split(QLatin1Char('\n'), Qt::SkipEmptyParts), QStringList{"2 2"});
}

void TestQtvrObjectWriter::exportWritesMovieAndPage()
{
    QTemporaryDir dir;
    auto project = QtvrFixture::makeProject(dir.path(), 3, 1, 1, 1);
    SfgConfigObjectOutputQtvr *item = QtvrFixture::qtvrItem(project.get());
    // The fixture disables the page, so it is switched on here to test the page written with the
    // movie.
    item->html->setEnabled(true);
    item->html->setFilename(QStringLiteral("out/page.html"));
    QCOMPARE(BwObjectExport::exportFile(project.get(), item, nullptr), 0);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("out/movie.mov"))));
    QFile page(dir.filePath(QStringLiteral("out/page.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The page must refer to the movie it was written with.
    QVERIFY(page.readAll().contains("movie.mov"));
}

QTEST_MAIN(TestQtvrObjectWriter)
#include "tst_qtvrobjectwriter.moc"
