/*
 * Tests a ZIP writer and reader against its own output, against the unzip tool and Python's
 * zipfile module, and against hand-built damaged input. The helpers in the anonymous namespace
 * build raw local header records byte by byte, so bad-input rows can carry sizes, CRCs and names
 * that a normal writer would not produce. Round-trip tests write with toByteArray or save and read
 * back with loadFromData or load, then check member lists, methods and data. The tests that start
 * external processes need python3 and unzip on the path.
 */
#include "skin/zipfile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One local header record as other tools write it (no data descriptor).
QByteArray localRecord(const QByteArray &name, const QByteArray &payload, quint16 method,
                       quint32 crc, quint32 uncompressedSize)
{
    // Fields follow the 30-byte ZIP local header in order: signature, version needed 20, flags 0,
    // method, time and date 0, CRC, compressed size taken from the payload length, uncompressed
    // size, name length, extra length 0, then the name and the payload.
    return baUInt32(0x04034B50) + baUInt16(20) + baUInt16(0) + baUInt16(method) + baUInt16(0)
         + baUInt16(0) + baUInt32(crc) + baUInt32(quint32(payload.size()))
         + baUInt32(uncompressedSize) + baUInt16(quint16(name.size())) + baUInt16(0) + name
         + payload;
}

QByteArray storedRecord(const QByteArray &name, const QByteArray &data)
{
    ZipFile crc;
    // A ZipFile is made only to reach getCrc. Method 0 stores the data as it is, so both sizes
    // equal data.size().
    return localRecord(name, data, 0, crc.getCrc(data), quint32(data.size()));
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Python receives the script through -c, and the extra args arrive as sys.argv[1] onward. On a
// nonzero exit the result starts with FAILED: and carries stderr, so a failing QCOMPARE shows the
// Python error.
QString runPython(const QString &script, const QStringList &args)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + args);
    python.waitForFinished(60000);
    if (python.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// (i * 7) % 13 steps through 0..12 before repeating, so the data is a 13-letter cycle that deflate
// shrinks well. Size 4000 is expected to come out as method 8 in layout_data.
QByteArray sample(int size)
{
    QByteArray data;
    for (int i = 0; i < size; ++i)
        data.append(char((i * 7) % 13 + 'a'));
    return data;
}

} // namespace

class TestZipFile : public QObject
{
    Q_OBJECT

private slots:
    void crc();
    void layout_data();
    void layout();
    void emptyArchiveIsEndRecordOnly();
    void names();
    void readByOtherTools();
    void readsOtherTools_data();
    void readsOtherTools();
    void badInput_data();
    void badInput();
};

void TestZipFile::crc()
{
    ZipFile zip;
    // 0xCBF43926 is the standard CRC-32 check value for the digits 1 to 9, and empty input gives
    // 0. crcReflect mirrors the low bits, so 1 over 8 bits becomes 0x80. baUInt32 writes
    // little-endian, which turns the signature into the bytes P, K, 03, 04.
    QCOMPARE(zip.getCrc(QByteArray("123456789")), 0xCBF43926u);
    QCOMPARE(zip.getCrc(QByteArray()), 0u);
    QCOMPARE(ZipFile::crcReflect(0x1, 8), 0x80u);
    QCOMPARE(baUInt32(0x04034B50), QByteArray("PK\x03\x04"));
}

// Each row adds one file. members lists every entry that addFile creates, in order, with the
// parent folders first and ending in a slash. method is the one expected on the file entry, 0 for
// stored and 8 for deflated.
void TestZipFile::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<int>("method");

    QTest::newRow("empty member stored") << "e.txt" << QByteArray() << QStringList{"e.txt"} << 0;
    QTest::newRow("short text stored") << "a.txt" << QByteArray("abc") << QStringList{"a.txt"} << 0;
    QTest::newRow("compressible deflated") << "b.txt" << sample(4000) << QStringList{"b.txt"} << 8;
    QTest::newRow("folders created") << "images/a/b.png" << QByteArray("x")
                                     << QStringList{"images/", "images/a/", "images/a/b.png"} << 0;
    QTest::newRow("backslashes become slashes") << "a\\b\\c.txt" << QByteArray("x")
                                                << QStringList{"a/", "a/b/", "a/b/c.txt"} << 0;
}

void TestZipFile::layout()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, members);
    QFETCH(int, method);

    ZipFile zip;
    zip.addFile(data, name);
    QStringList names;
    for (const ZipFileEntry *entry : zip.members)
        names << entry->name;
    QCOMPARE(names, members);

    const QByteArray archive = zip.toByteArray();
    const ZipFileEntry *last = zip.members.last();
    QCOMPARE(int(last->method), method);
    // Bytes 4 and 5 after a member's offset hold the version-needed field, which is expected to be
    // 20 for deflated members and 10 for stored ones.
    QCOMPARE(archive.mid(last->offset + 4, 2), baUInt16(method == 8 ? 20 : 10));
    // Every entry except the last is a folder made by addFile, and each must be stored with no
    // data and a zero CRC.
    for (const ZipFileEntry *folder : zip.members.mid(0, zip.members.size() - 1)) {
        QCOMPARE(int(folder->method), 0);
        QCOMPARE(folder->compressedSize, 0u);
        QCOMPARE(folder->crc, 0u);
    }

    ZipFile reread;
    // Reading the archive back must give no error, the same member count, and the file's exact
    // original bytes.
    reread.loadFromData(archive);
    QVERIFY2(reread.errorString().isEmpty(), qPrintable(reread.errorString()));
    QCOMPARE(reread.members.size(), members.size());
    QCOMPARE(reread.getFileData(members.last()), data);
}

void TestZipFile::emptyArchiveIsEndRecordOnly()
{
    ZipFile zip;
    const QByteArray archive = zip.toByteArray();
    // An archive with no members is only the 22-byte end-of-central-directory record. Reading it
    // back yields no members and no error.
    QCOMPARE(archive.size(), 22);
    QVERIFY(archive.startsWith("PK\x05\x06"));
    ZipFile empty;
    empty.loadFromData(archive);
    QVERIFY(empty.members.isEmpty());
    QVERIFY(empty.errorString().isEmpty());

    // Adding a folder twice keeps one folder member; a name twice gives two.
    zip.addFile("1", QStringLiteral("a/x"));
    zip.addFile("2", QStringLiteral("a/d.txt"));
    zip.addFile("3", QStringLiteral("a/x"));
    // The members end up as a/, a/x, a/d.txt and a/x. findFile returns the earlier duplicate at
    // index 1, so getFileData yields its payload "1". Matching is case-sensitive.
    QCOMPARE(zip.members.size(), 4);
    QCOMPARE(zip.findFile(QStringLiteral("a/x")), 1);
    QCOMPARE(zip.getFileData(QStringLiteral("a/x")), QByteArray("1"));
    QCOMPARE(zip.findFile(QStringLiteral("A/x")), -1);
}

void TestZipFile::names()
{
    ZipFile zip;
    zip.addFile("1", QString::fromUtf8("caf\xc3\xa9.txt"));
    zip.addFile("2", QString::fromUtf8("\xe2\x82\xac.txt"));
    const QByteArray archive = zip.toByteArray();
    // Names are written in Latin-1: é becomes the single byte 0xE9, and €, which Latin-1 lacks,
    // becomes ?.
    QVERIFY(archive.contains("caf\xe9.txt"));
    QVERIFY(archive.contains("?.txt"));

    ZipFile reread;
    reread.loadFromData(archive);
    QCOMPARE(reread.getFileData(QString::fromUtf8("caf\xc3\xa9.txt")), QByteArray("1"));
    // A name that does not fit in Latin-1 finds the member stored with "?".
    QCOMPARE(reread.getFileData(QString::fromUtf8("\xe2\x82\xac.txt")), QByteArray("2"));
}

void TestZipFile::readByOtherTools()
{
    QTemporaryDir dir;
    ZipFile zip;
    zip.addFile(sample(10000), QStringLiteral("big.txt"));
    zip.addFile(QByteArray("tiny"), QStringLiteral("sub/tiny.txt"));
    zip.addFile(QByteArray(), QStringLiteral("empty.bin"));
    const QString path = dir.filePath(QStringLiteral("out.zip"));
    // save returns 0 on success. The archive mixes a deflatable member, an implied folder sub/ and
    // an empty member, and unzip -t then checks every CRC.
    QCOMPARE(zip.save(path), 0);

    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), path});
    QVERIFY(unzip.waitForFinished(60000));
    QVERIFY2(unzip.exitCode() == 0, unzip.readAllStandardOutput().constData());

    const QString script = QStringLiteral(
        "import sys, zipfile, hashlib\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "print(';'.join('%s=%d:%s' % (i.filename, i.compress_type, hashlib.md5(z.read(i)).hexdigest()) for i in z.infolist()))\n");
    // Builds name=method:md5 for every member, folders included, in archive order, to match the
    // line the script prints from infolist. The ZIP method codes 0 and 8 are the same numbers
    // Python reports as compress_type.
    QString expected;
    for (const ZipFileEntry *entry : zip.members) {
        if (!expected.isEmpty())
            expected += QLatin1Char(';');
        expected += QStringLiteral("%1=%2:%3")
                        .arg(entry->name)
                        .arg(entry->method)
                        .arg(QString::fromLatin1(
                            QCryptographicHash::hash(entry->data, QCryptographicHash::Md5).toHex()));
    }
    QCOMPARE(runPython(script, {path}), expected);
}

void TestZipFile::readsOtherTools_data()
{
    QTest::addColumn<QString>("compression");
    QTest::newRow("stored") << "ZIP_STORED";
    QTest::newRow("deflated") << "ZIP_DEFLATED";
}

void TestZipFile::readsOtherTools()
{
    QFETCH(QString, compression);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("py.zip"));
    QByteArray binary;
    // A 70000-byte binary payload is written to disk so that the script adds it with z.write as a
    // file, not as a string.
    for (int i = 0; i < 70000; ++i)
        binary.append(char((i * 31 + i / 7) & 0xFF));
    writeFile(dir, QStringLiteral("binary.bin"), binary);
    const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.%1) as z:\n"
        "    z.writestr('text/readme.txt', 'hello ' * 500)\n"
        "    z.write(sys.argv[2], 'data/binary.bin')\n"
        "    z.writestr('empty', b'')\n").arg(compression);
    // The script prints nothing on success, so any output, including a FAILED: message, fails the
    // compare.
    QCOMPARE(runPython(script, {path, dir.filePath(QStringLiteral("binary.bin"))}), QString());

    ZipFile zip;
    // load returns 0 for a readable file. The three members cover text, binary and empty data
    // written by another tool.
    QCOMPARE(zip.load(path), 0);
    QVERIFY2(zip.errorString().isEmpty(), qPrintable(zip.errorString()));
    QCOMPARE(zip.getFileData(QStringLiteral("text/readme.txt")), QByteArray("hello ").repeated(500));
    QCOMPARE(zip.getFileData(QStringLiteral("data/binary.bin")), binary);
    QVERIFY(zip.findFile(QStringLiteral("empty")) >= 0);
}

// Each row is a run of local records with no central directory, plus the names the reader must
// keep. A bad record must be dropped while the good records around it survive. Input that is not a
// ZIP, or is empty, keeps nothing.
void TestZipFile::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("kept");

    const QByteArray good = storedRecord("good.txt", "fine");
    // Names are refused when they climb out with .., start at the root, put a backslash before ..,
    // or carry a drive letter.
    QTest::newRow("parent folder") << (good + storedRecord("../evil.txt", "x")) << QStringList{"good.txt"};
    QTest::newRow("parent inside") << (storedRecord("a/../../evil", "x") + good) << QStringList{"good.txt"};
    QTest::newRow("absolute path") << (storedRecord("/etc/evil", "x") + good) << QStringList{"good.txt"};
    QTest::newRow("backslash") << (storedRecord("..\\evil", "x") + good) << QStringList{"good.txt"};
    QTest::newRow("drive letter") << (storedRecord("C:evil", "x") + good) << QStringList{"good.txt"};

    ZipFile crc;
    // Sixteen zero bytes are declared as deflate data with an uncompressed size near 4 GiB, and
    // this record must be dropped.
    QTest::newRow("gigabyte deflated size")
        << (localRecord("bomb", QByteArray(16, '\0'), 8, 0x12345678, 0xFFFFFFF0u) + good)
        << QStringList{"good.txt"};
    // The CRC differs by one bit, so the stored data fails its check.
    QTest::newRow("crc mismatch")
        << (localRecord("bad.txt", "data", 0, crc.getCrc("data") ^ 1, 4) + good)
        << QStringList{"good.txt"};

    const QByteArray two = good + storedRecord("second.txt", sample(200));
    // Cutting 50 bytes leaves second.txt's payload short. The next row keeps only 12 bytes of
    // second.txt's 30-byte header.
    QTest::newRow("truncated payload") << two.left(two.size() - 50) << QStringList{"good.txt"};
    QTest::newRow("truncated header") << (good + two.mid(good.size(), 12)) << QStringList{"good.txt"};
    QByteArray endless = localRecord("x", "y", 0, crc.getCrc("y"), 1);
    // Offset 18 is the compressed size field. 0xFFFFFFFF claims far more payload than follows, and
    // only one good.txt is kept because the copy after the bad record is not reached.
    endless.replace(18, 4, baUInt32(0xFFFFFFFFu));
    QTest::newRow("huge compressed size") << (good + endless + good) << QStringList{"good.txt"};
    QTest::newRow("not a zip") << QByteArray("<?xml version='1.0'?><skin/>") << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestZipFile::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, kept);

    QTemporaryDir dir;
    ZipFile zip;
    // load returns 0 even for bad content, and the failure shows only in errorString. The
    // directory listing shows that no file was written beside the input.
    QCOMPARE(zip.load(writeFile(dir, QStringLiteral("bad.bwsk"), bytes)), 0);
    QStringList names;
    for (const ZipFileEntry *entry : zip.members)
        names << entry->name;
    QCOMPARE(names, kept);
    QVERIFY(!zip.errorString().isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("bad.bwsk")});

    ZipFile missing;
    // A file that cannot be opened makes load return 1.
    QCOMPARE(missing.load(dir.filePath(QStringLiteral("missing.zip"))), 1);
    QVERIFY(!missing.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(TestZipFile)
#include "tst_zipfile.moc"
