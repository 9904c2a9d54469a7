/*
 * For every call, reports that the output format is not available yet when an item is given, and
 * returns -1 either way.
 */
#include "publish/html5/bwobjectexport.h"

#include "foundation/bwprogress.h"

#include <QCoreApplication>

namespace BwObjectExport {

int exportFile(BwObjectProject *, SfgConfigObjectOutputItem *item, BwProgress *progress)
{
    if (!item)
        return -1;
    if (progress)
        progress->reportError(QCoreApplication::translate("BwObjectExport", "This output format is not available yet."));
    return -1;
}

} // namespace BwObjectExport
