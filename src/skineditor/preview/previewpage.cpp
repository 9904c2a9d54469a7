/*
 * Assembles the preview's HTML page as one string: it loads the player script, then skin.js from
 * the given folder, creates the player in a container of the given size, and feeds it an empty
 * object configuration.
 */
#include "skineditor/preview/previewpage.h"

QString previewPageHtml(const QUrl &playerScript, const QUrl &skinFolder, int width, int height)
{
    // Encoded URLs hold no quotes or angle brackets, so they go into the
    // attributes and script strings as they are.
    QString folder = QString::fromLatin1(skinFolder.toEncoded());
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QString player = QString::fromLatin1(playerScript.toEncoded());
    const QString config = QStringLiteral("<vrobject></vrobject>");

    // With several arguments, arg replaces every occurrence of each marker, so the folder fills
    // both %2 places.
    return QStringLiteral("<html><head><title>Preview</title>"
                          "<style>body {font-family: Arial, Helvetica, sans-serif;}</style>"
                          "</head>"
                          "<body>"
                          "<script type=\"text/javascript\" src=\"%1\">"
                          "</script>"
                          "<script type=\"text/javascript\" src=\"%2/skin.js\">"
                          "</script>"
                          "<div id=\"container\" style=\"width:%3px;height:%4px;\">"
                          "container element"
                          "</div>"
                          "<script type=\"text/javascript\">"
                          "object=new spinforgePlayer(\"container\");"
                          "skin=new spinforgeSkin(object, \"%2/\");"
                          "object.readConfigString(\"%5\");"
                          "</script>"
                          "</body></html>")
        .arg(player, folder, QString::number(width), QString::number(height), config);
}
