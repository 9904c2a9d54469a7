/*
 * Tests for the HTML/CSS output item. The first test prunes, sorts, adds and removes level tiles,
 * reading widths both from the object's list and from the DOM so the two can be compared. The
 * second builds an item on a detached element the way an output is added, then checks the default
 * children and values it creates.
 */
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"

#include <QTest>

class TestSfgConfigObjectOutputItem : public QObject
{
    Q_OBJECT

private slots:
    void tileLevels();
    void newItem();
};

void TestSfgConfigObjectOutputItem::tileLevels()
{
    QDomDocument doc;
    // A width of 0 and a leveltile with no width are the two empty levels that
    // removeEmptyTileLevels drops, leaving three.
    QVERIFY(doc.setContent(QByteArray("<htmlcss><leveltile><width>512</width></leveltile>"
                                      "<leveltile><width>0</width></leveltile>"
                                      "<leveltile><width>2048</width></leveltile>"
                                      "<leveltile><width>1024</width></leveltile><leveltile/></htmlcss>")));
    SfgConfigObjectOutputHtmlCss item(doc.documentElement());
    QCOMPARE(item.levelTiles.size(), 5);

    item.removeEmptyTileLevels();
    auto widths = [&item] {
        QList<int> list;
        for (const SfgConfigObjectOutputLevelTile *tile : item.levelTiles)
            list << tile->width();
        return list;
    };
    auto documentWidths = [&doc] {
        QList<int> list;
        for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("leveltile")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("leveltile")))
            list << e.firstChildElement(QStringLiteral("width")).text().toInt();
        return list;
    };
    QCOMPARE(widths(), QList<int>({512, 2048, 1024}));
    // Sorting puts the list in descending width order (2048, 1024, 512) but leaves the DOM order
    // untouched.
    item.sortTileLevels();
    QCOMPARE(widths(), QList<int>({2048, 1024, 512}));
    QCOMPARE(documentWidths(), QList<int>({512, 2048, 1024}));

    // The new tile's element is appended after the existing leveltile elements, and
    // removeTileLevel deletes that element again.
    SfgConfigObjectOutputLevelTile *added = item.addNewLevelTile();
    added->setWidth(4096);
    QCOMPARE(documentWidths(), QList<int>({512, 2048, 1024, 4096}));
    item.removeTileLevel(added);
    QCOMPARE(documentWidths(), QList<int>({512, 2048, 1024}));
    QCOMPARE(item.levelTiles.size(), 3);
}

void TestSfgConfigObjectOutputItem::newItem()
{
    // The main window's way of adding an output: a node on a new element, then both appended.
    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray("<output/>")));
    SfgConfigObjectOutput output(doc.documentElement());
    // Built on a detached element, the item gives it html, hotspottext and hotspotstyle children.
    // Appending the node afterwards brings them into the document.
    auto *item = new SfgConfigObjectOutputHtmlCss(doc.createElement(QStringLiteral("htmlcss")));
    item->setParent(&output);
    output.items.append(item);
    doc.documentElement().appendChild(item->node());

    QStringList children;
    for (QDomElement e = item->node().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    QCOMPARE(children, QStringList({"html", "hotspottext", "hotspotstyle"}));
    // The html child's filename defaults to $n.html, and a new item lists no created files.
    QCOMPARE(item->html->filename(), QStringLiteral("$n.html"));
    QCOMPARE(item->hotspotStyle->objectName(), QStringLiteral("hotspotstyle"));
    QCOMPARE(item->createdFiles, QStringList());
}

QTEST_GUILESS_MAIN(TestSfgConfigObjectOutputItem)
#include "tst_sfgconfigobjectoutputitem.moc"
