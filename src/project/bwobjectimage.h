#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

class BwImage;
class BwObjectProject;
class BwProcessingSettings;
class BwProgress;
class SfgConfigObjectInputImage;

// One slot of the picture grid. An empty file name is an empty slot. Slots
// are shared through QSharedPointer and keep their identity, file name,
// thumbnail and caches when grid edits move them.
class BwObjectImage : public QObject
{
    Q_OBJECT

public:
    explicit BwObjectImage(BwObjectProject *project);

    bool isEmpty() const { return fileName.isEmpty(); }
    // Whether the slot has a picture to show: its file, or in a project whose
    // pictures come from a movie, its frame of the movie (without a file name).
    bool hasPicture() const;

    // Slot coordinates in the project's grid; -1 without a project.
    int getColumn() const;
    int getRow() const;
    int getState() const;

    void fromConfig(const SfgConfigObjectInputImage *node);
    void toConfig(SfgConfigObjectInputImage *node) const;

    // The file name with the project's variables expanded and made absolute
    // against its base folder; empty without a project.
    QString expandFilename() const;

    // Pictures returned are new and owned by the caller; null when there is none.
    // The source picture, turned by the crop orientation.
    BwImage *getImage(BwProgress *progress);
    // A placeholder of the first slot's size and format for an empty slot.
    BwImage *createEmptyImage(BwProgress *progress);
    // The source run through the whole pipeline at full size.
    BwImage *getProcessedImage(BwProgress *progress);
    // Rebuilds the thumbnail and source size and drops the JPEG and preview caches.
    void loadThumbnail(BwProgress *progress);
    // The source size and date alone: from the header of a JPEG file the
    // reader takes, else by rebuilding the thumbnail.
    void loadSourceInfo();
    // The area-hotspot mask file beside the picture, the mask, and the mask
    // cut to the output rectangle.
    QString expandHotspotFilename() const;
    // The area-hotspot mask file that goes with the picture file `picture`
    // (`position` is put after its base name).
    static QString hotspotFilename(const QString &picture, const QString &position = QString());
    // The files without those that are the hotspot masks of others among them.
    static QStringList withoutHotspotMasks(const QStringList &files);
    BwImage *getHotspotImage(BwProgress *progress);
    BwImage *getProcessedHotspotImage(BwProgress *progress);
    // The project's settings for this slot with its source file.
    BwProcessingSettings processingSettings() const;
    // The slot's source alone (its file or its frame of the movie), without processing.
    BwProcessingSettings sourceSettings() const;

    // The grid that holds the picture; not owned.
    BwObjectProject *project;
    QString fileName;
    QImage thumbnail;
    // Size of the source picture; -1 x -1 until a thumbnail was built.
    QSize sourceSize{-1, -1};
    bool selected = false;
    // Last modification of the source file when it was last loaded.
    QDateTime sourceDate;
    // Output caches: the processed picture as JPEG and PNG, the preview as JPEG.
    QByteArray jpegCache;
    QByteArray pngCache;
    QByteArray previewCache;
    // Why the last filling of the output caches left them without the
    // picture although it was read (the encoder refused it); empty otherwise.
    QString cacheProblem;

signals:
    void newThumbnail();
};
