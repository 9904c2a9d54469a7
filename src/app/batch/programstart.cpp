#include "app/batch/programstart.h"

#include "app/batch/batchprogress.h"
#include "app/batch/batchrun.h"
#include "app/batch/builtinfolders.h"
#include "app/batch/commandline.h"
#include "app/batch/messagelog.h"
#include "app/batch/translations.h"
#include "foundation/bwsystemhelpers.h"
#include "foundation/bwuserfolders.h"
#include "project/objectconfigmaps.h"
#include "publish/html5/templatescript.h"
#include "skin/skinconfigmaps.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return !platform.startsWith("offscreen") && !platform.startsWith("minimal");
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool runsWithoutWindows(int argc, char **argv)
{
    return isBatchCommandLine(argc, argv) && !hasDisplay();
}

void startProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    restoreGeneralSettingsGroup();
    // Window managers find the icon through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("spinforge"));
    qInstallMessageHandler(nullMessageOutput);
    std::srand(uint(QDateTime::currentSecsSinceEpoch()));

    const QString language = configuredLanguage();
    qDebug().noquote() << QStringLiteral("Language \"%1\"").arg(language);
    const QString languagePath = getLangPath();
    qDebug().noquote() << QStringLiteral("Language path '%1'.").arg(languagePath);
    installTranslations(language, languagePath);

    // The keyword tables are filled once, skin first, and only read afterwards.
    initConfigMaps();
    initObjectConfigMaps();
    qDebug() << "Release";

    // Plug-ins shipped beside the program come first; the system's stay reachable.
    const QString plugins = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins")).absolutePath();
    if (QDir(plugins).exists())
        QCoreApplication::addLibraryPath(plugins);
}

void installBatchTemplateAlerts()
{
    TemplateScript::setAlertHandler([](const QString &text) {
        std::fprintf(stderr, "HTML: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    });
}

int runBatchProgram(int argc, char **argv)
{
    // No display to connect to: the platform that needs none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    startProgram();
    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments().mid(1));
    if (commandLine.debugLog)
        qInstallMessageHandler(messageOutputFile);
    installBatchTemplateAlerts();
    // The built-in templates and skins are installed on a machine where the
    // program never ran with windows.
    installBuiltinFolders();
    BwBatchProgress progress;
    // Nobody could answer the dialogs these options ask for.
    if (!commandLine.paths.isEmpty() && (commandLine.flags & BatchConfirmationFlags)) {
        progress.reportError(QCoreApplication::translate(
            "BatchProcessing", "--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported."));
        return 1;
    }
    return runBatchExport(commandLine, &progress, {});
}
