#include "foundation/bwsafefile.h"

#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writePlain(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestBwSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void replacesOnlyOnCommit();
    void keepsModeAndLinks();
    void copies();
    void seekingWriter();
    void refuses_data();
    void refuses();
};

void TestBwSafeFile::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<qint64>("seekTo");
    QTest::addColumn<bool>("oneCall");
    // All under the 16 KB a buffered writer would hold back until commit.
    QTest::newRow("one small write") << 1 << qint64(0) << false;
    QTest::newRow("many small writes") << 50 << qint64(0) << false;
    QTest::newRow("write after a seek past the limit") << 1 << qint64(3000) << false;
    QTest::newRow("whole file in one call") << 1 << qint64(0) << true;
}

void TestBwSafeFile::fullDiskKeepsOldFile()
{
    QFETCH(int, pieces);
    QFETCH(qint64, seekTo);
    QFETCH(bool, oneCall);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.sfgr"));
    writePlain(path, "old contents");
    const QByteArray data(5000, 'x');

    bool ok = true;
    QString error;
    {
        const FileSizeLimit diskFull(1000);
        if (oneCall) {
            ok = BwSafeFile::writeFile(path, data, &error);
        } else {
            BwSafeFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (seekTo)
                file.seek(seekTo);
            const qint64 piece = data.size() / pieces;
            for (int i = 0; i < pieces; ++i)
                file.write(data.constData() + i * piece, piece);
            ok = file.commit();
            error = file.errorString();
        }
    }
    QVERIFY(!ok);
    QCOMPARE(error, qt_error_string(EFBIG));
    QCOMPARE(readAll(path), QByteArray("old contents"));
    QCOMPARE(entries(dir), QStringList{"project.sfgr"});
}

void TestBwSafeFile::replacesOnlyOnCommit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("skin.bwsk"));
    writePlain(path, "old");
    {
        BwSafeFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("new"), 3);
        QCOMPARE(readAll(path), QByteArray("old"));
        file.cancelWriting();
        QVERIFY(!file.commit());
    }
    QCOMPARE(readAll(path), QByteArray("old"));
    {
        // Destroyed without commit: discarded.
        BwSafeFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("dropped");
    }
    QCOMPARE(readAll(path), QByteArray("old"));
    QCOMPARE(entries(dir), QStringList{"skin.bwsk"});

    QString error = QStringLiteral("untouched");
    QVERIFY(BwSafeFile::writeFile(path, "new", &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(readAll(path), QByteArray("new"));
    QVERIFY(BwSafeFile::writeFile(dir.filePath(QStringLiteral("empty")), QByteArray()));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("empty"))), QByteArray());
    QCOMPARE(entries(dir), (QStringList{"empty", "skin.bwsk"}));
}

void TestBwSafeFile::keepsModeAndLinks()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    writePlain(real, "old");
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(real, mode));
    QVERIFY(QFile::link(real, link));

    QVERIFY(BwSafeFile::writeFile(link, "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), QByteArray("new"));
    QCOMPARE(QFile::permissions(real) & 0x7077, mode);
}

void TestBwSafeFile::copies()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("script.sh"));
    QByteArray big;
    for (int i = 0; i < 3 * 1024 * 1024 + 17; ++i)
        big.append(char(i % 251));
    writePlain(source, big);
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(source, mode));
    const QString target = dir.filePath(QStringLiteral("copy.sh"));
    writePlain(target, "old");

    QVERIFY(BwSafeFile::copyFile(source, target));
    QCOMPARE(readAll(target), big);
    QCOMPARE(QFile::permissions(target) & 0x7077, mode);

    QString error;
    {
        const FileSizeLimit diskFull(1 << 20);
        QVERIFY(!BwSafeFile::copyFile(source, dir.filePath(QStringLiteral("partial")), &error));
    }
    QCOMPARE(error, qt_error_string(EFBIG));
    QVERIFY(!BwSafeFile::copyFile(dir.filePath(QStringLiteral("missing")), target, &error));
    QVERIFY2(!error.isEmpty(), "no reason for a missing source");
    QCOMPARE(readAll(target), big);
    QCOMPARE(entries(dir), (QStringList{"copy.sh", "script.sh"}));
}

void TestBwSafeFile::seekingWriter()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.tif"));
    BwSafeFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(!file.isSequential());
    file.write("head");
    QVERIFY(file.seek(10));
    file.write("tail");
    QCOMPARE(file.size(), 14);
    QVERIFY(file.seek(0));
    file.write("HE");
    QCOMPARE(file.pos(), 2);
    QCOMPARE(file.size(), 14);
    QVERIFY(file.commit());
    QCOMPARE(readAll(path), QByteArray("HEad") + QByteArray(6, '\0') + "tail");
}

void TestBwSafeFile::refuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "no/such/file" << int(QIODevice::WriteOnly)
                                    << qt_error_string(ENOENT);
    QTest::newRow("a folder") << "folder" << int(QIODevice::WriteOnly) << "folder";
    QTest::newRow("read mode") << "file" << int(QIODevice::ReadWrite) << "writing only";
    QTest::newRow("append mode") << "file" << int(QIODevice::WriteOnly | QIODevice::Append)
                                 << "writing only";
}

void TestBwSafeFile::refuses()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    BwSafeFile file(dir.filePath(name));
    QVERIFY(!file.open(QIODevice::OpenMode(mode)));
    QVERIFY2(file.errorString().contains(reason), qPrintable(file.errorString()));
    QVERIFY(!file.commit());
    QCOMPARE(entries(dir), QStringList{"folder"});
}

QTEST_GUILESS_MAIN(TestBwSafeFile)
#include "tst_bwsafefile.moc"
