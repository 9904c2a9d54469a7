/*
 * Copies hotspots between the project's hotspots node and the editor's records, and converts area
 * masks between the working form and the indexed file form. load empties the records and refills
 * them from the node's items. save empties the node and rebuilds it from the records. In the
 * working mask each 32-bit word holds an area number in its colour channels; an all-zero word
 * means untouched. loadMask and indexedToMask fill it from a file picture, and maskFileImage turns
 * it back into an 8-bit indexed image.
 */
#include "hotspots/hotspotstorage.h"

#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "hotspots/hotspotrecords.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectimage.h"
#include "project/objectconfigmaps.h"
#include "project/polystring.h"
#include "project/sfgconfigobjecthotspots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace HotspotStorage {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("HotspotStorage", text);
}

HotspotItemType itemKind(const SfgConfigObjectHotspotItem *item)
{
    // A missing "type" counts as an area, and so does any word that is neither point nor polygon.
    const QString word = item->readValueString("type", QStringLiteral("area"));
    const int kind = hotspotItemTypeMap.key(word, HotspotItemArea);
    return kind == HotspotItemPoint || kind == HotspotItemPoly ? HotspotItemType(kind) : HotspotItemArea;
}

template <class Record>
void readTexts(const SfgConfigObjectHotspotItem *item, Record *record)
{
    record->id = item->id();
    record->title = item->title();
    record->url = item->url();
    record->target = item->target();
    record->skinId = item->skinId();
}

template <class Record>
void writeTexts(const Record *record, SfgConfigObjectHotspotItem *item)
{
    item->setId(record->id);
    item->setTitle(record->title);
    item->setUrl(record->url);
    item->setTarget(record->target);
    item->setSkinId(record->skinId);
}

QVector<QRgb> macColours()
{
    // The colour table for the indexed mask file: index i gets entry i of the system palette.
    QVector<QRgb> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = qRgb(MacPalette[i][0], MacPalette[i][1], MacPalette[i][2]);
    return colours;
}

} // namespace

AreaSwitches load(const SfgConfigObjectHotspots *node, HotspotRecords *records)
{
    // The records are emptied first, so a node without items leaves them empty.
    records->clear();
    AreaSwitches switches;
    switches.enabled = node->readValueInteger("enabled", 0) != 0;
    // Only the four known reuse bits are kept; any other bits of the node's value are dropped.
    switches.reuseBits = node->reuseType() & (reuseFlags | reuseColumnBit | reuseRowBit | reuseStateBit);

    for (const SfgConfigObjectHotspotItem *item : node->items) {
        switch (itemKind(item)) {
        case HotspotItemPoint: {
            auto *point = new BwPointHotspot;
            readTexts(item, point);
            for (const SfgConfigObjectHotspotPointItem *position : item->pointItems) {
                auto *placement = new BwPointHotspotItem;
                placement->column = position->column();
                placement->row = position->row();
                placement->state = position->state();
                placement->xPos = position->xPos();
                placement->yPos = position->yPos();
                point->positions.append(placement);
            }
            records->points.append(point);
            break;
        }
        case HotspotItemPoly: {
            auto *poly = new BwPolyHotspot;
            readTexts(item, poly);
            poly->reuseColumn = item->readValueInteger("reusecolumn", 0) != 0;
            poly->reuseRow = item->readValueInteger("reuserow", 0) != 0;
            poly->reuseState = item->readValueInteger("reusestate", 0) != 0;
            for (const SfgConfigObjectHotspotPolyItem *source : item->polyItems) {
                auto *polyItem = new BwPolyHotspotItem;
                polyItem->column = source->column();
                polyItem->row = source->row();
                polyItem->state = source->state();
                for (const QString &text : source->polygons()) {
                    auto *polygon = new QPolygon;
                    parsePolyString(text, polygon);
                    polyItem->polygons.append(polygon);
                }
                poly->items.append(polyItem);
            }
            records->polys.append(poly);
            break;
        }
        case HotspotItemArea: {
            bool ok = false;
            // The id must be a base-10 integer; any other id becomes area 0. Two items with the
            // same number share one map entry, and the later item's texts win. Numbers outside
            // 1..255 stay in the map, but save skips them.
            int number = item->id().toInt(&ok, 10);
            if (!ok)
                number = 0;
            HotspotItem &area = records->areas[number];
            area.title = item->title();
            area.url = item->url();
            area.target = item->target();
            break;
        }
        }
    }
    return switches;
}

void save(const HotspotRecords &records, const AreaSwitches &switches, SfgConfigObjectHotspots *node)
{
    // Everything is rebuilt in the order areas, points, polygons. The "enabled" value is written
    // in both branches, but the reuse type is written only when areas are enabled.
    node->clear();
    if (switches.enabled) {
        for (auto it = records.areas.constBegin(); it != records.areas.constEnd(); ++it) {
            if (it.key() < 1 || it.key() > 255)
                continue;
            SfgConfigObjectHotspotItem *item = node->addNewHotspot();
            item->setItemType(HotspotItemArea);
            item->setId(QStringLiteral("%L1").arg(it.key()));
            item->setTitle(it->title);
            item->setUrl(it->url);
            item->setTarget(it->target);
        }
        node->writeValueInteger("enabled", 1);
        node->setReuseType(switches.reuseBits);
    } else {
        node->writeValueInteger("enabled", 0);
    }

    for (const BwPointHotspot *point : records.points) {
        SfgConfigObjectHotspotItem *item = node->addNewHotspot();
        item->setItemType(HotspotItemPoint);
        writeTexts(point, item);
        for (const BwPointHotspotItem *placement : point->positions) {
            SfgConfigObjectHotspotPointItem *position = item->addNewPointHSItem();
            position->setColumn(placement->column);
            position->setRow(placement->row);
            position->setState(placement->state);
            position->setXPos(placement->xPos);
            position->setYPos(placement->yPos);
        }
    }
    for (const BwPolyHotspot *poly : records.polys) {
        SfgConfigObjectHotspotItem *item = node->addNewHotspot();
        item->setItemType(HotspotItemPoly);
        writeTexts(poly, item);
        item->writeValueInteger("reusecolumn", poly->reuseColumn ? 1 : 0);
        item->writeValueInteger("reuserow", poly->reuseRow ? 1 : 0);
        item->writeValueInteger("reusestate", poly->reuseState ? 1 : 0);
        for (const BwPolyHotspotItem *source : poly->items) {
            SfgConfigObjectHotspotPolyItem *polyItem = item->addNewPolyHSItem();
            polyItem->setColumn(source->column);
            polyItem->setRow(source->row);
            polyItem->setState(source->state);
            QStringList texts;
            for (const QPolygon *polygon : source->polygons)
                texts << generatePolyString(*polygon);
            // A polygon item with no polygons gets no polygon list at all.
            if (!texts.isEmpty())
                polyItem->setPolygons(texts);
        }
    }
}

// The working mask must have 32-bit words. Each index comes from the red channel. Example: the
// word 0xFF050505 becomes index 5 and counts as touched. An erased word 0xFF000000 becomes index 0
// but still counts as touched, because only the all-zero word is skipped.
QImage maskFileImage(const QImage &workingMask, int *touched)
{
    QImage indexed(workingMask.size(), QImage::Format_Indexed8);
    indexed.setColorTable(macColours());
    int count = 0;
    for (int y = 0; y < workingMask.height(); ++y) {
        const auto *words = reinterpret_cast<const QRgb *>(workingMask.constScanLine(y));
        uchar *line = indexed.scanLine(y);
        for (int x = 0; x < workingMask.width(); ++x) {
            line[x] = uchar(qRed(words[x]));
            count += words[x] != 0;
        }
    }
    if (touched)
        *touched = count;
    return indexed;
}

void clearMask(QImage *mask)
{
    // Writing zeros over every byte also clears the alpha. That alpha is what separates an
    // untouched word (0) from a word painted as area 0 (0xFF000000). A null image has no bits and
    // is left alone.
    if (!mask->isNull())
        std::memset(mask->bits(), 0, size_t(mask->sizeInBytes()));
}

void indexedToMask(const QImage &source, QImage *mask)
{
    // Clearing first makes the part outside the overlap untouched. Example: a 800x600 source on a
    // 640x480 mask fills all 640x480 words; a 320x240 source leaves the rest zero.
    clearMask(mask);
    const QImage indexed = convertToMac(source);
    const int w = qMin(indexed.width(), mask->width());
    const int h = qMin(indexed.height(), mask->height());
    for (int y = 0; y < h; ++y) {
        const uchar *line = indexed.constScanLine(y);
        auto *words = reinterpret_cast<QRgb *>(mask->scanLine(y));
        for (int x = 0; x < w; ++x)
            words[x] = qRgb(line[x], line[x], line[x]);
    }
}

MaskLoad loadMask(BwObjectImage *slot, QImage *mask, QString *problem)
{
    // The mask is cleared before any early return, so every outcome other than Loaded and
    // WrongSize leaves it all untouched.
    clearMask(mask);
    if (!slot)
        return MaskLoad::None;
    // The mask kept for the project's save, the mask file, or the hotspot
    // picture of the movie the project was imported from.
    const QString fileName = slot->expandHotspotFilename();
    const bool onDisk = !fileName.isEmpty() && QFileInfo::exists(fileName);
    // The returned picture is owned here. It is deleted once its QImage has been taken, before any
    // return.
    BwImage *picture = slot->getHotspotImage(nullptr);
    const QImage image = picture && !picture->isNull() ? picture->toQImage() : QImage();
    // A hotspot picture object, or a mask file on disk, means a mask exists even when it can't be
    // decoded.
    const bool found = picture || onDisk;
    delete picture;
    if (!found)
        return MaskLoad::None;
    const QString name = isolatedPath(fileName);
    // Unreadable covers both cases: no picture object although the file exists, and a picture that
    // is empty. The problem text is set only when the caller asked for it.
    if (image.isNull()) {
        if (problem)
            *problem = tr("The hotspot picture '%1' could not be read. It is kept as it is unless you paint "
                          "on this picture.").arg(name);
        return MaskLoad::Unreadable;
    }
    indexedToMask(image, mask);
    // The overlap has already been copied, so WrongSize still leaves a usable partial mask.
    if (image.size() != mask->size()) {
        if (problem)
            *problem = tr("The hotspot picture '%1' is %2 x %3 pixels, the picture %4 x %5. The overlapping "
                          "part is shown; the file is kept as it is unless you paint on this picture.")
                           .arg(name)
                           .arg(image.width())
                           .arg(image.height())
                           .arg(mask->width())
                           .arg(mask->height());
        return MaskLoad::WrongSize;
    }
    return MaskLoad::Loaded;
}

} // namespace HotspotStorage
