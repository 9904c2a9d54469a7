#include "foundation/bwappversion.h"

QString appDisplayName()
{
    return QStringLiteral("KARVEL Wheelcraft");
}

QString appVersionText()
{
    return QStringLiteral("1.3.0");
}

QString getAppNameVersion()
{
    return QStringLiteral("%1 %2").arg(appDisplayName(), appVersionText());
}

QString getSvnRevision()
{
    return QStringLiteral("10618");
}
