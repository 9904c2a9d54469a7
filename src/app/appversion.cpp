/*
 * Returns fixed texts for the program's name, version and build revision.
 */
#include "app/appversion.h"

QString appDisplayName()
{
    return QStringLiteral("KARVEL Wheelcraft");
}

QString appVersionText()
{
    return QStringLiteral("1.3.0");
}

QString getSvnRevision()
{
    return QStringLiteral("10618");
}
