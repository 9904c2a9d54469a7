/*
 * Exercises the little-endian PTP readers and writers directly on byte arrays, with no camera.
 * Each reader takes its position by pointer, and the tests check both the value read and how far
 * the position moved. The cases include data that ends early, counts that don't fit the data and
 * types that are not handled.
 */
#include "camera/bwptpdata.h"

#include <QTest>

// PTP byte readers, strings and typed values.
class TestBwPtpData : public QObject
{
    Q_OBJECT

private slots:
    void byteReaders_data();
    void byteReaders();
    void strings_data();
    void strings();
    void variants_data();
    void variants();
    void encode_data();
    void encode();
    void boundedArray_data();
    void boundedArray();
};

void TestBwPtpData::byteReaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pos");
    QTest::addColumn<quint64>("value");
    // A read wider than the bytes left takes what is there and fills the rest with zeros. A
    // position at or past the end, or a negative one, gives 0.
    QTest::newRow("u32 of two bytes") << QByteArray::fromHex("3412") << 4 << 0 << quint64(0x1234);
    QTest::newRow("u32 past the end") << QByteArray::fromHex("3412") << 4 << 4 << quint64(0);
    QTest::newRow("u16 little-endian") << QByteArray::fromHex("00cdab") << 2 << 1 << quint64(0xabcd);
    QTest::newRow("u8 empty") << QByteArray() << 1 << 0 << quint64(0);
    QTest::newRow("u64") << QByteArray::fromHex("0102030405060708") << 8 << 0 << quint64(0x0807060504030201);
    QTest::newRow("negative position") << QByteArray::fromHex("ff") << 1 << -1 << quint64(0);
}

void TestBwPtpData::byteReaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);
    QFETCH(int, pos);
    QFETCH(quint64, value);
    quint64 read = 0;
    switch (width) {
    case 1: read = bwBaUint8(bytes, pos); break;
    case 2: read = bwBaUint16(bytes, pos); break;
    case 4: read = bwBaUint32(bytes, pos); break;
    default: read = bwBaUint64(bytes, pos); break;
    }
    QCOMPARE(read, value);
}

void TestBwPtpData::strings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("advance");
    // A PTP string is a count byte that includes the terminator, then that many UTF-16
    // little-endian units, so AB takes 1 + 3*2 = 7 bytes.
    QTest::newRow("AB") << QByteArray::fromHex("03410042000000") << "AB" << 7;
    QTest::newRow("empty text") << QByteArray::fromHex("010000") << "" << 3;
    QTest::newRow("count 0") << QByteArray::fromHex("00") << "" << 1;
    // Count 5 with only two characters present yields AB, yet the position still moves by the
    // declared 1 + 5*2 = 11 bytes.
    QTest::newRow("cut short") << QByteArray::fromHex("0541004200") << "AB" << 11;
    QTest::newRow("nothing there") << QByteArray() << "" << 1;
}

void TestBwPtpData::strings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, advance);
    qint64 pos = 0;
    QCOMPARE(bwReadPtpString(bytes, &pos), text);
    QCOMPARE(pos, qint64(advance));
    // Encoding is only checked where the bytes were read exactly and the count is nonzero. The
    // empty text row shows that an empty string encodes as count 1 and its terminator.
    if (advance == bytes.size() && !bytes.isEmpty() && bytes.at(0))
        QCOMPARE(bwPtpString(text), bytes);
}

void TestBwPtpData::variants_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("advance");
    // Signed types are sign-extended, so fd reads as -3 and feffffff as -2.
    QTest::newRow("int8") << quint16(0x0001) << QByteArray::fromHex("fd") << QVariant(-3) << 1;
    QTest::newRow("uint16") << quint16(0x0004) << QByteArray::fromHex("3412ff") << QVariant(0x1234) << 2;
    QTest::newRow("int32") << quint16(0x0005) << QByteArray::fromHex("feffffff") << QVariant(qint32(-2)) << 4;
    QTest::newRow("uint32") << quint16(0x0006) << QByteArray::fromHex("ffffffff") << QVariant(0xFFFFFFFFu) << 4;
    // For uint128 only the upper 8 bytes become the value, here 5, while all 16 bytes are
    // consumed.
    QTest::newRow("uint128 high half") << quint16(0x000A)
                                       << QByteArray::fromHex("ffffffffffffffff0500000000000000")
                                       << QVariant(qint64(5)) << 16;
    QTest::newRow("string") << quint16(0xFFFF) << QByteArray::fromHex("03410042000000") << QVariant("AB") << 7;
    // Array and undefined types yield an invalid QVariant and leave the position at 0.
    QTest::newRow("array type") << quint16(0x4004) << QByteArray::fromHex("01000000") << QVariant() << 0;
    QTest::newRow("undefined") << quint16(0x0000) << QByteArray::fromHex("01") << QVariant() << 0;
}

void TestBwPtpData::variants()
{
    QFETCH(quint16, type);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, value);
    QFETCH(int, advance);
    qint64 pos = 0;
    const QVariant read = bwReadPtpVariant(type, bytes, &pos);
    QCOMPARE(read.isValid(), value.isValid());
    if (value.isValid())
        QCOMPARE(read, value);
    QCOMPARE(pos, qint64(advance));
}

void TestBwPtpData::encode_data()
{
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("uint16") << quint16(0x0004) << QVariant(0x8012) << QByteArray::fromHex("1280");
    QTest::newRow("uint32") << quint16(0x0006) << QVariant(0x8012) << QByteArray::fromHex("12800000");
    QTest::newRow("int8 negative") << quint16(0x0001) << QVariant(-3) << QByteArray::fromHex("fd");
    QTest::newRow("string") << quint16(0xFFFF) << QVariant("AB") << QByteArray::fromHex("03410042000000");
    // uint128 writes the value into the low bytes and pads to 16. An unhandled type gives no bytes
    // at all.
    QTest::newRow("uint128") << quint16(0x000A) << QVariant(1) << QByteArray::fromHex("01000000000000000000000000000000");
    QTest::newRow("unknown type") << quint16(0x4002) << QVariant(1) << QByteArray();
}

void TestBwPtpData::encode()
{
    QFETCH(quint16, type);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(bwEncodePtpVariant(type, value), bytes);
}

void TestBwPtpData::boundedArray_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<quint16>>("codes");
    QTest::addColumn<qint64>("advance");
    // A 32-bit count comes before the uint16 codes, so two codes take 4 + 2*2 = 8 bytes.
    QTest::newRow("two codes") << QByteArray::fromHex("0200000001100210") << QList<quint16>{0x1001, 0x1002} << qint64(8);
    // A count beyond the data keeps only the codes present but still advances by the full declared
    // count; qint64 holds that sum without overflow.
    QTest::newRow("count beyond the bytes")
        << QByteArray::fromHex("ffffff7f0110") << QList<quint16>{0x1001} << 4 + 2 * qint64(0x7fffffff);
    // ffffffff counts as negative: nothing is read and only the count's 4 bytes are passed.
    QTest::newRow("negative count") << QByteArray::fromHex("ffffffff0110") << QList<quint16>{} << qint64(4);
    QTest::newRow("zero count") << QByteArray::fromHex("00000000") << QList<quint16>{} << qint64(4);
}

void TestBwPtpData::boundedArray()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<quint16>, codes);
    QFETCH(qint64, advance);
    qint64 pos = 0;
    QCOMPARE(bwReadPtpUint16Array(bytes, &pos), codes);
    QCOMPARE(pos, advance);
}

QTEST_MAIN(TestBwPtpData)
#include "tst_bwptpdata.moc"
