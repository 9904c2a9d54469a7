#pragma once

#include "quicktime/quicktimefile.h"

#include <QList>
#include <QString>

// The object sample of a QuickTime VR object movie ('obji').
struct QtvrObjectInfo
{
    int movieType = 1;
    int viewStates = 1;
    int defaultViewState = 1;
    int mouseDownViewState = 1;
    quint32 viewDuration = 60;
    quint32 columns = 1;
    quint32 rows = 1;
    float mouseMotionScale = 180.0f;
    float minPan = 0.0f;
    float maxPan = 360.0f;
    float defaultPan = 0.0f;
    float minTilt = 90.0f;
    float maxTilt = -90.0f;
    float defaultTilt = 0.0f;
    float minFieldOfView = 100.0f;
    float fieldOfView = 100.0f;
    float defaultFieldOfView = 100.0f;
    float centerX = 0.0f;
    float centerY = 0.0f;
    float viewRate = 1.0f;
    float frameRate = 1.0f;
    quint32 animationSettings = 0;
    quint32 controlSettings = 1;

    // The pan and tilt of a start view, and back through the stored pan and
    // tilt ranges; -1 when a range is empty or the default lies outside it.
    static float panOf(int column, int columns);
    static float tiltOf(int row, int rows);
    int startColumn() const;
    int startRow() const;
    // The views of the grid (columns x rows x states), saturating above any
    // count of pictures a track can hold.
    qint64 views() const;

    void write(QTAtom *obji) const;
    static QtvrObjectInfo read(const QTAtom *obji);
};

// One hotspot of the node sample.
struct QtvrHotspot
{
    quint32 id = 0;
    QString title;
    QString url;
};

// A QuickTime VR object movie: a qtvr track with the node sample, an object
// track with the object sample, a picture track and, with hotspots, a
// hotspot track.
class QuickTimeVrObjectFile : public QuickTimeFile
{
public:
    QuickTimeVrObjectFile();

    // Opens and reads the node data: 0, or a QuickTimeFile result, or
    // NoVrTrack when the movie holds no qtvr and object tracks, or Damaged
    // when its pictures are missing, cut short or disagree with its grid.
    int openFile(const QString &fileName) override;

    // The sample of the picture and hotspot tracks that holds a picture of
    // the grid (grid index: column + columns x (row + rows x (state + states
    // x frame))).
    int sampleOfPicture(int gridIndex) const;

    // Building a movie, after createEmptyMovie() and with duration set.
    void addQtvrTrack(int width, int height);
    void addObjectTrack(int width, int height, bool withHotspots);
    // Node sample with hotspots (withHotspots) and the VR world.
    void addNodeSample(bool withHotspots);
    void addObjectSample();
    // Writes the track ids into the references of the qtvr and object tracks.
    void linkTracks();

    // Samples with the 12-byte container header before the 'sean' atom.
    static QByteArray sampleBytes(const QTAtom &sean);
    static std::unique_ptr<QTAtom> sampleAtoms(const QByteArray &sample);

    quint32 duration = 0;
    int qtvrTrackId = 0;
    int objectTrackId = 0;
    int imageTrackId = 0;
    int hotspotTrackId = 0;
    QtvrObjectInfo info;
    // Animation frames of a view, found by openFile().
    int animationFrames = 1;
    // How the frames lie in the picture track: the frames of each view one
    // after another, as a view's time runs (other tools' movies), or one
    // whole grid per frame (this program's movies, which give each frame 60
    // units of the view duration whatever their sample durations say).
    bool framesWithinViews = false;
    QList<QtvrHotspot> hotspots;

private:
    QByteArray readNodeSample(int trackId);
    int damaged(const QString &problem);
    // Finds the animation frames of the opened movie's views; what is wrong
    // with its picture tracks, empty when nothing.
    QString fitPictures();
    // Frames of a view by the movie's clock: the view duration over the first
    // picture's duration; 0 when the movie does not tell.
    int framesByDuration() const;
    QTAtom *createVrTrack(int width, int height, quint32 subtype, const QByteArray &name);
};
