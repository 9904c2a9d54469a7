/*
 * Tests droplet creation. DropletBuilder::build writes a folder holding an executable launcher, a
 * project file and a desktop entry. That launcher is then run as a separate process on folders
 * with hostile names. The tests also cover refusal of an existing target, desktopExecQuote
 * escaping, and how the six check boxes of DlgCreateObjectDroplet map to command-line arguments. A
 * single project, loaded in initTestCase, serves every test, and all output goes under one
 * temporary folder.
 */
#include "app/dlgcreateobjectdroplet.h"
#include "app/dropletbuilder.h"
#include "foundation/bwtexthelpers.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "skin/skinconfigmaps.h"
#include "testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Droplets: built into a folder, run on dropped files through batch mode.
class TestDropletBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dropletExportsDroppedFolders();
    void existingTargetIsRefused();
    void desktopExecQuote_data();
    void desktopExecQuote();
    void dialogArguments_data();
    void dialogArguments();

private:
    // Root for every droplet and picture folder in the run. QTemporaryDir deletes it when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Loaded once from the built-in new-project resource and shared by all tests.
    BwObjectProject m_project;
};

void TestDropletBuilder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(m_project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr), int(BwObjectProject::LoadOk));
}

// Launching the droplet with a folder whose path holds blanks, quotes and
// shell characters runs the export on exactly that folder.
void TestDropletBuilder::dropletExportsDroppedFolders()
{
    // The target name holds quotes, an apostrophe and $HOME, so any quoting mistake in the
    // launcher would alter the path or expand the variable.
    const QString target = m_dir.filePath(QStringLiteral("My \"first\" droplet's $HOME"));
    QString error;
    QVERIFY2(DropletBuilder::build(target, &m_project, {QStringLiteral("--nooutput"), QStringLiteral("--createprojectfile")},
                                   TestPaths::program(), &error),
             qPrintable(error));
    QVERIFY(QFileInfo(target + QStringLiteral("/droplet")).isExecutable());
    QVERIFY(QFile::exists(target + QStringLiteral("/droplet.sfgr")));
    QVERIFY(QFile::exists(target + QStringLiteral("/Spinforge Droplet.desktop")));

    QStringList folders;
    // Backticks, an ampersand, a semicolon and $( ) in these names would run commands or split the
    // path if the launcher passed them unquoted to a shell.
    for (const QString &name : {QStringLiteral("shots `one` & \"two\""), QStringLiteral("it's; $(true)")}) {
        const QString folder = m_dir.filePath(name);
        QVERIFY(QDir().mkpath(folder));
        // Twelve 8x8 grey PNGs are written, named 00 to 11, with i=3 becoming 03.png. The
        // empty-folder case below shows that a wrong count fails.
        for (int i = 0; i < 12; ++i) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::gray);
            QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(folder).arg(i, 2, 10, QLatin1Char('0'))));
        }
        folders.append(folder);
    }

    const QString home = m_dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    QProcess launcher;
    // The launcher runs with the environment TestPaths builds around a separate home folder inside
    // the temporary root.
    launcher.setProcessEnvironment(TestPaths::programEnvironment(home));
    launcher.start(target + QStringLiteral("/droplet"), folders);
    // -1 waits with no timeout, since the export runs over every dropped folder.
    QVERIFY(launcher.waitForFinished(-1));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QVERIFY2(launcher.exitCode() == 0, launcher.readAllStandardError().constData());
    for (const QString &folder : folders) {
        // --createprojectfile writes <folder>/<folder name>.sfgr, for example .../empty
        // folder/empty folder.sfgr.
        const QString written = folder + QLatin1Char('/') + QFileInfo(folder).fileName() + QStringLiteral(".sfgr");
        QVERIFY2(QFile::exists(written), qPrintable(written));
    }

    // A folder with the wrong number of pictures makes the droplet fail.
    const QString empty = m_dir.filePath(QStringLiteral("empty folder"));
    QVERIFY(QDir().mkpath(empty));
    // The same QProcess is reused. A folder with no pictures must exit with code 1 and report the
    // count 0.
    launcher.start(target + QStringLiteral("/droplet"), {empty});
    QVERIFY(launcher.waitForFinished(-1));
    QCOMPARE(launcher.exitCode(), 1);
    QVERIFY(launcher.readAllStandardError().contains("Number of images in the folder (0)"));
}

void TestDropletBuilder::existingTargetIsRefused()
{
    const QString target = m_dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkpath(target));
    QString error;
    QVERIFY(!DropletBuilder::build(target, &m_project, {}, TestPaths::program(), &error));
    // The error embeds the target path through isolatedPath.
    QCOMPARE(error, QStringLiteral("Droplet '%1' already exists! Please select a different name.").arg(isolatedPath(target)));
    // The folder is still empty, so a refused build wrote nothing into it.
    QVERIFY(QDir(target).isEmpty());
}

void TestDropletBuilder::desktopExecQuote_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("blank") << "/a b/droplet" << "\"/a b/droplet\"";
    QTest::newRow("reserved characters") << "/x\"$`\\y" << "\"/x\\\\\"\\\\$\\\\`\\\\\\\\y\"";
    // % is doubled so the path is not read as a field code: /100%F becomes "/100%%F".
    QTest::newRow("field code") << "/100%F" << "\"/100%%F\"";
}

void TestDropletBuilder::desktopExecQuote()
{
    QFETCH(QString, argument);
    QTEST(DropletBuilder::desktopExecQuote(argument), "quoted");
}

void TestDropletBuilder::dialogArguments_data()
{
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QList<int>{} << QStringList{};
    // Indices follow findChildren order. Checking boxes 1 and 4 yields --nooutput and then
    // --askvp.
    QTest::newRow("viewing parameters and no output") << QList<int>{1, 4} << QStringList{"--nooutput", "--askvp"};
    QTest::newRow("all, last box first")
        << QList<int>{0, 1, 2, 3, 4, 5}
        << QStringList{"--foreground", "--nooutput", "--createprojectfile", "--askud", "--askvp", "--askprocess"};
}

void TestDropletBuilder::dialogArguments()
{
    QFETCH(QList<int>, checked);
    DlgCreateObjectDroplet dialog(&m_project);
    const QList<QCheckBox *> boxes = dialog.findChildren<QCheckBox *>();
    // The index-based rows rely on exactly six boxes, in this order.
    QCOMPARE(boxes.size(), 6);
    for (int index : checked)
        boxes.at(index)->setChecked(true);
    QTEST(dialog.getCmdArguments(), "arguments");
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The config maps are filled before qExec, so they are ready when initTestCase loads the
    // project.
    initConfigMaps();
    initObjectConfigMaps();
    TestDropletBuilder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dropletbuilder.moc"
