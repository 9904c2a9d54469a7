/*
 * Keeps the list of hotspot items and converts the reuse setting between a stored word list and
 * bit flags. Every change to the list is followed by renaming, so object names read hs0, hs1, ...
 * in list order.
 */
#include "project/sfgconfigobjecthotspots.h"

namespace {
const QString hotspotTag = QStringLiteral("hotspot");
} // namespace

SfgConfigObjectHotspots::SfgConfigObjectHotspots(const QDomNode &node)
    : BwConfigNode(node)
{
    SfgList::read(this, hotspotTag, items);
    renameItems();
}

// Three whole words are tested first. Otherwise each of "column", "row" and "state" found anywhere
// in the text adds its flag. So "column,state" gives HotspotReuseFlags | HotspotReuseColumn |
// HotspotReuseState, and a missing key, read as "none", gives HotspotReuseFlags alone.
int SfgConfigObjectHotspots::reuseType() const
{
    const QString text = readValueString("reuse", QStringLiteral("none"));
    if (text == QLatin1String("all"))
        return HotspotReuseFlags | HotspotReuseColumn | HotspotReuseRow | 0x01;
    if (text == QLatin1String("horizontalvertical"))
        return HotspotReuseFlags | HotspotReuseColumn | HotspotReuseRow;
    if (text == QLatin1String("horizontal"))
        return HotspotReuseFlags | HotspotReuseColumn;
    int bits = HotspotReuseFlags;
    if (text.contains(QLatin1String("column")))
        bits |= HotspotReuseColumn;
    if (text.contains(QLatin1String("row")))
        bits |= HotspotReuseRow;
    if (text.contains(QLatin1String("state")))
        bits |= HotspotReuseState;
    return bits;
}

void SfgConfigObjectHotspots::setReuseType(int bits)
{
    // Own words, independent of the keyword tables.
    static const struct {
        int flag;
        const char *word;
    } flagWords[] = {{HotspotReuseColumn, "column"}, {HotspotReuseRow, "row"}, {HotspotReuseState, "state"}};
    QStringList words;
    for (const auto &entry : flagWords) {
        if (bits & entry.flag)
            words << QLatin1String(entry.word);
    }
    if (words.isEmpty())
        words << QStringLiteral("none");
    // Only the column, row and state bits are written. HotspotReuseFlags | HotspotReuseRow becomes
    // "row", which reuseType reads back to the same bits, and no matching bit gives "none".
    writeValueString("reuse", words.join(QLatin1Char(',')));
}

SfgConfigObjectHotspotItem *SfgConfigObjectHotspots::addNewHotspot()
{
    auto *item = SfgList::create<SfgConfigObjectHotspotItem>(this, hotspotTag);
    item->setObjectName(QStringLiteral("hs") + item->id());
    SfgList::attach(this, items, item);
    renameItems();
    return item;
}

void SfgConfigObjectHotspots::removeHotspot(SfgConfigObjectHotspotItem *item)
{
    SfgList::remove(this, items, item);
    // Renaming closes the gap: removing hs1 from hs0, hs1, hs2 turns the old hs2 into hs1.
    renameItems();
}

void SfgConfigObjectHotspots::clear()
{
    while (!items.isEmpty())
        removeHotspot(items.first());
}

void SfgConfigObjectHotspots::applyCrop(int x, int y)
{
    for (SfgConfigObjectHotspotItem *item : qAsConst(items))
        item->applyCrop(x, y);
}

void SfgConfigObjectHotspots::renameItems()
{
    for (int i = 0; i < items.size(); ++i)
        items.at(i)->setObjectName(QStringLiteral("hs%1").arg(i));
}
