#pragma once

#include "publish/html5/bwxmlvrobject.h"

#include <functional>

class SfgConfigObjectOutputHtmlCss;

// Writes every file of an HTML5 output: the configuration file, the
// pictures or level tiles, the hotspot index pictures, "skin.js" with its
// images and the player script.
class BwHtmlObject : public BwXmlVrObject
{
public:
    BwHtmlObject(BwObjectProject *project, SfgConfigObjectOutputHtmlCss *item, QMap<QString, QVariant> *values);
    ~BwHtmlObject() override;

    void addConfiguration(QDomElement root) override;
    void addNormalImages(BwProgress *progress) override;
    void addQtHotspots(BwProgress *progress) override;
    // Writes "skin.js" and its pictures; sets the margins and, once the
    // script is written, "_bw_skinjs" (true) for the page templates.
    void addSkin(BwProgress *progress) override;
    void addPlayer() override;

    // The Flash skin export for the page's Flash fallback player: writes the
    // skin's pictures into folder under imagePath, adds their paths to
    // written and returns the skin's XML, which addSkin() puts under
    // "_bw_skin". Set by the export dispatch; without it there is no "_bw_skin".
    std::function<QString(Skin *skin, const QString &folder, const QString &imagePath, QStringList *written)>
        flashSkinExport;

    // The area hotspots as a configuration fragment.
    QByteArray configQtHotspots() const;

    // Source of the player script unless the setting "html5/player" names another.
    static QString defaultPlayerSource();
    // The player script's banner lines.
    static QStringList playerBanner();

private:
    // "skin.js" and the player script go beside the page, or beside the
    // configuration when there is no page.
    QString companionFile(const QString &name) const;
    QString slotFileName(const QString &pattern, int state, int row, int column, const QString &extension) const;

    SfgConfigObjectOutputHtmlCss *htmlItem;
};
