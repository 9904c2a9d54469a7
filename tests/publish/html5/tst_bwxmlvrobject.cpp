/*
 * Checks the XML configuration that BwXmlVrObject writes for an object movie. init builds a fresh
 * project and HTML output item in a temporary directory before each test. A test then changes
 * settings on the item or on the project's config nodes. configuration() runs the writer, which
 * leaves its XML as text under "_bw_object" in the shared value map, and parses that text back.
 * element() walks a slash-separated path of first child elements from the root, so each test can
 * compare single attributes or the order of elements.
 */
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectoutputleveltile.h"
#include "project/sfgconfigobjectoutputplayerhotspottext.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/html5/bwxmlvrobject.h"
#include "publishfixture.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace PublishFixture;

// The configuration elements, read back from the text handed to the page.
class TestBwXmlVrObject : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Owns the project; item points into it and is fetched again in init right after each new
    // project is made.
    std::unique_ptr<BwObjectProject> project;
    SfgConfigObjectOutputHtmlCss *item = nullptr;
    // The writer puts its results here: "_bw_object" holds the XML text and "_bw_filelist" a list
    // of file names.
    QMap<QString, QVariant> values;

    // Yields an empty document when createOutput returns nonzero or the text does not parse, so
    // later lookups give null elements and empty attributes and the test fails on its comparison
    // rather than crashing.
    QDomDocument configuration()
    {
        BwXmlVrObject writer(project.get(), item, &values);
        if (writer.createOutput(nullptr) != 0)
            return QDomDocument();
        QDomDocument document;
        document.setContent(values.value(QStringLiteral("_bw_object")).toString());
        return document;
    }

    // A missing step leaves a null element, and every later step stays null, so a missing element
    // and a missing attribute both read as an empty string, which the "zoom off, no centre" row
    // compares against.
    QDomElement element(const QString &path)
    {
        QDomElement e = configuration().documentElement();
        for (const QString &name : path.split(QLatin1Char('/')))
            e = e.firstChildElement(name);
        return e;
    }

private slots:
    // Qt Test calls init before each test function and each data row, so no setting or written
    // value carries over between them.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // The 400 and 300 are the picture size the hotspot test divides by: x 399 becomes 399 /
        // 400 = 0.9975.
        project = makeProject(dir->path(), 4, 1, 400, 300);
        item = htmlItem(project.get());
        values.clear();
    }

    void frame()
    {
        const QDomDocument document = configuration();
        QVERIFY(values.value(QStringLiteral("_bw_object")).toString().startsWith(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vrobject>\n  <!--")));
        QVERIFY(document.documentElement().firstChild().isComment());
        QVERIFY(document.documentElement().firstChild().nodeValue().contains(QStringLiteral("object movie configuration,created ")));
        // With default settings the writer lists no extra files.
        QCOMPARE(values.value(QStringLiteral("_bw_filelist")).toStringList(), QStringList());
    }

    // Attributes of the movie's elements for a few settings.
    void attributes_data()
    {
        // A setting is empty for the defaults, "level" for one 200-pixel level tile, "name=value"
        // for the output item, or "node:name=value" for the control, user data or hotspot text
        // node.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("expected");
        QTest::newRow("preview none") << "preview=none" << "input" << "preview" << "0";
        QTest::newRow("preview resolution 0") << "previewresolution=0" << "input" << "preview" << "0";
        QTest::newRow("png pictures") << "imageformat=0" << "input" << "fileextension" << "png";
        QTest::newRow("rotate once") << "autoplay=rotateonce" << "autorotate" << "onlyonce" << "1";
        QTest::newRow("rotate once does not start") << "autoplay=rotateonce" << "autorotate" << "start" << "0";
        QTest::newRow("ping-pong") << "autoplay=pingpong" << "autorotate" << "pingpong" << "1";
        QTest::newRow("zoom off") << "" << "view/zoom" << "max" << "1";
        QTest::newRow("zoom on") << "allowzoom=1" << "view/zoom" << "max" << "2";
        QTest::newRow("zoom off, no centre") << "" << "view/zoom" << "centerx" << "";
        QTest::newRow("background") << "backgroundcolor=#ff8000" << "view/viewer" << "backgroundcolor" << "0xff8000";
        QTest::newRow("unknown scaling") << "imagescaling=huge" << "view/viewer" << "imagescaling" << "1";
        QTest::newRow("wheel speed") << "speedwheel=1.5" << "control" << "speedwheel" << "1.5";
        QTest::newRow("joystick") << "control:type=joystick" << "control" << "controller" << "2";
        QTest::newRow("absolute") << "control:type=absolute" << "control" << "controller" << "3";
        QTest::newRow("start column too big") << "control:startcolumn=4" << "view/start" << "column" << "0";
        QTest::newRow("start column negative") << "control:startcolumn=-1" << "view/start" << "column" << "-1";
        // $ua is expected to be replaced by the author, which attributes() sets to Anna before
        // every row.
        QTest::newRow("user data variable") << "userdata:title=by $ua" << "userdata" << "title" << "by Anna";
        QTest::newRow("auto label") << "hotspottext:auto=1" << "qthotspots/label" << "height" << "0";
        QTest::newRow("polygon fill alpha") << "" << "hotspots/polystyle" << "backgroundalpha" << "0.2509803921568627";
        // 0.4 stored as a float and written as a double reads 0.4000000059604645.
        QTest::newRow("level bias") << "level" << "input" << "levelbias" << "0.4000000059604645";
        // The one tile is 200 wide, half of the 400-pixel picture, so its height is half of 300.
        QTest::newRow("level height") << "level" << "input/level" << "height" << "150";
    }

    void attributes()
    {
        QFETCH(QString, setting);
        QFETCH(QString, path);
        QFETCH(QString, attribute);
        QFETCH(QString, expected);
        project->config->userdata->setAuthor(QStringLiteral("Anna"));
        if (setting == QLatin1String("level")) {
            item->setLevelTileEnabled(1);
            item->addNewLevelTile()->setWidth(200);
        } else if (!setting.isEmpty()) {
            // parts.last() is the value and the first part the key: "userdata:title=by $ua" gives
            // the key userdata, title and the value "by $ua".
            const QStringList parts = setting.split(QLatin1Char('='));
            QStringList key = parts.first().split(QLatin1Char(':'));
            BwConfigNode *node = item;
            // A one-part key goes to the item; with two parts, "control" and "userdata" pick those
            // config nodes and any other prefix picks the item's hotspot text node.
            if (key.size() == 2) {
                if (key.first() == QLatin1String("control"))
                    node = project->config->control;
                else if (key.first() == QLatin1String("userdata"))
                    node = project->config->userdata;
                else
                    node = item->hotspotText;
            }
            node->writeValueString(key.last().toLatin1(), parts.last());
        }
        QCOMPARE(element(path).attribute(attribute), expected);
    }

    void levelsWidestFirst()
    {
        item->setLevelTileEnabled(1);
        for (int width : {100, 400, 200})
            item->addNewLevelTile()->setWidth(width);
        // Tiles were added as 100, 400, 200; input is expected to take the widest width and list
        // its level elements from widest to narrowest.
        const QDomElement input = element(QStringLiteral("input"));
        QCOMPARE(input.attribute("width"), QStringLiteral("400"));
        QStringList widths;
        for (QDomElement e = input.firstChildElement("level"); !e.isNull(); e = e.nextSiblingElement("level"))
            widths << e.attribute("width");
        QCOMPARE(widths, QStringList({"400", "200", "100"}));
    }

    void aliases()
    {
        item->setRepeatLastImage(true);
        // With every picture present, repeating the last image writes no aliases element.
        QVERIFY(element(QStringLiteral("input/aliases")).isNull());
        QFile::remove(project->images[2]->fileName);
        const QDomElement alias = element(QStringLiteral("input/aliases/alias"));
        QCOMPARE(alias.attribute("id"), QStringLiteral("2.0.0.0"));
        QCOMPARE(alias.attribute("replace"), QStringLiteral("1.0.0.0"));
        QVERIFY(alias.nextSiblingElement().isNull());
    }

    // Point and polygon positions relative to the published rectangle.
    void hotspots()
    {
        SfgConfigObjectHotspots *hotspots = project->config->hotspots;
        SfgConfigObjectHotspotItem *area = hotspots->addNewHotspot();
        area->setTitle(QStringLiteral("Area <1>"));
        SfgConfigObjectHotspotItem *point = hotspots->addNewHotspot();
        point->setItemType(HotspotItemPoint);
        point->setReuseColumn(true);
        SfgConfigObjectHotspotPointItem *location = point->addNewPointHSItem();
        location->setColumn(3);
        location->setXPos(399);
        location->setYPos(0);
        SfgConfigObjectHotspotItem *poly = hotspots->addNewHotspot();
        poly->setItemType(HotspotItemPoly);
        poly->addNewPolyHSItem()->setPolygons({QStringLiteral("(100,50)(300,50)(300,250)")});

        const QDomDocument document = configuration();
        const QDomElement qt = document.documentElement().firstChildElement("qthotspots");
        QCOMPARE(qt.attribute("reuse"), QStringLiteral("8"));
        QCOMPARE(qt.firstChildElement("hotspot").attribute("title"), QStringLiteral("Area <1>"));
        const QDomElement list = document.documentElement().firstChildElement("hotspots");
        QStringList order;
        for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            order << e.tagName();
        // The area hotspot is expected only under qthotspots; under hotspots the label and polygon
        // style come first, then the point and polygon hotspots in the order they were added.
        QCOMPARE(order, QStringList({"label", "polystyle", "hotspot", "polyhotspot"}));
        const QDomElement loc = list.firstChildElement("hotspot").firstChildElement("location");
        QCOMPARE(loc.attribute("column"), QStringLiteral("0"));
        // Positions are fractions of the 400 x 300 picture: 399 / 400 = 0.9975.
        QCOMPARE(loc.attribute("x"), QStringLiteral("0.9975"));
        QCOMPARE(list.firstChildElement("hotspot").attribute("reuse"), QStringLiteral("1"));
        // Each vertex divides x by 400 and y by 300, for example (100,50) becomes 0.25,0.166667,
        // and vertices are joined by semicolons.
        QCOMPARE(list.firstChildElement("polyhotspot").firstChildElement("polygon").attribute("vertices"),
                 QStringLiteral("0.25,0.166667;0.75,0.166667;0.75,0.833333"));
    }
};

QTEST_MAIN(TestBwXmlVrObject)
#include "tst_bwxmlvrobject.moc"
