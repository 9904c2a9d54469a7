/*
 * Resolves paths into the source tree and to the built executable from build-time macros, and
 * builds the environment a child run of that executable gets.
 */
#include "testpaths.h"

namespace TestPaths {

QString source(const QString &relative)
{
    return QStringLiteral(SPINFORGE_SOURCE_DIR "/") + relative;
}

QString program()
{
    return QStringLiteral(SPINFORGE_EXECUTABLE);
}

QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without the XDG variables, the program's config, data and cache folders fall under HOME.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                             "XDG_CACHE_HOME"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home);
    return environment;
}

} // namespace TestPaths
