#include "app/batchexport.h"
#include "app/commandline.h"
#include "app/messagelog.h"
#include "app/objectmainwindow.h"
#include "app/spinforgeapplication.h"
#include "app/templatealerts.h"
#include "app/translations.h"
#include "foundation/bwsystemhelpers.h"
#include "project/objectconfigmaps.h"
#include "skin/skinconfigmaps.h"
#ifdef SPINFORGE_LIVE_PREVIEW
#include "skineditor/preview/skinpreview.h"
#include "skineditor/window/dialogskin2.h"
#endif

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdlib>

namespace {

// Batch mode needs no display: without one it runs on the offscreen platform.
void chooseBatchPlatform(int argc, char **argv)
{
    if (!isBatchCommandLine(argc, argv) || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char *argv[])
{
    chooseBatchPlatform(argc, argv);
    // The skin editor's live preview shares the GUI's GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    SpinforgeApplication app(argc, argv);
#ifdef SPINFORGE_LIVE_PREVIEW
    DialogSkin2::setLivePreviewFactory(&SkinPreview::create);
#endif
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    restoreGeneralSettingsGroup();
    // Window managers find the icon through the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("spinforge"));
    qInstallMessageHandler(nullMessageOutput);
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    std::srand(uint(QDateTime::currentSecsSinceEpoch()));

    const QString language = configuredLanguage();
    qDebug().noquote() << QStringLiteral("Language \"%1\"").arg(language);
    const QString languagePath = getLangPath();
    qDebug().noquote() << QStringLiteral("Language path '%1'.").arg(languagePath);
    installTranslations(language, languagePath);

    for (const char *icon : {":/images/wheelcraft_icon_256.png", ":/images/wheelcraft_icon_128.png"}) {
        if (QFile::exists(QLatin1String(icon))) {
            QGuiApplication::setWindowIcon(QIcon(QLatin1String(icon)));
            break;
        }
    }

    // The keyword tables are filled once, skin first, and only read afterwards.
    initConfigMaps();
    initObjectConfigMaps();
    qDebug() << "Release";

    // Plug-ins shipped beside the program come first; the system's stay reachable.
    const QString plugins = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../plugins")).absolutePath();
    if (QDir(plugins).exists())
        QCoreApplication::addLibraryPath(plugins);

    QGuiApplication::setQuitOnLastWindowClosed(false);
    app.buildMenuBar();

    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments().mid(1));
    if (commandLine.debugLog)
        qInstallMessageHandler(messageOutputFile);
    const bool batch = commandLine.batchMode && !commandLine.paths.isEmpty();
    installTemplateAlerts(batch);
    // A progress window and an error box only where someone can see them.
    if (batch)
        return exportBatch(commandLine, QGuiApplication::platformName() != QLatin1String("offscreen")
                                            && QGuiApplication::platformName() != QLatin1String("minimal"));

    // A folder of pictures opens as a new project of them; a folder without
    // pictures opens its first project or movie file.
    const bool pictureFolder =
        !commandLine.firstFolder.isEmpty() && !folderPictures(commandLine.firstFolder).isEmpty();
    ObjectMainWindow *window = app.mainWindow();
    if (!window) {
        qDebug() << "open new main window";
        window = app.newObjectWindow(pictureFolder ? QString() : commandLine.paths.value(0), true, false);
    }
    if (pictureFolder && window->untouchedNewProject) {
        window->show();
        window->openPictureFolder(commandLine.firstFolder, commandLine.templateProject);
    } else if (!commandLine.templateProject.isEmpty() && window->untouchedNewProject) {
        window->show();
        window->loadFile(commandLine.templateProject, false);
    }
    window->show();

    if (QSettings().value(QStringLiteral("general/quitlastwindow"), true).toBool())
        QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
    return app.exec();
}
