#pragma once

#include <QImage>
#include <QString>

class FlashAssets;
class Skin;
class SkinElement;

// Turns a skin into the Flash skin XML that the Flash players read, and
// puts its pictures and embedded movies into an asset pool: embedded in
// the movie, or in external mode as files under imagePath. Every element
// must have its uid assigned (Skin::assignUid) before getXml().
//
// The skin editor and the HTML5 writer use exportFlashSkin(); the Flash 9
// writer uses the class on its own pool.
class FlashSkin
{
public:
    explicit FlashSkin(FlashAssets *assets);

    QString getXml(Skin *skin);
    QString getElements(SkinElement *element, bool withoutOwnTags, bool asClone);
    QString defaultXMLProperties(SkinElement *element, bool asClone);
    QString actionXML(SkinElement *element);
    QString getElement(SkinElement *) { return QString(); }
    QString addImageToPool(const QString &name, const QString &attribute, const QImage &picture, int type,
                           int quality, int frame);

    FlashAssets *assets;
    QString imagePath;

private:
    QString kindAttributes(SkinElement *element, QString *kind);
    QString getMarkerClones(SkinElement *marker);
    QString svgPictures(SkinElement *element);
    Skin *skin = nullptr;
};

// The skin as Flash skin XML with its pictures and movies written as files
// into folder, named below imagePath (e.g. "skin/"); written (when given)
// gets the path of each file written. Assigns the uids.
QString exportFlashSkin(Skin *skin, const QString &folder, const QString &imagePath, QStringList *written = nullptr);
