#include "project/outputsizes.h"

#include "project/bwobjectproject.h"
#include "project/sfgconfigobjectoutputplayer.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>

namespace OutputSizes {

int clampedSide(double side)
{
    if (std::isnan(side) || side <= 0.0)
        return 0;
    return side >= double(INT_MAX) ? INT_MAX : int(std::floor(side));
}

QString problem(BwObjectProject *project, const SfgConfigObjectOutputPlayer *player)
{
    const qint64 windowWidth = player->windowWidth();
    const qint64 windowHeight = player->windowHeight();
    if (windowWidth <= 0 || windowHeight <= 0)
        return QCoreApplication::translate("Export", "The player window has no size.");
    if (windowWidth > maxSide || windowHeight > maxSide)
        return QCoreApplication::translate("Export", "The output is not written: its player window of %1 x %2 pixels is "
                                                     "too large. The pictures are made at the window's size, and a side "
                                                     "may be at most %3 pixels.")
            .arg(windowWidth)
            .arg(windowHeight)
            .arg(maxSide);
    if (player->tileWidthAuto() || player->tileWidth() <= 0)
        return QString();
    const QSize source = project->imageSize(true);
    const qint64 width = player->tileWidth();
    const qint64 height = source.width() > 0 ? width * source.height() / source.width() : 0;
    if (width > maxSide || height > maxSide)
        return QCoreApplication::translate("Export", "The output is not written: its pictures would be %1 x %2 pixels; "
                                                     "a side may be at most %3 pixels.")
            .arg(width)
            .arg(height)
            .arg(maxSide);
    return QString();
}

} // namespace OutputSizes
