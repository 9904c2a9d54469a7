#include "foundation/bwxmldocument.h"

#include <QDomDocument>
#include <QTest>

namespace {

QDomDocument parsed(const QString &text)
{
    QDomDocument document;
    if (!document.setContent(text))
        qWarning("fixture does not parse: %s", qPrintable(text));
    return document;
}

// A document of one element <r> holding text.
QDomDocument withText(const QString &text)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("r"));
    document.appendChild(root);
    root.appendChild(document.createTextNode(text));
    return document;
}

} // namespace

class TestBwXmlDocument : public QObject
{
    Q_OBJECT

private slots:
    void layoutAsDom_data();
    void layoutAsDom();
    void attributesSorted();
    void unwritableCharacters_data();
    void unwritableCharacters();
    void largeTextRoundTrips();
};

// With one attribute per element the DOM's own writer gives the same text,
// whatever order its hash keeps attributes in.
void TestBwXmlDocument::layoutAsDom_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("indent");

    const QList<std::pair<const char *, QString>> documents = {
        {"declaration and comments",
         QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- head -->\n<r><!--in--><a/><!--ends with - --></r>\n"
                        "<!-- tail -->")},
        {"nested and empty", QStringLiteral("<r><a><b><c/></b><d>text</d></a><e/></r>")},
        {"mixed content", QStringLiteral("<r>before <b>bold</b> after<!--note-->more<i/></r>")},
        {"text escapes", QStringLiteral("<r><t>a &lt; b &amp; c &gt; d ]]&gt; \"q\" 'a' x]]]&gt;</t></r>")},
        {"carriage return in text", QStringLiteral("<r><t>one&#xd;\ntwo</t></r>")},
        {"attribute escapes",
         QStringLiteral("<r><a v=\"&lt;&amp;&gt;&quot;' tab&#x9;line&#xa;ret&#xd;]]&gt;\"/></r>")},
        {"cdata", QStringLiteral("<r><c><![CDATA[<raw> & ]]]]><![CDATA[> end]]></c><d>x<![CDATA[y]]>z</d></r>")},
        {"processing instructions", QStringLiteral("<r><?step one two?><a><?inner?></a></r>")},
        {"document type", QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"r.dtd\"><r><a>1</a></r>")},
        {"text between elements", QStringLiteral("<r>\n  <a>1</a>\n  <b>2</b>\n</r>")},
        {"non-ascii", QStringLiteral("<r><t>\u00e9t\u00e9 \u20ac \U0001F600</t></r>")},
    };
    for (const auto &[name, source] : documents) {
        for (int indent : {-1, 0, 2, 4})
            QTest::addRow("%s, indent %d", name, indent) << source << indent;
    }
}

void TestBwXmlDocument::layoutAsDom()
{
    QFETCH(QString, source);
    QFETCH(int, indent);

    const QDomDocument document = parsed(source);
    QCOMPARE(xmlText(document, indent), document.toString(indent));
}

void TestBwXmlDocument::attributesSorted()
{
    const QDomDocument document = parsed(QStringLiteral("<r z=\"3\" a=\"1\" m=\"2\"><e y=\"&quot;\" b=\"\"/></r>"));
    QCOMPARE(xmlText(document, 2), QStringLiteral("<r a=\"1\" m=\"2\" z=\"3\">\n  <e b=\"\" y=\"&quot;\"/>\n</r>\n"));
}

void TestBwXmlDocument::unwritableCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("control characters") << QStringLiteral("a\x01" "b\x1b" "c\x7f") << QStringLiteral("ab" "c\x7f")
                                        << QStringLiteral("ab" "c\x7f");
    QTest::newRow("tab and line feed kept") << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc")
                                            << QStringLiteral("a\tb\nc");
    QTest::newRow("noncharacters") << QStringLiteral("a\uFFFEb\uFFFF") << QStringLiteral("ab") << QStringLiteral("ab");
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QLatin1Char('a') + QChar(0xDC00)
                                     << QStringLiteral("a") << QStringLiteral("a");
    QTest::newRow("surrogate pair kept") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600")
                                         << QStringLiteral("\U0001F600");
    // Dropping the control character must not leave a ]]> in the text.
    QTest::newRow("section end behind a control") << QStringLiteral("]]\x01>") << QStringLiteral("]]&gt;")
                                                  << QStringLiteral("]]>");
    QTest::newRow("escapes next to controls") << QStringLiteral("\x02<\x03&\x04")
                                              << QStringLiteral("&lt;&amp;") << QStringLiteral("<&");
}

void TestBwXmlDocument::unwritableCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(QString, readBack);

    const QString xml = xmlText(withText(text), 2);
    QCOMPARE(xml, QStringLiteral("<r>%1</r>\n").arg(written));
    QDomDocument reread;
    QVERIFY2(reread.setContent(xml), qPrintable(xml));
    QCOMPARE(reread.documentElement().text(), readBack);

    // The same characters in an attribute value.
    QDomDocument attributed;
    QDomElement root = attributed.createElement(QStringLiteral("r"));
    root.setAttribute(QStringLiteral("v"), text);
    attributed.appendChild(root);
    QDomDocument rereadAttribute;
    QVERIFY(rereadAttribute.setContent(xmlText(attributed, 2)));
    QCOMPARE(rereadAttribute.documentElement().attribute(QStringLiteral("v")), readBack);
}

// Several megabytes with an escaped character every few characters come
// back whole.
void TestBwXmlDocument::largeTextRoundTrips()
{
    const QString line = QStringLiteral("<p class=\"x\">a & b ]]> \u00e9\r\n</p>\t\U0001F600\n");
    QString text;
    while (text.size() < 4 * 1024 * 1024)
        text += line;
    const QString xml = xmlText(withText(text), 2);
    QDomDocument reread;
    QVERIFY(reread.setContent(xml));
    QVERIFY(reread.documentElement().text() == text);
}

QTEST_GUILESS_MAIN(TestBwXmlDocument)
#include "tst_bwxmldocument.moc"
