/*
 * Binds one tile level's width and its start and embed flags; a width of 0, which is also the
 * default, marks an empty level that removeEmptyTileLevels drops.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// One resolution level of the tiled output, element "leveltile".
class SfgConfigObjectOutputLevelTile : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(bool loadStart READ loadStart WRITE setLoadStart)
    Q_PROPERTY(bool decodeStart READ decodeStart WRITE setDecodeStart)
    Q_PROPERTY(bool embed READ embed WRITE setEmbed)

public:
    explicit SfgConfigObjectOutputLevelTile(const QDomNode &node) : BwConfigNode(node) {}

    SFG_INT_VALUE(width, setWidth, "width", 0)
    SFG_BOOL_VALUE(loadStart, setLoadStart, "loadstart", 0)
    SFG_BOOL_VALUE(decodeStart, setDecodeStart, "decodestart", 0)
    SFG_BOOL_VALUE(embed, setEmbed, "embed", 0)
};
