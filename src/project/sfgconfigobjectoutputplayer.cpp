/*
 * Creates and destroys the player's hotspot text and hotspot style children, and maps the stored
 * preview keyword to a PreviewType and back.
 */
#include "project/sfgconfigobjectoutputplayer.h"

namespace {
// Indexed by PreviewType value, so PreviewNone to PreviewSepia must be 0 to 3 in this order.
const char *const previewWords[] = {"none", "grayscale", "color", "sepia"};
} // namespace

SfgConfigObjectOutputPlayer::SfgConfigObjectOutputPlayer(const QDomNode &node)
    : SfgConfigObjectOutputItem(node)
{
    createCfgChilds();
}

SfgConfigObjectOutputPlayer::~SfgConfigObjectOutputPlayer()
{
    SfgConfigObjectOutputPlayer::deleteCfgChilds();
}

void SfgConfigObjectOutputPlayer::createCfgChilds()
{
    hotspotText = SfgChild::create<SfgConfigObjectOutputPlayerHotspotText>(this, "hotspottext");
    hotspotStyle = SfgChild::create<SfgConfigObjectOutputHotspotStyle>(this, "hotspotstyle");
}

void SfgConfigObjectOutputPlayer::deleteCfgChilds()
{
    SfgChild::destroy(hotspotText);
    SfgChild::destroy(hotspotStyle);
}

PreviewType SfgConfigObjectOutputPlayer::preview() const
{
    const QString word = readValueString("preview", QString());
    // A missing or empty element reads as grayscale, while an unknown word such as "blue" reads as
    // none.
    if (word.isEmpty())
        return PreviewGrayscale;
    for (int type = PreviewNone; type <= PreviewSepia; ++type) {
        if (word == QLatin1String(previewWords[type]))
            return static_cast<PreviewType>(type);
    }
    return PreviewNone;
}

void SfgConfigObjectOutputPlayer::setPreview(int type)
{
    if (type >= PreviewNone && type <= PreviewSepia)
        writeValueString("preview", QString::fromLatin1(previewWords[type]));
}
