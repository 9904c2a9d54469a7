#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <type_traits>

// Keyword tables: maps from enum values to the keywords a file stores them as
// (a QMap, or a QMultiMap when a value has further keywords that are only
// accepted on reading), with display texts kept in a second map. They are
// filled once at start-up and only read afterwards.

// One entry of a table; display is the untranslated display text, if any.
struct BwKeywordRow
{
    int value;
    const char *keyword;
    const char *display = nullptr;
};

// Inserts every row's keyword into keywords and, given names, its display
// text translated in context. In a QMultiMap a later row of the same value
// goes in front, so the keyword inserted last is the one looked up.
template <typename Map>
void bwFillKeywordTable(Map &keywords, std::initializer_list<BwKeywordRow> rows,
                        QMap<int, QString> *names = nullptr, const char *context = nullptr)
{
    using Key = typename Map::key_type;
    for (const BwKeywordRow &row : rows) {
        if constexpr (std::is_same_v<typename Map::mapped_type, QByteArray>)
            keywords.insert(Key(row.value), QByteArray(row.keyword));
        else
            keywords.insert(Key(row.value), QString::fromLatin1(row.keyword));
        if (names)
            names->insert(row.value, QCoreApplication::translate(context, row.display));
    }
}

// The keyword of value, or fallback when the table has none.
template <typename Map>
typename Map::mapped_type bwKeywordOf(const Map &map, typename Map::key_type value,
                                      const typename Map::mapped_type &fallback)
{
    const auto it = map.constFind(value);
    return it == map.constEnd() ? fallback : it.value();
}

// The value of the first entry, in value order, whose keyword equals word
// exactly, or fallback when none does.
template <typename Map>
typename Map::key_type bwValueOfKeyword(const Map &map, const typename Map::mapped_type &word,
                                        typename Map::key_type fallback)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == word)
            return it.key();
    }
    return fallback;
}
