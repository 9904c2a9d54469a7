#include "app/objectmainwindow.h"

#include "project/bwobjectproject.h"

#include <QLabel>

ObjectMainWindow::ObjectMainWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    project = new BwObjectProject(this);
    setWindowTitle(tr("Spinforge"));
    setCentralWidget(new QLabel(tr("No project open"), this));
    resize(800, 600);
}

bool ObjectMainWindow::isModified()
{
    return project->isModified();
}

void ObjectMainWindow::loadFile(const QString &fileName, bool asTemplate)
{
    if (project->load(fileName, nullptr) == BwObjectProject::LoadOk) {
        untouchedNewProject = asTemplate;
        setWindowFilePath(fileName);
    }
}
