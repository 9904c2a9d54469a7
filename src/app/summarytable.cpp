/*
 * Each row is built from a left-to-right or mirrored HTML template and appended to m_rows, which
 * html() wraps in a table. Captions go in as given, and values are escaped.
 */
#include "app/summarytable.h"

#include "foundation/bwtexthelpers.h"

void SummaryTable::addFileRow(const QString &caption, const QString &value)
{
    // In right-to-left layouts the cells swap places, so the caption sits in the right-hand cell.
    const QString row = m_rightToLeft
        ? QStringLiteral("<tr><td align='left' style='white-space:pre'>%2</td>"
                         "<td style='white-space:pre'>%1:&nbsp;&nbsp;</td></tr>")
        : QStringLiteral("<tr><td style='white-space:pre'>%1:&nbsp;&nbsp;</td>"
                         "<td  align='left' style='white-space:pre'>%2</td></tr>");
    // Both at once, so a "%" in the file name stays as it is.
    m_rows += row.arg(caption, leftToRightRun(value).toHtmlEscaped());
}

void SummaryTable::addNumberRow(const QString &caption, qlonglong value)
{
    const QString row = m_rightToLeft
        ? QStringLiteral("<tr><td align='right'>%L2</td><td>%1:&nbsp;&nbsp;</td></tr>")
        : QStringLiteral("<tr><td>%1:&nbsp;&nbsp;</td><td align='right'>%L2</td></tr>");
    // The caption fills %1 first. %L2 then formats the number with the locale's separators; for
    // example, 1234567 becomes "1,234,567" in English.
    m_rows += row.arg(caption).arg(value);
}

void SummaryTable::addTextRow(const QString &caption, const QString &value)
{
    const QString row = m_rightToLeft
        ? QStringLiteral("<tr><td style='white-space:pre'>%2</td><td style='white-space:pre'>%1:&nbsp;</td></tr>")
        : QStringLiteral("<tr><td style='white-space:pre'>%1:&nbsp;</td><td style='white-space:pre'>%2</td></tr>");
    m_rows += row.arg(caption, value.toHtmlEscaped());
}
