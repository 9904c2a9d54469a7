#include "app/spinforgeapplication.h"

#include "app/objectmainwindow.h"

SpinforgeApplication *globalApp = nullptr;

SpinforgeApplication::SpinforgeApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    globalApp = this;
}

ObjectMainWindow *SpinforgeApplication::newObjectWindow(const QString &filename, bool show, bool asTemplate)
{
    auto *window = new ObjectMainWindow;
    m_windows.append(window);
    connect(window, &QObject::destroyed, this, &SpinforgeApplication::removeWindow);
    if (show)
        window->show();
    if (!filename.isEmpty())
        window->loadFile(filename, asTemplate);
    return window;
}

void SpinforgeApplication::removeWindow(QObject *window)
{
    m_windows.removeAll(window);
}
