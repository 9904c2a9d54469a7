/*
 * Unit tests for SfgConfigObjectHotspots, the object built on a hotspots DOM element. Each test
 * wraps inner markup with the local document helper, builds the object on its root, and checks
 * that the object's values and lists agree with the DOM after reads, writes, adds, removals and a
 * crop. initTestCase calls initObjectConfigMaps once before the tests run. writeReuse empties the
 * global hotspotReuseTypeMap for some rows and restores it afterwards.
 */
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobjecthotspots.h"

#include <QTest>

namespace {

// Wraps the given children in a hotspots root, so each test passes only the inner markup. An empty
// QByteArray gives a bare root, which the missing row relies on.
QDomDocument document(const QByteArray &hotspots)
{
    QDomDocument doc;
    doc.setContent("<hotspots>" + hotspots + "</hotspots>");
    return doc;
}

} // namespace

class TestSfgConfigObjectHotspots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initObjectConfigMaps(); }
    void readReuse_data();
    void readReuse();
    void writeReuse_data();
    void writeReuse();
    void naming();
    void applyCrop();
};

void TestSfgConfigObjectHotspots::readReuse_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("bits");

    // Every expected value includes 0x08, even for a missing, empty, unknown or miscased element,
    // so that bit is set whatever the text says.
    QTest::newRow("missing") << QByteArray() << 0x08;
    QTest::newRow("empty") << QByteArray("<reuse/>") << 0x08;
    QTest::newRow("none") << QByteArray("<reuse>none</reuse>") << 0x08;
    QTest::newRow("all") << QByteArray("<reuse>all</reuse>") << 0x39;
    QTest::newRow("horizontalvertical") << QByteArray("<reuse>horizontalvertical</reuse>") << 0x38;
    QTest::newRow("horizontal") << QByteArray("<reuse>horizontal</reuse>") << 0x18;
    QTest::newRow("row alone") << QByteArray("<reuse>row</reuse>") << 0x28;
    // The plural columns gives the same bits as horizontal.
    QTest::newRow("plural") << QByteArray("<reuse>columns</reuse>") << 0x18;
    // Without a comma, rowstate still gives the union of the row-alone value (0x28) and the
    // viewstates value (0x48), which is 0x68.
    QTest::newRow("no comma") << QByteArray("<reuse>rowstate</reuse>") << 0x68;
    QTest::newRow("viewstates") << QByteArray("<reuse>viewstates</reuse>") << 0x48;
    // Matching is case-sensitive: Column sets nothing beyond 0x08.
    QTest::newRow("capital") << QByteArray("<reuse>Column</reuse>") << 0x08;
    QTest::newRow("all three") << QByteArray("<reuse>column,row,state</reuse>") << 0x78;
}

void TestSfgConfigObjectHotspots::readReuse()
{
    QFETCH(QByteArray, element);
    QFETCH(int, bits);

    QDomDocument doc = document(element);
    SfgConfigObjectHotspots hotspots(doc.documentElement());
    QCOMPARE(hotspots.reuseType(), bits);
}

void TestSfgConfigObjectHotspots::writeReuse_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("readBack");
    QTest::addColumn<bool>("tablesFilled");

    // Each row writes bits and then expects the stored text and the value read back from it. Bits
    // the text cannot express are lost: 0x39 writes column,row and reads back as 0x38, and 0x7f
    // reads back as 0x78.
    QTest::newRow("flag only") << 0x08 << "none" << 0x08 << true;
    QTest::newRow("all loses its marker") << 0x39 << "column,row" << 0x38 << true;
    QTest::newRow("column and state") << (0x08 | 0x10 | 0x40) << "column,state" << 0x58 << true;
    QTest::newRow("every flag") << 0x7f << "column,row,state" << 0x78 << true;
    // The reuse words are the node's own, not looked up in the keyword tables.
    QTest::newRow("flags, tables empty") << (0x08 | 0x10 | 0x40) << "column,state" << 0x58 << false;
    QTest::newRow("none, tables empty") << 0x08 << "none" << 0x08 << false;
}

void TestSfgConfigObjectHotspots::writeReuse()
{
    QFETCH(int, bits);
    QFETCH(QString, text);
    QFETCH(int, readBack);
    QFETCH(bool, tablesFilled);

    // Starting from all means every row overwrites an existing reuse value rather than creating
    // one.
    QDomDocument doc = document("<reuse>all</reuse>");
    SfgConfigObjectHotspots hotspots(doc.documentElement());
    QMap<int, QString> reuseWords;
    if (!tablesFilled)
        reuseWords.swap(hotspotReuseTypeMap);
    hotspots.setReuseType(bits);
    if (!tablesFilled)
        reuseWords.swap(hotspotReuseTypeMap);
    QCOMPARE(hotspots.readValueString("reuse", QString()), text);
    QCOMPARE(hotspots.reuseType(), readBack);
}

void TestSfgConfigObjectHotspots::naming()
{
    // The note element between the hotspots is skipped: four children give three items, named hs0
    // to hs2 by their position among the hotspot elements.
    QDomDocument doc = document("<hotspot/><note/><hotspot/><hotspot/>");
    SfgConfigObjectHotspots hotspots(doc.documentElement());
    QCOMPARE(hotspots.items.size(), 3);
    QCOMPARE(hotspots.items[2]->objectName(), QStringLiteral("hs2"));

    // The new hotspot takes the next index, is parented to the container, and its element is
    // appended at the end of the root.
    SfgConfigObjectHotspotItem *added = hotspots.addNewHotspot();
    QCOMPARE(added->objectName(), QStringLiteral("hs3"));
    QCOMPARE(added->parent(), &hotspots);
    QCOMPARE(doc.documentElement().lastChildElement().tagName(), QStringLiteral("hotspot"));

    SfgConfigObjectHotspotItem *first = hotspots.items[0];
    // Removing the first item renumbers the rest: the old hs1 becomes hs0 and the added hs3
    // becomes hs2, leaving three items.
    hotspots.removeHotspot(first);
    QCOMPARE(hotspots.items.size(), 3);
    QCOMPARE(hotspots.items[0]->objectName(), QStringLiteral("hs0"));
    QCOMPARE(added->objectName(), QStringLiteral("hs2"));
    // The removed node stays usable, but its writes no longer reach the document.
    first->setTitle(QStringLiteral("gone"));
    QVERIFY(!doc.toString().contains(QLatin1String("gone")));

    // clear removes only the hotspot elements, so the note child survives.
    hotspots.clear();
    QVERIFY(hotspots.items.isEmpty());
    QCOMPARE(doc.documentElement().elementsByTagName(QStringLiteral("hotspot")).count(), 0);
    QVERIFY(!doc.documentElement().firstChildElement(QStringLiteral("note")).isNull());
}

void TestSfgConfigObjectHotspots::applyCrop()
{
    // Cropping by (100,50) subtracts the offset from each coordinate: the point (120,40) becomes
    // (20,-10). The empty pointitem acts as (0,0) and becomes (-100,-50).
    QDomDocument doc = document("<hotspot><type>point</type><pointitem><xpos>120</xpos><ypos>40</ypos></pointitem>"
                                "<pointitem/></hotspot>"
                                "<hotspot><type>poly</type><polyitem><column>2</column>"
                                "<polygons>(100,50)(300,250)</polygons><polygons>(110,60)</polygons>"
                                "</polyitem><polyitem/></hotspot>");
    SfgConfigObjectHotspots hotspots(doc.documentElement());
    hotspots.applyCrop(100, 50);

    const SfgConfigObjectHotspotItem *point = hotspots.items[0];
    QCOMPARE(point->itemType(), HotspotItemPoint);
    QCOMPARE(point->pointItems[0]->xPos(), 20);
    QCOMPARE(point->pointItems[0]->yPos(), -10);
    QCOMPARE(point->pointItems[1]->xPos(), -100);
    // The ypos is read from the DOM, which shows the empty pointitem gained a ypos child holding
    // -50.
    QCOMPARE(point->pointItems[1]->node().firstChildElement(QStringLiteral("ypos")).text(), QStringLiteral("-50"));

    const SfgConfigObjectHotspotItem *poly = hotspots.items[1];
    // Each polygons string is shifted point by point: (100,50)(300,250) becomes (0,0)(200,200),
    // and (110,60) becomes (10,10).
    QCOMPARE(poly->polyItems[0]->polygons(), QStringList({"(0,0)(200,200)", "(10,10)"}));
    // After the rewrite a polygons element is still the last child of the polyitem.
    QCOMPARE(poly->polyItems[0]->node().lastChildElement().tagName(), QStringLiteral("polygons"));
    // A polyitem with no polygons gets no children from the crop.
    QCOMPARE(poly->polyItems[1]->node().childNodes().count(), 0);
}

QTEST_GUILESS_MAIN(TestSfgConfigObjectHotspots)
#include "tst_sfgconfigobjecthotspots.moc"
