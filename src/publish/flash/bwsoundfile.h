#pragma once

#include <QByteArray>
#include <QString>

// Walks the MPEG audio Layer III frames of an MP3 file and reports what a
// SWF sound definition needs: sample rate, channel mode, frame and sample
// counts. ID3 tags at the start (ID3v2) and end (ID3v1) are stepped over.
class BwSoundFile
{
public:
    bool findNextMp3Frame();
    void readMp3Data(const QByteArray &mp3);
    void readMp3File(const QString &path);
    // Samples per frame of the last usable header: 1152 for MPEG 1, 576 for MPEG 2 and 2.5.
    int samplesPerFrame() const { return version == 3 ? 1152 : 576; }

    QByteArray input;
    QByteArray frames;
    int position = 0;
    int version = 0;
    int layer = 0;
    int protection = 0;
    int bitRate = 0;
    int sampleRate = 0;
    int paddingBit = 0;
    int privateBit = 0;
    int channelMode = 0;
    int modeExtension = 0;
    int flagBits = 0;
    int emphasis = 0;
    int frameLength = 0;
    int frameCount = 0;
    // Sum of the samples of every frame counted.
    qint64 sampleCount = 0;

private:
    int skipId3(int at) const;
};
