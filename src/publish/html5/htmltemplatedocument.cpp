/*
 * Collects what an HTML template's export script writes: page text, extra files copied or made
 * from data, and the package switch, and encodes text for HTML, addresses and page scripts. Every
 * call that adds bytes first passes reserve(), and every call that adds a file first passes
 * addFile() and, for a name, checkDestination(). On a breach these raise a script error in the
 * engine that owns the document and leave the page and file list unchanged, so the script stops at
 * that point. The counters m_bytes and m_madeFiles carry the totals from call to call over the
 * whole run.
 */
#include "publish/html5/htmltemplatedocument.h"

#include "foundation/bwproject.h"
#include "foundation/bwscriptwatchdog.h"
#include "foundation/bwtexthelpers.h"
#include "publish/html5/templatescript.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJSEngine>

namespace {

// What encode() writes for an apostrophe.
constexpr QStringView apostrophe = u"&apos;";

constexpr int scriptEscapeSize = 6;

// The escape of a code unit inside a page's script string, written into
// escape (scriptEscapeSize units) where it is a number; empty for a unit
// kept as it is. Nothing that could end the string, the script or a
// comment in the page stays: quotes, "<", ">", "&" and line ends.
QStringView scriptEscape(char16_t u, char16_t *escape)
{
    // Named escapes come first, so a quote becomes "\x22" rather than "\"" and "/" becomes "\/",
    // which keeps "</" from closing a script element.
    switch (u) {
    case u'\t': return u"\\t";
    case u'\n': return u"\\n";
    case u'\r': return u"\\r";
    case u'\\': return u"\\\\";
    case u'/': return u"\\/";
    case u'"': return u"\\x22";
    case u'\'': return u"\\x27";
    case u'<': return u"\\x3c";
    case u'>': return u"\\x3e";
    case u'&': return u"\\x26";
    default: break;
    }
    // Printable ASCII passes unchanged; 127 falls in this range too.
    if (u >= 32 && u <= 127)
        return {};
    static const char16_t hex[] = u"0123456789abcdef";
    const int digits = u > 255 ? 4 : 2;
    escape[0] = u'\\';
    escape[1] = u > 255 ? u'u' : u'x';
    for (int i = 0; i < digits; ++i)
        escape[2 + i] = hex[(u >> (4 * (digits - 1 - i))) & 0xf];
    return QStringView(escape, 2 + digits);
}

} // namespace

// The budget is read once here, so its value at construction holds for the whole run.
HtmlTemplateDocument::HtmlTemplateDocument(BwProject *project, const QString &pagePath, QObject *parent)
    : QObject(parent)
    , memoryBudget(BwScriptWatchdog::memoryBudget())
    , pagePath(pagePath)
    , project(project)
{
}

// m_bytes grows only on success, so a refused request leaves room for smaller ones. With a 512 MB
// budget the share is 256 MB, and the message says 256. Without an owning engine the refusal is
// silent.
bool HtmlTemplateDocument::reserve(qint64 bytes)
{
    if (m_bytes + bytes <= memoryBudget / 2) {
        m_bytes += bytes;
        return true;
    }
    QString message = QCoreApplication::translate("HtmlTemplate", "The page and its files would be larger than %1 MB.")
                          .arg(memoryBudget / 2 / (1024 * 1024));
    if (!limitNote.isEmpty())
        message += QLatin1Char(' ') + limitNote;
    // limitNote is appended so the message names what the limit was raised for.
    if (QJSEngine *engine = qjsEngine(this))
        engine->throwError(QJSValue::RangeError, message);
    return false;
}

void HtmlTemplateDocument::addFile(const HtmlTemplateFile &file)
{
    // A file with no source is made by the script and counts against maxMadeFiles as well as
    // maxFiles; that check comes first, so its message wins when both bounds are reached.
    const bool made = file.src.isEmpty();
    QString error;
    if (made && m_madeFiles >= maxMadeFiles)
        error = QCoreApplication::translate("HtmlTemplate", "The template would make more than %1 files.").arg(maxMadeFiles);
    else if (files.size() >= maxFiles)
        error = QCoreApplication::translate("HtmlTemplate", "The template would add more than %1 files.").arg(maxFiles);
    if (!error.isEmpty()) {
        if (QJSEngine *engine = qjsEngine(this))
            engine->throwError(QJSValue::RangeError, error);
        return;
    }
    // The bool adds 0 or 1.
    m_madeFiles += made;
    files.append(file);
}

void HtmlTemplateDocument::write(const QString &val)
{
    // Two bytes per UTF-16 code unit. On refusal nothing is appended and the script error is
    // already pending.
    if (reserve(2 * val.size()))
        pageText += val;
}

void HtmlTemplateDocument::writeln(const QString &val)
{
    // The extra unit is the newline.
    if (!reserve(2 * (val.size() + 1)))
        return;
    pageText += val;
    pageText += QLatin1Char('\n');
}

void HtmlTemplateDocument::writeEncoded(const QString &val, bool onlyUC)
{
    // The size is measured before appending, so the reservation matches the encoded text rather
    // than the raw text.
    if (reserve(2 * htmlReferencesSize(val, onlyUC, apostrophe)))
        appendHtmlReferences(&pageText, val, onlyUC, apostrophe);
}

void HtmlTemplateDocument::writelnEncoded(const QString &val, bool onlyUC)
{
    if (!reserve(2 * (htmlReferencesSize(val, onlyUC, apostrophe) + 1)))
        return;
    appendHtmlReferences(&pageText, val, onlyUC, apostrophe);
    pageText += QLatin1Char('\n');
}

QString HtmlTemplateDocument::encode(const QString &s, bool onlyUC) const
{
    QString out;
    // Sizing first means the append needs no reallocation.
    out.reserve(htmlReferencesSize(s, onlyUC, apostrophe));
    appendHtmlReferences(&out, s, onlyUC, apostrophe);
    return out;
}

QString HtmlTemplateDocument::encodeUrl(const QString &s) const
{
    // Separators are turned into "/" first, so on Windows "a\b c" gives "a/b%20c". A unit from
    // 0x80 to 0xff is written as its own value, "é" as "%e9". Units above 0xff pass unchanged.
    static const QString special = QStringLiteral(" #$%&'+,:;<=>?@[\\]^`{|}~");
    const QString path = QDir::fromNativeSeparators(s);
    QString out;
    for (const QChar c : path) {
        const ushort u = c.unicode();
        if ((u >= 0x80 && u <= 0xff) || special.contains(c))
            out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString HtmlTemplateDocument::encodeUrlUtf8(const QString &s) const
{
    QString out;
    // Works on UTF-8 bytes, so "é" becomes "%C3%A9". Only letters, digits, "-", ".", "_", "~" and
    // "/" stay.
    for (const char ch : s.toUtf8()) {
        const uchar b = uchar(ch);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' || b == '.'
            || b == '_' || b == '~' || b == '/')
            out += QLatin1Char(char(b));
        else
            out += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString HtmlTemplateDocument::encodeScriptString(const QString &s) const
{
    QString out;
    // The reserve is a guess of one escape per eight units; longer output just reallocates.
    out.reserve(s.size() + s.size() / 8);
    char16_t escape[scriptEscapeSize];
    // Unescaped stretches are copied in one append rather than unit by unit: "a<b" copies "a",
    // writes "\x3c", and the tail "b" is added after the loop.
    qsizetype run = 0; // start of the code units not yet appended
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QStringView escaped = scriptEscape(s.at(i).unicode(), escape);
        if (escaped.isEmpty())
            continue;
        out.append(QStringView(s).mid(run, i - run));
        out.append(escaped);
        run = i + 1;
    }
    out.append(QStringView(s).mid(run));
    return out;
}

QString HtmlTemplateDocument::removeTags(const QString &s) const
{
    return removeHtmlTags(s);
}

QString HtmlTemplateDocument::expandVariables(const QString &fn) const
{
    return project->expandVariables(fn);
}

QString HtmlTemplateDocument::expandFilename(const QString &fn) const
{
    return QDir::fromNativeSeparators(project->expandFilename(fn, true));
}

QString HtmlTemplateDocument::relativeFilename(const QString &fn) const
{
    return QDir::fromNativeSeparators(project->getRelativeFilename(fn));
}

QString HtmlTemplateDocument::expandOutputFilename(const QString &fn) const
{
    // A relative name is resolved against the folder of the page, not the working directory.
    if (QDir::isAbsolutePath(fn))
        return QDir::fromNativeSeparators(fn);
    return QDir::fromNativeSeparators(QFileInfo(pagePath).absoluteDir().absoluteFilePath(fn));
}

QString HtmlTemplateDocument::relativeOutputFilename(const QString &fn) const
{
    // A relative name is only cleaned; it is taken as already relative to the page's folder.
    if (QDir::isRelativePath(fn))
        return QDir::fromNativeSeparators(QDir::cleanPath(fn));
    return QDir::fromNativeSeparators(QFileInfo(pagePath).absoluteDir().relativeFilePath(fn));
}

QString HtmlTemplateDocument::safeDestination(const QString &name)
{
    // Backslashes, colons and NUL are refused outright, so drive letters, Windows separators and
    // truncated names can never reach cleanPath.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return QString();
    // cleanPath folds the steps: "a/./b" gives "a/b", and "a/../../b" gives "../b", which the next
    // test refuses.
    const QString clean = QDir::cleanPath(name);
    if (clean == QLatin1String(".") || clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")))
        return QString();
    return clean;
}

QString HtmlTemplateDocument::checkDestination(const QString &dst)
{
    const QString clean = safeDestination(dst);
    // The empty result is still returned, so each caller stops on it even though the error is only
    // pending in the engine.
    if (clean.isEmpty()) {
        if (QJSEngine *engine = qjsEngine(this))
            engine->throwError(QCoreApplication::translate("HtmlTemplate", "The file name '%1' leaves the output folder.").arg(isolatedPath(dst)));
    }
    return clean;
}

void HtmlTemplateDocument::addfile(const QString &src, const QString &dst, bool process)
{
    // Without a destination the file keeps its source's file name in the page's folder.
    const QString target = checkDestination(dst.isEmpty() ? QFileInfo(src).fileName() : dst);
    if (!target.isEmpty())
        addFile({src, target, QByteArray(), process});
}

void HtmlTemplateDocument::removefile(const QString &fn)
{
    // The name is cleaned the same way as on adding, so "x/../a.png" removes "a.png". The search
    // runs from the end, so the entry added last under that name goes, and only that one.
    const QString name = safeDestination(fn);
    for (int i = files.size() - 1; i >= 0; --i) {
        if (files.at(i).dst == name) {
            // A made file gives back its place under maxMadeFiles.
            m_madeFiles -= files.at(i).src.isEmpty();
            files.removeAt(i);
            return;
        }
    }
}

void HtmlTemplateDocument::createfile(const QString &dst, const QString &content)
{
    createutf8file(dst, content);
}

void HtmlTemplateDocument::createutf8file(const QString &dst, const QString &content)
{
    const QString target = checkDestination(dst);
    // Three bytes per UTF-16 unit is the most its UTF-8 form can take, so the reservation covers
    // content.toUtf8().
    if (!target.isEmpty() && reserve(3 * content.size()))
        addFile({QString(), target, content.toUtf8(), false});
}

void HtmlTemplateDocument::addPreviewImage(const QString &name, int w, int h, int q)
{
    const QString dst = checkDestination(name);
    if (dst.isEmpty())
        return;
    // The name is checked before the size, so a bad name is the error reported when both are
    // wrong.
    if (w > maxPreviewSide || h > maxPreviewSide) {
        if (QJSEngine *engine = qjsEngine(this))
            engine->throwError(QJSValue::RangeError,
                               QCoreApplication::translate("HtmlTemplate", "A preview picture of %1 x %2 pixels is too large: "
                                                                           "no side may exceed %3 pixels.")
                                   .arg(w)
                                   .arg(h)
                                   .arg(maxPreviewSide));
        return;
    }
    if (trial) {
        // In a trial the file is still listed, with no data, so the file bounds behave as in a
        // real run.
        addFile({QString(), dst, QByteArray(), false});
        return;
    }
    const QImage preview = project->getPreviewImage(w, h);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The image format comes from the name's suffix: "preview.jpg" asks for "JPG". q is passed as
    // the save quality.
    const QByteArray format = QFileInfo(dst).suffix().toUpper().toLatin1();
    // When saving fails, the file is still added but empty; reserve(0) always succeeds.
    if (!preview.save(&buffer, format.constData(), q))
        data.clear();
    if (reserve(data.size()))
        addFile({QString(), dst, data, false});
}

void HtmlTemplateDocument::zipoutput(const QString &documentName)
{
    // An empty name turns the package on with no document name; a refused name leaves the switch
    // as it was.
    const QString name = documentName.isEmpty() ? QString() : checkDestination(documentName);
    if (!documentName.isEmpty() && name.isEmpty())
        return;
    zipOutput = true;
    this->documentName = name;
}

void HtmlTemplateDocument::alert(const QString &text)
{
    // The trial run suppresses alerts so a check of the script shows nothing to the user.
    if (!trial)
        TemplateScript::alert(text);
}
