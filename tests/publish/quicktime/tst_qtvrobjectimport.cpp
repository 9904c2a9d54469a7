/*
 * Checks that QuickTime VR object movies import into projects. Movies come from createQtvrObject,
 * from an external Python maker (QtvrMaker) with chosen options, or from ffmpeg for a plain movie.
 * They are loaded through a small project file whose input type is qtvr. The tests then compare
 * the grid, start view, control flags, user data, each slot's picture colour and the exact error
 * texts. The helpers write that project file, cross-check a movie with ffprobe, make coloured
 * input pictures and find the first slot whose picture is wrong.
 */
#include "foundation/bwtexthelpers.h"
#include "project/bwobjectproject.h"

#include "publish/quicktime/qtvrobjectwriter.h"
#include "qtvrfixture.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjectuserdata.h"
#include "quicktime/quicktimevrobjectfile.h"

#include "damagedjpeg.h"
#include "testprogress.h"
#include "qtvrmaker.h"
#include "image/bwimage.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A project written as a movie and decoded again comes back the same.
class TestQtvrObjectImport : public QObject
{
    Q_OBJECT

private slots:
    void projectSurvivesRoundTrip_data();
    void projectSurvivesRoundTrip();
    void withoutMovieNothingChanges();
    void projectLoadsPicturesFromMovie();
    void movedMovieIsFoundAgain();
    void timeIsTheMovies();
    void foreignMovieImports_data();
    void foreignMovieImports();
    void brokenMovieFailsImport_data();
    void brokenMovieFailsImport();
    void damagedPictureIsRefused_data();
    void damagedPictureIsRefused();
};

namespace {

// A project file in `folder` whose input is the movie `movie`, with the given user data.
QString movieProject(const QString &folder, const QString &movie, const QString &userdata = QString())
{
    // The project file sits in the test folder, so a relative movie name such as out/movie.mov
    // resolves against that folder.
    const QString name = folder + QStringLiteral("/fromMovie.sfgr");
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object><filename>%1</filename>"
                              "<input><type>qtvr</type></input>%2</object></spinforgeconfig>\n")
                   .arg(movie, userdata)
                   .toUtf8());
    // An empty result means the file could not be written. Callers then fail at load.
    return name;
}

// Whether ffprobe, an independent reader, decodes `count` pictures from the
// movie's picture track, each lasting what the maker's options say.
void checkWithFfprobe(const QString &movie, int count, const QStringList &options)
{
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    // With no ffprobe on the machine the cross-check is skipped silently, not failed.
    if (ffprobe.isEmpty())
        return;
    // Reads the number that follows an option's name in the maker's arguments, or the fallback
    // when the option is absent.
    auto option = [&](const char *name, int fallback) {
        const qsizetype at = options.indexOf(QLatin1String(name));
        return at >= 0 ? options.at(at + 1).toInt() : fallback;
    };
    // A picture track's own time scale takes precedence over the movie's. For example,
    // --time-scale 600 --media-time-scale 30 gives 30.
    const int scale = option("--media-time-scale", option("--time-scale", 600));
    const int duration = option("--frame-duration", 60);
    QProcess process;
    process.start(ffprobe, {"-v", "error", "-select_streams", "v", "-count_frames", "-show_entries",
                            "stream=codec_name,nb_read_frames,duration", "-of", "default=noprint_wrappers=1", movie});
    QVERIFY(process.waitForFinished(-1));
    const QString out = QString::fromLatin1(process.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("codec_name=mjpeg")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("nb_read_frames=%1\n").arg(count)), qPrintable(out));
    const QRegularExpressionMatch seconds = QRegularExpression(QStringLiteral("duration=([0-9.]+)")).match(out);
    QVERIFY2(seconds.hasMatch(), qPrintable(out));
    // The expected length is count * duration / scale. For example, six pictures of 15 units at
    // scale 30 give 3 seconds.
    QVERIFY2(qAbs(seconds.captured(1).toDouble() - double(count) * duration / scale) < 0.01, qPrintable(out));
}

// The first of the project's first `count` slots whose picture does not
// read as the fixture's colour of that slot; -1 when all do.
int wrongPicture(BwObjectProject &project, int count)
{
    // The check samples the centre pixel of each of the first count slots and accepts hues within
    // 8 degrees of the fixture colour.
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<BwImage> picture(project.images[i]->getImage(nullptr));
        // A slot whose picture cannot be read counts as wrong.
        if (!picture)
            return i;
        const QImage image = picture->toQImage();
        const QColor got = image.pixelColor(image.width() / 2, image.height() / 2);
        if (qAbs(got.hue() - QtvrFixture::colour(i).hue()) >= 8)
            return i;
    }
    return -1;
}

// JPEG pictures of the fixture's colours.
QStringList colourPictures(const QString &folder, int count)
{
    QStringList files;
    // Picture i gets colour(i), so after import a slot's hue tells which input picture it holds.
    for (int i = 0; i < count; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QtvrFixture::colour(i));
        files << folder + QStringLiteral("/c%1.jpg").arg(i);
        image.save(files.last(), "JPG", 95);
    }
    return files;
}

} // namespace

void TestQtvrObjectImport::projectSurvivesRoundTrip_data()
{
    // grid is columns, rows, states and frames. start is column, row and state. flags are wrap
    // horizontal, wrap vertical, reverse horizontal, reverse vertical and swap.
    QTest::addColumn<QList<int>>("grid");
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<int>>("flags");
    QTest::newRow("one row") << QList<int>{12, 1, 1, 1} << QList<int>{3, 0, 0} << "grabber" << QList<int>{1, 0, 0, 0, 0};
    QTest::newRow("grid") << QList<int>{5, 4, 1, 1} << QList<int>{4, 3, 0} << "absolute" << QList<int>{0, 1, 1, 0, 0};
    QTest::newRow("states and frames") << QList<int>{3, 2, 3, 2} << QList<int>{1, 1, 2} << "joystick"
                                       << QList<int>{1, 1, 1, 1, 1};
}

void TestQtvrObjectImport::projectSurvivesRoundTrip()
{
    QFETCH(QList<int>, grid);
    QFETCH(QList<int>, start);
    QFETCH(QString, type);
    QFETCH(QList<int>, flags);
    QTemporaryDir dir;
    // Nine placeholders are filled by chained arg calls, each taking the lowest number left. The
    // user data adds non-ASCII text to test its encoding.
    const QString settings =
        QStringLiteral("<control><startcolumn>%1</startcolumn><startrow>%2</startrow><startstate>%3</startstate>"
                       "<type>%4</type><wraphorizontal>%5</wraphorizontal><wrapvertical>%6</wrapvertical>"
                       "<reversehorizontal>%7</reversehorizontal><reversevertical>%8</reversevertical>"
                       "<swapverticalhorizontal>%9</swapverticalhorizontal></control>")
            .arg(start[0]).arg(start[1]).arg(start[2]).arg(type)
            .arg(flags[0]).arg(flags[1]).arg(flags[2]).arg(flags[3]).arg(flags[4])
        + QStringLiteral("<userdata><title>\u00c9t\u00e9 \u2013 f\u00fcr</title><author>\u00d8ystein</author>"
                         "<comment>c</comment><information>i</information></userdata>");
    auto original = QtvrFixture::makeProject(dir.path(), grid[0], grid[1], grid[2], grid[3], settings);
    QCOMPARE(createQtvrObject(original.get(), QtvrFixture::qtvrItem(original.get()), nullptr), 0);

    // The importing project starts as a 1 x 1 grid in another folder, so every value compared
    // below must come from the movie.
    auto imported = QtvrFixture::makeProject(dir.path() + QStringLiteral("/other"), 1, 1, 1, 1);
    imported->qtvrMovie = std::make_unique<QuickTimeVrObjectFile>();
    QCOMPARE(imported->qtvrMovie->openFile(dir.filePath(QStringLiteral("out/movie.mov"))), 0);
    QCOMPARE(imported->decodeQTVRObject(), 0);

    // The whole grid must be rebuilt, including states and frames.
    QCOMPARE((QList<int>{imported->columns, imported->rows, imported->states, imported->animations}), grid);
    SfgConfigObjectControl *control = imported->config->control;
    QCOMPARE((QList<int>{control->startColumn(), control->startRow(), control->startState()}), start);
    // The control type is compared as the enum the original parsed, since the movie does not store
    // the type's name.
    QCOMPARE(int(control->controlType()), int(original->config->control->controlType()));
    QCOMPARE((QList<int>{control->wrapHorizontal(), control->wrapVertical(), control->reverseHorizontal(),
                         control->reverseVertical(), control->swapVerticalHorizontal()}),
             flags);
    SfgConfigObjectUserdata *userdata = imported->config->userdata;
    QCOMPARE(userdata->title(), QString::fromUtf8("\u00c9t\u00e9 \u2013 f\u00fcr"));
    QCOMPARE(userdata->author(), QString::fromUtf8("\u00d8ystein"));
    QCOMPARE(userdata->comment(), QStringLiteral("c"));
    QCOMPARE(userdata->information(), QStringLiteral("i"));
    QVERIFY(imported->qtvrImageTrack > 0);
    // Every picture is one sample. For example, "states and frames" gives 3 * 2 * 3 * 2 = 36.
    QCOMPARE(imported->qtvrMovie->sampleCount(imported->qtvrImageTrack),
             grid[0] * grid[1] * grid[2] * grid[3]);
}

void TestQtvrObjectImport::withoutMovieNothingChanges()
{
    QTemporaryDir dir;
    auto project = QtvrFixture::makeProject(dir.path(), 3, 1, 1, 1);
    // With no movie opened, decoding fails with -1 and leaves the existing 3-column grid
    // untouched.
    QCOMPARE(project->decodeQTVRObject(), -1);
    QCOMPARE(project->columns, 3);
}

void TestQtvrObjectImport::projectLoadsPicturesFromMovie()
{
    QTemporaryDir dir;
    auto original = QtvrFixture::makeProject(dir.path(), 3, 2, 1, 1,
                                             QStringLiteral("<control><startcolumn>2</startcolumn></control>"));
    QCOMPARE(createQtvrObject(original.get(), QtvrFixture::qtvrItem(original.get()), nullptr), 0);
    QFile file(dir.filePath(QStringLiteral("fromMovie.sfgr")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The movie name is relative and resolved against this project file's folder.
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object><filename>out/movie.mov</filename>"
               "<input><type>qtvr</type></input></object></spinforgeconfig>\n");
    file.close();

    BwObjectProject project;
    // Loading a qtvr input decodes the movie, so the grid and start column come from it and not
    // from this file.
    QCOMPARE(project.load(file.fileName(), nullptr), 0);
    QCOMPARE(project.columns, 3);
    QCOMPARE(project.rows, 2);
    QCOMPARE(project.config->control->startColumn(), 2);
    // Six slots, 3 columns times 2 rows, must each hold the picture of the same slot.
    QCOMPARE(wrongPicture(project, 6), -1);
}

// A project whose movie was moved still opens: it names the movie, keeps
// the grid it was saved with, has no pictures, and reads the movie again
// once pointed at its new place.
void TestQtvrObjectImport::movedMovieIsFoundAgain()
{
    QTemporaryDir dir;
    auto original = QtvrFixture::makeProject(dir.path(), 3, 2, 1, 1);
    QCOMPARE(createQtvrObject(original.get(), QtvrFixture::qtvrItem(original.get()), nullptr), 0);
    const QString file = movieProject(dir.path(), QStringLiteral("out/movie.mov"));
    {
        BwObjectProject saved;
        QCOMPARE(saved.load(file, nullptr), 0);
        // Saving with an empty name writes back to the project's own file, so it now records the
        // grid read from the movie.
        QCOMPARE(saved.save(QString(), nullptr), 0);
    }
    const QString moved = dir.filePath(QStringLiteral("moved/movie.mov"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("moved"))));
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("out/movie.mov")), moved));

    BwObjectProject project;
    TestProgress progress;
    // Loading succeeds despite the missing movie. The failure is reported once through progress,
    // not through the return value.
    QCOMPARE(project.load(file, &progress), 0);
    QCOMPARE(project.fileName, file);
    QCOMPARE(progress.errors.size(), 1);
    // The message names the movie by its isolated path, the form the loader reports.
    const QString missing = isolatedPath(dir.filePath(QStringLiteral("out/movie.mov")));
    QVERIFY2(progress.errors[0].startsWith(QStringLiteral("The QuickTime VR movie '%1' cannot be read: ").arg(missing)),
             qPrintable(progress.errors[0]));
    QCOMPARE((QList<int>{project.columns, project.rows}), (QList<int>{3, 2}));
    // A failed read must not mark the project as changed.
    QVERIFY(!project.isModified());
    QVERIFY(!std::unique_ptr<BwImage>(project.images[0]->getImage(nullptr)));

    project.config->setFilename(moved);
    // Re-initialising from the config reads the movie from its new place. The error count stays at
    // 1, so nothing new is reported.
    project.initFromConfig(&progress);
    QCOMPARE(progress.errors.size(), 1);
    QCOMPARE((QList<int>{project.columns, project.rows}), (QList<int>{3, 2}));
    QCOMPARE(wrongPicture(project, 6), -1);
}

// The time of a movie input ($t) is the movie file's.
void TestQtvrObjectImport::timeIsTheMovies()
{
    QTemporaryDir dir;
    auto original = QtvrFixture::makeProject(dir.path(), 2, 1, 1, 1);
    QCOMPARE(createQtvrObject(original.get(), QtvrFixture::qtvrItem(original.get()), nullptr), 0);
    QFile movie(dir.filePath(QStringLiteral("out/movie.mov")));
    QVERIFY(movie.open(QIODevice::ReadWrite));
    const QDateTime stamp(QDate(2019, 3, 4), QTime(5, 6));
    // The modification time is set on the movie so that $t has a known value to compare.
    QVERIFY(movie.setFileTime(stamp, QFileDevice::FileModificationTime));
    movie.close();

    BwObjectProject project;
    QCOMPARE(project.load(movieProject(dir.path(), QStringLiteral("out/movie.mov")), nullptr), 0);
    // Source information must be loaded before $t can be expanded.
    project.loadFirstSourceInfo();
    // $t is expected in the system locale's short format, so the check holds under any locale.
    QCOMPARE(project.expandVariables(QStringLiteral("$t")), QLocale::system().toString(stamp, QLocale::ShortFormat));
}

void TestQtvrObjectImport::foreignMovieImports_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("grid");
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    // Options are passed to the external maker. grid is the expected columns, rows, states and
    // frames. start is the expected column and row. title and author are the expected user data.
    QTest::newRow("half turn") << QStringList{"--grid", "6", "1", "1", "--pan", "0", "180", "90", "--text", "nam=Foreign"}
                               << QList<int>{6, 1, 1, 1} << QList<int>{3, 0} << "Foreign" << "";
    QTest::newRow("rows, compressed header")
        << QStringList{"--grid", "3", "2", "1", "--tilt", "90", "-90", "-45", "--compress", "--text", "aut=Bo"}
        << QList<int>{3, 2, 1, 1} << QList<int>{0, 1} << "" << "Bo";
    // Without user data in the movie, the title and author written into the project file (Mine,
    // Me) are kept.
    QTest::newRow("no user data keeps the project's")
        << QStringList{"--grid", "2", "1", "2", "--default-state", "2", "--no-udta"} << QList<int>{2, 1, 2, 1}
        << QList<int>{0, 0} << "Mine" << "Me";
    // One view per second, and views of several frames, at the time scales
    // other tools write.
    QTest::newRow("time scale 600, a view a second")
        << QStringList{"--grid", "6", "1", "1", "--time-scale", "600", "--frame-duration", "600"}
        << QList<int>{6, 1, 1, 1} << QList<int>{0, 0} << "" << "";
    QTest::newRow("time scale 3600, a view a second")
        << QStringList{"--grid", "4", "2", "1", "--time-scale", "3600", "--frame-duration", "3600", "--moov-first"}
        << QList<int>{4, 2, 1, 1} << QList<int>{0, 1} << "" << "";
    QTest::newRow("time scale 30, a view a second")
        << QStringList{"--grid", "5", "1", "1", "--time-scale", "30", "--frame-duration", "30"}
        << QList<int>{5, 1, 1, 1} << QList<int>{0, 0} << "" << "";
    QTest::newRow("picture track of its own time scale")
        << QStringList{"--grid", "6", "1", "1", "--time-scale", "600", "--media-time-scale", "30", "--frame-duration", "15"}
        << QList<int>{6, 1, 1, 1} << QList<int>{0, 0} << "" << "";
    QTest::newRow("views of three frames")
        << QStringList{"--grid", "4", "1", "1", "--frames", "3", "--time-scale", "600", "--frame-duration", "200"}
        << QList<int>{4, 1, 1, 3} << QList<int>{0, 0} << "" << "";
    QTest::newRow("states with two frames, time scale 3600")
        << QStringList{"--grid", "2", "1", "2", "--frames", "2", "--time-scale", "3600", "--frame-duration", "1800"}
        << QList<int>{2, 1, 2, 2} << QList<int>{0, 0} << "" << "";
}

// Movies of an independent writer import with their grid, start view,
// pictures and user data; every picture lands in its slot.
void TestQtvrObjectImport::foreignMovieImports()
{
    QFETCH(QStringList, options);
    QFETCH(QList<int>, grid);
    QFETCH(QList<int>, start);
    QFETCH(QString, title);
    QFETCH(QString, author);
    // The maker is a Python script, so the test skips when no interpreter is found.
    if (QtvrMaker::python().isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    const int views = grid[0] * grid[1] * grid[2];
    const int frames = grid[3];
    // Pictures are counted over all views and frames. For example, 2 * 1 * 2 views * 2 frames = 8.
    const int count = views * frames;
    const QString movie = dir.filePath(QStringLiteral("foreign.mov"));
    const QString made = QtvrMaker::make(movie, colourPictures(dir.path(), count), options);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // Confirms with an independent reader that the maker's movie holds what it was asked for
    // before import is judged.
    checkWithFfprobe(movie, count, options);
    // A failed check inside the helper only leaves the helper, so the test stops here itself.
    if (QTest::currentTestFailed())
        return;

    BwObjectProject project;
    TestProgress progress;
    const QString file = movieProject(dir.path(), QStringLiteral("foreign.mov"),
                                      QStringLiteral("<userdata><title>Mine</title><author>Me</author></userdata>"));
    QCOMPARE(project.load(file, &progress), 0);
    QCOMPARE((QList<int>{project.columns, project.rows, project.states, project.animations}), grid);
    QCOMPARE((QList<int>{project.config->control->startColumn(), project.config->control->startRow()}), start);
    QCOMPARE(project.config->userdata->title(), title);
    QCOMPARE(project.config->userdata->author(), author);
    // The frames of a view follow one another in the movie; the grid holds
    // whole grids one frame after another.
    for (int i = 0; i < count; ++i) {
        // Slot i holds view i % views in frame i / views. In the movie each view's frames are
        // consecutive. For example, with 4 views of 3 frames, slot 5 is view 1, frame 1, which is
        // sample 1 * 3 + 1 = 4.
        const int sample = (i % views) * frames + i / views;
        std::unique_ptr<BwImage> picture(project.images[i]->getImage(&progress));
        QVERIFY2(picture, qPrintable(QString::number(i)));
        const QImage image = picture->toQImage();
        const QColor got = image.pixelColor(image.width() / 2, image.height() / 2);
        QVERIFY2(qAbs(got.hue() - QtvrFixture::colour(sample).hue()) < 8, qPrintable(QString::number(i)));
    }
    // Reading every picture must report nothing through progress.
    QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
}

void TestQtvrObjectImport::brokenMovieFailsImport_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("says");
    // count is how many pictures the maker gets (0 means a plain movie from ffmpeg). says is text
    // the single error message must contain.
    QTest::newRow("cut short") << QStringList{"--grid", "4", "1", "1", "--moov-first", "--truncate", "500"} << 4
                               << "damaged";
    // The header claims 48 views but the movie holds only 24 pictures.
    QTest::newRow("12 x 4 with 24 pictures") << QStringList{"--grid", "12", "4", "1"} << 24 << "damaged";
    QTest::newRow("300 x 300") << QStringList{"--grid", "300", "300", "1"} << 2 << "damaged";
    QTest::newRow("largest grid the header holds")
        << QStringList{"--grid", "4294967295", "4294967295", "1"} << 2 << "4294967295 x 4294967295 x 1 views";
    QTest::newRow("views lasting more pictures than it holds")
        << QStringList{"--grid", "4", "1", "1", "--frames", "2", "--frame-duration", "600"} << 4 << "4 x 1 x 1 views x 2 frames";
    QTest::newRow("ordinary movie") << QStringList() << 0 << "not a QuickTime VR object movie";
}

// A damaged movie is reported by name instead of imported with black
// pictures; the project opens without pictures.
void TestQtvrObjectImport::brokenMovieFailsImport()
{
    QFETCH(QStringList, options);
    QFETCH(int, count);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString movie = dir.filePath(QStringLiteral("broken.mov"));
    // Broken QuickTime VR movies come from the Python maker. The plain movie comes from ffmpeg, so
    // each branch skips on its own tool.
    if (count > 0) {
        if (QtvrMaker::python().isEmpty())
            QSKIP("python3 is not installed");
        const QString made = QtvrMaker::make(movie, colourPictures(dir.path(), count), options);
        QVERIFY2(made.isEmpty(), qPrintable(made));
    } else {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        QProcess process;
        // One second of ffmpeg's test pattern at 5 frames per second makes an ordinary movie with
        // no VR data.
        process.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=5:duration=1", movie});
        QVERIFY(process.waitForFinished(-1));
        QCOMPARE(process.exitCode(), 0);
    }
    BwObjectProject project;
    TestProgress progress;
    // The load itself succeeds, but no movie is kept. The single error names the file.
    QCOMPARE(project.load(movieProject(dir.path(), QStringLiteral("broken.mov")), &progress), 0);
    QVERIFY(!project.qtvrMovie);
    QCOMPARE(progress.errors.size(), 1);
    QVERIFY2(progress.errors[0].contains(says) && progress.errors[0].contains(QStringLiteral("broken.mov")),
             qPrintable(progress.errors[0]));
    // No minus sign before a digit is allowed, so no negative count or return code leaks into the
    // message.
    QVERIFY2(!progress.errors[0].contains(QRegularExpression(QStringLiteral("-[0-9]"))), qPrintable(progress.errors[0]));
}

void TestQtvrObjectImport::damagedPictureIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("mask");
    // Eight rows: each of four kinds of damage, applied either to a picture or to its hotspot
    // mask.
    for (bool mask : {false, true}) {
        for (const char *damage : {"not a picture", "cut in half", "middle zeroed", "empty"})
            QTest::addRow("%s%s", mask ? "hotspot picture " : "", damage) << QString(damage) << mask;
    }
}

// A picture of a movie that is not whole is refused by name, as a damaged
// picture file is; the movie's other pictures read as before.
void TestQtvrObjectImport::damagedPictureIsRefused()
{
    QFETCH(QString, damage);
    QFETCH(bool, mask);
    if (QtvrMaker::python().isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    const QImage detailed = DamagedJpeg::detailedPicture(160, 120);
    QStringList pictures;
    QStringList masks;
    // Three slots each get the same detailed picture and an 8-bit indexed PNG of it as a mask.
    for (int i = 0; i < 3; ++i) {
        pictures << dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        masks << dir.filePath(QStringLiteral("m%1.png").arg(i));
        QVERIFY(detailed.save(pictures.last(), "JPG", 90));
        QVERIFY(detailed.convertToFormat(QImage::Format_Indexed8).save(masks.last(), "PNG"));
    }
    // Only slot 1 is damaged, so slots 0 and 2 show that the rest of the movie still reads.
    const QString spoilt = mask ? masks[1] : pictures[1];
    QFile file(spoilt);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = DamagedJpeg::damaged(file.readAll(), damage);
    // The file is emptied and rewritten from the start, so a shorter damaged copy leaves no old
    // bytes behind.
    QVERIFY(file.resize(0) && file.seek(0) && file.write(bytes) == bytes.size());
    file.close();
    QStringList options{"--size", "160", "120"};
    // One --mask per picture makes the maker write a hotspot track alongside the pictures.
    for (const QString &name : masks)
        options << "--mask" << name;
    const QString made = QtvrMaker::make(dir.filePath(QStringLiteral("spoilt.mov")), pictures, options);
    QVERIFY2(made.isEmpty(), qPrintable(made));

    BwObjectProject project;
    TestProgress progress;
    QCOMPARE(project.load(movieProject(dir.path(), QStringLiteral("spoilt.mov")), &progress), 0);
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<BwImage> picture(mask ? project.images[i]->getHotspotImage(&progress)
                                              : project.images[i]->getImage(&progress));
        // Only the damaged slot reads as null. The others still decode.
        QCOMPARE(bool(picture), i != 1);
    }
    // The message numbers pictures from 1, so slot 1 is "2". The words "Hotspot picture" are used
    // when the mask was damaged.
    const QString says = QStringLiteral("%1 2 of the movie '%2' is damaged.")
                             .arg(mask ? QStringLiteral("Hotspot picture") : QStringLiteral("Picture"),
                                  isolatedPath(dir.filePath(QStringLiteral("spoilt.mov"))));
    QVERIFY2(progress.errors.contains(says), qPrintable(progress.errors.join('\n')));
}

QTEST_MAIN(TestQtvrObjectImport)
#include "tst_qtvrobjectimport.moc"
