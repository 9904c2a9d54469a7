#include "app/gui/guimain.h"

#include "app/batch/batchrun.h"
#include "app/batch/commandline.h"
#include "app/batch/messagelog.h"
#include "app/batch/programstart.h"
#include "app/batchexport.h"
#include "app/objectmainwindow.h"
#include "app/spinforgeapplication.h"
#include "app/templatealerts.h"
#ifdef SPINFORGE_LIVE_PREVIEW
#include "skineditor/preview/skinpreview.h"
#include "skineditor/window/dialogskin2.h"
#endif

#include <QDebug>
#include <QFile>

int spinforgeGuiMain(int argc, char **argv)
{
    // The skin editor's live preview shares the GUI's GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    SpinforgeApplication app(argc, argv);
#ifdef SPINFORGE_LIVE_PREVIEW
    DialogSkin2::setLivePreviewFactory(&SkinPreview::create);
#endif
    startProgram();
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    for (const char *icon : {":/images/wheelcraft_icon_256.png", ":/images/wheelcraft_icon_128.png"}) {
        if (QFile::exists(QLatin1String(icon))) {
            QGuiApplication::setWindowIcon(QIcon(QLatin1String(icon)));
            break;
        }
    }

    app.buildMenuBar();

    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments().mid(1));
    if (commandLine.debugLog)
        qInstallMessageHandler(messageOutputFile);
    installTemplateAlerts(commandLine.batchMode);
    // Batch mode opens no main window, also with nothing to export. A
    // progress window and an error box only where someone can see them.
    if (commandLine.batchMode)
        return exportBatch(commandLine, hasDisplay());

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

    return app.exec();
}
