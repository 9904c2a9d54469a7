#pragma once

#include "foundation/bwsafefile.h"
#include "quicktime/qtatom.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

#include <memory>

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
// movie is built with createEmptyMovie() and tracks, and written with its
// sample tables by beginWrite(), writeSample() and finishWrite(); `samples`
// holds the small samples a builder keeps until then. An opened movie reads
// its samples from the file on demand.
class QuickTimeFile
{
public:
    // Results besides 0.
    enum Result {
        EmptyName = -99,
        CannotOpen = -1,
        NoMovie = -2,
        WriteFailed = -3,
        Canceled = -4,
        // A movie that is cut short or contradicts itself; errorString says how.
        Damaged = -5,
        NoVrTrack = -55
    };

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
    // The pictures' size that a video track's first sample description
    // gives; invalid when it has none or tells no size.
    QSize pictureSize(int trackId) const;
    // A video track of JPEG (kind 0) or PNG (kind 2) samples; its id.
    int addVideoTrack(quint32 duration, int width, int height, int kind);
    // An empty sample table ('stbl') with one sample description.
    static QTAtom *createSampleTableAtom();
    // Track atoms shared by every kind: header, edit list, media header and
    // the media handler (a manufacturer of 0 and an empty name are allowed).
    QTAtom *createTrack(quint32 duration, int width, int height, quint32 handlerType, quint32 handlerSubtype,
                        quint32 manufacturer, const QByteArray &handlerName);

    // A user-data text item; an empty text adds none but blanks an existing one.
    void setUserdata(quint32 type, const QString &text);
    QString userdata(quint32 type) const;
    // Whether the movie has a user-data atom at all.
    bool hasUserdata() const;
    void setController(quint32 type);
    quint32 controller() const;

    void addSample(int trackId, int index, int sortKey, const QByteArray &data);
    void sortSamples();

    // Writing as the samples come, so that none of them need stay in memory:
    // beginWrite() takes the place of every sample in media data order and
    // keeps room for the header; writeSample() appends the next sample's
    // bytes; finishWrite() writes the header with the sample tables and
    // commits the file (0 or WriteFailed). Media data past 4 GB get 64-bit
    // offsets. cancelWrite() leaves any earlier file as it was.
    struct SamplePlace
    {
        int trackId;
        int index;
    };
    int beginWrite(const QString &fileName, const QList<SamplePlace> &places);
    bool writeSample(const QByteArray &data);
    int finishWrite();
    void cancelWrite();
    // 0, EmptyName, CannotOpen, NoMovie, or Damaged when the file ends
    // inside an atom before a movie header or the header cannot be unpacked.
    virtual int openFile(const QString &fileName);
    // The file openFile() read.
    QString fileName() const { return m_file.fileName(); }

    // Samples of an opened movie's track.
    int sampleCount(int trackId) const;
    // How long the first sample of a track lasts, in the movie's time scale;
    // 0 when the track's tables do not tell.
    double firstSampleDuration(int trackId) const;
    // Samples of the track whose bytes reach past the end of the file.
    int samplesOutsideFile(int trackId) const;
    QByteArray readSample(int trackId, int index);

    // Units per second of the movie (of its header once opened; 0 when it has none).
    quint32 timeScale = 60;
    std::unique_ptr<QTAtom> moov;
    QList<QTMediaSample> samples;
    QString errorString;
    // False when the opened movie header holds an atom that is cut short.
    bool headerIntact = true;

private:
    struct SampleTable
    {
        QList<qint64> offsets;
        QList<quint32> sizes;
    };
    struct WrittenSample
    {
        int trackId;
        int index;
        qint64 offset;
        quint32 size;
    };
    const SampleTable *sampleTable(int trackId) const;
    void writeSampleTables(bool wideOffsets, const QList<WrittenSample> &written);

    QFile m_file;
    mutable QMap<int, SampleTable> m_tables;
    std::unique_ptr<BwSafeFile> m_out;
    QList<SamplePlace> m_places;
    QList<WrittenSample> m_written;
    qint64 m_reserved = 0;
    qint64 m_position = 0;
    bool m_writeOk = false;
};
