// The three kinds of output box: each adds its title and summary line.
#include "app/objectoutputgroupbox.h"

#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectoutputqtvr.h"

#include <QLabel>

QString ObjectOutputGroupBox::widthText()
{
    auto *player = qobject_cast<SfgConfigObjectOutputPlayer *>(item.data());
    if (!player)
        return QString();
    if (player->tileWidthAuto())
        return tr("auto");
    return QStringLiteral("%L1").arg(player->tileWidth());
}

ObjectHtmlOutputGroupBox::ObjectHtmlOutputGroupBox(SfgConfigObjectOutputHtmlCss *item, ObjectMainWindow *window)
    : ObjectOutputGroupBox(item, window)
{
    ObjectHtmlOutputGroupBox::updateBox();
}

void ObjectHtmlOutputGroupBox::updateBox()
{
    ObjectOutputGroupBox::updateBox();
    const bool ofKind = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item.data());
    setSummary(tr("HTML5"), ofKind ? tr("Image width: %1").arg(widthText()) : QString());
}

ObjectFlashOutputGroupBox::ObjectFlashOutputGroupBox(SfgConfigObjectOutputFlash *item, ObjectMainWindow *window)
    : ObjectOutputGroupBox(item, window)
{
    ObjectFlashOutputGroupBox::updateBox();
}

void ObjectFlashOutputGroupBox::updateBox()
{
    ObjectOutputGroupBox::updateBox();
    auto *flash = qobject_cast<SfgConfigObjectOutputFlash *>(item.data());
    setSummary(tr("Flash"), flash ? tr("Image width: %1, Flash %2").arg(widthText()).arg(flash->version()) : QString());
}

ObjectQtvrOutputGroupBox::ObjectQtvrOutputGroupBox(SfgConfigObjectOutputQtvr *item, ObjectMainWindow *window)
    : ObjectOutputGroupBox(item, window)
{
    ObjectQtvrOutputGroupBox::updateBox();
}

void ObjectQtvrOutputGroupBox::updateBox()
{
    ObjectOutputGroupBox::updateBox();
    const bool ofKind = qobject_cast<SfgConfigObjectOutputQtvr *>(item.data());
    setSummary(tr("QTVR"), ofKind ? tr("Image width: %1").arg(widthText()) : QString());
}
