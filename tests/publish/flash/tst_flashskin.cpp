/*
 * Checks how FlashSkin writes a skin's element tree as the XML the Flash player reads, and how it
 * turns element pictures into assets in a FlashAssets pool, either embedded or as files under a
 * path. Each test builds a small Skin with add, assigns uids, then calls getXml or
 * exportFlashSkin. It finds elements in the parsed result by id. getXml also runs with no pool in
 * the tests that check only attributes.
 */
#include "publish/flash/flashassets.h"
#include "publish/flash/flashskin.h"
#include "skin/skin.h"
#include "skin/skinconfigmaps.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementrectangle.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementtext.h"
#include "skin/skintextparser.h"

#include <QDomDocument>
#include <QTest>

namespace {

// Creates an element on the parent's skin and attaches it under the parent, with the id that the
// XML lookups use.
template <typename T>
T *add(SkinElement *parent, const QString &id)
{
    auto *element = new T(parent->skin);
    element->id = id;
    parent->addElement(element);
    return element;
}

// A text parser that upper-cases, so its use shows in the written text.
class UpperParser : public SkinTextParser
{
public:
    QString parseText(const QString &text) override { return text.toUpper(); }
};

// The skin XML as a document; it must be well-formed.
QDomDocument parse(const QString &xml)
{
    QDomDocument document;
    QString error;
    if (!document.setContent(xml, &error))
        qWarning() << error << xml;
    return document;
}

// Returns the first element tag with that id, or a null element when none has it.
QDomElement byId(const QDomDocument &document, const QString &id)
{
    const QDomNodeList all = document.elementsByTagName(QStringLiteral("element"));
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).toElement().attribute(QStringLiteral("id")) == id)
            return all.at(i).toElement();
    }
    return QDomElement();
}

} // namespace

class TestFlashSkin : public QObject
{
    Q_OBJECT

private slots:
    // The config maps are set up once before any test.
    void initTestCase() { initConfigMaps(); }

    void rectangleAndText_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("written");
        // A radius not above the border width is written as 0; otherwise the row expects 8.
        QTest::newRow("radius below the border") << 2 << 5 << "0";
        QTest::newRow("radius above the border") << 5 << 2 << "8";
    }

    void rectangleAndText()
    {
        QFETCH(int, radius);
        QFETCH(int, border);
        QFETCH(QString, written);
        Skin skin;
        skin.marginleft = 3;
        auto *rect = add<SkinElementRectangle>(skin.root, QStringLiteral("r"));
        rect->borderradius = radius;
        rect->borderwidth = border;
        // Alpha 128 is written as 128/255, 0.501961.
        rect->backgroundcolor = QColor(0, 0, 0, 128);
        auto *text = add<SkinElementText>(skin.root, QStringLiteral("t"));
        text->text = QStringLiteral("a \"b\" & <c> é");
        text->textexecute = true;
        skin.assignUid();
        FlashSkin flash(nullptr);
        const QString xml = flash.getXml(&skin);
        // The root carries the four skin margins in a fixed order.
        QVERIFY(xml.startsWith(QStringLiteral("<skin marginleft=\"3\" marginright=\"0\" margintop=\"0\" marginbottom=\"0\" >")));
        const QDomDocument document = parse(xml);
        QVERIFY(!document.isNull());
        QCOMPARE(byId(document, QStringLiteral("r")).attribute(QStringLiteral("borderradius")), written);
        QCOMPARE(byId(document, QStringLiteral("r")).attribute(QStringLiteral("backgroundalpha")), QStringLiteral("0.501961"));
        QCOMPARE(byId(document, QStringLiteral("r")).attribute(QStringLiteral("type")), QStringLiteral("rectangle"));
        // No parser: the text as it is, encoded once (the parser decodes it back).
        QCOMPARE(byId(document, QStringLiteral("t")).attribute(QStringLiteral("text")), text->text);
        // With a parser, the text passes through it before being written.
        skin.parser = new UpperParser;
        QCOMPARE(byId(parse(flash.getXml(&skin)), QStringLiteral("t")).attribute(QStringLiteral("text")),
                 text->text.toUpper());
    }

    // Not-for-Flash subtrees are left out, but a marker's clone is written
    // even when hidden from the tree; quotes in action values and targets
    // keep the XML well-formed.
    void treeAndClones()
    {
        Skin skin;
        auto *hidden = add<SkinElementContainer>(skin.root, QStringLiteral("hidden"));
        // The container and its child are left out of the tree.
        hidden->notinflash = true;
        add<SkinElementRectangle>(hidden, QStringLiteral("child"));
        auto *marker = add<SkinElementMarker>(skin.root, QStringLiteral("m"));
        // The active clone names the hidden container; the normal clone names no element, so no
        // normal entry is written.
        marker->activecloneid = QStringLiteral("hidden");
        marker->normalcloneid = QStringLiteral("nothing");
        auto *action = new SkinElementAction(marker);
        action->source = ActionSourceClick;
        action->type = ActionGotoUrl;
        // Quotes in value and target must come back whole after parsing.
        action->actionValue = QStringLiteral("a\"b");
        action->actionTarget = QStringLiteral("_\"x");
        marker->actions.append(action);
        skin.assignUid();
        const QDomDocument document = parse(FlashSkin(nullptr).getXml(&skin));
        QVERIFY(!document.isNull());
        const QDomElement m = byId(document, QStringLiteral("m"));
        QCOMPARE(m.attribute(QStringLiteral("type")), QStringLiteral("marker"));
        QCOMPARE(m.firstChildElement(QStringLiteral("action")).attribute(QStringLiteral("value")), QStringLiteral("a\"b"));
        QCOMPARE(m.firstChildElement(QStringLiteral("action")).attribute(QStringLiteral("type")), QStringLiteral("gotourl"));
        QCOMPARE(m.firstChildElement(QStringLiteral("action")).attribute(QStringLiteral("target")), QStringLiteral("_\"x"));
        const QDomElement active = m.firstChildElement(QStringLiteral("active"));
        QVERIFY(!active.isNull());
        // The clone is written inside active at x 0.
        QCOMPARE(active.firstChildElement().attribute(QStringLiteral("x")), QStringLiteral("0"));
        QVERIFY(m.firstChildElement(QStringLiteral("normal")).isNull());
        // Three element entries in all, even though the hidden container is left out of the tree
        // itself.
        QCOMPARE(document.documentElement().elementsByTagName(QStringLiteral("element")).size(), 3);
    }

    void pictures_data()
    {
        QTest::addColumn<bool>("external");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QStringList>("names");
        // Embedded pictures are named by uid, with __o for the over picture; external ones get the
        // image path and an extension, jpg for a button with imageformat 1 and png for the SVG.
        QTest::newRow("embedded") << false << QStringList{"btn", "over", "btn"}
                                  << QStringList{"$b", "$b__o", "$s"};
        QTest::newRow("external") << true << QStringList{"btnurl", "overurl", "btnurl"}
                                  << QStringList{"skin/$b.jpg", "skin/$b__o.jpg", "skin/$s.png"};
    }

    void pictures()
    {
        QFETCH(bool, external);
        QFETCH(QStringList, attributes);
        QFETCH(QStringList, names);
        Skin skin;
        auto *button = add<SkinElementButton>(skin.root, QStringLiteral("b"));
        button->image = QImage(8, 4, QImage::Format_ARGB32);
        button->imageover = QImage(8, 4, QImage::Format_ARGB32);
        button->imageformat = 1;
        auto *svg = add<SkinElementSvg>(skin.root, QStringLiteral("s"));
        svg->width = 6;
        svg->height = 5;
        skin.assignUid();
        FlashAssets pool;
        pool.external = external;
        FlashSkin flash(&pool);
        flash.imagePath = external ? QStringLiteral("skin/") : QString();
        const QDomDocument document = parse(flash.getXml(&skin));
        const auto resolve = [&](QString name) {
            return name.replace(QStringLiteral("$b"), button->uid).replace(QStringLiteral("$s"), svg->uid);
        };
        const QDomElement b = byId(document, QStringLiteral("b"));
        const QDomElement s = byId(document, QStringLiteral("s"));
        QCOMPARE(b.attribute(attributes[0]), resolve(names[0]));
        QCOMPARE(b.attribute(attributes[1]), resolve(names[1]));
        // No down picture is set, so neither down nor downurl appears.
        QVERIFY(!b.hasAttribute(QStringLiteral("down")) && !b.hasAttribute(QStringLiteral("downurl")));
        // An SVG element is written as a button whose picture is the rendered SVG.
        QCOMPARE(s.attribute(QStringLiteral("type")), QStringLiteral("button"));
        QCOMPARE(s.attribute(attributes[2]), resolve(names[2]));
        // Three pictures: normal and over for the button, and one for the SVG.
        QCOMPARE(pool.assets.size(), 3);
        // An empty SVG document still gives a transparent picture of the element's size.
        const FlashAsset *rendered = pool.find(resolve(names[2]));
        QVERIFY(rendered);
        QCOMPARE(rendered->image.size(), QSize(6, 5));
        QCOMPARE(qAlpha(rendered->image.pixel(2, 2)), 0);
    }

    // A huge SVG element is drawn within the one limit on skin pictures, as
    // for the HTML5 skin, instead of at its full size.
    void hugeSvgElement()
    {
        Skin skin;
        auto *svg = add<SkinElementSvg>(skin.root, QStringLiteral("s"));
        // At 40000 by 40000 the picture is limited to 4096 by 4096, and the 10-by-10 SVG is scaled
        // to fill it, so a far pixel is green.
        svg->width = 40000;
        svg->height = 40000;
        svg->image = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                     "<rect width='10' height='10' fill='#00ff00'/></svg>";
        skin.assignUid();
        FlashAssets pool;
        FlashSkin(&pool).getXml(&skin);
        const FlashAsset *rendered = pool.find(svg->uid);
        QVERIFY(rendered);
        QCOMPARE(rendered->image.size(), QSize(4096, 4096));
        QCOMPARE(rendered->image.pixel(4000, 4000), qRgb(0, 255, 0));
    }

    void exportToFolder()
    {
        QTemporaryDir dir;
        Skin skin;
        auto *button = add<SkinElementButton>(skin.root, QStringLiteral("b"));
        button->image = QImage(8, 4, QImage::Format_ARGB32);
        // The pictures go as files into the folder and are named under the prefix in the returned
        // XML.
        const QString xml = exportFlashSkin(&skin, dir.path(), QStringLiteral("skin/"));
        const QString file = byId(parse(xml), QStringLiteral("b")).attribute(QStringLiteral("btnurl"));
        QVERIFY(file.startsWith(QStringLiteral("skin/")));
        QVERIFY(QFileInfo::exists(dir.filePath(file)));
    }
};

QTEST_MAIN(TestFlashSkin)
#include "tst_flashskin.moc"
