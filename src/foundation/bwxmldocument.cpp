#include "foundation/bwxmldocument.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

template <typename Text>
bool parse(const Text &text, int maxDepth, QDomDocument *document, QString *message, int *line,
           int *column)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth) {
            *message = QCoreApplication::translate("BwXmlDocument", "elements nested too deeply");
            *line = int(reader.lineNumber());
            *column = int(reader.columnNumber());
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return document->setContent(text, message, line, column);
}

// Characters XML cannot hold: control characters other than tab, line
// feed and carriage return, U+FFFE and U+FFFF. Surrogates are checked in pairs.
bool unwritable(char16_t c)
{
    return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF;
}

enum Escape {
    Verbatim = 0,
    Markup = 1,  // <, & and the > of ]]>
    Quotes = 2,  // "
    Breaks = 4,  // tab, line feed and carriage return, as in attribute values
    Returns = 8, // carriage return, as in text
};

// Appends text without the characters XML cannot hold, escaping the
// characters named by escapes. One pass, so the cost follows the length
// whatever the number of escaped characters.
void appendText(QString *out, QStringView text, int escapes)
{
    const qsizetype size = text.size();
    qsizetype run = 0; // start of the characters not yet appended
    char16_t before[2] = {0, 0}; // the last two characters kept, latest first
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            before[1] = c;
            before[0] = text[++i].unicode();
            continue;
        }
        if (QChar::isSurrogate(c) || unwritable(c)) {
            out->append(text.mid(run, i - run));
            run = i + 1;
            continue;
        }
        const char *entity = nullptr;
        if ((escapes & Markup) && c == u'<')
            entity = "&lt;";
        else if ((escapes & Markup) && c == u'&')
            entity = "&amp;";
        else if ((escapes & Markup) && c == u'>' && before[0] == u']' && before[1] == u']')
            entity = "&gt;";
        else if ((escapes & Quotes) && c == u'"')
            entity = "&quot;";
        else if ((escapes & Breaks) && (c == u'\t' || c == u'\n' || c == u'\r'))
            entity = c == u'\t' ? "&#x9;" : c == u'\n' ? "&#xa;" : "&#xd;";
        else if ((escapes & Returns) && c == u'\r')
            entity = "&#xd;";
        before[1] = before[0];
        before[0] = entity ? u';' : c;
        if (entity) {
            out->append(text.mid(run, i - run));
            out->append(QLatin1String(entity));
            run = i + 1;
        }
    }
    out->append(text.mid(run));
}

// Writes a document as text, element by element, the way the DOM's own
// writer lays it out: indent spaces per level, no line break or indent next
// to a text, text inline when an element begins with it. The DOM writer
// escapes a text by inserting into it in place, which costs the text's
// length for every escaped character.
class DocumentWriter
{
public:
    explicit DocumentWriter(int indent) : m_indent(indent) {}

    QString write(const QDomDocument &document)
    {
        bool typeWritten = false;
        for (QDomNode top = document.firstChild(); !top.isNull(); top = top.nextSibling()) {
            // The document type follows the XML declaration.
            if (!typeWritten && !(top.isProcessingInstruction() && top.nodeName() == QLatin1String("xml"))) {
                writeByDom(document.doctype());
                typeWritten = true;
            }
            writeTree(top);
        }
        return m_out;
    }

private:
    // Walks without recursion: a document built in memory may nest deeper
    // than the stack allows.
    void writeTree(const QDomNode &top)
    {
        QDomNode node = top;
        int depth = 0;
        for (;;) {
            if (node.isElement() && node.hasChildNodes()) {
                openElement(node.toElement(), depth);
                node = node.firstChild();
                ++depth;
                continue;
            }
            writeLeaf(node, depth);
            while (node != top && node.nextSibling().isNull()) {
                node = node.parentNode();
                --depth;
                closeElement(node.toElement(), depth);
            }
            if (node == top)
                return;
            node = node.nextSibling();
        }
    }

    void openElement(const QDomElement &element, int depth)
    {
        indentUnlessAfterText(element, depth);
        m_out += u'<';
        appendText(&m_out, element.tagName(), Verbatim);
        writeAttributes(element);
        if (!element.hasChildNodes()) {
            m_out += QLatin1String("/>");
            return;
        }
        m_out += u'>';
        if (!element.firstChild().isText() && m_indent != -1)
            m_out += u'\n';
    }

    void closeElement(const QDomElement &element, int depth)
    {
        if (!element.lastChild().isText())
            m_out += QString(spaces(depth), u' ');
        m_out += QLatin1String("</");
        appendText(&m_out, element.tagName(), Verbatim);
        m_out += u'>';
        breakUnlessBeforeText(element);
    }

    // Attributes in the order of their names: the DOM keeps them in a hash
    // seeded per process, and the same document should give the same text.
    void writeAttributes(const QDomElement &element)
    {
        const QDomNamedNodeMap map = element.attributes();
        QList<QDomAttr> attributes;
        attributes.reserve(map.count());
        for (int i = 0; i < map.count(); ++i)
            attributes.append(map.item(i).toAttr());
        std::sort(attributes.begin(), attributes.end(),
                  [](const QDomAttr &a, const QDomAttr &b) { return a.name() < b.name(); });
        for (const QDomAttr &attribute : std::as_const(attributes)) {
            m_out += u' ';
            appendText(&m_out, attribute.name(), Verbatim);
            m_out += QLatin1String("=\"");
            appendText(&m_out, attribute.value(), Markup | Quotes | Breaks);
            m_out += u'"';
        }
    }

    void writeLeaf(const QDomNode &node, int depth)
    {
        if (node.isElement()) {
            openElement(node.toElement(), depth);
            breakUnlessBeforeText(node);
        } else if (node.isCDATASection()) {
            m_out += QLatin1String("<![CDATA[");
            appendText(&m_out, node.nodeValue().replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>")),
                       Verbatim);
            m_out += QLatin1String("]]>");
        } else if (node.isText()) {
            appendText(&m_out, node.nodeValue(), node.parentNode().isElement() ? Markup | Returns
                                                                               : Markup | Quotes | Returns);
        } else if (node.isComment()) {
            indentUnlessAfterText(node, depth);
            const QString text = node.nodeValue();
            m_out += QLatin1String("<!--");
            appendText(&m_out, text, Verbatim);
            // A comment may not end in --->.
            if (text.endsWith(u'-'))
                m_out += u' ';
            m_out += QLatin1String("-->");
            if (!node.nextSibling().isText())
                m_out += u'\n';
        } else {
            writeByDom(node);
        }
    }

    // Declarations, processing instructions and entity references: short,
    // laid out the same at every level.
    void writeByDom(const QDomNode &node)
    {
        QString text;
        QTextStream stream(&text);
        node.save(stream, m_indent);
        stream.flush();
        appendText(&m_out, text, Verbatim);
    }

    int spaces(int depth) const { return m_indent < 1 ? 0 : depth * m_indent; }

    void indentUnlessAfterText(const QDomNode &node, int depth)
    {
        if (!node.previousSibling().isText())
            m_out += QString(spaces(depth), u' ');
    }

    void breakUnlessBeforeText(const QDomNode &node)
    {
        if (!node.nextSibling().isText() && m_indent != -1)
            m_out += u'\n';
    }

    const int m_indent;
    QString m_out;
};

} // namespace

bool parseXmlDocument(const QByteArray &text, int maxDepth, QDomDocument *document,
                      QString *message, int *line, int *column)
{
    return parse(text, maxDepth, document, message, line, column);
}

bool parseXmlDocument(const QString &text, int maxDepth, QDomDocument *document,
                      QString *message, int *line, int *column)
{
    return parse(text, maxDepth, document, message, line, column);
}

QString xmlText(const QDomDocument &document, int indent)
{
    return DocumentWriter(indent).write(document);
}
