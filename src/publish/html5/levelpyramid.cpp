/*
 * Builds a tile pyramid from rows of the largest level fed in one at a time, without holding any
 * level whole. The caller writes into nextRow() and then calls rowWritten(), repeating until
 * nextRow() gives null. Each level collects rows into bands that cover one tile row plus the
 * post-processing margin, hands each finished band to the tiler, and halves row pairs into the
 * next level. Tiling runs on the job group when there is one, otherwise inline. finish() waits for
 * the jobs and merges their results; the destructor also waits, because jobs hold pointers into
 * the stages.
 */
#include "publish/html5/levelpyramid.h"

#include "foundation/bwjobgroup.h"
#include "image/bwimage.h"
#include "publish/html5/halfscale.h"

#include <cstring>

namespace {

// Bands a level has at most: one being filled, the others being tiled.
constexpr int bandsPerLevel = 3;

} // namespace

// Rows lo .. hi - 1 of a level, enough to tile (and post-process) tile row `tileRow`.
struct LevelPyramid::Band
{
    BwImage rows;
    int tileRow = 0;
    int lo = 0;
    int hi = 0;
};

// One level of the pyramid and its band pool; stages are stored largest first.
struct LevelPyramid::Stage
{
    int index = 0;
    QSize size;
    bool embed = false;
    int tileRows = 0;
    // The next row to be written and the band it goes to.
    int y = 0;
    Band *current = nullptr;
    // The last even row, kept for the halving into the next level.
    std::vector<uchar> even;
    std::vector<std::unique_ptr<Band>> bands;
    QVector<Band *> spare;
    // What the jobs of each tile row wrote, merged in order at the end.
    std::vector<LevelTiler> results;
};

LevelPyramid::LevelPyramid(const LevelTiler &tiler, const QVector<Level> &levels, int levelCount,
                           BwImageFormat format, int gridIndex, Post post, int margin, BwJobGroup *jobs, bool keepLast)
    : tiler(tiler)
    , post(std::move(post))
    , margin(this->post ? margin : 0)
    , levelCount(levelCount)
    , format(format)
    , pixelBytes(int(format) * 4)
    , gridIndex(gridIndex)
    , jobs(jobs)
{
    // The per-tile-row copies in results start from this tiler, so its lists are emptied first and
    // finish() merges only what this pyramid wrote.
    this->tiler.written.clear();
    this->tiler.errors.clear();
    this->tiler.embedded.clear();
    this->tiler.held.clear();
    for (int i = 0; i < levels.size(); ++i) {
        auto stage = std::make_unique<Stage>();
        stage->index = levels.at(i).index;
        stage->size = levels.at(i).size;
        stage->embed = levels.at(i).embed;
        // Rounds up: a height of 1000 with 256-pixel tiles gives 4 tile rows. qMax keeps a zero
        // tile size from dividing by zero.
        stage->tileRows = (stage->size.height() + tiler.tileSize - 1) / qMax(1, tiler.tileSize);
        stage->even.resize(size_t(stage->size.width()) * size_t(pixelBytes));
        stage->results.resize(size_t(stage->tileRows), this->tiler);
        stage->current = takeBand(*stage, 0);
        stages.push_back(std::move(stage));
    }
    // The smallest level is kept whole only on request, to be taken with takeLast().
    if (keepLast && !levels.isEmpty()) {
        const QSize size = levels.last().size;
        last = std::make_unique<BwImage>(size.width(), size.height(), format, BwColor(0, 0, 0, -1));
    }
}

LevelPyramid::~LevelPyramid()
{
    // Queued jobs refer to bands, stages and this object, so they must end before any of these are
    // destroyed.
    if (jobs)
        jobs->wait();
}

void LevelPyramid::setProfile(const QByteArray &icc)
{
    profile = icc;
    // Bands taken later get the profile in takeBand(); existing ones are updated here.
    if (last)
        last->icc = icc;
    for (const auto &stage : stages) {
        for (const auto &band : stage->bands)
            band->rows.icc = icc;
    }
}

bool LevelPyramid::halvings(const QVector<QSize> &sizes)
{
    for (int i = 1; i < sizes.size(); ++i) {
        const QSize &above = sizes.at(i - 1);
        // Each size must be the previous one halved and rounded up: 1001x600, 501x300, 251x150.
        if (sizes.at(i) != QSize((above.width() + 1) / 2, (above.height() + 1) / 2))
            return false;
    }
    // An empty list or an empty first level fails.
    return !sizes.isEmpty() && !sizes.first().isEmpty();
}

qint64 LevelPyramid::bytes(const QVector<QSize> &sizes, int pixelBytes, int tileSize, int overlap, int margin,
                           bool post)
{
    qint64 total = 0;
    for (const QSize &size : sizes) {
        const qint64 row = qint64(size.width()) * pixelBytes;
        // An estimate per level of three bands of at most tileSize + 2·overlap (+ 2·margin when
        // post-processing) rows, plus the saved even row. Width 1000 at 4 bytes, tile 256, overlap
        // 1: 3·4000·258 + 4000 = 3,100,000 bytes.
        const qint64 bandRows = qMin<qint64>(size.height(), tileSize + 2 * overlap + 2 * (post ? margin : 0));
        total += bandsPerLevel * row * bandRows + row;
    }
    return total;
}

uchar *LevelPyramid::nextRow()
{
    Stage &stage = *stages.front();
    // Null once the last band of the largest level has been handed off.
    if (!stage.current)
        return nullptr;
    return stage.current->rows.scanLine(stage.y - stage.current->lo);
}

void LevelPyramid::rowWritten()
{
    if (stages.front()->current)
        written(0);
}

void LevelPyramid::written(int index)
{
    Stage &stage = *stages[size_t(index)];
    const int y = stage.y;
    const int width = stage.size.width();
    const int height = stage.size.height();
    const size_t rowBytes = size_t(width) * size_t(pixelBytes);
    const uchar *row = stage.current->rows.scanLine(y - stage.current->lo);
    if (index + 1 < int(stages.size())) {
        Stage &next = *stages[size_t(index) + 1];
        // An even row with a partner after it is saved; the odd row that follows is halved with
        // it. For a height of 5, rows 1 and 3 pair with 0 and 2, and the last row 4 is halved with
        // itself, giving (5 + 1) / 2 = 3 rows below.
        if (y % 2 == 0 && y + 1 < height) {
            memcpy(stage.even.data(), row, rowBytes);
        } else if (next.current) {
            halveRow(y % 2 == 0 ? row : stage.even.data(), row,
                     next.current->rows.scanLine(next.y - next.current->lo), width);
            written(index + 1);
        }
    } else if (last) {
        memcpy(last->scanLine(y), row, rowBytes);
    }
    ++stage.y;
    if (stage.y < stage.current->hi)
        return;
    // The band is complete: the next one starts with the rows both need.
    Band *done = stage.current;
    stage.current = nullptr;
    // The overlap rows from next->lo up to done->hi are copied before done is dispatched, because
    // the job may reuse done's rows once it is handed off.
    if (done->tileRow + 1 < stage.tileRows) {
        Band *next = takeBand(stage, done->tileRow + 1);
        for (int r = next->lo; r < done->hi; ++r)
            memcpy(next->rows.scanLine(r - next->lo), done->rows.scanLine(r - done->lo), rowBytes);
        stage.current = next;
    }
    dispatch(stage, done);
}

LevelPyramid::Band *LevelPyramid::takeBand(Stage &stage, int tileRow)
{
    Band *band = nullptr;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!stage.spare.isEmpty()) {
                band = stage.spare.takeLast();
            } else if (int(stage.bands.size()) < bandsPerLevel) {
                stage.bands.push_back(std::make_unique<Band>());
                band = stage.bands.back().get();
            }
        }
        // Without jobs, tiling is inline and bands come back at once, so there is nothing to wait
        // for.
        if (band || !jobs)
            break;
        // Every band is being tiled: help with the jobs until one is free.
        jobs->waitForOne();
    }
    const int height = stage.size.height();
    band->tileRow = tileRow;
    // The band spans the tile row's rows widened by the margin on each side, clipped to the level.
    band->lo = qMax(0, tiler.bandTop(tileRow) - margin);
    band->hi = qMin(height, tiler.bandBottom(tileRow, height) + margin);
    // Pixels are reallocated only when the band's shape changes, so equal bands reuse their
    // memory.
    if (band->rows.width != stage.size.width() || band->rows.height != band->hi - band->lo)
        band->rows.init(stage.size.width(), band->hi - band->lo, format, BwColor(0, 0, 0, -1));
    band->rows.icc = profile;
    return band;
}

void LevelPyramid::dispatch(Stage &stage, Band *band)
{
    // Each tile row writes to its own result slot, so jobs share no result object and no lock is
    // needed for it.
    LevelTiler *results = &stage.results[size_t(band->tileRow)];
    if (jobs)
        jobs->run([this, &stage, band, results] { tileBand(stage, band, results); });
    else
        tileBand(stage, band, results);
}

void LevelPyramid::tileBand(Stage &stage, Band *band, LevelTiler *results)
{
    const int height = stage.size.height();
    QMap<QChar, int> variables;
    variables[QLatin1Char('c')] = gridIndex;
    variables[QLatin1Char('r')] = stage.index;
    // "l" counts levels from the smallest, while "r" is the stage's own index.
    variables[QLatin1Char('l')] = levelCount - 1 - stage.index;
    const QString prefix = QStringLiteral("mres_%1_%2").arg(gridIndex).arg(levelCount - 1 - stage.index);
    BwImage *source = &band->rows;
    int top = band->lo;
    if (post) {
        // The post-processed rows go into a picture of the thread's own,
        // reused from band to band: so many as threads run, not as bands wait.
        thread_local std::unique_ptr<BwImage> processed;
        if (!processed)
            processed = std::make_unique<BwImage>();
        // post reads the band with its margin and writes only the tile row's own rows, starting at
        // offset from - lo within the band.
        const int from = tiler.bandTop(band->tileRow);
        const int rows = tiler.bandBottom(band->tileRow, height) - from;
        if (processed->width != stage.size.width() || processed->height != rows || processed->format != format)
            processed->init(stage.size.width(), rows, format, BwColor(0, 0, 0, -1));
        processed->icc = profile;
        post(&band->rows, from - band->lo, processed.get());
        source = processed.get();
        top = from;
    }
    results->tileRows(source, top, height, band->tileRow, band->tileRow, variables, stage.embed, prefix,
                      stage.index);
    // The band goes back to the pool only after tiling, and takeBand() reads the pool under the
    // same mutex.
    std::lock_guard<std::mutex> lock(mutex);
    stage.spare.append(band);
}

void LevelPyramid::finish(LevelTiler *into)
{
    if (jobs)
        jobs->wait();
    for (const auto &stage : stages) {
        // Merging in stage and tile-row order gives the same lists whatever order the jobs
        // finished in.
        for (const LevelTiler &result : stage->results) {
            into->written += result.written;
            into->errors += result.errors;
            into->embedded += result.embedded;
            into->held += result.held;
        }
    }
}

BwImage *LevelPyramid::takeLast()
{
    // The caller takes ownership; a second call, or one without keepLast, gives null.
    return last.release();
}
