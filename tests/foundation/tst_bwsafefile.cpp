/*
 * Tests BwSafeFile, which replaces a target only on commit, together with BwSafeFolder and
 * BwWriteGuard. BwSafeFolder writes by name through a folder opened beforehand. BwWriteGuard
 * limits where writes may go and which files they must not touch. The cases cover a full disk
 * simulated by FileSizeLimit, cancel and destruction without commit, symbolic link chains and
 * loops, long names, removal of leftover hidden ".part" copies that nobody locks, guard refusals,
 * copying, seeking and refused opens. Most cases end by listing the folder, so any temporary copy
 * left behind fails the test.
 */
#include "foundation/bwsafefile.h"
#include "foundation/bwwriteguard.h"

#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // Returns "<missing>" rather than an empty array, so a missing file never passes for an empty
    // one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writePlain(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY inside a helper returns only from the helper. The failure is still recorded, but the
    // calling test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries(const QTemporaryDir &dir)
{
    // Hidden and system entries are listed so that leftover hidden ".part" copies show up.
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
    void followsLinkChains_data();
    void followsLinkChains();
    void longNames_data();
    void longNames();
    void removesStaleCopies();
    void guardRefuses_data();
    void guardRefuses();
    void heldFolderStays();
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
    QTest::addColumn<bool>("held");
    // All under the 16 KB a buffered writer would hold back until commit.
    QTest::newRow("one small write") << 1 << qint64(0) << false << false;
    QTest::newRow("many small writes") << 50 << qint64(0) << false << false;
    // Seeking to 3000 puts the first written byte past the 1000-byte limit.
    QTest::newRow("write after a seek past the limit") << 1 << qint64(3000) << false << false;
    QTest::newRow("whole file in one call") << 1 << qint64(0) << true << false;
    QTest::newRow("through a held folder") << 1 << qint64(0) << true << true;
}

void TestBwSafeFile::fullDiskKeepsOldFile()
{
    QFETCH(int, pieces);
    QFETCH(qint64, seekTo);
    QFETCH(bool, oneCall);
    QFETCH(bool, held);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.sfgr"));
    writePlain(path, "old contents");
    // 5000 bytes against a 1000-byte limit: every row must fail with EFBIG.
    const QByteArray data(5000, 'x');

    bool ok = true;
    QString error;
    {
        // diskFull exists only inside this block, and the target is read back after the block
        // ends.
        const FileSizeLimit diskFull(1000);
        if (held) {
            ok = BwSafeFolder(dir.path()).writeFile(QStringLiteral("project.sfgr"), data, &error);
        } else if (oneCall) {
            ok = BwSafeFile::writeFile(path, data, &error);
        } else {
            BwSafeFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (seekTo)
                file.seek(seekTo);
            // With 50 pieces each is 100 bytes, and 50 × 100 = 5000, so the whole array is
            // written.
            const qint64 piece = data.size() / pieces;
            for (int i = 0; i < pieces; ++i)
                file.write(data.constData() + i * piece, piece);
            // Whether the error arose in write() or in commit(), commit() must return false and
            // errorString() must hold the text for EFBIG.
            ok = file.commit();
            error = file.errorString();
        }
    }
    QVERIFY(!ok);
    // qt_error_string gives the system's text for an error number. QCOMPARE needs it exactly, not
    // wrapped in a longer message.
    QCOMPARE(error, qt_error_string(EFBIG));
    QCOMPARE(readAll(path), QByteArray("old contents"));
    // No temporary copy may remain beside the target after the failed write.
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
        // After cancelWriting(), commit() must refuse, and the target keeps its old bytes.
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
    // A successful writeFile leaves the error string as it was rather than clearing it.
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(readAll(path), QByteArray("new"));
    // An empty array still creates an empty file. readAll's "<missing>" marker tells it apart from
    // no file at all.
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

    // Writing through the link must replace the file the link points to. The link itself stays a
    // symbolic link.
    QVERIFY(BwSafeFile::writeFile(link, "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), QByteArray("new"));
    // 0x7077 keeps Qt's owner, group and other bits and drops the user bits (0x0700), which depend
    // on who runs the test. Owner read-write plus group read must come through unchanged.
    QCOMPARE(QFile::permissions(real) & 0x7077, mode);
}

void TestBwSafeFile::followsLinkChains_data()
{
    // Links as "name>target", made in order; "write" is the name written.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("end");
    QTest::newRow("two links") << QStringList{"b>c", "a>b"} << "c";
    // sub/b's target ../c is resolved relative to sub, so the chain ends at c in the top folder.
    QTest::newRow("relative into a folder") << QStringList{"sub/b>../c", "a>sub/b"} << "c";
    // b points at a name that does not exist yet. The write creates "new", and c keeps "old".
    QTest::newRow("dangling chain creates its end") << QStringList{"b>new", "a>b"} << "new";
    QTest::newRow("five links") << QStringList{"e>c", "d>e", "x>d", "b>x", "a>b"} << "c";
}

void TestBwSafeFile::followsLinkChains()
{
    QFETCH(QStringList, links);
    QFETCH(QString, end);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    writePlain(dir.filePath(QStringLiteral("c")), "old");
    for (const QString &link : links) {
        const QStringList parts = link.split(QLatin1Char('>'));
        // ::symlink takes the target first and the link name second. The target is stored as
        // written, so relative targets stay relative to the link's own folder.
        QVERIFY(::symlink(QFile::encodeName(parts.at(1)).constData(),
                          QFile::encodeName(dir.filePath(parts.at(0))).constData()) == 0);
    }
    QString error;
    QVERIFY2(BwSafeFile::writeFile(dir.filePath(QStringLiteral("a")), "new", &error), qPrintable(error));
    QCOMPARE(readAll(dir.filePath(end)), QByteArray("new"));
    // Every link stays a link.
    for (const QString &link : links)
        QVERIFY(QFileInfo(dir.filePath(link.section(QLatin1Char('>'), 0, 0))).isSymLink());
    // When the chain ends somewhere other than c, c must keep its old bytes.
    if (end != QLatin1String("c"))
        QCOMPARE(readAll(dir.filePath(QStringLiteral("c"))), QByteArray("old"));

    // A loop is refused with the system's reason.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop2")), dir.filePath(QStringLiteral("loop1"))));
    // loop1 and loop2 now point at each other. QFile::link takes the target first, then the link
    // name.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop1")), dir.filePath(QStringLiteral("loop2"))));
    QVERIFY(!BwSafeFile::writeFile(dir.filePath(QStringLiteral("loop1")), "x", &error));
    // Resolving the loop must stop with the system's ELOOP text as the reason.
    QCOMPARE(error, qt_error_string(ELOOP));
}

void TestBwSafeFile::longNames_data()
{
    QTest::addColumn<QString>("name");
    // 237 + 4 = 241 bytes. The next row has 251 + 4 = 255 bytes, the most the check in longNames
    // allows.
    QTest::newRow("241 bytes") << QString(237, QLatin1Char('n')) + ".jpg";
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('n')) + ".jpg";
    // 2-byte characters: the temporary name is cut between characters.
    QTest::newRow("255 bytes of umlauts") << QString(125, QChar(0xFC)) + "a.jpg";
    // Each U+1F600 takes four bytes in UTF-8 and two UTF-16 units in QString: 62 × 4 + 5 = 253
    // bytes.
    QTest::newRow("4-byte characters") << QString::fromUcs4(std::u32string(62, U'\U0001F600').c_str()) + "abc.p";
}

void TestBwSafeFile::longNames()
{
    QFETCH(QString, name);
    // encodeName gives the bytes the file system sees, and these must fit in 255.
    QVERIFY(QFile::encodeName(name).size() <= 255);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY2(BwSafeFile::writeFile(path, "first", &error), qPrintable(error));
    // The second write replaces an existing file. Both writes must succeed, and the listing then
    // shows that no temporary copy was left under a shortened name.
    QVERIFY2(BwSafeFile::writeFile(path, "second", &error), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("second"));
    QCOMPARE(entries(dir), QStringList{name});
}

void TestBwSafeFile::removesStaleCopies()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.sfgr"));
    writePlain(path, "old");
    // Left by a killed run: a stale copy of ours; one that a living writer
    // holds locked; files that only look alike.
    const QString stale = dir.filePath(QStringLiteral(".project.sfgr.0badcafe.part"));
    const QString other = dir.filePath(QStringLiteral(".skin.bwsk.12345678.part"));
    const QString held = dir.filePath(QStringLiteral(".project.sfgr.deadbeef.part"));
    const QString user = dir.filePath(QStringLiteral(".notes.part"));
    const QString visible = dir.filePath(QStringLiteral("project.sfgr.0badcafe.part"));
    for (const QString &file : {stale, other, held, user, visible})
        writePlain(file, "partial");
    // An exclusive, non-blocking flock on held stands in for a writer that is still running.
    // writeFile must leave that copy alone.
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);

    QVERIFY(BwSafeFile::writeFile(path, "new"));
    ::close(fd);
    QCOMPARE(readAll(path), QByteArray("new"));
    // Both unlocked hidden copies are removed, the one named after another target included. Three
    // stay: the locked copy, ".notes.part", which lacks the middle part, and the copy whose name
    // has no leading dot.
    QCOMPARE(entries(dir), (QStringList{".notes.part", ".project.sfgr.deadbeef.part", "project.sfgr",
                                        "project.sfgr.0badcafe.part"}));

    // A writer killed while it held its copy locked leaves it behind; the
    // next run's first save into the folder removes it.
    if (!QFile::exists(QStringLiteral("/usr/bin/flock")))
        QSKIP("no flock command to hold a lock in another process");
    QTemporaryDir killedIn;
    const QString leftover = killedIn.filePath(QStringLiteral(".movie.xml.00c0ffee.part"));
    QProcess writer;
    // With --no-fork, flock runs the shell in its own process, and that process holds the lock.
    // The shell prints "ready" and becomes sleep. Killing it releases the lock but leaves the file
    // behind, as a crashed writer would.
    writer.start(QStringLiteral("/usr/bin/flock"), {QStringLiteral("--no-fork"), leftover, QStringLiteral("-c"), QStringLiteral("echo ready; exec sleep 60")});
    // Waiting for "ready" ensures the file exists and is locked before the kill. -1 sets no time
    // limit.
    QVERIFY(writer.waitForReadyRead(-1));
    QVERIFY(QFile::exists(leftover));
    writer.kill();
    QVERIFY(writer.waitForFinished(-1));
    QVERIFY(BwSafeFile::writeFile(killedIn.filePath(QStringLiteral("movie.xml")), "movie"));
    // The first save into killedIn must have removed the now unlocked leftover.
    QCOMPARE(entries(killedIn), QStringList{"movie.xml"});
}

void TestBwSafeFile::guardRefuses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("written");
    // An empty reason is contained in any text, so this row checks only that the write succeeds.
    QTest::newRow("inside") << "out/page.html" << "" << true;
    QTest::newRow("a protected picture") << "in/a.jpg" << "reads this file" << false;
    // hard.jpg shares its data with the protected picture, so writing it is refused although its
    // name differs.
    QTest::newRow("a hard link to it") << "out/hard.jpg" << "reads this file" << false;
    QTest::newRow("a symbolic link to it") << "out/soft.jpg" << "reads this file" << false;
    // A protected file that does not exist yet is still refused by name.
    QTest::newRow("a missing protected file") << "in/missing.jpg" << "reads this file" << false;
    QTest::newRow("outside") << "../elsewhere/x.txt" << "outside the folder" << false;
    // cleanPath below folds this into x.txt in the temporary root, outside project.
    QTest::newRow("up and out") << "out/../../x.txt" << "outside the folder" << false;
    // out/link leads to elsewhere, so x.txt would land outside project although the path names
    // project/out.
    QTest::newRow("through a linked folder") << "out/link/x.txt" << "outside the folder" << false;
}

void TestBwSafeFile::guardRefuses()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *folder : {"project/in", "project/out", "elsewhere"})
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));
    const QString picture = root.filePath(QStringLiteral("project/in/a.jpg"));
    writePlain(picture, "original");
    QVERIFY(::link(QFile::encodeName(picture).constData(),
                   QFile::encodeName(root.filePath(QStringLiteral("project/out/hard.jpg"))).constData()) == 0);
    QVERIFY(QFile::link(picture, root.filePath(QStringLiteral("project/out/soft.jpg"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), root.filePath(QStringLiteral("project/out/link"))));

    // cleanPath resolves ".." in the text only. Symbolic links such as out/link are left for the
    // guard to detect.
    const QString path = QDir::cleanPath(root.filePath(QStringLiteral("project/") + target));
    QString error;
    bool ok;
    {
        BwWriteGuard guard;
        guard.allowFolder(root.filePath(QStringLiteral("project")));
        guard.protect(picture);
        guard.protect(root.filePath(QStringLiteral("project/in/missing.jpg")));
        // While guard lives, current() returns it. After the block it must be nullptr again.
        QCOMPARE(BwWriteGuard::current(), &guard);
        ok = BwSafeFile::writeFile(path, "output", &error);
        // The same through the file's folder held open.
        QString heldError;
        const QFileInfo info(path);
        // The folder held open must give the same verdict and reason as the write by path.
        QCOMPARE(BwSafeFolder(info.absolutePath()).writeFile(info.fileName(), "output", &heldError), written);
        QVERIFY2(heldError.contains(reason), qPrintable(heldError));
        // Work done for someone else meanwhile runs without the guard.
        const BwWriteGuard::Adopt none(nullptr);
        // elsewhere lies outside the allowed folder, yet this write succeeds while none is in
        // scope.
        QVERIFY(BwSafeFile::writeFile(root.filePath(QStringLiteral("elsewhere/free.txt")), "free"));
    }
    QCOMPARE(BwWriteGuard::current(), nullptr);
    QCOMPARE(ok, written);
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Whatever the verdict, the protected picture keeps its bytes, even when the target is one of
    // its links.
    QCOMPARE(readAll(picture), QByteArray("original"));
    if (!written)
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("elsewhere/x.txt"))));
    // No temporary copy may remain in out, not even after a refused write.
    QVERIFY(QDir(root.filePath(QStringLiteral("project/out")))
                .entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden)
                .isEmpty());
}

// A held folder replaced by a link after it was opened and checked: files
// still go into the folder that was checked, never where the link leads.
void TestBwSafeFile::heldFolderStays()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    for (const char *folder : {"project/out", "elsewhere"})
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));
    BwWriteGuard guard;
    guard.allowFolder(root.filePath(QStringLiteral("project")));
    // The folder is opened while project/out is still a real folder. Only afterwards is it renamed
    // and replaced by a link to elsewhere.
    const BwSafeFolder folder(root.filePath(QStringLiteral("project/out")));
    QVERIFY(root.rename(QStringLiteral("project/out"), QStringLiteral("project/moved")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), root.filePath(QStringLiteral("project/out"))));
    QString error;
    QVERIFY2(folder.writeFile(QStringLiteral("tile.jpg"), "tile", &error), qPrintable(error));
    // The file lands in moved, the folder that was opened, not in the one the path now names.
    QCOMPARE(readAll(root.filePath(QStringLiteral("project/moved/tile.jpg"))), QByteArray("tile"));
    QVERIFY(QDir(root.filePath(QStringLiteral("elsewhere"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // A name with a folder in it is no file of the folder.
    QVERIFY(!folder.writeFile(QStringLiteral("../x.jpg"), "tile", &error));
    // The refused name must not have created a file one level up.
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("project/x.jpg"))));
}

void TestBwSafeFile::copies()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("script.sh"));
    QByteArray big;
    // Values repeat every 251 bytes, so a chunk copied to a wrong offset shows as a mismatch. The
    // +17 keeps the size off a power of two.
    for (int i = 0; i < 3 * 1024 * 1024 + 17; ++i)
        big.append(char(i % 251));
    writePlain(source, big);
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(source, mode));
    const QString target = dir.filePath(QStringLiteral("copy.sh"));
    writePlain(target, "old");

    // copyFile replaces the existing target and takes on the source's owner read-write-execute
    // mode.
    QVERIFY(BwSafeFile::copyFile(source, target));
    QCOMPARE(readAll(target), big);
    QCOMPARE(QFile::permissions(target) & 0x7077, mode);

    QString error;
    {
        const FileSizeLimit diskFull(1 << 20);
        // A 1 MiB limit stops the 3 MiB copy with EFBIG. The final listing shows that the partial
        // target was not left behind.
        QVERIFY(!BwSafeFile::copyFile(source, dir.filePath(QStringLiteral("partial")), &error));
    }
    QCOMPARE(error, qt_error_string(EFBIG));
    // A missing source must fail with some reason and leave the existing target as the earlier
    // copy made it.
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
    // Not sequential, so seek() works as it does on a plain file.
    QVERIFY(!file.isSequential());
    file.write("head");
    // Seeking past the end and writing leaves a 6-byte gap of zeros between offsets 4 and 10, so
    // the size becomes 10 + 4 = 14.
    QVERIFY(file.seek(10));
    file.write("tail");
    QCOMPARE(file.size(), 14);
    QVERIFY(file.seek(0));
    // Overwriting at 0 changes two bytes without truncating: the size stays 14 and "head" becomes
    // "HEad".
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
    // U+2069, pop directional isolate, closes the quoted folder name in the message. The reason
    // thus names no/such as the folder that does not exist.
    QTest::newRow("missing folder") << "no/such/file" << int(QIODevice::WriteOnly) << "no/such\u2069 does not exist.";
    QTest::newRow("missing folder in a read-only one") << "readonly/sub/file" << int(QIODevice::WriteOnly)
                                                       << "cannot take it: " + qt_error_string(EACCES);
    // plain is a file, so using it as a folder gives ENOTDIR.
    QTest::newRow("folder under a file") << "plain/sub/file" << int(QIODevice::WriteOnly) << qt_error_string(ENOTDIR);
    QTest::newRow("a folder") << "folder" << int(QIODevice::WriteOnly) << "folder";
    // ReadWrite, and in the next row Append, are refused with the same reason.
    QTest::newRow("read mode") << "file" << int(QIODevice::ReadWrite) << "writing only";
    QTest::newRow("append mode") << "file" << int(QIODevice::WriteOnly | QIODevice::Append)
                                 << "writing only";
}

void TestBwSafeFile::refuses()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QString, reason);
    // The superuser ignores folder permissions, so the EACCES row cannot fail for it.
    if (name.startsWith(QLatin1String("readonly")) && ::geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
    // Owner read and execute only: the folder can be listed and entered, but nothing can be
    // created in it.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("readonly")), QFile::ReadOwner | QFile::ExeOwner));
    writePlain(dir.filePath(QStringLiteral("plain")), "x");
    BwSafeFile file(dir.filePath(name));
    QVERIFY(!file.open(QIODevice::OpenMode(mode)));
    QVERIFY2(file.errorString().contains(reason), qPrintable(file.errorString()));
    QVERIFY(!file.commit());
    // A refused open must create nothing, not even the missing folders on the way.
    QCOMPARE(entries(dir), (QStringList{"folder", "plain", "readonly"}));
}

QTEST_GUILESS_MAIN(TestBwSafeFile)
#include "tst_bwsafefile.moc"
