/*
 * Base node of each output: holds the output file name, quality and level-tile settings as
 * key-backed properties, owns the html child and the list of level-tile nodes, and keeps the
 * created files in memory. createCfgChilds builds the children from the element, and
 * deleteCfgChilds tears them down; the constructor and the destructor call them. The player
 * subclass overrides both to add its own children.
 */
#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjectoutputhtml.h"
#include "project/sfgconfigobjectoutputleveltile.h"

// Base of every output item: output file, picture quality, tile levels and the page.
class SfgConfigObjectOutputItem : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename)
    Q_PROPERTY(int quality READ quality WRITE setQuality)
    Q_PROPERTY(int levelTileEnabled READ levelTileEnabled WRITE setLevelTileEnabled)
    Q_PROPERTY(int levelTileFormat READ levelTileFormat WRITE setLevelTileFormat)
    Q_PROPERTY(QString levelTileFilename READ levelTileFilename WRITE setLevelTileFilename)
    Q_PROPERTY(bool levelTileOverlap READ levelTileOverlap WRITE setLevelTileOverlap)
    Q_PROPERTY(double levelSwitchBias READ levelSwitchBias WRITE setLevelSwitchBias)
    Q_PROPERTY(int levelMemRaw READ levelMemRaw WRITE setLevelMemRaw)
    Q_PROPERTY(int levelMemBmp READ levelMemBmp WRITE setLevelMemBmp)
    Q_PROPERTY(int levelQueueRaw READ levelQueueRaw WRITE setLevelQueueRaw)
    Q_PROPERTY(int levelQueueBmp READ levelQueueBmp WRITE setLevelQueueBmp)
    Q_PROPERTY(int levelTileSize READ levelTileSize WRITE setLevelTileSize)
    Q_PROPERTY(int levelTileGenerateFiles READ levelTileGenerateFiles WRITE setLevelTileGenerateFiles)

public:
    // Runs this class's own createCfgChilds, because a virtual call made inside a constructor does
    // not reach subclass overrides.
    explicit SfgConfigObjectOutputItem(const QDomNode &node);

    // The default of levelSwitchBias is widened from float, so a missing value reads as about
    // 0.4000000059 rather than exactly 0.4.
    SFG_STRING_VALUE(filename, setFilename, "filename", "")
    SFG_INT_VALUE(quality, setQuality, "quality", 90)
    SFG_INT_VALUE(levelTileEnabled, setLevelTileEnabled, "leveltileenabled", 0)
    SFG_INT_VALUE(levelTileFormat, setLevelTileFormat, "leveltileformat", 0)
    SFG_STRING_VALUE(levelTileFilename, setLevelTileFilename, "leveltilefilename", "tiles/c%c_l%r_%y_%x.jpg")
    SFG_BOOL_VALUE(levelTileOverlap, setLevelTileOverlap, "leveltileoverlap", 1)
    SFG_DOUBLE_VALUE(levelSwitchBias, setLevelSwitchBias, "levelswitchbias", double(0.4f))
    SFG_INT_VALUE(levelMemRaw, setLevelMemRaw, "levelmemraw", 300)
    SFG_INT_VALUE(levelMemBmp, setLevelMemBmp, "levelmembmp", 200)
    SFG_INT_VALUE(levelQueueRaw, setLevelQueueRaw, "levelqueueraw", 20)
    SFG_INT_VALUE(levelQueueBmp, setLevelQueueBmp, "levelqueuebmp", 5)
    SFG_INT_VALUE(levelTileSize, setLevelTileSize, "leveltilesize", 512)
    SFG_INT_VALUE(levelTileGenerateFiles, setLevelTileGenerateFiles, "leveltilegeneratefiles", 1)

    ~SfgConfigObjectOutputItem() override;

    // Expects levelTiles to be empty, since reading appends one node for each leveltile element.
    void createCfgChilds() override;
    // Leaves html null and levelTiles empty, so createCfgChilds may run again afterwards.
    void deleteCfgChilds() override;

    // Level tiles are on and at least one level is defined: on without a
    // level is published as off.
    bool usesLevelTiles() const { return levelTileEnabled() != 0 && !levelTiles.isEmpty(); }

    // Appends a new leveltile element after the item element's existing children, and adds its
    // node to the end of levelTiles.
    SfgConfigObjectOutputLevelTile *addNewLevelTile();
    void removeTileLevel(SfgConfigObjectOutputLevelTile *tile);
    void removeEmptyTileLevels();
    // Widest first, in memory only; the elements keep their document order.
    void sortTileLevels();

    // Bound to the first html child element; creation appends an empty one when it is missing.
    SfgConfigObjectOutputHtml *html = nullptr;
    QVector<SfgConfigObjectOutputLevelTile *> levelTiles;
    // Absolute paths of the files the last export wrote; not stored in the file.
    QStringList createdFiles;
};

bool panoramaOutputLevelTileGreaterThan(const SfgConfigObjectOutputLevelTile *a,
                                         const SfgConfigObjectOutputLevelTile *b);
