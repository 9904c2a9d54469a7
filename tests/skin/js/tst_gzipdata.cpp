/*
 * Checks the gzip helpers: makeGzip packs bytes into one gzip member, makeUngzip unpacks it, and
 * readUInt32 reads the little-endian trailer fields. The round trip also feeds in headers with a
 * file name and size fields that do not match, and the damaged rows must all give an empty result
 * rather than part of the data. Input that is not gzip comes back unchanged.
 */
#include "skin/js/gzipdata.h"

#include <QTest>

#include <zlib.h>

namespace {

// Two thousand similar lines, repetitive enough that a working compressor must shrink them to
// under a quarter of their size.
QByteArray sample()
{
    QByteArray data;
    for (int i = 0; i < 2000; ++i)
        data += "<svg line " + QByteArray::number(i) + "/>\n";
    return data;
}

// Overwrites the trailing size field, least significant byte first: a size of 0x12345678 gives the
// last four bytes 78 56 34 12.
QByteArray withSizeField(QByteArray gzip, quint32 size)
{
    for (int i = 0; i < 4; ++i)
        gzip[gzip.size() - 4 + i] = char((size >> (8 * i)) & 0xFF);
    return gzip;
}

// A member whose header carries a file name, as gzip tools write it.
QByteArray withFileName(const QByteArray &gzip)
{
    // The flag byte at offset 3 gets the file-name bit, and a NUL-terminated name follows the
    // 10-byte fixed header; the length 12 counts the 11 letters and the NUL.
    QByteArray out = gzip.left(10);
    out[3] = char(0x08);
    return out + QByteArray("drawing.svg", 12) + gzip.mid(10);
}

} // namespace

class TestGzipData : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void plainDataPassesThrough();
    void readsOutsideAsZero();
    void damaged_data();
    void damaged();
};

void TestGzipData::roundTrip()
{
    const QByteArray data = sample();
    const QByteArray gzip = makeGzip(data);
    QCOMPARE(quint8(gzip.at(0)), quint8(0x1F));
    QCOMPARE(quint8(gzip.at(1)), quint8(0x8B));
    QVERIFY(gzip.size() < data.size() / 4);
    // The last four bytes hold the unpacked size and the four before them hold the CRC-32 of the
    // unpacked data.
    QCOMPARE(readUInt32(gzip, int(gzip.size()) - 4), quint32(data.size()));
    QCOMPARE(readUInt32(gzip, int(gzip.size()) - 8), quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))));
    QCOMPARE(makeUngzip(gzip), data);
    // Data that already starts as gzip is returned as it is, not packed a second time.
    QCOMPARE(makeGzip(gzip), gzip);
    QCOMPARE(makeUngzip(withFileName(gzip)), data);
    // The size field is a hint only: a small or zero one still inflates all.
    QCOMPARE(makeUngzip(withSizeField(gzip, 0)), data);
    QCOMPARE(makeUngzip(withSizeField(gzip, 0xFFFFFFF0u)), data);
    QCOMPARE(makeUngzip(makeGzip(QByteArray())), QByteArray());
}

void TestGzipData::plainDataPassesThrough()
{
    // Data without the gzip signature, even a lone first signature byte, comes back as given.
    QCOMPARE(makeUngzip(QByteArray("<svg/>")), QByteArray("<svg/>"));
    QCOMPARE(makeUngzip(QByteArray("\x1f")), QByteArray("\x1f"));
}

void TestGzipData::readsOutsideAsZero()
{
    // Bytes outside the array read as zero: at 0 the bytes are 01 02 00 00, giving 0x0201; at -1
    // they are 00 01 02 00, giving 0x020100.
    QCOMPARE(readUInt32(QByteArray("\x01\x02", 2), 0), quint32(0x0201));
    QCOMPARE(readUInt32(QByteArray("\x01\x02", 2), -1), quint32(0x020100));
}

void TestGzipData::damaged_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray gzip = makeGzip(sample());
    QTest::newRow("truncated") << gzip.left(gzip.size() / 2);
    QTest::newRow("header only") << gzip.left(10);
    QTest::newRow("short header") << gzip.left(5);
    QTest::newRow("garbage body") << gzip.left(10) + QByteArray(64, '\xff');

    // More than the cap once inflated.
    QByteArray zeros(MaxUngzipSize + 1024, '\0');
    // Zeros pack very small but unpack past MaxUngzipSize, so the limit has to be enforced while
    // unpacking.
    QTest::newRow("beyond the cap") << makeGzip(zeros);
}

void TestGzipData::damaged()
{
    QFETCH(QByteArray, data);
    const QByteArray out = makeUngzip(data);
    QVERIFY(out.isEmpty());
}

QTEST_GUILESS_MAIN(TestGzipData)
#include "tst_gzipdata.moc"
