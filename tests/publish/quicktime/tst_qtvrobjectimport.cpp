#include "project/bwobjectproject.h"

#include "publish/quicktime/qtvrobjectwriter.h"
#include "qtvrfixture.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjectuserdata.h"
#include "quicktime/quicktimevrobjectfile.h"

#include "image/bwimage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A project written as a movie and decoded again comes back the same.
class TestQtvrObjectImport : public QObject
{
    Q_OBJECT

private slots:
    void projectSurvivesRoundTrip_data();
    void projectSurvivesRoundTrip();
    void withoutMovieNothingChanges();
    void projectLoadsPicturesFromMovie();
};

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

QTEST_MAIN(TestQtvrObjectImport)
#include "tst_qtvrobjectimport.moc"
