/*
 * Tests first-start setup. installBuiltinFolders copies built-in resources into the user folders
 * named in QSettings and records the build revision under install/version. scheduleUpdateCheck
 * sets the global flagCheckVersion and versioncheck/lastcheck. updateHintSize sets
 * tiledImageManager.limit. init runs before every test: it clears all settings, points the four
 * folder settings at a new subfolder and resets the global flag. Settings, that flag and the tile
 * manager are process-wide state, which each test sets up or restores itself.
 */
#include "app/firststart.h"
#include "image/bwtiledimagemanager.h"
#include "publish/flash/flashfile.h"
#include "publish/html5/htmltemplate.h"
#include "skin/skin.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Installing the built-in folders, scheduling the update check and sizing
// the tile cache.
class TestFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void installKeepsUserChanges();
    void emptiedFolderIsFilledAgain();
    void everyFolderFilled_data();
    void everyFolderFilled();
    void genericFlashPlayerComesWithTheTemplates();
    void schedule_data();
    void schedule();
    void threeWindowsScheduleOneCheck();
    void hintSize_data();
    void hintSize();

private:
    // Path of the default skin in the current skins folder, which init changes before every test.
    QString installedSkin() const { return m_skins.filePath(QStringLiteral("default.bwsk")); }
    QTemporaryDir m_dir;
    QDir m_skins;
};

void TestFirstStart::init()
{
    QSettings settings;
    // Clearing removes install/version and every versioncheck key, so each test starts as a first
    // start.
    settings.clear();
    // Every test installs into fresh folders.
    const QString base = m_dir.filePath(QString::number(QDateTime::currentMSecsSinceEpoch()));
    settings.setValue(QStringLiteral("general/skin/dir"), base + QStringLiteral("/skins"));
    settings.setValue(QStringLiteral("general/html/dir"), base + QStringLiteral("/templates"));
    settings.setValue(QStringLiteral("general/controller/dir"), base + QStringLiteral("/controllers"));
    settings.setValue(QStringLiteral("general/turntable/dir"), base + QStringLiteral("/turntables"));
    // Only the skins folder is created here, while everyFolderFilled still expects files in the
    // other three.
    QDir().mkpath(base + QStringLiteral("/skins"));
    m_skins = QDir(base + QStringLiteral("/skins"));
    flagCheckVersion = false;
}

static QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unopenable file gives an empty array, so comparisons against expected content fail
    // instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

static void overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY here returns only from this helper, so the calling test goes on after a failed open.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void TestFirstStart::installKeepsUserChanges()
{
    const QByteArray builtIn = readAll(QStringLiteral(":/resources/skins/default.bwsk"));
    QVERIFY(!builtIn.isEmpty());

    installBuiltinFolders();
    // After the first install, install/version holds this build's revision.
    QCOMPARE(QSettings().value(QStringLiteral("install/version")).toString(), QStringLiteral("10618")); // this build's revision
    QCOMPARE(readAll(installedSkin()), builtIn);

    // Another revision replaces what it installed, but not what the user changed.
    overwrite(installedSkin(), "changed by the user");
    // A differing stored revision makes the next call act as an upgrade.
    QSettings().setValue(QStringLiteral("install/version"), QStringLiteral("9000"));
    installBuiltinFolders();
    QCOMPARE(readAll(installedSkin()), QByteArray("changed by the user"));

    // Third pass: the default skin is removed, an own skin is added and the revision differs. Only
    // the default comes back, and the own file is untouched.
    QFile::remove(installedSkin());
    overwrite(m_skins.filePath(QStringLiteral("mine.bwsk")), "own skin");
    QSettings().setValue(QStringLiteral("install/version"), QStringLiteral("9000"));
    installBuiltinFolders();
    QCOMPARE(readAll(installedSkin()), builtIn);
    QCOMPARE(readAll(m_skins.filePath(QStringLiteral("mine.bwsk"))), QByteArray("own skin"));
}

void TestFirstStart::emptiedFolderIsFilledAgain()
{
    installBuiltinFolders();
    // Same revision with the folder still filled: nothing is copied.
    QFile::remove(installedSkin());
    overwrite(m_skins.filePath(QStringLiteral("mine.bwsk")), "own skin");
    installBuiltinFolders();
    // mine.bwsk keeps the folder non-empty, so under the same revision nothing is copied back.
    QVERIFY(!QFile::exists(installedSkin()));

    // Same revision with the folder emptied: copied again.
    QFile::remove(m_skins.filePath(QStringLiteral("mine.bwsk")));
    installBuiltinFolders();
    QVERIFY(QFile::exists(installedSkin()));
}

void TestFirstStart::everyFolderFilled_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("file");
    QTest::newRow("skins") << "general/skin/dir" << "default.bwsk";
    QTest::newRow("page templates") << "general/html/dir" << "html5/normal.bwt";
    QTest::newRow("Flash 8 controllers") << "general/controller/dir" << "controller.swf";
    QTest::newRow("turntable scripts") << "general/turntable/dir" << "generic-stepper.qs";
}

// A first start fills each of the user's folders.
void TestFirstStart::everyFolderFilled()
{
    QFETCH(QString, setting);
    QFETCH(QString, file);
    installBuiltinFolders();
    const QDir folder(QSettings().value(setting).toString());
    // Size > 0 proves the file both exists and has content. The file column may include a
    // subfolder, as in html5/normal.bwt.
    QVERIFY2(QFileInfo(folder.filePath(file)).size() > 0, qPrintable(folder.filePath(file)));
}

void TestFirstStart::genericFlashPlayerComesWithTheTemplates()
{
    installBuiltinFolders();
    const QString player = HtmlTemplate::defaultDirectory(QStringLiteral("html5")).filePath(QStringLiteral("spinforge_player.swf"));
    QVERIFY(QFile::exists(HtmlTemplate::defaultDirectory(QStringLiteral("html5")).filePath(QStringLiteral("normal.bwt"))));
    // CWS is the signature of a compressed SWF file.
    QVERIFY(readAll(player).startsWith("CWS"));
    FlashFile swf;
    QVERIFY(swf.openFile(player));
    QCOMPARE(swf.error(), QString());
    QVERIFY(swf.findAbcFile() >= 0);
    // The body must carry the metadata strings, including this build's revision in the creator
    // tool.
    const QByteArray body = swf.toData(false);
    for (const char *text : {"xmlns:dc='http://purl.org/dc/elements/1.1/'", "<dc:source>Generic Spinforge player</dc:source>",
                             "/10618</xmp:CreatorTool>"})
        QVERIFY2(body.contains(text), text);

    // Templates in place for this revision: not written again.
    QFile::remove(player);
    installBuiltinFolders();
    QVERIFY(!QFile::exists(player));
    // Another revision installs the templates and the player again.
    QSettings().setValue(QStringLiteral("install/version"), QStringLiteral("9000"));
    installBuiltinFolders();
    QVERIFY(QFile::exists(player));
}

void TestFirstStart::schedule_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("beta");
    QTest::addColumn<QString>("feed");
    QTest::addColumn<qint64>("sinceLast");
    QTest::addColumn<bool>("due");

    const QString feed = QStringLiteral("https://feed.test/appcast.xml");
    // Beta is due only after more than 86400 seconds, so exactly a day is not due and the
    // comparison is strict.
    QTest::newRow("beta, a day and a second") << true << true << feed << qint64(86401) << true;
    QTest::newRow("beta, exactly a day") << true << true << feed << qint64(86400) << false;
    QTest::newRow("stable, a day and a second") << true << false << feed << qint64(86401) << false;
    // Stable waits more than 604800 seconds, so a day and a second is not enough.
    QTest::newRow("stable, a week and a second") << true << false << feed << qint64(604801) << true;
    // Disabled checks or a missing feed are never due, however long it has been.
    QTest::newRow("disabled") << false << false << feed << qint64(10000000) << false;
    QTest::newRow("no feed set") << true << false << QString() << qint64(10000000) << false;
}

void TestFirstStart::schedule()
{
    QFETCH(bool, enabled);
    QFETCH(bool, beta);
    QFETCH(qint64, sinceLast);
    QFETCH(bool, due);
    // The fixed last check and the explicit now = last + sinceLast keep the wall clock out of the
    // test.
    const qint64 last = 1700000000;
    QSettings settings;
    settings.setValue(QStringLiteral("versioncheck/enabled"), enabled);
    settings.setValue(QStringLiteral("versioncheck/enabledbeta"), beta);
    settings.setValue(QStringLiteral("versioncheck/lastcheck"), last);
    QFETCH(QString, feed);
    if (!feed.isEmpty())
        settings.setValue(QStringLiteral("versioncheck/url"), feed);

    scheduleUpdateCheck(last + sinceLast);
    QCOMPARE(flagCheckVersion, due);
    // When due, lastcheck moves to now. For example, beta with 86401 stores 1700086401. Otherwise
    // it stays at 1700000000.
    QCOMPARE(settings.value(QStringLiteral("versioncheck/lastcheck")).toLongLong(), due ? last + sinceLast : last);
}

void TestFirstStart::threeWindowsScheduleOneCheck()
{
    const qint64 now = 1700000000;
    QSettings().setValue(QStringLiteral("versioncheck/url"), QStringLiteral("https://feed.test/appcast.xml"));
    int scheduled = 0;
    for (int window = 0; window < 3; ++window) {
        // The calls run one second apart. After the first due call records the time as lastcheck,
        // the next two fall inside the interval.
        scheduleUpdateCheck(now + window);
        if (flagCheckVersion)
            ++scheduled;
        // The flag is reset so each call is counted on its own.
        flagCheckVersion = false;
    }
    QCOMPARE(scheduled, 1);
}

void TestFirstStart::hintSize_data()
{
    QTest::addColumn<QVariant>("memory");
    QTest::addColumn<int>("limit");

    // Unset and 300 both select the automatic size, rounded down to a multiple of 4, so 1003
    // becomes 1000. Other values give four times the setting: 299 gives 1196 and 301 gives 1204.
    QTest::newRow("unset is automatic") << QVariant() << BwTiledImageManager::defaultCacheSize() / 4 * 4;
    QTest::newRow("300 is automatic") << QVariant(300) << BwTiledImageManager::defaultCacheSize() / 4 * 4;
    QTest::newRow("299") << QVariant(299) << 1196;
    QTest::newRow("301") << QVariant(301) << 1204;
}

void TestFirstStart::hintSize()
{
    QFETCH(QVariant, memory);
    if (memory.isValid())
        QSettings().setValue(QStringLiteral("general/memory"), memory);
    // The limit is saved and stored back so later tests see the manager as it was.
    const int before = tiledImageManager.limit.load();
    updateHintSize();
    QTEST(tiledImageManager.limit.load(), "limit");
    tiledImageManager.limit.store(before);
}

QTEST_GUILESS_MAIN(TestFirstStart)
#include "tst_firststart.moc"
