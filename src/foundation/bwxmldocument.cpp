#include "foundation/bwxmldocument.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QXmlStreamReader>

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
    const QString text = document.toString(indent);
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
