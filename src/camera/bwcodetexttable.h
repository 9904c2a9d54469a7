#pragma once

#include <QIcon>
#include <QString>
#include <QVariant>

// One row of a table that names a setting's codes (and maybe shows an icon).
struct BwCodeText
{
    quint32 code;
    const char *text;
    const char *icon = nullptr;
};

template <size_t N>
const BwCodeText *bwFindCode(const BwCodeText (&table)[N], const QVariant &value)
{
    const quint32 code = value.toUInt();
    for (const BwCodeText &entry : table)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

// The code's text, or the fallback (with %1) filled with the code.
template <size_t N>
QString bwCodeText(const BwCodeText (&table)[N], const QVariant &value, const QString &fallback)
{
    const BwCodeText *entry = bwFindCode(table, value);
    return entry ? QString::fromLatin1(entry->text) : fallback.arg(value.toString());
}

template <size_t N>
QIcon bwCodeIcon(const BwCodeText (&table)[N], const QVariant &value)
{
    const BwCodeText *entry = bwFindCode(table, value);
    return entry && entry->icon ? QIcon(QString::fromLatin1(entry->icon)) : QIcon();
}
