#pragma once

#include <QString>

// A two-column table of the main window's summary: caption and value per
// row, mirrored in right-to-left layouts. Values are shown as plain text, so
// a project file's texts never turn into markup or links.
class SummaryTable
{
public:
    explicit SummaryTable(bool rightToLeft) : m_rightToLeft(rightToLeft) {}

    // A file name: kept on one line.
    void addFileRow(const QString &caption, const QString &value);
    // A locale-formatted integer, right-aligned.
    void addNumberRow(const QString &caption, qlonglong value);
    void addTextRow(const QString &caption, const QString &value);

    QString html() const { return QStringLiteral("<table>") + m_rows + QStringLiteral("</table>"); }

private:
    bool m_rightToLeft;
    QString m_rows;
};
