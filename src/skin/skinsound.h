#pragma once

#include <QByteArray>
#include <QString>

class Skin;
class SlmConfigSkinSound;
class ZipFile;

// One MP3 sound of a skin.
class SkinSound
{
public:
    explicit SkinSound(Skin *owner);
    virtual ~SkinSound() = default;

    // Writes the <sound> record, naming the member "snd_<index>.mp3", and
    // adds the MP3 data to the archive when one is given.
    void save(SlmConfigSkinSound *node, ZipFile *zip, int *index) const;
    void load(SlmConfigSkinSound *node, ZipFile *zip);

    QString id;
    float level = 1.0f;
    int frame = 0;
    int loop = 1;
    Skin *owner;
    QByteArray mp3data;
};
