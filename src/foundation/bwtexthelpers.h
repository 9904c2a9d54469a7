#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

class QPainter;

// Text that reads left to right in any paragraph (a file name, a size, an
// address): isolated from the text around it, so that in a right-to-left
// interface its characters and the brackets or quotes around it keep their
// order.
QString leftToRightRun(const QString &text);

// Text the user typed (a title, an id) as a view shows it: isolated from the
// text around it and read in the direction of its first letter, so that its
// own brackets and tags stay in place in either interface direction. Empty
// text stays empty.
QString firstStrongRun(const QString &text);

// A file or folder path as a message shows it: native separators, isolated
// as above.
QString isolatedPath(const QString &path);
// Each path as above.
QStringList isolatedPaths(const QStringList &paths);

// The text without the directional isolates the functions above put in, for
// plain-text places (a terminal, a log file) that show them as stray marks.
QString withoutIsolates(QString text);

// ASCII text for the inside of a double-quoted script string literal.
QByteArray escapeJson(const QString &text);

// Markup characters and every code unit above 127 as character references.
QString encodeHtmlEntities(const QString &text);

// The text with every tag removed.
QString removeHtmlTags(const QString &text);

// The lines, each with one tab in front.
QStringList srcIntend(const QStringList &lines);

// Cut at a word boundary to at most maximum characters, "..." included.
QString shortenString(const QString &text, int maximum);

// The beginning of a text of any length, for a tool tip: at most maxLines
// lines of at most lineLength characters, a longer line wrapped at its last
// blank in reach; "..." ends it when text is left out. Costs what it
// returns, not the length of the text.
QString textExcerpt(const QString &text, int maxLines, int lineLength);

// A zoom factor as a whole percentage in the locale's digits and percent
// sign, as the locale's spin boxes write their numbers ("66%", "٦٦٪").
QString percentText(double factor, const QLocale &locale);

// Shortens text in place until it fits width pixels in the painter's font.
void shortenStringToFitWidth(QString &text, int width, QPainter *painter);
