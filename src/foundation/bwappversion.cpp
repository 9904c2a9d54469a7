/*
 * Returns the fixed name, version and revision texts and joins them with the build platform into
 * the title shown to users.
 */
#include "foundation/bwappversion.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace {

QString systemName()
{
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QSysInfo::kernelType();
#endif
}

} // namespace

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

QString appPlatformText()
{
    // QSysInfo::WordSize is the pointer width in bits, giving for example "64bit".
    return QCoreApplication::translate("BwAppVersion", "%1bit %2").arg(QSysInfo::WordSize).arg(systemName());
}

QString appTitleText()
{
    return QStringLiteral("%1 - %2").arg(getAppNameVersion(), appPlatformText());
}

QString getSvnRevision()
{
    return QStringLiteral("10618");
}
