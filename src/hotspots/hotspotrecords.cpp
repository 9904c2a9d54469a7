/*
 * Keeps the hotspot editor's working records: it frees the owned point and polygon hotspots, picks
 * new ids and area numbers that don't clash with existing records, and strips markup from titles.
 * Area numbers are keys of an ascending map, so the lowest free number is found by walking it
 * upward and the highest by walking it downward.
 */
#include "hotspots/hotspotrecords.h"

#include <QRegularExpression>

namespace {

constexpr int highestPaintableArea = 255;

template <class Record>
bool idTaken(const QVector<Record *> &records, const QString &id, const Record *except = nullptr)
{
    return std::any_of(records.cbegin(), records.cend(),
                       [&](const Record *record) { return record != except && record->id == id; });
}

template <class Record>
QString firstFreeId(const QVector<Record *> &records, const QString &prefix)
{
    // Numbers are padded to two digits. With "Point01" and "Point03" taken, "Point02" is returned.
    // Past 99 the ids grow to three digits.
    for (int n = 1;; ++n) {
        const QString candidate = prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!idTaken(records, candidate))
            return candidate;
    }
}

} // namespace

BwPointHotspot::~BwPointHotspot()
{
    qDeleteAll(positions);
}

BwPolyHotspotItem::~BwPolyHotspotItem()
{
    qDeleteAll(polygons);
}

BwPolyHotspot::~BwPolyHotspot()
{
    qDeleteAll(items);
}

bool BwPolyHotspot::itemShownOn(const BwPolyHotspotItem *item, int c, int r, int s) const
{
    // Each reuse switch leaves one coordinate to match. With reuseRow, an item on column 2 serves
    // column 2 in every row and state.
    return item->isOn(c, r, s) || (item->column == c && reuseRow) || (item->row == r && reuseColumn)
           || (item->state == s && reuseState);
}

HotspotRecords::~HotspotRecords()
{
    clear();
}

void HotspotRecords::clear()
{
    areas.clear();
    // Owned records are deleted before the lists are emptied, so no dangling pointer stays in
    // them.
    qDeleteAll(points);
    points.clear();
    qDeleteAll(polys);
    polys.clear();
}

QString HotspotRecords::newPointId() const
{
    return firstFreeId(points, QStringLiteral("Point"));
}

QString HotspotRecords::newPolyId() const
{
    return firstFreeId(polys, QStringLiteral("Poly"));
}

bool HotspotRecords::idFree(const BwPointHotspot *record, const QString &id) const
{
    return !id.isEmpty() && !idTaken(points, id, record);
}

bool HotspotRecords::idFree(const BwPolyHotspot *record, const QString &id) const
{
    return !id.isEmpty() && !idTaken(polys, id, record);
}

int HotspotRecords::newAreaNumber() const
{
    const int highest = highestAreaNumber();
    // Example: areas {0, 3, 7} give 8, because key 0 is not a paintable number.
    return highest < highestPaintableArea ? highest + 1 : 0;
}

int HotspotRecords::lowestFreeAreaNumber() const
{
    for (int n = 1; n <= highestPaintableArea; ++n) {
        if (!areas.contains(n))
            return n;
    }
    return 0;
}

int HotspotRecords::highestAreaNumber() const
{
    // Walks down from the largest key and skips keys outside 1..255, such as 0 or 300.
    for (auto it = areas.constEnd(); it != areas.constBegin();) {
        --it;
        if (it.key() >= 1 && it.key() <= highestPaintableArea)
            return it.key();
    }
    return 0;
}

QString hotspotPlainTitle(const QString &title)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br.*>"),
                                              QRegularExpression::InvertedGreedinessOption);
    static const QRegularExpression markup(QStringLiteral("<.*>"), QRegularExpression::InvertedGreedinessOption);
    QString text = title;
    // Line breaks become blanks before the other tags are removed; otherwise they would vanish
    // with them. The lazy patterns stop at the first '>', so "a<br/>b<i>c</i>" becomes "a bc".
    text.replace(lineBreak, QStringLiteral(" "));
    text.remove(markup);
    return text;
}
