#pragma once

#include "project/bwpipelinetask.h"
#include "project/bwprocessingsettings.h"
#include "publish/html5/leveltiler.h"

#include <QImage>
#include <QRect>
#include <QSharedPointer>
#include <QSize>
#include <QVector>

class BwImage;
class BwObjectImage;
class BwObjectProject;

// One level of the tiled pictures: its width, whether it is embedded, and
// whether the player loads (and decodes) it at start.
struct TileLevelSpec
{
    int width = 0;
    bool embed = false;
    bool preload = false;
    bool predecode = false;
};

// Tiles one grid slot at every level: loads and pre-processes the picture,
// then scales each level from the previous one, post-processes it at that
// scale and writes its tiles. The pixel work and the tile files run on a
// worker; the masks are fetched from the project in between. An empty slot
// is tiled blank; a slot whose picture cannot be read is not tiled, so that
// the tiles written before stay.
class BwTileTask : public BwPipelineTask
{
public:
    BwTileTask(const QSharedPointer<BwObjectImage> &slot, int gridIndex, const QVector<TileLevelSpec> &levels,
               const LevelTiler &tiler, QSize sourceSize, BwProgress *progress);
    ~BwTileTask() override;

    void front() override;
    void middle() override;
    void back() override;
    void done() override {}

    // Results, read by the caller after done().
    LevelTiler tiler;
    bool loaded = false;
    // The slot names a picture that cannot be read: nothing was tiled.
    bool unreadable = false;
    QString sourceFile() const { return settings.sourceFile; }

private:
    // Replaces the picture with a blank one of the tiled size.
    void useBlank();
    // Post-processes (sharpens) and tiles a level a band of tile rows at a time.
    void tileSharpenedInBands(BwImage *level, const QMap<QChar, int> &variables, bool embed, const QString &prefix,
                              int index);

    BwObjectProject *project;
    int column;
    int row;
    int state;
    int gridIndex;
    QVector<TileLevelSpec> levels;
    QSize sourceSize;
    BwProcessingSettings settings;
    BwImage *picture = nullptr;
    QRect rect;
    QVector<QImage> masks;
};
