#include "foundation/bwxmldocument.h"

#include <QCoreApplication>
#include <QDomDocument>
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

// Length of the markup at `at` that holds no attributes (comment, CDATA,
// processing instruction, declaration, end tag), or 0 for a start tag.
qsizetype plainMarkup(QStringView text, qsizetype at)
{
    static const struct
    {
        const char16_t *start;
        const char16_t *end;
    } kinds[] = {{u"<!--", u"-->"}, {u"<![CDATA[", u"]]>"}, {u"<?", u"?>"}, {u"<!", u">"}, {u"</", u">"}};
    const QStringView rest = text.mid(at);
    for (const auto &kind : kinds) {
        if (rest.startsWith(QStringView(kind.start))) {
            const qsizetype end = rest.indexOf(QStringView(kind.end), 1);
            return end < 0 ? rest.size() : end + QStringView(kind.end).size();
        }
    }
    return 0;
}

// Rewrites the start tag at `at` with its attributes sorted by name; returns
// the length read, or 0 when the tag is not one the DOM writer makes.
qsizetype appendSortedTag(QStringView text, qsizetype at, QString *out)
{
    qsizetype i = at + 1;
    while (i < text.size() && !text.at(i).isSpace() && text.at(i) != u'>' && text.at(i) != u'/')
        ++i;
    const QStringView name = text.mid(at + 1, i - at - 1);
    QList<std::pair<QStringView, QStringView>> attributes;
    for (;;) {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        if (i >= text.size())
            return 0;
        if (text.at(i) == u'>' || text.mid(i).startsWith(u"/>"))
            break;
        const qsizetype equals = text.indexOf(u'=', i);
        if (equals < 0 || equals + 1 >= text.size() || text.at(equals + 1) != u'"')
            return 0;
        const qsizetype close = text.indexOf(u'"', equals + 2);
        if (close < 0)
            return 0;
        attributes.append({text.mid(i, equals - i), text.mid(i, close + 1 - i)});
        i = close + 1;
    }
    std::sort(attributes.begin(), attributes.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    *out += u'<';
    *out += name;
    for (const auto &attribute : std::as_const(attributes)) {
        *out += u' ';
        *out += attribute.second;
    }
    const qsizetype end = text.at(i) == u'>' ? i + 1 : i + 2;
    *out += text.mid(i, end - i);
    return end - at;
}

// The DOM writer gives the attributes of an element in the order of a hash
// seeded per process; sorted, the same document gives the same text in
// every run.
QString withSortedAttributes(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'<', i);
        if (open < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, open - i);
        qsizetype length = plainMarkup(text, open);
        if (length > 0) {
            out += text.mid(open, length);
        } else if ((length = appendSortedTag(text, open, &out)) == 0) {
            length = 1;
            out += u'<';
        }
        i = open + length;
    }
    return out;
}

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
    const QString text = withSortedAttributes(document.toString(indent));
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result += c;
            result += text.at(++i);
            continue;
        }
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        result += c;
    }
    return result;
}
