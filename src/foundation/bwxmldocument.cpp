#include "foundation/bwxmldocument.h"

#include "foundation/bwreleasingreader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// Walks the markup of a text without building anything, to tell quickly
// that its elements nest at most maxDepth deep. Markup is ASCII, so it reads
// code units: the bytes of UTF-8 or Latin-1 text, or the units of UTF-16
// text. It answers "within" only when a stream reader would find no element
// deeper; a document type with an internal subset may declare entities
// holding elements, so the scan does not vouch for such a text.
template <typename Unit>
class NestingScan
{
public:
    NestingScan(const Unit *begin, qsizetype size) : m_at(begin), m_end(begin + size) {}

    bool within(int maxDepth)
    {
        int depth = 0;
        while (skipPast('<') && m_at != m_end) {
            if (skipOver("!--")) {
                skipPast("-->");
            } else if (skipOver("![CDATA[")) {
                skipPast("]]>");
            } else if (skipOver("!DOCTYPE")) {
                if (skipTag(true) == Subset)
                    return false;
            } else if (skipOver("?")) {
                skipPast("?>");
            } else if (skipOver("/")) {
                skipPast('>');
                depth = std::max(depth - 1, 0);
            } else {
                // A start tag, whose attribute values may hold '>'. The stream
                // reader counts an empty element as it counts any other.
                if (skipTag(false) != Closed)
                    break;
                if (++depth > maxDepth)
                    return false;
                if (m_at[-2] == Unit('/'))
                    --depth;
            }
        }
        return true;
    }

private:
    // Moves past the next c, or to the end.
    bool skipPast(char c)
    {
        const Unit *found = find(c);
        m_at = found == m_end ? m_end : found + 1;
        return found != m_end;
    }

    void skipPast(const char *markup)
    {
        while (skipPast(markup[0])) {
            if (skipOver(markup + 1))
                return;
        }
    }

    // Moves past markup when the text continues with it.
    bool skipOver(const char *markup)
    {
        const Unit *at = m_at;
        for (; *markup; ++markup, ++at) {
            if (at == m_end || *at != Unit(*markup))
                return false;
        }
        m_at = at;
        return true;
    }

    const Unit *find(char c) const
    {
        if constexpr (sizeof(Unit) == 1) {
            const void *found = std::memchr(m_at, c, size_t(m_end - m_at));
            return found ? static_cast<const Unit *>(found) : m_end;
        } else {
            const qsizetype found = QStringView(m_at, m_end).indexOf(QLatin1Char(c));
            return found < 0 ? m_end : m_at + found;
        }
    }

    enum Closing { Closed, Subset, Unclosed };

    // Moves past the '>' that closes a tag or a document type, stepping over
    // quoted values; stops after a '[' when stopAtSubset.
    Closing skipTag(bool stopAtSubset)
    {
        while (m_at != m_end) {
            const Unit c = *m_at++;
            if (c == Unit('>'))
                return Closed;
            if (stopAtSubset && c == Unit('['))
                return Subset;
            if ((c == Unit('"') || c == Unit('\'')) && !skipPast(char(c)))
                return Unclosed;
        }
        return Unclosed;
    }

    const Unit *m_at;
    const Unit *const m_end;
};

// Refuses a text whose elements nest deeper than maxDepth, telling where.
template <typename Text>
bool readNesting(const Text &text, int maxDepth, QString *message, int *line, int *column)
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
    return true;
}

// The value of the encoding an XML declaration at the start of 8-bit bytes
// names, as a view into bytes: null when it names none; from its opening
// quote or its name on when the value is not closed.
QByteArrayView declaredEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (!bytes.startsWith("<?xml"))
        return {};
    const QByteArrayView declaration = bytes.first(std::max<qsizetype>(bytes.indexOf("?>"), 0));
    const qsizetype name = declaration.indexOf("encoding");
    if (name < 0)
        return {};
    qsizetype open = name;
    while (open < declaration.size() && declaration.at(open) != '"' && declaration.at(open) != '\'')
        ++open;
    if (open == declaration.size())
        return declaration.sliced(name);
    const qsizetype close = declaration.indexOf(declaration.at(open), open + 1);
    return close < 0 ? declaration.sliced(open) : declaration.sliced(open + 1, close - open - 1);
}

// Whether the markup of bytes is ASCII: UTF-8 or Latin-1 as the stream
// reader decodes them. Other encodings, told by a byte order mark, by zero
// bytes of a wide encoding or by the declaration, are not scanned.
bool asciiMarkup(QByteArrayView bytes)
{
    const QByteArrayView named = declaredEncoding(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const QByteArrayView start = bytes.first(std::min<qsizetype>(bytes.size(), 4));
    if (start.startsWith("\xFE\xFF") || start.startsWith("\xFF\xFE") || start.indexOf('\0') >= 0)
        return false;
    if (named.isNull())
        return true;
    const QByteArray encoding = named.toByteArray().toLower();
    return encoding == "utf-8" || encoding == "iso-8859-1" || encoding == "latin1" || encoding == "us-ascii";
}

// A declaration naming a 16- or 32-bit encoding over 8-bit markup, as
// earlier versions wrote over UTF-8 bytes, would have the reader decode the
// rest as that encoding: it is made to name UTF-8, in place.
void declareUtf8OverWide(QByteArray &text)
{
    const QByteArrayView named = declaredEncoding(text);
    const QByteArray encoding = named.toByteArray().toLower();
    if (!encoding.startsWith("utf-16") && !encoding.startsWith("utf-32"))
        return;
    // The value and its closing quote become UTF-8, the quote and spaces.
    const qsizetype at = named.data() - text.constData();
    QByteArray value = "UTF-8" + QByteArray(1, text.at(at - 1));
    value += QByteArray(named.size() + 1 - value.size(), ' ');
    text.replace(at, value.size(), value);
}

// A text of the stream reader's own, in the toolkit's catalogue.
QString readerText(const char *source)
{
    return QCoreApplication::translate("QXmlStream", source);
}

// The stream reader's reason in the interface language. The toolkit's
// catalogues of some languages translate its sentences about unexpected
// markup only in the pieces it once built them from: they are built so then.
QString translatedReason(const QString &reason)
{
    static const QRegularExpression expected(QStringLiteral("^Expected (.+), but got '(.*)'\\.$"));
    static const QRegularExpression unexpected(QStringLiteral("^Unexpected '(.*)'\\.$"));
    if (const QRegularExpressionMatch match = expected.match(reason); match.hasMatch())
        return readerText("Expected ") + match.captured(1) + readerText(", but got '") + match.captured(2)
               + QLatin1String("'.");
    if (const QRegularExpressionMatch match = unexpected.match(reason); match.hasMatch())
        return readerText("Unexpected '") + match.captured(1) + QLatin1String("'.");
    return reason;
}

template <typename Source>
bool setContent(QDomDocument *document, Source &&source, QString *message, int *line, int *column)
{
    if (document->setContent(std::forward<Source>(source), message, line, column))
        return true;
    *message = translatedReason(*message);
    return false;
}

// Through a device the stream reader decodes a piece at a time, not the
// whole text at once; bytes owned by no one else are given back as read.
bool parseBytes(QByteArray text, int maxDepth, QDomDocument *document, QString *message, int *line,
                int *column)
{
    // The reader decodes a declared "UTF-16" without a byte order mark as
    // little endian: big-endian text beginning with its declaration gets one.
    if (text.startsWith(QByteArrayView("\0<\0?", 4)))
        text.prepend("\xFE\xFF");
    declareUtf8OverWide(text);
    const bool within = asciiMarkup(text)
                        && NestingScan<char>(text.constData(), text.size()).within(maxDepth);
    if (!within && !readNesting(text, maxDepth, message, line, column))
        return false;
    BwReleasingReader reader(std::move(text));
    return setContent(document, &reader, message, line, column);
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

// Collects written text. With a sink it hands the text on in pieces of a
// bounded size instead of keeping it whole.
class Output
{
public:
    using Sink = std::function<void(QStringView)>;

    explicit Output(Sink sink = {}) : m_sink(std::move(sink)) {}

    Output &operator+=(QStringView piece)
    {
        if (m_sink && m_text.size() + piece.size() > pieceSize) {
            flush();
            if (piece.size() > pieceSize) {
                m_sink(piece);
                return *this;
            }
        }
        m_text += piece;
        return *this;
    }

    Output &operator+=(char16_t c) { return *this += QStringView(&c, 1); }

    // All the text, or what is left of it for the sink.
    QString take()
    {
        if (m_sink)
            flush();
        return std::move(m_text);
    }

private:
    static constexpr qsizetype pieceSize = 1 << 16;

    void flush()
    {
        if (!m_text.isEmpty())
            m_sink(m_text);
        m_text.clear();
    }

    const Sink m_sink;
    QString m_text;
};

// Appends text without the characters XML cannot hold, escaping the
// characters named by escapes. One pass, so the cost follows the length
// whatever the number of escaped characters.
void appendText(Output *out, QStringView text, int escapes)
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
            *out += text.mid(run, i - run);
            run = i + 1;
            continue;
        }
        const char16_t *entity = nullptr;
        if ((escapes & Markup) && c == u'<')
            entity = u"&lt;";
        else if ((escapes & Markup) && c == u'&')
            entity = u"&amp;";
        else if ((escapes & Markup) && c == u'>' && before[0] == u']' && before[1] == u']')
            entity = u"&gt;";
        else if ((escapes & Quotes) && c == u'"')
            entity = u"&quot;";
        else if ((escapes & Breaks) && (c == u'\t' || c == u'\n' || c == u'\r'))
            entity = c == u'\t' ? u"&#x9;" : c == u'\n' ? u"&#xa;" : u"&#xd;";
        else if ((escapes & Returns) && c == u'\r')
            entity = u"&#xd;";
        before[1] = before[0];
        before[0] = entity ? u';' : c;
        if (entity) {
            *out += text.mid(run, i - run);
            *out += QStringView(entity);
            run = i + 1;
        }
    }
    *out += text.mid(run);
}

// Writes a document as text, element by element, the way the DOM's own
// writer lays it out: indent spaces per level, no line break or indent next
// to a text, text inline when an element begins with it. The DOM writer
// escapes a text by inserting into it in place, which costs the text's
// length for every escaped character.
class DocumentWriter
{
public:
    // With utf8Declared, an XML declaration naming an encoding names UTF-8:
    // for writers that encode the text so. With a memo, a long text is
    // written as a mark that no text holds and its digest: for digests only.
    DocumentWriter(int indent, Output::Sink sink, bool utf8Declared = false, XmlDigestMemo *memo = nullptr)
        : m_indent(indent), m_utf8Declared(utf8Declared), m_out(std::move(sink)), m_memo(memo)
    {
    }

    QString write(const QDomDocument &document)
    {
        bool typeWritten = false;
        for (QDomNode top = document.firstChild(); !top.isNull(); top = top.nextSibling()) {
            // The document type follows the XML declaration.
            const bool declaration = top.isProcessingInstruction() && top.nodeName() == QLatin1String("xml");
            if (!typeWritten && !declaration) {
                writeByDom(document.doctype());
                typeWritten = true;
            }
            if (declaration && m_utf8Declared)
                appendText(&m_out, declaringUtf8(byDom(top)), Verbatim);
            else
                writeTree(top);
        }
        return m_out.take();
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
            m_out += u"/>";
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
        m_out += u"</";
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
            m_out += u"=\"";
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
            m_out += u"<![CDATA[";
            appendText(&m_out, node.nodeValue().replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>")),
                       Verbatim);
            m_out += u"]]>";
        } else if (node.isText()) {
            const QString text = node.nodeValue();
            const int escapes = node.parentNode().isElement() ? Markup | Returns : Markup | Quotes | Returns;
            if (m_memo && text.size() >= memoLength) {
                m_out += QChar(0xFFFF) + QString::number(escapes);
                m_out += QString::fromLatin1(m_memo->textDigest(text).toHex());
            } else {
                appendText(&m_out, text, escapes);
            }
        } else if (node.isComment()) {
            indentUnlessAfterText(node, depth);
            const QString text = node.nodeValue();
            m_out += u"<!--";
            appendText(&m_out, text, Verbatim);
            // A comment may not end in --->.
            if (text.endsWith(u'-'))
                m_out += u' ';
            m_out += u"-->";
            if (!node.nextSibling().isText())
                m_out += u'\n';
        } else {
            writeByDom(node);
        }
    }

    // Declarations, processing instructions and entity references: short,
    // laid out the same at every level.
    void writeByDom(const QDomNode &node) { appendText(&m_out, byDom(node), Verbatim); }

    QString byDom(const QDomNode &node) const
    {
        QString text;
        QTextStream stream(&text);
        node.save(stream, m_indent);
        stream.flush();
        return text;
    }

    // The declaration naming UTF-8 where it names another encoding.
    static QString declaringUtf8(QString declaration)
    {
        static const QRegularExpression encoding(QStringLiteral("\\bencoding\\s*=\\s*([\"'])([^\"']*)\\1"));
        const QRegularExpressionMatch named = encoding.match(declaration);
        if (named.hasMatch() && named.capturedView(2).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
            declaration.replace(named.capturedStart(2), named.capturedLength(2), QLatin1String("UTF-8"));
        return declaration;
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

    // Texts from this length on are digested through the memo.
    static constexpr qsizetype memoLength = 4096;

    const int m_indent;
    const bool m_utf8Declared;
    Output m_out;
    XmlDigestMemo *const m_memo;
};

} // namespace

bool parseXmlDocument(const QByteArray &text, int maxDepth, QDomDocument *document,
                      QString *message, int *line, int *column)
{
    return parseBytes(text, maxDepth, document, message, line, column);
}

bool parseXmlDocument(QByteArray &&text, int maxDepth, QDomDocument *document,
                      QString *message, int *line, int *column)
{
    return parseBytes(std::move(text), maxDepth, document, message, line, column);
}

bool parseXmlDocument(const QString &text, int maxDepth, QDomDocument *document,
                      QString *message, int *line, int *column)
{
    const bool within = NestingScan<char16_t>(reinterpret_cast<const char16_t *>(text.constData()), text.size())
                              .within(maxDepth);
    if (!within && !readNesting(text, maxDepth, message, line, column))
        return false;
    return setContent(document, text, message, line, column);
}

QString xmlText(const QDomDocument &document, int indent)
{
    return DocumentWriter(indent, {}).write(document);
}

bool writeXmlText(const QDomDocument &document, int indent, QIODevice *device)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    bool written = true;
    DocumentWriter(indent, [&](QStringView piece) {
        const QByteArray bytes = encoder(piece);
        written = written && device->write(bytes) == bytes.size();
    }, true).write(document);
    return written;
}

namespace {

QByteArray digestOf(const QDomDocument &document, int indent, XmlDigestMemo *memo)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    DocumentWriter(
        indent,
        [&hash](QStringView piece) {
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(piece.utf16()), piece.size() * 2));
        },
        false, memo)
        .write(document);
    return hash.result();
}

} // namespace

QByteArray xmlTextDigest(const QDomDocument &document, int indent)
{
    return digestOf(document, indent, nullptr);
}

QByteArray xmlTextDigest(const QDomDocument &document, int indent, XmlDigestMemo *memo)
{
    const QByteArray digest = digestOf(document, indent, memo);
    memo->prune();
    return digest;
}

QByteArray XmlDigestMemo::textDigest(const QString &text)
{
    Entry &entry = m_entries[text.constData()];
    if (entry.text.constData() != text.constData() || entry.text.size() != text.size()) {
        entry.text = text;
        entry.digest = QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char *>(text.utf16()), text.size() * 2), QCryptographicHash::Sha1);
    }
    entry.used = true;
    return entry.digest;
}

void XmlDigestMemo::prune()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->used) {
            it = m_entries.erase(it);
        } else {
            it->used = false;
            ++it;
        }
    }
}
