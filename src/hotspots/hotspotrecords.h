#pragma once

#include <QMap>
#include <QPolygon>
#include <QString>
#include <QVector>

// The hotspot editor's working copies of a project's hotspots. Nothing here
// reaches the project before the editor writes the records back.

// Texts of one area hotspot; its number is the key of the area map.
struct HotspotItem
{
    QString title;
    QString url;
    QString target;
};

// Area numbers to their texts, walked in ascending order. Only 1..255 can be
// painted into a mask and written back.
using HotspotAreaMap = QMap<int, HotspotItem>;

// One placement of a point hotspot, in picture pixels.
struct BwPointHotspotItem
{
    int column = 0;
    int row = 0;
    int state = 0;
    int xPos = 0;
    int yPos = 0;

    bool isOn(int c, int r, int s) const { return column == c && row == r && state == s; }
};

struct BwPointHotspot
{
    BwPointHotspot() = default;
    BwPointHotspot(const BwPointHotspot &) = delete;
    BwPointHotspot &operator=(const BwPointHotspot &) = delete;
    ~BwPointHotspot();

    QString id;
    QString title;
    QString url;
    QString target;
    QString skinId;
    // Owned.
    QVector<BwPointHotspotItem *> positions;
};

// The polygons of a polygon hotspot on one picture, in picture pixels.
struct BwPolyHotspotItem
{
    BwPolyHotspotItem() = default;
    BwPolyHotspotItem(const BwPolyHotspotItem &) = delete;
    BwPolyHotspotItem &operator=(const BwPolyHotspotItem &) = delete;
    ~BwPolyHotspotItem();

    bool isOn(int c, int r, int s) const { return column == c && row == r && state == s; }

    int column = 0;
    int row = 0;
    int state = 0;
    // Owned.
    QVector<QPolygon *> polygons;
};

struct BwPolyHotspot
{
    BwPolyHotspot() = default;
    BwPolyHotspot(const BwPolyHotspot &) = delete;
    BwPolyHotspot &operator=(const BwPolyHotspot &) = delete;
    ~BwPolyHotspot();

    // True when the item serves picture (c, r, s): its own picture, or a
    // picture it is reused on.
    bool itemShownOn(const BwPolyHotspotItem *item, int c, int r, int s) const;

    QString id;
    QString title;
    QString url;
    QString target;
    QString skinId;
    bool reuseColumn = false;
    bool reuseRow = false;
    bool reuseState = false;
    // Owned.
    QVector<BwPolyHotspotItem *> items;
};

// All records of the editor: the area map and the point and polygon lists
// in order of loading and creation.
class HotspotRecords
{
public:
    HotspotRecords() = default;
    HotspotRecords(const HotspotRecords &) = delete;
    HotspotRecords &operator=(const HotspotRecords &) = delete;
    ~HotspotRecords();

    void clear();

    // "Point01", "Point02", ... (and "Poly01", ...): the first that no
    // hotspot of the same kind has.
    QString newPointId() const;
    QString newPolyId() const;
    // True when id is not empty and no other hotspot of the record's kind
    // has it; a point and a polygon hotspot may share an id.
    bool idFree(const BwPointHotspot *record, const QString &id) const;
    bool idFree(const BwPolyHotspot *record, const QString &id) const;
    // One above the highest painted number in use, 1 when there is none;
    // 0 when 255 is taken, so that the lowest free number can be chosen.
    int newAreaNumber() const;
    // The lowest number from 1 to 255 without a record; 0 when all are taken.
    int lowestFreeAreaNumber() const;
    // The highest number from 1 to 255 with a record; 0 when there is none.
    int highestAreaNumber() const;

    HotspotAreaMap areas;
    // Owned.
    QVector<BwPointHotspot *> points;
    QVector<BwPolyHotspot *> polys;
};

// Title with line breaks turned into blanks and other markup removed.
QString hotspotPlainTitle(const QString &title);
