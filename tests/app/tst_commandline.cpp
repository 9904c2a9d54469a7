/*
 * Tests parseCommandLine, which turns an argument list into a CommandLine. It holds batch mode,
 * flags, a template project, paths, debug logging and the first folder. It also tests
 * isBatchCommandLine, which reads a raw argc/argv pair and must agree with the parser on batch
 * mode. initTestCase fills a "vase" folder with mixed suffixes and letter cases, a hidden file, a
 * text file and a subfolder with a picture suffix. The expected folder expansion then shows both
 * which entries are taken and in what order.
 */
#include "app/batch/commandline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void batchBeforeApplication_data();
    void batchBeforeApplication();

private:
    // The temporary folder lives for the whole test case, so every data row sees the same vase
    // folder.
    QTemporaryDir m_dir;
    QString m_folder;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.filePath(QStringLiteral("vase"));
    // A folder named like a picture must still be left out of the expansion.
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/sub.jpg")));
    // The files stay empty; the expected expansion includes them, so only names and kinds decide.
    for (const char *name : {"b.JPG", "a.png", "C.tiff", "d.mov", "e.sfgr", "notes.txt", ".hidden.jpg", "f.jpeg", "g.tif"}) {
        QFile file(m_folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("templateProject");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("debug");
    // The first path when it is a folder outside batch mode.
    QTest::addColumn<QString>("firstFolder");

    const QString folder = m_folder;
    // Sorted by name ignoring case; hidden files, folders and other suffixes left out.
    QStringList expanded;
    // The order is a, b, C, d: C.tiff falls between b.JPG and d.mov, where a case-sensitive order
    // would put it first.
    for (const char *name : {"a.png", "b.JPG", "C.tiff", "d.mov", "e.sfgr", "f.jpeg", "g.tif"})
        expanded.append(folder + QLatin1Char('/') + QLatin1String(name));

    // Argument order decides expansion. A folder after -x is kept as one path, while one before -x
    // is expanded and recorded as firstFolder.
    QTest::newRow("folder after -x stays a folder")
        << QStringList{"-x", folder, "-t", "/t/turn.sfgr"} << true << 0 << "/t/turn.sfgr" << QStringList{folder} << false << QString();
    QTest::newRow("folder before -x is expanded")
        << QStringList{folder, "-x", "-t", "/t/turn.sfgr"} << true << 0 << "/t/turn.sfgr" << expanded << false << folder;
    QTest::newRow("folder outside batch is expanded")
        << QStringList{folder} << false << 0 << QString() << expanded << false << folder;
    QTest::newRow("every flag, names ignore case")
        << QStringList{"--AskProcess", "--askVP", "--ASKUD", "--createprojectfile", "--nooutput", "--AllowOutside"} << false << 0x6f
        << QString() << QStringList{} << false << QString();
    // Upper-case -X and -T are not -x and -t, so p.sfgr ends up as a path rather than a template.
    QTest::newRow("unknown options ignored")
        << QStringList{"--foreground", "-q", "-X", "-T", "p.sfgr"} << false << 0 << QString() << QStringList{"p.sfgr"} << false << QString();
    // Only the second character counts, so -xyz turns batch mode on and -tfoo takes the next
    // argument, a.sfgr, as the template.
    QTest::newRow("x and t read only their second character")
        << QStringList{"-xyz", "-tfoo", "a.sfgr", "b"} << true << 0 << "a.sfgr" << QStringList{"b"} << false << QString();
    // A trailing -t with nothing after it leaves the earlier template in place.
    QTest::newRow("-t as last argument keeps the template")
        << QStringList{"-t", "one.sfgr", "-t"} << false << 0 << "one.sfgr" << QStringList{} << false << QString();
    QTest::newRow("later -t replaces earlier")
        << QStringList{"-t", "one.sfgr", "-t", "two.sfgr"} << false << 0 << "two.sfgr" << QStringList{} << false << QString();
    QTest::newRow("--swf skips the next argument")
        << QStringList{"--swf", "a.swf", "-x", "b.sfgr"} << true << 0 << QString() << QStringList{"b.sfgr"} << false << QString();
    QTest::newRow("single hyphen is a path")
        << QStringList{"-"} << false << 0 << QString() << QStringList{"-"} << false << QString();
    QTest::newRow("debug option")
        << QStringList{"--DEBUG", "x.sfgr"} << false << 0 << QString() << QStringList{"x.sfgr"} << true << QString();
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    const CommandLine result = parseCommandLine(arguments);
    QTEST(result.batchMode, "batch");
    QTEST(result.flags, "flags");
    QTEST(result.templateProject, "templateProject");
    QTEST(result.paths, "paths");
    QTEST(result.debugLog, "debug");
    QTEST(result.firstFolder, "firstFolder");
}

void TestCommandLine::batchBeforeApplication_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("batch");

    QTest::newRow("plain") << QStringList{"-x", "folder"} << true;
    QTest::newRow("none") << QStringList{"folder"} << false;
    QTest::newRow("upper case") << QStringList{"-X", "folder"} << false;
    // The -x here is consumed as the template's name, so batch mode stays off.
    QTest::newRow("template named -x") << QStringList{"-t", "-x", "folder"} << false;
    QTest::newRow("swf file named -x") << QStringList{"--swf", "-x"} << false;
}

void TestCommandLine::batchBeforeApplication()
{
    QFETCH(QStringList, arguments);
    // The list is built like main's argv, program name first and in the local 8-bit encoding. It
    // must outlive argv, which points into its buffers.
    QList<QByteArray> bytes{"spinforge"};
    for (const QString &argument : arguments)
        bytes.append(argument.toLocal8Bit());
    QVector<char *> argv;
    // Taking each QByteArray by non-const reference gives data() as a writable char *.
    for (QByteArray &b : bytes)
        argv.append(b.data());
    QTEST(isBatchCommandLine(argv.size(), argv.data()), "batch");
    // The parser gets the list without a program name; both readings must agree on batch mode.
    QCOMPARE(isBatchCommandLine(argv.size(), argv.data()), parseCommandLine(arguments).batchMode);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
