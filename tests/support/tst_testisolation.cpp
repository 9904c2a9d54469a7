/*
 * Runs the probe program with HOME set to a temporary folder, then inspects that folder's .config
 * tree and the probe's error output. A write through QSettings must end with code 0, leave .config
 * empty and land under .qttest. A direct write must leave its file in .config, and the probe's
 * exit check must fail it with code 1 and a message naming the file.
 */
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Every test program runs in Qt's test mode and fails when it wrote under
// the real configuration folder: run a probe program linked like the tests
// in a home of its own and look what it left there.
class TestTestIsolation : public QObject
{
    Q_OBJECT

private slots:
    void configurationFolderGuarded_data();
    void configurationFolderGuarded();
};

void TestTestIsolation::configurationFolderGuarded_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("configFiles");

    QTest::newRow("settings go to the test folder") << "settings" << 0 << "";
    QTest::newRow("a direct write fails the program") << "config" << 1 << "DrVerhoek/Wheelcraft.conf";
}

void TestTestIsolation::configurationFolderGuarded()
{
    QFETCH(QString, how);
    QFETCH(int, exitCode);
    QFETCH(QString, configFiles);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString config = home.filePath(QStringLiteral(".config"));
    QVERIFY(QDir().mkpath(config));

    // With XDG_CONFIG_HOME removed, the folder the probe snapshots before entering test mode is
    // home/.config.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("HOME"), home.path());
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/isolation_probe"), {how});
    QVERIFY2(probe.waitForFinished(-1), qPrintable(probe.errorString()));
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2(probe.exitCode() == exitCode, qPrintable(errors));

    QStringList written;
    // Hidden is needed to list dot files; paths are relative to .config and joined with spaces, so
    // no file at all compares equal to the empty string.
    QDirIterator it(config, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        written << QDir(config).relativeFilePath(it.next());
    QCOMPARE(written.join(QLatin1Char(' ')), configFiles);
    if (exitCode != 0)
        QVERIFY2(errors.contains(QLatin1String("changed the real configuration folder"))
                     && errors.contains(QLatin1String("Wheelcraft.conf")),
                 qPrintable(errors));
    else
        QVERIFY(QFile::exists(home.filePath(QStringLiteral(".qttest/config/DrVerhoek/Wheelcraft.conf"))));
}

QTEST_GUILESS_MAIN(TestTestIsolation)
#include "tst_testisolation.moc"
