/*
 * Builds the server's own HTML pages as byte arrays: a folder listing or list of prefixes, and a
 * start page for a package. createIndexPage writes a fixed head with the embedded style sheet and
 * a version line. It then lists either every registered prefix (when urlPath is empty) or the
 * folder's subfolders, HTML files and images, each sorted by name ignoring case. getPackageIndex
 * checks which player and skin scripts the package holds and writes a page that loads them and
 * starts the first player found. Names and translated texts pass through html(), and link targets
 * through href().
 */
#include "webserver/bwindexpage.h"

#include "foundation/bwappversion.h"
#include "foundation/zipfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

// Lookups use the "BwWebCientThread" context, the same context the QT_TRANSLATE_NOOP markers below
// name, so marked strings and lookups match.
QString tr(const char *text)
{
    return QCoreApplication::translate("BwWebCientThread", text);
}

QByteArray html(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Percent-encodes everything except '/', so separators stay separators while spaces, '#', '?' or
// quotes in a name cannot end or change the link; the result is then HTML-escaped for the
// attribute. Example: "a b/c#d" becomes "a%20b/c%23d".
QByteArray href(const QString &path)
{
    return html(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
}

// A missing or unreadable resource gives an empty style sheet, and the page is still built.
QByteArray styleSheet()
{
    QFile file(QStringLiteral(":/resources/webserver.css"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// heading is a translation key, translated here; division opens the section's div, which the
// "</ul>\n</div>" at the end closes.
void appendSection(QByteArray &page, const char *heading, const char *division,
                   const QString &urlPath, const QStringList &names)
{
    page += "<div class=\"toplist\">" + html(tr(heading)) + "</div>\n";
    page += division;
    page += "<ul>\n";
    for (const QString &name : names) {
        // cleanPath removes the doubled slash when urlPath already ends with '/': "/p/" + "/" +
        // "x" gives "/p/x".
        const QString link = QDir::cleanPath(urlPath + QLatin1Char('/') + name);
        page += "<li><a href=\"" + href(link) + "\">" + html(name) + "</a></li>\n";
    }
    page += "</ul>\n</div>\n";
}

// patterns are separated by ';', so "*.htm;*.html" becomes the two filters "*.htm" and "*.html";
// "." and ".." are always left out.
QStringList entries(const QDir &dir, const QString &patterns, QDir::Filters filters)
{
    return dir.entryList(patterns.split(QLatin1Char(';')), filters | QDir::NoDotAndDotDot,
                         QDir::Name | QDir::IgnoreCase);
}

} // namespace

QByteArray BwIndexPage::createIndexPage(const QString &urlPath, const QString &folder,
                                        const QMap<QString, QString> &prefixes)
{
    QByteArray page = "<!DOCTYPE HTML>\n<html>\n<head>\n"
                      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
    page += "<title>" + html(folder) + "</title>\n";
    page += "<style type=\"text/css\">\n" + styleSheet() + "</style>\n</head>\n<body>\n";
    page += "<div class=\"head\">\n";
    page += "<div class=\"title\">Brambleworks Software - " + html(tr(QT_TRANSLATE_NOOP("BwWebCientThread", "Integrated Web Server"))) + "</div>\n";
    page += "<div class=\"version\">"
            + html(appDisplayName() + QLatin1Char(' ')
                   + tr(QT_TRANSLATE_NOOP("BwWebCientThread", "Version %1")).arg(appVersionText()) + QLatin1Char(' ')
                   + appPlatformText())
            + "</div>\n";
    page += "</div>\n";

    // An empty urlPath means the root page: folder is not read at all, and only the prefixes map
    // is listed.
    if (urlPath.isEmpty()) {
        if (prefixes.isEmpty()) {
            page += "No prefixes found.\n";
        } else {
            page += "<div class=\"toplist\">" + html(tr(QT_TRANSLATE_NOOP("BwWebCientThread", "List of prefixes for different base paths"))) + "</div>\n";
            page += "<div class=\"directories\">\n<ul>\n";
            for (auto it = prefixes.cbegin(); it != prefixes.cend(); ++it) {
                // Each prefix links to "/prefix/". The trailing slash makes the server resolve it
                // as the prefix's folder or package start page, while "/prefix" alone would give
                // this root page again.
                page += "<li><a href=\"" + href(QLatin1Char('/') + it.key() + QLatin1Char('/')) + "\">"
                        + html(it.value()) + "</a> - (" + html(it.key()) + ")</li>\n";
            }
            page += "</ul>\n</div>\n";
        }
    } else {
        page += "<div class=\"current\">" + html(tr(QT_TRANSLATE_NOOP("BwWebCientThread", "Current Directory:"))) + ' ' + html(folder) + "</div>\n";
        // The listing reads the folder on disk directly; a missing or unreadable folder yields
        // three empty sections.
        const QDir dir(folder);
        appendSection(page, QT_TRANSLATE_NOOP("BwWebCientThread", "Directories:"), "<div class=\"directories\">\n",
                      urlPath, entries(dir, QStringLiteral("*"), QDir::Dirs));
        appendSection(page, QT_TRANSLATE_NOOP("BwWebCientThread", "HTML Files:"), "<div class=\"files\">\n",
                      urlPath, entries(dir, QStringLiteral("*.htm;*.html"), QDir::Files));
        appendSection(page, QT_TRANSLATE_NOOP("BwWebCientThread", "Images:"), "<div class=\"images\">\n",
                      urlPath, entries(dir, QStringLiteral("*.jpg;*.jpeg;*.png;*.svg"), QDir::Files));
    }
    page += "</body>\n</html>\n";
    return page;
}

QByteArray BwIndexPage::getPackageIndex(const ZipFile &package)
{
    // Presence is decided by exact member name; any negative index from findFile means absent.
    const bool pano = package.findFile(QStringLiteral("skyloom_player.js")) >= 0;
    const bool object = package.findFile(QStringLiteral("spinforge_player.js")) >= 0;
    const bool skin = package.findFile(QStringLiteral("skin.js")) >= 0;

    QByteArray page;
    auto line = [&page](int tabs, const QByteArray &text, bool newline = true) {
        page += QByteArray(tabs, '\t') + text + (newline ? "\n" : " ");
    };
    auto script = [&line](const char *source) {
        line(3, QByteArray("<script type=\"text/javascript\" src=\"") + source + "\">");
        line(3, "</script>");
    };
    line(0, "<!DOCTYPE html>");
    line(1, "<html>");
    line(2, "<head>");
    line(3, "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\">");
    // The false ends this line with a space instead of a newline, so the next meta tag follows on
    // the same line.
    line(3, "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />", false);
    line(3, "<title>Park</title>");
    line(3, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, minimum-scale=1.0, maximum-scale=1.0\" />");
    line(3, "<meta name=\"apple-mobile-web-app-capable\" content=\"yes\" />");
    line(3, "<meta name=\"apple-mobile-web-app-status-bar-style\" content=\"black\" />");
    line(3, "<style type=\"text/css\" title=\"Default\">");
    line(4, "body, div, h1, h2, h3, span, p {");
    line(5, "font-family: Verdana,Arial,Helvetica,sans-serif;");
    line(5, "color: #000000;");
    line(4, "}");
    line(4, "html {");
    line(5, "height:100%;");
    line(4, "}");
    line(4, "body {");
    line(5, "height:100%;");
    line(5, "margin: 0px;");
    line(5, "overflow:hidden; /* disable scrollbars */");
    line(4, "}");
    line(4, "body {");
    line(4, "  font-size: 10pt;");
    line(4, "  background : #ffffff;");
    line(4, "}");
    line(4, "::-webkit-scrollbar {");
    line(5, "background-color: rgba(0,0,0,0.5);");
    line(5, "width: 0.75em;");
    line(4, "}");
    line(4, "::-webkit-scrollbar-thumb {");
    line(5, "background-color:  rgba(255,255,255,0.5);");
    line(4, "}");
    line(3, "</style>");
    line(2, "</head>");
    line(2, "<body>");
    // Scripts are loaded in a fixed order, both players before the skin, and all before the inline
    // script that constructs them.
    if (pano)
        script("skyloom_player.js");
    if (object)
        script("spinforge_player.js");
    if (skin)
        script("skin.js");
    line(3, "<div id=\"container\" style=\"width:100%;height:100%;\">");
    line(3, "This content requires HTML5/CSS3.");
    line(3, "</div>");
    line(3, "<script type=\"text/javascript\">");
    // When both player scripts are present the first one wins. The skin is created only for the
    // chosen player, and the configuration read is the one matching it.
    if (pano) {
        line(4, "pano=new skyloomPlayer(\"container\");");
        if (skin)
            line(4, "skin=new skyloomSkin(pano);");
        line(4, "pano.readConfigUrl(\"pano.xml\");");
    } else if (object) {
        line(4, "obj=new spinforgePlayer(\"container\");");
        if (skin)
            line(4, "skin=new spinforgeSkin(obj);");
        line(4, "obj.readConfigUrl(\"object.xml\");");
    } else {
        line(4, "alert(\"No player detected!\");");
    }
    line(3, "</script>");
    line(3, "<noscript>");
    line(4, "<p><b>Please enable Javascript!</b></p>");
    line(3, "</noscript>");
    line(2, "</body>");
    line(1, "</html>");
    return page;
}
