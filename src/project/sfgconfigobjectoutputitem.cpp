/*
 * Builds an output item from its element: the constructor makes the html child and reads the
 * level-tile list, and deleteCfgChilds tears both down when the destructor calls it. Level tiles
 * can be added, removed, pruned when their width is 0 and reordered by width in memory.
 */
#include "project/sfgconfigobjectoutputitem.h"

#include <algorithm>

namespace {
const QString levelTileTag = QStringLiteral("leveltile");
} // namespace

// Strictly greater, so equal widths compare as equivalent and stable_sort keeps their existing
// order.
bool panoramaOutputLevelTileGreaterThan(const SfgConfigObjectOutputLevelTile *a,
                                         const SfgConfigObjectOutputLevelTile *b)
{
    return a->width() > b->width();
}

SfgConfigObjectOutputItem::SfgConfigObjectOutputItem(const QDomNode &node)
    : BwConfigNode(node)
{
    createCfgChilds();
}

SfgConfigObjectOutputItem::~SfgConfigObjectOutputItem()
{
    SfgConfigObjectOutputItem::deleteCfgChilds();
}

void SfgConfigObjectOutputItem::createCfgChilds()
{
    html = SfgChild::create<SfgConfigObjectOutputHtml>(this, "html");
    SfgList::read(this, levelTileTag, levelTiles);
}

void SfgConfigObjectOutputItem::deleteCfgChilds()
{
    SfgChild::destroy(html);
    // Also the levels that were removed from the list: they are still children.
    for (SfgConfigObjectOutputLevelTile *tile : findChildren<SfgConfigObjectOutputLevelTile *>(
             QString(), Qt::FindDirectChildrenOnly))
        delete tile;
    levelTiles.clear();
}

SfgConfigObjectOutputLevelTile *SfgConfigObjectOutputItem::addNewLevelTile()
{
    return SfgList::add(this, levelTileTag, levelTiles);
}

void SfgConfigObjectOutputItem::removeTileLevel(SfgConfigObjectOutputLevelTile *tile)
{
    SfgList::remove(this, levelTiles, tile);
}

void SfgConfigObjectOutputItem::removeEmptyTileLevels()
{
    // Walks backward so removing entry i does not shift the entries still to be checked; with
    // widths 0, 0, 800 it removes index 1 and then index 0.
    for (int i = levelTiles.size() - 1; i >= 0; --i) {
        if (levelTiles.at(i)->width() == 0)
            removeTileLevel(levelTiles.at(i));
    }
}

void SfgConfigObjectOutputItem::sortTileLevels()
{
    std::stable_sort(levelTiles.begin(), levelTiles.end(), panoramaOutputLevelTileGreaterThan);
}
