/*
 * Tests BwReleasingReader, a QIODevice read front to back over a byte array. It must return every
 * byte unchanged for any piece size, and leave a copy that a caller still shares intact. It must
 * also let this process's anonymous resident memory shrink as the bytes are read. The helpers
 * build a pattern that depends on position, drain a device piece by piece, and read RssAnon from
 * /proc/self/status.
 */
#include "foundation/bwreleasingreader.h"

#include <QFile>
#include <QTest>

namespace {

// Bytes that differ from page to page and from their neighbours.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 4096) & 0xFF);
    return bytes;
}

QByteArray readInPieces(QIODevice *device, qint64 piece)
{
    QByteArray all;
    // A read that returns an empty array ends the loop, whether at the end or on an error.
    for (QByteArray got = device->read(piece); !got.isEmpty(); got = device->read(piece))
        all += got;
    return all;
}

// Anonymous resident memory of this process in kB, or -1.
qint64 residentAnonymousKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

class TestBwReleasingReader : public QObject
{
    Q_OBJECT

private slots:
    void readsWhole_data();
    void readsWhole();
    void sharedBytesKept();
    void givesMemoryBack();
};

void TestBwReleasingReader::readsWhole_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qint64>("piece");

    QTest::newRow("small, odd pieces") << qsizetype(100) << qint64(7);
    QTest::newRow("megabytes, page pieces") << qsizetype(3 << 20) << qint64(4096);
    // 4093 is not a multiple of the page size, so pieces straddle page boundaries. In the next row
    // the 4 MiB piece exceeds the 2 MiB + 1 size, so one read takes everything.
    QTest::newRow("megabytes and a few, odd pieces") << qsizetype((3 << 20) + 5) << qint64(4093);
    QTest::newRow("one read") << qsizetype((2 << 20) + 1) << qint64(4 << 20);
}

// Giving back what was read never takes bytes not yet read.
void TestBwReleasingReader::readsWhole()
{
    QFETCH(qsizetype, size);
    QFETCH(qint64, piece);

    BwReleasingReader reader(pattern(size));
    QCOMPARE(reader.size(), qint64(size));
    QVERIFY(readInPieces(&reader, piece) == pattern(size));
    QVERIFY(reader.atEnd());
}

// Bytes someone else still holds stay whole.
void TestBwReleasingReader::sharedBytesKept()
{
    // bytes stays shared with the array the reader gets. After the reader is gone it must still
    // equal the pattern, so memory the other holder still uses was not given back.
    const QByteArray bytes = pattern(4 << 20);
    {
        BwReleasingReader reader(bytes);
        QVERIFY(readInPieces(&reader, 8192) == pattern(4 << 20));
    }
    QVERIFY(bytes == pattern(4 << 20));
}

void TestBwReleasingReader::givesMemoryBack()
{
    if (residentAnonymousKb() < 0)
        QSKIP("no process status to read the resident memory from");
    constexpr qsizetype size = 64 << 20;
    BwReleasingReader reader(pattern(size));
    const qint64 before = residentAnonymousKb();
    char piece[8192];
    while (reader.read(piece, sizeof piece) > 0) {
    }
    const qint64 after = residentAnonymousKb();
    // Reading all 64 MiB must lower anonymous residency by more than half the size, 64 << 20 /
    // 1024 / 2 = 32768 kB. The message shows both readings when it does not.
    QVERIFY2(before - after > size / 1024 / 2, qPrintable(QStringLiteral("%1 kB before, %2 kB after").arg(before).arg(after)));
}

QTEST_GUILESS_MAIN(TestBwReleasingReader)
#include "tst_bwreleasingreader.moc"
