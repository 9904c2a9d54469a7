/*
 * Loads and saves hotspot settings and mask files with HotspotStorage and BwObjectProject, on
 * projects that hotspotProject builds in a temporary folder. The XML cases load mixedHotspots and
 * check the records and area switches read from it, then save and either compare the written text
 * or load it again. The mask cases write every area number to a file and read it back, check
 * loadMask on missing, unreadable and wrongly sized files, and check that a failed write leaves
 * the earlier file in place.
 */
#include "hotspots/hotspotrecords.h"
#include "hotspots/hotspotstorage.h"
#include "hotspottestsupport.h"
#include "filesizelimit.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectimage.h"
#include "project/sfgconfigobjectinput.h"

#include <QTest>

#include <cerrno>

namespace {

// Mixes entries that loading must sort out: area 7 appears twice after an entry of unknown type,
// there is a non-numeric id x and an area 300, and a url holds an escaped ampersand.
const QByteArray mixedHotspots =
    "<hotspots><enabled>1</enabled><reuse>all</reuse>"
    "<hotspot><type>area</type><id>3</id><title>Lid</title><url>http://a/?x=1&amp;y=2</url></hotspot>"
    "<hotspot><type>point</type><id>Point01</id><title>Knob</title><skinid>sk</skinid>"
    "<pointitem><column>1</column><row>0</row><xpos>10</xpos><ypos>12</ypos></pointitem></hotspot>"
    "<hotspot><type>weird</type><id>7</id><title>Old</title></hotspot>"
    "<hotspot><type>area</type><id>7</id><title>New</title><target>_blank</target></hotspot>"
    "<hotspot><type>poly</type><id>Poly01</id><reuserow>1</reuserow>"
    "<polyitem><column>1</column><polygons>(1,2)(3,4)(5,6)</polygons><polygons>(7,8)(9,9)(1,1)</polygons></polyitem>"
    "<polyitem><row>1</row></polyitem></hotspot>"
    "<hotspot><type>area</type><id>x</id><title>bad</title></hotspot>"
    "<hotspot><type>area</type><id>300</id></hotspot>"
    "</hotspots>";

// Indent -1 makes QDomNode::save add no whitespace, so the text can be compared to a one-line
// string.
QString elementText(const QDomElement &parent)
{
    QString text;
    QTextStream stream(&text);
    parent.save(stream, -1);
    return text;
}

} // namespace

class tst_HotspotStorage : public QObject
{
    Q_OBJECT

private slots:
    void loadReadsEveryKind();
    void saveWritesBackInOrder();
    void disabledAreasKeepReuse();
    void reuseWords_data();
    void reuseWords();
    void maskRoundTrip_data();
    void maskRoundTrip();
    void maskFileProblems_data();
    void maskFileProblems();
    void failedWriteKeepsOldFile();

private:
    // Each case but the last builds its project in this one folder.
    QTemporaryDir dir;
};

void tst_HotspotStorage::loadReadsEveryKind()
{
    auto project = hotspotProject(dir, 2, 2, 1, QSize(8, 8), mixedHotspots);
    HotspotRecords records;
    const HotspotStorage::AreaSwitches switches = HotspotStorage::load(project->config->hotspots, &records);
    QVERIFY(switches.enabled);
    // The word all gives 0x38, the same bits that column,row gives in reuseWords.
    QCOMPARE(switches.reuseBits, 0x38);

    // Keys come sorted: id x is stored as 0, 300 is kept, and the later area 7 is the one that
    // remains.
    QCOMPARE(records.areas.keys(), (QList<int>{0, 3, 7, 300}));
    QCOMPARE(records.areas[3].url, QStringLiteral("http://a/?x=1&y=2"));
    QCOMPARE(records.areas[7].title, QStringLiteral("New"));
    QCOMPARE(records.areas[7].target, QStringLiteral("_blank"));
    QCOMPARE(records.areas[0].title, QStringLiteral("bad"));

    QCOMPARE(records.points.size(), 1);
    const BwPointHotspot *point = records.points[0];
    QCOMPARE(point->skinId, QStringLiteral("sk"));
    QCOMPARE(point->positions.size(), 1);
    QCOMPARE(point->positions[0]->column, 1);
    QCOMPARE(QPoint(point->positions[0]->xPos, point->positions[0]->yPos), QPoint(10, 12));

    QCOMPARE(records.polys.size(), 1);
    const BwPolyHotspot *poly = records.polys[0];
    QVERIFY(poly->reuseRow && !poly->reuseColumn && !poly->reuseState);
    // The second polyitem gives only a row, so its polygon list is empty.
    QCOMPARE(poly->items.size(), 2);
    QCOMPARE(poly->items[0]->polygons.size(), 2);
    // Each polygons element is read as a list of (x,y) pairs, one QPolygon per element.
    QCOMPARE(*poly->items[0]->polygons[1], QPolygon({QPoint(7, 8), QPoint(9, 9), QPoint(1, 1)}));
    QCOMPARE(poly->items[1]->row, 1);
    QVERIFY(poly->items[1]->polygons.isEmpty());
}

void tst_HotspotStorage::saveWritesBackInOrder()
{
    auto project = hotspotProject(dir, 2, 2, 1, QSize(8, 8), mixedHotspots);
    SfgConfigObjectHotspots *node = project->config->hotspots;
    HotspotRecords records;
    HotspotStorage::AreaSwitches switches = HotspotStorage::load(node, &records);
    // A box that does not exist counts as unchecked: one column drops "column".
    switches.reuseBits = 0x08 | 0x20;
    // Bits 0x08 and 0x20 make save write the reuse word row.
    HotspotStorage::save(records, switches, node);

    // Areas are written in key order, then points, then polys; areas 0 and 300 and the unknown
    // entry are dropped, and fields left out on load are written with 0.
    const QString expected =
        "<hotspots><enabled>1</enabled><reuse>row</reuse>"
        "<hotspot><type>area</type><id>3</id><title>Lid</title><url>http://a/?x=1&amp;y=2</url></hotspot>"
        "<hotspot><type>area</type><id>7</id><title>New</title><target>_blank</target></hotspot>"
        "<hotspot><type>point</type><id>Point01</id><title>Knob</title><skinid>sk</skinid>"
        "<pointitem><column>1</column><row>0</row><state>0</state><xpos>10</xpos><ypos>12</ypos></pointitem>"
        "</hotspot>"
        "<hotspot><type>poly</type><id>Poly01</id><reusecolumn>0</reusecolumn><reuserow>1</reuserow>"
        "<reusestate>0</reusestate>"
        "<polyitem><column>1</column><row>0</row><state>0</state>"
        "<polygons>(1,2)(3,4)(5,6)</polygons><polygons>(7,8)(9,9)(1,1)</polygons></polyitem>"
        "<polyitem><column>0</column><row>1</row><state>0</state></polyitem></hotspot>"
        "</hotspots>";
    QCOMPARE(elementText(node->node().toElement()), expected);

    // What was written loads back the same.
    HotspotRecords again;
    HotspotStorage::load(node, &again);
    // Reloading finds only areas 3 and 7, with the point and both polygons intact.
    QCOMPARE(again.areas.keys(), (QList<int>{3, 7}));
    QCOMPARE(again.points[0]->positions[0]->yPos, 12);
    QCOMPARE(again.polys[0]->items[0]->polygons.size(), 2);
}

void tst_HotspotStorage::disabledAreasKeepReuse()
{
    auto project = hotspotProject(dir, 2, 1, 1, QSize(8, 8), mixedHotspots);
    SfgConfigObjectHotspots *node = project->config->hotspots;
    HotspotRecords records;
    HotspotStorage::AreaSwitches switches = HotspotStorage::load(node, &records);
    // Disabling writes enabled 0 and keeps the stored reuse word all instead of rewriting it as a
    // list.
    switches.enabled = false;
    HotspotStorage::save(records, switches, node);
    QCOMPARE(node->readValueInteger("enabled", -1), 0);
    QCOMPARE(node->readValueString("reuse", QString()), QStringLiteral("all"));
    HotspotRecords again;
    HotspotStorage::load(node, &again);
    // After reloading no area remains, while the point and the poly do.
    QVERIFY(again.areas.isEmpty());
    QCOMPARE(again.points.size(), 1);
    QCOMPARE(again.polys.size(), 1);
}

void tst_HotspotStorage::reuseWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("written");
    // 0x08 is set in every row; horizontal adds the column bit, and the list state,column is
    // written back in the order column,state.
    QTest::newRow("missing") << QString() << 0x08 << "none";
    QTest::newRow("horizontal") << "horizontal" << 0x18 << "column";
    QTest::newRow("horizontalvertical") << "horizontalvertical" << 0x38 << "column,row";
    QTest::newRow("all") << "all" << 0x38 << "column,row";
    QTest::newRow("list") << "state,column" << 0x58 << "column,state";
}

void tst_HotspotStorage::reuseWords()
{
    QFETCH(QString, word);
    QFETCH(int, bits);
    QFETCH(QString, written);
    // An empty word leaves the reuse element out altogether.
    const QByteArray reuse = word.isEmpty() ? QByteArray() : "<reuse>" + word.toUtf8() + "</reuse>";
    auto project = hotspotProject(dir, 1, 1, 1, QSize(4, 4), "<hotspots><enabled>1</enabled>" + reuse + "</hotspots>");
    HotspotRecords records;
    HotspotStorage::AreaSwitches switches = HotspotStorage::load(project->config->hotspots, &records);
    QCOMPARE(switches.reuseBits, bits);
    HotspotStorage::save(records, switches, project->config->hotspots);
    QCOMPARE(project->config->hotspots->readValueString("reuse", QString()), written);
}

void tst_HotspotStorage::maskRoundTrip_data()
{
    QTest::addColumn<bool>("movie");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("maskName");
    // A picture input names slot 4's mask after the picture; a movie input names it after the
    // movie, with column and row.
    QTest::newRow("picture") << false << 4 << "p4_hs.png";
    QTest::newRow("movie") << true << 4 << "turn_1_1_hs.png";
}

// Every area number written reads back exactly, beside the picture or
// beside the movie under its column and row.
void tst_HotspotStorage::maskRoundTrip()
{
    QFETCH(bool, movie);
    QFETCH(int, slot);
    QFETCH(QString, maskName);
    auto project = hotspotProject(dir, 3, 2, 1, QSize(64, 8));
    if (movie) {
        project->config->input->setInputType(ObjectInputQtvr);
        project->config->setFilename(QDir(dir.path()).filePath(QStringLiteral("turn.mov")));
    }
    BwObjectImage *picture = project->images[slot].get();
    const QString fileName = picture->expandHotspotFilename();
    QCOMPARE(QFileInfo(fileName).fileName(), maskName);

    QImage mask(64, 8, QImage::Format_RGB32);
    HotspotStorage::clearMask(&mask);
    // Area n goes to column n % 64 and row n / 64, so area 200 lands at (8,3).
    for (int n = 0; n < 256; ++n)
        mask.setPixel(n % 64, n / 64, qRgb(n, n, n));
    int touched = 0;
    const QImage indexed = HotspotStorage::maskFileImage(mask, &touched);
    QCOMPARE(touched, 256);  // area 0 written as erased counts too
    QString error;
    QVERIFY2(BwObjectProject::writeHotspotMaskFile(indexed, fileName, &error), qPrintable(error));

    const QImage file = maskFileIndexes(fileName);
    QCOMPARE(file.size(), QSize(64, 8));
    // The file is indexed with 256 entries: 0 is white, 255 is black and 215 is the red (238,0,0).
    QCOMPARE(file.colorCount(), 256);
    QCOMPARE(file.color(0), qRgb(255, 255, 255));
    QCOMPARE(file.color(255), qRgb(0, 0, 0));
    QCOMPARE(file.color(215), qRgb(238, 0, 0));

    QImage back(64, 8, QImage::Format_RGB32);
    QCOMPARE(HotspotStorage::loadMask(picture, &back, nullptr), HotspotStorage::MaskLoad::Loaded);
    for (int n = 0; n < 256; ++n) {
        // Each index equals the area number, and loadMask turns it back into the same word.
        QCOMPARE(file.pixelIndex(n % 64, n / 64), n);
        QCOMPARE(maskWord(back, n % 64, n / 64), qRgb(n, n, n));
    }
    // The next data row must start without this file.
    QVERIFY(QFile::remove(fileName));
}

void tst_HotspotStorage::maskFileProblems_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QRgb>("corner");
    // An empty array with no size writes no file; corner is the word expected at (0,0).
    QTest::newRow("none") << QByteArray() << QSize() << int(HotspotStorage::MaskLoad::None) << QRgb(0);
    QTest::newRow("unreadable") << QByteArray("not a picture") << QSize()
                                << int(HotspotStorage::MaskLoad::Unreadable) << QRgb(0);
    QTest::newRow("wrong size") << QByteArray() << QSize(4, 50) << int(HotspotStorage::MaskLoad::WrongSize)
                                << qRgb(9, 9, 9);
}

void tst_HotspotStorage::maskFileProblems()
{
    QFETCH(QByteArray, contents);
    QFETCH(QSize, size);
    QFETCH(int, outcome);
    QFETCH(QRgb, corner);
    auto project = hotspotProject(dir, 1, 1, 1, QSize(16, 16));
    BwObjectImage *picture = project->images[0].get();
    const QString fileName = picture->expandHotspotFilename();
    // Start with no file so that the none row finds none.
    QFile::remove(fileName);
    if (!contents.isEmpty()) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    } else if (size.isValid()) {
        QImage small(size, QImage::Format_RGB32);
        small.fill(qRgb(255, 255, 255));
        // Palette colour 9 at (0,0) reads back as area 9.
        small.setPixel(0, 0, qRgb(MacPalette[9][0], MacPalette[9][1], MacPalette[9][2]));
        QVERIFY(BwObjectProject::writeHotspotMaskFile(convertToMac(small), fileName, nullptr));
    }
    QImage mask(16, 16, QImage::Format_RGB32);
    QString problem;
    // Only the none outcome leaves the problem text empty.
    QCOMPARE(int(HotspotStorage::loadMask(picture, &mask, &problem)), outcome);
    QCOMPARE(problem.isEmpty(), outcome == int(HotspotStorage::MaskLoad::None));
    // The 4 x 50 file still gives area 9 at (0,0); (15,15), which lies outside it, reads 0 in
    // every row, as does (0,0) when nothing is loaded.
    QCOMPARE(maskWord(mask, 0, 0), corner);
    QCOMPARE(maskWord(mask, 15, 15), 0u);
    QFile::remove(fileName);
}

void tst_HotspotStorage::failedWriteKeepsOldFile()
{
    QTemporaryDir folder;
    const QString fileName = QDir(folder.path()).filePath(QStringLiteral("x_hs.png"));
    QImage old(4, 4, QImage::Format_RGB32);
    old.fill(qRgb(255, 255, 255));
    // An all-white 4 x 4 mask written first is the file that must survive.
    QVERIFY(BwObjectProject::writeHotspotMaskFile(HotspotStorage::maskFileImage(old, nullptr), fileName, nullptr));
    const QByteArray before = [&] { QFile f(fileName); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    QImage other(4, 4, QImage::Format_RGB32);
    other.fill(qRgb(3, 3, 3));
    QString error;
    bool written = true;
    {
        // A full disk: the small picture fails on its first bytes.
        const FileSizeLimit diskFull(16);
        // The braces end diskFull right after this write, so the checks below run without it.
        written = BwObjectProject::writeHotspotMaskFile(HotspotStorage::maskFileImage(other, nullptr), fileName, &error);
    }
    QVERIFY(!written);
    // The error names the file and includes the system text for EFBIG.
    QVERIFY(error.contains(QStringLiteral("x_hs.png")));
    QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
    // Hidden files are listed too, so no leftover file may sit beside the mask.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x_hs.png"});
    QFile f(fileName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file still holds the bytes of the first write.
    QCOMPARE(f.readAll(), before);
}

QTEST_MAIN(tst_HotspotStorage)
#include "tst_hotspotstorage.moc"
