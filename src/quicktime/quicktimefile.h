#pragma once

#include "quicktime/qtatom.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class BwProgress;

// One sample of the media data.
struct QTMediaSample
{
    QByteArray data;
    int trackId = 0;
    // 0-based number of the sample within its track.
    int index = 0;
    // Where the sample lies in the media data: ascending keys first.
    int sortKey = 0;
};

// A QuickTime movie: the 'moov' atom tree and the media samples. A new
// movie is built with createEmptyMovie() and tracks, and written by
// saveFile() with its sample tables; an opened movie reads its samples
// from the file on demand.
class QuickTimeFile
{
public:
    // Results besides 0.
    enum Result { EmptyName = -99, CannotOpen = -1, NoMovie = -2, WriteFailed = -3, Canceled = -4, NoVrTrack = -55 };

    QuickTimeFile();
    virtual ~QuickTimeFile();

    // 'moov' with a movie header (time scale, preferred rate 0x1000 kept as
    // the format's files carry it).
    void createEmptyMovie();
    // Gives the track the highest id + 1, appends it; the id, or -1 without 'moov'.
    int appendTrack(QTAtom *track);
    int highestTrackId() const;
    // The 'trak' of that id; null when there is none.
    QTAtom *track(int trackId) const;
    QList<int> trackIds() const;
    // The handler subtype of a track's media ("vide", "qtvr", "obje").
    quint32 trackHandler(int trackId) const;
    // A video track of JPEG (kind 0) or PNG (kind 2) samples; its id.
    int addVideoTrack(quint32 duration, int width, int height, int kind);
    // An empty sample table ('stbl') with one sample description.
    static QTAtom *createSampleTableAtom();
    // Track atoms shared by every kind: header, edit list, media header.
    QTAtom *createTrack(quint32 duration, int width, int height, quint32 handlerType, quint32 handlerSubtype,
                        const QByteArray &handlerName);

    void setUserdata(quint32 type, const QString &text);
    QString userdata(quint32 type) const;
    void setController(quint32 type);
    quint32 controller() const;

    void addSample(int trackId, int index, int sortKey, const QByteArray &data);
    void sortSamples();

    // Writes the movie: 0, EmptyName, CannotOpen, WriteFailed or Canceled
    // (nothing is written then). Media data past 4 GB get 64-bit offsets.
    virtual int saveFile(const QString &fileName, BwProgress *progress = nullptr);
    // 0, EmptyName, CannotOpen or NoMovie.
    virtual int openFile(const QString &fileName);

    // Samples of an opened movie's track.
    int sampleCount(int trackId) const;
    QByteArray readSample(int trackId, int index);

    quint32 timeScale = 60;
    std::unique_ptr<QTAtom> moov;
    QList<QTMediaSample> samples;
    QString errorString;

private:
    struct SampleTable
    {
        QList<qint64> offsets;
        QList<quint32> sizes;
    };
    const SampleTable *sampleTable(int trackId) const;
    void writeSampleTables(bool wideOffsets, qint64 payloadStart);

    QFile m_file;
    mutable QMap<int, SampleTable> m_tables;
};
