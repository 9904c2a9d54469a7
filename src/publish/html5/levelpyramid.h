#pragma once

#include "image/bwimage.h"
#include "publish/html5/leveltiler.h"

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class BwJobGroup;

// Level tiles of one picture made a band of rows at a time. Rows of the
// first level come in from the top; each further level is the one above
// halved (each pixel the linear-light mean of a 2 x 2 block, 8-bit pictures only) as its
// rows arrive; each completed band of tile rows is post-processed (when a
// post step is set) and tiled as a job of the group while later rows come
// in. A level holds a few bands of rows, never the whole picture, and the
// tiles equal those of whole levels made by halveImage.
class LevelPyramid
{
public:
    // Post-processing of a band: rows top .. top + out->height - 1 of the
    // whole level's post-processed picture into `out`, from `band`, which
    // holds the level's rows from the first of `band` on. Reads at most
    // `margin` rows beyond the rows it makes, clipped at the level's edges.
    using Post = std::function<void(BwImage *band, int top, BwImage *out)>;

    struct Level
    {
        QSize size;
        bool embed = false;
        // The level's number among all `levelCount` levels of the output.
        int index = 0;
    };

    // `levels` are made from the first, in `format`; tile names get c from
    // `gridIndex`, r the level's number, l the number of levels below it,
    // and embedded tiles the prefix "mres_<gridIndex>_<l>". Jobs run on
    // `jobs` (null: on the caller). With `keepLast` the last level is also
    // kept whole, unprocessed (takeLast()).
    LevelPyramid(const LevelTiler &tiler, const QVector<Level> &levels, int levelCount, BwImageFormat format,
                 int gridIndex, Post post, int margin, BwJobGroup *jobs, bool keepLast);
    ~LevelPyramid();

    LevelPyramid(const LevelPyramid &) = delete;
    LevelPyramid &operator=(const LevelPyramid &) = delete;

    // The colour profile of the pictures, which decides whether tiles carry it.
    void setProfile(const QByteArray &icc);
    // Where the next row of the first level goes: its width in pixels of the format.
    uchar *nextRow();
    // The row at nextRow() is complete.
    void rowWritten();
    // Waits for the jobs and adds their files, errors, embedded and held
    // tiles to `tiler` in the order the whole-level tiling gives them.
    void finish(LevelTiler *tiler);
    // The last level, whole, after finish(); the caller owns it.
    BwImage *takeLast();

    // Whether each level is the one before halved, rounding up: levels of
    // one size in a row do not occur.
    static bool halvings(const QVector<QSize> &sizes);
    // Bytes the pyramid may hold at once for these levels (each thread that
    // post-processes a band holds one more band of its own).
    static qint64 bytes(const QVector<QSize> &sizes, int pixelBytes, int tileSize, int overlap, int margin,
                        bool post);

private:
    struct Band;
    struct Stage;
    struct Result;

    void written(int index);
    Band *takeBand(Stage &stage, int tileRow);
    void dispatch(Stage &stage, Band *band);
    void tileBand(Stage &stage, Band *band, LevelTiler *results);

    LevelTiler tiler;
    QByteArray profile;
    Post post;
    int margin;
    int levelCount;
    BwImageFormat format;
    int pixelBytes;
    int gridIndex;
    std::unique_ptr<BwImage> last;
    BwJobGroup *jobs;
    std::vector<std::unique_ptr<Stage>> stages;
    std::mutex mutex;
};
