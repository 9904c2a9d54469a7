#pragma once

#include "publish/flash/flashassets.h"
#include "publish/flash/flashfile.h"
#include "publish/html5/bwxmlvrobject.h"

#include <QSettings>

class SfgConfigObjectOutputFlash;

// Writes the Flash output of versions 9 and later: patches the stored
// ActionScript 3 player with the configuration, the Flash skin and the sound
// list, embeds every picture, hotspot image and sound as a generated class,
// and saves the movie compressed. Nothing is written when the export fails
// or is cancelled.
class BwFlashAS3Object : public BwXmlVrObject
{
public:
    BwFlashAS3Object(BwObjectProject *project, SfgConfigObjectOutputFlash *flash, QMap<QString, QVariant> *values);
    ~BwFlashAS3Object() override;

    int createOutput(BwProgress *progress) override;
    void addConfiguration(QDomElement root) override;
    void addQtHotspots(BwProgress *progress) override;
    void addSkin(BwProgress *progress) override;
    void addEmbeddedTile(BwImage *tile, int quality, int x, int y, const QString &prefix, int level) override;
    void addNormalImages(BwProgress *progress) override;
    bool externalImages() const override { return false; }
    QDomElement addDisplayXml(QDomElement root);

    // The player template: the setting "flash9/template" or the stored one.
    bool loadTemplate();
    void addSound(BwProgress *progress);
    void addMetaData();
    // The XMP packet body of the movie's metadata.
    QString metaDataText() const;
    // The sound list patched into the player.
    QByteArray soundList() const;

    SfgConfigObjectOutputFlash *flashConfig;
    FlashFile swf;
    QSettings settings;
    FlashAssets assets;

private:
    // Frame value growing with the distance from the start view.
    int distanceFrame(int base, int column, int row, int state) const;
};

// Writes the Flash 9 output of an item; 0 on success, otherwise the failure
// has been reported to progress (may be null).
int createFlash9Object(BwObjectProject *project, SfgConfigObjectOutputFlash *flash, BwProgress *progress,
                       QMap<QString, QVariant> *values);
