/*
 * Tests the wrappers over a skin's XML DOM: SlmConfigSkin over the skin node, SlmConfigSkinElement
 * over element nodes with their child action, element and modifier lists, and sound nodes. Reading
 * builds the wrapper lists from direct children with the exact tag names and leaves the document
 * text unchanged. A skin without an elements node gains one. Properties are read and written
 * through QObject property names that map onto lowercase tags; missing or empty tags read as
 * defaults, and writes go straight into the DOM.
 */
#include "skin/slmconfigskin.h"
#include "skin/slmconfigskinelement.h"
#include "skin/slmconfigskinelementaction.h"
#include "skin/slmconfigskinelementmodifier.h"
#include "skin/slmconfigskinsound.h"

#include <QDomDocument>
#include <QTest>

namespace {

QDomDocument parse(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    return document;
}

// Lists the tag names of direct children in order; a non-element child such as a comment or text
// gives an empty name, since its toElement() is null.
QStringList childTags(const QDomNode &node)
{
    QStringList tags;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        tags << child.toElement().tagName();
    return tags;
}

} // namespace

class TestSlmConfigSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigMaps(); }
    void skinNodeBuildsElementsAndSounds();
    void elementChildLists();
    void elementProperties_data();
    void elementProperties();
    void writes_data();
    void writes();
    void sounds();
};

void TestSlmConfigSkin::skinNodeBuildsElementsAndSounds()
{
    QDomDocument fresh = parse(QStringLiteral("<skin/>"));
    {
        SlmConfigSkin skin(fresh.documentElement());
        skin.setGrid(5);
        skin.addNewSound();
        // The elements node comes first although neither call asked for it; setGrid and
        // addNewSound append after it.
        QCOMPARE(childTags(fresh.documentElement()), (QStringList{"elements", "grid", "sound"}));
    }

    QDomDocument read = parse(QStringLiteral(
        "<skin><width>800</width><elements><element><type>text</type></element>"
        "<sound><id>inner</id></sound></elements><elements/><sound><id>s1</id></sound>"
        "<!-- c --><sound><id>s2</id></sound></skin>"));
    const QString before = read.toString();
    SlmConfigSkin skin(read.documentElement());
    // Constructing the wrapper only reads: the text, comment included, is unchanged.
    QCOMPARE(read.toString(), before);
    QCOMPARE(skin.width(), 800);
    // height has no tag and reads as 480, and a missing version reads as 0.
    QCOMPARE(skin.height(), 480);
    QCOMPARE(skin.version(), 0);
    QCOMPARE(skin.elementsNode->childElements.size(), 1);
    // Only sounds that are direct children of skin count: the one inside elements is left out, and
    // the comment between s1 and s2 is passed over.
    QCOMPARE(skin.sounds.size(), 2);
    QCOMPARE(skin.sounds.at(1)->id(), QStringLiteral("s2"));
    // A sound without frame or loop tags reads frame 3000 and loop 1.
    QCOMPARE(skin.sounds.at(0)->frame(), 3000);
    QCOMPARE(skin.sounds.at(0)->loop(), 1);
}

void TestSlmConfigSkin::elementChildLists()
{
    QDomDocument document = parse(QStringLiteral(
        "<element><action><type>a1</type></action><element><id>e1</id></element>"
        "<modifier><offset>2</offset></modifier><Element/><action><type>a2</type></action>"
        "<element><id>e2</id></element>text</element>"));
    const QString before = document.toString();
    auto *node = new SlmConfigSkinElement(document.documentElement());
    // Tags are matched exactly, so 'Element' and the trailing text are not wrapped.
    QCOMPARE(node->childActions.size(), 2);
    QCOMPARE(node->childActions.at(1)->readValueString("type", QString()), QStringLiteral("a2"));
    QCOMPARE(node->childElements.size(), 2);
    QCOMPARE(node->childElements.at(1)->id(), QStringLiteral("e2"));
    QCOMPARE(node->childModifiers.size(), 1);
    QCOMPARE(node->childModifiers.at(0)->offset(), 2.0f);

    // addChildAction appends a new action node as the last DOM child, after the text, and adds it
    // to childActions.
    node->addChildAction();
    QCOMPARE(childTags(document.documentElement()).last(), QStringLiteral("action"));
    QCOMPARE(node->childActions.size(), 3);
    document.documentElement().removeChild(document.documentElement().lastChild());
    delete node;
    // With the added node taken out by hand, the original text returns, so deleting the wrapper
    // left the document as it was.
    QCOMPARE(document.toString(), before);
}

void TestSlmConfigSkin::elementProperties_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    // Quality reads as 90 when missing or empty, and as 0 when the text is not a number.
    QTest::newRow("quality missing") << "" << QByteArray("quality") << QVariant(90);
    QTest::newRow("quality empty") << "<quality/>" << QByteArray("quality") << QVariant(90);
    QTest::newRow("quality word") << "<quality>abc</quality>" << QByteArray("quality") << QVariant(0);
    QTest::newRow("visible missing") << "" << QByteArray("visible") << QVariant(true);
    // visible is true only by default; '0' and a word such as 'yes' both read false.
    QTest::newRow("visible 0") << "<visible>0</visible>" << QByteArray("visible") << QVariant(false);
    QTest::newRow("visible word") << "<visible>yes</visible>" << QByteArray("visible") << QVariant(false);
    QTest::newRow("alpha missing") << "" << QByteArray("alpha") << QVariant(1.0f);
    QTest::newRow("distortdistance") << "" << QByteArray("distortDistance") << QVariant(500.0f);
    QTest::newRow("center") << "" << QByteArray("center") << QVariant(4);
    QTest::newRow("textalign") << "" << QByteArray("textAlign") << QVariant(1);
    QTest::newRow("unloadonhide") << "" << QByteArray("unloadOnHide") << QVariant(true);
    QTest::newRow("borderwidth") << "" << QByteArray("borderWidth") << QVariant(0);
    // Property names differ from tags: scaleX reads scalex, imageNormal reads image, and textExec
    // reads textexecute.
    QTest::newRow("scalex key") << "<scalex>2</scalex>" << QByteArray("scaleX") << QVariant(2.0f);
    QTest::newRow("image key") << "<image>a.png</image>" << QByteArray("imageNormal") << QVariant("a.png");
    QTest::newRow("textexecute key") << "<textexecute>1</textexecute>" << QByteArray("textExec") << QVariant(true);
    // With a tag repeated, the first one is read.
    QTest::newRow("first of two") << "<x>3</x><x>4</x>" << QByteArray("x") << QVariant(3);
    // A colour may carry alpha after a comma; without one it is opaque.
    QTest::newRow("border colour alpha") << "<bordercolor>#ff0000,128</bordercolor>"
                                         << QByteArray("borderColor") << QVariant(QColor(255, 0, 0, 128));
    QTest::newRow("border colour opaque") << "<bordercolor>#ff0000</bordercolor>"
                                          << QByteArray("borderColor") << QVariant(QColor(255, 0, 0));
    QTest::newRow("background default") << "" << QByteArray("backgroundColor") << QVariant(QColor(Qt::white));
}

void TestSlmConfigSkin::elementProperties()
{
    QFETCH(QString, xml);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    QDomDocument document = parse(QStringLiteral("<element>%1</element>").arg(xml));
    SlmConfigSkinElement node(document.documentElement());
    // property() goes through the QObject property system, so a name with no such property would
    // give an invalid QVariant and fail the compare.
    QCOMPARE(node.property(property.constData()), expected);
}

void TestSlmConfigSkin::writes_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("result");

    // A new tag is appended after existing ones, and writing 0 still creates it.
    QTest::newRow("x 0 appended") << "<id>a</id>" << QByteArray("x") << QVariant(0)
                                  << "<element><id>a</id><x>0</x></element>";
    QTest::newRow("alpha half") << "" << QByteArray("alpha") << QVariant(0.5f) << "<element><alpha>0.5</alpha></element>";
    // Floats are written in short form, 0.5 and 1, and an existing tag is overwritten in place.
    QTest::newRow("alpha one") << "<alpha>0.2</alpha>" << QByteArray("alpha") << QVariant(1.0f)
                               << "<element><alpha>1</alpha></element>";
    QTest::newRow("black") << "" << QByteArray("borderColor") << QVariant(QColor(Qt::black))
                           << "<element><bordercolor>#000000</bordercolor></element>";
    // An empty id creates no tag on a fresh element but empties an existing one.
    QTest::newRow("empty id fresh") << "" << QByteArray("id") << QVariant(QString()) << "<element/>";
    QTest::newRow("empty id existing") << "<id>a</id>" << QByteArray("id") << QVariant(QString())
                                       << "<element><id></id></element>";
    QTest::newRow("bool true") << "" << QByteArray("guiLock") << QVariant(true)
                               << "<element><guilock>1</guilock></element>";
}

void TestSlmConfigSkin::writes()
{
    QFETCH(QString, xml);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, result);

    QDomDocument document = parse(QStringLiteral("<element>%1</element>").arg(xml));
    SlmConfigSkinElement node(document.documentElement());
    // setProperty returns true only for a declared property, so this also checks that each name
    // exists.
    QVERIFY(node.setProperty(property.constData(), value));
    // toString(-1) writes no indentation or newlines, so the expected text fits on one line.
    QCOMPARE(document.toString(-1), result);
}

void TestSlmConfigSkin::sounds()
{
    QDomDocument document = parse(QStringLiteral("<skin><sound/><sound/><sound/></skin>"));
    SlmConfigSkin skin(document.documentElement());
    QCOMPARE(skin.sounds.size(), 3);

    QDomDocument other = parse(QStringLiteral("<skin><sound/></skin>"));
    SlmConfigSkin stranger(other.documentElement());
    // A sound from another skin is left alone: this skin keeps three, and the other document still
    // holds its sound plus the elements node made for it.
    skin.removeSound(stranger.sounds.first());
    QCOMPARE(skin.sounds.size(), 3);
    QCOMPARE(other.documentElement().childNodes().size(), 2);

    // removeAllSounds empties the list and removes the sound nodes, leaving only elements.
    skin.removeAllSounds();
    QVERIFY(skin.sounds.isEmpty());
    QCOMPARE(childTags(document.documentElement()), QStringList{"elements"});

    // Type keywords of elements.
    SlmConfigSkinElement *element = skin.elementsNode->addChildElement();
    // setElementType writes the element table's keyword and elementType reads it back; 'Mark'
    // reads as ElementTypeNone because matching is exact.
    element->setElementType(ElementTypeMark);
    QCOMPARE(element->readValueString("type", QString()), QStringLiteral("mark"));
    QCOMPARE(element->elementType(), ElementTypeMark);
    element->writeValueString("type", QStringLiteral("Mark"));
    QCOMPARE(element->elementType(), ElementTypeNone);
    SlmConfigSkinElementAction *action = element->addChildAction();
    // Action types use the action table, where 'togglefullscreen' is one of the two keywords for
    // ActionToggleFullscreen.
    action->writeValueString("type", QStringLiteral("togglefullscreen"));
    QCOMPARE(action->actionType(), ActionToggleFullscreen);
}

QTEST_GUILESS_MAIN(TestSlmConfigSkin)
#include "tst_slmconfigskin.moc"
