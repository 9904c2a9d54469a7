#pragma once

#include "foundation/bwproject.h"
#include "project/objectconfigmaps.h"

#include <QImage>
#include <QMap>
#include <QPointF>
#include <QRect>
#include <QSharedPointer>
#include <QSize>
#include <QVector>

#include <functional>
#include <memory>

class BwImage;
class BwObjectImage;
class BwProcessingSettings;
struct BwMaskPoly;
class BwProgress;
class SfgConfigObject;

// The object-movie project: the picture grid of columns x rows x states x
// animation frames, the configuration tree of the project file, loading and
// saving. Slot index = column + columns * (row + rows * (state + states * animation)).
class QuickTimeVrObjectFile;

class BwObjectProject : public BwProject
{
    Q_OBJECT

public:
    // Results of load() and initFromConfigString().
    enum LoadResult {
        LoadOk = 0,
        LoadCannotOpen = -1,
        LoadXmlError = -2,
        // Well-formed, but not a project this version can open.
        LoadUnsupported = -3
    };

    // Grids with more slots than this are refused.
    static constexpr int maxGridSlots = 65536;
    // Whether a grid of that size is accepted (each count taken as at least 1).
    static bool gridFits(int columns, int rows, int states, int animations);
    // Project files larger than this are not read.
    static constexpr qint64 maxFileSize = 64 * 1024 * 1024;

    explicit BwObjectProject(QObject *parent = nullptr);
    ~BwObjectProject() override;

    void setBasePath(const QString &path) override;
    QString basePath(bool absolute) override;
    int load(const QString &fileName, BwProgress *progress) override;
    int save(const QString &fileName, BwProgress *progress) override;
    QString expandVariables(const QString &text) override;
    QString projectName(bool withPath) override;
    void resetModified() override;
    bool isModified() override;
    bool isEmpty() override { return false; }

    // Grid lookups; -1 or null outside the grid.
    int imageIndex(int column, int row, int state, int animation) const;
    QSharedPointer<BwObjectImage> image(int index) const;
    QSharedPointer<BwObjectImage> image(int column, int row, int state, int animation) const;
    int imageIndexOf(const BwObjectImage *picture) const;
    int imageIndexOf(const QSharedPointer<BwObjectImage> &picture) const;
    int imageColumnOf(const BwObjectImage *picture) const;
    int imageRowOf(const BwObjectImage *picture) const;
    int imageStateOf(const BwObjectImage *picture) const;
    int imageAnimationOf(const BwObjectImage *picture) const;

    // Grid edits. init() keeps the pictures whose coordinates still fit and
    // returns false, changing nothing, for a grid of more than maxGridSlots.
    bool init(int columns, int rows, int states, int animations);
    bool insertImage(QSharedPointer<BwObjectImage> picture, int index, bool shift);
    bool insertImage(QSharedPointer<BwObjectImage> picture, const QSharedPointer<BwObjectImage> &before,
                     bool shift);
    void moveImage(const QSharedPointer<BwObjectImage> &target, const QSharedPointer<BwObjectImage> &moved);
    void removeImage(const QSharedPointer<BwObjectImage> &picture);
    void swapImages(int first, int second);
    void swapImages(const QSharedPointer<BwObjectImage> &first, const QSharedPointer<BwObjectImage> &second);
    void setImagesSelected(bool selected);
    QVector<QSharedPointer<BwObjectImage>> selectedImages() const;

    // The grid as it stands: its picture objects and its size.
    struct Grid
    {
        QVector<QSharedPointer<BwObjectImage>> images;
        int columns = 1;
        int rows = 1;
        int states = 1;
        int animations = 1;

        bool operator==(const Grid &other) const;
        bool operator!=(const Grid &other) const { return !(*this == other); }
    };
    Grid grid() const;
    // Puts a grid taken by grid() back: the same pictures (with their
    // thumbnails) in the same slots. The configuration is not written.
    void restoreGrid(const Grid &grid);

    // The input type of the configuration; images without one.
    ObjectInputType inputType() const;

    // Grid from configuration and back.
    // Errors (a sequence pattern that runs too long, a movie that cannot be
    // read) go to progress, which may be null.
    void initFromConfig(BwProgress *progress = nullptr);
    int initFromConfigString(const QString &text);
    void updateToConfig();
    QString saveConfigToString();
    // Writes the document through a temporary file that replaces fileName
    // only after a complete write; 0 or -1. Errors go to progress and the log.
    int saveConfigAs(const QString &fileName, BwProgress *progress = nullptr);

    // Every file the project reads: its own file, the file it was imported
    // from, the input movie or strip, each slot's picture and hotspot mask,
    // the spare pictures. Absolute; missing files included.
    QStringList sourceFiles();

    // Expands the variables inside the user-data texts and stores the results.
    void expandUserdata();

    // Mask polygons and mask images.
    // Deletes what list holds, then fills it with the polygons that apply to
    // the slot; the caller owns them.
    void loadMaskPolygons(QVector<BwMaskPoly *> *list, int column, int row, int state);
    // The 1-bit mask (index 1 masked) of a picture of size pixels that shows
    // the source rectangle rect at scale, shifted by offset.
    QImage getMaskImage(int column, int row, int state, QSize size, QRect rect, float scale,
                        QPointF offset);

    // Imports an older sibling project (".vlp") into this project, which holds
    // the template configuration; 0, or -1 when the file cannot be read.
    // Errors go to progress, which may be null.
    int loadVaultlens(const QString &fileName, BwProgress *progress = nullptr);

    // Sets the grid, start view, control and user data up from the opened
    // QuickTime VR movie (qtvrMovie); 0, or -1 without a movie.
    int decodeQTVRObject();

    static QDir defaultTemplateDirectory();

    void emitImagesUpdated() { emit imagesUpdated(); }

    // Picture processing. Rectangles have inclusive corners; an invalid one
    // stands for the slot's output rectangle. Pictures returned are new and
    // owned by the caller; null for a null input.
    QSize imageSize(bool cropped);
    QRect getCropRect(BwImage *image);
    QRect getImageRect(BwImage *image, int column, int row, int state);
    void getCombinedOffsets(int &x, int &y, int row, int column, int state);
    void getDewobbleOffset(int &x, int &y, int row, int column, int state);
    void getDewobbleRowOffset(int &x, int &y, int row, int column, int state);
    BwImage *processImagePre(BwImage *image, QRect rect, int column, int row, int state);
    BwImage *processImagePost(BwImage *image, QRect rect, float scale, int column, int row, int state,
                              QPointF offset);
    BwImage *processImage(BwImage *image, QRect rect, float scale, int column, int row, int state,
                          QPointF offset);
    // The settings of one slot as they are now.
    BwProcessingSettings processingSettings(int column, int row, int state);

    // Thumbnails of every slot, cancellable; the preview of the start view.
    void loadThumbnails(BwProgress *progress);
    // For work that shows no thumbnails: only what building the first one
    // records, the pictures' size and the time stamp (loadSourceInfo()).
    void loadFirstSourceInfo();
    QImage getPreviewImage(int width, int height) override;

    // Output caches: every slot's processed picture encoded at `size`, with
    // an optional preview; false when cancelled. A slot whose picture cannot
    // be read keeps empty caches (the reason goes to progress); one whose
    // picture the encoder refuses too, with the reason in its cacheProblem.
    bool updateRawCache(int quality, int previewQuality, bool jpeg, QSize size, QSize previewSize,
                        PreviewType preview, BwProgress *progress);
    void clearRawCache();

    // Hotspot mask files (8-bit indexed PNGs) that the hotspot editor changed
    // are kept here and written when the project is saved; a project closed
    // without saving leaves the files as they were.
    void stageHotspotMask(const QString &fileName, const QImage &indexed);
    // The kept mask of that file; null when there is none.
    QImage stagedHotspotMask(const QString &fileName) const;
    // The kept mask, else the file's picture, as hotspotIndices(); null when
    // neither exists.
    QImage hotspotMask(const QString &fileName) const;
    // A mask picture as an 8-bit picture of hotspot indices on the system
    // palette: an indexed or grey picture by its pixel values, whatever its
    // palette; a picture in colours by the nearest colour of that palette.
    static QImage hotspotIndices(const QImage &mask);
    // Writes every kept mask; false, with a message, at the first that fails
    // (that one and the rest stay kept).
    bool writeStagedHotspotMasks(BwProgress *progress);
    // The one place mask files are written: through a temporary file, so a
    // failed write leaves a good file as it was. False with a message.
    static bool writeHotspotMaskFile(const QImage &indexed, const QString &fileName, QString *error);
    // The same pictures without the caches: each slot of `order` (grid
    // indices) processed and encoded, handed to `sink` with its preview
    // (empty without one) in that order and then dropped; pictures already
    // cached at these settings are not encoded again. `encode`, when given,
    // makes each picture's bytes instead of JPEG or PNG, on worker threads
    // (cached pictures are then not used). A picture that cannot be read
    // reaches the sink empty; so does one the encoder refuses, after its
    // reason went to progress. False when cancelled or when the sink returns
    // false.
    using RawSink = std::function<bool(const QByteArray &picture, const QByteArray &preview)>;
    using RawEncoder = std::function<QByteArray(BwImage *picture)>;
    bool streamRawCache(int quality, int previewQuality, bool jpeg, QSize size, QSize previewSize,
                        PreviewType preview, const QList<int> &order, const RawSink &sink, BwProgress *progress,
                        const RawEncoder &encode = {});

    QVector<QSharedPointer<BwObjectImage>> images;
    int rows = 1;
    int columns = 1;
    int states = 1;
    int animations = 1;
    // The movie a QuickTime VR input takes its pictures from; owned.
    std::unique_ptr<QuickTimeVrObjectFile> qtvrMovie;
    int qtvrImageTrack = 0;
    int qtvrHotspotTrack = 0;
    int thumbnailSize = 256;
    // A picture that finds no slot adds a column; removing one removes the last column.
    bool canGrow = false;
    bool canShrink = false;
    // Output-cache key.
    int cacheQuality = 0;
    int cachePreviewQuality = 0;
    QSize cacheSize{0, 0};
    QSize cachePreviewSize{0, 0};
    PreviewType cachePreviewType = PreviewNone;
    // Receives the pictures that grid edits push out; not owned.
    BwObjectProject *spareProject = nullptr;
    // Configuration root; owned; null for a spare-pictures project.
    SfgConfigObject *config = nullptr;
    // File an import read this project from; saving never writes over it.
    QString importedFrom;
    // Folders outside the project's own that the user let its outputs write
    // into this session ("/" for anywhere); not stored.
    QStringList outputFoldersAllowed;

signals:
    void columnsRowsChanged();
    void imagesUpdated();

private:
    QSharedPointer<BwObjectImage> newEmptyImage();
    // Frees the last slot of the row that holds index as insertImage does;
    // returns the picture to insert next when the row's last picture moves on
    // to the next row, else null.
    QSharedPointer<BwObjectImage> makeRoomInRow(int &index, bool shift);
    void shiftRight(int from, int last);
    int replaceConfig(QDomDocument document, BwProgress *progress);
    // Opens the movie of a QuickTime VR input; what is wrong with it, or empty.
    static QString openMovie(QuickTimeVrObjectFile *movie, const QString &movieName);
    bool isProtectedTarget(const QString &fileName);

    // Hotspot masks waiting for the project's save, by file name.
    QMap<QString, QImage> stagedMasks;
    // The time stamp from the first slot's picture date (not for movie inputs).
    void takeTimeStamp();
};
