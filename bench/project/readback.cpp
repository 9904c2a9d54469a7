/*
 * Reads back what a batch export wrote into the subfolder named after the output kind, beside the
 * project file, and checks that each output holds the description whole. readBackExport picks the
 * checks by kind and joins every non-empty problem with "; ", so an empty result means every check
 * passed. XML configurations are parsed and their userdata attribute is compared exactly. Pages
 * and info.txt are searched for the description as the templates escape it. Movies are opened with
 * their own readers, and their variables, metadata or user data are compared.
 */
#include "readback.h"

#include "foundation/bwtexthelpers.h"
#include "foundation/bwxmldocument.h"
#include "foundation/zipfile.h"
#include "publish/flash/flashfile.h"
#include "quicktime/qtatom.h"
#include "quicktime/quicktimefile.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which then fails to parse or fails to
    // match.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The description attribute of a player configuration's user data.
QString checkConfiguration(const QByteArray &xml, const QString &description, const QString &what)
{
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!parseXmlDocument(xml, 256, &document, &message, &line, &column))
        return QStringLiteral("%1 does not parse: %2 (line %3)").arg(what, message).arg(line);
    // Only the first userdata child of the root element is read.
    const QDomElement userdata = document.documentElement().firstChildElement(QStringLiteral("userdata"));
    return userdata.attribute(QStringLiteral("description")) == description
               ? QString()
               : QStringLiteral("%1: the description is not whole").arg(what);
}

// Whether text holds the description as the templates encode it between
// before and after. Found by the anchor and the encoding's beginning, then
// compared whole: searching for a long periodic text at once can take time
// that grows with the square of its length.
bool holdsEncoded(const QString &text, const QString &before, const QString &description, const QString &after)
{
    QString encoded = before;
    appendHtmlReferences(&encoded, description, false, u"&apos;");
    encoded += after;
    // The anchor plus 64 characters of the encoding: for "<td>" that is the first 68 characters,
    // or the whole encoding when it is shorter.
    const QStringView start = QStringView(encoded).left(before.size() + 64);
    // Each hit moves the search on by one, so overlapping candidates are tried too; only a
    // full-length equal slice counts.
    for (qsizetype at = text.indexOf(start); at >= 0; at = text.indexOf(start, at + 1)) {
        if (QStringView(text).mid(at, encoded.size()) == encoded)
            return true;
    }
    return false;
}

// The page's user-data table.
QString checkPage(const QString &path, const QString &description)
{
    return holdsEncoded(QString::fromUtf8(readFile(path)), QStringLiteral("<td>"), description, QStringLiteral("</td>"))
               ? QString()
               : QStringLiteral("the page lacks the description");
}

// The string the actions push for the variable name: one record, or pieces
// joined by StringAdd, up to SetVariable. Null when they are not there.
QByteArray pushedString(const QByteArray &actions, const QByteArray &name)
{
    // The name is framed by zero bytes, so a longer name that merely ends with it does not match.
    qsizetype at = actions.indexOf(QByteArray(1, '\0') + name + '\0');
    if (at < 0)
        return {};
    at += name.size() + 2;
    QByteArray text;
    // Each record is a 0x96 byte, a little-endian two-byte length and a zero byte; the pieces are
    // joined in order.
    while (at + 4 <= actions.size() && actions.at(at) == char(0x96) && actions.at(at + 3) == 0) {
        const int size = uchar(actions.at(at + 1)) | uchar(actions.at(at + 2)) << 8;
        // The length counts from the zero byte, and the text leaves out that byte and the
        // payload's last one: a length of 7 gives 5 bytes and moves at on by 10.
        text += actions.mid(at + 4, size - 2);
        at += 3 + size;
        if (at < actions.size() && actions.at(at) == char(0x21))
            ++at;
    }
    // Any byte other than 0x1D after the last record gives null, so the caller goes on to the next
    // tag.
    return at < actions.size() && actions.at(at) == char(0x1D) ? text : QByteArray();
}

QString checkFlash(const QString &path, bool version9, const QString &description)
{
    FlashFile swf;
    if (!swf.openFile(path) || !swf.error().isEmpty())
        return QStringLiteral("the movie does not parse: %1").arg(swf.error());
    if (version9) {
        const int abc = swf.findAbcFile();
        if (abc < 0)
            return QStringLiteral("the movie has no bytecode");
        const QByteArray code = swf.tags[abc].body();
        const qsizetype begin = code.indexOf("<vrobject");
        // The search starts at begin, so the closing tag follows the opening one; 11 is the
        // closing tag's length, kept in the slice.
        const qsizetype end = code.indexOf("</vrobject>", begin);
        if (begin < 0 || end < 0)
            return QStringLiteral("the movie has no configuration");
        const QString problem = checkConfiguration(code.mid(begin, end + 11 - begin), description,
                                                   QStringLiteral("the movie's configuration"));
        if (!problem.isEmpty())
            return problem;
        const QString dublinCore =
            QStringLiteral("<dc:description>%1</dc:description>").arg(encodeHtmlEntities(description));
        // Only the first metadata tag decides the result; later ones are never read.
        for (const FTag &tag : std::as_const(swf.tags)) {
            if (tag.code != FlashFile::Metadata)
                continue;
            const QString metadata = QString::fromUtf8(tag.body());
            const qsizetype at = metadata.indexOf(QLatin1String("<dc:description>"));
            return at >= 0 && QStringView(metadata).mid(at, dublinCore.size()) == dublinCore
                       ? QString()
                       : QStringLiteral("the metadata lack the description");
        }
        return QStringLiteral("the movie has no metadata");
    }
    for (const FTag &tag : std::as_const(swf.tags)) {
        if (tag.code != FlashFile::DoAction)
            continue;
        // The first action tag that sets the variable decides the result; tags without it are
        // skipped.
        const QByteArray value = pushedString(tag.body(), "Main.userdata_description");
        if (!value.isNull())
            return value == description.toUtf8() ? QString() : QStringLiteral("the movie's variable is not whole");
    }
    return QStringLiteral("the movie sets no description");
}

QString checkQuickTime(const QString &path, const QString &description)
{
    QuickTimeFile movie;
    if (movie.openFile(path) != 0)
        return QStringLiteral("the movie does not open");
    // A user-data item holds at most 65,535 characters.
    return movie.userdata(udta2qType("des")) == description.left(0xFFFF)
               ? QString()
               : QStringLiteral("the movie's user data lack the description");
}

} // namespace

QString readBackExport(const QString &projectFile, const QString &kind, const QString &description)
{
    const QDir folder(QFileInfo(projectFile).dir().filePath(kind));
    const QString page = folder.filePath(QStringLiteral("exported.html"));
    QStringList problems;
    // Only non-empty results are kept, so passing checks add nothing to the joined message.
    const auto check = [&problems](const QString &problem) {
        if (!problem.isEmpty())
            problems.append(problem);
    };
    if (kind == QLatin1String("page") || kind == QLatin1String("jsxml")) {
        check(checkConfiguration(readFile(folder.filePath(QStringLiteral("exported.xml"))), description,
                                 QStringLiteral("exported.xml")));
        check(checkPage(page, description));
    } else if (kind == QLatin1String("package")) {
        ZipFile zip;
        // A package that cannot be loaded ends the check at once, because none of its entries can
        // be read.
        if (zip.load(folder.filePath(QStringLiteral("exported.bwpkg"))) != 0 || !zip.errorString().isEmpty())
            return QStringLiteral("the package does not open: %1").arg(zip.errorString());
        check(checkConfiguration(zip.getFileData(QStringLiteral("object.xml")), description,
                                 QStringLiteral("object.xml")));
        // In info.txt the description sits between its own label and the padded author label; the
        // padding is part of the match.
        if (!holdsEncoded(QString::fromUtf8(zip.getFileData(QStringLiteral("info.txt"))), QStringLiteral("Description:"),
                          description, QStringLiteral("Author     :")))
            problems.append(QStringLiteral("info.txt lacks the description"));
    } else if (kind == QLatin1String("flash9") || kind == QLatin1String("flash8")) {
        check(checkFlash(folder.filePath(QStringLiteral("exported.swf")), kind == QLatin1String("flash9"), description));
        check(checkPage(page, description));
    } else if (kind == QLatin1String("qtvr")) {
        check(checkQuickTime(folder.filePath(QStringLiteral("exported.mov")), description));
        check(checkPage(page, description));
    } else {
        return QStringLiteral("no such output kind: %1").arg(kind);
    }
    return problems.join(QLatin1String("; "));
}
