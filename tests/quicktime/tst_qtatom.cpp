/*
 * Unit tests for the QuickTime atom tree, the MacRoman text conversion and the movie reader's
 * handling of damaged input. Each test builds raw atom bytes with the local atom() helper and
 * feeds them to QTAtom::parseClassic or QTAtom::parseQt. It then checks the resulting child tree,
 * and checks that serialise() reproduces the bytes. Several tests also write the bytes to a
 * temporary file to see what QuickTimeFile::openFile reports.
 */
#include "quicktime/qtatom.h"

#include "quicktime/macroman.h"
#include "quicktime/quicktimefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

class TestQtAtom : public QObject
{
    Q_OBJECT

private slots:
    void containerSerialisesAndParsesBack();
    void badAtomsStopTheReader_data();
    void badAtomsStopTheReader();
    void deepNestingStopsAndReadsBackTheSame();
    void qtAtomIdsAreAssigned();
    void macRomanRoundTrip_data();
    void macRomanRoundTrip();
    void unknownTrackGivesNothing();
};

namespace {

// Builds one atom as a big-endian 32-bit size, a four-byte type and the payload. A nonzero size
// overrides only the header field, so the declared size can disagree with the bytes that follow.
QByteArray atom(const char *type, const QByteArray &payload, quint32 size = 0)
{
    QByteArray bytes(8, '\0');
    // With size 0 the header counts itself: atom("free", "xx") gets size 8 + 2 = 10.
    qToBigEndian<quint32>(size ? size : quint32(8 + payload.size()), bytes.data());
    bytes.replace(4, 4, QByteArray(type, 4));
    return bytes + payload;
}

} // namespace

void TestQtAtom::containerSerialisesAndParsesBack()
{
    const QByteArray movie = atom("moov", atom("mvhd", QByteArray(100, 'm')) + atom("free", "xx")
                                              + atom("udta", atom("\xA9nam", QByteArray("\x00\x02\x00\x00hi", 6))));
    QTAtom root(str2qType("moov"));
    // Starting at offset 8 skips the outer moov header, so only its three children are read into
    // root.
    QVERIFY(QTAtom::parseClassic(movie, 8, movie.size(), &root));
    QCOMPARE(root.children().size(), 2);
    QTAtom *name = root.findAtom(udta2qType("nam"));
    QVERIFY(name);
    QCOMPARE(name->atomLevel(), 2);
    // Offsets count from the start of the atom's header, so offset 8 holds the length 2 and "hi"
    // starts at offset 12.
    QCOMPARE(name->readBytes(12, name->readUInt16(8)), QByteArray("hi"));
    // "free" is dropped, everything else comes back byte for byte.
    QCOMPARE(root.serialise(), atom("moov", atom("mvhd", QByteArray(100, 'm'))
                                               + atom("udta", atom("\xA9nam", QByteArray("\x00\x02\x00\x00hi", 6)))));
}

void TestQtAtom::badAtomsStopTheReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kept");
    // What the movie reader says of such a file: cut short, or no movie.
    QTest::addColumn<int>("refusal");
    const QByteArray good = atom("mvhd", QByteArray(4, 'a'));
    const int damaged = QuickTimeFile::Damaged;
    // A declared size of 4 is smaller than the 8-byte header itself; only the mvhd before it
    // should survive.
    QTest::newRow("size below header") << good + atom("trak", QByteArray(8, 'b'), 4) << 1 << damaged;
    QTest::newRow("past the end") << good + atom("trak", QByteArray(8, 'b'), 4000) << 1 << damaged;
    // A size field of 1 means a 64-bit size follows the type, which is why the payload reserves 8
    // bytes at offset 8.
    QByteArray huge = atom("mdat", QByteArray(8, '\0'), 1);
    // 5 << 30 is 5368709120 bytes, far more than the buffer holds.
    qToBigEndian<quint64>(quint64(5) << 30, huge.data() + 8);
    QTest::newRow("claims over 4 GB") << good + huge << 1 << damaged;
    QTest::newRow("64-bit size") << good + atom("wide", {}) + QByteArray("\0\0\0\x01skip\0\0\0\0\0\0\0\x10", 16) << 1
                                 << int(QuickTimeFile::NoMovie);
}

void TestQtAtom::badAtomsStopTheReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kept);
    QFETCH(int, refusal);
    QTAtom root(str2qType("moov"));
    // The return value is ignored here; only how many children were kept before the reader stopped
    // is checked.
    QTAtom::parseClassic(bytes, 0, bytes.size(), &root);
    QCOMPARE(root.children().size(), kept);

    // The movie reader refuses such files instead of looping or reading past them.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("bad.mov")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QuickTimeFile movie;
    QCOMPARE(movie.openFile(file.fileName()), refusal);
}

void TestQtAtom::deepNestingStopsAndReadsBackTheSame()
{
    QByteArray nested = atom("mvhd", "x");
    // Forty levels of udta wrap the mvhd, and parseClassic is expected to fail on this depth.
    for (int i = 0; i < 40; ++i)
        nested = atom("udta", nested);
    QTAtom root(str2qType("moov"));
    QVERIFY(!QTAtom::parseClassic(nested, 0, nested.size(), &root));
    // Whatever was kept before the failure must still serialise into bytes that parse cleanly and
    // come back unchanged.
    const QByteArray kept = root.serialise();
    QTAtom again(str2qType("moov"));
    QVERIFY(QTAtom::parseClassic(kept, 8, kept.size(), &again));
    QCOMPARE(again.serialise(), kept);
}

void TestQtAtom::qtAtomIdsAreAssigned()
{
    QTAtom sean(str2qType("sean"), QTAtom::QtAtom);
    QTAtom *a = sean.addChild(new QTAtom(str2qType("hots"), QTAtom::QtAtom));
    auto *b = new QTAtom(str2qType("hots"), QTAtom::QtAtom);
    b->setAtomId(7);
    sean.addChild(b);
    QTAtom *c = sean.addChild(new QTAtom(str2qType("hots"), QTAtom::QtAtom));
    // Ids go to the next free value: a gets 1, and c gets 8, one above b's explicit 7.
    QCOMPARE(a->atomId(), 1u);
    QCOMPARE(c->atomId(), 8u);
    const QByteArray bytes = sean.serialise();
    // The serialised header records three children as a big-endian count at byte 14.
    QCOMPARE(qFromBigEndian<quint16>(bytes.constData() + 14), quint16(3));
    std::unique_ptr<QTAtom> back = QTAtom::parseQt(bytes, 0, int(bytes.size()));
    QVERIFY(back);
    QCOMPARE(back->serialise(), bytes);
    // Lookup matches both type and id, so id 7 finds the second child, not the first "hots".
    QCOMPARE(back->findAtomId(str2qType("hots"), 7), back->children().at(1));
    // A child count that the bytes cannot hold is refused.
    QByteArray broken = bytes;
    qToBigEndian<quint32>(25, broken.data() + 20);
    QVERIFY(!QTAtom::parseQt(broken, 0, int(broken.size())));
}

void TestQtAtom::macRomanRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Title 1" << QByteArray("Title 1");
    QTest::newRow("accents") << QString::fromUtf8("Caf\u00e9 Z\u00fcrich") << QByteArray("Caf\x8e Z\x9f" "rich");
    QTest::newRow("symbols") << QString::fromUtf8("\u00a9 \u2122 \u20ac \u2013") << QByteArray("\xa9 \xaa \xdb \xd0");
}

void TestQtAtom::macRomanRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toMacRoman(text), bytes);
    QCOMPARE(fromMacRoman(bytes), text);
    // A character with no MacRoman mapping becomes "?".
    QCOMPARE(toMacRoman(QString::fromUtf8("\u4e2d")), QByteArray("?"));
}

void TestQtAtom::unknownTrackGivesNothing()
{
    QuickTimeFile movie;
    // Before createEmptyMovie there are no tracks, so track lookup must return null.
    QVERIFY(!movie.track(1));
    movie.createEmptyMovie();
    const int id = movie.addVideoTrack(60, 10, 10, 0);
    QCOMPARE(id, 1);
    QVERIFY(movie.track(id));
    QVERIFY(!movie.track(2));
    // Queries for a missing track return 0 samples and empty data rather than failing.
    QCOMPARE(movie.sampleCount(2), 0);
    QVERIFY(movie.readSample(2, 0).isEmpty());
}

QTEST_MAIN(TestQtAtom)
#include "tst_qtatom.moc"
