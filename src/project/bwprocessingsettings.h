#pragma once

#include "image/bwcolor.h"

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <memory>

class BwImage;
class BwRowDecoder;
class BwLevelTables;
class BwProgress;
class QFile;

// The processing settings of one grid slot, read from the project at one
// moment, and the pixel steps that use them. The steps touch no project
// state, so worker threads may run them.
class BwProcessingSettings
{
public:
    // Crop rectangle (inclusive corners) or the whole picture of `source`,
    // moved by the slot's alignment offset.
    QRect imageRect(QSize source) const;

    // Loads the source file, turned by the crop orientation; null when the
    // file is missing (reported to progress unless the slot is empty). A
    // file the reader fails on (a JPEG file damaged anywhere, when strict)
    // is reported by name and gives null. `date` receives the file's
    // modification time. A movie's picture (sourceData) that is empty or
    // damaged is reported and gives null.
    BwImage *loadSource(BwProgress *progress, QDateTime *date) const;
    // A picture of a movie from its encoded bytes; null when they are empty,
    // damaged anywhere or no picture.
    static BwImage *decodeSample(QByteArray data, BwProgress *progress);
    // Bytes that loading and cutting the source may hold at once, from the
    // file's header; 0 when the header cannot tell, 1 without a source file.
    // With a `target` size, for loadPre() towards that size.
    qint64 estimateBytes(QSize target = QSize()) const;

    // Pre-processing straight from a source file that decodesRegion(), for a
    // picture that is then scaled to `target`: only the output rectangle is
    // decoded, at 8 bits a channel and 1/`reduction` of its size where that
    // still covers the target; a rectangle that ends at the picture's right
    // or bottom edge between reduced pixels gets the partial one there whole,
    // so that the picture spans rect / reduction of them. `rect` receives the
    // output rectangle in source pixels. Null when the source is not such a
    // file (then loadSource() and pre() do the work), or when its header
    // cannot be read; a picture without pixels when its rows are damaged or
    // it is refused (reported to `progress`).
    BwImage *loadPre(QSize target, BwProgress *progress, QDateTime *date, QRect *rect, int *reduction) const;
    // loadPre()'s decoding alone, for a source that decodesRegion() of
    // `source` pixels: `rect` of it (parts beyond it `fill`), reduced as
    // loadPre() does for `target`, without levels.
    BwImage *loadRegion(QRect rect, QSize source, QSize target, BwColor fill, BwProgress *progress,
                        QDateTime *date, int *reduction) const;

    // The picture turned by the crop orientation; the unturned one is deleted.
    BwImage *turn(BwImage *source) const;
    // Pre-processing: `rect` cut out of `source` on the background, levels applied.
    BwImage *pre(BwImage *source, QRect rect) const;
    // Post-processing: a copy of `picture`, sharpened, with `mask` painted at `scale`.
    BwImage *post(BwImage *picture, const QImage &mask, float scale) const;
    // The rows top .. top + rows->height - 1 of post() without a mask, into
    // `rows`, a picture of `picture`'s width and format.
    void postRows(BwImage *picture, int top, BwImage *rows) const;
    // Whether post() changes pixels beyond painting the mask.
    bool sharpens() const;

    // A new plain picture of `rect` (inclusive corners) filled with `fill`,
    // holding the part of `source` it overlaps. Copies band by band, so tiled
    // sources are cut without loading them whole.
    static BwImage *cut(BwImage *source, QRect rect, BwColor fill);

    // The source is a file that loadPre() can read in part, a row at a time
    // (JPEG, PNG, TIFF, Photoshop).
    bool decodesRegion() const;
    // Levels, when on, applied to `picture` in place.
    void applyLevels(BwImage *picture) const;
    // Reports a source file that could not be read, with the reader's
    // `reasons`: `damaged` when its reading failed part way (the header was
    // read). Without reasons, what the file's header shows is given.
    void reportUnreadable(BwProgress *progress, bool damaged, const QStringList &reasons = {}) const;
    // Reports why the row decoder of the source failed part way: damaged,
    // or refused (a sound file the program does not decode).
    void reportUnreadable(BwProgress *progress, const BwRowDecoder &decoder) const;

    // Whether there is a picture to load: a source file or a movie's sample.
    bool hasSource() const { return !sourceFile.isEmpty() || sourceSample >= 0; }

    // Expanded source file name; empty for an empty slot.
    QString sourceFile;
    // Encoded picture of a movie input, used when there is no source file:
    // sample `sourceSample` of the movie `sourceMovie` (-1 for no movie).
    QByteArray sourceData;
    QString sourceMovie;
    int sourceSample = -1;
    // Load the source into the tile cache.
    bool tiled = false;
    // A JPEG source damaged anywhere fails to load, instead of leaving the
    // rows it spoils grey.
    bool strict = true;

    // The project has a configuration.
    bool configured = false;
    bool cropEnabled = false;
    QRect cropRect;
    int quarterTurns = 0;
    // Combined alignment offset of the slot.
    QPoint offset;
    BwColor background = BwColor(0, 0, 0, 1);

    bool levelsEnabled = false;
    int blackPoint = 0;
    float gamma = 1.0f;
    int whitePoint = 255;
    BwColor neutral = BwColor(1, 1, 1, 0);

    bool sharpenEnabled = false;
    float amount = 60.0f;
    float radius = 1.2f;
    float threshold = 0.0f;

    // Masks are painted only for slots of column 0 or greater.
    bool masksEnabled = false;
    BwColor maskColour = BwColor(1, 1, 1, 1);
    int feather = 0;
};

// loadPre() at full size, a row at a time, for a source that decodesRegion():
// the output rectangle decoded row by row, levels applied, never held whole.
class BwPreRows
{
public:
    explicit BwPreRows(const BwProcessingSettings &settings);
    ~BwPreRows();

    // False when the source cannot be read so (then loadSource() reads it and
    // reports why).
    bool isOpen() const { return open; }
    // The output rectangle in source pixels; its size is the rows'.
    QRect rect() const { return area; }
    // The colour profile, as loading the source gives it.
    QByteArray iccProfile() const { return icc; }
    // Whether every row is opaque: a picture without alpha (every JPEG, a
    // PNG without alpha) is, unless a clear background shows beyond its edges.
    bool opaque() const { return opaqueRows; }
    // The next row into `row`: rect().width() pixels of 8-bit RGBA. Rows
    // after damaged data are transparent black, as a failed load leaves them.
    void readRow(uchar *row);
    // Ends the read; false, with the reasons reported as loadSource() reports
    // them, when the data was damaged (damage may show only here, after the
    // last row).
    bool finish(BwProgress *progress);

private:
    const BwProcessingSettings &settings;
    std::unique_ptr<QFile> file;
    std::unique_ptr<BwRowDecoder> decoder;
    std::unique_ptr<BwLevelTables> levels;
    QRect area;
    QByteArray icc;
    bool open = false;
    bool failed = false;
    bool opaqueRows = false;
};

// Offset of a column on the ellipse that a wobbling object's centre follows:
// the ellipse through (majorX, majorY) and (minorX, minorY), entered at the
// anchor column, `columns` columns per turn. (0, 0) for degenerate input.
QPoint bwDewobbleOffset(int majorX, int majorY, int minorX, int minorY, int anchor, int column, int columns);
