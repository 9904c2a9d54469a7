/*
 * Writes and reads one sound's record; the MP3 bytes sit in the archive under a name built from
 * the caller's index.
 */
#include "skin/skinsound.h"

#include "foundation/zipfile.h"
#include "skin/slmconfigskinsound.h"

SkinSound::SkinSound(Skin *owner)
    : owner(owner)
{
}

void SkinSound::save(SlmConfigSkinSound *node, ZipFile *zip, int *index) const
{
    node->setId(id);
    node->setLevel(level);
    node->setLoop(loop);
    node->setFrame(frame);
    // The index is only read, so the caller advances it; 3 gives "snd_3.mp3".
    node->setFilename(QStringLiteral("snd_%1.mp3").arg(*index));
    if (zip)
        zip->addFile(mp3data, node->filename());
}

void SkinSound::load(SlmConfigSkinSound *node, ZipFile *zip)
{
    id = node->id();
    level = float(node->level());
    loop = node->loop();
    frame = node->frame();
    // Without an archive the data is left unchanged.
    if (zip)
        mp3data = zip->getFileData(node->filename());
}
