#include "project/objectconfigmaps.h"
#include "skin/skinconfigmaps.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    QApplication::setApplicationDisplayName(QStringLiteral("Spinforge"));

    // The keyword tables are filled once, skin first, and only read afterwards.
    initConfigMaps();
    initObjectConfigMaps();

    QMainWindow window;
    window.setWindowTitle(QObject::tr("Spinforge"));
    window.setCentralWidget(new QLabel(QObject::tr("No project open"), &window));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
