/*
 * Reads a .ts file into a flat list of messages in one streaming pass, and answers what the
 * interface shows for a context and source text by searching that list; readCatalogue fills the
 * Catalogue that shownText reads.
 */
#include "tscatalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace Ts {

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    // Both outlive each iteration: context is stamped onto every message started after its name
    // element, and message gathers its children until its end tag.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // Checked before the start-element filter, so the finished message is appended once at
        // each message end tag.
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            catalogue.messages << message;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // For plural messages the text is not read here, so the reader steps into the
            // translation and each numerusform child adds one form, in order.
            if (!message.numerus)
                message.forms << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.forms << xml.readElementText();
        } else if (name != QLatin1String("context")) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        catalogue.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return catalogue;
}


QString shownText(const Catalogue &catalogue, const QString &context, const QString &source)
{
    for (const Message &message : catalogue.messages) {
        if (message.context == context && message.source == source)
            return message.type.isEmpty() && !message.forms.value(0).isEmpty() ? message.forms.first() : source;
    }
    return source;
}

} // namespace Ts
