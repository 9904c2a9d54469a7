/*
 * Checks the XML helpers of bwxmldocument.h. xmlText has to write a QDomDocument as
 * QDomDocument::toString does, except that attributes come sorted and characters XML cannot hold
 * are dropped; xmlTextDigest and writeXmlText have to agree with that text. parseXmlDocument has
 * to load bytes or a string, refuse nesting deeper than its limit with the place of the first
 * element too deep, and give reader errors in the interface language. Most parse checks run once
 * from UTF-8 bytes and once from a QString.
 */
#include "foundation/bwxmldocument.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QLibraryInfo>
#include <QStringEncoder>
#include <QTest>
#include <QTranslator>

namespace {

// A fixture that fails to parse only logs a warning and leaves an empty document, which the later
// comparisons then show.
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
    // The text node is made through the DOM, not parsed, so it can hold characters no XML source
    // could, such as control characters or lone surrogates.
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
    void nestingLimit_data();
    void nestingLimit();
    void nestingLimitInOtherEncodings_data();
    void nestingLimitInOtherEncodings();
    void tooDeepTellsWhere();
    void digestOfText_data();
    void digestOfText();
    void declarationTellsEncoding_data();
    void declarationTellsEncoding();
    void readerReasonTranslated_data();
    void readerReasonTranslated();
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
    // Each fixture runs at indents -1, 0, 2 and 4, giving 44 rows named after fixture and indent.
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
    // Attributes come out in name order on every element, a, m, z and then b, y, and the quote
    // stays escaped.
    QCOMPARE(xmlText(document, 2), QStringLiteral("<r a=\"1\" m=\"2\" z=\"3\">\n  <e b=\"\" y=\"&quot;\"/>\n</r>\n"));
}

void TestBwXmlDocument::unwritableCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");

    // 0x01 and 0x1B lie outside XML 1.0's character range and are dropped; 0x7F lies inside it and
    // stays.
    QTest::newRow("control characters") << QStringLiteral("a\x01" "b\x1b" "c\x7f") << QStringLiteral("ab" "c\x7f")
                                        << QStringLiteral("ab" "c\x7f");
    QTest::newRow("tab and line feed kept") << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc")
                                            << QStringLiteral("a\tb\nc");
    // U+FFFE and U+FFFF are outside that range too and are dropped.
    QTest::newRow("noncharacters") << QStringLiteral("a\uFFFEb\uFFFF") << QStringLiteral("ab") << QStringLiteral("ab");
    // Unpaired surrogates are dropped, while the 'a' between them stays.
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QLatin1Char('a') + QChar(0xDC00)
                                     << QStringLiteral("a") << QStringLiteral("a");
    QTest::newRow("surrogate pair kept") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600")
                                         << QStringLiteral("\U0001F600");
    // Dropping the control character must not leave a ]]> in the text.
    QTest::newRow("section end behind a control") << QStringLiteral("]]\x01>") << QStringLiteral("]]&gt;")
                                                  << QStringLiteral("]]>");
    // The escapes stay in place once the controls around them are gone.
    QTest::newRow("escapes next to controls") << QStringLiteral("\x02<\x03&\x04")
                                              << QStringLiteral("&lt;&amp;") << QStringLiteral("<&");
}

void TestBwXmlDocument::unwritableCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(QString, readBack);

    const QString xml = xmlText(withText(text), 2);
    // With one text child, the root is written on one line even at indent 2.
    QCOMPARE(xml, QStringLiteral("<r>%1</r>\n").arg(written));
    QDomDocument reread;
    QVERIFY2(reread.setContent(xml), qPrintable(xml));
    // The value read back differs from the written one only by entity escapes, e.g. "]]&gt;" reads
    // as "]]>".
    QCOMPARE(reread.documentElement().text(), readBack);

    // The same characters in an attribute value.
    QDomDocument attributed;
    QDomElement root = attributed.createElement(QStringLiteral("r"));
    root.setAttribute(QStringLiteral("v"), text);
    attributed.appendChild(root);
    QDomDocument rereadAttribute;
    QVERIFY(rereadAttribute.setContent(xmlText(attributed, 2)));
    // Only the value read back is compared, as attribute values are written with escapes of their
    // own.
    QCOMPARE(rereadAttribute.documentElement().attribute(QStringLiteral("v")), readBack);
}

// Several megabytes with an escaped character every few characters come
// back whole.
void TestBwXmlDocument::largeTextRoundTrips()
{
    // One line holds a tag, &, "]]>", a carriage return, a tab and a surrogate pair; repeating it
    // to 4 Mi units makes each of these recur many thousand times.
    const QString line = QStringLiteral("<p class=\"x\">a & b ]]> \u00e9\r\n</p>\t\U0001F600\n");
    QString text;
    while (text.size() < 4 * 1024 * 1024)
        text += line;
    const QString xml = xmlText(withText(text), 2);
    QDomDocument reread;
    QVERIFY(reread.setContent(xml));
    // A carriage return comes back only if it was escaped, since a parser turns raw line ends into
    // line feeds. QVERIFY, unlike QCOMPARE, prints neither text on failure.
    QVERIFY(reread.documentElement().text() == text);
}

// Documents nesting elements exactly depth deep, with markup that looks like
// elements where there are none and elements where markup hides them.
void TestBwXmlDocument::nestingLimit_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("depth");

    QTest::newRow("one element") << QStringLiteral("<r/>") << 1;
    // Empty elements count as a level: r, b and c make 3.
    QTest::newRow("empty elements count") << QStringLiteral("<r><a/><b><c/></b></r>") << 3;
    // Blanks and a line feed before '>' still close an end tag.
    QTest::newRow("end tags with spaces") << QStringLiteral("<r><a></a ><b><c/></b\n></r>") << 3;
    // Markup inside a comment is no element, and "- ->" does not end it, so only r and x count.
    QTest::newRow("elements in a comment") << QStringLiteral("<r><!-- <a><b><c> - -><d> --><x/></r>") << 2;
    QTest::newRow("comment ends at the first -->")
        << QStringLiteral("<r><!-- a -> b --><a><b/></a><!-- <c> --></r>") << 3;
    QTest::newRow("elements in CDATA") << QStringLiteral("<r><![CDATA[<a><b><c>]]><x/></r>") << 2;
    // The section ends at the "]]>" that closes "]]]>", so the elements after it count.
    QTest::newRow("CDATA ends at the first ]]>")
        << QStringLiteral("<r><![CDATA[ ] ]] ]]]><a><b/></a><![CDATA[<c>]]></r>") << 3;
    QTest::newRow("elements in processing instructions")
        << QStringLiteral("<?xml version=\"1.0\"?><r><?pi <a><b> ?><x/></r>") << 2;
    // A quote inside a processing instruction opens no string, so "?>" still ends it and a and b
    // count.
    QTest::newRow("quote in a processing instruction")
        << QStringLiteral("<r><?pi a=\"?><a><b/></a><?pi \"?></r>") << 3;
    QTest::newRow("quotes in comments and text")
        << QStringLiteral("<r><!-- \" --><a>it's<b/></a>\"<!-- ' --></r>") << 3;
    // '>' and "/>" inside quoted attribute values neither end the tag nor make it empty, so a
    // keeps its child b.
    QTest::newRow("> and /> in attribute values")
        << QStringLiteral("<r a=\">\"><a c=\"/>\" b='>'><b d=\"/\"/></a></r>") << 3;
    QTest::newRow("> in text") << QStringLiteral("<r>a > b<a>]]&gt;<b/></a></r>") << 3;
    // The "[" and ">" inside the quoted system identifier start no internal subset and end
    // nothing.
    QTest::newRow("document type")
        << QStringLiteral("<!DOCTYPE r SYSTEM \"r[>.dtd\"><r><a><b/></a></r>") << 3;
    // The depth is counted with the entity expanded: &e; puts a and b inside r.
    QTest::newRow("entity holding elements")
        << QStringLiteral("<!DOCTYPE r [<!ENTITY e \"<a><b/></a>\">]><r>&e;</r>") << 3;
    // "]>" inside the entity value, the comment and the instruction doesn't end the subset; &e;
    // expands to text only, so r and a make 2.
    QTest::newRow("entity hiding a subset end")
        << QStringLiteral("<!DOCTYPE r [<!ENTITY e \"]>\"><!-- ]> --><?pi ]>?>]><r><a/>&e;</r>") << 2;
    QTest::newRow("non-ASCII text")
        << QStringLiteral("<r>\u00e9t\u00e9<a t=\"\u20ac\">\U0001F600<b/></a></r>") << 3;
    QTest::newRow("1000 deep")
        << QStringLiteral("<a>").repeated(1000) + QStringLiteral("</a>").repeated(1000) << 1000;
    // The depth is the greatest reached, not the number of elements: the 50 shallow pairs reach 3,
    // the chain of 20 under r reaches 21.
    QTest::newRow("deep after shallow")
        << QStringLiteral("<r>") + QStringLiteral("<a><b/></a>").repeated(50) + QStringLiteral("<a>").repeated(20)
               + QStringLiteral("</a>").repeated(20) + QStringLiteral("</r>")
        << 21;
}

// A document loads at its own depth and is refused one level less, from
// bytes and from a string alike.
void TestBwXmlDocument::nestingLimit()
{
    QFETCH(QString, source);
    QFETCH(int, depth);

    for (bool fromBytes : {true, false}) {
        // The line and column results are required arguments but are checked only in
        // tooDeepTellsWhere.
        auto parse = [&](int maxDepth, QDomDocument *document, QString *message) {
            int line = 0;
            int column = 0;
            return fromBytes ? parseXmlDocument(source.toUtf8(), maxDepth, document, message, &line, &column)
                             : parseXmlDocument(source, maxDepth, document, message, &line, &column);
        };
        QDomDocument document;
        QString message;
        QVERIFY2(parse(depth, &document, &message), qPrintable(message));
        // The loaded document is written the same as a plain DOM parse, so the limit check changes
        // no content.
        QCOMPARE(xmlText(document, -1), xmlText(parsed(source), -1));
        QDomDocument refused;
        // One level less must fail, with the fixed message, in both ways of reading.
        QVERIFY2(!parse(depth - 1, &refused, &message), fromBytes ? "from bytes" : "from a string");
        QCOMPARE(message, QStringLiteral("elements nested too deeply"));
    }
}

// Bytes in encodings whose markup is not ASCII: a UTF-16 character may
// hold the bytes of "<!--" and hide the elements that follow.
void TestBwXmlDocument::nestingLimitInOtherEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("depth");

    // The two characters between <r> and <a> are chosen so that their little-endian bytes hold the
    // comment opener named above, as a byte-wise scan would see them.
    const QString source = QStringLiteral("<r>\u213C\u2D2D<a><b><c/></b></a></r>");
    // The byte order marks FF FE and FE FF tell the parser which UTF-16 order follows.
    QByteArray littleEndian("\xFF\xFE");
    QByteArray bigEndian("\xFE\xFF");
    for (const QChar c : source) {
        littleEndian += char(c.unicode() & 0xFF);
        littleEndian += char(c.unicode() >> 8);
        bigEndian += char(c.unicode() >> 8);
        bigEndian += char(c.unicode() & 0xFF);
    }
    // r, a, b and c make 4 in both byte orders.
    QTest::newRow("UTF-16, little endian") << littleEndian << 4;
    QTest::newRow("UTF-16, big endian") << bigEndian << 4;
    QTest::newRow("UTF-8, declared in single quotes")
        << QByteArray("\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?><r>\xC3\xA9<a><b/></a></r>") << 3;
    // The bytes above 0x7F are single Latin-1 characters and invalid as UTF-8, so the declared
    // encoding has to be honoured.
    QTest::newRow("Latin-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9<a>\xFC<b/></a></r>")
                             << 3;
}

void TestBwXmlDocument::nestingLimitInOtherEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, depth);

    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    QVERIFY2(parseXmlDocument(bytes, depth, &document, &message, &line, &column), qPrintable(message));
    // The root must have an element child, so the content after the chosen characters was read as
    // markup.
    QVERIFY(!document.documentElement().firstChildElement().isNull());
    QDomDocument refused;
    QVERIFY(!parseXmlDocument(bytes, depth - 1, &refused, &message, &line, &column));
    QCOMPARE(message, QStringLiteral("elements nested too deeply"));
}

// The place given is the end of the first element too deep.
void TestBwXmlDocument::tooDeepTellsWhere()
{
    // Limit 2 admits r and a, so b is the first too deep; the '>' in the attribute value and the
    // "<c>" in the comment don't count.
    const QString source = QStringLiteral("<r>\n <a x=\">\">\n  <!-- <c> -->\u00e9<b\n y=\"1\"/></a></r>");
    for (bool fromBytes : {true, false}) {
        QDomDocument document;
        QString message;
        int line = 0;
        int column = 0;
        QVERIFY(!(fromBytes ? parseXmlDocument(source.toUtf8(), 2, &document, &message, &line, &column)
                            : parseXmlDocument(source, 2, &document, &message, &line, &column)));
        QCOMPARE(message, QStringLiteral("elements nested too deeply"));
        QCOMPARE(line, 4);
        QCOMPARE(column, 8);
    }
}

// The digest and the bytes written piece by piece are those of the whole
// text, and a change anywhere changes the digest.
void TestBwXmlDocument::digestOfText_data()
{
    QTest::addColumn<QString>("source");

    QTest::newRow("small") << QStringLiteral("<r a=\"1\"><b>text &amp; more</b><!--c--></r>");
    QTest::newRow("long text with escapes")
        << QStringLiteral("<r><t>") + QStringLiteral("word &lt;b&gt; \u00e9 &amp; ]]&gt;\n").repeated(20000)
               + QStringLiteral("</t></r>");
    QTest::newRow("long text without escapes")
        << QStringLiteral("<r><t>") + QStringLiteral("plain words ").repeated(20000) + QStringLiteral("</t><u/></r>");
    // Characters of two units on both sides of the ends of pieces.
    QTest::newRow("pairs across pieces")
        << QStringLiteral("<r>") + QStringLiteral("<e>\U0001F600</e>").repeated(20000) + QStringLiteral("</r>");
    QTest::newRow("many short elements")
        << QStringLiteral("<r>") + QStringLiteral("<e a=\"&quot;\">x</e>").repeated(20000) + QStringLiteral("</r>");
}

void TestBwXmlDocument::digestOfText()
{
    QFETCH(QString, source);

    QDomDocument document = parsed(source);
    const QString text = xmlText(document, 2);
    const QByteArray digest = xmlTextDigest(document, 2);
    // The digest is SHA-1 over the text's UTF-16 units as they lie in memory, two bytes each, not
    // over its UTF-8 form.
    QCOMPARE(digest, QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(text.utf16()),
                                                             text.size() * 2),
                                              QCryptographicHash::Sha1));
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QVERIFY(writeXmlText(document, 2, &written));
    // writeXmlText, in contrast, writes the text as UTF-8.
    QVERIFY(written.data() == text.toUtf8());

    // The last element, or the root when it has no child element, gets a new attribute, putting
    // the change far from the start in the long fixtures.
    QDomElement last = document.documentElement().lastChildElement();
    if (last.isNull())
        last = document.documentElement();
    last.setAttribute(QStringLiteral("z"), QStringLiteral("changed"));
    QVERIFY(xmlTextDigest(document, 2) != digest);
}

// The bytes written are UTF-8 whatever encoding the declaration kept from
// the file names: the declaration then names UTF-8, and nothing else changes.
void TestBwXmlDocument::declarationTellsEncoding_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("declaration");

    // The declaration names UTF-8 instead, in single quotes; the standalone attribute in the next
    // row is kept.
    QTest::newRow("Latin-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>")
                             << QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>");
    QTest::newRow("windows-1252, standalone")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?><r>caf\xE9 \x80</r>")
        << QStringLiteral("<?xml version='1.0' encoding='UTF-8' standalone='yes'?>");
    // QStringEncoder writes little-endian UTF-16 with a byte order mark, so this row is read as
    // UTF-16.
    QTest::newRow("UTF-16") << QByteArray(QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
                                              .encode(u"<?xml version='1.0' encoding='UTF-16'?><r>\u00e9 \u20ac</r>"))
                            << QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>");
    // A declaration already naming UTF-8 keeps its own spelling.
    QTest::newRow("UTF-8 kept as named") << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><r>\xC3\xA9</r>")
                                         << QStringLiteral("<?xml version='1.0' encoding='utf-8'?>");
    // Without an encoding attribute none is added.
    QTest::newRow("no encoding named") << QByteArray("<?xml version=\"1.0\"?><r>\xC3\xA9</r>")
                                       << QStringLiteral("<?xml version='1.0'?>");
}

void TestBwXmlDocument::declarationTellsEncoding()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, declaration);

    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    QVERIFY2(parseXmlDocument(source, 10, &document, &message, &line, &column), qPrintable(message));
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QVERIFY(writeXmlText(document, 2, &written));
    const QString text = xmlText(document, 2);
    // The written bytes equal the declaration followed by everything after the first "?>" of
    // xmlText, so only the declaration differs.
    QCOMPARE(QString::fromUtf8(written.data()), declaration + text.mid(text.indexOf(QLatin1String("?>")) + 2));

    QDomDocument reread;
    // Rereading the bytes under their new declaration gives back the same text.
    QVERIFY(reread.setContent(written.data()));
    QCOMPARE(reread.documentElement().text(), document.documentElement().text());
}

// A reason the toolkit's catalogue has only in pieces is built from them:
// the reader's own sentences follow the interface language.
void TestBwXmlDocument::readerReasonTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("reason");

    // The attributes have no blank between them, a reader error; "en" loads no catalogue, so the
    // reader's English sentence stands.
    QTest::newRow("English") << "en" << QByteArray("<r><a b='1'c='2'/></r>") << "Expected '>' or '/', but got '[a-zA-Z]'.";
    QTest::newRow("Arabic, in pieces") << "ar" << QByteArray("<r><a b='1'c='2'/></r>")
                                       << "\u062A\u0648\u0642\u0651\u0639\u062A\u064F '>' or '/'\u060C "
                                          "\u0648\u0644\u0643\u0646\u0651\u064A \u0648\u062C\u062F\u062A\u064F "
                                          "\u2019[a-zA-Z]'.";
    // '<' is not allowed in an attribute value.
    QTest::newRow("French, unexpected") << "fr" << QByteArray("<r a='<'/>") << "Inattendu '<'.";
    QTest::newRow("German, whole sentence") << "de" << QByteArray("<r><a b='1'c='2'/></r>")
                                            << "'>' oder '/' erwartet, jedoch '[a-zA-Z]' erhalten.";
    // An end tag that doesn't match its start tag gives a reason this catalogue holds as one
    // sentence.
    QTest::newRow("Arabic, a sentence of its own") << "ar" << QByteArray("<r></a>")
                                                   << "\u0648\u0633\u0645\u0627 \u0627\u0644\u0628\u062F\u0627\u064A\u0629 "
                                                      "\u0648\u0627\u0644\u0625\u063A\u0644\u0627\u0642 "
                                                      "\u0644\u0627 \u064A\u062A\u0637\u0627\u0628\u0642\u0627\u0646.";
}

void TestBwXmlDocument::readerReasonTranslated()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, source);
    QFETCH(QString, reason);

    QTranslator catalogue;
    if (language != QLatin1String("en")) {
        // The catalogue comes from Qt's own translations folder, and the expected message is the
        // row's reason.
        QVERIFY2(catalogue.load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 "the toolkit's catalogues are installed with the system's Qt");
        QCoreApplication::installTranslator(&catalogue);
    }
    for (bool fromBytes : {true, false}) {
        QDomDocument document;
        QString message;
        int line = 0;
        int column = 0;
        QVERIFY(!(fromBytes ? parseXmlDocument(source, 10, &document, &message, &line, &column)
                            : parseXmlDocument(QString::fromUtf8(source), 10, &document, &message, &line, &column)));
        QCOMPARE(message, reason);
    }
    // Removing the translator keeps later rows in English.
    QCoreApplication::removeTranslator(&catalogue);
}

// Nothing here paints, so no GUI application is made.
QTEST_GUILESS_MAIN(TestBwXmlDocument)
#include "tst_bwxmldocument.moc"
