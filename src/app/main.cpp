#include "app/spinforgeapplication.h"

#include "project/objectconfigmaps.h"
#include "skin/skinconfigmaps.h"

int main(int argc, char *argv[])
{
    SpinforgeApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    QApplication::setApplicationDisplayName(QStringLiteral("Spinforge"));

    // The keyword tables are filled once, skin first, and only read afterwards.
    initConfigMaps();
    initObjectConfigMaps();

    app.newObjectWindow();
    return app.exec();
}
