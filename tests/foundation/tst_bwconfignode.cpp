/*
 * Tests BwConfigNode, a QObject wrapper around one DOM element that reads and writes typed values
 * in child elements named by a key. Reads look only at direct children, fall back to the given
 * default when no child matches, and leave the document unchanged. Scalar writes reuse the first
 * matching child or append one. The helpers map a kind string to the typed read and write methods,
 * so one data table covers many types. ParentNode shows a subclass building child nodes on
 * sub-elements through createCfgChilds and deleteCfgChilds.
 */
#include "foundation/bwconfignode.h"

#include <QDomDocument>
#include <QTest>

namespace {

// A document whose root element <node> holds the given children.
QDomDocument makeDocument(const QString &children)
{
    QDomDocument doc;
    // Q_ASSERT runs only in debug builds, and Q_UNUSED keeps release builds from warning about ok.
    const bool ok = bool(doc.setContent(QStringLiteral("<node>%1</node>").arg(children)));
    Q_ASSERT(ok);
    Q_UNUSED(ok);
    return doc;
}

// The children of the root element, serialised without whitespace.
QString childrenOf(const QDomDocument &doc)
{
    // Indent -1 writes no line breaks. The root tags, open, close or empty, are then cut away, so
    // tests compare only the children.
    QString text = doc.toString(-1).trimmed();
    text.remove(QStringLiteral("<node>"));
    text.remove(QStringLiteral("</node>"));
    text.remove(QStringLiteral("<node/>"));
    text.remove(QLatin1Char('\n'));
    return text;
}

// Unknown kinds, list and map included, give a null QVariant; lists and maps have their own read
// tests.
QVariant readTyped(const BwConfigNode &node, const QString &kind, const QByteArray &key, const QVariant &def)
{
    if (kind == "string")
        return node.readValueString(key, def.toString());
    if (kind == "bytes")
        return node.readValueByteArray(key, def.toByteArray());
    if (kind == "int")
        return node.readValueInteger(key, def.toInt());
    if (kind == "uint")
        return node.readValueUInteger(key, def.toUInt());
    if (kind == "float")
        return node.readValueFloat(key, def.toDouble());
    if (kind == "date")
        return node.readValueDate(key, def.toDate());
    if (kind == "color")
        return node.readValueColor(key, def.value<QColor>());
    if (kind == "variant")
        return node.readValueVariant(key, def);
    return QVariant();
}

// An unknown kind writes nothing.
void writeTyped(BwConfigNode &node, const QString &kind, const QByteArray &key, const QVariant &value)
{
    if (kind == "string")
        node.writeValueString(key, value.toString());
    else if (kind == "bytes")
        node.writeValueByteArray(key, value.toByteArray());
    else if (kind == "int")
        node.writeValueInteger(key, value.toInt());
    else if (kind == "uint")
        node.writeValueUInteger(key, value.toUInt());
    else if (kind == "float")
        node.writeValueFloat(key, value.toDouble());
    else if (kind == "date")
        node.writeValueDate(key, value.toDate());
    else if (kind == "color")
        node.writeValueColor(key, value.value<QColor>());
    else if (kind == "variant")
        node.writeValueVariant(key, value);
    else if (kind == "list")
        node.writeValueStringList(key, value.toStringList());
    else if (kind == "map")
        node.writeValueMap(key, value.toMap());
}

// A node with two child nodes, built the way node classes build theirs.
class ParentNode : public BwConfigNode
{
public:
    explicit ParentNode(const QDomNode &node)
        : BwConfigNode(node)
    {
        createCfgChilds();
    }
    ~ParentNode() override { deleteCfgChilds(); }

    void createCfgChilds() override
    {
        // findAddNode returns the sub-element or appends a missing one. Each child gets this as
        // parent and the tag as object name, so findChild and children() can reach it.
        for (const char *tag : {"input", "control"}) {
            auto *child = new BwConfigNode(findAddNode(tag));
            child->setParent(this);
            child->setObjectName(QString::fromLatin1(tag));
            m_children.append(child);
        }
        // Counts calls, so tests can see when updateCfgChilds rebuilds the children.
        ++created;
    }
    void deleteCfgChilds() override
    {
        // Clearing after deleting keeps the list from holding dangling pointers before the next
        // createCfgChilds.
        qDeleteAll(m_children);
        m_children.clear();
    }
    // QList::value returns nullptr for an index out of range.
    BwConfigNode *child(int i) const { return m_children.value(i); }

    int created = 0;

private:
    QList<BwConfigNode *> m_children;
};

} // namespace

class TestBwConfigNode : public QObject
{
    Q_OBJECT

private slots:
    void readScalar_data();
    void readScalar();
    void writeScalar_data();
    void writeScalar();
    void writeDocument_data();
    void writeDocument();
    void readStringList_data();
    void readStringList();
    void readMap_data();
    void readMap();
    void longTextReadWithoutCopy();
    void childNodesAndUnknownContent();
    void scriptValue();
    void nullNode();
};

void TestBwConfigNode::readScalar_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("expected");

    const QColor red(255, 0, 0);
    // For integers, a missing key or an empty element gives the default.
    QTest::newRow("int missing") << "<rows>3</rows>" << "int" << QVariant(12) << QVariant(12);
    QTest::newRow("int empty element") << "<value/>" << "int" << QVariant(12) << QVariant(12);
    QTest::newRow("int negative") << "<value>-42</value>" << "int" << QVariant(12) << QVariant(-42);
    // A number that is present but unparsable or overflowing gives 0, not the default.
    QTest::newRow("int trailing garbage") << "<value>12abc</value>" << "int" << QVariant(7) << QVariant(0);
    QTest::newRow("int overflow") << "<value>99999999999</value>" << "int" << QVariant(7) << QVariant(0);
    QTest::newRow("uint") << "<value>4000000000</value>" << "uint" << QVariant(1u) << QVariant(4000000000u);
    // A negative number is not a valid uint and also reads as 0.
    QTest::newRow("uint negative") << "<value>-1</value>" << "uint" << QVariant(1u) << QVariant(0u);
    QTest::newRow("float") << "<value>0.25</value>" << "float" << QVariant(1.0) << QVariant(0.25);
    QTest::newRow("float exponent") << "<value>1.23457e+06</value>" << "float" << QVariant(1.0) << QVariant(1234570.0);
    QTest::newRow("float garbage") << "<value>abc</value>" << "float" << QVariant(1.5) << QVariant(0.0);
    // Only a dot works as a decimal separator.
    QTest::newRow("float comma") << "<value>1,5</value>" << "float" << QVariant(1.5) << QVariant(0.0);
    // For strings an empty element yields "", unlike the integer rows; only a missing element
    // gives the default.
    QTest::newRow("string empty element") << "<value></value>" << "string" << QVariant("dflt") << QVariant("");
    QTest::newRow("string missing") << "" << "string" << QVariant("dflt") << QVariant("dflt");
    QTest::newRow("string first of two") << "<value>a</value><value>b</value>" << "string" << QVariant("") << QVariant("a");
    // Comments and loose text are skipped, and the first element with the key counts.
    QTest::newRow("string skips comments and text") << "<!--c-->x<value>t</value>" << "string" << QVariant("") << QVariant("t");
    QTest::newRow("string not searched deeper") << "<other><value>deep</value></other>" << "string" << QVariant("d") << QVariant("d");
    QTest::newRow("string of a CDATA section") << "<value><![CDATA[a<b]]></value>" << "string" << QVariant("d") << QVariant("a<b");
    // All text and CDATA inside the element is joined, including the text of nested elements,
    // while comments are skipped: a + <b> + c + d + e.
    QTest::newRow("string of several parts") << "<value>a<![CDATA[<b>]]>c<!--x--><i>d</i>e</value>" << "string" << QVariant("")
                                             << QVariant("a<b>cde");
    QTest::newRow("string case-sensitive") << "<Value>x</Value>" << "string" << QVariant("d") << QVariant("d");
    // Bytes are the Latin-1 form of the text, so é becomes the single byte 0xE9.
    QTest::newRow("bytes") << "<value>caf\u00e9</value>" << "bytes" << QVariant(QByteArray("d")) << QVariant(QByteArray("caf\xe9"));
    QTest::newRow("bytes empty") << "<value/>" << "bytes" << QVariant(QByteArray("d")) << QVariant(QByteArray("d"));
    QTest::newRow("date") << "<value>2013-05-07</value>" << "date" << QVariant(QDate(2000, 1, 1)) << QVariant(QDate(2013, 5, 7));
    QTest::newRow("date malformed") << "<value>2013-13-45</value>" << "date" << QVariant(QDate(2000, 1, 1)) << QVariant(QDate());
    QTest::newRow("date missing") << "" << "date" << QVariant(QDate(2000, 1, 1)) << QVariant(QDate(2000, 1, 1));
    QTest::newRow("color hex") << "<value>#ff0000</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(red);
    QTest::newRow("color short hex") << "<value>#f00</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(red);
    QTest::newRow("color keyword") << "<value>red</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(red);
    // After a comma the colour carries an alpha from 0 to 255; garbage reads as 0 and 999 as 255.
    QTest::newRow("color alpha") << "<value>#ff0000,128</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(QColor(255, 0, 0, 128));
    QTest::newRow("color alpha zero") << "<value>#ff0000,0</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(QColor(255, 0, 0, 0));
    QTest::newRow("color alpha garbage") << "<value>#ff0000,x</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(QColor(255, 0, 0, 0));
    QTest::newRow("color alpha out of range") << "<value>#ff0000,999</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(QColor(255, 0, 0, 255));
    QTest::newRow("color unknown name") << "<value>nocolour</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(QColor());
    // Eight hex digits are not accepted, and neither is an unknown name, even when an alpha
    // follows.
    QTest::newRow("color eight hex digits") << "<value>#80ff0000</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(QColor());
    QTest::newRow("color unknown name with alpha") << "<value>#12,40</value>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(QColor());
    QTest::newRow("color empty") << "<value/>" << "color" << QVariant(QColor(Qt::blue)) << QVariant(QColor(Qt::blue));
    // Variants read back as the element's text, not as the type that was written.
    QTest::newRow("variant is text") << "<value>5</value>" << "variant" << QVariant(1) << QVariant(QStringLiteral("5"));
    QTest::newRow("variant missing") << "" << "variant" << QVariant(1) << QVariant(1);
}

void TestBwConfigNode::readScalar()
{
    QFETCH(QString, xml);
    QFETCH(QString, kind);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, expected);

    QDomDocument doc = makeDocument(xml);
    const QString before = doc.toString();
    BwConfigNode node(doc.documentElement());
    const QVariant actual = readTyped(node, kind, "value", defaultValue);

    // An invalid colour or date is compared by validity only.
    if (kind == "color" && !expected.value<QColor>().isValid())
        QVERIFY(!actual.value<QColor>().isValid());
    else if (kind == "date" && !expected.toDate().isValid())
        QVERIFY(!actual.toDate().isValid());
    else
        QCOMPARE(actual, expected);
    // Reading leaves the document unchanged, even when the key is missing.
    QCOMPARE(doc.toString(), before);
}

void TestBwConfigNode::writeScalar_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("int") << "int" << QVariant(-5) << "-5";
    QTest::newRow("uint") << "uint" << QVariant(4000000000u) << "4000000000";
    // Floats are written with six significant digits in %g style: 1234567 becomes 1.23457e+06 and
    // 1/3 becomes 0.333333.
    QTest::newRow("float integral") << "float" << QVariant(2.0) << "2";
    QTest::newRow("float tenth") << "float" << QVariant(0.1) << "0.1";
    QTest::newRow("float small") << "float" << QVariant(1e-7) << "1e-07";
    QTest::newRow("float large") << "float" << QVariant(1234567.0) << "1.23457e+06";
    QTest::newRow("float six digits") << "float" << QVariant(1.0 / 3.0) << "0.333333";
    QTest::newRow("date") << "date" << QVariant(QDate(2013, 5, 7)) << "2013-05-07";
    QTest::newRow("color opaque") << "color" << QVariant(QColor(255, 0, 0)) << "#ff0000";
    // Opaque colours are written as #rrggbb, and any other alpha adds a comma and the alpha.
    QTest::newRow("color translucent") << "color" << QVariant(QColor(255, 0, 0, 128)) << "#ff0000,128";
    QTest::newRow("color transparent") << "color" << QVariant(QColor(0x12, 0xab, 0xcd, 0)) << "#12abcd,0";
    // The byte array is cut at its first zero byte.
    QTest::newRow("bytes stop at zero") << "bytes" << QVariant(QByteArray("ab\0cd", 5)) << "ab";
    QTest::newRow("bytes latin1") << "bytes" << QVariant(QByteArray("caf\xe9")) << "caf\u00e9";
    QTest::newRow("variant int") << "variant" << QVariant(5) << "5";
    QTest::newRow("variant bool") << "variant" << QVariant(true) << "true";
}

void TestBwConfigNode::writeScalar()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    QDomDocument doc = makeDocument(QString());
    BwConfigNode node(doc.documentElement());
    writeTyped(node, kind, "value", value);
    QCOMPARE(node.readValueString("value", QStringLiteral("missing")), text);

    // The text form reads back to the value written (variants come back as text).
    const QVariant back = readTyped(node, kind, "value", QVariant());
    // Six digits lose precision (0.333333 is not 1/3), so floats are compared with the parsed
    // text.
    if (kind == "float")
        QCOMPARE(back.toDouble(), text.toDouble());
    else if (kind == "bytes")
        QCOMPARE(QString::fromLatin1(back.toByteArray()), text);
    else if (kind == "variant")
        QCOMPARE(back.toString(), text);
    else
        QCOMPARE(back, value);
}

void TestBwConfigNode::writeDocument_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QVariantMap map;
    map.insert(QStringLiteral("b"), 2);
    map.insert(QStringLiteral("A"), QStringLiteral("x"));
    map.insert(QStringLiteral("a"), true);

    // A new key is appended after the existing children.
    QTest::newRow("new value at end") << "<x>1</x>" << "string" << QVariant("v") << "<x>1</x><value>v</value>";
    // An existing element is rewritten in place.
    QTest::newRow("existing keeps place") << "<value>old</value><x>1</x>" << "string" << QVariant("v") << "<value>v</value><x>1</x>";
    // Writing "" for a missing key adds nothing, but an existing element is kept and emptied.
    QTest::newRow("empty on missing adds nothing") << "<x>1</x>" << "string" << QVariant("") << "<x>1</x>";
    QTest::newRow("empty on existing keeps element") << "<value>old</value>" << "string" << QVariant("") << "<value></value>";
    QTest::newRow("into empty element") << "<value/><x/>" << "int" << QVariant(3) << "<value>3</value><x/>";
    // Only the first matching element is written.
    QTest::newRow("only first of two") << "<value>a</value><value>b</value>" << "string" << QVariant("c") << "<value>c</value><value>b</value>";
    QTest::newRow("markup escaped") << "" << "string" << QVariant("a<b&c") << "<value>a&lt;b&amp;c</value>";
    // A list removes every element with the key wherever it is, then appends one per item at the
    // end, empty items included.
    QTest::newRow("list three over five")
        << "<value>1</value><x/><value>2</value><value>3</value><value>4</value><value>5</value><y/>"
        << "list" << QVariant(QStringList{"c", "", "a"})
        << "<x/><y/><value>c</value><value></value><value>a</value>";
    QTest::newRow("empty list removes all") << "<value>1</value><x/><value>2</value>" << "list" << QVariant(QStringList()) << "<x/>";
    // Entries become child value elements with an id attribute, ordered by key in code units (A,
    // a, b). The map element is moved to the end.
    QTest::newRow("map sorted and moved to end")
        << "<value><value id=\"old\">1</value></value><x/>" << "map" << QVariant(map)
        << "<x/><value><value id=\"A\">x</value><value id=\"a\">true</value><value id=\"b\">2</value></value>";
    // With duplicates the last element is replaced, not the first as for scalars.
    QTest::newRow("map replaces last duplicate")
        << "<value>first</value><value>second</value>" << "map" << QVariant(QVariantMap{{"k", "v"}})
        << "<value>first</value><value><value id=\"k\">v</value></value>";
    // Entry values use the scalar text forms, such as #ff0000 for a colour and 0.5 for a float.
    QTest::newRow("map value texts")
        << "" << "map" << QVariant(QVariantMap{{"c", QColor(255, 0, 0)}, {"i", -3}, {"f", 0.5}})
        << "<value><value id=\"c\">#ff0000</value><value id=\"f\">0.5</value><value id=\"i\">-3</value></value>";
    // An empty map still leaves an empty element.
    QTest::newRow("empty map keeps element") << "<x/>" << "map" << QVariant(QVariantMap()) << "<x/><value/>";
}

void TestBwConfigNode::writeDocument()
{
    QFETCH(QString, xml);
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);

    QDomDocument doc = makeDocument(xml);
    BwConfigNode node(doc.documentElement());
    writeTyped(node, kind, "value", value);
    QCOMPARE(childrenOf(doc), expected);
}

void TestBwConfigNode::readStringList_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("expected");

    // Direct children with the key come back in document order, and other elements are skipped.
    QTest::newRow("document order") << "<value>b</value><x>no</x><value>a</value>" << QStringList{"b", "a"};
    QTest::newRow("empty element counts") << "<value>a</value><value/>" << QStringList{"a", ""};
    // With no matching child the given default list is returned.
    QTest::newRow("none gives default") << "<x>1</x>" << QStringList{"default"};
    QTest::newRow("deeper not searched") << "<x><value>a</value></x>" << QStringList{"default"};
}

void TestBwConfigNode::readStringList()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, expected);

    QDomDocument doc = makeDocument(xml);
    BwConfigNode node(doc.documentElement());
    QCOMPARE(node.readValueStringList("value", {QStringLiteral("default")}), expected);
}

void TestBwConfigNode::readMap_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("missing") << "<x/>" << QVariantMap();
    // Each value child with an id gives an entry, read as a string.
    QTest::newRow("entries") << "<values><value id=\"a\">1</value><value id=\"b\"></value></values>"
                             << QVariantMap{{"a", "1"}, {"b", ""}};
    // Children with no id, an empty id or another tag are ignored.
    QTest::newRow("ignored children")
        << "<values><value>noid</value><value id=\"\">emptyid</value><other id=\"o\">x</other><value id=\"k\">v</value></values>"
        << QVariantMap{{"k", "v"}};
    // Entries from all matching elements are merged, and a later element overrides a key from an
    // earlier one.
    QTest::newRow("later replaces earlier")
        << "<values><value id=\"k\">1</value></values><values><value id=\"k\">2</value><value id=\"j\">3</value></values>"
        << QVariantMap{{"k", "2"}, {"j", "3"}};
}

void TestBwConfigNode::readMap()
{
    QFETCH(QString, xml);
    QFETCH(QVariantMap, expected);

    QDomDocument doc = makeDocument(xml);
    BwConfigNode node(doc.documentElement());
    const QVariantMap actual = node.readValueMap("values");
    // QVariantMap keys are sorted, so the lists compare whatever the order in the document.
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Every entry is read as a QString, whatever text it holds.
        QCOMPARE(actual.value(it.key()).typeId(), QMetaType::QString);
        QCOMPARE(actual.value(it.key()).toString(), it.value().toString());
    }
}

// A long text (a pasted description) is read as often as its readers like:
// reading hands out the document's own text.
void TestBwConfigNode::longTextReadWithoutCopy()
{
    // 4000 copies of a line with an entity reference make a long text.
    QDomDocument doc = makeDocument(QStringLiteral("<value>%1</value>").arg(QStringLiteral("words &amp; more\n").repeated(4000)));
    BwConfigNode node(doc.documentElement());
    const QString text = node.readValueString("value", QString());
    QCOMPARE(text, QStringLiteral("words & more\n").repeated(4000));
    // Equal data pointers show the returned string shares the text node's storage.
    QCOMPARE(text.constData(), doc.documentElement().firstChild().firstChild().toText().data().constData());
}

void TestBwConfigNode::childNodesAndUnknownContent()
{
    // The input element has an attribute and an unknown child, and unknown is not a child of
    // ParentNode; all of these have to survive the writes.
    QDomDocument doc = makeDocument(QStringLiteral(
        "<!--note--><input extra=\"1\"><columns>36</columns><future>keep</future></input>"
        "<unknown a=\"b\"><deep>x</deep></unknown>"));
    const QString unknown = QStringLiteral("<unknown a=\"b\"><deep>x</deep></unknown>");

    {
        ParentNode root(doc.documentElement());
        QCOMPARE(root.created, 1);
        // Children are found by object name among the QObject children.
        QCOMPARE(root.findChild<BwConfigNode *>(QStringLiteral("input")), root.child(0));
        QCOMPARE(root.child(0)->readValueInteger("columns", 12), 36);
        // The document had no control element, so findAddNode appended one, and the missing key
        // gives the default.
        QCOMPARE(root.child(1)->readValueInteger("wraphorizontal", 1), 1);

        // Two nodes on one element see the same values.
        BwConfigNode other(root.child(0)->node());
        root.child(0)->writeValueInteger("columns", 24);
        QCOMPARE(other.readValueInteger("columns", 12), 24);

        root.child(1)->writeValueInteger("wrapvertical", 1);
        // Rebuilding deletes and recreates the children; the value lives in the DOM and survives.
        root.updateCfgChilds();
        QCOMPARE(root.created, 2);
        // The old children were deleted, so there are still only two QObject children.
        QCOMPARE(root.children().size(), 2);
        QCOMPARE(root.child(1)->readValueInteger("wrapvertical", 0), 1);
    }

    // The missing child element was added once, at the end; nothing unknown was lost.
    QDomDocument reloaded;
    // Saving with indent 2 and reading back checks the written text, not just the tree in memory.
    QVERIFY(bool(reloaded.setContent(doc.toString(2))));
    const QString saved = childrenOf(reloaded);
    QCOMPARE(saved,
             QStringLiteral("<!--note--><input extra=\"1\"><columns>24</columns><future>keep</future></input>")
                 + unknown + QStringLiteral("<control><wrapvertical>1</wrapvertical></control>"));
}

void TestBwConfigNode::scriptValue()
{
    QDomDocument doc = makeDocument(QStringLiteral("<title>Movie</title>"));
    BwConfigNode node(doc.documentElement());
    // value takes the key as a QString or a QByteArray, and a missing key gives an empty string.
    QCOMPARE(node.value(QStringLiteral("title")), QStringLiteral("Movie"));
    QCOMPARE(node.value(QByteArray("missing")), QString());

    QString result;
    // invokeMethod shows value(QString) can be called by name through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(&node, "value", Q_RETURN_ARG(QString, result), Q_ARG(QString, QStringLiteral("title"))));
    QCOMPARE(result, QStringLiteral("Movie"));
}

void TestBwConfigNode::nullNode()
{
    // A node on a null QDomNode ignores writes and returns defaults, and findAddNode gives back a
    // null node.
    BwConfigNode node{QDomNode()};
    node.writeValueString("a", QStringLiteral("x"));
    node.writeValueStringList("a", {QStringLiteral("x")});
    node.writeValueMap("a", {{QStringLiteral("k"), 1}});
    QCOMPARE(node.readValueInteger("a", 4), 4);
    QCOMPARE(node.readValueStringList("a", {}), QStringList());
    QVERIFY(node.readValueMap("a").isEmpty());
    QVERIFY(node.findAddNode("a").isNull());
}

QTEST_GUILESS_MAIN(TestBwConfigNode)
#include "tst_bwconfignode.moc"
