#include "project/bwobjectproject.h"

#include "publish/quicktime/qtvrobjectwriter.h"
#include "qtvrfixture.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjectuserdata.h"
#include "quicktime/quicktimevrobjectfile.h"

#include "testprogress.h"
#include "qtvrmaker.h"
#include "image/bwimage.h"

#include <QFile>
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
    void foreignMovieImports_data();
    void foreignMovieImports();
    void brokenMovieFailsImport_data();
    void brokenMovieFailsImport();
};

namespace {

// A project file in `folder` whose input is the movie `movie`, with the given user data.
QString movieProject(const QString &folder, const QString &movie, const QString &userdata = QString())
{
    const QString name = folder + QStringLiteral("/fromMovie.sfgr");
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object><filename>%1</filename>"
                              "<input><type>qtvr</type></input>%2</object></spinforgeconfig>\n")
                   .arg(movie, userdata)
                   .toUtf8());
    return name;
}

// JPEG pictures of the fixture's colours.
QStringList colourPictures(const QString &folder, int count)
{
    QStringList files;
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

    auto imported = QtvrFixture::makeProject(dir.path() + QStringLiteral("/other"), 1, 1, 1, 1);
    imported->qtvrMovie = std::make_unique<QuickTimeVrObjectFile>();
    QCOMPARE(imported->qtvrMovie->openFile(dir.filePath(QStringLiteral("out/movie.mov"))), 0);
    QCOMPARE(imported->decodeQTVRObject(), 0);

    QCOMPARE((QList<int>{imported->columns, imported->rows, imported->states, imported->animations}), grid);
    SfgConfigObjectControl *control = imported->config->control;
    QCOMPARE((QList<int>{control->startColumn(), control->startRow(), control->startState()}), start);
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
    QCOMPARE(imported->qtvrMovie->sampleCount(imported->qtvrImageTrack),
             grid[0] * grid[1] * grid[2] * grid[3]);
}

void TestQtvrObjectImport::withoutMovieNothingChanges()
{
    QTemporaryDir dir;
    auto project = QtvrFixture::makeProject(dir.path(), 3, 1, 1, 1);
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
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object><filename>out/movie.mov</filename>"
               "<input><type>qtvr</type></input></object></spinforgeconfig>\n");
    file.close();

    BwObjectProject project;
    QCOMPARE(project.load(file.fileName(), nullptr), 0);
    QCOMPARE(project.columns, 3);
    QCOMPARE(project.rows, 2);
    QCOMPARE(project.config->control->startColumn(), 2);
    for (int i = 0; i < 6; ++i) {
        std::unique_ptr<BwImage> picture(project.images[i]->getImage(nullptr));
        QVERIFY2(picture, qPrintable(QString::number(i)));
        const QImage image = picture->toQImage();
        const QColor got = image.pixelColor(image.width() / 2, image.height() / 2);
        QVERIFY2(qAbs(got.hue() - QtvrFixture::colour(i).hue()) < 8, qPrintable(QString::number(i)));
    }

    // A movie that cannot be read is refused with a clear message.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("out/movie.mov"))));
    BwObjectProject missing;
    QVERIFY(missing.load(file.fileName(), nullptr) != 0);
}

void TestQtvrObjectImport::foreignMovieImports_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("grid");
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("author");
    QTest::newRow("half turn") << QStringList{"--grid", "6", "1", "1", "--pan", "0", "180", "90", "--text", "nam=Foreign"}
                               << QList<int>{6, 1, 1} << QList<int>{3, 0} << "Foreign" << "";
    QTest::newRow("rows, compressed header")
        << QStringList{"--grid", "3", "2", "1", "--tilt", "90", "-90", "-45", "--compress", "--text", "aut=Bo"}
        << QList<int>{3, 2, 1} << QList<int>{0, 1} << "" << "Bo";
    QTest::newRow("no user data keeps the project's")
        << QStringList{"--grid", "2", "1", "2", "--default-state", "2", "--no-udta"} << QList<int>{2, 1, 2}
        << QList<int>{0, 0} << "Mine" << "Me";
}

// Movies of an independent writer import with their grid, start view,
// pictures and user data.
void TestQtvrObjectImport::foreignMovieImports()
{
    QFETCH(QStringList, options);
    QFETCH(QList<int>, grid);
    QFETCH(QList<int>, start);
    QFETCH(QString, title);
    QFETCH(QString, author);
    if (QtvrMaker::python().isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    const int count = grid[0] * grid[1] * grid[2];
    const QString movie = dir.filePath(QStringLiteral("foreign.mov"));
    const QString made = QtvrMaker::make(movie, colourPictures(dir.path(), count), options);
    QVERIFY2(made.isEmpty(), qPrintable(made));

    BwObjectProject project;
    TestProgress progress;
    const QString file = movieProject(dir.path(), QStringLiteral("foreign.mov"),
                                      QStringLiteral("<userdata><title>Mine</title><author>Me</author></userdata>"));
    QCOMPARE(project.load(file, &progress), 0);
    QCOMPARE((QList<int>{project.columns, project.rows, project.states}), grid);
    QCOMPARE((QList<int>{project.config->control->startColumn(), project.config->control->startRow()}), start);
    QCOMPARE(project.config->userdata->title(), title);
    QCOMPARE(project.config->userdata->author(), author);
    for (int i : {0, count - 1}) {
        std::unique_ptr<BwImage> picture(project.images[i]->getImage(nullptr));
        QVERIFY2(picture, qPrintable(QString::number(i)));
        const QImage image = picture->toQImage();
        const QColor got = image.pixelColor(image.width() / 2, image.height() / 2);
        QVERIFY2(qAbs(got.hue() - QtvrFixture::colour(i).hue()) < 8, qPrintable(QString::number(i)));
    }
    QVERIFY(progress.errors.isEmpty());
}

void TestQtvrObjectImport::brokenMovieFailsImport_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("says");
    QTest::newRow("cut short") << QStringList{"--grid", "4", "1", "1", "--moov-first", "--truncate", "500"} << 4
                               << "damaged";
    QTest::newRow("12 x 4 with 24 pictures") << QStringList{"--grid", "12", "4", "1"} << 24 << "damaged";
    QTest::newRow("300 x 300") << QStringList{"--grid", "300", "300", "1"} << 2 << "damaged";
    QTest::newRow("ordinary movie") << QStringList() << 0 << "not a QuickTime VR object movie";
}

// A damaged movie is refused with a message instead of imported with black
// pictures; the project stays as it was.
void TestQtvrObjectImport::brokenMovieFailsImport()
{
    QFETCH(QStringList, options);
    QFETCH(int, count);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString movie = dir.filePath(QStringLiteral("broken.mov"));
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
        process.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=5:duration=1", movie});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
    }
    BwObjectProject project;
    TestProgress progress;
    QVERIFY(project.load(movieProject(dir.path(), QStringLiteral("broken.mov")), &progress) != 0);
    QCOMPARE(progress.errors.size(), 1);
    QVERIFY2(progress.errors[0].contains(says) && progress.errors[0].contains(QStringLiteral("broken.mov")),
             qPrintable(progress.errors[0]));
}

QTEST_MAIN(TestQtvrObjectImport)
#include "tst_qtvrobjectimport.moc"
