// Level tiles: every picture scaled to each level of the output item and cut
// into tiles, several pictures at once.

#include "publish/html5/bwxmlvrobject.h"
#include "foundation/bwtexthelpers.h"

#include "foundation/bwprogress.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/bwpipelinebatch.h"
#include "project/bwprocessingsettings.h"
#include "project/sfgconfigobjectoutputleveltile.h"
#include "project/sfgconfigobjectoutputplayer.h"
#include "publish/html5/bwtiletask.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Pixels in flight while tiling, with the program itself and the allocator's
// slack well under 1 GiB.
constexpr qint64 tilingBudget = qint64(896) << 20;

// Hands a finished task's results to the writer.
class WriterTileTask : public BwTileTask
{
public:
    WriterTileTask(BwXmlVrObject *writer, const QSharedPointer<BwObjectImage> &slot, int gridIndex,
                   const QVector<TileLevelSpec> &levels, const LevelTiler &tiler, QSize sourceSize, BwProgress *progress)
        : BwTileTask(slot, gridIndex, levels, tiler, sourceSize, progress)
        , writer(writer)
        , levelCount(levels.size())
    {
    }

    void done() override
    {
        forwardErrors();
        if (unreadable)
            writer->addErrorMsg(QCoreApplication::translate("Tiling", "The tiles of '%1' are not written: the "
                                                                      "picture cannot be read. The tiles written "
                                                                      "before stay.")
                                    .arg(isolatedPath(sourceFile())));
        writer->writtenFiles.append(tiler.written);
        for (const QString &error : std::as_const(tiler.errors))
            writer->addErrorMsg(error);
        for (const EmbeddedTile &tile : std::as_const(tiler.embedded))
            writer->addEmbeddedTile(tile.tile.data(), tiler.quality, tile.x, tile.y, tile.prefix, tile.level);
        if (progress) {
            for (int i = 0; i < levelCount; ++i)
                progress->step();
        }
    }

private:
    BwXmlVrObject *writer;
    int levelCount;
};

} // namespace

QVector<TileLevelSpec> BwXmlVrObject::tileLevels() const
{
    item->sortTileLevels();
    QVector<TileLevelSpec> levels;
    for (const SfgConfigObjectOutputLevelTile *level : std::as_const(item->levelTiles))
        levels.append({level->width(), level->embed(), level->loadStart(), level->decodeStart()});
    return levels;
}

void BwXmlVrObject::addTiledImages(BwProgress *progress, bool generate)
{
    for (const SfgConfigObjectOutputLevelTile *level : std::as_const(item->levelTiles)) {
        if (level->width() < 1) {
            addErrorMsg(QCoreApplication::translate("Tiling", "A tile level has no width."));
            return;
        }
    }
    const QVector<TileLevelSpec> levels = tileLevels();
    // A level wider than the pictures is scaled up whole: one beyond what an
    // export may hold is refused before anything is written.
    for (const TileLevelSpec &level : levels) {
        const qint64 height = qint64(level.width) * sourceSize.height() / qMax(sourceSize.width(), 1);
        if (level.width > sourceSize.width() && height > tilingBudget / 4 / level.width) {
            addErrorMsg(QCoreApplication::translate("Tiling", "The tile level %1 pixels wide would be %1 x %2 pixels, "
                                                              "more than %3 MB of pixels; choose a narrower level.")
                            .arg(level.width)
                            .arg(height)
                            .arg(tilingBudget >> 20));
            return;
        }
    }
    if (item->levelTileSize() < 1) {
        addErrorMsg(QCoreApplication::translate("Tiling", "The level tile size must be at least 1 pixel."));
        return;
    }
    if (!generate || levels.isEmpty())
        return;

    if (progress) {
        progress->setMaximum(project->rows * project->states * project->columns * levels.size());
        progress->start();
        progress->setLabel(QCoreApplication::translate("Export", "Tile Images"));
    }

    LevelTiler tiler;
    tiler.folder = outputFolder();
    tiler.pattern = project->expandVariables(item->levelTileFilename());
    tiler.tileSize = item->levelTileSize();
    tiler.overlap = item->levelTileOverlap() ? 1 : 0;
    tiler.quality = item->quality();

    // Pictures are tiled side by side, as many as the memory budget holds
    // (each task estimates its own picture); the budget keeps the whole
    // export under 1 GiB whatever the number of processors.
    BwPipelineBatch batch(qMin(BwPipelineBatch::defaultBudget(), tilingBudget));
    forEachSlot(project->columns, project->rows, project->states, progress, [&](int column, int row, int state) {
        const QSharedPointer<BwObjectImage> slot = project->image(column, row, state, 0);
        if (slot)
            batch.submit(new WriterTileTask(this, slot, project->imageIndexOf(slot), levels, tiler, sourceSize, progress));
    });
    batch.finish();
}
