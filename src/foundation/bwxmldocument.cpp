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
