// The skin, sound and metadata steps of the Flash 9 writer.
#include "publish/flash/bwflashas3object.h"

#include "foundation/bwappversion.h"
#include "foundation/bwprogress.h"
#include "foundation/bwtexthelpers.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/flash/flashmetadata.h"
#include "publish/flash/flashskin.h"
#include "publish/flash/objectskintextparser.h"
#include "skin/skin.h"
#include "skin/skinsound.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

void BwFlashAS3Object::addSkin(BwProgress *progress)
{
    // The margins are reset to 0 first, so that a missing, absent or failing skin leaves zero
    // margins.
    const char *margins[] = {"_bw_margin_left", "_bw_margin_top", "_bw_margin_right", "_bw_margin_bottom"};
    if (values) {
        for (const char *key : margins)
            values->insert(QString::fromLatin1(key), 0);
    }
    const QString path = skinFilePath(project, flashConfig->skinFile());
    // An empty path means no skin is chosen, and the method returns without any message.
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        reportMissingSkin(progress, path);
        return;
    }
    if (!loadSkin(path))
        return;
    skin->assignUid();
    assets.external = false;
    skin->parser = new ObjectSkinTextParser(project, flashConfig);
    FlashSkin flashSkin(&assets);
    // The skin's XML takes the place of the placeholder; the parser's failures become error
    // messages afterwards.
    swf.replaceString9("<skin></skin>", flashSkin.getXml(skin).toUtf8());
    for (const QString &failure : std::as_const(skin->parser->failures))
        addErrorMsg(failure);
    if (values) {
        // This array follows the order of the margins keys: left, top, right, bottom.
        const int sizes[] = {skin->marginleft, skin->margintop, skin->marginright, skin->marginbottom};
        for (int i = 0; i < 4; ++i)
            values->insert(QString::fromLatin1(margins[i]), sizes[i]);
    }
}

QByteArray BwFlashAS3Object::soundList() const
{
    // The result is always at least an empty sounds element. The id is entity-encoded, and the
    // level is written with up to 6 significant digits.
    QString list = QStringLiteral("<sounds>\n");
    if (skin) {
        for (const SkinSound *sound : std::as_const(skin->sounds)) {
            list += QStringLiteral("<sound id=\"%1\" level=\"%2\" mode=\"0\" keep=\"1\" loop=\"%3\" />")
                        .arg(encodeHtmlEntities(sound->id), QString::number(double(sound->level), 'g', 6))
                        .arg(sound->loop);
        }
    }
    return (list + QStringLiteral("</sounds>")).toUtf8();
}

void BwFlashAS3Object::addSound(BwProgress *)
{
    if (skin) {
        for (const SkinSound *sound : std::as_const(skin->sounds))
            assets.addMp3Data(sound->mp3data, QStringLiteral("media_") + sound->id, sound->frame);
    }
    // The placeholder is replaced even without a skin, and then gets the empty list.
    swf.replaceString9("<sounds></sounds>", soundList());
}

QString BwFlashAS3Object::metaDataText() const
{
    const SfgConfigObjectUserdata *userdata = project->config->userdata;
    // Appended one after the other: a long description is copied once.
    QString dublinCore;
    // Only the value is entity-encoded. The prefix is written as given, so the rights prefix goes
    // in as an entity already.
    const auto element = [&dublinCore](const char *tag, const char *prefix, const QString &value) {
        dublinCore += QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>') + QLatin1String(prefix);
        dublinCore += encodeHtmlEntities(value);
        dublinCore += QLatin1String("</") + QLatin1String(tag) + QLatin1String(">\n");
    };
    element("dc:title", "", userdata->title());
    element("dc:description", "", userdata->description());
    element("dc:creator", "", userdata->author());
    element("dc:date", "", userdata->dateTime());
    element("dc:source", "", userdata->source());
    element("dc:rights", "&#0169; ", userdata->copyright());
    return flashMetaData(
        dublinCore,
        QStringLiteral("<xmp:CreateDate>%1</xmp:CreateDate>\n")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
            + QStringLiteral("<xmp:CreatorTool>%1/%2</xmp:CreatorTool>\n")
                  .arg(encodeHtmlEntities(getAppNameVersion()), getSvnRevision()));
}

void BwFlashAS3Object::addMetaData()
{
    const QString text = metaDataText();
    qDebug().noquote() << text;
    swf.setMetaData(text);
}
