#pragma once

#include "project/bwpipelinetask.h"
#include "project/bwprocessingsettings.h"
#include "publish/html5/leveltiler.h"

#include <QImage>
#include <QRect>
#include <QSharedPointer>
#include <QSize>
#include <QVector>

#include <functional>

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

// Tiles one grid slot at every level: each level is scaled from the previous
// one, post-processed at that scale and cut into tiles. Runs of levels that
// halve the one before are made a band of rows at a time (LevelPyramid),
// with the bands' tiles encoded on the batch's idle threads. A source read
// row by row (BwRowDecoder) without masks is decoded straight into that, in
// the front step, without ever being held whole; other sources are loaded
// whole in the front step and tiled in the back step, with the masks fetched from the project in
// between. An empty slot is tiled blank; a slot whose picture cannot be
// read is not tiled, so that the tiles written before stay.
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
    // The sizes of the levels for a picture of `size`, each scaled from the
    // previous one as the tiling does.
    QVector<QSize> sizesFor(QSize size) const;
    // Whether level i is made by halving level i - 1.
    bool halves(const QVector<QSize> &sizes, int i, BwImageFormat format) const;
    // Whether the sharpening of every level from `first` to `end` - 1 can be
    // done a band at a time (masks need the whole level).
    bool postInBands(const QVector<QSize> &sizes, int first, int end) const;
    // Bytes the bands of a run of these levels hold.
    qint64 runBytes(const QVector<QSize> &sizes) const;
    // Bytes the encoded tiles of these levels may take, held until the
    // streamed read is known good.
    static qint64 heldBytes(const QVector<QSize> &sizes);
    // The source decoded row by row into the levels that halve the
    // first, their tiles written once the whole read succeeded; false
    // (nothing done) when the source cannot be read so.
    bool stream();
    // Tiles levels first .. end - 1, a run of halvings, from rows that
    // `fill` writes (row y of level `first` into its argument), sharpened
    // a band at a time when `sharpen` and the settings say so; returns level
    // end - 1 whole, unsharpened, when more levels follow.
    BwImage *tileRun(const QVector<QSize> &sizes, int first, int end, BwImageFormat format, const QByteArray &icc,
                     bool sharpen, const std::function<void(int y, uchar *row)> &fill);
    // Tiles the levels from `first` on, starting with `current`, the
    // unprocessed level first - 1 (or the pre-processed picture for level 0);
    // deletes it.
    void tileFrom(BwImage *current, int first);

    BwObjectProject *project;
    int column;
    int row;
    int state;
    int gridIndex;
    QVector<TileLevelSpec> levels;
    QSize sourceSize;
    BwProcessingSettings settings;
    // The levels a row-by-row source is decoded into in the front step: 0 when it
    // is loaded whole instead.
    int streamedLevels = 0;
    QSize streamedSize;
    // After the front step: the picture to tile from level `next` on.
    BwImage *picture = nullptr;
    int next = 0;
    QRect rect;
    QVector<QImage> masks;
};
