/*
 * Tests free system helpers: CPU count, total memory, bwSleep and the app data directory. It also
 * tests copyDirectory into fresh and older read-only destinations, with a folder link looping
 * back, with the destination inside the source, and from Qt resources. The last case checks
 * restoreGeneralSettingsGroup on a settings file holding its group as "[%General]". initTestCase
 * switches on QStandardPaths test mode before any case runs, so the standard locations these cases
 * use point at test locations.
 */
#include "foundation/bwsystemhelpers.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    // Creates any missing parent folders first. A failed open returns only from this helper.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // "<missing>" keeps an absent file from comparing equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below root, relative to it, sorted.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    // Only files are listed, hidden ones included, so a copied ".hidden" would show up in the
    // result.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

class TestBwSystemHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void machine();
    void sleep();
    void appDataDirectory();
    void copyDirectory_data();
    void copyDirectory();
    void copyDirectoryFromResources();
    void generalSettingsSurviveARestart();
};

void TestBwSystemHelpers::initTestCase()
{
    // Must run before any path is looked up, so every case sees the test locations.
    QStandardPaths::setTestModeEnabled(true);
}

void TestBwSystemHelpers::machine()
{
    const int cpus = getCpuCount();
    QVERIFY(cpus >= 1);
    // A second call must return the same count.
    QCOMPARE(getCpuCount(), cpus);
    QVERIFY(getTotalSystemMemory() > 0);
}

void TestBwSystemHelpers::sleep()
{
    bwSleep(0);
    // Zero and negative durations must simply return. Only the 30 ms call is timed.
    bwSleep(-5);
    QElapsedTimer timer;
    timer.start();
    bwSleep(30);
    QVERIFY(timer.elapsed() >= 30);
}

void TestBwSystemHelpers::appDataDirectory()
{
    const QDir dir = getAppDataDirectory();
    // The helper must give the test-mode generic data location and create it if needed.
    QCOMPARE(dir.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QVERIFY(dir.exists());
}

void TestBwSystemHelpers::copyDirectory_data()
{
    QTest::addColumn<QString>("layout");

    QTest::newRow("fresh destination") << "fresh";
    QTest::newRow("older read-only copy") << "readonly";
    QTest::newRow("folder link back up") << "loop";
    QTest::newRow("destination inside source") << "inside";
}

void TestBwSystemHelpers::copyDirectory()
{
    QFETCH(QString, layout);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString src = temp.filePath(QStringLiteral("src"));
    QString dst = temp.filePath(QStringLiteral("dst"));
    writeFile(src + "/a.txt", "new a");
    writeFile(src + "/sub/b.txt", "b");
    writeFile(src + "/.hidden", "h");

    if (layout == "readonly") {
        writeFile(dst + "/a.txt", "old a");
        // The old a.txt is read-only, yet it must still end up holding "new a".
        QVERIFY(QFile::setPermissions(dst + "/a.txt", QFile::ReadOwner));
        writeFile(dst + "/keep.txt", "k");
        // A name in Qt's temporary-file form, which must be gone after the copy.
        writeFile(dst + "/qt_temp.123456", "t");
    } else if (layout == "loop") {
        // sub/loop points back at src, so following it would copy without end.
        QVERIFY(QFile::link(src, src + "/sub/loop"));
    } else if (layout == "inside") {
        // The destination lies inside the source, so the copy must not copy itself into itself.
        dst = src + "/zz";
    }

    ::copyDirectory(QDir(src), QDir(dst));

    // ".hidden" appears in no expectation, so hidden files are not copied, and nothing appears
    // below sub/loop or zz. Only in "readonly" does keep.txt, already there, stay, while the
    // qt_temp file is gone.
    QStringList expected{"a.txt", "sub/b.txt"};
    if (layout == "readonly")
        expected << "keep.txt";
    expected.sort();
    QCOMPARE(filesBelow(dst), expected);
    QCOMPARE(readFile(dst + "/a.txt"), QByteArray("new a"));
    QCOMPARE(readFile(dst + "/sub/b.txt"), QByteArray("b"));
}

void TestBwSystemHelpers::copyDirectoryFromResources()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString source = QStringLiteral(":/qpdf");
    // The resource folder's own listing is the expectation, and it must not be empty.
    const QStringList expected = QDir(source).entryList(QDir::Files, QDir::Name);
    QVERIFY(!expected.isEmpty());

    // The second copy replaces the read-only files the first one made.
    for (int round = 0; round < 2; ++round) {
        ::copyDirectory(QDir(source), QDir(temp.path()));
        // The second round must end with the same files and bytes as the first.
        QCOMPARE(filesBelow(temp.path()), expected);
        for (const QString &name : expected)
            QCOMPARE(readFile(temp.filePath(name)), readFile(source + "/" + name));
    }
}

// The settings file as the previous run left it: Qt wrote the group "general"
// as "[%General]", which a new run reads as "General".
void TestBwSystemHelpers::generalSettingsSurviveARestart()
{
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    // The organization and application names just set decide the default file, so this is the file
    // that QSettings() reads below.
    const QString path = QSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[%General]\nlanguage=de\nquitlastwindow=false\n\n[output]\nimmediatecreate=false\n");
    }
    QSettings().sync();
    // Before the restore the key is read under "General", capitalised.
    QCOMPARE(QSettings().value(QStringLiteral("General/language")).toString(), QStringLiteral("de"));

    // After the restore the keys sit under "general", the output group keeps its value, and
    // nothing is left under "General".
    restoreGeneralSettingsGroup();
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("general/language")).toString(), QStringLiteral("de"));
    QCOMPARE(settings.value(QStringLiteral("general/quitlastwindow")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("output/immediatecreate")).toBool(), false);
    QVERIFY(!settings.contains(QStringLiteral("General/language")));
    settings.sync();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Written back to disk, the group appears again as "[%General]", the form in which Qt stores
    // "general".
    QVERIFY2(file.readAll().contains("[%General]\nlanguage=de"), qPrintable(path));
}

QTEST_GUILESS_MAIN(TestBwSystemHelpers)
#include "tst_bwsystemhelpers.moc"
