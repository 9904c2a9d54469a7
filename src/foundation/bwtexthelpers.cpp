/*
 * String helpers for escaping, tag stripping, shortening, excerpts and bidirectional isolation;
 * they keep no state between calls. The escapers walk UTF-16 code units, so a character outside
 * the basic plane is escaped as its two surrogates. isolatedPath builds on leftToRightRun, and
 * isolatedPaths maps isolatedPath over a list.
 */
#include "foundation/bwtexthelpers.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Writes the low digits*4 bits of value as lowercase hex, most significant first, dropping any
// higher bits: 0xe9 with 2 digits takes shifts 4 and 0 and appends "e9".
void appendHex(QByteArray &out, unsigned value, int digits)
{
    static const char hex[] = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out.append(hex[(value >> shift) & 0xf]);
}

} // namespace

QByteArray escapeJson(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const unsigned unit = ch.unicode();
        switch (unit) {
        case '\t': out.append("\\t"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '"': out.append("\\\""); break;
        case '/': out.append("\\/"); break;
        case '\\': out.append("\\\\"); break;
        default:
            if (unit >= 32 && unit <= 127) {
                out.append(char(unit));
            } else if (unit > 255) {
                out.append("\\u");
                appendHex(out, unit, 4);
            } else {
                out.append("\\x");
                appendHex(out, unit, 2);
            }
        }
    }
    return out;
}

QString encodeHtmlEntities(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const ushort unit = ch.unicode();
        // Any unit above 127 becomes a decimal reference, so "é" gives "&#233;".
        if (unit > 127) {
            out += QStringLiteral("&#%1;").arg(unit);
            continue;
        }
        switch (unit) {
        case '"': out += QLatin1String("&quot;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += ch;
        }
    }
    return out;
}

QString removeHtmlTags(const QString &text)
{
    // A tag is "<", any one character, then everything up to the next ">".
    // Scanned by hand rather than by a regular expression, which would match
    // nothing at all in a text holding an unpaired surrogate.
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    // Each search for '<' starts after the last removed tag, so a '<' inside a tag goes with it:
    // "a<b>c" keeps "a", skips to index 4 and appends "c", giving "ac".
    for (qsizetype open = text.indexOf(QLatin1Char('<')); open >= 0; open = text.indexOf(QLatin1Char('<'), from)) {
        // Searching from two past '<' means "<>" is no tag; an unclosed '<' ends the loop and the
        // rest is kept as written.
        const qsizetype close = open + 2 <= text.size() ? text.indexOf(QLatin1Char('>'), open + 2) : -1;
        if (close < 0)
            break;
        out += QStringView(text).mid(from, open - from);
        from = close + 1;
    }
    out += QStringView(text).mid(from);
    return out;
}

QStringList srcIntend(const QStringList &lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString &line : lines)
        out.append(QLatin1Char('\t') + line);
    return out;
}

QString shortenString(const QString &text, int maximum)
{
    if (text.size() <= maximum)
        return text;
    // Three characters are left for the dots, and a blank at index 0 is ignored so the head is not
    // cut to nothing: "hello world foo" with maximum 10 takes "hello w" and returns "hello...".
    const QString head = text.left(qMax(0, maximum - 3));
    const int blank = head.lastIndexOf(QLatin1Char(' '));
    return (blank >= 1 ? head.left(blank) : head) + QLatin1String("...");
}

QString textExcerpt(const QString &text, int maxLines, int lineLength)
{
    QString excerpt;
    qsizetype position = 0;
    for (int line = 0; line < maxLines && position < text.size(); ++line) {
        // One character more than a line takes, to see where it ends.
        const QStringView reach = QStringView(text).mid(position, lineLength + 1);
        // A line feed in reach ends the line and is skipped; with no line feed, a reach shorter
        // than lineLength+1 means the text ends here; otherwise the line is wrapped.
        qsizetype length = reach.indexOf(QLatin1Char('\n'));
        qsizetype next = length + 1;
        if (length < 0 && reach.size() <= lineLength) {
            length = next = reach.size();
        } else if (length < 0) {
            // A blank just past the line's end ends a full line.
            const qsizetype blank = reach.lastIndexOf(QLatin1Char(' '));
            // Without a blank the cut is hard, one unit earlier rather than splitting a surrogate
            // pair, and the next line starts at the cut: "aaa bbbb" with lineLength 5 cuts "aaa",
            // skips the blank and goes on with "bbbb".
            length = blank >= 1 ? blank : lineLength;
            if (blank < 1 && reach.at(length - 1).isHighSurrogate())
                --length;
            next = blank >= 1 ? blank + 1 : length;
        }
        if (line > 0)
            excerpt += QLatin1Char('\n');
        excerpt += reach.first(length);
        if (excerpt.endsWith(QLatin1Char('\r')))
            excerpt.chop(1);
        position += next;
    }
    // A text ending in a line feed is consumed whole and gets no dots.
    if (position < text.size())
        excerpt += QLatin1String("...");
    return excerpt;
}

void shortenStringToFitWidth(QString &text, int width, QPainter *painter)
{
    if (!painter)
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    QString candidate = text;
    // One measurement per removed unit; text that fits stays unchanged, and only "..." remains
    // when no unit fits beside the dots.
    while (metrics.horizontalAdvance(candidate) > width && !text.isEmpty()) {
        text.chop(1);
        candidate = text + QLatin1String("...");
    }
    text = candidate;
}

QString leftToRightRun(const QString &text)
{
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2066) + text + QChar(0x2069);
}

QString firstStrongRun(const QString &text)
{
    // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE
    return text.isEmpty() ? text : QChar(0x2068) + text + QChar(0x2069);
}

QString isolatedPath(const QString &path)
{
    return leftToRightRun(QDir::toNativeSeparators(path));
}

QString withoutIsolates(QString text)
{
    // LEFT-TO-RIGHT, RIGHT-TO-LEFT, FIRST STRONG and POP DIRECTIONAL ISOLATE
    text.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
    return text;
}

QStringList isolatedPaths(const QStringList &paths)
{
    QStringList isolated;
    isolated.reserve(paths.size());
    for (const QString &path : paths)
        isolated << isolatedPath(path);
    return isolated;
}

QString percentText(double factor, const QLocale &locale)
{
    // Rounded to a whole percent first: 1.254 gives "125%" in an English locale.
    return locale.toString(qRound(factor * 100)) + locale.percent();
}
