/*
 * Checks ZipFile, the archive reader and writer. Archives it builds are checked byte by byte
 * against the ZIP layout and read back by ZipFile itself, by the unzip tool and by Python's
 * zipfile module; archives written by Python or assembled here from raw records are read,
 * including damaged, unsafe and oversized ones. The helpers in the anonymous namespace put records
 * together with the little-endian baUInt16 and baUInt32, so a test can write exactly what other
 * tools write or change a single field. Further slots cover failed saves, the classic member count
 * limit, the unpack limits, lazy opening and streaming one member through openMember.
 */
#include "foundation/zipfile.h"
#include "foundation/littleendian.h"

#include "filesizelimit.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QDateTime>
#include <QTest>

#include <cerrno>

namespace {

// One local header record as other tools write it (no data descriptor).
QByteArray localRecord(const QByteArray &name, const QByteArray &payload, quint16 method,
                       quint32 crc, quint32 uncompressedSize)
{
    // The fields in the standard's order make a 30-byte header: signature, version 20, flags,
    // method, time and date 0, CRC, the payload's size as the compressed size, the given
    // uncompressed size, name length and no extra field; name and payload follow.
    return baUInt32(0x04034B50) + baUInt16(20) + baUInt16(0) + baUInt16(method) + baUInt16(0)
         + baUInt16(0) + baUInt32(crc) + baUInt32(quint32(payload.size()))
         + baUInt32(uncompressedSize) + baUInt16(quint16(name.size())) + baUInt16(0) + name
         + payload;
}

QByteArray storedRecord(const QByteArray &name, const QByteArray &data)
{
    // The ZipFile serves only for its getCrc.
    ZipFile crc;
    // Method 0 stores the data, so both sizes are its length.
    return localRecord(name, data, 0, crc.getCrc(data), quint32(data.size()));
}

// An archive of stored members with its directory, as other tools write it;
// with zip64 set, the directory's end is given by ZIP64 records and the
// classic end record holds only their markers.
QByteArray archiveOf(const QList<QPair<QByteArray, QByteArray>> &members, bool zip64 = false)
{
    ZipFile crc;
    QByteArray archive;
    QByteArray directory;
    for (const auto &member : members) {
        const QByteArray local = storedRecord(member.first, member.second);
        // A 46-byte central header: after signature and version made by, local.mid(4, 26) copies
        // version needed through extra length, which share their order with the local header; then
        // comment length, disk, attributes, and the local header's offset, taken before that
        // record is appended.
        directory += baUInt32(0x02014B50) + baUInt16(20) + local.mid(4, 26) + baUInt16(0) + baUInt16(0)
                     + baUInt16(0) + baUInt32(0) + baUInt32(quint32(archive.size())) + member.first;
        archive += local;
    }
    // The directory follows the last local record.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    const auto count = quint16(members.size());
    // The classic end record is 22 bytes; its first zero covers both 16-bit disk numbers.
    if (!zip64)
        return archive + baUInt32(0x06054B50) + baUInt32(0) + baUInt16(count) + baUInt16(count)
               + baUInt32(quint32(directory.size())) + baUInt32(directoryOffset) + baUInt16(0);
    const quint32 recordOffset = quint32(archive.size());
    // The ZIP64 end record: 44 counts the bytes after its size field, both versions are 45, and
    // counts, size and offset are 64-bit values written as low and high halves.
    archive += baUInt32(0x06064B50) + baUInt32(44) + baUInt32(0) + baUInt16(45) + baUInt16(45) + baUInt32(0)
               + baUInt32(0) + baUInt32(count) + baUInt32(0) + baUInt32(count) + baUInt32(0)
               + baUInt32(quint32(directory.size())) + baUInt32(0) + baUInt32(directoryOffset) + baUInt32(0);
    // The ZIP64 locator gives the end record's offset, again as two halves, and one disk in all.
    archive += baUInt32(0x07064B50) + baUInt32(0) + baUInt32(recordOffset) + baUInt32(0) + baUInt32(1);
    // The classic record holds only the all-ones markers, so a reader has to follow the locator.
    return archive + baUInt32(0x06054B50) + baUInt32(0) + baUInt16(0xFFFF) + baUInt16(0xFFFF)
           + baUInt32(0xFFFFFFFFu) + baUInt32(0xFFFFFFFFu) + baUInt16(0);
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QStringList memberNames(const ZipFile &zip)
{
    QStringList names;
    for (const ZipFileEntry *entry : zip.members)
        names << entry->name;
    return names;
}

// Runs python3 -c with the script and arguments; a nonzero exit gives "FAILED: " and the error
// output, so a comparison prints Python's error instead of the expected text.
QString runPython(const QString &script, const QStringList &args)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + args);
    python.waitForFinished(-1);
    if (python.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// A repeating pattern of the letters a to m, which deflates well: i = 1 gives 'h', i = 2 gives
// 'b'.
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
    void zip64Locator_data();
    void zip64Locator();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void refusesClassicLimits();
    void unpackLimit();
    void memberLimit();
    void openUnpacksOnDemand();
    void streamsMembers_data();
    void streamsMembers();
    void streamingRefusesDamage();
};

void TestZipFile::crc()
{
    ZipFile zip;
    // 0xCBF43926 is the standard CRC-32 check value for "123456789", and empty input gives 0.
    QCOMPARE(zip.getCrc(QByteArray("123456789")), 0xCBF43926u);
    QCOMPARE(zip.getCrc(QByteArray()), 0u);
    // crcReflect mirrors the low 8 bits: bit 0 becomes bit 7, which is 0x80.
    QCOMPARE(ZipFile::crcReflect(0x1, 8), 0x80u);
    // baUInt32 writes the low byte first, so the local header signature reads as "PK\x03\x04".
    QCOMPARE(baUInt32(0x04034B50), QByteArray("PK\x03\x04"));
}

void TestZipFile::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<int>("method");

    // Each row gives the name, the data, the members expected after addFile and the method of the
    // last member.
    QTest::newRow("empty member stored") << "e.txt" << QByteArray() << QStringList{"e.txt"} << 0;
    QTest::newRow("short text stored") << "a.txt" << QByteArray("abc") << QStringList{"a.txt"} << 0;
    QTest::newRow("compressible deflated") << "b.txt" << sample(4000) << QStringList{"b.txt"} << 8;
    // Each parent folder gets a member of its own, ending in '/', before the file.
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

    const QDateTime before = QDateTime::currentDateTime();
    const QByteArray archive = zip.toByteArray();
    const QDateTime after = QDateTime::currentDateTime();
    const ZipFileEntry *last = zip.members.last();
    QCOMPARE(int(last->method), method);
    // Offset 4 of the local header is version needed: 20 when deflated, 10 when stored.
    QCOMPARE(archive.mid(last->offset + 4, 2), baUInt16(method == 8 ? 20 : 10));
    // Dated by the local clock when written (MS-DOS time counts 2 seconds).
    QCOMPARE(archive.mid(last->offset + 10, 4), baUInt16(last->time) + baUInt16(last->date));
    // MS-DOS date and time: the year less 1980 from bit 9, month from bit 5, day below; hour from
    // bit 11, minute from bit 5, halved seconds in the low 5 bits.
    const QDateTime written(QDate(1980 + (last->date >> 9), (last->date >> 5) & 15, last->date & 31),
                            QTime(last->time >> 11, (last->time >> 5) & 63, (last->time & 31) * 2));
    // Two seconds of slack cover the halved seconds rounding down.
    QVERIFY2(written >= before.addSecs(-2) && written <= after,
             qPrintable(written.toString(Qt::ISODate) + QStringLiteral(" not ") + before.toString(Qt::ISODate)));
    // Folder members are stored, with no data and CRC 0.
    for (const ZipFileEntry *folder : zip.members.mid(0, zip.members.size() - 1)) {
        QCOMPARE(int(folder->method), 0);
        QCOMPARE(folder->compressedSize, 0u);
        QCOMPARE(folder->crc, 0u);
    }

    ZipFile reread;
    reread.loadFromData(archive);
    QVERIFY2(reread.errorString().isEmpty(), qPrintable(reread.errorString()));
    QCOMPARE(reread.members.size(), members.size());
    QCOMPARE(reread.getFileData(members.last()), data);
}

void TestZipFile::emptyArchiveIsEndRecordOnly()
{
    ZipFile zip;
    const QByteArray archive = zip.toByteArray();
    // An archive without members is only the 22-byte end record, and loading it gives no error.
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
    QCOMPARE(zip.members.size(), 4);
    // The members are a/, a/x, a/d.txt and a/x, so findFile gives the first match, index 1, and
    // getFileData its data.
    QCOMPARE(zip.findFile(QStringLiteral("a/x")), 1);
    QCOMPARE(zip.getFileData(QStringLiteral("a/x")), QByteArray("1"));
    // Lookup is case-sensitive.
    QCOMPARE(zip.findFile(QStringLiteral("A/x")), -1);
}

void TestZipFile::names()
{
    ZipFile zip;
    zip.addFile("1", QString::fromUtf8("caf\xc3\xa9.txt"));
    zip.addFile("2", QString::fromUtf8("\xe2\x82\xac.txt"));
    zip.addFile("3", QString::fromUtf8("\xe2\x82\xa4.txt"));
    zip.addFile("4", QStringLiteral("plain.txt"));
    const QByteArray archive = zip.toByteArray();
    // Every name beyond ASCII is UTF-8 with the flag set, in the local header
    // and the directory alike; ASCII names go without it.
    QVERIFY(!archive.contains("caf\xe9.txt"));
    // No character is replaced by '?' in the written names.
    QVERIFY(!archive.contains("?.txt"));
    for (const QByteArray &name : {QByteArray("caf\xc3\xa9.txt"), QByteArray("\xe2\x82\xac.txt"),
                                  QByteArray("plain.txt")}) {
        // 0x0800 is general-purpose flag bit 11, which marks the name as UTF-8.
        const quint16 flag = name == "plain.txt" ? 0 : 0x0800;
        // The first occurrence of a name is in its local header and the second in the directory.
        const qsizetype local = archive.indexOf(name);
        const qsizetype central = archive.indexOf(name, local + 1);
        QVERIFY(local >= 30 && central > local);
        // The name follows the 30-byte local header, whose flags sit at offset 6; in the 46-byte
        // central header they sit at offset 8.
        QCOMPARE(archive.mid(local - 30, 4), QByteArray("PK\x03\x04"));
        QCOMPARE(archive.mid(local - 30 + 6, 2), baUInt16(flag));
        QCOMPARE(archive.mid(central - 46, 4), QByteArray("PK\x01\x02"));
        QCOMPARE(archive.mid(central - 46 + 8, 2), baUInt16(flag));
    }

    ZipFile reread;
    reread.loadFromData(archive);
    QCOMPARE(reread.getFileData(QString::fromUtf8("caf\xc3\xa9.txt")), QByteArray("1"));
    QCOMPARE(reread.getFileData(QString::fromUtf8("\xe2\x82\xac.txt")), QByteArray("2"));
    QCOMPARE(reread.getFileData(QString::fromUtf8("\xe2\x82\xa4.txt")), QByteArray("3"));

    // Older versions wrote "?" for such characters; those members are found.
    ZipFile old;
    old.addFile("2", QStringLiteral("?.txt"));
    QCOMPARE(old.getFileData(QString::fromUtf8("\xe2\x82\xac.txt")), QByteArray("2"));
}

void TestZipFile::readByOtherTools()
{
    QTemporaryDir dir;
    ZipFile zip;
    zip.addFile(sample(10000), QStringLiteral("big.txt"));
    zip.addFile(QByteArray("tiny"), QStringLiteral("sub/tiny.txt"));
    zip.addFile(QByteArray(), QStringLiteral("empty.bin"));
    zip.addFile(QByteArray("latin"), QString::fromUtf8("na\xc3\xafve.txt"));
    zip.addFile(QByteArray("euro"), QString::fromUtf8("\xe2\x82\xac/x.txt"));
    const QString path = dir.filePath(QStringLiteral("out.zip"));
    // save returns 0 on success.
    QCOMPARE(zip.save(path), 0);

    QProcess unzip;
    // unzip -t tests every member and exits with 0 only if all pass.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), path});
    QVERIFY(unzip.waitForFinished(-1));
    QVERIFY2(unzip.exitCode() == 0, unzip.readAllStandardOutput().constData());

    // The script lists each member as name=method:MD5 in directory order, joined by ';'.
    const QString script = QStringLiteral(
        "import sys, zipfile, hashlib\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "print(';'.join('%s=%d:%s' % (i.filename, i.compress_type, hashlib.md5(z.read(i)).hexdigest()) for i in z.infolist()))\n");
    QString expected;
    // The expected list takes the members in order, the folder members made by addFile included,
    // with the data each one holds.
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
    QTest::addColumn<bool>("streamed");
    QTest::newRow("stored") << "ZIP_STORED" << false;
    QTest::newRow("deflated") << "ZIP_DEFLATED" << false;
    // Written to a stream without seeking: sizes follow each member's data.
    QTest::newRow("stored, streamed") << "ZIP_STORED" << true;
    QTest::newRow("deflated, streamed") << "ZIP_DEFLATED" << true;
}

void TestZipFile::readsOtherTools()
{
    QFETCH(QString, compression);
    QFETCH(bool, streamed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("py.zip"));
    // A 70000-byte binary member, written to disk for the script to add.
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(char((i * 31 + i / 7) & 0xFF));
    writeFile(dir, QStringLiteral("binary.bin"), binary);
    // The wrapper offers only write and flush, so zipfile cannot seek back and puts sizes after
    // each member's data, which the flag check below confirms.
    const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "class Stream:\n"
        "    def __init__(self, f): self.f = f\n"
        "    def write(self, b): return self.f.write(b)\n"
        "    def flush(self): self.f.flush()\n"
        "out = open(sys.argv[1], 'wb')\n"
        "with zipfile.ZipFile(Stream(out) if sys.argv[3] == '1' else out, 'w', zipfile.%1) as z:\n"
        "    z.writestr('text/readme.txt', 'hello ' * 500)\n"
        "    z.write(sys.argv[2], 'data/binary.bin')\n"
        "    z.writestr('empty', b'')\n"
        "    z.writestr('\u20acuro.txt', 'e')\n"
        "    z.writestr('\u00a3.txt', 'p')\n"
        "out.close()\n").arg(compression);
    // An empty output means the script ran without error.
    QCOMPARE(runPython(script, {path, dir.filePath(QStringLiteral("binary.bin")),
                                streamed ? QStringLiteral("1") : QStringLiteral("0")}),
             QString());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Byte 6 is the low byte of the first local header's flags; bit 3, value 8, marks sizes that
    // follow the data.
    QCOMPARE(bool(quint8(written.read(8).at(6)) & 8), streamed);

    // load unpacks everything at once and open on demand; both have to give the same members and
    // data.
    for (const bool lazy : {false, true}) {
        ZipFile zip;
        QCOMPARE(lazy ? zip.open(path) : zip.load(path), 0);
        QVERIFY2(zip.errorString().isEmpty(), qPrintable(zip.errorString()));
        // Five members, exactly those the script wrote.
        QCOMPARE(zip.members.size(), 5);
        QCOMPARE(zip.getFileData(QStringLiteral("text/readme.txt")), QByteArray("hello ").repeated(500));
        QCOMPARE(zip.getFileData(QStringLiteral("data/binary.bin")), binary);
        QVERIFY(zip.findFile(QStringLiteral("empty")) >= 0);
        QCOMPARE(zip.getFileData(QString::fromUtf8("\xe2\x82\xacuro.txt")), QByteArray("e"));
        QCOMPARE(zip.getFileData(QString::fromUtf8("\xc2\xa3.txt")), QByteArray("p"));
        QVERIFY(zip.errorString().isEmpty());
    }
}

void TestZipFile::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("kept");

    // A good record follows or precedes each bad one, so the reader has to drop the bad member and
    // keep the good.
    const QByteArray good = storedRecord("good.txt", "fine");
    QTest::newRow("parent folder") << (good + storedRecord("../evil.txt", "x")) << QStringList{"good.txt"};
    QTest::newRow("parent inside") << (storedRecord("a/../../evil", "x") + good) << QStringList{"good.txt"};
    QTest::newRow("absolute path") << (storedRecord("/etc/evil", "x") + good) << QStringList{"good.txt"};
    QTest::newRow("backslash") << (storedRecord("..\\evil", "x") + good) << QStringList{"good.txt"};
    QTest::newRow("drive letter") << (storedRecord("C:evil", "x") + good) << QStringList{"good.txt"};

    ZipFile crc;
    // 16 bytes of deflated data claim 0xFFFFFFF0 bytes unpacked; the member is dropped.
    QTest::newRow("gigabyte deflated size")
        << (localRecord("bomb", QByteArray(16, '\0'), 8, 0x12345678, 0xFFFFFFF0u) + good)
        << QStringList{"good.txt"};
    // One CRC bit is flipped.
    QTest::newRow("crc mismatch")
        << (localRecord("bad.txt", "data", 0, crc.getCrc("data") ^ 1, 4) + good)
        << QStringList{"good.txt"};
    // Method 12 is refused as unknown.
    QTest::newRow("unknown method")
        << (localRecord("bzip2.txt", "BZh9", 12, crc.getCrc("data"), 4) + good)
        << QStringList{"good.txt"};
    ZipFile withDirectory;
    withDirectory.setCompress(false);
    withDirectory.addFile("fine", QStringLiteral("good.txt"));
    withDirectory.addFile("lost", QStringLiteral("bzip2.txt"));
    QByteArray directory = withDirectory.toByteArray();
    // The second local header's method field, at offset 8, and the last central header's, at
    // offset 10, are both set to 12.
    directory.replace(directory.indexOf("PK\x03\x04", 4) + 8, 2, baUInt16(12));
    directory.replace(directory.lastIndexOf("PK\x01\x02") + 10, 2, baUInt16(12));
    QTest::newRow("unknown method in directory") << directory << QStringList{"good.txt"};
    // A directory that points nowhere: the local headers are read instead.
    QByteArray misdirected = withDirectory.toByteArray();
    // Offset 42 of a central header holds its local header's offset.
    misdirected.replace(misdirected.lastIndexOf("PK\x01\x02") + 42, 4, baUInt32(0xFFFFFF00u));
    // This copy's methods are unchanged, so both members come back.
    QTest::newRow("damaged directory") << misdirected << QStringList{"good.txt", "bzip2.txt"};
    // Flag bit 3 says the sizes follow the data, but no directory gives them, so the member is
    // dropped.
    QTest::newRow("streamed member without directory")
        << (good + QByteArray(storedRecord("streamed.txt", "x")).replace(6, 2, baUInt16(8)))
        << QStringList{"good.txt"};

    const QByteArray two = good + storedRecord("second.txt", sample(200));
    // The second payload loses its last 50 bytes.
    QTest::newRow("truncated payload") << two.left(two.size() - 50) << QStringList{"good.txt"};
    // Only 12 bytes of the second header remain.
    QTest::newRow("truncated header") << (good + two.mid(good.size(), 12)) << QStringList{"good.txt"};
    QByteArray endless = localRecord("x", "y", 0, crc.getCrc("y"), 1);
    endless.replace(18, 4, baUInt32(0xFFFFFFFFu));
    // The compressed size, at offset 18, becomes 0xFFFFFFFF; the good copy after it is not kept
    // either, so reading stops there.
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
    // load returns 0 for each of these files, damaged or not, and 1 for a missing one.
    QCOMPARE(zip.load(writeFile(dir, QStringLiteral("bad.bwsk"), bytes)), 0);
    QCOMPARE(memberNames(zip), kept);
    QVERIFY(!zip.errorString().isEmpty());
    // Loading writes nothing beside the archive.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("bad.bwsk")});

    ZipFile missing;
    QCOMPARE(missing.load(dir.filePath(QStringLiteral("missing.zip"))), 1);
    QVERIFY(!missing.errorString().isEmpty());
}

void TestZipFile::zip64Locator_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("kept");
    // A 20-byte name starting with the ZIP64 locator signature; as the last name it ends the
    // directory just before the end record, where a locator would sit.
    const QByteArray locatorName = QByteArray("PK\x06\x07") + QByteArray(16, 'x');
    QTest::newRow("ZIP64 archive") << archiveOf({{"a.txt", "one"}, {"b.txt", "two"}}, true) << QStringList{};
    // The last 20 bytes of the directory are a member name that starts as a
    // ZIP64 locator does.
    QTest::newRow("name looking like a locator")
        << archiveOf({{"a.txt", "one"}, {locatorName, "two"}})
        << QStringList{"a.txt", QString::fromLatin1(locatorName)};
    QTest::newRow("control characters") << archiveOf({{"a\x01\x1f.txt", "one"}, {"\x7f", "two"}})
                                        << QStringList{"a\x01\x1f.txt", "\x7f"};
}

// Only a real ZIP64 archive is refused as one; other tools' archives whose
// names merely hold its signature bytes (or other control characters) read.
void TestZipFile::zip64Locator()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, kept);
    ZipFile zip;
    zip.loadFromData(bytes);
    QCOMPARE(memberNames(zip), kept);
    // The error names ZIP64 exactly when nothing is kept.
    QCOMPARE(zip.errorString().contains(QStringLiteral("ZIP64")), kept.isEmpty());
    if (!kept.isEmpty())
        QVERIFY2(zip.errorString().isEmpty(), qPrintable(zip.errorString()));
}

// A full disk, or a name that would not read back as written, writes
// nothing: the old archive stays, instead of one that loses its members.
void TestZipFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");
    // EFBIG is what a write past the process's file size limit fails with, and qt_error_string
    // gives its text.
    QTest::newRow("full disk") << "large.bin" << true << qt_error_string(EFBIG);
    const QString unstorable = QStringLiteral("cannot be stored");
    QTest::newRow("line feed") << "a\nb.svg" << false << unstorable;
    QTest::newRow("control character") << "bad\x01id.svg" << false << unstorable;
    // The length 5 keeps the embedded NUL.
    QTest::newRow("NUL") << QString::fromLatin1("nul\0x", 5) << false << unstorable;
    QTest::newRow("DEL") << "a\x7f.png" << false << unstorable;
    // 0x85 is a C1 control.
    QTest::newRow("C1 control") << QString(QStringLiteral("c1")) + QChar(0x85) << false << unstorable;
    QTest::newRow("absolute") << "/etc/x" << false << unstorable;
    QTest::newRow("climbing") << "a/../../x" << false << unstorable;
    QTest::newRow("drive") << "C:x" << false << unstorable;
    // A lone high surrogate.
    QTest::newRow("broken UTF-16") << QString(QStringLiteral("s")) + QChar(0xD800) << false << unstorable;
}

void TestZipFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("skin.bwsk"));
    ZipFile small;
    small.addFile("old", QStringLiteral("old.txt"));
    QCOMPARE(small.save(path), 0);

    ZipFile large;
    large.setCompress(false);
    large.addFile("<skin/>", QStringLiteral("skin.xml"));
    // The 64 KiB member is stored, so the archive cannot fit in 16 KiB.
    large.addFile(sample(64 * 1024), name);
    {
        // The limit object lives only in this block; the rows other than the full disk pass
        // RLIM_INFINITY.
        const FileSizeLimit diskFull(fullDisk ? 16 * 1024 : RLIM_INFINITY);
        QCOMPARE(large.save(path), 1);
    }
    QVERIFY2(large.errorString().contains(reason), qPrintable(large.errorString()));
    ZipFile reread;
    reread.load(path);
    QVERIFY(reread.errorString().isEmpty());
    QCOMPARE(memberNames(reread), QStringList{"old.txt"});
    // No temporary or hidden file is left beside the archive.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"skin.bwsk"});
}

void TestZipFile::refusesClassicLimits()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.zip"));
    ZipFile zip;
    // 65536 members, one more than the classic end record's 16-bit count holds.
    for (int i = 0; i < 65536; ++i)
        zip.addFile(QByteArray(), QString::number(i));
    // Too many members give an empty archive and an error naming 65535, and save creates no file.
    QVERIFY(zip.toByteArray().isEmpty());
    QVERIFY2(zip.errorString().contains(QLatin1String("65535")), qPrintable(zip.errorString()));
    QCOMPARE(zip.save(path), 1);
    QVERIFY(!QFile::exists(path));

    // The member taken off is deleted here; 65535 members then write and read back.
    delete zip.members.takeLast();
    const QByteArray archive = zip.toByteArray();
    QVERIFY(zip.errorString().isEmpty());
    ZipFile reread;
    reread.loadFromData(archive);
    QCOMPARE(reread.members.size(), 65535);
}

void TestZipFile::unpackLimit()
{
    ZipFile zip;
    // Three members of 60000 bytes each, 180000 in all.
    for (const char *name : {"a", "b", "c"})
        zip.addFile(QByteArray(60000, *name), QString::fromLatin1(name));
    const QByteArray archive = zip.toByteArray();

    ZipFile limited;
    // The limit covers everything unpacked: a brings 60000, b would reach 120000, so b and c are
    // dropped and the error names b.
    limited.setUnpackLimit(100000);
    limited.loadFromData(archive);
    QCOMPARE(memberNames(limited), QStringList{"a"});
    QVERIFY2(limited.errorString().contains(QLatin1String("\"b\"")), qPrintable(limited.errorString()));

    // Opened lazily, every unpacking counts, a member asked for again too.
    ZipFile opened;
    opened.setUnpackLimit(100000);
    opened.openData(archive);
    QCOMPARE(opened.members.size(), 3);
    // c alone is 60000; asking again adds 60000 more, 120000 in all, over the limit, so the second
    // call gives empty data.
    QCOMPARE(opened.getFileData(QStringLiteral("c")), QByteArray(60000, 'c'));
    QVERIFY(opened.errorString().isEmpty());
    QCOMPARE(opened.getFileData(QStringLiteral("c")), QByteArray());
    QVERIFY2(opened.errorString().contains(QLatin1String("more than 100000 bytes")),
             qPrintable(opened.errorString()));
    // Streaming holds no member whole, so it is not counted.
    const std::unique_ptr<QIODevice> streamed = opened.openMember(opened.findFile(QStringLiteral("a")));
    QVERIFY(streamed);
    QCOMPARE(streamed->readAll(), QByteArray(60000, 'a'));
}

void TestZipFile::memberLimit()
{
    // A bomb: 8 MiB of zeros packed into a few KiB.
    ZipFile zip;
    // 8 << 20 is 8388608 bytes, the figure the error must name.
    zip.addFile(QByteArray(8 << 20, '\0'), QStringLiteral("bomb.bin"));
    zip.addFile("small", QStringLiteral("small.txt"));
    const QByteArray archive = zip.toByteArray();
    QVERIFY(archive.size() < 64 * 1024);

    for (const bool lazy : {false, true}) {
        ZipFile limited;
        // 1 << 20 caps each member at 1048576 bytes; the bomb is refused in both modes while
        // small.txt still reads.
        limited.setMemberLimit(1 << 20);
        lazy ? limited.openData(archive) : limited.loadFromData(archive);
        QCOMPARE(memberNames(limited), QStringList{"small.txt"});
        QVERIFY2(limited.errorString().contains(QLatin1String("\"bomb.bin\" unpacks to 8388608 bytes")),
                 qPrintable(limited.errorString()));
        QCOMPARE(limited.getFileData(QStringLiteral("small.txt")), QByteArray("small"));
    }
}

void TestZipFile::openUnpacksOnDemand()
{
    ZipFile zip;
    zip.setCompress(false);
    zip.addFile("wanted", QStringLiteral("skin.xml"));
    zip.addFile("damaged", QStringLiteral("media.png"));
    QByteArray archive = zip.toByteArray();
    // The stored bytes change, so only that member's CRC check fails.
    archive.replace("damaged", "DAMAGED");

    ZipFile opened;
    opened.openData(archive);
    // Opening unpacks nothing, so both members are listed and the damage shows only when the
    // member is asked for.
    QCOMPARE(opened.members.size(), 2);
    QCOMPARE(opened.getFileData(QStringLiteral("skin.xml")), QByteArray("wanted"));
    QVERIFY(opened.errorString().isEmpty());
    QCOMPARE(opened.getFileData(QStringLiteral("media.png")), QByteArray());
    QVERIFY(opened.errorString().contains(QLatin1String("CRC")));
    // It is not written back as an empty member.
    QVERIFY(opened.toByteArray().isEmpty());
    QVERIFY(opened.errorString().contains(QLatin1String("media.png")));

    // Saving an opened archive writes its members' data, not empty members.
    ZipFile copy;
    copy.openData(archive);
    // The damaged member is taken off and deleted; the copy writes skin.xml from the opened
    // archive's data.
    delete copy.members.takeLast();
    ZipFile reread;
    reread.loadFromData(copy.toByteArray());
    QCOMPARE(reread.getFileData(QStringLiteral("skin.xml")), QByteArray("wanted"));
}

void TestZipFile::streamsMembers_data()
{
    QTest::addColumn<bool>("compress");
    QTest::addColumn<bool>("lazy");
    QTest::newRow("deflated, opened") << true << true;
    QTest::newRow("stored, opened") << false << true;
    QTest::newRow("deflated, loaded") << true << false;
}

void TestZipFile::streamsMembers()
{
    QFETCH(bool, compress);
    QFETCH(bool, lazy);
    ZipFile zip;
    zip.setCompress(compress);
    const QByteArray data = sample(300000);
    zip.addFile(data, QStringLiteral("movie/data.bin"));
    zip.addFile(QByteArray(), QStringLiteral("empty.txt"));
    const QByteArray archive = zip.toByteArray();
    // Index 1 is the file; index 0 is its folder member movie/.
    QCOMPARE(int(zip.members.at(1)->method), compress ? 8 : 0);

    ZipFile read;
    lazy ? read.openData(archive) : read.loadFromData(archive);
    const std::unique_ptr<QIODevice> member = read.openMember(read.findFile(QStringLiteral("movie/data.bin")));
    QVERIFY(member);
    // The member reads as a random-access device of known size.
    QVERIFY(!member->isSequential());
    QCOMPARE(member->size(), data.size());
    QByteArray streamed;
    while (!member->atEnd()) {
        // Reads of 7001 bytes take 43 calls for the 300000 bytes.
        const QByteArray chunk = member->read(7001);
        QVERIFY(!chunk.isEmpty());
        streamed += chunk;
    }
    QCOMPARE(streamed, data);
    // Forward past what was read, back to the start, and to the end.
    QVERIFY(member->seek(250000));
    QCOMPARE(member->read(100), data.mid(250000, 100));
    QVERIFY(member->seek(10));
    QCOMPARE(member->read(100), data.mid(10, 100));
    QVERIFY(member->seek(data.size()));
    QVERIFY(member->atEnd());
    // Opened lazily, seeking past the end fails.
    if (lazy)
        QVERIFY(!member->seek(data.size() + 1));

    const std::unique_ptr<QIODevice> empty = read.openMember(read.findFile(QStringLiteral("empty.txt")));
    QVERIFY(empty);
    QCOMPARE(empty->readAll(), QByteArray());
    // Indices outside the members give no device.
    QVERIFY(!read.openMember(-1));
    QVERIFY(!read.openMember(read.members.size()));
}

void TestZipFile::streamingRefusesDamage()
{
    ZipFile zip;
    zip.addFile(sample(100000), QStringLiteral("deflated.bin"));
    QByteArray deflatedBad = zip.toByteArray();
    // The payload starts after the 30-byte header and the 12-byte name; one bit flips 200 bytes
    // into it.
    const qsizetype payload = 30 + QByteArray("deflated.bin").size();
    deflatedBad[payload + 200] = char(deflatedBad[payload + 200] ^ 0x40);

    ZipFile stored;
    stored.setCompress(false);
    stored.addFile("intact", QStringLiteral("stored.txt"));
    // The stored text changes, so its CRC no longer matches.
    const QByteArray storedBad = stored.toByteArray().replace("intact", "INTACT");

    for (const QByteArray &archive : {deflatedBad, storedBad}) {
        ZipFile opened;
        opened.openData(archive);
        QCOMPARE(opened.members.size(), 1);
        // openMember gives no device and an error naming damage, for deflated and stored members
        // alike.
        QVERIFY(!opened.openMember(0));
        QVERIFY2(opened.errorString().contains(QLatin1String("damaged")), qPrintable(opened.errorString()));
    }
}

// Nothing here paints, so no GUI application is made.
QTEST_GUILESS_MAIN(TestZipFile)
#include "tst_zipfile.moc"
