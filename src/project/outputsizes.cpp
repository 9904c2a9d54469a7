/*
 * Checks a player output's window sides and fixed picture width against maxSide, and turns
 * floating point sizes into bounded ints. problem first tests the stored window texts, so a
 * non-numeric or non-positive side is reported with its own quoted text. It then tests the sizes,
 * and only for a fixed tile width does it test the picture height derived from the project's image
 * proportions. An empty result means no check failed.
 */
#include "project/outputsizes.h"

#include "project/bwobjectproject.h"
#include "project/sfgconfigobjectoutputplayer.h"
#include "foundation/bwtexthelpers.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>

namespace OutputSizes {

namespace {

// The window side stored under key (stored, when the text is empty), or -1
// when its text is no whole number from 1 up.
qint64 windowSide(const SfgConfigObjectOutputPlayer *player, const char *key, int stored)
{
    const QString text = player->readValueString(key, QString());
    if (text.isEmpty())
        return stored;
    bool whole = false;
    // toLongLong fails for "12px", "1.5" or a value beyond qint64; "0" and "-3" parse but are
    // rejected. All of these give -1.
    const qint64 side = text.toLongLong(&whole);
    return whole && side > 0 ? side : -1;
}

// The value stored under key as a message quotes it.
QString shownValue(const SfgConfigObjectOutputPlayer *player, const char *key)
{
    return leftToRightRun(shortenString(player->readValueString(key, QString()), 40));
}

} // namespace

int clampedSide(double side)
{
    if (std::isnan(side) || side <= 0.0)
        return 0;
    // Comparing before the cast keeps an out-of-range double from reaching int conversion: 1e10 or
    // infinity gives INT_MAX, and 99.7 gives 99.
    return side >= double(INT_MAX) ? INT_MAX : int(std::floor(side));
}

QString problem(BwObjectProject *project, const SfgConfigObjectOutputPlayer *player)
{
    const qint64 windowWidth = windowSide(player, "windowwidth", player->windowWidth());
    const qint64 windowHeight = windowSide(player, "windowheight", player->windowHeight());
    if (windowWidth < 0 || windowHeight < 0) {
        // When both sides are bad, only the width is reported.
        const QString message = windowWidth < 0
            ? QCoreApplication::translate("Export", "The output is not written: the width of its player window, \"%1\", "
                                                    "is not a whole number of pixels from 1 to %2.")
            : QCoreApplication::translate("Export", "The output is not written: the height of its player window, \"%1\", "
                                                    "is not a whole number of pixels from 1 to %2.");
        return message.arg(shownValue(player, windowWidth < 0 ? "windowwidth" : "windowheight")).arg(maxSide);
    }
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
    // Height follows the source aspect ratio with integer division, so width 2000 on a 4000 x 3000
    // source gives 1500. qint64 keeps the product from overflowing, and a zero source width leaves
    // only the width checked.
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
