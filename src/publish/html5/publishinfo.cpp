/*
 * Returns the fixed program name, version and build revision texts.
 */
#include "publish/html5/publishinfo.h"

QString appNameVersion()
{
    return QStringLiteral("KARVEL Wheelcraft 1.3.0");
}

QString buildRevision()
{
    return QStringLiteral("10618");
}
