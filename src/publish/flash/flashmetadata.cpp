/*
 * Builds the RDF text that goes into a movie's Metadata tag. It then uses that text to stamp the
 * stored generic player before saving the player compressed.
 */
#include "publish/flash/flashmetadata.h"

#include "foundation/bwappversion.h"
#include "foundation/bwtexthelpers.h"
#include "publish/flash/flashfile.h"

#include <QDebug>

QString flashMetaData(const QString &dublinCore, const QString &xmp)
{
    QString text = QStringLiteral("<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n")
        + QStringLiteral("<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n");
    // Reserves room for both given parts and the remaining markup.
    text.reserve(text.size() + dublinCore.size() + xmp.size() + 200);
    text += dublinCore;
    text += QStringLiteral("</rdf:Description>\n")
        + QStringLiteral("<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n");
    text += xmp;
    text += QStringLiteral("</rdf:Description>\n") + QStringLiteral("</rdf:RDF>\n");
    return text;
}

bool writeGenericFlashPlayer(const QString &path)
{
    const QString source = QStringLiteral(":/resources/flashtemplates/object10_empty.swf");
    FlashFile swf;
    if (!swf.openFile(source))
        return false;
    qDebug().noquote() << QStringLiteral("Open template \"%1\"").arg(source);
    // setMetaData also sets the metadata flag in FileAttributes. The application name is
    // entity-encoded because it is placed inside XML.
    swf.setMetaData(flashMetaData(QStringLiteral("<dc:source>Generic Spinforge player</dc:source>\n"),
                                  QStringLiteral("<xmp:CreatorTool>%1/%2</xmp:CreatorTool>\n")
                                      .arg(encodeHtmlEntities(getAppNameVersion()), getSvnRevision())));
    return swf.saveFile(path, true);
}
