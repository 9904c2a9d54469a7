/*
 * Picks the output settings dialog from the item's runtime class, testing HTML5, then Flash, then
 * QuickTime VR with qobject_cast, and returns null when none matches.
 */
#include "dialogs/output/outputdialogs.h"

#include "dialogs/output/dialogobjectoutputflash.h"
#include "dialogs/output/dialogobjectoutputhtml.h"
#include "dialogs/output/dialogobjectoutputqtvr.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectoutputqtvr.h"

DialogObjectOutput *createOutputDialog(QWidget *parent, BwObjectProject *project, SfgConfigObjectOutputItem *item)
{
    if (qobject_cast<SfgConfigObjectOutputHtmlCss *>(item))
        return new DialogObjectOutputHtml(parent, project, item);
    if (qobject_cast<SfgConfigObjectOutputFlash *>(item))
        return new DialogObjectOutputFlash(parent, project, item);
    if (qobject_cast<SfgConfigObjectOutputQtvr *>(item))
        return new DialogObjectOutputQtvr(parent, project, item);
    return nullptr;
}
