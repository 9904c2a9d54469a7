#include "publish/flash/flashabcfile.h"
#include "publish/flash/flashabcverifier.h"
#include "publish/flash/flashfile.h"
#include "testpaths.h"

#include <QTest>

namespace {

QByteArray templateBlock()
{
    FlashFile swf;
    swf.openFile(TestPaths::source(QStringLiteral("resources/flash/object10_empty.swf")));
    const int index = swf.findAbcFile();
    return index >= 0 ? swf.tags[index].data : QByteArray();
}

// A small block: flags, name, version, then the given pools and tables.
QByteArray block(const QByteArray &rest, int minor = 16, int major = 46)
{
    QByteArray b = QByteArray("\x01\x00\x00\x00", 4) + "n" + '\0';
    b += char(minor);
    b += '\0';
    b += char(major);
    b += '\0';
    return b + rest;
}

// Pools: int, uint, double, string ("", "a", "b", "a"), namespace (package ""),
// namespace set {1}, multinames: QName a, QName a, QNameA b, TypeName, RTQNameL.
const QByteArray pools = QByteArray::fromHex(
    "00" "00" "00"
    "05" "00" "0161" "0162" "0161"
    "02" "1601"
    "02" "0101"
    "06" "070102" "070102" "0d0103" "1d020101" "11");
const QByteArray emptyTables = QByteArray::fromHex("00" "00" "00" "00" "00");

} // namespace

class TestFlashAbcFile : public QObject
{
    Q_OBJECT

private slots:
    void u30_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("0") << 0u << QByteArray("00");
        QTest::newRow("127") << 127u << QByteArray("7f");
        QTest::newRow("128") << 128u << QByteArray("8001");
        QTest::newRow("16384") << 16384u << QByteArray("808001");
        QTest::newRow("all bits") << 0xFFFFFFFFu << QByteArray("ffffffff0f");
    }

    void u30()
    {
        QFETCH(quint32, value);
        QFETCH(QByteArray, hex);
        QCOMPARE(baU30(value).toHex(), hex);
        FlashAbcFile abc;
        abc.buffer = baU30(value);
        int length = 0;
        QCOMPARE(abc.readU30(0, length), value);
        QCOMPARE(length, int(hex.size() / 2));
    }

    void u30StopsAfterFiveBytes()
    {
        FlashAbcFile abc;
        abc.buffer = QByteArray(7, char(0x81));
        int length = 0;
        abc.readU30(0, length);
        QCOMPARE(length, 5);
    }

    void templateWritesBackUnchanged()
    {
        const QByteArray body = templateBlock();
        QVERIFY(!body.isEmpty());
        FlashAbcFile abc;
        abc.read(body);
        QVERIFY(abc.ok());
        QCOMPARE(abc.write(), body);
        QCOMPARE(abc.flags, 1u);
        QVERIFY(abc.findString("<vrobject></vrobject>") > 0);
    }

    void smallBlock()
    {
        FlashAbcFile abc;
        abc.read(block(pools + emptyTables, 0x10, 0x2e));
        QVERIFY(abc.ok());
        QCOMPARE(abc.intPool.size(), 0);
        QCOMPARE(abc.stringPool.size(), 5);
        // The later of two QNames; QNameA names are not QNames.
        QCOMPARE(abc.findQName("a"), 2);
        QCOMPARE(abc.findQName("b"), -1);
        QCOMPARE(abc.multiNamePool[4].kind, 0x1Du);
        QCOMPARE(abc.multiNamePool[4].nameSpaceSet, 1u);
        QCOMPARE(abc.findAddString("a"), 2);
        QCOMPARE(abc.findAddString(""), 0);
        QCOMPARE(abc.findAddString("c"), 5);
        QVERIFY(abc.replaceString("a", "x"));
        QCOMPARE(abc.stringPool[2], QByteArray("x"));
        QCOMPARE(abc.stringPool[4], QByteArray("a"));
        QVERIFY(!abc.replaceString("zz", "y"));
        QCOMPARE(abc.findNameSpace(0x16, QByteArray()), 1);
        QCOMPARE(abc.findNameSpaceSet(1), 1);
        abc.stringPool.removeLast();
        abc.stringPool[2] = "a";
        QCOMPARE(abc.write(), block(pools + emptyTables));
    }

    void versionIsRewritten()
    {
        FlashAbcFile abc;
        abc.read(block(pools + emptyTables, 0, 47));
        QCOMPARE(abc.write(), block(pools + emptyTables));
    }

    // Method flags, traits with and without a value kind, metadata entries
    // and a body survive reading and writing.
    void tablesRoundTrip()
    {
        const QByteArray tables = QByteArray::fromHex(
            "02"                              // methods
            "00" "00" "00" "08" "00"          // no parameters, flag 0x08 without options
            "01" "00" "01" "00" "80" "02"     // one parameter with a name
            "01" "01" "01" "01" "02"          // metadata: name 1, one item 1 = 2
            "01" "01" "00" "00" "00" "00"     // class: name 1, super 0, flags 0, no interfaces, init 0
            "02" "0100" "00" "0000"           // traits: slot without value
            "0246" "00" "00" "01" "03" "01" "00" // const with value and kind, metadata {0}
            "01" "00"                         // class record: init 1, no traits
            "01" "00" "01" "01040000"         // script: init 0, Class trait
            "01" "01" "02" "02" "01" "02" "03" "d03047" "00" "00"); // body
        FlashAbcFile abc;
        abc.read(block(pools + tables));
        QVERIFY(abc.ok());
        QCOMPARE(abc.methods[0].flags, 0x08u);
        QCOMPARE(abc.methods[1].paramNames.size(), 1);
        QCOMPARE(abc.metadata.size(), 1);
        QCOMPARE(abc.classes[0].instanceTraits.size(), 2);
        QCOMPARE(abc.classes[0].instanceTraits[1].valueKind, 3u);
        QCOMPARE(abc.methodBodies[0].code.toHex(), QByteArray("d03047"));
        QCOMPARE(abc.write().toHex(), block(pools + tables).toHex());
    }

    // Traits without fields take two bytes: five of them at the end of a
    // block still read.
    void shortTraits()
    {
        const QByteArray tables = QByteArray::fromHex("00" "00" "00" "01" "00" "05" "0107010701070107 0107" "00");
        FlashAbcFile abc;
        abc.read(block(pools + tables));
        QVERIFY(abc.ok());
        QCOMPARE(abc.scripts.first().traits.size(), 5);
    }

    // Counts that cannot fit in the bytes left stop the parse.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("huge string count") << block(QByteArray::fromHex("000000ffffffff0f"));
        QTest::newRow("huge method count") << block(pools + QByteArray::fromHex("ffffff7f"));
        QTest::newRow("cut in the pools") << block(pools.left(9));
        QTest::newRow("string longer than the block") << block(QByteArray::fromHex("00000002ff7f41"));
        QTest::newRow("too short") << QByteArray("\x01\x00", 2);
    }

    void damaged()
    {
        QFETCH(QByteArray, body);
        FlashAbcFile abc;
        abc.read(body);
        QVERIFY(!abc.ok());
        QVERIFY(abc.stringPool.size() <= body.size() + 1);
        QVERIFY(abc.methods.size() <= body.size());
    }

    // The first bitmap class added to the template: the entries appended and
    // the three generated bodies, which pass the checker.
    void bitmapClass()
    {
        FlashAbcFile abc;
        abc.read(templateBlock());
        const int strings = int(abc.stringPool.size());
        const int multiNames = int(abc.multiNamePool.size());
        const int methods = int(abc.methods.size());
        const int classes = int(abc.classes.size());
        const int bodies = int(abc.methodBodies.size());
        QVERIFY(abc.addBitmapClass("BWRPimgxClass"));
        QCOMPARE(abc.stringPool.size(), strings + 1);
        QCOMPARE(abc.findQName("BWRPimgxClass"), multiNames);
        // A Multiname too when the block has the namespace set of the package.
        const bool multiName = abc.findNameSpaceSet(abc.findNameSpace(0x16, QByteArray())) >= 0;
        QCOMPARE(abc.multiNamePool.size(), multiNames + (multiName ? 2 : 1));
        QCOMPARE(abc.methodBodies[bodies].code.mid(2, 1).toHex(), multiName ? QByteArray("5d") : QByteArray("65"));
        QCOMPARE(abc.methods.size(), methods + 3);
        QCOMPARE(abc.methods[methods + 2].paramTypes,
                 QVector<quint32>({quint32(abc.findQName("Number")), quint32(abc.findQName("Number"))}));
        QCOMPARE(abc.classes.size(), classes + 1);
        QCOMPARE(abc.classes.last().superName, quint32(abc.findQName("BitmapData")));
        QCOMPARE(abc.classes.last().flags, 0x08u);
        QCOMPARE(abc.scripts.last().traits.first().kind, quint32(FlashTrait::Class));
        QCOMPARE(abc.methodBodies.size(), bodies + 3);
        const FlashMethodBody &init = abc.methodBodies[bodies + 2];
        QCOMPARE(init.code.toHex(), QByteArray("d030d0d1d2490247"));
        QCOMPARE(init.maxStack, 5u);
        QCOMPARE(init.localCount, 3u);
        QCOMPARE(abc.methodBodies[bodies].maxScopeDepth, 9u);
        for (int i = bodies; i < bodies + 3; ++i)
            QCOMPARE(verifyAbcMethodBody(abc, abc.methodBodies[i]), QString());

        // A second class of the same name: one string, two QNames.
        QVERIFY(abc.addSoundClass("BWRPimgxClass"));
        QCOMPARE(abc.stringPool.size(), strings + 1);
        QCOMPARE(abc.findQName("BWRPimgxClass"), multiNames + (multiName ? 2 : 1));
        QCOMPARE(abc.methodBodies.last().code.toHex(), QByteArray("d030d0490047"));
        QCOMPARE(abc.methodBodies[bodies + 3].maxScopeDepth, 10u);
        FlashAbcFile again;
        again.read(abc.write());
        QVERIFY(again.ok());
    }

    // Depths and counts up to the largest 32-bit value are taken as they
    // stand: a body within them passes, one beyond them fails.
    void verifierTakesLargeDepthsAndCounts_data()
    {
        QTest::addColumn<QList<quint32>>("limits"); // max stack, locals, init scope, max scope
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<bool>("valid");
        const QByteArray plain = QByteArray::fromHex("d03047"); // getlocal0, pushscope, returnvoid
        QTest::newRow("small") << QList<quint32>{1, 1, 0, 1} << plain << true;
        QTest::newRow("largest max scope") << QList<quint32>{1, 1, 0, 0xFFFFFFFFu} << plain << true;
        QTest::newRow("largest max stack") << QList<quint32>{0xFFFFFFFFu, 1, 0, 1} << plain << true;
        QTest::newRow("largest local count") << QList<quint32>{1, 0xFFFFFFFFu, 0, 1} << plain << true;
        QTest::newRow("init scope above max scope") << QList<quint32>{1, 1, 0xFFFFFFFFu, 0x7FFFFFFFu} << plain << false;
        QTest::newRow("no locals") << QList<quint32>{1, 0, 0, 1} << plain << false;
        // constructsuper with 2^31 - 1 arguments: far more than the stack holds.
        QTest::newRow("largest argument count") << QList<quint32>{1, 1, 0, 1}
                                                << QByteArray::fromHex("d030d049ffffffff0747") << false;
    }

    void verifierTakesLargeDepthsAndCounts()
    {
        QFETCH(QList<quint32>, limits);
        QFETCH(QByteArray, code);
        QFETCH(bool, valid);
        FlashAbcFile abc;
        FlashMethodBody body;
        body.maxStack = limits[0];
        body.localCount = limits[1];
        body.initScopeDepth = limits[2];
        body.maxScopeDepth = limits[3];
        body.code = code;
        const QString problem = verifyAbcMethodBody(abc, body);
        QVERIFY2(problem.isEmpty() == valid, qPrintable(problem));
    }

    // A block without the base classes refuses the class and stays unchanged.
    void missingNamesAreRefused()
    {
        FlashAbcFile abc;
        abc.read(block(pools + emptyTables));
        const QByteArray before = abc.write();
        QVERIFY(!abc.addBitmapClass("BWRPimgxClass"));
        QCOMPARE(abc.write(), before);
        QVERIFY(!abc.replaceMethodCode("ImageRepository", "getImage", "\x47"));
    }

    void replaceMethodCode()
    {
        FlashAbcFile abc;
        abc.read(templateBlock());
        const int body = abc.findMethodBody("ImageRepository", "getSound");
        QVERIFY(body >= 0);
        const FlashMethodBody before = abc.methodBodies[body];
        QVERIFY(abc.replaceMethodCode("ImageRepository", "getSound", QByteArray::fromHex("d03047")));
        QCOMPARE(abc.methodBodies[body].code.toHex(), QByteArray("d03047"));
        QCOMPARE(abc.methodBodies[body].maxStack, before.maxStack);
        QCOMPARE(abc.methodBodies[body].maxScopeDepth, before.maxScopeDepth);
        QVERIFY(!abc.replaceMethodCode("ImageRepository", "noSuchMethod", "x"));
        QVERIFY(!abc.replaceMethodCode("NoSuchClass", "getSound", "x"));
    }
};

QTEST_APPLESS_MAIN(TestFlashAbcFile)
#include "tst_flashabcfile.moc"
